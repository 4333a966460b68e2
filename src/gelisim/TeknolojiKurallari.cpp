// TeknolojiKurallari: personal and clan technology rules module.
#include "gelisim/TeknolojiKurallari.hpp"

#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

motor::Array TeknolojiKurallari::_kisisel_teknoloji_listesi_al()
{
    return motor::Array{"can", "hasar", "zirh", "devriye_odul", "baslangic_enerjisi", "tur_basi_enerji"};
}

motor::Array TeknolojiKurallari::_klan_teknoloji_listesi_al()
{
    return motor::Array{"uye_kapasitesi",        "casusluk",
                        "tekno_maliyet_azaltma", "tekno_sure_azaltma",
                        "klan_savunma_gucu",     "klan_savunma_saldirisi",
                        "klan_hucum_saldirisi",  "klan_hucum_savunmasi",
                        "max_enerji_kullanimi",  "klan_baslangic_enerjisi"};
}

std::string TeknolojiKurallari::_kisisel_teknoloji_adi_al(const std::string& tekno)
{
    // Filled by the technology rules (translated names); until then the key itself.
    return tekno;
}

std::string TeknolojiKurallari::_klan_teknoloji_adi_al(const std::string& tekno)
{
    // Filled by the technology rules (translated names); until then the key itself.
    return tekno;
}

int TeknolojiKurallari::_kisisel_teknoloji_max_seviye_al(const std::string& tekno)
{
    if (tekno == "baslangic_enerjisi" || tekno == "tur_basi_enerji")
        return 5;
    if (tekno == "can" || tekno == "hasar" || tekno == "zirh" || tekno == "devriye_odul")
        return 40;
    return 0;
}

int TeknolojiKurallari::_klan_teknoloji_max_seviye_al(const std::string& tekno)
{
    if (tekno == "uye_kapasitesi" || tekno == "klan_baslangic_enerjisi")
        return 5;
    if (tekno == "tekno_maliyet_azaltma" || tekno == "tekno_sure_azaltma")
        return 40;
    if (tekno == "max_enerji_kullanimi")
        return 50;
    if (tekno == "casusluk" || tekno == "klan_savunma_gucu" || tekno == "klan_savunma_saldirisi" ||
        tekno == "klan_hucum_saldirisi" || tekno == "klan_hucum_savunmasi")
        return 100;
    return 0;
}

int TeknolojiKurallari::_kisisel_teknoloji_temel_maliyet_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return 0;
}

int TeknolojiKurallari::_klan_teknoloji_maliyet_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return 0;
}

double TeknolojiKurallari::_klan_maliyet_indirim_orani_al()
{
    // Filled by the technology rules.
    return 0.0;
}

double TeknolojiKurallari::_klan_sure_indirim_orani_al()
{
    // Filled by the technology rules.
    return 0.0;
}

int TeknolojiKurallari::_kisisel_teknoloji_son_maliyet_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return 0;
}

int TeknolojiKurallari::_kisisel_teknoloji_temel_sure_saati_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return 0;
}

int TeknolojiKurallari::_kisisel_teknoloji_son_sure_saati_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return 0;
}

std::string TeknolojiKurallari::_kisisel_teknoloji_etki_yazisi_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return {};
}

std::string TeknolojiKurallari::_klan_teknoloji_etki_yazisi_al(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
    return {};
}

void TeknolojiKurallari::_kisisel_teknoloji_gelistir(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
}

void TeknolojiKurallari::_klan_teknoloji_gelistir(const std::string& /*tekno*/)
{
    // Filled by the technology rules.
}

int TeknolojiKurallari::_klan_uye_kapasitesi_al()
{
    const std::int64_t seviye = oyun.klan_teknolojileri.get_int("uye_kapasitesi");
    return 10 + 18 * static_cast<int>(std::clamp<std::int64_t>(seviye, 0, 5));
}

int TeknolojiKurallari::_klan_yapi_seviyesi_al(const std::string& yapi)
{
    // Filled by the technology rules (levels derived from the clan technologies); until then level 1.
    (void)yapi;
    return 1;
}

int TeknolojiKurallari::_klan_yuzluk_gorsel_seviye_al(int seviye)
{
    int gorsel = 1;
    for (int esik : {28, 46, 64, 82, 100}) {
        if (seviye >= esik)
            ++gorsel;
    }
    return gorsel;
}

} // namespace oyun
