// End of a story battle whose profile save fails: the title stays as it is and the progress stays in memory.
#include "kayitci_sahne.hpp"

#include <gtest/gtest.h>

namespace oyun_test {
namespace {

// The profile store answers every save with a failure (it shows its own dialog for that).
struct KaydedemeyenSahne : KayitciSahne
{
    KaydedemeyenSahne() : KayitciSahne(false) {}
    bool _yerel_oyuncu_profilini_kaydet() override
    {
        ++profil_kayit_sayisi;
        return false;
    }
};

TEST(KayitHatasi, AFailedSaveAfterAStoryVictoryAddsNothingToTheTitle)
{
    KaydedemeyenSahne sahne;
    sahne.bolum_no = 3;
    sahne.en_yuksek_tamamlanan_bolum = 2;
    sahne.en_yuksek_acik_bolum = 3;
    sahne._oyunu_bitir(true);
    EXPECT_EQ(sahne.profil_kayit_sayisi, 1);
    ASSERT_EQ(sahne.basliklar.size(), 1u);
    EXPECT_EQ(sahne.basliklar[0], "BÖLÜM 3 TAMAMLANDI!\nödül 3");
    EXPECT_EQ(sahne.en_yuksek_tamamlanan_bolum, 3);
    EXPECT_EQ(sahne.en_yuksek_acik_bolum, 4);
}

} // namespace
} // namespace oyun_test
