// The online world map: the map screen over the server's world view, reading the profile from the game state,
// turning every castle action into "castle_interact", reloading the state every 3 seconds and showing each
// castle's display name.
#pragma once

#include "harita/HaritaEkrani.hpp"
#include "motor/task.hpp"

#include <string>

namespace oyun {

class OyunSunucusu;

class TamSunucuHarita : public HaritaEkrani
{
public:
    static constexpr double YENILEME_ARALIGI = 3.0;
    static constexpr motor::Vec2 KALE_ADI_BOYUTU{154.0, 23.0};
    static constexpr motor::Vec2 KALE_ADI_KAYMASI{-67.0, 24.0};
    static constexpr double KALE_ADI_EN_AZ_X = 2.0;
    static constexpr double KALE_ADI_EN_COK_X = 1444.0;
    static constexpr double KALE_ADI_EN_COK_Y = 873.0;

    TamSunucuHarita() = default;

    motor::Weak<OyunSunucusu> cloud;
    double yenileme = 0.0;

    void _baslangic() override;
    motor::Dictionary _yerel_profili_sozluk_olarak_al() override;
    bool _yerel_profili_sozlukten_kaydet(const motor::Dictionary&) override { return false; }
    void _harita_oyuncu_durumunu_kaydet() override {}
    void _oyuncuyu_kale_savasina_kaydet(const HaritaKalesi& kale) override;
    void _bosslar_diyari_butonu_basildi() override;
    void _deneme_kale_paneli(const HaritaKalesi& kale) override;
    void _deneme_savas_raporu_ac(const std::string& kale_id) override;
    void _kare_adimi(double sure) override;

    void _kale_isimlerini_ekle();
    // Where a castle's name label stands: under its cell, kept on the canvas.
    static motor::Vec2 _kale_adi_konumu(const HaritaKalesi& kale);

private:
    motor::Task<void> _kale_etkilesimi(std::string kale_id);
    motor::Task<void> _yeniden_yukle();
    // Every label under the panel whose text begins with `onek` reads the castle's label instead.
    static void _basliklari_degistir(motor::Node* panel, const std::string& onek, const std::string& kale_id);
    // Still the scene on screen, with no other scene about to replace it.
    bool _hala_ekranda() const;
};

} // namespace oyun
