// The online social screens drawn from the state: the player directory, a player's live profile, the
// world's arena ranking, the four-player boss lobby and the main menu's boss-invitation button.
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/dogal_sira.hpp"
#include "cevrimici/sosyal_ortak.hpp"

#include "gelisim/SavasOdulServisi.hpp"
#include "motor/format.hpp"
#include "motor/text_measurer.hpp"

#include <algorithm>
#include <vector>

namespace oyun {

namespace {

using cevrimici::duz_buton;
using cevrimici::duz_yazi;
using cevrimici::listede;

// Directory key of the player's own entry. It is not the id used elsewhere: _oyuncu_adi() and the
// lobby's leader check compare with the state's actor_id.
constexpr const char* YEREL_OYUNCU = "yerel_oyuncu";
// Page sizes are tied to the row layout. Eight directory rows start at y 290, 56 apart, so the
// last ends at 730, above the buttons at 770. A larger page would run into them.
constexpr int LISTE_SAYFASI = 8;
// Nine rows from y 272, 52 apart and 44 high, end at 732, also above the buttons at 770.
constexpr int SIRALAMA_SAYFASI = 9;
// Five candidate rows from y 170, 58 apart and 48 high, end at 450, just above the paging buttons
// at 470.
constexpr int ADAY_SAYFASI = 5;
// Serves both as the cap on drawn member rows and as the exact member count needed to start the
// battle.
constexpr std::size_t LOBI_KOLTUGU = 4;
constexpr std::size_t KISA_KIMLIK = 8;

const motor::Color BASLIK_RENGI{0.98f, 0.9f, 0.74f, 1.0f};
const motor::Color ACIKLAMA_RENGI{0.78f, 0.8f, 0.84f, 1.0f};

// One row of a list: the two sort keys are worked out once and kept beside the record, so sorting
// doesn't look them up again.
struct Oyuncu
{
    std::string kimlik;
    std::string ad; // `ad`, else the id
    motor::Dictionary kayit;
};

std::string ad_ya_da_kimlik(const std::string& kimlik, const motor::Dictionary& kayit)
{
    const std::string ad = kayit.get_string("ad");
    return ad.empty() ? kimlik : ad;
}

// By name in natural order, the id breaking ties so the order never depends on the state's key order.
void ada_gore_sirala(std::vector<Oyuncu>& liste)
{
    // In natural order "Oyuncu 2" comes before "Oyuncu 10", where a plain text comparison would
    // reverse them.
    std::sort(liste.begin(), liste.end(), [](const Oyuncu& a, const Oyuncu& b) {
        if (const int k = cevrimici::dogal_karsilastir(a.ad, b.ad); k != 0)
            return k < 0;
        return a.kimlik < b.kimlik;
    });
}

// "ÇEVRİMDIŞI", "MEŞGUL" or "ÇEVRİMİÇİ", translated.
std::string durum_yazisi(const motor::Dictionary& kayit)
{
    // Offline is tested first, so a record that is both offline and busy reads as offline.
    if (!kayit.get_bool("online"))
        return Dil::cevir("ÇEVRİMDIŞI");
    return Dil::cevir(kayit.get_bool("busy") ? "MEŞGUL" : "ÇEVRİMİÇİ");
}

} // namespace

// Picks the first that applies: "SEN" for the player's own actor id, the name from the world view,
// or a short prefix of the id. Unlike ad_ya_da_kimlik(), which falls back to the full id, this
// keeps a nameless lobby member's row short.
std::string TamSunucuOyunu::_oyuncu_adi(const std::string& kimlik) const
{
    const motor::Dictionary durum = _durum();
    if (kimlik == durum.get_string("actor_id"))
        return Dil::cevir("SEN");
    const std::string ad =
        durum.get_dictionary("world_view").get_dictionary("oyuncular").get_dictionary(kimlik).get_string("ad");
    return ad.empty() ? motor::utf8_prefix(kimlik, KISA_KIMLIK) : ad;
}

// ---- Player directory ----

void TamSunucuOyunu::_oyuncu_listesini_ac(const std::string& irk, bool sadece_cevrimici, int sayfa)
{
    // The filters are stored in members as soon as the screen is asked for; the page is stored
    // further down, once it has been fitted to the filtered list.
    oyuncu_liste_irki = irk;
    oyuncu_liste_online = sadece_cevrimici;
    _katman_yenile("OYUNCU_LISTESI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;

    // Two groups are sorted separately and then joined, so online players fill the first pages
    // whatever their names: an online "Zeynel" comes before an offline "Ahmet".
    std::vector<Oyuncu> cevrimici_olanlar, digerleri;
    const motor::Dictionary oyuncular = _durum().get_dictionary("world_view").get_dictionary("oyuncular");
    for (const auto& [anahtar, deger] : oyuncular) {
        // Entries with a key or value of the wrong type are skipped, so one malformed record
        // doesn't stop the list from being drawn.
        if (!anahtar.is_string() || !deger.is_dictionary())
            continue;
        const motor::Dictionary kayit = deger.as_dictionary();
        // An empty race means no race filter.
        if (!irk.empty() && kayit.get_string("irk") != irk)
            continue;
        const bool acik = kayit.get_bool("online");
        if (sadece_cevrimici && !acik)
            continue;
        const std::string kimlik = anahtar.as_string();
        (acik ? cevrimici_olanlar : digerleri).push_back({kimlik, ad_ya_da_kimlik(kimlik, kayit), kayit});
    }
    ada_gore_sirala(cevrimici_olanlar);
    ada_gore_sirala(digerleri);
    // `liste` is another name for the online group, not a copy. The offline entries are moved onto
    // its end, and `digerleri` must not be read after that.
    std::vector<Oyuncu>& liste = cevrimici_olanlar;
    liste.insert(liste.end(), std::make_move_iterator(digerleri.begin()), std::make_move_iterator(digerleri.end()));

    // Has to follow the filtering, because the page count depends on how many entries are left.
    // The state may also have shrunk since the last drawing, so the requested page may no longer
    // exist.
    sayfa = cevrimici::sayfayi_sinirla(sayfa, liste.size(), LISTE_SAYFASI);
    oyuncu_liste_sayfa = sayfa;

    _panel_yazisi_ekle(katman, "OYUNCULAR / CANLI VS", {300.0, 26.0}, {1000.0, 50.0}, 34, true, BASLIK_RENGI);
    _panel_yazisi_ekle(katman, "Oyuncuya dokun → profil → canlı VS daveti. VS'de puan ve ödül yok.", {200.0, 82.0},
                       {1200.0, 30.0}, 22, true, ACIKLAMA_RENGI);

    // `irk` is null in the online filters, whose loop doesn't read it. The race loop builds a
    // std::string from it, so entries of that table need a real string.
    struct Filtre
    {
        const char* ad;
        const char* yazi;
        const char* irk;
    };
    static constexpr Filtre CEVRIMICI_FILTRELERI[] = {{"TUM_OYUNCULAR", "TÜM OYUNCULAR", nullptr},
                                                      {"CEVRIMICI_OYUNCULAR", "ÇEVRİMİÇİ OYUNCULAR", nullptr}};
    // Position carries the meaning here: index 1 is the online-only filter, so the two table
    // entries can't be swapped. The buttons keep the chosen race and go back to page 0, as the old
    // page may not fit the new result.
    for (std::size_t i = 0; i < 2; ++i) {
        const bool secim = i == 1;
        // The last argument disables the button, here the one whose filter is already in force.
        if (motor::Button* b = _panel_butonu_ekle(
                katman, CEVRIMICI_FILTRELERI[i].yazi, {300.0 + 510.0 * static_cast<double>(i), 126.0},
                {490.0, 48.0}, [this, irk, secim] { _oyuncu_listesini_ac(irk, secim, 0); },
                secim == sadece_cevrimici))
            b->set_name(CEVRIMICI_FILTRELERI[i].ad);
    }
    static constexpr Filtre IRK_FILTRELERI[] = {{"IRK_TUMU", "TÜM IRKLAR", ""},
                                                {"IRK_ORK", "ORK", "ork"},
                                                {"IRK_ELF", "ELF", "elf"},
                                                {"IRK_NEKROMANS", "NEKROMANS", "nekromans"},
                                                {"IRK_IBLIS", "İBLİS", "iblis"}};
    // Changes the race while keeping the online filter, again from page 0.
    for (std::size_t i = 0; i < std::size(IRK_FILTRELERI); ++i) {
        const std::string secim = IRK_FILTRELERI[i].irk;
        if (motor::Button* b = _panel_butonu_ekle(
                katman, IRK_FILTRELERI[i].yazi, {200.0 + 244.0 * static_cast<double>(i), 184.0}, {232.0, 48.0},
                [this, secim, sadece_cevrimici] { _oyuncu_listesini_ac(secim, sadece_cevrimici, 0); },
                secim == irk))
            b->set_name(IRK_FILTRELERI[i].ad);
    }

    if (liste.empty()) {
        duz_yazi(*this, katman, "SAYIM",
                 Dil::cevir("Bu seçimde oyuncu yok. Diğer oyuncular giriş yaptığında burada görünür."),
                 {200.0, 246.0}, {1200.0, 32.0}, 22, true);
    } else {
        duz_yazi(*this, katman, "SAYIM",
                 motor::format(Dil::cevir("%d oyuncu · Sayfa %d/%d"),
                               {liste.size(), sayfa + 1, cevrimici::sayfa_sayisi(liste.size(), LISTE_SAYFASI)}),
                 {200.0, 246.0}, {1200.0, 32.0}, 22, true);
    }

    const std::string satir_kalibi = Dil::cevir("%s%s · %s · Bölüm %d · %s · PROFİL");
    const std::string sen = Dil::cevir(" (SEN)");
    // Page numbers count from zero inside the code and from one on screen. With 19 players, page
    // index 2 starts at entry 16 and draws 16, 17 and 18; the second loop condition stops a full
    // page after eight rows.
    const std::size_t ilk = static_cast<std::size_t>(sayfa) * LISTE_SAYFASI;
    for (std::size_t i = ilk; i < liste.size() && i < ilk + LISTE_SAYFASI; ++i) {
        const Oyuncu& o = liste[i];
        const bool kendisi = o.kimlik == YEREL_OYUNCU;
        const std::string metin =
            motor::format(satir_kalibi, {o.ad, kendisi ? sen : std::string(), o.kayit.get_string("irk"),
                                         kayit::tam(o.kayit, "tamamlanan_bolum"), durum_yazisi(o.kayit)});
        // The click handler outlives this function and its list, so it gets its own copy of the
        // id.
        const std::string kimlik = o.kimlik;
        // Buttons are named by their place on the page, not by player: OYUNCU_0 is the top row on
        // any page. The player's own row opens the regular profile, other rows the live one.
        duz_buton(*this, katman, "OYUNCU_" + std::to_string(i - ilk), metin,
                  {200.0, 290.0 + 56.0 * static_cast<double>(i - ilk)}, {1200.0, 48.0}, [this, kendisi, kimlik] {
                      if (kendisi)
                          _profil_ekrani_ac();
                      else
                          _canli_oyuncu_profilini_ac(kimlik);
                  });
    }

    const std::string secili_irk = irk;
    // True when no entry lies beyond this page. With 16 players, page index 0 gives 8 >= 16,
    // false, and page index 1 gives 16 >= 16, true. An empty list also counts as the last page.
    const bool son = static_cast<std::size_t>(sayfa + 1) * LISTE_SAYFASI >= liste.size();
    if (motor::Button* b = _panel_butonu_ekle(
            katman, "ÖNCEKİ", {200.0, 770.0}, {285.0, 64.0},
            [this, secili_irk, sadece_cevrimici, sayfa] { _oyuncu_listesini_ac(secili_irk, sadece_cevrimici, sayfa - 1); },
            sayfa == 0))
        b->set_name("ONCEKI");
    if (motor::Button* b = _panel_butonu_ekle(
            katman, "SONRAKİ", {505.0, 770.0}, {285.0, 64.0},
            [this, secili_irk, sadece_cevrimici, sayfa] { _oyuncu_listesini_ac(secili_irk, sadece_cevrimici, sayfa + 1); },
            son))
        b->set_name("SONRAKI");
    if (motor::Button* b = _panel_butonu_ekle(katman, "ARENA SIRALAMASI", {810.0, 770.0}, {285.0, 64.0},
                                              [this] { _arena_siralamasini_ac(); }))
        b->set_name("ARENA_SIRALAMASI");
    if (motor::Button* b = _panel_butonu_ekle(katman, "ANA MENÜ", {1115.0, 770.0}, {285.0, 64.0},
                                              [this] { _bolum_secim_ekrani_olustur(); }))
        b->set_name("ANA_MENU");
}

// ---- Live player profile ----

void TamSunucuOyunu::_canli_oyuncu_profilini_ac(const std::string& oyuncu)
{
    const motor::Dictionary durum = _durum();
    const motor::Variant* bulunan = durum.get_dictionary("world_view").get_dictionary("oyuncular").find(oyuncu);
    // Checked before the layer is renewed, so a player who is no longer in the world view leaves
    // the current screen standing.
    if (!bulunan || !bulunan->is_dictionary())
        return;
    const motor::Dictionary kayit = bulunan->as_dictionary();
    _katman_yenile("CANLI_OYUNCU_PROFILI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;

    duz_yazi(*this, katman, "AD", ad_ya_da_kimlik(oyuncu, kayit), {300.0, 110.0}, {1000.0, 60.0}, 38, true,
             BASLIK_RENGI);
    duz_yazi(*this, katman, "BILGI",
             motor::format(Dil::cevir("%s · Bölüm %d · %s"), {Dil::irk_adi(kayit.get_string("irk")),
                                                             kayit::tam(kayit, "tamamlanan_bolum"),
                                                             durum_yazisi(kayit)}),
             {300.0, 190.0}, {1000.0, 40.0}, 25, true);
    if (motor::Label* l = _panel_yazisi_ekle(
            katman, "Dostluk düellosu: 60 saniyede kabul / ret.\nHer tur en fazla 20 saniye. Puan ve ödül verilmez.",
            {250.0, 260.0}, {1100.0, 90.0}, 25, true, ACIKLAMA_RENGI))
        l->set_name("ACIKLAMA");

    // The player must be online, not busy and named in the state's duel_candidates. If any of
    // these fails, the button is still drawn but disabled, so the profile keeps its layout.
    const bool davet_edilebilir = kayit.get_bool("online") && !kayit.get_bool("busy") &&
                                  listede(durum.get_array("duel_candidates"), oyuncu);
    // `oyuncu` is a reference parameter, but capturing it by value stores a copy of the string,
    // which the handler needs after this call has returned.
    if (motor::Button* b = _panel_butonu_ekle(
            katman, "CANLI VS · DAVET ET", {600.0, 420.0}, {400.0, 72.0},
            [this, oyuncu] { _komut_baslat("duel_invite", motor::Array{oyuncu}); }, !davet_edilebilir))
        b->set_name("DUELLO_DAVETI");
    if (motor::Button* b = _panel_butonu_ekle(katman, "GERİ", {600.0, 520.0}, {400.0, 64.0},
                                              [this] { _oyuncu_listesine_don(); }))
        b->set_name("GERI");
}

// ---- Arena ranking ----

void TamSunucuOyunu::_arena_siralamasini_ac()
{
    // Opens the group whose index is the hero count, capped at the highest index: 2 heroes open
    // index 2, shown as ARENA 3, and 5 heroes open index 3, shown as ARENA 4.
    _arena_siralama_listesi_ac(std::min(3, _arena_kahraman_sayisi_al()), 0);
}

void TamSunucuOyunu::_arena_siralama_listesi_ac(int grup, int sayfa)
{
    // Groups run from 0 to 3 here and from 1 to 4 on screen. The clamp keeps any caller's value
    // within the four tabs.
    grup = std::clamp(grup, 0, 3);
    arena_liste_grubu = grup;
    _katman_yenile("ARENA_SIRALAMA");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;

    _panel_yazisi_ekle(katman, "ARENA SIRALAMASI", {300.0, 26.0}, {1000.0, 50.0}, 34, true, BASLIK_RENGI);
    _panel_yazisi_ekle(katman,
                       "Zafer: 2 puan / 500 teknoloji · Yenilgi: 0 puan / 250 teknoloji.\nBeraberlikte savunan "
                       "kazanır. Eşit puanda hikâye ilerlemesi esas. Canlı VS puansızdır.",
                       {150.0, 82.0}, {1300.0, 60.0}, 20, true, ACIKLAMA_RENGI);
    // The caption contains a number, so the button is created without text and gets the formatted,
    // translated one afterwards. The open group's tab is disabled; another tab starts at its first
    // page.
    for (int g = 0; g < 4; ++g) {
        if (motor::Button* b = _panel_butonu_ekle(katman, {}, {260.0 + 280.0 * g, 158.0}, {260.0, 52.0},
                                                  [this, g] { _arena_siralama_listesi_ac(g, 0); }, g == grup)) {
            b->set_name("ARENA_" + std::to_string(g + 1));
            b->set_text(motor::format(Dil::cevir("ARENA %d"), {g + 1}));
        }
    }

    // The order of this array is taken as the ranking: the number shown in a row is just its
    // position in it.
    const motor::Array satirlar = SAVAS_ODULLERI::arena_siralamasi(arena_siralama_kayitlari, grup);
    sayfa = cevrimici::sayfayi_sinirla(sayfa, satirlar.size(), SIRALAMA_SAYFASI);
    arena_liste_sayfa = sayfa;
    duz_yazi(*this, katman, "SAYIM",
             motor::format(Dil::cevir("Arena %d · %d oyuncu · Sayfa %d/%d"),
                           {grup + 1, satirlar.size(), sayfa + 1,
                            cevrimici::sayfa_sayisi(satirlar.size(), SIRALAMA_SAYFASI)}),
             {200.0, 226.0}, {1200.0, 32.0}, 22, true);
    // An empty group shows the count line and says why the list is empty.
    if (satirlar.empty())
        if (motor::Label* l = _panel_yazisi_ekle(katman, "Bu arena grubunda henüz oyuncu yok.", {200.0, 300.0},
                                                 {1200.0, 40.0}, 24, true))
            l->set_name("BOS");

    const std::string kalip = Dil::cevir("%d. %s · %d puan · Bölüm %d");
    const std::size_t ilk = static_cast<std::size_t>(sayfa) * SIRALAMA_SAYFASI;
    // `i` counts through the whole ranking, so ranks continue across pages: page index 1 starts at
    // i = 9 and shows rank 10. The row name uses i - ilk and starts again at SATIR_0.
    for (std::size_t i = ilk; i < satirlar.size() && i < ilk + SIRALAMA_SAYFASI; ++i) {
        const motor::Dictionary kayit = satirlar[i].as_dictionary();
        duz_yazi(
            *this, katman, "SATIR_" + std::to_string(i - ilk),
            motor::format(kalip, {i + 1, kayit.get_string("ad"), kayit::tam(kayit, "puan"),
                                  kayit::tam(kayit, "tamamlanan_bolum")}),
            {300.0, 272.0 + 52.0 * static_cast<double>(i - ilk)}, {1000.0, 44.0}, 24);
    }

    const bool son = static_cast<std::size_t>(sayfa + 1) * SIRALAMA_SAYFASI >= satirlar.size();
    // One entry of the bottom row: node name, caption, action and whether it is disabled. With
    // these in a table, a single loop can place the buttons.
    struct Alt
    {
        const char* ad;
        const char* yazi;
        std::function<void()> islem;
        bool pasif;
    };
    // The paging actions capture the page after it was bounded, so one step from it is relative to
    // what is on screen, not to what the caller asked for.
    const Alt altlar[] = {
        {"ONCEKI", "ÖNCEKİ", [this, grup, sayfa] { _arena_siralama_listesi_ac(grup, sayfa - 1); }, sayfa == 0},
        {"SONRAKI", "SONRAKİ", [this, grup, sayfa] { _arena_siralama_listesi_ac(grup, sayfa + 1); }, son},
        {"OYUNCULAR", "OYUNCULAR / CANLI VS", [this] { _oyunculari_ac(); }, false},
        {"ARENA", "ARENA", [this] { _arena_ekrani_ac(); }, false},
        {"ANA_MENU", "ANA MENÜ", [this] { _bolum_secim_ekrani_olustur(); }, false},
    };
    // Five buttons at steps of 284 from x 100: the last starts at 1236 and ends at 1500.
    for (std::size_t i = 0; i < std::size(altlar); ++i)
        if (motor::Button* b = _panel_butonu_ekle(katman, altlar[i].yazi, {100.0 + 284.0 * static_cast<double>(i), 770.0},
                                                  {264.0, 64.0}, altlar[i].islem, altlar[i].pasif))
            b->set_name(altlar[i].ad);
}

// ---- Boss lobby ----

void TamSunucuOyunu::_lobi_ekrani_ac(int sayfa)
{
    const motor::Dictionary durum = _durum();
    const motor::Dictionary lobi = durum.get_dictionary("lobby");
    // Without a lobby in the state there is nothing to draw, so the main menu is opened instead.
    // This comes before the layer is renewed, so no empty lobby screen is put up first.
    if (lobi.empty()) {
        _bolum_secim_ekrani_olustur();
        return;
    }
    _katman_yenile("SUNUCU_LOBISI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;

    const std::string ben = durum.get_string("actor_id");
    const motor::Array uyeler = lobi.get_array("members");
    duz_yazi(*this, katman, "BASLIK",
             Dil::cevir("4 KİŞİLİK BOSS · ") + _harita_boss_adi_al(lobi.get_string("boss")), {200.0, 30.0},
             {1200.0, 54.0}, 34, true, BASLIK_RENGI);
    duz_yazi(*this, katman, "ZORLUK",
             motor::format(Dil::cevir("Zorluk %d · %d/4 oyuncu"), {kayit::tam(lobi, "difficulty"), uyeler.size()}),
             {200.0, 94.0}, {1200.0, 36.0}, 25, true);
    const std::string uye_kalibi = Dil::cevir("%d · %s");
    // A row is drawn per member up to the seat count, whatever the length of the array. An entry
    // that isn't a string still takes its numbered row.
    for (std::size_t i = 0; i < uyeler.size() && i < LOBI_KOLTUGU; ++i)
        duz_yazi(*this, katman, "UYE_" + std::to_string(i + 1),
                 motor::format(uye_kalibi, {i + 1, _oyuncu_adi(uyeler[i].is_string() ? uyeler[i].as_string() : "")}),
                 {160.0, 170.0 + 48.0 * static_cast<double>(i)}, {600.0, 40.0}, 24);

    // The emptiness test matters: if both the actor id and the leader were empty they would
    // compare equal, and the viewer would be given the leader's controls.
    const bool lider = !ben.empty() && lobi.get_string("leader") == ben;
    // Candidates and their paging are built for the leader alone; for other members `sayfa` has no
    // effect.
    if (lider) {
        const motor::Dictionary oyuncular = durum.get_dictionary("world_view").get_dictionary("oyuncular");
        const motor::Array adaylar = durum.get_array("boss_candidates");
        std::vector<Oyuncu> liste;
        for (const auto& [anahtar, deger] : oyuncular) {
            if (!anahtar.is_string() || !deger.is_dictionary())
                continue;
            const std::string kimlik = anahtar.as_string();
            const motor::Dictionary kayit = deger.as_dictionary();
            // Leaves out the player, those already in the lobby, and anyone offline, busy or not
            // named in boss_candidates. The world view supplies the name and status, the candidate
            // array the permission.
            if (kimlik == YEREL_OYUNCU || listede(uyeler, kimlik) || !kayit.get_bool("online") ||
                kayit.get_bool("busy") || !listede(adaylar, kimlik))
                continue;
            liste.push_back({kimlik, ad_ya_da_kimlik(kimlik, kayit), kayit});
        }
        ada_gore_sirala(liste);
        if (liste.empty())
            if (motor::Label* l = _panel_yazisi_ekle(katman, "Şu anda davet edilebilecek çevrimiçi oyuncu yok.",
                                                     {840.0, 170.0}, {620.0, 40.0}, 22, true))
                l->set_name("ADAY_YOK");
        // Candidates come and go between redraws, so the page is fitted to the present list before
        // rows are picked from it.
        sayfa = cevrimici::sayfayi_sinirla(sayfa, liste.size(), ADAY_SAYFASI);
        const motor::Array davetliler = lobi.get_array("invites");
        const std::string davet_et = Dil::cevir(" · DAVET ET");
        const std::string davet_edildi = Dil::cevir(" · DAVET EDİLDİ");
        const std::size_t ilk = static_cast<std::size_t>(sayfa) * ADAY_SAYFASI;
        for (std::size_t i = ilk; i < liste.size() && i < ilk + ADAY_SAYFASI; ++i) {
            const std::string kimlik = liste[i].kimlik;
            // Someone already invited stays in the list with a different caption and a disabled
            // button, which confirms the invitation and prevents sending it twice from here.
            const bool davetli = listede(davetliler, kimlik);
            duz_buton(*this, katman, "ADAY_" + std::to_string(i - ilk),
                      liste[i].ad + (davetli ? davet_edildi : davet_et),
                      {840.0, 170.0 + 58.0 * static_cast<double>(i - ilk)}, {620.0, 48.0},
                      [this, kimlik] { _komut_baslat("lobby_invite", motor::Array{kimlik}); }, davetli);
        }
        // With 6 candidates, page index 0 gives 5 >= 6, false, so the next button works; page
        // index 1 gives 10 >= 6, true, and disables it.
        const bool son = static_cast<std::size_t>(sayfa + 1) * ADAY_SAYFASI >= liste.size();
        if (motor::Button* b = _panel_butonu_ekle(katman, "ÖNCEKİ", {840.0, 470.0}, {300.0, 52.0},
                                                  [this, sayfa] { _lobi_ekrani_ac(sayfa - 1); }, sayfa == 0))
            b->set_name("ONCEKI");
        if (motor::Button* b = _panel_butonu_ekle(katman, "SONRAKİ", {1160.0, 470.0}, {300.0, 52.0},
                                                  [this, sayfa] { _lobi_ekrani_ac(sayfa + 1); }, son))
            b->set_name("SONRAKI");
    }

    // Drawn for all members but enabled just for the leader, and only with exactly four members:
    // three leave it disabled.
    if (motor::Button* b = _panel_butonu_ekle(katman, "SAVAŞA BAŞLA", {400.0, 720.0}, {380.0, 80.0},
                                              [this] { _komut_baslat("lobby_start"); },
                                              !lider || uyeler.size() != LOBI_KOLTUGU))
        b->set_name("SAVASA_BASLA");
    // Unlike the start button, leaving doesn't depend on being leader or on the number of members.
    if (motor::Button* b = _panel_butonu_ekle(katman, "LOBİDEN ÇIK", {820.0, 720.0}, {380.0, 80.0},
                                              [this] { _komut_baslat("lobby_leave"); }))
        b->set_name("LOBIDEN_CIK");
}

// Brings the invitation button in line with the state by removing the old one and adding a new one
// if needed, so repeated calls don't pile up buttons. On any other screen it does nothing.
void TamSunucuOyunu::_davet_dugmesini_guncelle()
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman || katman->name() != "ANA_SECIM_KATMANI")
        return;
    if (motor::Node* eski = katman->find_child("SUNUCU_DAVETI", true)) {
        // queue_free() deletes the node later, so it is still in the tree for now. Renaming it
        // first frees the name for the new button and keeps a lookup of SUNUCU_DAVETI from finding
        // the node that is about to go.
        eski->set_name("ESKI_SUNUCU_DAVETI");
        eski->queue_free();
    }
    const motor::Array davetler = _durum().get_array("invitations");
    // Tested after the old button is removed, so the button disappears once the invitations are
    // gone. Just the first invitation is offered; a later one gets its turn when it moves to the
    // front of the array.
    if (davetler.empty() || !davetler[0].is_dictionary())
        return;
    const std::string kimlik = davetler[0].as_dictionary().get_string("id");
    // The id is copied into the handler, so a click joins the lobby this button was made for even
    // if the invitations have changed since.
    if (motor::Button* b = _panel_butonu_ekle(katman, "BOSS DAVETİ · KATIL", {24.0, 820.0}, {360.0, 60.0},
                                              [this, kimlik] { _komut_baslat("lobby_join", motor::Array{kimlik}); }))
        b->set_name("SUNUCU_DAVETI");
}

} // namespace oyun
