// The battle report: its counters, its rich text, the result screen over the battle and where "DEVAM" leads.
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/rich_text.hpp"
#include "motor/scene_tree.hpp"
#include "savas/asker.hpp"
#include "savas/rapor_perdesi.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

namespace {

// The counters of a row, in the order the table shows them after the unit's name.
constexpr std::array<std::string_view, 6> SAYACLAR = {"adet",   "kayip", "verilen",
                                                      "alinan", "zirh",  "iyilesme"};

constexpr std::array<std::string_view, 7> TABLO_BASLIKLARI = {
    "ASKER", "ADET", "KAYIP", "VERİLEN H.", "ALINAN H.", "ENGELLENEN H.", "İYİLEŞTİRİLEN C.",
};

// The table's cells are smaller than the label's own text so seven columns fit its width.
constexpr int HUCRE_FONT_BOYUTU = 18;
constexpr const char* BASLIK_HUCRESI_RENGI = "#e8c878";
constexpr const char* GOVDE_HUCRESI_RENGI = "#f2ebe0";

// The castle duel's report is set smaller and gets a dark curtain behind it (the duel's field is busier).
constexpr int DUELLO_RAPOR_FONT_BOYUTU = 22;
constexpr const char* DUELLO_PERDESI_ADI = "KALE_RAPOR_PERDESI";
constexpr motor::Vec2 DUELLO_PERDESI_KONUMU{145.0, 80.0};
constexpr motor::Vec2 DUELLO_PERDESI_BOYUTU{1310.0, 760.0};
constexpr int DUELLO_PERDESI_Z = 299; // just below the result text (300)
const motor::Color DUELLO_PERDESI_RENGI{0.02f, 0.015f, 0.012f, 0.86f};

// Every other battle's report gets a framed backdrop inside the result label, drawn behind its text, so it
// shows and hides with the label and the battlefield does not show through the tables. A child is clipped to
// the label, so it takes the label's own rect.
constexpr const char* SONUC_ARKA_PLANI_ADI = "SONUC_ARKA_PLANI";
const motor::Color SONUC_ARKA_PLANI_RENGI{0.045f, 0.035f, 0.03f, 0.93f};
const motor::Color SONUC_ARKA_PLANI_KENARI{0.62f, 0.47f, 0.24f, 1.0f};

constexpr const char* HARITA_SAHNESI = "HaritaEkrani";
constexpr int ASI_SAYFA_SAYISI = 5;

std::string rapor_anahtari(const Asker& asker)
{
    return (asker.taraf.empty() ? std::string("?") : asker.taraf) + ":" +
           (asker.tur.empty() ? std::string("?") : asker.tur);
}

// The same key built on the stack for the usual lengths: every hit, heal and burn of a battle is counted.
class RaporAnahtari
{
public:
    explicit RaporAnahtari(const Asker& asker)
    {
        const std::string_view taraf = asker.taraf.empty() ? std::string_view("?") : asker.taraf;
        const std::string_view tur = asker.tur.empty() ? std::string_view("?") : asker.tur;
        const std::size_t uzunluk = taraf.size() + 1 + tur.size();
        if (uzunluk > tampon_.size()) {
            uzun_ = rapor_anahtari(asker);
            gorunum_ = uzun_;
            return;
        }
        std::copy(taraf.begin(), taraf.end(), tampon_.begin());
        tampon_[taraf.size()] = ':';
        std::copy(tur.begin(), tur.end(), tampon_.begin() + static_cast<std::ptrdiff_t>(taraf.size() + 1));
        gorunum_ = std::string_view(tampon_.data(), uzunluk);
    }
    std::string_view gorunum() const { return gorunum_; }

private:
    std::array<char, 48> tampon_{};
    std::string uzun_;
    std::string_view gorunum_;
};

motor::Dictionary yeni_satir(const Asker& asker)
{
    return motor::Dictionary{
        {"taraf", asker.taraf.empty() ? std::string("?") : asker.taraf},
        {"tur", asker.tur.empty() ? std::string("?") : asker.tur},
        {"adet", 0},
        {"verilen", 0},
        {"alinan", 0},
        {"zirh", 0},
        {"iyilesme", 0},
    };
}

// A counter of a row read as a whole number of 0 or more, whatever number type it came in as (server rows).
std::int64_t sayac_degeri(const motor::Dictionary& satir, std::string_view alan)
{
    const motor::Variant* deger = satir.find(alan);
    if (!deger || !deger->is_number())
        return 0;
    return std::max<std::int64_t>(0, deger->as_int(0));
}

// Indices into SAYACLAR of the counters a hit or a heal raises.
constexpr std::size_t VERILEN = 2;
constexpr std::size_t ALINAN = 3;
constexpr std::size_t ZIRH = 4;

// The counter's index into SAYACLAR; SAYACLAR.size() for a name that is not a counter.
std::size_t sayac_sirasi(std::string_view alan)
{
    return static_cast<std::size_t>(std::find(SAYACLAR.begin(), SAYACLAR.end(), alan) - SAYACLAR.begin());
}

// A counter raised in place.
void sayaca_ekle(motor::Variant& sayac, int miktar)
{
    const std::int64_t onceki = sayac.is_number() ? std::max<std::int64_t>(0, sayac.as_int(0)) : 0;
    sayac = motor::Variant(onceki + miktar);
}

// The report's period, renewed when the report is another one or lost a row since the marks were taken.
// Periods are numbered across all scenes: the report sources of effects without a unit are records shared
// by every scene, and a mark taken in one scene must never pass for one of another.
std::uint64_t rapor_donemi(Zarvenik& oyun)
{
    static std::atomic<std::uint64_t> son_donem{0};
    if (oyun.rapor_izi_donemi == 0 || !oyun.savas_raporu.is_same(oyun.rapor_izi_raporu) ||
        oyun.savas_raporu.removal_count() != oyun.rapor_izi_silmeleri) {
        oyun.rapor_izi_raporu = oyun.savas_raporu;
        oyun.rapor_izi_silmeleri = oyun.savas_raporu.removal_count();
        oyun.rapor_izi_donemi = ++son_donem;
    }
    return oyun.rapor_izi_donemi;
}

bool iz_gecerli(Zarvenik& oyun, const Asker& asker)
{
    const RaporSatiriIzi& iz = asker.rapor_izi;
    return iz.donem == rapor_donemi(oyun) && iz.satir && iz.yuva->holds(*iz.satir) &&
           iz.satir->removal_count() == iz.satir_silmeleri && iz.taraf == asker.taraf && iz.tur == asker.tur;
}

// The unit's row, found by its key; a kind that is hit or heals before any unit of it was counted (an aura)
// starts with one unit. Marks it on the unit; false when the report has no row of it that is a dictionary.
bool rapor_satirini_isaretle(Zarvenik& oyun, const Asker& asker)
{
    const RaporAnahtari anahtar(asker);
    const motor::Variant* yuva = oyun.savas_raporu.find(anahtar.gorunum());
    if (!yuva || !yuva->is_dictionary()) {
        oyun._savas_raporu_askerini_kaydet(asker);
        yuva = oyun.savas_raporu.find(anahtar.gorunum());
        if (!yuva || !yuva->is_dictionary())
            return false;
    }
    RaporSatiriIzi& iz = asker.rapor_izi;
    // Counting the unit may have put another report in place: the period is read after it.
    iz.donem = rapor_donemi(oyun);
    iz.taraf = asker.taraf;
    iz.tur = asker.tur;
    iz.yuva = yuva;
    iz.satir = yuva->as_dictionary();
    iz.satir_silmeleri = iz.satir->removal_count();
    iz.sayaclar = {};
    return true;
}

// The unit's mark, found again first if it went stale; null when the report has no row of the unit.
RaporSatiriIzi* satir_izi(Zarvenik& oyun, const Asker& asker)
{
    if (!iz_gecerli(oyun, asker) && !rapor_satirini_isaretle(oyun, asker))
        return nullptr;
    return &asker.rapor_izi;
}

// One counter (an index into SAYACLAR) of a marked row raised in place; a counter's place is found on its
// first use and stays valid while the mark does.
void sayaca_ekle(RaporSatiriIzi& iz, std::size_t sayac, int miktar)
{
    motor::Variant*& yer = iz.sayaclar[sayac];
    if (!yer)
        yer = &(*iz.satir)[SAYACLAR[sayac]];
    sayaca_ekle(*yer, miktar);
}

} // namespace

// ---- Counting ----

void Zarvenik::_savas_raporu_askerini_kaydet(const Asker& asker)
{
    const std::string anahtar = rapor_anahtari(asker);
    const motor::Variant* mevcut = savas_raporu.find(anahtar);
    motor::Dictionary satir;
    if (mevcut && mevcut->is_dictionary()) {
        satir = mevcut->as_dictionary();
    } else {
        satir = yeni_satir(asker);
        savas_raporu.set(anahtar, satir);
    }
    satir.set("adet", sayac_degeri(satir, "adet") + 1);
}

void Zarvenik::_savas_raporu_deger_ekle(const Asker& asker, const std::string& alan, int miktar)
{
    if (miktar <= 0)
        return;
    const std::size_t sayac = sayac_sirasi(alan);
    if (sayac == SAYACLAR.size()) {
        motor::console_error("Savaş raporunda böyle bir sayaç yok: " + alan);
        return;
    }
    if (RaporSatiriIzi* iz = satir_izi(*this, asker))
        sayaca_ekle(*iz, sayac, miktar);
}

void Zarvenik::_savas_raporu_hasar_kaydet(const Asker& saldiran, const Asker& hedef, int hasar,
                                          int zirh_engeli)
{
    if (hasar > 0) {
        if (RaporSatiriIzi* iz = satir_izi(*this, saldiran))
            sayaca_ekle(*iz, VERILEN, hasar);
    }
    if (hasar <= 0 && zirh_engeli <= 0)
        return;
    // The target's row is marked once for both of its counters.
    if (RaporSatiriIzi* iz = satir_izi(*this, hedef)) {
        if (hasar > 0)
            sayaca_ekle(*iz, ALINAN, hasar);
        if (zirh_engeli > 0)
            sayaca_ekle(*iz, ZIRH, zirh_engeli);
    }
}

void Zarvenik::_savas_raporu_iyilesme_kaydet(const Asker& asker, int miktar)
{
    _savas_raporu_deger_ekle(asker, "iyilesme", miktar);
}

// ---- Report text ----

std::string Zarvenik::_savas_raporu_tablo_hucresi(const std::string& metin, bool baslik)
{
    const std::string renk = baslik ? BASLIK_HUCRESI_RENGI : GOVDE_HUCRESI_RENGI;
    std::string hucre = "[cell][font_size=" + std::to_string(HUCRE_FONT_BOYUTU) + "][color=" + renk + "]";
    hucre += baslik ? "[b]" + motor::escape_markup(metin) + "[/b]" : motor::escape_markup(metin);
    hucre += "[/color][/font_size][/cell]";
    return hucre;
}

std::string Zarvenik::_savas_raporu_metni_al()
{
    std::string metin = "\n\n[center][b][font_size=30]" + motor::escape_markup(Dil::cevir("SAVAŞ RAPORU")) +
                        "[/font_size][/b][/center]";
    // Blocks stack by themselves; a line break between them is an empty line.
    for (const char* taraf : {"kale", "portal"}) {
        const std::string baslik =
            Dil::cevir(std::string_view(taraf) == "kale" ? "SENİN ORDUN" : "DÜŞMAN ORDUSU");
        metin += "\n[center][b][font_size=23]" + motor::escape_markup(baslik) + "[/font_size][/b][/center]";
        metin += "[center][table=" + std::to_string(TABLO_BASLIKLARI.size()) + "]";
        for (std::string_view sutun : TABLO_BASLIKLARI)
            metin += _savas_raporu_tablo_hucresi(Dil::cevir(sutun), true);
        for (const auto& [anahtar, deger] : savas_raporu) {
            const motor::Dictionary satir = deger.as_dictionary();
            if (!deger.is_dictionary() || satir.get_string("taraf") != taraf)
                continue;
            metin += _savas_raporu_tablo_hucresi(_asker_adi_al(satir.get_string("tur", "?")));
            for (std::string_view sayac : SAYACLAR)
                metin += _savas_raporu_tablo_hucresi(std::to_string(sayac_degeri(satir, sayac)));
        }
        metin += "[/table][/center]";
    }
    return metin;
}

// ---- Result screen ----

void rapor_perdesi_ekle(Zarvenik& oyun, const std::string& ad)
{
    if (oyun.find_child(ad, false))
        return;
    auto perde = std::make_unique<motor::ColorRect>(ad, DUELLO_PERDESI_RENGI);
    perde->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(perde.get(), DUELLO_PERDESI_KONUMU);
    perde->set_size(DUELLO_PERDESI_BOYUTU);
    perde->set_z_index(DUELLO_PERDESI_Z);
    perde->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::kontrol_ekle(&oyun, std::move(perde));
}

void Zarvenik::_savas_sonucunu_raporla(const std::string& baslik)
{
    motor::RichTextLabel* etiket = sonuc_label.get();
    if (kale_duello_modu && etiket) {
        etiket->set_font_size(DUELLO_RAPOR_FONT_BOYUTU);
        // Once per scene; a hidden fast-mode duel makes no nodes.
        if (!kale_duello_hizli)
            rapor_perdesi_ekle(*this, DUELLO_PERDESI_ADI);
    }

    if (etiket && !kale_duello_hizli) {
        auto* zemin = etiket->find_child_as<motor::Panel>(SONUC_ARKA_PLANI_ADI, false);
        if (!zemin) {
            auto yeni = std::make_unique<motor::Panel>(SONUC_ARKA_PLANI_ADI);
            motor::StyleBox stil = motor::StyleBox::flat(SONUC_ARKA_PLANI_RENGI, 12.0);
            stil.with_border(2.0, SONUC_ARKA_PLANI_KENARI);
            yeni->set_style(stil);
            yeni->set_layout_direction(motor::LayoutDirection::LTR);
            Dil::konumla(yeni.get(), {0.0, 0.0});
            yeni->set_size(etiket->size());
            yeni->set_z_index(-1);
            yeni->set_mouse_filter(motor::MouseFilter::Ignore);
            zemin = Dil::kontrol_ekle(etiket, std::move(yeni));
        }
        // The duel has its curtain instead.
        zemin->set_visible(!kale_duello_modu);
    }

    const std::string rapor = _savas_raporu_metni_al();
    if (etiket) {
        // The title comes from rewards, the world or the server: none of it may open a tag.
        etiket->set_text("[center][b][font_size=28]" + motor::escape_markup(baslik) +
                         "[/font_size][/b][/center]" + rapor);
        etiket->set_scroll(0.0);
        etiket->show();
    }
    if (motor::Button* devam = sonuc_devam_butonu.get()) {
        // The language may have changed since start-up.
        devam->set_text(Dil::cevir("DEVAM"));
        devam->show();
    }
    // A hidden runner plays many duels in a row; the console gets the reports of battles someone watches.
    if (!kale_duello_hizli)
        motor::console_trace(baslik + rapor);
}

// ---- Continue ----

void Zarvenik::_savas_raporu_devam_pressed()
{
    // A raid goes on at the world's word: the next stage's battle, else the map.
    if (!aylik_baskin_deneme.empty()) {
        motor::Node* dunya = _hazir_dunya_dugumu_al();
        const std::string kale_id = aylik_baskin_deneme.get_string("kale_id");
        if (dunya && _dunya_aylik_baskin_suruyor_mu(dunya, kale_id) &&
            _dunya_aylik_baskina_gir(dunya, kale_id, aktif_oyuncu_irki))
            return;
        _harita_ekranina_gec();
        return;
    }
    if (kale_duello_modu) {
        _harita_ekranina_gec();
        return;
    }

    if (motor::RichTextLabel* etiket = sonuc_label.get())
        etiket->hide();
    if (motor::Button* devam = sonuc_devam_butonu.get())
        devam->hide();

    // Every screen replaces the menu layer; the one shown now (if any) tells whether a screen opened.
    const motor::ColorRect* onceki_katman = bolum_secim_katmani.get();
    if (test_savasi_aktif) {
        // The clearing forgets the lobby's kind, so it is read first.
        const motor::Variant* mac = aktif_test_lobisi.find("harita_mac");
        const bool harita_maci = mac && !mac->is_null();
        const bool takim_bossu = gercek_harita_boss_lobisi_aktif;
        const bool arena = arena_antrenmani_aktif;
        _test_savasini_temizle();
        if (harita_maci) {
            _harita_ekranina_gec();
            return;
        }
        if (takim_bossu)
            _harita_bosslari_ekrani_ac();
        else if (arena)
            _arena_ekrani_ac();
        else
            _cok_oyunculu_test_merkezi_ac();
    } else {
        _bolum_secim_ekranina_don();
    }
    // A screen that is not there yet opens no layer: the player lands on the main menu rather than on the
    // bare battlefield.
    if (bolum_secim_katmani.get() == onceki_katman) {
        motor::console_line("Savaş sonrası ekranı açılamadı; ana menüye dönülüyor.");
        _bolum_secim_ekrani_olustur();
    }
}

void Zarvenik::_bolum_secim_ekranina_don()
{
    if (!aktif_asi_komutan_irki.empty()) {
        const int sayfa = std::clamp((bolum_no - 1) / 10, 0, ASI_SAYFA_SAYISI - 1);
        _asi_komutan_bolumleri_ac(aktif_asi_komutan_irki, sayfa);
        return;
    }
    _bolum_secim_ekrani_olustur();
}

void Zarvenik::_harita_ekranina_gec()
{
    motor::SceneTree* agac = tree();
    if (agac && agac->change_scene(HARITA_SAHNESI))
        return;
    motor::console_error("Harita ekranı açılamadı; ana menüye dönülüyor.");
    if (motor::RichTextLabel* etiket = sonuc_label.get())
        etiket->hide();
    if (motor::Button* devam = sonuc_devam_butonu.get())
        devam->hide();
    _bolum_secim_ekrani_olustur();
}

} // namespace oyun
