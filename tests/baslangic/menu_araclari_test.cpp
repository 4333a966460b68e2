// The menu toolkit: the one menu layer, its safe replacement from a button of the old layer, labels and
// buttons in Turkish, English and Arabic.
#include "baslangic_ortami.hpp"

#include "yerellestirme/DilDestegi.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace baslangic_test {
namespace {

// A battle scene whose start-up does nothing, so only the toolkit builds on it; it notes which layer was
// current when the world sync ran.
class AracSahnesi : public oyun::Zarvenik
{
public:
    // One entry per world sync: the name of the layer that was current at that moment, or "-" when
    // there was none. The name is copied as text, so a later rename of the layer doesn't change
    // the entry.
    std::vector<std::string> esitlemede_katman;

    void _deneme_dunyasini_esitle() override
    {
        esitlemede_katman.push_back(bolum_secim_katmani ? bolum_secim_katmani->name() : "-");
    }

protected:
    void _baslangic() override {}
};

// Members are built in this order and destroyed in reverse, so the tree and its scene go before
// the surroundings they were made in.
struct AracOrtami
{
    Ortam ortam;
    motor::SceneTree agac;
    // The tree owns the scene; this is a borrowed pointer. The cast holds because the object
    // handed over on the same line is an AracSahnesi, and the tree has to be declared above for
    // this initialiser to use it.
    AracSahnesi* sahne = static_cast<AracSahnesi*>(agac.set_current_scene(std::make_unique<AracSahnesi>()));

    // The menu layers under the scene: every colour rectangle at the toolkit's drawing order.
    std::vector<motor::ColorRect*> katmanlar() const
    {
        // Only direct children of the scene are looked at. Tests run a frame before counting, so
        // that a replaced layer is already gone from the list.
        std::vector<motor::ColorRect*> k;
        for (const auto& c : sahne->children())
            if (auto* r = dynamic_cast<motor::ColorRect*>(c.get()); r && r->z_index() == 220)
                k.push_back(r);
        return k;
    }
};

TEST(MenuAraclari, ALayerIsAnOpaqueFullCanvasRectangleNamedByTheScreenIdAfterTheWorldSync)
{
    AracOrtami o;
    o.sahne->_katman_yenile("PROFIL_KATMANI");
    motor::ColorRect* katman = o.sahne->bolum_secim_katmani.get();
    ASSERT_NE(katman, nullptr);
    EXPECT_EQ(katman->name(), "PROFIL_KATMANI");
    EXPECT_EQ(katman->parent(), o.sahne);
    EXPECT_EQ(katman->rect(), (motor::Rect2{{0.0, 0.0}, {1600.0, 900.0}}));
    EXPECT_EQ(katman->color(), (motor::Color{0.035f, 0.025f, 0.02f, 1.0f}));
    EXPECT_EQ(katman->z_index(), 220);
    EXPECT_FALSE(katman->is_layout_rtl());
    EXPECT_EQ(katman->mouse_filter(), motor::MouseFilter::Stop);

    o.sahne->_katman_yenile("KLAN_KATMANI");
    // The sync runs first, while the old layer is still the current one.
    EXPECT_EQ(o.sahne->esitlemede_katman, (std::vector<std::string>{"-", "PROFIL_KATMANI"}));
}

TEST(MenuAraclari, OpeningTheSameScreenTwiceLeavesOneLayerWithExactlyItsName)
{
    AracOrtami o;
    o.sahne->_katman_yenile("MESAJLASMA_KATMANI");
    // A weak reference watches the first layer without keeping it alive, so it turns false once
    // the layer is destroyed.
    motor::Weak<motor::ColorRect> ilk = o.sahne->bolum_secim_katmani;
    o.sahne->_katman_yenile("MESAJLASMA_KATMANI");
    // Before the frame ends both exist, but only the new one answers to the id.
    EXPECT_EQ(o.sahne->find_child("MESAJLASMA_KATMANI", false), o.sahne->bolum_secim_katmani.get());
    ASSERT_TRUE(ilk);
    // Siblings that want the same name are told apart by a number, as Button and Button2 in the
    // next test. The old layer therefore has to give up the id for the new one to carry it
    // exactly.
    EXPECT_NE(ilk->name(), "MESAJLASMA_KATMANI");

    // The end of the frame is when the replaced layer is really destroyed.
    o.agac.process_frame(1.0 / 60.0);
    EXPECT_FALSE(ilk);
    const std::vector<motor::ColorRect*> kalan = o.katmanlar();
    ASSERT_EQ(kalan.size(), 1u);
    EXPECT_EQ(kalan[0]->name(), "MESAJLASMA_KATMANI");
    EXPECT_EQ(kalan[0], o.sahne->bolum_secim_katmani.get());
}

TEST(MenuAraclari, AButtonOfTheOldLayerCanOpenTheNextScreen)
{
    AracOrtami o;
    int acilan = 0;
    // Each screen's button opens the other one and fills it, from inside its own press; the handler then
    // still reads its own layer and button, which stay until the frame ends.
    std::function<void(const std::string&)> ac = [&](const std::string& ekran) {
        // Counts openings, not presses: the direct call below gives 1 and the three presses one
        // each, hence 4 at the end.
        ++acilan;
        o.sahne->_katman_yenile(ekran);
        // Read after the refresh, so this is the layer just made and not the one whose button is
        // being pressed.
        motor::ColorRect* bu_katman = o.sahne->bolum_secim_katmani.get();
        const std::string sonraki = ekran == "A_KATMANI" ? "B_KATMANI" : "A_KATMANI";
        // The action takes ac by reference because a function that opens itself again can't hold a
        // finished copy of itself; ac outlives every press in this test. The next id and the layer
        // are copied, since they are locals of a call that has returned by the time of the press.
        o.sahne->_panel_butonu_ekle(
            bu_katman, "GEÇ", {600.0, 400.0}, {400.0, 80.0}, [&ac, sonraki, bu_katman] {
                // From here on the current layer is a different one, while this action still
                // belongs to the replaced one.
                ac(sonraki);
                // Still one child: the button made by the nested call went to the new layer, not
                // to this one.
                ASSERT_EQ(bu_katman->child_count(), 1);
                EXPECT_EQ(static_cast<motor::Button*>(bu_katman->child(0))->text(), "GEÇ");
            });
    };
    ac("A_KATMANI");
    for (const char* beklenen : {"B_KATMANI", "A_KATMANI", "B_KATMANI"}) {
        // The layer is fetched anew in each round, because the pointer of the round before is dead
        // after its frame.
        ASSERT_TRUE(motor::press_button(o.sahne->bolum_secim_katmani.get(), "Button"));
        EXPECT_EQ(o.sahne->bolum_secim_katmani->name(), beklenen);
        o.agac.process_frame(1.0 / 60.0);
        ASSERT_EQ(o.katmanlar().size(), 1u);
    }
    EXPECT_EQ(acilan, 4);

    // A handler that opens two screens in a row leaves the last one.
    o.sahne->_panel_butonu_ekle(o.sahne->bolum_secim_katmani.get(), "İKİ", {600.0, 600.0}, {400.0, 80.0},
                                [&] {
                                    o.sahne->_katman_yenile("ARA_KATMAN");
                                    // ARA_KATMAN is replaced within the press that made it, so the
                                    // frame has two old layers to clear and still has to leave
                                    // one.
                                    o.sahne->_katman_yenile("SON_KATMAN");
                                });
    // The layer already holds its GEÇ button under the name Button, so the second one is reached
    // as Button2.
    ASSERT_TRUE(motor::press_button(o.sahne->bolum_secim_katmani.get(), "Button2"));
    o.agac.process_frame(1.0 / 60.0);
    ASSERT_EQ(o.katmanlar().size(), 1u);
    EXPECT_EQ(o.katmanlar()[0]->name(), "SON_KATMAN");
}

TEST(MenuAraclari, ButtonsRunTheirActionOnlyWhenMadeEnabled)
{
    AracOrtami o;
    o.sahne->_katman_yenile("TEST_LOBISI");
    motor::ColorRect* katman = o.sahne->bolum_secim_katmani.get();
    // Each action changes the count by its own amount, so the total tells which ran: 1 and 10 for
    // the enabled buttons, 100 or a reset to -1 for those made disabled.
    int basildi = 0;
    motor::Button* acik =
        o.sahne->_panel_butonu_ekle(katman, "DEVAM", {100.0, 100.0}, {300.0, 60.0}, [&] { ++basildi; });
    motor::Button* pasif = o.sahne->_panel_butonu_ekle(
        katman, "DEVAM", {100.0, 200.0}, {300.0, 60.0}, [&] { basildi += 100; }, true);
    ASSERT_TRUE(acik && pasif);
    EXPECT_EQ(acik->parent(), katman);
    EXPECT_EQ(acik->rect(), (motor::Rect2{{100.0, 100.0}, {300.0, 60.0}}));
    EXPECT_EQ(acik->font_size(), 18);
    EXPECT_TRUE(pasif->is_disabled());
    EXPECT_TRUE(motor::press_button(acik));
    EXPECT_EQ(basildi, 1);
    // Enabled later, it still has no action.
    pasif->set_disabled(false);
    // True here means that the press reached an enabled button, not that something ran; the count
    // stays 1 instead of 101.
    EXPECT_TRUE(motor::press_button(pasif));
    EXPECT_EQ(basildi, 1);

    // This helper takes no parent and no size: it builds on the current layer, at 400 by 90.
    motor::Button* ana = o.sahne->_ana_menu_butonu_ekle("DEVAM", {600.0, 300.0}, [&] { basildi += 10; });
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->parent(), katman);
    EXPECT_EQ(ana->rect(), (motor::Rect2{{600.0, 300.0}, {400.0, 90.0}}));
    EXPECT_EQ(ana->font_size(), 26);
    EXPECT_TRUE(motor::press_button(ana));
    EXPECT_EQ(basildi, 11);
    motor::Button* ana_pasif = o.sahne->_ana_menu_butonu_ekle(
        "DEVAM", {600.0, 500.0}, [&] { basildi = -1; }, true);
    ana_pasif->set_disabled(false);
    EXPECT_TRUE(motor::press_button(ana_pasif));
    EXPECT_EQ(basildi, 11);
}

TEST(MenuAraclari, WithoutALayerTheMainMenuButtonIsRefusedWithALine)
{
    AracOrtami o;
    // No screen has been opened, so there is no current layer. Each of the two refusals below
    // gives null and one error line, which makes two.
    motor::ConsoleCapture konsol;
    EXPECT_EQ(o.sahne->_ana_menu_butonu_ekle("DEVAM", {0.0, 0.0}, [] {}), nullptr);
    EXPECT_EQ(o.sahne->_panel_yazisi_ekle(nullptr, "DEVAM", {0.0, 0.0}, {10.0, 10.0}, 20), nullptr);
    EXPECT_EQ(konsol.errors().size(), 2u);
}

TEST(MenuAraclari, LabelsAreTranslatedTintedPlacedAndAlignedByLanguage)
{
    struct Durum
    {
        const char* dil;
        bool ortala;
        motor::HorizontalAlignment hizalama;
        const char* metin;
    };
    // Centring wins in every language; only an uncentred label follows the language, to the right
    // in Arabic and to the left otherwise.
    const std::vector<Durum> durumlar = {
        {"Türkçe", false, motor::HorizontalAlignment::Left, "DEVAM"},
        {"Türkçe", true, motor::HorizontalAlignment::Center, "DEVAM"},
        {"English", false, motor::HorizontalAlignment::Left, "CONTINUE"},
        {"العربية", false, motor::HorizontalAlignment::Right, "متابعة"},
        {"العربية", true, motor::HorizontalAlignment::Center, "متابعة"},
    };
    for (const Durum& d : durumlar) {
        AracOrtami o;
        // The translations and the chosen language have to be in place before the label is made:
        // no frame runs before the checks, so text and alignment must be settled at creation.
        o.agac.add_root_child(std::make_unique<oyun::DilDestegi>());
        oyun::Dil::dil_sec(d.dil);
        o.sahne->_katman_yenile("PROFIL_KATMANI");
        const motor::Color renk{1.0f, 0.8f, 0.2f, 1.0f};
        motor::Label* yazi = o.sahne->_panel_yazisi_ekle(o.sahne->bolum_secim_katmani.get(), "DEVAM",
                                                         {300.0, 120.0}, {900.0, 40.0}, 24, d.ortala, renk);
        ASSERT_NE(yazi, nullptr);
        EXPECT_EQ(yazi->text(), d.metin) << d.dil;
        EXPECT_EQ(yazi->horizontal_alignment(), d.hizalama) << d.dil << d.ortala;
        EXPECT_EQ(yazi->rect(), (motor::Rect2{{300.0, 120.0}, {900.0, 40.0}})) << d.dil;
        EXPECT_EQ(yazi->modulate(), renk);
        EXPECT_EQ(yazi->font_size(), 24);
        EXPECT_FALSE(yazi->autowrap());
        // Arabic is handled by the alignment alone. The control itself is not mirrored, so its
        // rectangle stays where the caller put it.
        EXPECT_FALSE(yazi->is_layout_rtl());
        EXPECT_EQ(o.sahne
                      ->_panel_butonu_ekle(o.sahne->bolum_secim_katmani.get(), "DEVAM", {0.0, 0.0},
                                           {300.0, 60.0}, [] {})
                      ->text(),
                  d.metin);
    }
}

TEST(MenuAraclari, OnlyTranslationsAreShrunkToTheirWidth)
{
    for (const char* dil : {"Türkçe", "English"}) {
        AracOrtami o;
        o.agac.add_root_child(std::make_unique<oyun::DilDestegi>());
        oyun::Dil::dil_sec(dil);
        o.sahne->_katman_yenile("PROFIL_KATMANI");
        motor::Control* katman = o.sahne->bolum_secim_katmani.get();
        // The widths are far too small for the text on purpose, so that shrinking, where it
        // applies, goes all the way to its floor.
        motor::Label* yazi =
            o.sahne->_panel_yazisi_ekle(katman, "İNTROYU ATLA", {0.0, 0.0}, {40.0, 40.0}, 24);
        motor::Button* buton =
            o.sahne->_panel_butonu_ekle(katman, "İNTROYU ATLA", {0.0, 0.0}, {56.0, 40.0}, [] {});
        if (std::string(dil) == "Türkçe") {
            // Turkish is the source text and keeps the size asked for, even when it doesn't fit.
            EXPECT_EQ(yazi->font_size(), 24);
            EXPECT_EQ(buton->font_size(), 18);
        } else {
            // The floor is worked out from the requested size, so 24 and 18 each have their own.
            EXPECT_EQ(yazi->font_size(), oyun::DilDestegi::sigdirma_tabani(24));
            EXPECT_EQ(buton->font_size(), oyun::DilDestegi::sigdirma_tabani(18));
        }
    }
}

} // namespace
} // namespace baslangic_test
