// Battle-scene operations on unit types: the typed stat lookup, names, short names, costs, roster, titles.
#include "veri/AskerTablosu.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <string>

namespace oyun {

AskerIstatistigi Zarvenik::_asker_istatistigini_al(std::string_view asker_turu, int yildiz)
{
    return asker_istatistigi(asker_turu_bul(asker_turu), yildiz,
                             istatistik_seviyeleri(harita_bossu_aktif, aktif_harita_boss_zorlugu,
                                                   kale_baskini_aktif, aktif_kale_baskini_seviyesi));
}

std::string Zarvenik::_asker_adi_al(const std::string& asker_turu)
{
    for (const AdSatiri& satir : BIRLIK_ADLARI)
        if (satir.anahtar == asker_turu)
            return Dil::cevir(satir.ad);
    // Unlike Dil::birlik_adi, a key without a name is shown as it stands, never looked up as a text.
    return asker_turu;
}

std::string Zarvenik::_asker_kisa_adi_al(const std::string& asker_turu)
{
    const AskerTuru tur = asker_turu_bul(asker_turu);
    if (tur != AskerTuru::Bilinmeyen) {
        const AskerKatalogSatiri& satir = ASKER_KATALOGU[static_cast<std::size_t>(tur)];
        if (satir.kisa_ad_cevrilmez)
            return std::string(satir.kisa_ad);
        // A short name may be another unit's full name ("Azap"), so it is looked up by its unit first.
        if (!satir.kisa_ad.empty())
            return Dil::baglamli_cevir("baglam.birlik_kisa." + asker_turu, satir.kisa_ad);
    }
    return _asker_adi_al(asker_turu);
}

int Zarvenik::_asker_enerji_maliyetini_al(const std::string& asker_turu)
{
    return asker_enerji_maliyeti(asker_turu_bul(asker_turu));
}

std::span<const std::string_view> Zarvenik::_aktif_irk_askerlerini_al()
{
    if (const Ordu* ordu = irk_ordusu_bul(aktif_oyuncu_irki))
        return ordu->birlikler;
    return {};
}

std::string Zarvenik::_aktif_irk_adi_al()
{
    for (const IrkBasligi& satir : IRK_BASLIKLARI)
        if (satir.irk == aktif_oyuncu_irki)
            return Dil::cevir(satir.baslik);
    return Dil::cevir(IRK_SECILMEDI_BASLIGI);
}

std::string Zarvenik::_yildiz_metni_al(int yildiz)
{
    std::string metin;
    for (int i = 0; i < yildiz; ++i)
        metin += "\u2605"; // ★
    return metin;
}

} // namespace oyun
