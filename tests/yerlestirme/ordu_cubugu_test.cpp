// The army bar's captions and states, the placement pop-up, the lane buttons and the order they leave.
#include "yerlestirme_sahnesi.hpp"

#include <vector>

namespace yerlestirme_test {
namespace {

using ::testing::Test;

struct Satir
{
    int index;
    const char* yazi;
    bool pasif;
    bool yesil;
};

TEST_F(SahneTesti, ArmyBarCaptionsShowCostStarsLockAndSelection)
{
    // Militia is the default selection.
    const std::vector<Satir> tablo = {
        {0, "Ork Milis (2E) ★★ ✅", false, true},  {1, "Ork Okçu (3E) ★", false, false},
        {2, "Zırhlı Ork (5E) 🔒", true, false},    {3, "Atlı Ork (6E) ★★★", false, false},
        {4, "Tecrübeli Ork (7E) 🔒", true, false},
    };
    EXPECT_EQ(sahne->asker_secim_label->text(), "ORKLAR");
    for (const Satir& s : tablo) {
        motor::Button* b = ordu_butonu(s.index);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->is_visible()) << s.index;
        EXPECT_EQ(b->text(), s.yazi);
        EXPECT_EQ(b->is_disabled(), s.pasif) << s.index;
        EXPECT_EQ(b->modulate(), s.yesil ? motor::Color(0.6f, 1.0f, 0.6f) : motor::Color()) << s.index;
    }

    // Selecting the archer moves the tick and the tint.
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    EXPECT_EQ(sahne->secili_asker_turu, "ork_okcu");
    EXPECT_EQ(ordu_butonu(0)->text(), "Ork Milis (2E) ★★");
    EXPECT_EQ(ordu_butonu(1)->text(), "Ork Okçu (3E) ★ ✅");
    EXPECT_EQ(ordu_butonu(0)->modulate(), motor::Color());

    // A locked button cannot be pressed, and its type is not selected by a direct call either.
    EXPECT_FALSE(motor::press_button(ordu_butonu(2)));
    sahne->_asker_secim_butonu_basildi(2);
    EXPECT_EQ(sahne->secili_asker_turu, "ork_okcu");

    // Without a race the label asks for one and every unit button is hidden.
    sahne->aktif_oyuncu_irki.clear();
    sahne->_asker_secimlerini_irka_gore_guncelle();
    EXPECT_EQ(sahne->asker_secim_label->text(), "Önce ırk seç");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ordu_butonu(i)->is_visible()) << i;

    // A language switch redraws the bar and, once the switch is over, the lane captions with their order.
    sahne->aktif_oyuncu_irki = "ork";
    sahne->_asker_secimlerini_irka_gore_guncelle();
    sahne->_slot_secildi(1);
    oyun::Dil::dil_sec("English");
    EXPECT_EQ(sahne->asker_secim_label->text(), "ORCS");
    agac.process_frame(0.0);
    EXPECT_EQ(sahne->ust_slot_butonu->text(), "UPPER LANE: " + sahne->_asker_adi_al("ork_okcu") + " ✅");
    EXPECT_EQ(ordu_butonu(1)->text(), sahne->_asker_adi_al("ork_okcu") + " (3E) ★ ✅");
}

TEST_F(SahneTesti, PopUpAndLaneButtonsSetOrdersInTheOrderTheyWereGiven)
{
    ASSERT_TRUE(motor::press_button(ordu_butonu(3))); // the rider
    motor::Panel* menu = sahne->asker_yerlestirme_menusu.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->z_index(), 100);
    // Just right of the button.
    EXPECT_EQ(menu->global_position().x, ordu_butonu(3)->global_rect().end().x + 12.0);
    EXPECT_EQ(menu->global_position().y, ordu_butonu(3)->global_position().y);
    EXPECT_EQ(motor::control_text(menu, "YERLESTIR_SLOT_1"), "Üst slota koy");
    EXPECT_EQ(motor::control_text(menu, "YERLESTIR_SLOT_2"), "Alt slota koy");

    ASSERT_TRUE(motor::press_button(menu, "YERLESTIR_SLOT_2"));
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_EQ(emir(2), "atli_ork");
    EXPECT_EQ(sahne->alt_slot_butonu->text(), "ALT SLOT: Atlı Ork ✅");

    // The pop-up never removes an order: choosing the same lane again keeps it.
    ASSERT_TRUE(motor::press_button(ordu_butonu(3)));
    ASSERT_TRUE(motor::press_button(sahne->asker_yerlestirme_menusu.get(), "YERLESTIR_SLOT_2"));
    EXPECT_EQ(emir(2), "atli_ork");

    // The lane button toggles: the militia on lane 1, then off, then on again.
    sahne->secili_asker_turu = "ork_milisi";
    ASSERT_TRUE(motor::press_button(sahne->ust_slot_butonu.get()));
    EXPECT_EQ(emir(1), "ork_milisi");
    ASSERT_TRUE(motor::press_button(sahne->ust_slot_butonu.get()));
    EXPECT_EQ(emir(1), "");
    EXPECT_EQ(sahne->ust_slot_butonu->text(), "ÜST SLOT");
    ASSERT_TRUE(motor::press_button(sahne->ust_slot_butonu.get()));

    // Lane 2 was ordered first, so the spawn stage works it first.
    const motor::Array anahtarlar = sahne->slota_secilecek_asker.keys();
    ASSERT_EQ(anahtarlar.size(), 2u);
    EXPECT_EQ(anahtarlar[0].as_int(), 2);
    EXPECT_EQ(anahtarlar[1].as_int(), 1);

    // Escape closes the pop-up; so does a press outside it.
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    ASSERT_NE(sahne->asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_TRUE(gui().dispatch(motor::InputEvent::key_event(motor::Key::Escape)));
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    motor::click_at(agac, {800.0, 880.0});
    EXPECT_EQ(sahne->asker_yerlestirme_menusu.get(), nullptr);
}

TEST_F(SahneTesti, FourLanesAndTheMapBossOwnLane)
{
    sahne->_harita_boss_slotlarini_goster();
    sahne->harita_bossu_aktif = false; // a four-lane battle that is not a map boss's
    sahne->_slot_secim_butonlarini_guncelle();
    for (int slot = 1; slot <= 4; ++slot) {
        motor::Button* b = sahne->slot_secim_butonlari[slot].get();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->is_visible()) << slot;
        EXPECT_EQ(b->global_rect(), motor::Rect2(155.0, 75.0 + (slot - 1) * 50.0, 150.0, 40.0));
        EXPECT_EQ(b->text(), "SLOT " + std::to_string(slot));
    }
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(motor::control_text(sahne->asker_yerlestirme_menusu.get(),
                                      "YERLESTIR_SLOT_" + std::to_string(slot)),
                  "Hat " + std::to_string(slot) + "'e koy");
    sahne->_asker_yerlestirme_menusunu_kapat();

    // A map-boss battle: only the own lane's button and pop-up entry; other lanes refuse orders.
    sahne->harita_bossu_aktif = true;
    sahne->_slot_secim_butonlarini_guncelle();
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_FALSE(sahne->slot_secim_butonlari[slot]->is_visible()) << slot;
    ASSERT_TRUE(motor::press_button(ordu_butonu(1)));
    motor::Panel* menu = sahne->asker_yerlestirme_menusu.get();
    EXPECT_NE(motor::find_control(menu, "YERLESTIR_SLOT_1"), nullptr);
    EXPECT_EQ(motor::find_control(menu, "YERLESTIR_SLOT_3"), nullptr);
    sahne->_slot_secildi(3);
    EXPECT_TRUE(sahne->slota_secilecek_asker.empty());
}

// After the normal start-up's two-lane refresh, a map-boss battle shows only the player's own lane button,
// at the place it was made (lanes 3 and 4 were hidden and never moved), with its lane caption.
TEST_F(SahneTesti, MapBossBattleShowsTheOwnLaneButtonWhereItWasMade)
{
    const struct
    {
        int slot;
        motor::Vec2 konum;
    } satirlar[] = {{1, {155.0, 75.0}}, {2, {155.0, 130.0}}, {3, {155.0, 215.0}}, {4, {155.0, 270.0}}};
    for (const auto& satir : satirlar) {
        sahne->_normal_savas_slotlarini_goster();
        sahne->yerel_oyuncu_slotu = satir.slot;
        sahne->_harita_boss_slotlarini_goster();
        for (int slot = 1; slot <= 4; ++slot) {
            motor::Button* b = sahne->slot_secim_butonlari[slot].get();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->is_visible(), slot == satir.slot) << satir.slot << " " << slot;
        }
        motor::Button* kendi = sahne->slot_secim_butonlari[satir.slot].get();
        EXPECT_EQ(kendi->global_position(), satir.konum) << satir.slot;
        EXPECT_EQ(kendi->text(), "SLOT " + std::to_string(satir.slot));
    }
}

TEST_F(SahneTesti, ElfAuraTogglesKeyZeroWithoutALane)
{
    sahne->secili_asker_turu = "elf_aurasi";
    sahne->_slot_secildi(2);
    EXPECT_EQ(sahne->slota_secilecek_asker.get_string(0), "elf_aurasi");
    EXPECT_FALSE(sahne->slota_secilecek_asker.has(2));
    sahne->_slot_secildi(1);
    EXPECT_TRUE(sahne->slota_secilecek_asker.empty());
}

} // namespace
} // namespace yerlestirme_test
