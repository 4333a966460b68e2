// Chapter bosses through fast-mode turns: the rain and war cry on their periods, the slap, the volley, the
// akinci's first strike and two-lane attack, the azap's archer call and the reward paid once.
#include "yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace yetenek_test {
namespace {

TEST(KizilkanOkcu, EveryFourthActionTheRainTakesTenFromEveryEnemyPastArmourAndUsesUpTheAction)
{
    YetenekSahnesi s;
    auto okcu = s.koy("kizilkan_okcu", "portal", 1, 13, 1, 1);
    okcu->menzil = 0; // no ordinary shots: only the rain touches the enemies
    auto uzak = s.kukla("kale", 2, 1, 1000, 500);
    auto zirhli = s.kukla("kale", 1, 3, 1000, 500);
    auto zayif = s.kukla("kale", 2, 6, 10);
    s.tur_oyna(3);
    EXPECT_EQ(okcu->konum, 10);
    EXPECT_EQ(uzak->can, 1000);
    s.tur_oyna();
    EXPECT_EQ(uzak->can, 990);
    EXPECT_EQ(zirhli->can, 990);
    EXPECT_TRUE(zayif->oluyor);
    EXPECT_EQ(okcu->konum, 10) << "the rain was its whole action";
    EXPECT_EQ(s.rapor("kale:azap", "alinan"), 0) << "the report does not see the rain";
    s.tur_oyna(3);
    EXPECT_EQ(uzak->can, 990);
    s.tur_oyna();
    EXPECT_EQ(uzak->can, 980);

    // With nobody on the other side the rain still falls, and the archer does not walk in that action.
    YetenekSahnesi bos;
    auto yalniz = bos.koy("kizilkan_okcu", "portal", 1, 13, 1, 1);
    yalniz->menzil = 0;
    bos.tur_oyna(4);
    EXPECT_EQ(yalniz->konum, 10);
    bos.tur_oyna();
    EXPECT_EQ(yalniz->konum, 9);
}

TEST(KizilkanAkinci, EveryEighthActionTheWarCryTakesFifteenAndSetsFearToTwo)
{
    YetenekSahnesi s;
    auto akinci = s.koy("kizilkan_akinci", "portal", 1, 13);
    akinci->menzil = 0;
    auto korkmus = s.kukla("kale", 1, 2);
    korkmus->korku_turu = 9; // spent one per action: 1 left when the cry comes
    auto sakin = s.kukla("kale", 2, 5, 1000, 300);
    s.tur_oyna(7);
    EXPECT_EQ(sakin->can, 1000);
    EXPECT_EQ(sakin->korku_turu, 0);
    s.tur_oyna();
    EXPECT_EQ(sakin->can, 985);
    EXPECT_EQ(korkmus->can, 985);
    EXPECT_EQ(sakin->korku_turu, 2);
    EXPECT_EQ(korkmus->korku_turu, 2) << "set back to 2, not added";
}

TEST(KizilkanTokatci, TheSlapKillsAtSixHundredAndOtherwiseTakesFourFifthsRoundedUp)
{
    struct Durum
    {
        int can_slapta, kalan; // kalan 0: killed
    };
    const std::vector<Durum> durumlar = {{600, 0}, {601, 120}, {1994, 398}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto tokatci = s.koy("kizilkan_tokatci", "portal", 1, 8);
        // Armour past the slapper's damage: each ordinary slap before the special takes 1.
        auto hedef = s.kukla("kale", 1, 7, d.can_slapta + 6, 100000);
        hedef->karsi_saldiri = 4;
        s.tur_oyna(6);
        ASSERT_EQ(hedef->can, d.can_slapta);
        s.tur_oyna();
        if (d.kalan == 0) {
            EXPECT_TRUE(hedef->oluyor) << d.can_slapta;
        } else {
            EXPECT_EQ(hedef->can, d.kalan) << d.can_slapta;
            EXPECT_EQ(tokatci->can, tokatci->max_can - 7 * 4) << "every slap is answered";
        }
    }
}

TEST(KizilkanTokatci, ASlapTurnWithNobodyInFrontWalksAsUsualAndTheNextSlapComesSevenActionsLater)
{
    YetenekSahnesi s;
    auto tokatci = s.koy("kizilkan_tokatci", "portal", 1, 13, 1, 1);
    auto hedef = s.kukla("kale", 1, 5, 2000, 100000);
    s.tur_oyna(7);
    EXPECT_EQ(tokatci->ozel_tur_sayaci, 7);
    EXPECT_EQ(tokatci->konum, 6) << "walked in its slap turn";
    EXPECT_EQ(hedef->can, 1999) << "and struck after its step, an ordinary slap";
    s.tur_oyna(6);
    EXPECT_EQ(hedef->can, 1993);
    s.tur_oyna();
    EXPECT_EQ(hedef->can, 1993 - 1595);
}

TEST(KizilkanAtliOkcu, TheVolleyHitsTheFiveNearestWithOrdinaryHitsAndLocksTheSurvivors)
{
    YetenekSahnesi s;
    auto okcu = s.koy("kizilkan_atli_okcu", "portal", 1, 10);
    // Level with it in the other lane is distance 0; at equal distance its own lane comes first.
    auto yaninda = s.kukla("kale", 2, 10);
    auto kendi_seridi = s.kukla("kale", 1, 9, 1000, 100000);
    auto d1 = s.kukla("kale", 2, 9);
    auto d2 = s.kukla("kale", 2, 8);
    auto kilitli = s.kukla("kale", 2, 6);
    auto d5 = s.kukla("kale", 2, 5);
    auto d6 = s.kukla("kale", 2, 4);
    s.tur_oyna(6);
    EXPECT_EQ(kendi_seridi->can, 1000 - 6) << "six ordinary shots against its armour";
    EXPECT_EQ(yaninda->can, 1000);
    kilitli->hareket_kilit_turu = 3;
    s.tur_oyna();
    const int vurus = okcu->hasar;
    EXPECT_EQ(yaninda->can, 1000 - vurus);
    EXPECT_EQ(kendi_seridi->can, 1000 - 7);
    EXPECT_EQ(d1->can, 1000 - vurus);
    EXPECT_EQ(d2->can, 1000 - vurus);
    EXPECT_EQ(kilitli->can, 1000 - vurus);
    EXPECT_EQ(d5->can, 1000);
    EXPECT_EQ(d6->can, 1000);
    for (const auto& a : {yaninda, kendi_seridi, d1, d2})
        EXPECT_EQ(a->hareket_kilit_turu, 1);
    EXPECT_EQ(kilitli->hareket_kilit_turu, 2) << "it spent one in its own action; a higher lock stays";
    EXPECT_EQ(d5->hareket_kilit_turu, 0);
    EXPECT_EQ(s.rapor("kale:azap", "alinan"), 4 * vurus + 7) << "ordinary hits reach the report";
}

TEST(KizilkanAkinci, BeforeItsFirstStrikeHitsAnEnemyOnlyInTheOtherLaneHoldsItStillTurnAfterTurn)
{
    // Kept as intended: the two-lane finder sees the enemy, but the first strike looks at its own lane only.
    YetenekSahnesi s;
    auto akinci = s.koy("kizilkan_akinci", "portal", 1, 8, 1, 3);
    auto diger = s.kukla("kale", 2, 7);
    s.tur_oyna(6);
    EXPECT_EQ(akinci->konum, 8);
    EXPECT_FALSE(akinci->ilk_saldiri_yapti);
    EXPECT_EQ(diger->can, 1000);

    // An enemy within the strike's reach of its own lane is hit; the other lane's is not.
    auto kendi = s.kukla("kale", 1, 5);
    s.tur_oyna();
    EXPECT_TRUE(akinci->ilk_saldiri_yapti);
    EXPECT_EQ(kendi->can, 1000 - akinci->hasar);
    EXPECT_EQ(diger->can, 1000);
}

TEST(KizilkanAkinci, AfterItsFirstStrikeItHitsTheNearestEnemyOfBothLanesAndEachMayAnswer)
{
    YetenekSahnesi s;
    auto akinci = s.koy("kizilkan_akinci", "portal", 2, 8);
    auto ust = s.kukla("kale", 1, 7);
    auto alt = s.kukla("kale", 2, 7);
    ust->karsi_saldiri = alt->karsi_saldiri = 5;
    const int vurus = akinci->hasar;
    s.tur_oyna();
    EXPECT_EQ(alt->can, 1000 - vurus) << "the first strike: its own lane only";
    EXPECT_EQ(ust->can, 1000);
    EXPECT_EQ(akinci->can, akinci->max_can - 5);
    s.tur_oyna();
    EXPECT_EQ(ust->can, 1000 - vurus);
    EXPECT_EQ(alt->can, 1000 - 2 * vurus);
    EXPECT_EQ(akinci->can, akinci->max_can - 15);
}

TEST(KizilkanAzap, AKillCallsAStarOneArcherIntoAFreeCellOfTheThreeBehindIt)
{
    struct Durum
    {
        const char* ad;
        std::vector<int> dolu; // cells behind the azap (at 10, facing cell 1) already taken
        int beklenen;          // the archer's cell, 0 for none
    };
    const std::vector<Durum> durumlar = {
        {"all three taken", {11, 12, 13}, 0},
        {"only the middle one free", {11, 13}, 12},
        {"only the farthest free", {11, 12}, 13},
    };
    for (const Durum& d : durumlar) {
        // The candidates are shuffled: every draw must give the same answer.
        for (int tohum = 1; tohum <= 6; ++tohum) {
            motor::game_rng().seed(static_cast<std::uint64_t>(tohum));
            YetenekSahnesi s;
            auto azap = s.koy("kizilkan_azap", "portal", 1, 10);
            for (int konum : d.dolu)
                s.kukla("portal", 1, konum);
            auto kurban = s.kukla("kale", 1, 9, 20);
            const std::size_t once = s.askerler.size();
            s.tur_oyna();
            ASSERT_TRUE(kurban->oluyor) << d.ad;
            if (d.beklenen == 0) {
                EXPECT_EQ(s.askerler.size(), once - 1) << d.ad;
                continue;
            }
            ASSERT_EQ(s.askerler.size(), once) << d.ad;
            const auto& okcu = s.askerler.back();
            EXPECT_EQ(okcu->tur, "okcu") << d.ad;
            EXPECT_EQ(okcu->taraf, "portal") << d.ad;
            EXPECT_EQ(okcu->yildiz, 1) << d.ad;
            EXPECT_EQ(okcu->konum, d.beklenen) << d.ad << " seed " << tohum;
            (void)azap;
        }
    }
}

// Counts the profile saves instead of writing a file.
class OdulSahnesi : public YetenekSahnesi
{
public:
    int kayit = 0;
    bool _yerel_oyuncu_profilini_kaydet() override
    {
        ++kayit;
        return true;
    }
};

TEST(KizilkanOdulu, TheFirstWinOverABossPaysTechnologyOnceAndLaterWinsPayShards)
{
    OdulSahnesi s;
    ASSERT_TRUE(s._boss_bolumunu_yukle("kizilkan_tokatci"));
    s._oyunu_bitir(true);
    EXPECT_EQ(s.oyuncu_teknoloji_puani, 10000);
    EXPECT_EQ(s.ortak_asker_parcasi, 0);
    EXPECT_EQ(s.kizilkan_ilk_zaferler, (motor::Array{"kizilkan_tokatci"}));
    EXPECT_EQ(s.kayit, 1);
    // Paid once per battle, however often the end asks.
    EXPECT_EQ(s._kizilkan_zafer_odulunu_ver(), "");
    EXPECT_EQ(s.oyuncu_teknoloji_puani, 10000);

    ASSERT_TRUE(s._boss_bolumunu_yukle("kizilkan_tokatci"));
    EXPECT_EQ(s._kizilkan_zafer_odulunu_ver(), "+15 Ortak Asker Parçası");
    EXPECT_EQ(s.oyuncu_teknoloji_puani, 10000);
    EXPECT_EQ(s.ortak_asker_parcasi, 15);
    EXPECT_EQ(s.kayit, 2);

    // Another boss is a first win again.
    ASSERT_TRUE(s._boss_bolumunu_yukle("kizilkan_okcu"));
    EXPECT_EQ(s._kizilkan_zafer_odulunu_ver(), "+10.000 Kişisel Teknoloji Puanı (İlk zafer)");
    EXPECT_EQ(s.oyuncu_teknoloji_puani, 20000);

    // A kind outside the five fights, but pays nothing and saves nothing.
    ASSERT_TRUE(s._boss_bolumunu_yukle("azap"));
    EXPECT_EQ(s._kizilkan_zafer_odulunu_ver(), "");
    EXPECT_EQ(s.kayit, 3);
    EXPECT_EQ(s.oyuncu_teknoloji_puani, 20000);
}

TEST(KizilkanOdulu, TheVictoryTitleCarriesTheRewardLine)
{
    struct Baslikli : OdulSahnesi
    {
        std::string baslik;
        void _savas_sonucunu_raporla(const std::string& b) override { baslik = b; }
    };
    Baslikli s;
    ASSERT_TRUE(s._boss_bolumunu_yukle("kizilkan_azap"));
    s._oyunu_bitir(true);
    EXPECT_EQ(s.baslik, "BOSS BÖLÜMÜ TAMAMLANDI!\n+10.000 Kişisel Teknoloji Puanı (İlk zafer)");
}

} // namespace
} // namespace yetenek_test
