// Units on the board: pictures and companions at their cell positions on two and four lanes, the stat box,
// following the zoom, the stand-in badge, fast mode, and a rendered battle looked at as a PNG.
#include "motor/image_io.hpp"
#include "motor/sprite.hpp"
#include "motor/window.hpp"
#include "yerlestirme_sahnesi.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

namespace yerlestirme_test {
namespace {

struct Birlik
{
    int serit_sayisi;
    const char* tur;
    const char* taraf;
    int slot;
    int yildiz;
    motor::Vec2 resim_ofseti;
    motor::Vec2 yildiz_ofseti; // unused for a unit without art
    int yildiz_katmani;        // 0: no star label at all
    const char* yildizlar;
    int resim_katmani; // the animal bosses and the monkey are raised to 25 by their animation
};

int dugum_sayisi(const motor::Node* n)
{
    int toplam = 1;
    for (const auto& c : n->children())
        toplam += dugum_sayisi(c.get());
    return toplam;
}

TEST_F(SahneTesti, UnitsStandAtTheirCellPositionsOnTwoAndFourLanes)
{
    const std::vector<Birlik> tablo = {
        {2, "azap", "portal", 1, 2, {38, 88}, {24, -8}, 20, "★★", 10},
        {2, "okcu_elf", "kale", 2, 3, {38, 82}, {24, 28}, 50, "★★★", 10},
        {2, "kucuk_maymun", "portal", 2, 1, {40, 82}, {}, 0, "", 25},
        {4, "kizilkan_tokatci", "portal", 4, 1, {35, 85}, {25, -10}, 50, "★", 10},
        {4, "zirhli_ork", "kale", 3, 1, {35, 82}, {24, -8}, 20, "★", 10},
        {4, "viking_savasci", "portal", 3, 1, {20, 40}, {}, 0, "", 10},
    };
    for (const Birlik& b : tablo) {
        SCOPED_TRACE(b.tur);
        if (b.serit_sayisi == 4)
            sahne->_harita_boss_slotlarini_goster();
        else
            sahne->_normal_savas_slotlarini_goster();
        const std::size_t once = sahne->askerler.size();
        sahne->_asker_cikar(b.tur, b.slot, b.taraf, b.yildiz);
        ASSERT_EQ(sahne->askerler.size(), once + 1);
        oyun::Asker& asker = *sahne->askerler.back();
        const motor::Vec2 hucre_konumu = hucre(b.slot, asker.konum)->global_position();

        motor::CanvasItem* resim = asker.label.get();
        ASSERT_NE(resim, nullptr);
        EXPECT_EQ(resim->global_position(), hucre_konumu + b.resim_ofseti);
        EXPECT_EQ(resim->z_index(), b.resim_katmani);

        if (std::string(b.tur) == "viking_savasci") {
            // Drawn as its icon, with no companions.
            auto* ikon = dynamic_cast<motor::Label*>(resim);
            ASSERT_NE(ikon, nullptr);
            EXPECT_EQ(ikon->text(), "🪓");
            EXPECT_EQ(ikon->font_size(), 32);
            EXPECT_FALSE(asker.can_yazisi);
            EXPECT_FALSE(asker.yildiz_yazisi);
            continue;
        }
        ASSERT_NE(dynamic_cast<motor::AnimatedSprite2D*>(resim), nullptr);
        motor::Label* yildiz = asker.yildiz_yazisi.get();
        ASSERT_NE(yildiz, nullptr);
        if (b.yildiz_katmani == 0) {
            EXPECT_FALSE(yildiz->is_visible());
        } else {
            EXPECT_TRUE(yildiz->is_visible());
            EXPECT_EQ(yildiz->text(), b.yildizlar);
            EXPECT_EQ(yildiz->global_position(), hucre_konumu + b.yildiz_ofseti);
            EXPECT_EQ(yildiz->z_index(), b.yildiz_katmani);
        }
        EXPECT_FALSE(asker.can_bar->is_visible());

        // The stat box on the cell's corner, its three texts in place.
        motor::Label* kutu = asker.can_yazisi.get();
        ASSERT_NE(kutu, nullptr);
        EXPECT_EQ(kutu->global_rect(), motor::Rect2(hucre_konumu + motor::Vec2(6, 6), {80, 120}));
        EXPECT_EQ(kutu->effective_z_index(), 40);
        EXPECT_EQ(motor::label_text(kutu, "STAT_H"), "H:" + std::to_string(asker.hasar));
        EXPECT_EQ(motor::label_text(kutu, "STAT_C"), "C:" + std::to_string(asker.can));
        EXPECT_EQ(motor::label_text(kutu, "STAT_Z"), "Z:" + std::to_string(asker.zirh));
        auto* c = motor::find_control(kutu, "STAT_C");
        EXPECT_EQ(c->position(), motor::Vec2(0, 123));
        EXPECT_EQ(motor::find_control(kutu, "STAT_Z")->position(), motor::Vec2(42, 123));
        EXPECT_EQ(c->effective_z_index(), 41);

        // The sprite shows a picture (the art, or the animation's drawn stand-in), so the badge is hidden;
        // a sprite left with no picture at all shows the badge inside the cell in its side's colour.
        auto* sprite = dynamic_cast<motor::AnimatedSprite2D*>(resim);
        auto* rozet = motor::find_control_as<motor::Panel>(resim, "YEDEK_ROZET");
        ASSERT_NE(rozet, nullptr);
        EXPECT_EQ(rozet->is_visible(), sprite->current_frame() == nullptr);
        sprite->set_sprite_frames(nullptr);
        sahne->_askeri_yerine_koy(asker);
        EXPECT_TRUE(rozet->is_visible());
        const motor::Rect2 hucre_alani = hucre(b.slot, asker.konum)->global_rect();
        const motor::Rect2 rozet_alani = rozet->global_rect();
        EXPECT_EQ(rozet_alani.intersection(hucre_alani), rozet_alani);
        EXPECT_EQ(rozet->style().bg_color.b > rozet->style().bg_color.r, std::string(b.taraf) == "kale");
    }
}

TEST_F(SahneTesti, StatRefreshFollowsTheRecordAndUnitsFollowTheZoom)
{
    sahne->_asker_cikar("ork_okcu", 1, "kale", 2);
    oyun::Asker& asker = *sahne->askerler.back();
    asker.can = 7;
    asker.zirh = 0;
    sahne->_asker_yazisini_guncelle(asker);
    EXPECT_EQ(motor::label_text(asker.can_yazisi.get(), "STAT_C"), "C:7");
    EXPECT_EQ(motor::label_text(asker.can_yazisi.get(), "STAT_Z"), "Z:0");
    EXPECT_EQ(asker.can_yazisi->child_count(), 3);

    // A pinch moves and scales the units with their cells.
    motor::Gui& g = gui();
    g.dispatch(motor::InputEvent::touch(0, {600.0, 450.0}, true));
    g.dispatch(motor::InputEvent::touch(1, {700.0, 450.0}, true));
    g.dispatch(motor::InputEvent::drag(1, {725.0, 450.0}, {}));
    ASSERT_DOUBLE_EQ(sahne->savas_alani->scale().x, 1.25);
    const motor::Vec2 hucre_konumu = hucre(1, 1)->global_position();
    EXPECT_EQ(asker.label->global_position(), hucre_konumu + motor::Vec2(30, 82) * 1.25);
    EXPECT_EQ(asker.can_yazisi->global_rect(),
              motor::Rect2(hucre_konumu + motor::Vec2(6, 6) * 1.25, motor::Vec2(80, 120) * 1.25));
    EXPECT_DOUBLE_EQ(asker.label->scale().x, 0.09 * 1.25);

    // In English the stat prefixes are translated.
    oyun::Dil::dil_sec("English");
    sahne->_asker_yazisini_guncelle(asker);
    EXPECT_EQ(motor::label_text(asker.can_yazisi.get(), "STAT_C"), "HP:7");

    // The picture's centre is (0, 0) once the picture is gone.
    EXPECT_NE(sahne->_asker_ekran_merkezi_al(&asker), motor::Vec2());
    asker.label->free();
    EXPECT_EQ(sahne->_asker_ekran_merkezi_al(&asker), motor::Vec2());
    EXPECT_EQ(sahne->_asker_ekran_merkezi_al(nullptr), motor::Vec2());
}

class HizliMod : public SahneTesti
{
protected:
    bool hizli_mod() const override { return true; }
};

// Fast mode adds no node to the scene: every unit gets a bare label with empty text that stands in no tree,
// and no companions; placement and the stat refresh leave it alone, and the death routine frees it.
TEST_F(HizliMod, GivesEachUnitABareLabelOutsideTheTreeAndAddsNoNode)
{
    const int once = dugum_sayisi(sahne);
    EXPECT_TRUE(sahne->asker_secim_butonlari.empty() || !sahne->asker_secim_butonlari[0]);
    sahne->_asker_secim_ui_olustur();
    sahne->_asker_cikar("ork_milisi", 1, "kale", 2);
    sahne->_asker_cikar("kizilkan_kobra_yilani", 2, "portal");
    sahne->_asker_cikar("viking_savasci", 1, "portal");
    ASSERT_EQ(sahne->askerler.size(), 3u);
    std::vector<motor::Weak<motor::CanvasItem>> etiketler;
    for (const auto& asker : sahne->askerler) {
        sahne->_askeri_yerine_koy(*asker);
        sahne->_asker_yazisini_guncelle(*asker);
        auto* etiket = dynamic_cast<motor::Label*>(asker->label.get());
        ASSERT_NE(etiket, nullptr) << asker->tur;
        EXPECT_EQ(etiket->text(), "") << asker->tur;
        EXPECT_EQ(etiket->parent(), nullptr);
        EXPECT_EQ(etiket->tree(), nullptr);
        EXPECT_TRUE(etiket->children().empty());
        EXPECT_EQ(etiket->position(), motor::Vec2());
        EXPECT_FALSE(asker->can_yazisi);
        EXPECT_FALSE(asker->can_bar);
        EXPECT_FALSE(asker->yildiz_yazisi);
        EXPECT_FALSE(asker->aura_gorseli);
        etiketler.push_back(asker->label);
    }
    EXPECT_EQ(sahne->_asker_ekran_merkezi_al(sahne->askerler[0].get()), motor::Vec2());
    sahne->_slot_gorunumunu_guncelle();
    sahne->_asker_yerlestirme_menusunu_ac(sahne->ust_slot_butonu.get());
    sahne->_surukleme_hayaletini_olustur();
    EXPECT_EQ(dugum_sayisi(sahne), once);

    // The death routine frees its unit's label; a record that goes without dying frees its own.
    motor::Task<> olum = sahne->_askeri_oldur(sahne->askerler[0], "öldü");
    EXPECT_TRUE(olum.done());
    agac.process_frame(1.0 / 60.0);
    EXPECT_FALSE(etiketler[0]);
    EXPECT_TRUE(etiketler[1]);
    sahne->askerler.clear();
    EXPECT_FALSE(etiketler[1]);
    EXPECT_FALSE(etiketler[2]);
}

// A battle in progress on two and on four lanes, drawn headless and saved as a PNG; with
// ZARVENIK_GORUNTU_DIZINI set the pictures are also kept there for a person to look at.
class Goruntu : public SahneTesti, public ::testing::WithParamInterface<std::tuple<const char*, int>>
{
};

TEST_P(Goruntu, BattleIsDrawnWithItsUnits)
{
    const auto [dil_adi, serit_sayisi] = GetParam();
    oyun::Dil::dil_sec(dil_adi);
    if (serit_sayisi == 4)
        sahne->_harita_boss_slotlarini_goster();
    sahne->_slot_gorunumunu_guncelle();
    sahne->_asker_cikar("ork_milisi", 1, "kale", 2);
    sahne->_asker_cikar("ork_okcu", 2, "kale", 1, 3);
    sahne->_asker_cikar("atli_ork", 1, "kale", 3, 4);
    sahne->_asker_cikar("azap", 1, "portal", 1);
    sahne->_asker_cikar("okcu", 2, "portal", 2, 10);
    sahne->_asker_cikar("kizilkan_tokatci", 2, "portal", 1);
    sahne->_asker_cikar("viking_savasci", 1, "portal", 1, 9);
    if (serit_sayisi == 4) {
        sahne->_asker_cikar("zirhli_ork", 3, "kale", 1, 2);
        sahne->_asker_cikar("azap", 4, "portal", 2, 11);
    }
    sahne->slota_secilecek_asker.set(1, "ork_okcu");
    sahne->secili_asker_turu = "ork_okcu";
    sahne->_slot_gorunumunu_guncelle();
    sahne->_enerji_gorunumunu_guncelle();
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    // One unit left without any picture shows the stand-in badge.
    const oyun::Asker* rozetli = sahne->askerler[1].get();
    motor::cast_to<motor::AnimatedSprite2D>(rozetli->label.get())->set_sprite_frames(nullptr);
    sahne->_askeri_yerine_koy(*sahne->askerler[1]);

    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App app(agac, secenek);
    ASSERT_TRUE(app.ok());
    const std::string dil = dil_adi == std::string("العربية") ? "ar" : "tr";
    const std::filesystem::path yol = std::filesystem::path(motor::user_data_dir()) /
                                      ("savas_" + std::to_string(serit_sayisi) + "_serit_" + dil + ".png");
    ASSERT_TRUE(app.run_headless(2, yol.string()));

    const motor::ImageResult okunan = motor::load_png(yol.string());
    ASSERT_TRUE(okunan) << okunan.error;
    const motor::Image& resim = *okunan.image;
    ASSERT_EQ(resim.width, 1600);
    auto renk = [&](motor::Vec2 p) {
        const std::uint8_t* px = resim.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // Every sprite unit is drawn where it stands: its picture's centre differs from the same point of an
    // empty cell.
    for (const auto& asker : sahne->askerler) {
        if (!motor::cast_to<motor::AnimatedSprite2D>(asker->label.get()) || asker.get() == rozetli)
            continue;
        const motor::Vec2 merkez = sahne->_asker_ekran_merkezi_al(asker.get());
        const motor::Vec2 bos =
            hucre(1, 6)->global_position() + (merkez - hucre(asker->slot, asker->konum)->global_position());
        EXPECT_NE(renk(merkez), renk(bos)) << asker->tur;
    }
    // Every army caption, Arabic and emoji ones too, is drawn inside its button: no bright text pixel in the
    // strip just right of the bar, where a caption wider than its measure would spill.
    for (int i = 0; i < 5; ++i) {
        const motor::Button* b = ordu_butonu(i);
        if (!b || !b->is_visible_in_tree())
            continue;
        const motor::Rect2 r = b->global_rect();
        for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); ++y)
            for (int x = static_cast<int>(r.end().x) + 1; x < static_cast<int>(r.end().x) + 8; ++x) {
                const auto c = renk(motor::Vec2(x, y));
                ASSERT_FALSE(c[0] > 170 && c[1] > 170 && c[2] > 170) << b->text() << " at " << x << "," << y;
            }
    }
    // Inside the badge of the archer left without a picture, blue (the player's side) leads.
    const motor::Vec2 rozet = hucre(2, 3)->global_position() + motor::Vec2(12, 80);
    EXPECT_GT(renk(rozet)[2], renk(rozet)[0] + 40);

    if (const char* dizin = std::getenv("ZARVENIK_GORUNTU_DIZINI"))
        std::filesystem::copy_file(yol, std::filesystem::path(dizin) / yol.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(TurkceVeArapca, Goruntu,
                         ::testing::Combine(::testing::Values("Türkçe", "العربية"), ::testing::Values(2, 4)));

} // namespace
} // namespace yerlestirme_test
