// Wave levels: the story/rebel/patrol and chapter-boss loaders, the level's wave sets, wave building and
// the queue through which waves enter, battlefield clearing and the first-battle tip.
#include "sahne/zarvenik.hpp"

#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "savas/asker.hpp"
#include "savas/dalga_tablolari.hpp"
#include "savas/yukleyici_ortak.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace oyun {

namespace {

// Each loader first takes an attempt right, then sets the mode flags, resets the battle and stores
// the turns on which waves come; a story, rebel or patrol level also draws star and special-kind
// subsets of those turns. _bot_dalgasi_olustur turns one turn number into a record of two units
// with their stars. _bekleyen_bot_dalgasini_cikarmayi_dene takes the front record of
// bot_dalga_kuyrugu and sends its units out once the portal's entry cells are free. Wave building
// reads bolum_no, the boss flag and the turn sets from members, so a loader has to run before it.
motor::Array liste_dizisi(std::span<const int> liste)
{
    std::vector<motor::Variant> turlar(liste.begin(), liste.end());
    return motor::Array(std::move(turlar));
}

// k turns drawn from the wave turns: a shuffled copy, its first min(k, size) entries, ascending. A count of 0
// or less draws nothing from the random source.
motor::Array rastgele_alt_kume(Zarvenik& oyun, const motor::Array& turlar, int k)
{
    if (k <= 0 || turlar.empty())
        return {};
    // The shuffle works on a copy because the caller's list is the level's own wave turns, which
    // later subsets are drawn from too. With turns 2, 4, 6, 8 and k = 2, a shuffle to 6, 2, 8, 4
    // is cut to 6, 2 and sorted to 2, 6.
    motor::Array kopya = turlar.duplicate();
    oyun._kale_duello_karistir(kopya);
    // A k above the list's size yields the whole list. The full shuffle has run by then, so any
    // positive k uses up the same draws.
    motor::Array secim = kopya.slice(0, std::min<std::int64_t>(k, static_cast<std::int64_t>(kopya.size())));
    secim.sort();
    return secim;
}

// The wave-turn list of a special kind.
const motor::Array& ozel_dalga_turlari(const Zarvenik& oyun, std::string_view tur)
{
    if (tur == "atli_okcu")
        return oyun.atli_okcu_dalga_turlari;
    if (tur == "tokatci")
        return oyun.tokatci_dalga_turlari;
    // Any other name lands here as well, so a new special kind needs its own branch above. The
    // result refers to the member itself, not to a copy.
    return oyun.akinci_dalga_turlari;
}

// The queue's reader looks these keys up by name, so a renamed key would silently fall back to its
// default there.
motor::Dictionary dalga_kaydi(int dalga_turu, const std::string& ust_tur, const std::string& alt_tur,
                              int ust_yildiz, int alt_yildiz, int yildiz)
{
    return motor::Dictionary{{"dalga_turu", dalga_turu}, {"ust_tur", ust_tur},       {"alt_tur", alt_tur},
                             {"ust_yildiz", ust_yildiz}, {"alt_yildiz", alt_yildiz}, {"yildiz", yildiz}};
}

} // namespace

// ---- Loaders ----

bool Zarvenik::_bolumu_yukle(int yeni_bolum_no, const std::string& deneme_turu)
{
    // Asked before anything else, so a refusal returns before the music, the flags and the wave
    // sets are touched here. The caller learns of it from the false result.
    if (!_deneme_savas_hakki_kullan(deneme_turu)) {
        if (deneme_turu == "asi")
            _asi_komutan_bolumleri_ac(
                aktif_asi_komutan_irki,
                std::clamp((yeni_bolum_no - 1) / ASI_SAYFA_BOLUM_SAYISI, 0, ASI_SON_SAYFA));
        else
            _bolum_secim_ekrani_olustur();
        return false;
    }
    _savas_muzigini_baslat();

    // Both flags may be left over from the previous battle. The patrol entry sets its own flag
    // again after this returns true; set before the call, it would be lost here.
    boss_bolumu_aktif = false;
    osmanli_devriyesi_aktif = false;
    // Has to be set before the draws below: the three special-kind makers take no argument and
    // read their wave count through bolum_no.
    bolum_no = yeni_bolum_no;
    toplam_bot_dalga_turu = BOLUM_TOPLAM_BOT_DALGA_TURU;
    savas_durumunu_sifirla(*this);

    // In this order: every later set is drawn from the wave turns, and the draws follow one another.
    aktif_dalga_turlari = _aktif_dalga_turlarini_olustur(_bolum_aktif_dalga_sayisi_al(bolum_no));
    iki_yildizli_dalga_turlari =
        _iki_yildizli_dalga_turlarini_olustur(_bolum_iki_yildizli_dalga_sayisi_al(bolum_no));
    uc_yildizli_dalga_turlari =
        _uc_yildizli_dalga_turlarini_olustur(_bolum_uc_yildizli_dalga_sayisi_al(bolum_no));
    // Each special set is drawn from all wave turns without regard to the others, so one turn can
    // be in several. _bot_dalgasi_olustur settles that by priority.
    akinci_dalga_turlari = _akinci_dalga_turlarini_olustur();
    tokatci_dalga_turlari = _tokatci_dalga_turlarini_olustur();
    atli_okcu_dalga_turlari = _atli_okcu_dalga_turlarini_olustur();

    // Building health and energy are set before the views are refreshed, so the refresh finds the
    // new battle's numbers.
    ork_kale_cani = BOLUM_ANA_BINA_CANI;
    osmanli_portal_cani = BOLUM_ANA_BINA_CANI;
    _savas_enerji_degerlerini_yenile();
    savas_gorunumlerini_yenile(*this);
    _bolum_label_guncelle();

    // The deferred call tests the flag again, since it runs later. Without a scene tree no tip is
    // queued.
    if (!ilk_savas_ipucu_goruldu) {
        if (motor::SceneTree* agac = tree())
            agac->call_deferred([this] { _ilk_savas_ipucunu_goster(); }, this);
    }
    return true;
}

// Takes its attempt from the "hikaye" right, whichever boss is chosen.
bool Zarvenik::_boss_bolumunu_yukle(const std::string& boss_turu)
{
    if (!_deneme_savas_hakki_kullan("hikaye")) {
        _bolum_secim_ekrani_olustur();
        return false;
    }
    _savas_muzigini_baslat();
    _normal_savas_slotlarini_goster();

    osmanli_devriyesi_aktif = false;
    harita_bossu_aktif = false;
    aktif_harita_boss_turu.clear();
    // While this is set, _bot_dalgasi_olustur skips the random picks and fills both lanes with
    // aktif_boss_turu, so the two belong together.
    boss_bolumu_aktif = true;
    kizilkan_sonucu_islendi = false;
    aktif_boss_turu = boss_turu;
    bolum_no = BOSS_BOLUMU_NO;
    toplam_bot_dalga_turu = BOLUM_TOPLAM_BOT_DALGA_TURU;
    savas_durumunu_sifirla(*this);

    // A fixed list, so loading a boss level makes no random draw for its wave turns.
    aktif_dalga_turlari = liste_dizisi(BOSS_DALGA_TURLARI);
    // The 3-star set is emptied too, so no set of the previous level outlives it.
    yildiz_ve_ozel_dalga_turlarini_bosalt(*this);

    ork_kale_cani = BOLUM_ANA_BINA_CANI;
    osmanli_portal_cani = BOLUM_ANA_BINA_CANI;
    _savas_enerji_degerlerini_yenile();
    savas_gorunumlerini_yenile(*this);
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(Dil::cevir("BOSS: ") + metni_buyuk_harfe_cevir(_asker_adi_al(boss_turu)));
    return true;
}

void Zarvenik::_savas_askerlerini_temizle()
{
    // _asi_dalga_askerini_cikar keeps the larger of the old and new star, so without this reset a
    // strong aura would carry over into the next battle.
    asi_elf_aurasi_yildizi = 0;
    for (const std::shared_ptr<Asker>& asker : askerler) {
        if (!asker)
            continue;
        // The soldiers hold the handles to their labels, bars and aura images. These nodes must be
        // queued for freeing before the list is cleared, or they would stay on the screen with
        // nothing here left to find them.
        motor::Node* dugumler[] = {asker->label.get(), asker->can_yazisi.get(), asker->can_bar.get(),
                                   asker->yildiz_yazisi.get(), asker->aura_gorseli.get()};
        for (motor::Node* dugum : dugumler) {
            if (dugum)
                dugum->queue_free();
        }
    }
    askerler.clear();
    // Both sides get an explicit 0 rather than an empty dictionary.
    nekromansir_olum_sayaclari = motor::Dictionary{{"kale", 0}, {"portal", 0}};
    nekromansir_olum_yagmuru_isleniyor = false;
    _elf_aurasini_sifirla();
}

// ---- The level's wave tables ----

int Zarvenik::_bolum_aktif_dalga_sayisi_al(int bolum)
{
    return bolum_dalga_sayisi(bolum);
}

int Zarvenik::_bolum_iki_yildizli_dalga_sayisi_al(int bolum)
{
    return bolum_iki_yildizli_dalga_sayisi(bolum);
}

int Zarvenik::_bolum_uc_yildizli_dalga_sayisi_al(int bolum)
{
    return bolum_uc_yildizli_dalga_sayisi(bolum);
}

int Zarvenik::_bolum_akinci_dalga_sayisi_al(int bolum)
{
    return bolum_ozel_dalga_sayisi(bolum, "akinci");
}

int Zarvenik::_bolum_tokatci_dalga_sayisi_al(int bolum)
{
    return bolum_ozel_dalga_sayisi(bolum, "tokatci");
}

int Zarvenik::_bolum_atli_okcu_dalga_sayisi_al(int bolum)
{
    return bolum_ozel_dalga_sayisi(bolum, "atli_okcu");
}

motor::Array Zarvenik::_aktif_dalga_turlarini_olustur(int dalga_sayisi)
{
    // No draw here: the turns follow from the count alone. The other makers choose from this
    // result, so it must be stored in aktif_dalga_turlari before they run.
    return liste_dizisi(dalga_sayisinin_turlari(dalga_sayisi));
}

motor::Array Zarvenik::_iki_yildizli_dalga_turlarini_olustur(int dalga_sayisi)
{
    return rastgele_alt_kume(*this, aktif_dalga_turlari, dalga_sayisi);
}

motor::Array Zarvenik::_uc_yildizli_dalga_turlarini_olustur(int dalga_sayisi)
{
    // Drawn independently of the two-star set, so a turn may be in both.
    return rastgele_alt_kume(*this, aktif_dalga_turlari, dalga_sayisi);
}

motor::Array Zarvenik::_akinci_dalga_turlarini_olustur()
{
    return rastgele_alt_kume(*this, aktif_dalga_turlari, _bolum_akinci_dalga_sayisi_al(bolum_no));
}

motor::Array Zarvenik::_tokatci_dalga_turlarini_olustur()
{
    return rastgele_alt_kume(*this, aktif_dalga_turlari, _bolum_tokatci_dalga_sayisi_al(bolum_no));
}

motor::Array Zarvenik::_atli_okcu_dalga_turlarini_olustur()
{
    return rastgele_alt_kume(*this, aktif_dalga_turlari, _bolum_atli_okcu_dalga_sayisi_al(bolum_no));
}

std::string Zarvenik::_rastgele_osmanli_askeri_sec()
{
    // The remainder turns a draw into a percentage roll, so 257 becomes 57. In a castle duel this
    // advances the duel's own generator, so an extra call would shift every later draw.
    const int r = static_cast<int>(_kale_duello_zar() % 100);
    return std::string(osmanli_secimi(bolum_no, r));
}

int Zarvenik::_dalga_asker_yildizi_al(const std::string& asker_turu, int varsayilan_yildiz)
{
    return dalga_asker_yildizi(bolum_no, asker_turu, varsayilan_yildiz);
}

// ---- Waves ----

motor::Dictionary Zarvenik::_bot_dalgasi_olustur(int dalga_turu, int yildiz)
{
    // Boss waves have one star in both lanes, whatever yildiz was passed.
    if (boss_bolumu_aktif)
        return dalga_kaydi(dalga_turu, aktif_boss_turu, aktif_boss_turu, 1, 1, 1);

    // Two separate draws, lane 1 first.
    std::string ust_tur = _rastgele_osmanli_askeri_sec();
    const int ust_ilk_yildiz = _dalga_asker_yildizi_al(ust_tur, yildiz);
    std::string alt_tur = _rastgele_osmanli_askeri_sec();
    const int alt_ilk_yildiz = _dalga_asker_yildizi_al(alt_tur, yildiz);
    int ust_yildiz = ust_ilk_yildiz;
    int alt_yildiz = alt_ilk_yildiz;

    // The first kind in priority order that holds this turn takes both lanes, and the break stops
    // later kinds from replacing it. The two ordinary draws have already been made, so special and
    // ordinary waves use the same number of picks.
    for (std::string_view ozel : OZEL_DALGA_ONCELIGI) {
        if (!ozel_dalga_turlari(*this, ozel).has(dalga_turu))
            continue;
        ust_tur = alt_tur = std::string(ozel);
        ust_yildiz = alt_yildiz = ozel_dalga_yildizi(bolum_no, ozel);
        break;
    }

    // Runs after the special kinds so that those are exchanged for the rebel army's units too. The
    // stars stay as chosen for the original types.
    if (asi_ordusu_bul(aktif_asi_komutan_irki)) {
        ust_tur = std::string(asi_ordusu_karsiligi(aktif_asi_komutan_irki, ust_tur));
        alt_tur = std::string(asi_ordusu_karsiligi(aktif_asi_komutan_irki, alt_tur));
    }
    return dalga_kaydi(dalga_turu, ust_tur, alt_tur, ust_yildiz, alt_yildiz, yildiz);
}

bool Zarvenik::_portal_spawn_alani_bos_mu()
{
    // Lanes count from 1. One occupied entry cell in an active lane holds back the whole wave, so
    // its two units are never split over different turns.
    for (int slot = 1; slot <= aktif_savas_slot_sayisi; ++slot) {
        if (_slot_dolu_mu(slot, PORTAL_GIRIS_KONUMU))
            return false;
    }
    return true;
}

void Zarvenik::_bekleyen_bot_dalgasini_cikarmayi_dene()
{
    // At most one wave leaves per call, and the rest keep their order.
    if (bot_dalga_kuyrugu.empty())
        return;
    if (!_portal_spawn_alani_bos_mu()) {
        // Said again every turn the queue waits; a hidden fast-mode battle says nothing.
        if (!kale_duello_hizli)
            motor::console_trace("Portal giriş alanı dolu; bekleyen dalga sayısı: " +
                                std::to_string(bot_dalga_kuyrugu.size()));
        return;
    }
    // Copied before the removal, which takes the element out of the queue. The wave is gone from
    // the queue even if a unit then fails to enter.
    const motor::Variant ilk = bot_dalga_kuyrugu[0];
    bot_dalga_kuyrugu.remove_at(0);
    if (!ilk.is_dictionary()) {
        // Outside data could put anything in the queue; a non-record would otherwise block it for good.
        motor::console_error("Dalga kuyruğunda dalga kaydı olmayan bir değer atlandı.");
        return;
    }
    const motor::Dictionary dalga = ilk.as_dictionary();
    // Lane stars fall back to the general star, and that to 1. A record with yildiz 2 and
    // ust_yildiz 3 but no alt_yildiz sends three stars to lane 1 and two to lane 2.
    const std::int64_t genel_yildiz = dalga.get_int("yildiz", 1);
    const int ust_yildiz = static_cast<int>(dalga.get_int("ust_yildiz", genel_yildiz));
    const int alt_yildiz = static_cast<int>(dalga.get_int("alt_yildiz", genel_yildiz));
    // Ordinary waves pass through the rebel helper as well; it changes the unit only for the elf
    // army's aura.
    _asi_dalga_askerini_cikar(dalga.get_string("ust_tur"), 1, ust_yildiz);
    _asi_dalga_askerini_cikar(dalga.get_string("alt_tur"), 2, alt_yildiz);
}

// ---- The first-battle tip ----

void Zarvenik::_ilk_savas_ipucunu_goster()
{
    // Never in fast mode: a hidden battle builds no nodes.
    if (ilk_savas_ipucu_goruldu || oyun_bitti || kale_duello_hizli || find_child("ILK_SAVAS_IPUCU", false))
        return;
    auto panel = std::make_unique<motor::Panel>("ILK_SAVAS_IPUCU");
    panel->set_rect({{350.0, 255.0}, {900.0, 330.0}});
    panel->set_style(motor::StyleBox::flat({0.06f, 0.06f, 0.08f, 0.94f}, 14.0, 16.0));
    panel->set_z_index(500);
    // Ownership moves to the scene here, so the returned pointer is what the children are attached
    // to.
    motor::Panel* yerlesik = Dil::kontrol_ekle(this, std::move(panel));

    auto baslik = std::make_unique<motor::Label>("BASLIK", Dil::cevir("İLK SAVAŞ"));
    baslik->set_rect({{20.0, 20.0}, {860.0, 50.0}});
    baslik->set_font_size(34);
    baslik->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    Dil::kontrol_ekle(yerlesik, std::move(baslik));

    auto metin = std::make_unique<motor::Label>(
        "METIN", Dil::cevir("1. Soldaki askere tıkla, Üst / Alt slota koy seç.\n"
                            "2. İstersen askeri basılı tutup sıraya sürükleyebilirsin.\n"
                            "3. Askerleri çıkarmak ve ilerlemek için TURU BİTİR."));
    metin->set_rect({{40.0, 85.0}, {820.0, 140.0}});
    metin->set_font_size(22);
    metin->set_autowrap(true);
    Dil::kontrol_ekle(yerlesik, std::move(metin));

    auto buton = std::make_unique<motor::Button>("SAVASA_BASLA", Dil::cevir("SAVAŞA BAŞLA"));
    // Positions are relative to the panel: 320 + 260 + 320 fills its width of 900, which centres
    // the button.
    buton->set_rect({{320.0, 245.0}, {260.0, 60.0}});
    buton->set_font_size(24);
    // Held weakly because the panel may already be gone when the handler runs.
    motor::Weak<motor::Panel> panel_ref(yerlesik);
    buton->pressed.connect(this, [this, panel_ref] {
        // The tip counts as seen on the press, not when it is shown, and the profile is saved at
        // once so that this survives a restart.
        ilk_savas_ipucu_goruldu = true;
        _yerel_oyuncu_profilini_kaydet();
        if (motor::Panel* p = panel_ref.get())
            p->queue_free();
    });
    Dil::kontrol_ekle(yerlesik, std::move(buton));
}

} // namespace oyun
