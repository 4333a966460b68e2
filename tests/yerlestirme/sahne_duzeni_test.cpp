// Battle screen layout: on two and on four lanes every cell, button and display lies on the canvas and
// none of them covers another.
#include "yerlestirme_sahnesi.hpp"

#include <string>
#include <utility>
#include <vector>

namespace yerlestirme_test {
namespace {

// Collects the global rectangles of the visible battle controls in one named list, then checks
// each against the canvas and against every later entry. The parameter is the lane count: 2 keeps
// the layout left by the fixture's start-up, while 4 first switches the scene over.
class SahneDuzeni : public SahneTesti, public ::testing::WithParamInterface<int>
{
};

TEST_P(SahneDuzeni, NothingOverlapsAndAllIsOnTheCanvas)
{
    const int serit_sayisi = GetParam();
    if (serit_sayisi == 4) {
        sahne->_harita_boss_slotlarini_goster();
        // Cleared before the refresh, which hides the other lanes' buttons while this is set.
        sahne->harita_bossu_aktif = false; // every lane button shown
        sahne->_slot_secim_butonlarini_guncelle();
    }
    std::vector<std::pair<std::string, motor::Rect2>> kutular;
    // The assertion returns from the lambda only, so a missing control fails the test but
    // gathering goes on.
    auto ekle = [&](const std::string& ad, const motor::Control* c) {
        ASSERT_NE(c, nullptr) << ad;
        if (c->is_visible_in_tree())
            kutular.emplace_back(ad, c->global_rect());
    };
    for (int slot = 1; slot <= serit_sayisi; ++slot)
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum)
            ekle("hücre " + std::to_string(slot) + "-" + std::to_string(konum), hucre(slot, konum));
    for (int i = 0; i < 5; ++i)
        ekle("ordu " + std::to_string(i), ordu_butonu(i));
    ekle("ordu yazısı", sahne->asker_secim_label.get());
    for (int slot = 1; slot <= serit_sayisi; ++slot)
        ekle("hat düğmesi " + std::to_string(slot), sahne->slot_secim_butonlari[slot].get());
    ekle("enerji", sahne->enerji_label.get());
    ekle("enerji çubuğu", sahne->enerji_bar_arkaplan.get());
    ekle("enerji alt", sahne->enerji_alt_label.get());
    ekle("tur", motor::find_control(sahne, "TUR_BUTONU"));
    // Keeps hidden controls from hollowing out the check: on two lanes 12 controls are added
    // besides the cells, so at most three entries may be absent.
    ASSERT_GE(kutular.size(), static_cast<std::size_t>(serit_sayisi * oyun::SLOT_KONUM_SAYISI + 9));

    const motor::Rect2 tuval(0, 0, motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT);
    for (std::size_t i = 0; i < kutular.size(); ++i) {
        EXPECT_EQ(tuval.intersection(kutular[i].second), kutular[i].second) << kutular[i].first;
        for (std::size_t j = i + 1; j < kutular.size(); ++j) {
            const motor::Rect2 ortak = kutular[i].second.intersection(kutular[j].second);
            // Boxes that merely share an edge pass, as their intersection has no extent on one
            // axis.
            EXPECT_FALSE(ortak.size.x > 0 && ortak.size.y > 0) << kutular[i].first << " / " << kutular[j].first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(IkiVeDortSerit, SahneDuzeni, ::testing::Values(2, 4));

} // namespace
} // namespace yerlestirme_test
