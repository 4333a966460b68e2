// The team lobby on the battle scene: opening it, its screen, the invite candidates, the start of its battle
// and the clearing after it.
#include "dunya/DenemeDunyasi.hpp"
#include "modlar/CokOyunculuTestServisi.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace oyun {

namespace {

// Draws the current lobby as a screen of seat cards with one action button, and turns a full,
// ready lobby into a battle. The state lives in aktif_test_lobisi: opening fills it, the buttons
// pass it to the lobby service, and the screen is then drawn again from it. The action button
// leads through invite, accept and start in that order. The start checks the lobby once more, sets
// the test battle fields and hands over to the boss or the competition loader; the cleanup resets
// those fields. The world helpers at the end give empty answers when there is no trial world.
constexpr int KART_SUTUN_SAYISI = 4;
constexpr motor::Vec2 KART_BOYUTU{350.0, 150.0};
constexpr double KART_ARALIGI = 20.0;
// A row of four cards with three gaps is 4 * 350 + 3 * 20 = 1460 wide, so it runs from 70 to 1530.
constexpr double KART_ILK_X = 70.0;
constexpr double KART_ILK_Y = 230.0;
const motor::Color HAZIR_RENGI{0.16f, 0.42f, 0.2f, 1.0f};
const motor::Color BEKLEYEN_RENGI{0.55f, 0.38f, 0.08f, 1.0f};
const motor::Color BOS_RENGI{0.25f, 0.25f, 0.27f, 1.0f};
const motor::Color BOS_YAZI_RENGI{0.7f, 0.7f, 0.7f, 1.0f};

// Stands in at the battle start when a boss lobby carries an empty boss_turu.
constexpr const char* VARSAYILAN_HARITA_BOSSU = "kizilkan_kobra_yilani";

// Buttons get names of their own, so that tests and tools can find each.
void adlandir(motor::Button* buton, const char* ad)
{
    // A null button is passed over, so the result of _panel_butonu_ekle can be handed in
    // unchecked.
    if (buton)
        buton->set_name(ad);
}

// The reference points into the shared service held by the scene, so it is fetched anew in each
// handler rather than kept.
CokOyunculuTestServisi& lobi_servisi(Zarvenik& oyun)
{
    // Made at start-up; a scene that skipped it (a test, a tool) gets one on first use.
    if (!oyun.cok_oyunculu_test_servisi)
        oyun.cok_oyunculu_test_servisi = std::make_shared<CokOyunculuTestServisi>();
    return *oyun.cok_oyunculu_test_servisi;
}

// The key's presence decides, not its value: group 0 is a real arena group and would read as "no
// arena" in a test for zero.
bool arena_lobisi_mi(const motor::Dictionary& lobi)
{
    return lobi.has("arena_grubu");
}

std::string lobi_basligi(const motor::Dictionary& lobi)
{
    const std::string tur = lobi.get_string("tur");
    if (tur == "boss")
        return Dil::cevir("BOSS TAKIM LOBİSİ");
    // An arena lobby has the type "pvp" too, so this case must come before the plain pvp one.
    // Groups count from 0 and are shown from 1: group 0 reads as arena 1.
    if (tur == "pvp" && arena_lobisi_mi(lobi))
        return motor::format(Dil::cevir("ARENA %d — EŞLEŞME"), {lobi.get_int("arena_grubu") + 1});
    if (tur == "pvp")
        return Dil::cevir("PVP EŞLEŞME LOBİSİ");
    if (tur == "kale")
        return Dil::cevir("KALE SAVAŞI LOBİSİ");
    return Dil::cevir("TEST LOBİSİ");
}

// One seat card: a coloured box with up to three lines.
void koltuk_karti_ekle(motor::Control* katman, int sira, const motor::Dictionary* uye)
{
    // Cards fill row by row; the integer division gives the row. Seat 5 lands in column 1 of row
    // 1, at x = 70 + 370 = 440 and y = 230 + 170 = 400.
    const motor::Vec2 konum{KART_ILK_X + (sira % KART_SUTUN_SAYISI) * (KART_BOYUTU.x + KART_ARALIGI),
                            KART_ILK_Y + (sira / KART_SUTUN_SAYISI) * (KART_BOYUTU.y + KART_ARALIGI)};
    motor::Color renk = BOS_RENGI;
    std::string metin;
    if (!uye) {
        metin = Dil::cevir("BOŞ OYUNCU YERİ") + "\n" + Dil::cevir("Davet bekleniyor");
    } else {
        const std::string durum = uye->get_string("durum");
        const bool bot = uye->get_bool("bot");
        // Two states count as ready; every other state, known or not, gets the waiting colour.
        if (durum == "hazir" || durum == "lider_hazir")
            renk = HAZIR_RENGI;
        else
            renk = BEKLEYEN_RENGI;
        // Any team other than "savunan" is shown as attacker, and a member without a slot is shown
        // on lane 1.
        metin = uye->get_string("ad") + " | " + Dil::irk_adi(uye->get_string("irk")) + "\n" +
                Dil::cevir(uye->get_string("takim") == "savunan" ? "SAVUNAN" : "SALDIRAN") +
                Dil::cevir(" - Hat ") + std::to_string(uye->get_int("slot", 1)) + "\n" +
                metni_buyuk_harfe_cevir(Dil::durum_adi(durum)) + (bot ? Dil::cevir(" | Bölüm 5") : "");
    }
    auto kart = std::make_unique<motor::ColorRect>("KOLTUK_" + std::to_string(sira + 1), renk);
    kart->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(kart.get(), konum);
    kart->set_size(KART_BOYUTU);
    // The layer takes over the card; the returned pointer is needed to hang the text inside it.
    motor::ColorRect* eklenen = Dil::kontrol_ekle(katman, std::move(kart));

    auto yazi = std::make_unique<motor::Label>("YAZI", metin);
    yazi->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(yazi.get(), {12.0, 10.0});
    // The label sits inside the card, so its position is relative to it. Taking twice the inset of
    // 12 and 10 off the card leaves 326 by 130.
    yazi->set_size({KART_BOYUTU.x - 24.0, KART_BOYUTU.y - 20.0});
    yazi->set_font_size(20);
    // The layout direction above is fixed to left to right, so right-to-left languages are served
    // by the text alignment alone.
    yazi->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                         : motor::HorizontalAlignment::Left);
    yazi->set_vertical_alignment(motor::VerticalAlignment::Center);
    if (!uye)
        yazi->set_modulate(BOS_YAZI_RENGI);
    motor::Label* etiket = Dil::kontrol_ekle(eklenen, std::move(yazi));
    Dil::metni_sigdir(etiket, 20, KART_BOYUTU.x - 24.0);
}

} // namespace

// Replaces any open lobby with a new one led by the player's race. The boss type and difficulty
// are stored in the lobby itself, which is where the start method reads them back.
void Zarvenik::_test_lobisini_ac(const std::string& lobi_turu, const std::string& boss_turu, int zorluk,
                                 bool gercek_deneme)
{
    motor::Dictionary lobi = lobi_servisi(*this).lobi_olustur(lobi_turu, "SEN", aktif_oyuncu_irki);
    lobi.set("boss_turu", boss_turu);
    lobi.set("boss_zorlugu", zorluk);
    lobi.set("gercek_etkinlik", gercek_deneme);
    // Must be stored before drawing, since the drawing method takes no argument and reads this
    // field.
    aktif_test_lobisi = lobi;
    _test_lobisini_ciz();
}

void Zarvenik::_test_lobisini_ciz()
{
    // The layer pointer is read after this call, so that the widgets go onto the renewed layer.
    _katman_yenile("TEST_LOBISI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    CokOyunculuTestServisi& servis = lobi_servisi(*this);
    const motor::Dictionary lobi = aktif_test_lobisi;
    const motor::Array uyeler = lobi.get_array("uyeler");
    // The lobby's own seat count wins; the size for its type is used only when the lobby names
    // none.
    const int koltuk = static_cast<int>(
        lobi.get_int("gereken_oyuncu", CokOyunculuTestServisi::lobi_boyutu(lobi.get_string("tur"))));

    if (motor::Label* baslik =
            _panel_yazisi_ekle(katman, lobi_basligi(lobi), {100.0, 50.0}, {1400.0, 60.0}, 40, true))
        baslik->set_name("BASLIK");
    if (motor::Label* durum =
            _panel_yazisi_ekle(katman,
                               Dil::cevir("Lobi: ") + lobi.get_string("lobi_id") + Dil::cevir(" | Durum: ") +
                                   Dil::durum_adi(lobi.get_string("durum")) + Dil::cevir(" | Oyuncu: ") +
                                   std::to_string(uyeler.size()) + "/" + std::to_string(koltuk),
                               {100.0, 140.0}, {1400.0, 40.0}, 22, true))
        durum->set_name("DURUM");

    // Walks the seats, not the members, so seats past the end of the list, or with an entry that
    // is no dictionary, are drawn empty. Eight seats with one member give one filled card and
    // seven empty ones.
    for (int i = 0; i < koltuk; ++i) {
        if (static_cast<std::size_t>(i) < uyeler.size() &&
            uyeler[static_cast<std::size_t>(i)].is_dictionary()) {
            const motor::Dictionary uye = uyeler[static_cast<std::size_t>(i)].as_dictionary();
            koltuk_karti_ekle(katman, i, &uye);
        } else {
            koltuk_karti_ekle(katman, i, nullptr);
        }
    }

    // Two rows of cards end at 230 + 170 + 150 = 550, which keeps this place clear for eight
    // seats.
    const motor::Vec2 eylem_konumu{450.0, 620.0};
    const motor::Vec2 eylem_boyutu{700.0, 80.0};
    // Exactly one of three buttons is drawn here: invite while seats are free, accept while the
    // full team is not ready, and start after that.
    if (static_cast<int>(uyeler.size()) < koltuk) {
        adlandir(_panel_butonu_ekle(katman, "RASTGELE BOTLARI DAVET ET", eylem_konumu, eylem_boyutu,
                                    [this] {
                                        // Uses the field, not the local `lobi`, which no longer
                                        // exists when the button is pressed. The candidates are
                                        // also looked up at the press, not at the drawing.
                                        lobi_servisi(*this).rastgele_botlari_davet_et(
                                            aktif_test_lobisi, _arena_rakip_profilleri_al());
                                        _test_lobisini_ciz();
                                    }),
                 "DAVET_ET");
    } else if (!servis.lobi_hazir_mi(lobi)) {
        adlandir(_panel_butonu_ekle(katman, "BOT DAVETLERİNİ KABUL ETTİR", eylem_konumu, eylem_boyutu,
                                    [this] {
                                        lobi_servisi(*this).bot_davetlerini_kabul_et(aktif_test_lobisi);
                                        _test_lobisini_ciz();
                                    }),
                 "KABUL_ETTIR");
    } else {
        adlandir(_panel_butonu_ekle(katman, "TÜM OYUNCULAR HAZIR — SAVAŞI BAŞLAT", eylem_konumu, eylem_boyutu,
                                    [this] { _test_lobi_savasini_baslat(); }),
                 "SAVASI_BASLAT");
    }

    adlandir(_panel_butonu_ekle(katman, "LOBİDEN ÇIK", {600.0, 740.0}, {400.0, 70.0},
                                [this] {
                                    // Has to be read before the next line empties the lobby,
                                    // because the arena key goes with it.
                                    const bool arena = arena_lobisi_mi(aktif_test_lobisi);
                                    aktif_test_lobisi = motor::Dictionary();
                                    if (gercek_harita_boss_lobisi_aktif) {
                                        gercek_harita_boss_lobisi_aktif = false;
                                        _harita_bosslari_ekrani_ac();
                                    } else if (arena) {
                                        arena_antrenmani_aktif = false;
                                        _arena_ekrani_ac();
                                    } else {
                                        _cok_oyunculu_test_merkezi_ac();
                                    }
                                }),
             "LOBIDEN_CIK");
}

// Chooses who can be invited. With a trial world the candidates come from it: by group for an
// arena, and only bots with a boss right left for a real map boss. Without one, the test profiles
// serve.
motor::Array Zarvenik::_arena_rakip_profilleri_al()
{
    const bool arena = arena_lobisi_mi(aktif_test_lobisi);
    const int grup = static_cast<int>(aktif_test_lobisi.get_int("arena_grubu", 0));
    if (motor::Node* dunya = _deneme_dunyasi_al()) {
        if (arena)
            return _dunya_arena_adaylari_al(dunya, grup);
        const motor::Array profiller = _dunya_bot_profilleri_al(dunya);
        if (!gercek_harita_boss_lobisi_aktif)
            return profiller;
        motor::Array hakki_olanlar;
        for (const motor::Variant& p : profiller) {
            if (p.is_dictionary() && _dunya_bot_boss_hakki_var(dunya, p.as_dictionary()))
                hakki_olanlar.push_back(p);
        }
        return hakki_olanlar;
    }
    if (!arena)
        return test_bot_profilleri;
    // Without a world an arena opponent fields the first 2 + group units of its race.
    motor::Array kopya = test_bot_profilleri.duplicate(true);
    // The deep copy above keeps test_bot_profilleri itself unchanged for the other lobby kinds.
    for (const motor::Variant& p : kopya) {
        if (!p.is_dictionary())
            continue;
        motor::Dictionary profil = p.as_dictionary();
        motor::Array acik;
        if (const Ordu* ordu = irk_ordusu_bul(profil.get_string("irk"))) {
            // Group 0 gives 2 units and group 3 gives 5; the clamp holds larger groups at 5 and
            // negative ones at 0 or more.
            const auto adet = static_cast<std::size_t>(std::clamp(2 + grup, 0, 5));
            for (std::size_t i = 0; i < adet; ++i)
                acik.push_back(std::string(ordu->birlikler[i]));
        }
        profil.set("acik_askerler", acik);
    }
    return kopya;
}

// Checks first, then spends the right, then sets the battle fields, then loads. A refused start
// therefore leaves the battle fields as they were.
void Zarvenik::_test_lobi_savasini_baslat()
{
    if (test_savasi_aktif)
        return;
    motor::Dictionary lobi = aktif_test_lobisi;
    const std::string boss_turu = lobi.get_string("boss_turu");
    const int zorluk = static_cast<int>(lobi.get_int("boss_zorlugu", 1));

    // A real map-boss team whose bot has used its right since the invite is gathered afresh.
    if (motor::Node* dunya = _deneme_dunyasi_al(); dunya && gercek_harita_boss_lobisi_aktif) {
        for (const motor::Variant& deger : lobi.get_array("uyeler")) {
            const motor::Dictionary uye = deger.as_dictionary();
            if (!deger.is_dictionary() || !uye.get_bool("bot"))
                continue;
            // The bot is fetched again by its id, so the answer rests on the world's present
            // record and not on the copy taken at the invite.
            if (!_dunya_bot_boss_hakki_var(dunya, _dunya_bot_al(dunya, uye.get_string("profil_id")))) {
                // The boss type and difficulty were copied out above and so outlive the lobby this
                // call replaces. The return must follow, as the loop walks the old team.
                _test_lobisini_ac("boss", boss_turu, zorluk, true);
                return;
            }
        }
    }
    const bool arena = arena_lobisi_mi(lobi);
    // The group follows the player's hero count, capped at 3. A lobby made for group 1 is dropped
    // once the count is 2, since its opponents were picked for another group.
    if (arena && lobi.get_int("arena_grubu") != std::min(3, _arena_kahraman_sayisi_al())) {
        aktif_test_lobisi = motor::Dictionary();
        _arena_ekrani_ac();
        return;
    }
    if (!lobi_servisi(*this).lobi_hazir_mi(lobi))
        return;
    // This uses up an arena right, so it stands after every check that can still refuse the start.
    if (arena && !_deneme_savas_hakki_kullan("arena")) {
        _arena_ekrani_ac();
        return;
    }

    std::string tur = lobi.get_string("tur");
    if (tur.empty())
        tur = "pvp";
    // Set before either loader runs; this flag also makes a second press of the start button do
    // nothing.
    test_savasi_aktif = true;
    test_savas_turu = tur;
    _test_bot_savas_durumlarini_hazirla();
    if (tur == "boss")
        _harita_boss_savasini_yukle(boss_turu.empty() ? std::string(VARSAYILAN_HARITA_BOSSU) : boss_turu,
                                    zorluk);
    else
        _test_rekabet_savasini_yukle(tur);
}

// Undoes the start for every battle type. It empties the lobby as well, so whatever still needs
// the boss type or the arena group must read it before this call.
void Zarvenik::_test_savasini_temizle()
{
    test_savasi_aktif = false;
    test_savas_turu.clear();
    test_bot_savas_durumlari = motor::Dictionary();
    test_botu_asker_cikariyor = false;
    gercek_harita_boss_lobisi_aktif = false;
    arena_antrenmani_aktif = false;
    pvp_savasi_aktif = false;
    harita_bossu_aktif = false;
    aktif_test_lobisi = motor::Dictionary();
    // Boss slots may still be showing, as the "kale" loader switches to them.
    _normal_savas_slotlarini_goster();
}

// ---- The world's answers ----

motor::Array Zarvenik::_dunya_bot_profilleri_al(motor::Node* dunya)
{
    // Without a world behind the node the list is empty, which callers can walk without a check.
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->profiller() : motor::Array();
}

motor::Array Zarvenik::_dunya_arena_adaylari_al(motor::Node* dunya, int grup)
{
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->servis.arena_adaylari(grup) : motor::Array();
}

motor::Dictionary Zarvenik::_dunya_bot_al(motor::Node* dunya, const std::string& bot_id)
{
    // An unknown world gives an empty dictionary, not an error.
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->servis.bot_al(bot_id) : motor::Dictionary();
}

bool Zarvenik::_dunya_bot_boss_hakki_var(motor::Node* dunya, const motor::Dictionary& profil)
{
    // The right is judged at the moment of the call, so an answer from the invite can be out of
    // date at the start. Without a world it is false.
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d && d->servis.bot_boss_hakki_var(profil, DenemeDunyasiServisi::simdi());
}

} // namespace oyun
