// OrduMenuleri's army development screen: the shared shard pools and one row of shards, souls, stars and
// actions per unit of the player's race.
#include "arayuz/OrduMenuleri.hpp"
#include "arayuz/dogrudan_katman.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace oyun {

namespace {

const motor::Color ALTIN{0.85f, 0.72f, 0.47f, 1.0f};
const motor::Color SOLUK{0.86f, 0.82f, 0.74f, 1.0f};
const motor::Color GRI{0.62f, 0.62f, 0.62f, 1.0f};
const motor::Color BILDIRIM_RENGI{0.62f, 1.0f, 0.62f, 1.0f};
const motor::Color KART_RENGI{0.1f, 0.08f, 0.06f, 1.0f};
const motor::Color SATIR_RENGI{0.08f, 0.065f, 0.05f, 1.0f};

// The rows fill equal bands between the cost line and the footer.
constexpr double SATIRLAR_UST = 244.0;
constexpr double SATIRLAR_ALT = 784.0;
constexpr int SATIR_SAYISI = 5;
// The band height works out at (784 - 244) / 5 = 108, so the rows start at y 244, 352, 460, 568
// and 676. Changing the row count or either edge rescales the row backgrounds and the info labels
// with it.
constexpr double SATIR_YUKSEKLIGI = (SATIRLAR_ALT - SATIRLAR_UST) / SATIR_SAYISI;

// Heading and body of one explanatory card. The pointers refer to string literals, so the table
// owns nothing and can stay constexpr.
struct AdimKarti
{
    const char* baslik;
    const char* metin;
};

constexpr std::array<AdimKarti, 3> ADIM_KARTLARI = {{
    {"1  PARÇA AKTAR", "Ortak havuzdan seçtiğin birliğe aktar.\nAktarılan parçalar o birliğe ait olur."},
    {"2  RUHA ÇEVİR", "Birliğin her 15 parçası → 1 ruh.\nDüğme, tüm tam grupları çevirir; kalan saklanır."},
    {"3  AÇ / YÜKSELT", "Biriken ruhları harcayarak kilidi aç\nveya birliğin yıldızını kalıcı yükselt."},
}};

// "Can: 120  Hasar: 30  Zırh: 10" of a stat record, 0 for a missing value.
std::string degerler_yazisi(const motor::Dictionary& ozellikler)
{
    // The spaces that separate the values sit inside the strings handed to Dil::cevir, so altering
    // the spacing here also alters the text that is looked up.
    return Dil::cevir("Can: ") + std::to_string(ozellikler.get_int("can")) + Dil::cevir("  Hasar: ") +
           std::to_string(ozellikler.get_int("hasar")) + Dil::cevir("  Zırh: ") +
           std::to_string(ozellikler.get_int("zirh"));
}

} // namespace

// Builds the screen afresh from the current pools, notice and unit records, then hands each unit
// row to _odul_envanteri_asker_satiri_ekle. The labels hold numbers formatted at this moment, so a
// later change shows up when the screen is built again.
void OrduMenuleri::_odul_envanteri_ekrani_ac()
{
    // The layer pointer has to be read after this call, since the call renews the layer; a null
    // result ends the method before any control is added.
    oyun._katman_yenile("ODUL_ENVANTERI_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    // Button callbacks run after this method has returned, so they capture this scene pointer by
    // value and no reference to a local.
    Zarvenik* sahne = &oyun;

    // The cards start at x 60, 560 and 1060 and are 480 wide, which leaves gaps of 20. Names count
    // from 1, hence i + 1.
    for (std::size_t i = 0; i < ADIM_KARTLARI.size(); ++i) {
        const double x = 60.0 + static_cast<double>(i) * 500.0;
        renkli_alan_ekle(katman, "ADIM_KARTI_" + std::to_string(i + 1), {x, 116.0}, {480.0, 90.0},
                         KART_RENGI);
        oyun._panel_yazisi_ekle(katman, ADIM_KARTLARI[i].baslik, {x + 16.0, 122.0}, {448.0, 24.0}, 18, false,
                                ALTIN);
        oyun._panel_yazisi_ekle(katman, ADIM_KARTLARI[i].metin, {x + 16.0, 150.0}, {448.0, 50.0}, 15);
    }
    oyun._panel_yazisi_ekle(katman,
                            "Kilitli → ★: 15 ruh (225 parça)     |     ★ → ★★: 15 ruh (225 parça)     |     "
                            "★★ → ★★★: 30 ruh (450 parça)",
                            {50.0, 214.0}, {1500.0, 24.0}, 16, true, SOLUK);

    oyun._panel_yazisi_ekle(katman, "ORDU GELİŞİMİ", {300.0, 10.0}, {1000.0, 48.0}, 38, true, ALTIN);
    if (motor::Label* havuzlar = oyun._panel_yazisi_ekle(
            katman,
            Dil::cevir("Ortak Asker Parçası: ") + std::to_string(oyun.ortak_asker_parcasi) +
                Dil::cevir("     Ortak Komutan Parçası: ") + std::to_string(oyun.ortak_komutan_parcasi),
            {200.0, 58.0}, {1200.0, 30.0}, 24, true))
        havuzlar->set_name("HAVUZLAR");
    oyun._panel_yazisi_ekle(katman, "İlk 2 birlik ASKER parçası, son 3 birlik KOMUTAN parçası kullanır.",
                            {200.0, 90.0}, {1200.0, 22.0}, 17, true, GRI);
    if (motor::Button* geri = oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 24.0}, {160.0, 56.0},
                                                      [sahne] { sahne->_bolum_secim_ekrani_olustur(); }))
        geri->set_name("GERI_BUTONU");

    // The notice stays until the next army action replaces it.
    if (!oyun.son_ordu_gelisim_bildirimi.empty()) {
        if (motor::Label* bildirim =
                oyun._panel_yazisi_ekle(katman, oyun.son_ordu_gelisim_bildirimi, {100.0, 850.0},
                                        {1400.0, 30.0}, 19, true, BILDIRIM_RENGI))
            bildirim->set_name("BILDIRIM");
    }
    // The footer starts at y 792, 8 below the last row band, and ends at 836, which keeps it clear
    // of the notice at 850.
    oyun._panel_yazisi_ekle(
        katman,
        Dil::cevir(
            "Asker parçası: Hikâye ve Asi Komutanlar zaferleri.  |  Komutan parçası: Harita bossları.") +
            "\n" +
            Dil::cevir("Gri düğmeler için gerekli parça veya ruh henüz yeterli değil. Parça aktarmak tek "
                       "başına yıldız yükseltmez."),
        {100.0, 792.0}, {1400.0, 44.0}, 15, true, GRI);

    const auto askerler = oyun._aktif_irk_askerlerini_al();
    // The second bound keeps a longer unit list from running into the footer; a shorter list
    // leaves the lower bands empty. The position in the list matters beyond layout, because the
    // row method picks the shard pool from it.
    for (std::size_t i = 0; i < askerler.size() && i < SATIR_SAYISI; ++i) {
        const int y = static_cast<int>(SATIRLAR_UST + static_cast<double>(i) * SATIR_YUKSEKLIGI);
        oyun._odul_envanteri_asker_satiri_ekle(std::string(askerler[i]), static_cast<int>(i), y);
    }
}

// Draws one unit's background, info text and four action buttons at the given top edge. Without a
// layer or a dictionary record for the unit it adds nothing, and the other rows keep their places
// because y comes from the index.
void OrduMenuleri::_odul_envanteri_asker_satiri_ekle(const std::string& asker_turu, int asker_indexi, int y)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    const motor::Variant* kayit_degeri = oyun.asker_gelisimleri.find(asker_turu);
    if (!katman || !kayit_degeri || !kayit_degeri->is_dictionary())
        return;
    const motor::Dictionary& kayit = kayit_degeri->as_dictionary();
    // Star 0 means locked and 3 is the maximum. Clamping keeps a stored value outside that range
    // from reaching the branches and the cost lookup below.
    const int yildiz = static_cast<int>(std::clamp<std::int64_t>(kayit.get_int("yildiz"), 0, 3));
    // Negative stored counts are treated as 0, so the missing-shard figure further down can't
    // exceed the price of one soul.
    const std::int64_t parca = std::max<std::int64_t>(0, kayit.get_int("parca"));
    const std::int64_t ruh = std::max<std::int64_t>(0, kayit.get_int("ruh"));
    // Units at index 0 and 1 draw on the soldier pool, those from index 2 on the commander pool,
    // matching the hint printed under the pool totals.
    const bool komutan = asker_indexi >= 2;
    const std::int64_t havuz = komutan ? oyun.ortak_komutan_parcasi : oyun.ortak_asker_parcasi;
    const int maliyet = oyun._siradaki_yildiz_ruh_maliyeti_al(yildiz);
    const double ust = static_cast<double>(y);

    renkli_alan_ekle(katman, "SATIR_" + asker_turu, {40.0, ust + 4.0}, {1520.0, SATIR_YUKSEKLIGI - 8.0},
                     SATIR_RENGI);

    std::string bilgi = oyun._asker_adi_al(asker_turu) + "  |  " + Dil::cevir(komutan ? "KOMUTAN" : "ASKER") +
                        "  |  " + (yildiz == 0 ? Dil::cevir("KİLİTLİ") : oyun._yildiz_metni_al(yildiz));
    bilgi += "\n" + Dil::cevir("Birlik parçası: ") + std::to_string(parca) + "/" +
             std::to_string(PARCA_RUHA_DONUSUM_MALIYETI) + Dil::cevir("  |  Ruh: ") + std::to_string(ruh);
    if (yildiz < 3)
        bilgi += Dil::cevir("  |  Hedef: ") + std::to_string(maliyet) + Dil::cevir(" ruh");
    else
        bilgi += Dil::cevir("  |  MAX YILDIZ");
    // A locked unit has no stats of its own star level, so max(1, 0) shows what it would have at
    // star 1.
    bilgi += "\n" + degerler_yazisi(oyun._asker_ozelliklerini_al(asker_turu, std::max(1, yildiz)));
    // The arrow preview of the next star is left out at 0, where the line above already shows star
    // 1, and at 3, where no higher star exists.
    if (yildiz == 1 || yildiz == 2)
        bilgi += "  →  " + degerler_yazisi(oyun._asker_ozelliklerini_al(asker_turu, yildiz + 1));
    // A locked unit gets the same hint whatever its soul count. For stars 1 and 2 the line depends
    // on the cost: with 9 souls towards 15 it asks for 6 more, with 15 or more it reports ready.
    // At star 3 no line is added.
    if (yildiz == 0)
        bilgi += "\n" + Dil::cevir("Açıldığında 1 yıldızla savaşta kullanılabilir.");
    else if (yildiz < 3 && ruh < maliyet)
        bilgi += "\n" + motor::format(Dil::cevir("Yükseltmek için %d ruh daha gerekli."),
                                      {std::max<std::int64_t>(0, maliyet - ruh)});
    else if (yildiz < 3)
        bilgi += "\n" + Dil::cevir("Hazır! Ruhlarını harcayarak yıldızını yükseltebilirsin.");
    if (motor::Label* etiket = oyun._panel_yazisi_ekle(katman, bilgi, {60.0, ust + 10.0},
                                                       {790.0, SATIR_YUKSEKLIGI - 20.0}, 15)) {
        etiket->set_name("BILGI_" + asker_turu);
        etiket->set_line_spacing(-2.0);
    }

    Zarvenik* sahne = &oyun;
    const motor::Vec2 boyut{166.0, 80.0};
    // The helper captures by reference, which works because it is called only inside this method.
    // The action passed to it outlives the method, so those lambdas copy the scene pointer and the
    // unit key.
    auto buton = [&](int sira, const std::string& ad, const std::string& yazi, std::function<void()> islem,
                     bool pasif) {
        // Buttons start at x 870 in steps of 176, and (108 - 80) / 2 = 14 centres them vertically
        // in the band.
        const motor::Vec2 konum{870.0 + sira * (boyut.x + 10.0), ust + (SATIR_YUKSEKLIGI - boyut.y) / 2.0};
        if (motor::Button* b = oyun._panel_butonu_ekle(katman, yazi, konum, boyut, std::move(islem), pasif)) {
            b->set_name(ad + asker_turu);
            b->set_meta("asker_indexi", asker_indexi);
        }
    };

    const bool havuz_bos = havuz <= 0;
    buton(
        0, "PARCA_AKTAR_", "1 PARÇA AKTAR",
        [sahne, asker_turu] { sahne->_ortak_parcayi_askere_aktar(asker_turu, false); }, havuz_bos);
    // The label caps the amount at the pool, so 7 shards left reads as 7, while the callback still
    // passes 15 as the requested amount.
    buton(
        1, "PARCA_AKTAR_15_",
        havuz_bos ? Dil::cevir("PARÇA YOK")
                  : motor::format(Dil::cevir("%d PARÇA AKTAR"), {std::min<std::int64_t>(15, havuz)}),
        [sahne, asker_turu] { sahne->_ortak_parcayi_askere_miktarli_aktar(asker_turu, 15); }, havuz_bos);

    constexpr int q = PARCA_RUHA_DONUSUM_MALIYETI;
    // Integer division counts full groups: at 15 shards per soul, 37 shards show +2, while 8
    // shards show 7 missing and disable the button.
    buton(
        2, "RUHA_CEVIR_",
        parca >= q ? Dil::cevir("RUHA ÇEVİR") + "\n+" + std::to_string(parca / q) + Dil::cevir(" RUH")
                   : Dil::cevir("RUHA ÇEVİR") + "\n" + std::to_string(q - parca) + Dil::cevir(" PARÇA EKSİK"),
        [sahne, asker_turu] { sahne->_asker_parcalarini_ruha_cevir(asker_turu); }, parca < q);

    std::string yildiz_yazisi;
    if (yildiz >= 3)
        yildiz_yazisi = Dil::cevir("MAX");
    else if (yildiz == 0)
        yildiz_yazisi = Dil::cevir("BİRLİĞİ AÇ (★)") + "\n" + std::to_string(maliyet) + Dil::cevir(" RUH");
    else
        yildiz_yazisi = motor::format(Dil::cevir("%d YILDIZA ÇIKAR"), {yildiz + 1}) + "\n" +
                        std::to_string(maliyet) + Dil::cevir(" RUH");
    // Having exactly the cost is enough to enable the button. The star test comes first, so at the
    // maximum the cost plays no part.
    buton(
        3, "YILDIZ_YUKSELT_", yildiz_yazisi,
        [sahne, asker_turu] { sahne->_asker_yildizini_yukselt(asker_turu); }, yildiz >= 3 || ruh < maliyet);
}

} // namespace oyun
