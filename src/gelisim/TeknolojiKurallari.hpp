// Personal and clan technology rules module.
#pragma once

#include "motor/controls.hpp"
#include "motor/variant.hpp"
#include "sahne/duzen_modulu.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

// Adds no data fields of its own: the levels, points and screens it works with belong to the scene
// object oyun, so its results change as soon as that state does.
class TeknolojiKurallari : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "gelisim/TeknolojiKurallari";

    explicit TeknolojiKurallari(Zarvenik& oyun) : DuzenModulu(oyun) {}

    motor::Array _kisisel_teknoloji_listesi_al();
    motor::Array _klan_teknoloji_listesi_al();
    std::string _kisisel_teknoloji_adi_al(const std::string& tekno);
    std::string _klan_teknoloji_adi_al(const std::string& tekno);
    int _kisisel_teknoloji_max_seviye_al(const std::string& tekno);
    int _klan_teknoloji_max_seviye_al(const std::string& tekno);
    // The temel methods give the price or hours before the clan's discount, the son methods after
    // it; a personal purchase charges the son price.
    int _kisisel_teknoloji_temel_maliyet_al(const std::string& tekno);
    int _klan_teknoloji_maliyet_al(const std::string& tekno);
    double _klan_maliyet_indirim_orani_al();
    double _klan_sure_indirim_orani_al();
    int _kisisel_teknoloji_son_maliyet_al(const std::string& tekno);
    int _kisisel_teknoloji_temel_sure_saati_al(const std::string& tekno);
    int _kisisel_teknoloji_son_sure_saati_al(const std::string& tekno);
    std::string _kisisel_teknoloji_etki_yazisi_al(const std::string& tekno);
    std::string _klan_teknoloji_etki_yazisi_al(const std::string& tekno);
    // Answers nothing, so a caller learns of a refusal or a failed save only by comparing points
    // or level.
    void _kisisel_teknoloji_gelistir(const std::string& tekno);
    void _klan_teknoloji_gelistir(const std::string& tekno);
    int _klan_uye_kapasitesi_al();
    // Building stage 1..6, derived from the clan technology levels on each call and not stored.
    int _klan_yapi_seviyesi_al(const std::string& yapi);
    int _klan_yuzluk_gorsel_seviye_al(int seviye);

private:
    // The purchase with a local world bound: the world clan "ork" pays from its pool, topped up from the
    // player's donation points.
    void _dunya_klan_teknolojisi_gelistir(motor::Node* dunya, const std::string& tekno);
};

} // namespace oyun
