// KlanKarargahi: the clan courtyard page, its six buildings drawn at the levels of the clan technologies.
#pragma once

#include "motor/controls.hpp"

#include <array>
#include <string_view>

namespace oyun {

class Zarvenik;

// One building of the courtyard: its id (the building level's key), label, picture stem and box.
struct KlanYapisi
{
    std::string_view id;
    std::string_view etiket; // shown translated
    std::string_view gorsel;
    motor::Vec2 konum;
    motor::Vec2 boyut;
};

class KlanKarargahi : public motor::Control
{
public:
    // The clan picture folder among the game's resources.
    static constexpr std::string_view VARLIK_YOLU = "MEDYA/klan/";
    static constexpr motor::Color ALTIN = motor::Color::rgba8(0xd9, 0xb7, 0x79);
    static constexpr motor::Color ACIK = motor::Color::rgba8(0xf4, 0xea, 0xd8);
    // In drawing order.
    static constexpr std::array<KlanYapisi, 6> YAPILAR = {{
        {"casus", "CASUS KULESİ", "03_casus_kulesi", {370.0, 255.0}, {185.0, 245.0}},
        {"ana_bina", "KLAN KARARGÂHI", "01_ana_bina", {640.0, 250.0}, {320.0, 285.0}},
        {"enerji", "ENERJİ YENİLEME", "04_enerji_yenileme", {1070.0, 295.0}, {255.0, 225.0}},
        {"egitim", "SALDIRI / SAVUNMA", "02_saldiri_savunma", {230.0, 555.0}, {290.0, 215.0}},
        {"lojistik", "LOJİSTİK", "05_baslangic_enerjisi", {670.0, 570.0}, {285.0, 245.0}},
        {"marangoz", "MARANGOZHANE", "06_marangoz", {1110.0, 560.0}, {285.0, 245.0}},
    }};

    KlanKarargahi();

    // Builds the page from the scene's present values: backdrop, buildings, header and buttons.
    void kur(Zarvenik& oyun);

private:
    void _yapiyi_kur(Zarvenik& oyun, const KlanYapisi& yapi);
    motor::Label* _yazi_ekle(motor::Control* ebeveyn, const std::string& ad, const std::string& yazi,
                             motor::Vec2 konum, motor::Vec2 boyut, int font, motor::Color renk);
    motor::Button* _buton_ekle(const std::string& ad, const std::string& yazi, motor::Vec2 konum,
                               motor::Vec2 boyut, std::function<void()> islem);
};

} // namespace oyun
