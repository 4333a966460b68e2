// Lanes and cells: the two- and four-lane layouts, their measures, the saved designed places and fast mode.
#include "kayitci_sahne.hpp"

#include <gtest/gtest.h>

#include <string>

namespace oyun_test {
namespace {

// Checks the battlefield's cell grid in its two layouts, the normal one with two lanes and the
// boss one with four, each lane having 13 cells. A test saves the designed cell places first. The
// boss call then shrinks cells to nine tenths and sets them out on a computed grid, and the normal
// call puts the saved rectangles back. Cells are looked up by lane and place, and the lookup gives
// null where no node exists. In fast mode the lane count still changes but no node is added.
int gorunen_hucre_sayisi(KayitciSahne& sahne)
{
    int sayi = 0;
    for (int slot = 1; slot <= oyun::HARITA_BOSS_SLOT_SAYISI; ++slot)
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum)
            if (auto* h = sahne._slot_node_al(slot, konum); h && h->is_visible())
                ++sayi;
    return sayi;
}

// Compares with a tolerance because the expected places are built from products with 0.9, which
// doubles do not hold exactly.
void yakin(motor::Vec2 a, motor::Vec2 b, const char* ne)
{
    EXPECT_NEAR(a.x, b.x, 1e-9) << ne;
    EXPECT_NEAR(a.y, b.y, 1e-9) << ne;
}

TEST(SavasAlani, IkiVeDortSeritDuzeni)
{
    KayitciSahne sahne;
    sahne._normal_slot_pozisyonlarini_kaydet();
    ASSERT_EQ(sahne.normal_slot_orijinal_pozisyonlari.size(), 26u);
    // These rectangles are copied before the boss layout moves the cells, so they still hold the
    // designed values when the restore is checked.
    const motor::Rect2 tasarim_1_1 = sahne._slot_node_al(1, 1)->rect();
    const motor::Rect2 tasarim_2_13 = sahne._slot_node_al(2, 13)->rect();
    const motor::Rect2 tasarim_1_2 = sahne._slot_node_al(1, 2)->rect();
    const double genislik = tasarim_1_1.size.x * 0.9;
    const double yukseklik = tasarim_1_1.size.y * 0.9;
    // The gap is the second cell's left edge minus the first cell's right edge, scaled by the same
    // 0.9 as the cells.
    const double aralik = (tasarim_1_2.position.x - tasarim_1_1.position.x - tasarim_1_1.size.x) * 0.9;

    sahne._harita_boss_slotlarini_goster();
    EXPECT_EQ(sahne.aktif_savas_slot_sayisi, 4);
    EXPECT_TRUE(sahne.harita_bossu_aktif);
    EXPECT_EQ(gorunen_hucre_sayisi(sahne), 52);
    ASSERT_NE(sahne._slot_node_al(4, 13), nullptr);
    EXPECT_EQ(sahne._slot_node_al(4, 13)->name(), "SLOT4-13");
    // Cell 5 stands four steps right of x 195 and lane 3 two steps below y -10. The row gap is a
    // fixed 5.4, while the column gap comes from the design.
    yakin(sahne._slot_node_al(3, 5)->position(),
          {195.0 + 4 * (genislik + aralik), -10.0 + 2 * (yukseklik + 5.4)}, "lane 3 cell 5");
    yakin(sahne._slot_node_al(1, 1)->size(), {genislik, yukseklik}, "scaled size");
    const auto* cift = dynamic_cast<motor::ColorRect*>(sahne._slot_node_al(2, 1));
    ASSERT_NE(cift, nullptr);
    EXPECT_NEAR(cift->color().a, 0.38, 1e-6);
    EXPECT_NEAR(cift->color().r, 0.12, 1e-6);
    EXPECT_NEAR(dynamic_cast<motor::ColorRect*>(sahne._slot_node_al(3, 1))->color().r, 0.18, 1e-6);

    // Run again: no second set of cells, and the same board (measured from the designed places, not from
    // the cells it already shrank).
    const int cocuk_sayisi = sahne.savas_alani->child_count();
    sahne._harita_boss_slotlarini_goster();
    EXPECT_EQ(sahne.savas_alani->child_count(), cocuk_sayisi);
    yakin(sahne._slot_node_al(1, 1)->size(), {genislik, yukseklik}, "size after a second run");
    yakin(sahne._slot_node_al(3, 5)->position(),
          {195.0 + 4 * (genislik + aralik), -10.0 + 2 * (yukseklik + 5.4)}, "place after a second run");

    sahne._normal_savas_slotlarini_goster();
    EXPECT_EQ(sahne.aktif_savas_slot_sayisi, 2);
    EXPECT_FALSE(sahne.harita_bossu_aktif);
    EXPECT_EQ(gorunen_hucre_sayisi(sahne), 26);
    // The extra lanes are hidden, not deleted: the lookup still returns a node here.
    EXPECT_FALSE(sahne._slot_node_al(3, 1)->is_visible());
    EXPECT_EQ(sahne._slot_node_al(1, 1)->rect().position, tasarim_1_1.position);
    EXPECT_EQ(sahne._slot_node_al(1, 1)->rect().size, tasarim_1_1.size);
    EXPECT_EQ(sahne._slot_node_al(2, 13)->rect().position, tasarim_2_13.position);
}

TEST(SavasAlani, TasarimHucresiYokkenVarsayilanOlculer)
{
    KayitciSahne sahne;
    // With the first cell gone there is nothing to measure, so the defaults apply: 63 by 59.4 with
    // a gap of 3.6. The boss layout also fills the hole, since all 52 cells are visible
    // afterwards.
    sahne._slot_node_al(1, 1)->free();
    sahne._normal_slot_pozisyonlarini_kaydet();
    EXPECT_EQ(sahne.normal_slot_orijinal_pozisyonlari.size(), 25u);
    sahne._harita_boss_slotlarini_goster();
    EXPECT_EQ(gorunen_hucre_sayisi(sahne), 52);
    yakin(sahne._slot_node_al(1, 1)->size(), {63.0, 59.4}, "fallback size");
    // Twelve steps of 63 + 3.6 from x 195 give 994.2. Lane 4 is three steps of 59.4 + 5.4 below
    // -10, which gives 184.4.
    yakin(sahne._slot_node_al(1, 13)->position(), {994.2, -10.0}, "cell 13");
    yakin(sahne._slot_node_al(4, 1)->position(), {195.0, 184.4}, "lane 4");

    // A second cell left of the first one's right edge: the gap falls back to 4 (3.6 scaled).
    KayitciSahne ust_uste;
    // The first cell ends at x 180 and the second starts at 150, a gap of -30. Used as it is, it
    // would make the scaled cells overlap.
    ust_uste._slot_node_al(1, 1)->set_rect({{100.0, 0.0}, {80.0, 50.0}});
    ust_uste._slot_node_al(1, 2)->set_rect({{150.0, 0.0}, {80.0, 50.0}});
    ust_uste._normal_slot_pozisyonlarini_kaydet();
    ust_uste._harita_boss_slotlarini_goster();
    yakin(ust_uste._slot_node_al(1, 2)->position(), {195.0 + 72.0 + 3.6, -10.0}, "gap fallback");
}

TEST(SavasAlani, NumaralarGizlenirVeMerkezler)
{
    KayitciSahne sahne;
    auto* numara = dynamic_cast<motor::Label*>(sahne._slot_node_al(1, 1)->find_child("NUMARA"));
    ASSERT_NE(numara, nullptr);
    EXPECT_TRUE(numara->is_visible());
    sahne._slot_numaralarini_gizle();
    EXPECT_FALSE(numara->is_visible());

    motor::Control kutu;
    kutu.set_rect({{10.0, 20.0}, {100.0, 40.0}});
    // A control's centre is its position plus half its size, (10 + 50, 20 + 20). A Node2D has no
    // size, so its position is the answer, and null gives the origin.
    EXPECT_EQ(sahne._kontrol_merkezi_al(&kutu), (motor::Vec2{60.0, 40.0}));
    motor::Node2D nokta;
    nokta.set_position({7.0, 8.0});
    EXPECT_EQ(sahne._kontrol_merkezi_al(&nokta), (motor::Vec2{7.0, 8.0}));
    EXPECT_EQ(sahne._kontrol_merkezi_al(nullptr), (motor::Vec2{0.0, 0.0}));
}

TEST(SavasAlani, HizliModdaDugumlereDokunulmaz)
{
    KayitciSahne sahne;
    sahne.kale_duello_hizli = true;
    const int cocuk_sayisi = sahne.savas_alani->child_count();
    sahne._harita_boss_slotlarini_goster();
    EXPECT_EQ(sahne.aktif_savas_slot_sayisi, 4);
    EXPECT_EQ(sahne.savas_alani->child_count(), cocuk_sayisi);
    // Lane 3 has no nodes here although four lanes count as active, so callers in fast mode must
    // expect null.
    EXPECT_EQ(sahne._slot_node_al(3, 1), nullptr);
    sahne._normal_savas_slotlarini_goster();
    EXPECT_EQ(sahne.aktif_savas_slot_sayisi, 2);
}

} // namespace
} // namespace oyun_test
