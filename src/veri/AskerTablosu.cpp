// The unit stat table's plain functions: key lookup, the rounded-up double arithmetic and the record lookup.
#include "veri/AskerTablosu.hpp"

#include "sahne/zarvenik_tablolar.hpp"

#include <algorithm>
#include <cmath>

namespace oyun {

namespace {

// Each table row sits at its type's place in the type order, so a lookup is an index.
template <class Tablo> constexpr bool sirali_mi(const Tablo& tablo, AskerTuru ilk)
{
    for (std::size_t i = 0; i < tablo.size(); ++i)
        if (tablo[i].tur != static_cast<AskerTuru>(static_cast<std::size_t>(ilk) + i))
            return false;
    return true;
}
static_assert(sirali_mi(YILDIZLI_ASKERLER, AskerTuru::ork_milisi));
static_assert(sirali_mi(BOLUM_BOSSLARI, AskerTuru::kizilkan_azap));
static_assert(sirali_mi(HARITA_BOSSLARI, AskerTuru::kizilkan_goril));
static_assert(sirali_mi(BASKINCILAR, AskerTuru::ingiliz_okcusu));
static_assert(static_cast<std::size_t>(AskerTuru::kizilkan_azap) == YILDIZLI_ASKERLER.size());

// ---- Key lookup: an open-addressed table of type numbers, filled at compile time ----

// Length, first, middle and last character, mixed by one multiplication: every key is found within
// EN_UZUN_ARAMA probes (the compiler checks it below), so a lookup is a few byte reads and comparisons.
constexpr std::uint32_t anahtar_karmasi(std::string_view s)
{
    const std::size_t n = s.size();
    const std::uint32_t x = static_cast<std::uint32_t>(n) |
                            static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[0])) << 8 |
                            static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[n - 1])) << 16 |
                            static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[n / 2])) << 24;
    return (x * 0x85EBCA6Bu) >> 25;
}

constexpr std::size_t KOVA_SAYISI = 128; // 1 << (32 - 25): a power of two, about three times the keys
constexpr std::uint8_t BOS_KOVA = 0xFF;
constexpr int EN_UZUN_ARAMA = 3;
static_assert(ASKER_TURU_SAYISI < BOS_KOVA && ASKER_TURU_SAYISI * 2 < KOVA_SAYISI);

struct KovaTablosu
{
    std::array<std::uint8_t, KOVA_SAYISI> kovalar{};
    int en_uzun_arama = 0;
};

constexpr KovaTablosu KOVALAR = [] {
    KovaTablosu t;
    t.kovalar.fill(BOS_KOVA);
    for (std::size_t i = 0; i < ASKER_TURU_SAYISI; ++i) {
        std::size_t k = anahtar_karmasi(ASKER_TURU_ANAHTARLARI[i]);
        int arama = 1;
        for (; t.kovalar[k] != BOS_KOVA; ++arama)
            k = (k + 1) & (KOVA_SAYISI - 1);
        t.kovalar[k] = static_cast<std::uint8_t>(i);
        t.en_uzun_arama = std::max(t.en_uzun_arama, arama);
    }
    return t;
}();
static_assert(KOVALAR.en_uzun_arama <= EN_UZUN_ARAMA);

// Rounds a product up to a whole number, held to the int range (only absurd levels get there).
int yukari_yuvarla(double carpim)
{
    const double yukari = std::ceil(carpim);
    if (!(yukari < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (yukari <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(yukari);
}

} // namespace

AskerTuru asker_turu_bul(std::string_view anahtar)
{
    if (anahtar.empty())
        return AskerTuru::Bilinmeyen;
    std::size_t k = anahtar_karmasi(anahtar);
    for (std::uint8_t i; (i = KOVALAR.kovalar[k]) != BOS_KOVA; k = (k + 1) & (KOVA_SAYISI - 1))
        if (ASKER_TURU_ANAHTARLARI[i] == anahtar)
            return static_cast<AskerTuru>(i);
    return AskerTuru::Bilinmeyen;
}

motor::Dictionary AskerIstatistigi::sozluk() const
{
    motor::Dictionary d{{"ikon", std::string(ikon)},
                        {"can", can},
                        {"hasar", hasar},
                        {"zirh", zirh},
                        {"menzil", menzil},
                        {"hareket", hareket},
                        {"karsi_saldiri", karsi_saldiri}};
    if (atli_ilk_saldiri) {
        d.set("atli_ilk_saldiri", true);
        d.set("ilk_saldiri_menzili", ilk_saldiri_menzili);
    }
    if (baskin_anahtarlari) {
        d.set("zirh_yok_sayar", zirh_yok_sayar);
        d.set("kaos_hasar", kaos_hasar);
    }
    return d;
}

int seviye_artisli_deger(int taban_deger, int seviye, double artis_orani)
{
    int deger = taban_deger;
    for (int adim = 1; adim < seviye; ++adim) {
        const int sonraki = yukari_yuvarla(static_cast<double>(deger) * (1.0 + artis_orani));
        // Each step depends on the value alone, so once a step changes nothing (0, or held at the int range's
        // end) no later one will: an absurd level does not loop for billions of steps.
        if (sonraki == deger)
            break;
        deger = sonraki;
    }
    return deger;
}

int harita_boss_dengeli_deger(int deger)
{
    return std::max(1, yukari_yuvarla(static_cast<double>(deger) * HARITA_BOSS_GUC_CARPANI));
}

int kale_baskini_lineer_deger(int taban_deger, int seviye)
{
    seviye = std::clamp(seviye, 1, 10);
    const double carpan = 1.0 + static_cast<double>(seviye - 1) * 0.1;
    return std::max(1, yukari_yuvarla(static_cast<double>(taban_deger) * carpan));
}

IstatistikSeviyeleri istatistik_seviyeleri(bool harita_bossu_aktif, int aktif_harita_boss_zorlugu,
                                           bool kale_baskini_aktif, int aktif_kale_baskini_seviyesi)
{
    IstatistikSeviyeleri s;
    s.harita_boss_seviyesi = harita_bossu_aktif ? aktif_harita_boss_zorlugu : 1;
    s.aslan_seviyesi = aktif_harita_boss_zorlugu;
    s.baskin_seviyesi = kale_baskini_aktif ? std::clamp(aktif_kale_baskini_seviyesi, 1, 10) : 1;
    return s;
}

AskerIstatistigi yildizli_istatistik(AskerTuru tur, int yildiz)
{
    const std::size_t y = static_cast<std::size_t>(std::clamp(yildiz, 1, 3) - 1);
    AskerIstatistigi k;
    switch (asker_grubu(tur)) {
    case AskerGrubu::Irk:
    case AskerGrubu::Osmanli: {
        const YildizliSatir& s = YILDIZLI_ASKERLER[static_cast<std::size_t>(tur)];
        k.ikon = s.ikon;
        k.can = s.can[y];
        k.hasar = s.hasar[y];
        k.zirh = s.zirh[y];
        k.menzil = s.menzil[y];
        k.hareket = s.hareket[y];
        k.karsi_saldiri = s.karsi_saldiri[y];
        k.atli_ilk_saldiri = s.ilk_saldiri_menzili[y] > 0;
        k.ilk_saldiri_menzili = s.ilk_saldiri_menzili[y];
        return k;
    }
    case AskerGrubu::BolumBossu: {
        const SabitSatir& s = BOLUM_BOSSLARI[static_cast<std::size_t>(tur) -
                                             static_cast<std::size_t>(AskerTuru::kizilkan_azap)];
        k.ikon = s.ikon;
        k.can = s.can;
        k.hasar = s.hasar;
        k.zirh = s.zirh;
        k.menzil = s.menzil;
        k.hareket = s.hareket;
        k.karsi_saldiri = s.karsi_saldiri;
        k.atli_ilk_saldiri = s.ilk_saldiri_menzili > 0;
        k.ilk_saldiri_menzili = s.ilk_saldiri_menzili;
        return k;
    }
    default:
        return k;
    }
}

AskerIstatistigi kale_baskini_istatistigi(AskerTuru tur, int seviye)
{
    return kale_baskini_istatistigi(tur, seviye, kale_baskini_lineer_deger);
}

AskerIstatistigi harita_bossu_istatistigi(AskerTuru tur, int seviye)
{
    constexpr int SAKLANAN_SEVIYE = 10;
    if (asker_grubu(tur) != AskerGrubu::HaritaBossu || seviye < 1 || seviye > SAKLANAN_SEVIYE)
        return harita_bossu_istatistigi(tur, seviye, seviye_artisli_deger, harita_boss_dengeli_deger);
    // The ten difficulties are all a battle uses; each costs up to 27 rounded steps, so work them out once.
    static const auto saklanan = [] {
        std::array<std::array<AskerIstatistigi, SAKLANAN_SEVIYE>, HARITA_BOSSLARI.size()> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            for (int l = 1; l <= SAKLANAN_SEVIYE; ++l)
                t[i][static_cast<std::size_t>(l - 1)] = harita_bossu_istatistigi(
                    HARITA_BOSSLARI[i].tur, l, seviye_artisli_deger, harita_boss_dengeli_deger);
        return t;
    }();
    return saklanan[static_cast<std::size_t>(tur) - static_cast<std::size_t>(AskerTuru::kizilkan_goril)]
                   [static_cast<std::size_t>(seviye - 1)];
}

AskerIstatistigi asker_istatistigi(AskerTuru tur, int yildiz, const IstatistikSeviyeleri& seviyeler)
{
    switch (asker_grubu(tur)) {
    case AskerGrubu::Baskinci:
        return kale_baskini_istatistigi(tur, seviyeler.baskin_seviyesi);
    case AskerGrubu::HaritaBossu:
        return harita_bossu_istatistigi(tur, harita_boss_seviyesi(tur, seviyeler));
    default:
        return yildizli_istatistik(tur, yildiz);
    }
}

} // namespace oyun
