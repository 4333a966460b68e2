// GirisVeProfilMenuleri's profile and messages screens, and the profile pictures of the race units.
#include "arayuz/GirisVeProfilMenuleri.hpp"
#include "arayuz/giris_menusu_araclari.hpp"
#include "gorsel/birim_animasyon_tablosu.hpp"
#include "gorsel/gorsel_yollari.hpp"
#include "gorsel/kare_seti_tanimi.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/paths.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace oyun {

using namespace giris_menusu;

namespace {

// Builds the profile and message screens by laying labels, buttons and inputs on a fresh layer of
// the scene. A choice of avatar, language or channel is written to the scene and the same screen
// is opened again, which reads everything back from there. A sent message goes to the world node
// when the scene has one, and otherwise into the scene's own history list. The large avatar and
// the small icons on the unit buttons get their pictures through the same lookup.
const motor::Color ACIK_MAVI = motor::Color::rgba8(0x9c, 0xcc, 0xf0);
const motor::Color GRI = motor::Color::rgba8(0x8c, 0x88, 0x80);
const motor::Color ACIK_YAZI = motor::Color::rgba8(0xf4, 0xea, 0xd8);
const motor::Color KOYU_KUTU{0.05f, 0.04f, 0.035f, 0.96f};
// The shown channel's tab.
const motor::Color KEHRIBAR_TON{1.0f, 0.72f, 0.32f, 1.0f};

// Counts the messages kept for one channel in the local list; _yerel_mesaj_gonder drops the oldest
// beyond it.
constexpr int MESAJ_GECMISI_SINIRI = 100;
constexpr int MESAJ_UZUNLUGU_SINIRI = 240;
// Used twice, to shrink the icon and to take the same width off the caption's space, so that both
// change together.
constexpr double AVATAR_IKON_GENISLIGI = 58.0;
// Marks the history lines that are translated when shown. Stored system lines must begin with
// exactly this text, including the blank after the colon.
constexpr std::string_view SISTEM_ONEKI = "Sistem: ";

// anahtar is the key of the channel's history list, the value of aktif_mesaj_kanali and a part of
// the tab's node name. The key "kisisel" is also compared by name in the code below, where it
// brings in the recipient field, so it cannot be renamed here alone.
struct Kanal
{
    const char* anahtar;
    const char* sekme;
};

constexpr std::array<Kanal, 4> KANALLAR = {{
    {"genel", "GENEL MESAJ"},
    {"irk", "IRK MESAJI"},
    {"klan", "KLAN MESAJI"},
    {"kisisel", "KİŞİSEL MESAJ"},
}};

// Makes the variable part of a node name from a key: "elf_aurasi" gives "ELF_AURASI". Characters
// outside a to z stay as they are. The pointer must not be null, as the loop reads up to the
// closing zero.
std::string buyuk_harfli(const char* s)
{
    std::string ad;
    for (const char* c = s; *c; ++c)
        ad += (*c >= 'a' && *c <= 'z') ? static_cast<char>(*c - 'a' + 'A') : *c;
    return ad;
}

// Blanks (spaces, tabs, line breaks) trimmed at both ends.
std::string kirp(const std::string& metin)
{
    const auto bas = metin.find_first_not_of(" \t\r\n\v\f");
    // Text made of blanks alone has no first match and comes back empty, which the callers treat
    // as nothing typed.
    if (bas == std::string::npos)
        return {};
    const auto son = metin.find_last_not_of(" \t\r\n\v\f");
    return metin.substr(bas, son - bas + 1);
}

// A picture shrunk, by averaging, to fit `en_fazla` keeping its aspect; a smaller one is returned as it is.
motor::ImagePtr sigacak_kadar_kucult(const motor::ImagePtr& resim, motor::Vec2 en_fazla)
{
    // A null or empty picture goes back unchanged, so the divisions below do not meet a zero width
    // or height.
    if (!resim || resim->empty())
        return resim;
    // The 1.0 rules out enlarging. A picture of 580 by 320 fitted into 58 by 64 has the ratios 0.1
    // and 0.2; the smaller one wins and the result is 58 by 32.
    const double oran = std::min({1.0, en_fazla.x / resim->width, en_fazla.y / resim->height});
    if (oran >= 1.0)
        return resim;
    // The lower bound of 1 matters for very thin pictures: at a ratio of 0.058 a height of 2 would
    // round to 0.
    const int w = std::max(1, static_cast<int>(std::lround(resim->width * oran)));
    const int h = std::max(1, static_cast<int>(std::lround(resim->height * oran)));
    auto kucuk = std::make_shared<motor::Image>(w, h);
    for (int y = 0; y < h; ++y) {
        // Target row y averages the source rows from y0 up to but not including y1. Both bounds
        // come from the same integer formula, so neighbouring blocks meet without gap or overlap:
        // 10 rows shrunk to 4 are cut at 0, 2, 5, 7 and 10. The max keeps at least one row in a
        // block, so the divisor below is not zero; the columns work alike.
        const int y0 = y * resim->height / h, y1 = std::max(y0 + 1, (y + 1) * resim->height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * resim->width / w, x1 = std::max(x0 + 1, (x + 1) * resim->width / w);
            std::array<unsigned, 4> toplam{};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int k = 0; k < 4; ++k)
                        toplam[static_cast<std::size_t>(k)] += resim->pixel(sx, sy)[k];
            // The four channels, alpha included, are averaged separately over the block, and the
            // integer division drops the fraction.
            const unsigned adet = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int k = 0; k < 4; ++k)
                kucuk->pixel(x, y)[k] = static_cast<std::uint8_t>(toplam[static_cast<std::size_t>(k)] / adet);
        }
    }
    return kucuk;
}

// The unit's picture: its profile picture, or, when that file is not among the resources, the first frame of
// the badge the board draws for it (so a missing picture never leaves the choice blank). Null when it has
// neither.
motor::ImagePtr avatar_resmi(Zarvenik& oyun, const std::string& asker_turu)
{
    const std::string yol = oyun._profil_avatar_gorsel_yolu_al(asker_turu);
    // An empty path ends the search at once: the badge is a fallback for a picture that fails to
    // load, not for a unit without a path.
    if (yol.empty())
        return nullptr;
    if (motor::ImagePtr resim = oyun._png_texture_yukle(yol))
        return resim;
    if (auto kareler = oyun._asker_kare_seti_al(asker_turu, "yurume"))
        if (kareler->frame_count("default") > 0)
            return kareler->frame("default", 0);
    return nullptr;
}

} // namespace

// Finds the picture path by one of three ways: a fixed file, the first frame named by a frame
// set's description, or the first picture of a row in the animation table. When none applies the
// result is an empty string.
std::string GirisVeProfilMenuleri::_profil_avatar_gorsel_yolu_al(const std::string& asker_turu)
{
    // The unit is looked for in the armies of all races, not just the active one. A key that is in
    // none of them gets no path, even if the animation table should have a row for it.
    bool irk_askeri = false;
    for (const Ordu& ordu : IRK_ASKER_LISTESI)
        irk_askeri = irk_askeri || std::find(ordu.birlikler.begin(), ordu.birlikler.end(), asker_turu) !=
                                       ordu.birlikler.end();
    if (!irk_askeri)
        return {};
    if (asker_turu == "elf_aurasi")
        return std::string(ELF_AURASI_3_GORSEL_DOSYASI);
    if (asker_turu == "ork_milisi") {
        // The militia's walk is a ready-made frame set: its first picture, as its description names it.
        const auto icerik = motor::fs::read_file(motor::resource_path(ORK_MILISI_YURUME_SETI));
        const auto tanim = icerik ? kare_seti_tanimini_coz(*icerik) : std::nullopt;
        // Failures fall through as nulls: an unreadable file, a description that cannot be
        // decoded, a missing "default" animation and one without frames all end in the empty path
        // below.
        const KareSetiTanimi::Animasyon* yurume = tanim ? tanim->animasyon("default") : nullptr;
        if (!yurume || yurume->kareler.empty())
            return {};
        return kare_seti_resim_yolu(ORK_MILISI_YURUME_SETI, yurume->kareler.front()).value_or(std::string());
    }
    const BirimAnimasyonSatiri* satir = birim_animasyon_satiri(asker_turu);
    if (!satir)
        return {};
    // olu_saman is shown by its attack pictures and the other units that get this far by their
    // walk; the first picture of the list is taken.
    const auto yollar = birim_resim_yollari(
        *satir, asker_turu == "olu_saman" ? AnimasyonTipi::Saldiri : AnimasyonTipi::Yurume);
    return yollar.empty() ? std::string() : yollar.front();
}

// Lays out the whole screen from the scene's current values. The avatar and language handlers rely
// on that and call it again after a change.
void GirisVeProfilMenuleri::_profil_ekrani_ac()
{
    oyun._katman_yenile("PROFIL_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;

    const auto askerler = oyun._aktif_irk_askerlerini_al();
    // An avatar outside the active army, as after a change of race, gives way to the first unit,
    // or to none if the army is empty. This changes the scene's value without saving it; the next
    // profile save writes it.
    if (std::find(askerler.begin(), askerler.end(), oyun.profil_avatar_askeri) == askerler.end())
        oyun.profil_avatar_askeri = askerler.empty() ? std::string() : std::string(askerler.front());

    adli_yazi(oyun, katman, "BASLIK", "OYUNCU PROFİLİ", {300.0, 36.0}, {1000.0, 56.0}, 38, true, ALTIN);
    adli_buton(oyun, katman, "GERI_BUTONU", "GERİ", {40.0, 36.0}, {180.0, 60.0}, 22,
               [this] { oyun._bolum_secim_ekrani_olustur(); });

    // The profile character in a dark square, its name under the picture.
    kart_ekle(katman, "AVATAR_CERCEVESI", {200.0, 130.0}, {330.0, 330.0},
              motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.5f));
    const std::string& avatar = oyun.profil_avatar_askeri;
    // Without a picture the square stays empty, and the unit's name is still written under it.
    if (motor::ImagePtr resim = avatar.empty() ? nullptr : avatar_resmi(oyun, avatar)) {
        auto resim_kutusu = std::make_unique<motor::TextureRect>("AVATAR_RESMI");
        resim_kutusu->set_texture(resim);
        resim_kutusu->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
        resim_kutusu->set_size({290.0, 240.0});
        resim_kutusu->set_mouse_filter(motor::MouseFilter::Ignore);
        Dil::konumla(resim_kutusu.get(), {220.0, 150.0});
        Dil::kontrol_ekle(katman, std::move(resim_kutusu));
    }
    if (!avatar.empty())
        adli_yazi(oyun, katman, "AVATAR_ADI", oyun._asker_adi_al(avatar), {215.0, 405.0}, {300.0, 36.0}, 21,
                  true, ACIK_YAZI);

    // One boss counts for ten chapters and the division drops the rest: 9 gives 0, 10 gives 1 and
    // 37 gives 3. The clamp keeps the number in line with the "/ 5" shown after it.
    const int bosslar = std::clamp(oyun.en_yuksek_tamamlanan_bolum / 10, 0, 5);
    const std::string bilgi = Dil::cevir("IRK\n") + oyun._aktif_irk_adi_al() +
                              Dil::cevir("\n\nHİKÂYE İLERLEMESİ\n") +
                              std::to_string(oyun.en_yuksek_tamamlanan_bolum) + Dil::cevir(" / 50 bölüm") +
                              Dil::cevir("\n\nBOSS İLERLEMESİ\n") + std::to_string(bosslar) +
                              Dil::cevir(" / 5 boss") + Dil::cevir("\n\nSEÇİLEN DİL\n") + oyun.profil_secili_dil;
    adli_yazi(oyun, katman, "PROFIL_BILGISI", bilgi, {600.0, 112.0}, {820.0, 380.0}, 25, false, ACIK_YAZI);

    adli_yazi(oyun, katman, "AVATAR_BASLIGI", "PROFİL KARAKTERİNİ SEÇ", {300.0, 515.0}, {1000.0, 32.0}, 22,
              true, ACIK_MAVI);
    const double genislik = 270.0, aralik = 16.0;
    // Centres the row: n buttons take n times 270 plus n - 1 gaps of 16, so five would take 1414,
    // and half of the remaining canvas width goes to the left.
    const double x0 = (motor::CANVAS_WIDTH - (askerler.size() * genislik + (askerler.size() - 1) * aralik)) / 2;
    double x = x0;
    for (std::string_view birlik : askerler) {
        const std::string tur(birlik);
        std::string yazi = oyun._asker_adi_al(tur);
        if (tur == avatar)
            yazi += " ✓";
        // The handler copies tur, which lives for one turn of the loop.
        motor::Button* buton = adli_buton(oyun, katman, "AVATAR_" + buyuk_harfli(tur.c_str()), yazi, {x, 558.0},
                                          {genislik, 84.0}, 19, [this, tur] { oyun._profil_avatarini_sec(tur); });
        if (buton) {
            if (motor::ImagePtr resim = avatar_resmi(oyun, tur)) {
                buton->set_icon(sigacak_kadar_kucult(resim, {AVATAR_IKON_GENISLIGI, 64.0}));
                // Fitted a second time, because the icon takes space: the caption now has 270 - 24
                // - 58 = 188, where adli_buton had given it 254. A button without a picture keeps
                // the first fit.
                Dil::metni_sigdir(buton, 19, genislik - 24.0 - AVATAR_IKON_GENISLIGI);
            }
        }
        x += genislik + aralik;
    }

    adli_yazi(oyun, katman, "DIL_BASLIGI", "DİL", {300.0, 672.0}, {1000.0, 32.0}, 22, true, ACIK_MAVI);
    x = (motor::CANVAS_WIDTH - (DILLER.size() * 300.0 + (DILLER.size() - 1) * 20.0)) / 2;
    for (const DilSatiri& dil : DILLER) {
        const std::string ad(dil.ad);
        // The node name is made from the language code, while the tick, the stored value and the
        // handler's argument all use the language's name. Mixing the two up would make
        // _profil_dilini_sec refuse the choice.
        adli_buton(oyun, katman, "DIL_" + buyuk_harfli(std::string(dil.kod).c_str()),
                   ad == oyun.profil_secili_dil ? ad + " ✓" : ad, {x, 714.0}, {300.0, 66.0}, 22,
                   [this, ad] { oyun._profil_dilini_sec(ad); });
        // The button's 300 and the gap of 20 that the centring above counts with; these numbers
        // must change together.
        x += 320.0;
    }

    adli_yazi(oyun, katman, "DIPNOT", "Dil seçimin kaydedilir. Eksik çeviriler Türkçe gösterilir.",
              {300.0, 826.0}, {1000.0, 26.0}, 16, true, GRI);
}

void GirisVeProfilMenuleri::_profil_avatarini_sec(const std::string& asker_turu)
{
    const auto askerler = oyun._aktif_irk_askerlerini_al();
    // A unit that is not in the active race's army is ignored, so neither the profile nor the
    // screen changes.
    if (std::find(askerler.begin(), askerler.end(), asker_turu) == askerler.end())
        return;
    oyun.profil_avatar_askeri = asker_turu;
    // A failed save is reported by the profile store; the screen goes on.
    oyun._yerel_oyuncu_profilini_kaydet();
    // Opening the screen again moves the tick and shows the new picture.
    oyun._profil_ekrani_ac();
}

void GirisVeProfilMenuleri::_profil_dilini_sec(const std::string& dil)
{
    // Compares names, not codes. A language that is not offered leaves everything as it was.
    const bool sunulan = std::any_of(DILLER.begin(), DILLER.end(), [&](const DilSatiri& d) { return d.ad == dil; });
    if (!sunulan)
        return;
    // The profile keeps what dil_sec returns, not the argument. The switch comes before the screen
    // is opened again, so its texts are built in the new language.
    oyun.profil_secili_dil = Dil::dil_sec(dil);
    oyun._yerel_oyuncu_profilini_kaydet();
    oyun._profil_ekrani_ac();
}

// Opening the screen, changing the tab and refreshing after a sent message all come through here,
// and each call builds the layer anew.
void GirisVeProfilMenuleri::_mesajlasma_ekrani_ac(const std::string& kanal)
{
    // Runs before the history is read further down, so that the lines it loads are part of the
    // text.
    oyun._deneme_mesajlarini_yukle();
    if (!kanal.empty())
        oyun.aktif_mesaj_kanali = kanal;
    oyun._katman_yenile("MESAJLASMA_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    const std::string aktif = oyun.aktif_mesaj_kanali;

    adli_yazi(oyun, katman, "BASLIK", "OYUNCU MESAJLARI", {300.0, 30.0}, {1000.0, 56.0}, 38, true, ALTIN);
    adli_yazi(oyun, katman, "ALT_BASLIK", "Oyuncu mesajları • Genel, ırk, klan ve özel sohbet", {300.0, 88.0},
              {1000.0, 28.0}, 18, true, ACIK_YAZI);
    adli_buton(oyun, katman, "GERI_BUTONU", "GERİ", {40.0, 30.0}, {180.0, 60.0}, 22,
               [this] { oyun._bolum_secim_ekrani_olustur(); });

    double x = 120.0;
    for (const Kanal& k : KANALLAR) {
        const std::string anahtar = k.anahtar;
        motor::Button* sekme =
            adli_buton(oyun, katman, "SEKME_" + buyuk_harfli(k.anahtar), k.sekme, {x, 132.0}, {328.0, 56.0}, 20,
                       [this, anahtar] { oyun._mesajlasma_ekrani_ac(anahtar); });
        if (sekme && anahtar == aktif)
            sekme->set_modulate(KEHRIBAR_TON);
        // The tab's 328 and a gap of 16. The four tabs span 120 to 1480, the same edges as the
        // history box and the input row.
        x += 344.0;
    }

    // The history: one plain wrapped text (other players' words go in it as typed, so never markup).
    kart_ekle(katman, "GECMIS_ZEMINI", {120.0, 205.0}, {1360.0, 520.0},
              motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.25f));
    std::string gecmis;
    for (const motor::Variant& satir_v : oyun.yerel_mesaj_gecmisi.get(aktif).as_array()) {
        const std::string satir = satir_v.as_string();
        if (!gecmis.empty())
            gecmis += "\n\n";
        // Translated at display and not when stored, so system lines follow a later change of
        // language.
        gecmis += satir.starts_with(SISTEM_ONEKI) ? Dil::cevir(satir) : satir;
    }
    auto kaydirma = std::make_unique<motor::ScrollContainer>("MESAJ_KAYDIRMA");
    kaydirma->set_size({1320.0, 490.0});
    kaydirma->set_bar_width(12.0);
    Dil::konumla(kaydirma.get(), {140.0, 220.0});
    auto metin = std::make_unique<motor::Label>("MESAJ_GECMISI", gecmis);
    metin->set_font_size(22);
    metin->set_autowrap(true);
    metin->set_font_color(ACIK_YAZI);
    // The width of 1290 leaves 30 of the container's 1320 for the scroll bar, which is 12 wide.
    // The height starts at 0 and follows from the wrapped text.
    metin->set_size({1290.0, 0.0});
    metin->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                          : motor::HorizontalAlignment::Left);
    // Taken before the move hands the label to the container; the object itself stays where it is,
    // so the pointer remains usable.
    motor::Label* metin_ham = metin.get();
    kaydirma->add_child(std::move(metin));
    motor::ScrollContainer* kaydirma_ham = Dil::kontrol_ekle(katman, std::move(kaydirma));
    // The newest line stays in sight: every change of the text's height scrolls to the bottom.
    auto en_alta = [kaydirma_ham] {
        // The children are laid out first, because the scroll limit depends on the label's height.
        kaydirma_ham->sort_children();
        kaydirma_ham->set_scroll_vertical(kaydirma_ham->max_scroll().y);
    };
    metin_ham->resized.connect(kaydirma_ham, en_alta);
    // Also called once directly, for a text whose height has already settled and brings no further
    // resize.
    en_alta();

    double girdi_x = 120.0, girdi_genisligi = 1160.0;
    if (aktif == "kisisel") {
        // _yerel_mesaj_gonder finds this field by its node name, so the name must stay the same in
        // both places.
        auto hedef = std::make_unique<motor::LineEdit>("KISISEL_MESAJ_HEDEFI");
        hedef->set_placeholder(Dil::cevir("Oyuncu adı"));
        hedef->set_font_size(20);
        hedef->set_size({300.0, 64.0});
        hedef->set_focus_mode(motor::FocusMode::All);
        Dil::konumla(hedef.get(), {120.0, 745.0});
        Dil::kontrol_ekle(katman, std::move(hedef));
        // The recipient field and a gap of 16 move the input right: 120 + 300 + 16 = 436. With 844
        // it still ends at 1280, as 120 + 1160 does, which leaves 20 before the send button.
        girdi_x = 436.0;
        girdi_genisligi = 844.0;
    }
    auto girdi = std::make_unique<motor::LineEdit>("MESAJ_GIRDISI");
    girdi->set_placeholder(Dil::cevir("Mesajını yaz..."));
    girdi->set_max_length(MESAJ_UZUNLUGU_SINIRI);
    girdi->set_font_size(21);
    girdi->set_size({girdi_genisligi, 64.0});
    girdi->set_focus_mode(motor::FocusMode::All);
    Dil::konumla(girdi.get(), {girdi_x, 745.0});
    motor::LineEdit* girdi_ham = Dil::kontrol_ekle(katman, std::move(girdi));
    Zarvenik* sahne = &oyun;
    // Sending replaces the layer, so the field may be gone while a handler that refers to it still
    // exists. The weak reference then gives null, which the sender accepts and ignores.
    motor::Weak<motor::LineEdit> zayif_girdi(girdi_ham);
    girdi_ham->text_submitted.connect(girdi_ham, [sahne, zayif_girdi](const std::string&) {
        if (motor::LineEdit* g = zayif_girdi.get())
            sahne->_yerel_mesaj_gonder(g);
    });
    adli_buton(oyun, katman, "GONDER_BUTONU", "GÖNDER", {1300.0, 745.0}, {180.0, 64.0}, 22,
               [sahne, zayif_girdi] { sahne->_yerel_mesaj_gonder(zayif_girdi.get()); });
    // As each sent message builds the screen again, this lets the player type the next one without
    // clicking the field.
    girdi_ham->grab_focus();
}

// Checks the text and, on the private channel, the recipient, then sends by one of two ways. On
// success the screen is opened again, which shows the new line and an empty input. On a refusal
// the screen stays and the placeholder gives the reason.
void GirisVeProfilMenuleri::_yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi)
{
    if (!mesaj_girdisi)
        return;
    const std::string metin = kirp(mesaj_girdisi->text());
    if (metin.empty())
        return;
    const std::string kanal = oyun.aktif_mesaj_kanali;

    std::string hedef;
    if (kanal == "kisisel") {
        motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
        auto* hedef_girdisi = katman ? dynamic_cast<motor::LineEdit*>(katman->find_child("KISISEL_MESAJ_HEDEFI",
                                                                                          false))
                                     : nullptr;
        // A missing field counts as an empty one, so a private message is not sent without a
        // recipient. The typed text stays in the input.
        hedef = hedef_girdisi ? kirp(hedef_girdisi->text()) : std::string();
        if (hedef.empty()) {
            mesaj_girdisi->set_placeholder(Dil::cevir("Önce oyuncu adını yaz..."));
            return;
        }
    }

    if (motor::Node* dunya = oyun._deneme_dunyasi_al()) {
        // Whole seconds, rounded down: 12.9 becomes 12.
        const auto simdi = static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
        const std::string ret = oyun._dunya_sohbet(dunya, kanal, metin, hedef, simdi);
        // An empty answer means the message was accepted; any other text is the reason for the
        // refusal. The input is cleared first, since a placeholder shows in an empty field.
        if (!ret.empty()) {
            mesaj_girdisi->clear();
            mesaj_girdisi->set_placeholder(Dil::sistem_metni_cevir(ret));
            return;
        }
        // Saved after the world has accepted the message and before the screen loads the messages
        // again.
        oyun._dunyayi_kaydet(dunya);
        oyun._mesajlasma_ekrani_ac(kanal);
        return;
    }

    // A private "selam" to X is stored as "SEN → X: selam", on the other channels as "SEN: selam".
    // The first word is translated now, so the line keeps the language it was sent in.
    std::string satir = Dil::cevir("SEN");
    if (kanal == "kisisel")
        satir += " → " + hedef;
    satir += ": " + metin;
    // The stored list itself (lists are shared), made when the channel has none yet.
    motor::Array liste = oyun.yerel_mesaj_gecmisi.get_array(kanal);
    if (!oyun.yerel_mesaj_gecmisi.get(kanal).is_array())
        oyun.yerel_mesaj_gecmisi.set(kanal, liste);
    liste.push_back(satir);
    // The oldest line goes first: the 101st message pushes out index 0. The loop also brings a
    // list that was already longer down to the limit.
    while (static_cast<int>(liste.size()) > MESAJ_GECMISI_SINIRI)
        liste.remove_at(0);
    oyun._mesajlasma_ekrani_ac(kanal);
}

} // namespace oyun
