// The nodes the main scene gives the battle scene: background layer, battlefield with its cells, turn and
// lane buttons.
#include "motor/controls.hpp"
#include "sahne/zarvenik.hpp"

#include <string>

namespace oyun {

namespace {

// The battlefield on the canvas: the player's castle box on the left, 13 cells per lane, the portal box on
// the right. Lanes 3 and 4 are added by the four-lane layout when a battle needs them. The first cell starts
// right of the army bar (x 20-200), the four lanes (0.9 of these cells, from 10 px above the field) end above
// the canvas's bottom edge, and the energy display and turn button sit in the band above the field.
constexpr motor::Vec2 SAVAS_ALANI_KONUMU{50.0, 280.0};
constexpr motor::Vec2 SAVAS_ALANI_BOYUTU{1540.0, 420.0};
constexpr double ANA_BINA_GENISLIGI = 130.0;
constexpr double HUCRE_BASLANGIC_X = 160.0;
constexpr double HUCRE_ADIMI = 95.0;
constexpr double HUCRE_GENISLIGI = 89.0;
constexpr double SERIT_YUKSEKLIGI = 165.0;
constexpr double SERIT_ILK_Y = 20.0;
constexpr double SERIT_ARALIGI = 200.0;

const motor::Color ARKA_PLAN_RENGI{0.10, 0.11, 0.13, 1.0};
const motor::Color KALE_RENGI{0.30, 0.22, 0.15, 1.0};
const motor::Color PORTAL_RENGI{0.28, 0.12, 0.32, 1.0};
const motor::Color HUCRE_RENGI{0.22, 0.26, 0.20, 0.85};
const motor::Color HUCRE_NO_RENGI{1.0, 1.0, 1.0, 0.55};

template <class T> T* ekle(motor::Node& ebeveyn, std::unique_ptr<T> cocuk)
{
    T* ham = cocuk.get();
    ebeveyn.add_child(std::move(cocuk));
    return ham;
}

void hucre_ekle(motor::Control& alan, int serit, int konum)
{
    const std::string ad = "SLOT" + std::to_string(serit) + "-" + std::to_string(konum);
    auto hucre = std::make_unique<motor::ColorRect>(ad, HUCRE_RENGI);
    hucre->set_rect(
        {{HUCRE_BASLANGIC_X + (konum - 1) * HUCRE_ADIMI, SERIT_ILK_Y + (serit - 1) * SERIT_ARALIGI},
         {HUCRE_GENISLIGI, SERIT_YUKSEKLIGI}});
    // Cells only show where units stand; presses go through to the battlefield's input handling.
    hucre->set_mouse_filter(motor::MouseFilter::Ignore);

    auto numara = std::make_unique<motor::Label>("NUMARA", std::to_string(konum));
    numara->set_rect({{0.0, 4.0}, {HUCRE_GENISLIGI, 24.0}});
    numara->set_font_size(16);
    numara->set_font_color(HUCRE_NO_RENGI);
    numara->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    numara->set_mouse_filter(motor::MouseFilter::Ignore);
    hucre->add_child(std::move(numara));

    alan.add_child(std::move(hucre));
}

std::unique_ptr<motor::Button> buton_yap(const std::string& ad, const std::string& yazi,
                                         motor::Rect2 dikdortgen)
{
    auto buton = std::make_unique<motor::Button>(ad, yazi);
    buton->set_rect(dikdortgen);
    buton->set_font_size(22);
    return buton;
}

} // namespace

void ana_sahne_dugumlerini_kur(Zarvenik& sahne)
{
    auto arka = std::make_unique<motor::ColorRect>("EN ARKA PLAN", ARKA_PLAN_RENGI);
    arka->set_rect({{0.0, 0.0}, {motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT}});
    arka->set_mouse_filter(motor::MouseFilter::Ignore);
    ekle(sahne, std::move(arka));

    auto alan = std::make_unique<motor::Control>("SAVAŞ ALANI");
    alan->set_rect({SAVAS_ALANI_KONUMU, SAVAS_ALANI_BOYUTU});
    alan->set_mouse_filter(motor::MouseFilter::Pass);

    auto kale = std::make_unique<motor::ColorRect>("KALE", KALE_RENGI);
    kale->set_rect({{0.0, 0.0}, {ANA_BINA_GENISLIGI, SAVAS_ALANI_BOYUTU.y}});
    kale->set_mouse_filter(motor::MouseFilter::Ignore);
    alan->add_child(std::move(kale));

    auto portal = std::make_unique<motor::ColorRect>("PORTAL", PORTAL_RENGI);
    portal->set_rect(
        {{SAVAS_ALANI_BOYUTU.x - ANA_BINA_GENISLIGI, 0.0}, {ANA_BINA_GENISLIGI, SAVAS_ALANI_BOYUTU.y}});
    portal->set_mouse_filter(motor::MouseFilter::Ignore);
    alan->add_child(std::move(portal));

    for (int serit = 1; serit <= NORMAL_SAVAS_SLOT_SAYISI; ++serit) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum)
            hucre_ekle(*alan, serit, konum);
    }
    ekle(sahne, std::move(alan));

    // Texts are the Turkish sources; the battle's language refresh translates them at start-up.
    // The lane buttons where the lane layout keeps them; the turn button top right, clear of four lanes.
    ekle(sahne, buton_yap("UST_SLOT_BUTONU", "ÜST SLOT", {{155.0, 75.0}, {150.0, 42.0}}));
    ekle(sahne, buton_yap("ALT_SLOT_BUTONU", "ALT SLOT", {{155.0, 130.0}, {150.0, 42.0}}));
    ekle(sahne, buton_yap("TUR_BUTONU", "TURU BİTİR", {{1310.0, 100.0}, {260.0, 80.0}}));
}

std::unique_ptr<Zarvenik> zarvenik_sahnesi_olustur()
{
    auto sahne = std::make_unique<Zarvenik>();
    ana_sahne_dugumlerini_kur(*sahne);
    return sahne;
}

} // namespace oyun
