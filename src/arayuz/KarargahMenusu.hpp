// KarargahMenusu: the headquarters hub, the main menu's page in the theme of the player's race.
#pragma once

#include "arayuz/KarargahDuzeni.hpp"
#include "motor/controls.hpp"
#include "motor/sprite.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace oyun {

class Zarvenik;

// What a race shows on the hub; any race outside the table gets VARSAYILAN_TEMA.
struct KarargahTemasi
{
    std::string_view irk;
    motor::Color vurgu;
    std::string_view arka_plan; // resource path of the battle backdrop
    std::string_view slogan;    // Turkish, shown translated
    std::string_view komutan;   // the portrait's unit when the profile avatar is not of this race
};

// One rising ember at a time: where it is and how opaque, from the page's clock alone.
struct Koz
{
    motor::Vec2 konum;
    double opaklik = 0.0;
    double yaricap = 0.0;
};

class KarargahMenusu : public motor::Control
{
public:
    static constexpr motor::Color ALTIN = motor::Color::rgba8(0xd9, 0xb7, 0x79);
    static constexpr motor::Color ACIK = motor::Color::rgba8(0xf4, 0xea, 0xd8);
    static constexpr int KOZ_SAYISI = 28;
    static constexpr double ACILIS_SURESI = 0.35; // s of the fade-in
    static constexpr double ILERLEME_UZUNLUGU = 680.0;

    enum class KutuTuru {
        Ana,    // the story tile
        Olagan, // the mode tiles
        Sade,   // the top bar and the online row
    };

    KarargahMenusu();

    // Builds the whole page from the scene's present values; the main menu calls it once, after adding the
    // page to its layer. Reads the scene and calls its methods, writes nothing.
    void kur(Zarvenik& oyun);

    static const KarargahTemasi& tema_al(std::string_view irk);
    // Ember i (0 .. KOZ_SAYISI - 1) at `zaman` seconds after the page was made.
    static Koz koz_al(int i, double zaman);
    // The backdrop's design place at `zaman`: a slow sway to and fro, in whole pixels.
    static motor::Vec2 arka_plan_konumu_al(double zaman);

    motor::Color vurgu = ALTIN;
    // Mirrored in a right-to-left language; set when the page is built.
    KarargahDuzeni duzen;
    double zaman = 0.0;
    motor::Weak<motor::DrawControl> kozler;
    motor::Weak<motor::TextureRect> arka_plan;

protected:
    void _process(double delta) override;

private:
    // Puts a control (its size already set) at its design place inside a container `kap` wide.
    void _yerlestir(motor::Control* kontrol, motor::Vec2 tasarim, double kap = motor::CANVAS_WIDTH) const;
    // A text of the page: translated, pointer input passing through, right-aligned in right-to-left
    // languages unless centred, shrunk to its width.
    motor::Label* _yazi_ekle(motor::Control* ebeveyn, const std::string& ad, const std::string& yazi,
                             motor::Vec2 konum, motor::Vec2 boyut, int font, motor::Color renk,
                             bool ortala = false);
    // A tile: a button with a title and an optional sub-line; `islem` runs on its press unless disabled.
    motor::Button* _kutu_ekle(const std::string& ad, KutuTuru tur, const std::string& baslik,
                              const std::string& alt_satir, motor::Vec2 konum, motor::Vec2 boyut,
                              std::function<void()> islem, bool pasif = false);
    // The race's backdrop picture, or the hub's painted stand-in when it is not among the resources.
    void _arka_plani_kur(Zarvenik& oyun, const KarargahTemasi& tema);
    void _golgeleri_kur();
    void _portreyi_kur(Zarvenik& oyun, const KarargahTemasi& tema);
    void _kozleri_ciz(motor::Canvas& tuval) const;
    motor::Color _vurgu(float opaklik) const { return {vurgu.r, vurgu.g, vurgu.b, opaklik}; }
};

} // namespace oyun
