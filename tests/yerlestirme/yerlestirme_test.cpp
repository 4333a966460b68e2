// Dragging a unit from the army bar onto a lane, the pinch zoom and a menu layer over a zoomed battlefield.
#include "yerlestirme_sahnesi.hpp"

namespace yerlestirme_test {
namespace {

class Surukleme : public SahneTesti, public ::testing::WithParamInterface<Isaretci>
{
};

TEST_P(Surukleme, BecomesAnOrderOnlyPastTheThresholdAndSwallowsItsClick)
{
    const Isaretci isaretci = GetParam();
    const motor::Vec2 baslangic = ordu_butonu(1)->global_center();

    // 11 pixels is still a click: the pop-up opens, nothing is ordered.
    bas(gui(), isaretci, baslangic);
    surukle(gui(), isaretci, baslangic + motor::Vec2(11.0, 0.0));
    EXPECT_FALSE(sahne->asker_surukleniyor);
    birak(gui(), isaretci, baslangic + motor::Vec2(11.0, 0.0));
    EXPECT_NE(sahne->asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_EQ(sahne->secili_asker_turu, "ork_okcu");
    EXPECT_TRUE(sahne->slota_secilecek_asker.empty());
    EXPECT_TRUE(sahne->surukleme_adayi_asker_turu.empty());

    // 12 pixels starts the drag: the pop-up closes and the ghost follows.
    sahne->secili_asker_turu = "ork_milisi";
    bas(gui(), isaretci, baslangic);
    surukle(gui(), isaretci, baslangic + motor::Vec2(12.0, 0.0));
    EXPECT_TRUE(sahne->asker_surukleniyor);
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
    motor::Label* hayalet = sahne->surukleme_hayaleti.get();
    ASSERT_NE(hayalet, nullptr);
    EXPECT_EQ(hayalet->text(), "  Ork Okçu  →  ");
    EXPECT_EQ(hayalet->z_index(), 1000);

    // Over lane 2 its cells light up; the drop orders lane 2 and the release opens no pop-up.
    const motor::Vec2 hedef = hucre(2, 5)->global_center();
    surukle(gui(), isaretci, hedef);
    EXPECT_EQ(hayalet->global_position(), hedef + motor::Vec2(18.0, -28.0));
    EXPECT_EQ(sahne->vurgulanan_surukleme_slotu, 2);
    EXPECT_EQ(hucre(2, 13)->modulate(), motor::Color(1.18f, 1.05f, 0.45f));
    EXPECT_EQ(hucre(1, 5)->modulate(), motor::Color());
    birak(gui(), isaretci, hedef);
    EXPECT_EQ(emir(2), "ork_okcu");
    EXPECT_EQ(sahne->secili_asker_turu, "ork_okcu");
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_EQ(sahne->surukleme_hayaleti.get(), nullptr);
    EXPECT_EQ(sahne->vurgulanan_surukleme_slotu, 0);
    EXPECT_EQ(hucre(2, 13)->modulate(), motor::Color());
    EXPECT_TRUE(sahne->asker_tiklamasi_suruklemeden_engelli);

    // A drop on a lane that holds another type replaces it; a drop outside every lane changes nothing.
    const motor::Vec2 milis = ordu_butonu(0)->global_center();
    bas(gui(), isaretci, milis);
    surukle(gui(), isaretci, hucre(2, 9)->global_center());
    birak(gui(), isaretci, hucre(2, 9)->global_center());
    EXPECT_EQ(emir(2), "ork_milisi");
    bas(gui(), isaretci, milis);
    surukle(gui(), isaretci, {1000.0, 120.0});
    birak(gui(), isaretci, {1000.0, 120.0});
    EXPECT_EQ(sahne->slota_secilecek_asker.size(), 1u);

    // The button was not left holding the pointer: the next click opens the pop-up again.
    bas(gui(), isaretci, baslangic);
    birak(gui(), isaretci, baslangic);
    EXPECT_FALSE(sahne->asker_tiklamasi_suruklemeden_engelli);
    EXPECT_NE(sahne->asker_yerlestirme_menusu.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FareVeDokunma, Surukleme, ::testing::Values(Isaretci::Fare, Isaretci::Dokunma));

// Two fingers on the battlefield moving apart by `carpan` of their distance; the first finger stays.
void sikistir(motor::Gui& gui, double baslangic_araligi, double son_araligi)
{
    const motor::Vec2 sabit{500.0, 450.0};
    gui.dispatch(motor::InputEvent::touch(0, sabit, true));
    gui.dispatch(motor::InputEvent::touch(1, sabit + motor::Vec2(baslangic_araligi, 0.0), true));
    gui.dispatch(motor::InputEvent::drag(1, sabit + motor::Vec2(son_araligi, 0.0), {}));
    gui.dispatch(motor::InputEvent::touch(1, sabit + motor::Vec2(son_araligi, 0.0), false));
    gui.dispatch(motor::InputEvent::touch(0, sabit, false));
}

TEST_F(SahneTesti, PinchScalesTheBattlefieldWithinItsLimitsAndNeverClicks)
{
    motor::Control* alan = sahne->savas_alani.get();
    sikistir(gui(), 100.0, 120.0);
    EXPECT_DOUBLE_EQ(alan->scale().x, 1.2);
    EXPECT_EQ(alan->pivot_offset(), alan->size() * 0.5);
    sikistir(gui(), 100.0, 900.0);
    EXPECT_DOUBLE_EQ(alan->scale().x, 1.4);
    EXPECT_DOUBLE_EQ(alan->scale().y, 1.4);
    sikistir(gui(), 900.0, 10.0);
    EXPECT_DOUBLE_EQ(alan->scale().x, 0.75);
    EXPECT_FALSE(sahne->coklu_dokunma_aktif);
    EXPECT_TRUE(sahne->aktif_dokunuslar.empty());
    EXPECT_DOUBLE_EQ(sahne->onceki_sikistirma_mesafesi, 0.0);
    // The scene itself never scales.
    EXPECT_EQ(sahne->scale(), motor::Vec2(1.0, 1.0));

    // A pinch that starts under a drag cancels it; lifting the fingers neither drops nor clicks.
    const motor::Vec2 buton = ordu_butonu(1)->global_center();
    const motor::Vec2 serit = hucre(1, 4)->global_center();
    gui().dispatch(motor::InputEvent::touch(0, buton, true));
    gui().dispatch(motor::InputEvent::drag(0, buton + motor::Vec2(40.0, 0.0), {}));
    ASSERT_TRUE(sahne->asker_surukleniyor);
    gui().dispatch(motor::InputEvent::touch(1, {900.0, 450.0}, true));
    EXPECT_FALSE(sahne->asker_surukleniyor);
    EXPECT_TRUE(sahne->surukleme_adayi_asker_turu.empty());
    EXPECT_EQ(sahne->surukleme_hayaleti.get(), nullptr);
    gui().dispatch(motor::InputEvent::touch(1, {900.0, 450.0}, false));
    gui().dispatch(motor::InputEvent::drag(0, serit, {}));
    gui().dispatch(motor::InputEvent::touch(0, serit, false));
    EXPECT_TRUE(sahne->slota_secilecek_asker.empty());
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);

    // The same with the finger held still on the button until it is the last one up.
    gui().dispatch(motor::InputEvent::touch(0, buton, true));
    gui().dispatch(motor::InputEvent::touch(1, {900.0, 450.0}, true));
    gui().dispatch(motor::InputEvent::touch(1, {900.0, 450.0}, false));
    gui().dispatch(motor::InputEvent::touch(0, buton, false));
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_EQ(sahne->secili_asker_turu, "ork_milisi");
    // And the button still works afterwards.
    EXPECT_TRUE(motor::tap_at(agac, buton));
    EXPECT_NE(sahne->asker_yerlestirme_menusu.get(), nullptr);
}

TEST_F(SahneTesti, MenuLayerOverAZoomedBattlefieldStaysWholeAndPressable)
{
    sikistir(gui(), 100.0, 1000.0);
    ASSERT_DOUBLE_EQ(sahne->savas_alani->scale().x, 1.4);

    bool basildi = false;
    sahne->_katman_yenile("DENEME_KATMANI");
    motor::ColorRect* katman = sahne->bolum_secim_katmani.get();
    ASSERT_NE(katman, nullptr);
    motor::Button* buton =
        sahne->_panel_butonu_ekle(katman, "DEVAM", {650.0, 780.0}, {300.0, 80.0}, [&] { basildi = true; });
    ASSERT_NE(buton, nullptr);

    EXPECT_EQ(katman->global_rect(), motor::Rect2(0.0, 0.0, motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT));
    EXPECT_EQ(buton->global_rect(), motor::Rect2(650.0, 780.0, 300.0, 80.0));
    EXPECT_TRUE(motor::press_button(buton));
    EXPECT_TRUE(basildi);
    // The zoom stays where the pinch left it.
    EXPECT_DOUBLE_EQ(sahne->savas_alani->scale().x, 1.4);
}

} // namespace
} // namespace yerlestirme_test
