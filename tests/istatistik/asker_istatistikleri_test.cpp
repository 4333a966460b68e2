// Unit stat table: records by star and level, the rounded-up double arithmetic, fallback, both lookup paths.
#include "veri/AskerOzellikleri.hpp"
#include "veri/AskerTablosu.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace oyun {
namespace {

// The four mode fields that scaled stats read.
struct Kip
{
    bool harita_bossu_aktif = false;
    int harita_boss_zorlugu = 1;
    bool kale_baskini_aktif = false;
    int kale_baskini_seviyesi = 1;

    void uygula(Zarvenik& s) const
    {
        s.harita_bossu_aktif = harita_bossu_aktif;
        s.aktif_harita_boss_zorlugu = harita_boss_zorlugu;
        s.kale_baskini_aktif = kale_baskini_aktif;
        s.aktif_kale_baskini_seviyesi = kale_baskini_seviyesi;
    }
};

constexpr Kip NORMAL{};
constexpr Kip harita(int zorluk)
{
    return {true, zorluk, false, 1};
}
constexpr Kip baskin(int seviye)
{
    return {false, 1, true, seviye};
}

struct Ornek
{
    const char* tur;
    int yildiz;
    Kip kip;
    int can, hasar, zirh, menzil, hareket, karsi_saldiri;
    const char* ikon;
};

// The table's own examples and one row of each group, each at the star or level that shows a rule.
const std::vector<Ornek>& ornekler()
{
    static const std::vector<Ornek> liste = {
        // Stars are brought into 1..3.
        {"ork_milisi", 0, NORMAL, 20, 4, 2, 1, 1, 3, "\U0001F479"},
        {"ork_milisi", -4, NORMAL, 20, 4, 2, 1, 1, 3, "\U0001F479"},
        {"ork_milisi", 2, NORMAL, 40, 6, 3, 1, 1, 7, "\U0001F479"},
        {"ork_milisi", 7, NORMAL, 95, 12, 6, 1, 1, 13, "\U0001F479"},
        {"zirhli_ork", 1, NORMAL, 200, 6, 25, 1, 1, 10, "\U0001F6E1\uFE0F"},
        {"atli_ork", 2, NORMAL, 240, 80, 20, 1, 3, 20, "\U0001F417"},
        {"tecrubeli_ork", 3, NORMAL, 750, 225, 120, 1, 1, 30, "\U0001FA93"},
        {"okcu_elf", 3, NORMAL, 60, 10, 2, 5, 1, 0, "\U0001F3F9"},
        {"karanlik_elf", 2, NORMAL, 200, 200, 40, 5, 1, 0, "\U0001F311"},
        {"olu_saman", 2, NORMAL, 250, 35, 25, 4, 1, 0, "\u2620\uFE0F"},
        {"ruh_emici", 3, NORMAL, 1500, 40, 15, 1, 1, 0, "\U0001F56F\uFE0F"},
        {"kan_pencesi", 3, NORMAL, 260, 30, 8, 1, 3, 0, "\U0001FA78"},
        {"kul_aticisi", 3, NORMAL, 200, 25, 7, 4, 1, 0, "\U0001F30B"},
        {"gunah_tasiyicisi", 1, NORMAL, 170, 10, 12, 1, 1, 0, "\u26D3\uFE0F"},
        {"azap_lordu", 2, NORMAL, 480, 60, 20, 1, 1, 0, "\U0001F479"},
        {"azap", 3, NORMAL, 100, 10, 3, 1, 1, 0, "\u2694\uFE0F"},
        {"okcu", 2, NORMAL, 22, 6, 0, 2, 1, 0, "\U0001F3F9"},
        {"tokatci", 1, NORMAL, 600, 70, 0, 1, 1, 0, "\u270B"},
        {"atli_okcu", 3, NORMAL, 600, 240, 45, 4, 3, 0, "\U0001F3F9"},
        // Chapter bosses ignore the star.
        {"kizilkan_okcu", 1, NORMAL, 200, 20, 5, 12, 1, 0, "\U0001FA78"},
        {"kizilkan_okcu", 3, NORMAL, 200, 20, 5, 12, 1, 0, "\U0001FA78"},
        {"kizilkan_atli_okcu", 2, NORMAL, 2000, 350, 80, 7, 3, 0, "\U0001FA78"},
        // Map bosses: three quarters of the grown value; the gorilla's 3000 x 1.35 at level 2 is 4051 in
        // double precision, so its health is 3039 and not 3038.
        {"kizilkan_goril", 3, harita(1), 2250, 19, 0, 1, 1, 0, "\U0001F98D"},
        {"kizilkan_goril", 1, harita(2), 3039, 26, 0, 1, 1, 0, "\U0001F98D"},
        {"kizilkan_goril", 1, harita(10), 33531, 294, 0, 1, 1, 0, "\U0001F98D"},
        {"kucuk_maymun", 1, harita(1), 38, 8, 0, 3, 1, 0, "\U0001F412"},
        {"kizilkan_karinca", 1, harita(3), 225, 34, 12, 2, 1, 0, "\U0001F41C"},
        {"kizilkan_karinca", 1, harita(10), 750, 113, 38, 2, 1, 0, "\U0001F41C"},
        {"kizilkan_domuz", 1, harita(10), 15501, 165, 323, 1, 2, 0, "\U0001F417"},
        {"kizilkan_kobra_yilani", 2, harita(10), 11936, 168, 51, 5, 0, 0, "\U0001F40D"},
        {"kucuk_kobra", 1, harita(10), 799, 87, 26, 3, 1, 0, "\U0001F40D"},
        // Outside a map-boss battle the map-boss entries are at level 1, but the lion keeps the last chosen
        // difficulty.
        {"kizilkan_goril", 1, {false, 7, false, 1}, 2250, 19, 0, 1, 1, 0, "\U0001F98D"},
        {"kizilkan_aslan", 1, NORMAL, 375, 15, 6, 1, 1, 0, "\U0001F981"},
        {"kizilkan_aslan", 1, {false, 5, false, 1}, 1441, 60, 26, 1, 1, 0, "\U0001F981"},
        {"kizilkan_aslan", 1, harita(10), 7753, 323, 142, 1, 1, 0, "\U0001F981"},
        // Raiders: +10 % of the level-1 base per level; 1 + 7 x 0.1 lies just above 1.7, so level 8 gives
        // 103 and 222 where the exact products are 102 and 221.
        {"viking_savasci", 1, baskin(8), 103, 17, 6, 1, 1, 0, "\U0001FA93"},
        {"fransiz_atlisi", 1, baskin(8), 222, 28, 9, 1, 4, 0, "\U0001F40E"},
        {"fransiz_atlisi", 2, baskin(10), 247, 31, 10, 1, 4, 0, "\U0001F40E"},
        {"fransiz_atlisi", 2, baskin(12), 247, 31, 10, 1, 4, 0, "\U0001F40E"},
        {"ingiliz_okcusu", 3, NORMAL, 35, 5, 1, 7, 1, 0, "\U0001F3F9"},
        {"ingiliz_okcusu", 3, {false, 1, false, 9}, 35, 5, 1, 7, 1, 0, "\U0001F3F9"},
        {"ingiliz_okcusu", 1, baskin(2), 39, 6, 2, 7, 1, 0, "\U0001F3F9"},
        {"ingiliz_okcusu", 1, baskin(10), 67, 10, 2, 7, 1, 0, "\U0001F3F9"},
        {"ingiliz_okcusu", 1, baskin(-3), 35, 5, 1, 7, 1, 0, "\U0001F3F9"},
        // Fallback: the aura has no stats of its own, nor does any key no table lists.
        {"elf_aurasi", 2, NORMAL, 1, 1, 0, 1, 1, 0, "\u2753"},
        {"ejderha", 3, harita(5), 1, 1, 0, 1, 1, 0, "\u2753"},
        {"", 1, NORMAL, 1, 1, 0, 1, 1, 0, "\u2753"},
        {"ORK_MILISI", 1, NORMAL, 1, 1, 0, 1, 1, 0, "\u2753"},
    };
    return liste;
}

std::string ornek_adi(const Ornek& o)
{
    return std::string(o.tur) + " star " + std::to_string(o.yildiz) + " boss " +
           std::to_string(o.kip.harita_bossu_aktif) + "/" + std::to_string(o.kip.harita_boss_zorlugu) +
           " raid " + std::to_string(o.kip.kale_baskini_aktif) + "/" +
           std::to_string(o.kip.kale_baskini_seviyesi);
}

TEST(AskerOzellikleri, EveryExampleGivesItsValuesThroughBothLookups)
{
    for (const Ornek& o : ornekler()) {
        Zarvenik sahne;
        o.kip.uygula(sahne);
        const motor::Dictionary d = sahne._asker_ozelliklerini_al(o.tur, o.yildiz);
        SCOPED_TRACE(ornek_adi(o));
        EXPECT_EQ(d.get_string("ikon"), o.ikon);
        EXPECT_EQ(d.get_int("can"), o.can);
        EXPECT_EQ(d.get_int("hasar"), o.hasar);
        EXPECT_EQ(d.get_int("zirh"), o.zirh);
        EXPECT_EQ(d.get_int("menzil"), o.menzil);
        EXPECT_EQ(d.get_int("hareket"), o.hareket);
        EXPECT_EQ(d.get_int("karsi_saldiri"), o.karsi_saldiri);

        const AskerIstatistigi t = sahne._asker_istatistigini_al(o.tur, o.yildiz);
        EXPECT_EQ(t.ikon, o.ikon);
        EXPECT_EQ(t.can, o.can);
        EXPECT_EQ(t.hasar, o.hasar);
        EXPECT_EQ(t.zirh, o.zirh);
        EXPECT_EQ(t.menzil, o.menzil);
        EXPECT_EQ(t.hareket, o.hareket);
        EXPECT_EQ(t.karsi_saldiri, o.karsi_saldiri);
    }
}

TEST(AskerOzellikleri, FurtherKeysStandOnlyWhereTheTableGivesThem)
{
    Zarvenik sahne;
    const motor::Dictionary azap = sahne._asker_ozelliklerini_al("azap", 3);
    EXPECT_EQ(azap.keys(),
              (motor::Array{"ikon", "can", "hasar", "zirh", "menzil", "hareket", "karsi_saldiri"}));
    EXPECT_EQ(sahne._asker_ozelliklerini_al("ejderha").size(), 7u);

    struct Atli
    {
        const char* tur;
        int yildiz, menzil;
    };
    for (const Atli& a : {Atli{"akinci", 1, 2}, Atli{"akinci", 2, 2}, Atli{"akinci", 3, 3},
                          Atli{"kizilkan_akinci", 1, 3}, Atli{"kizilkan_akinci", 3, 3}}) {
        const motor::Dictionary d = sahne._asker_ozelliklerini_al(a.tur, a.yildiz);
        EXPECT_EQ(d.size(), 9u) << a.tur << " " << a.yildiz;
        EXPECT_TRUE(d.get_bool("atli_ilk_saldiri")) << a.tur;
        EXPECT_EQ(d.get_int("ilk_saldiri_menzili"), a.menzil) << a.tur << " " << a.yildiz;
    }

    sahne.kale_baskini_aktif = true;
    sahne.aktif_kale_baskini_seviyesi = 10;
    struct Baskinci
    {
        const char* tur;
        bool zirh_yok_sayar;
        int kaos_hasar;
    };
    for (const Baskinci& b : {Baskinci{"ingiliz_okcusu", true, 0}, Baskinci{"viking_savasci", false, 0},
                              Baskinci{"fransiz_atlisi", false, 23}}) {
        const motor::Dictionary d = sahne._asker_ozelliklerini_al(b.tur, 2);
        EXPECT_EQ(d.size(), 9u) << b.tur;
        EXPECT_FALSE(d.has("atli_ilk_saldiri")) << b.tur;
        ASSERT_TRUE(d.has("zirh_yok_sayar") && d.has("kaos_hasar")) << b.tur;
        EXPECT_EQ(d.get_bool("zirh_yok_sayar", !b.zirh_yok_sayar), b.zirh_yok_sayar) << b.tur;
        EXPECT_EQ(d.get_int("kaos_hasar", -1), b.kaos_hasar) << b.tur;
    }
    EXPECT_EQ(sahne._kale_baskini_asker_ozelliklerini_al("fransiz_atlisi", 1).get_int("kaos_hasar"), 5);
    EXPECT_EQ(sahne._kale_baskini_asker_ozelliklerini_al("fransiz_atlisi", 4).get_int("kaos_hasar"), 11);

    // A key that is no raider gets the fallback with the raider keys off, whatever the level.
    const motor::Dictionary yedek = sahne._kale_baskini_asker_ozelliklerini_al("azap", 6);
    EXPECT_EQ(yedek, (motor::Dictionary{{"ikon", "\u2753"},
                                        {"can", 1},
                                        {"hasar", 1},
                                        {"zirh", 0},
                                        {"menzil", 1},
                                        {"hareket", 1},
                                        {"karsi_saldiri", 0},
                                        {"zirh_yok_sayar", false},
                                        {"kaos_hasar", 0}}));
}

TEST(AskerOzellikleri, TheRecordIsNewOnEveryCall)
{
    Zarvenik sahne;
    motor::Dictionary ilk = sahne._asker_ozelliklerini_al("ork_okcu", 2);
    ilk.set("can", 999);
    ilk.set("yeni", true);
    const motor::Dictionary ikinci = sahne._asker_ozelliklerini_al("ork_okcu", 2);
    EXPECT_EQ(ikinci.get_int("can"), 32);
    EXPECT_FALSE(ikinci.has("yeni"));
}

// Each step of the arithmetic with products that land on, just above or just below a whole number.
TEST(AskerOzellikleri, ProductsJustAboveAWholeNumberGoUp)
{
    Zarvenik sahne;
    struct Buyume
    {
        int taban, seviye;
        double oran;
        int beklenen;
    };
    for (const Buyume& b : {
             Buyume{3000, 2, 0.35, 4051}, // 3000 x 1.35 is 4050.0000000000005 in double precision
             Buyume{3000, 1, 0.35, 3000},
             Buyume{3000, 0, 0.35, 3000}, // a level below 1 counts as 1
             Buyume{3000, -5, 0.35, 3000},
             Buyume{500, 2, 0.4, 700}, // 500 x 1.4 rounds to exactly 700: no step up
             Buyume{25, 2, 0.35, 34},  // 33.75
             Buyume{1000, 10, 0.4, 20667},
             Buyume{1500, 10, 0.3, 15914},
             Buyume{0, 10, 0.35, 0},
             Buyume{10, 3, 0.0, 10},
         }) {
        EXPECT_EQ(sahne._seviye_artisli_deger_al(b.taban, b.seviye, b.oran), b.beklenen)
            << b.taban << " L" << b.seviye << " +" << b.oran;
        EXPECT_EQ(seviye_artisli_deger(b.taban, b.seviye, b.oran), b.beklenen);
    }

    struct Dogrusal
    {
        int taban, seviye, beklenen;
    };
    for (const Dogrusal& d : {
             Dogrusal{60, 8, 103},  // 102.00000000000001
             Dogrusal{130, 8, 222}, // 221.00000000000003
             Dogrusal{100, 2, 111}, // 1 + 0.1 times 100 is 110.00000000000001
             Dogrusal{10, 8, 17},   // 17 exactly
             Dogrusal{35, 8, 60},   // 59.50000000000001
             Dogrusal{60, 1, 60},
             Dogrusal{60, 0, 60}, // levels are brought into 1..10
             Dogrusal{60, 15, 114},
             Dogrusal{0, 5, 1}, // at least 1
             Dogrusal{-20, 3, 1},
         }) {
        EXPECT_EQ(sahne._kale_baskini_lineer_deger_al(d.taban, d.seviye), d.beklenen)
            << d.taban << " L" << d.seviye;
        EXPECT_EQ(kale_baskini_lineer_deger(d.taban, d.seviye), d.beklenen);
    }

    struct Dengeli
    {
        int deger, beklenen;
    };
    for (const Dengeli& d : {Dengeli{4051, 3039}, Dengeli{3000, 2250}, Dengeli{3, 3}, Dengeli{1, 1},
                             Dengeli{0, 1}, Dengeli{-8, 1}}) {
        EXPECT_EQ(sahne._harita_boss_dengeli_deger_al(d.deger), d.beklenen) << d.deger;
        EXPECT_EQ(harita_boss_dengeli_deger(d.deger), d.beklenen);
    }

    // Absurd levels stay within the int range and finish at once.
    EXPECT_EQ(seviye_artisli_deger(3000, 2000000000, 0.35), std::numeric_limits<int>::max());
    EXPECT_EQ(harita_boss_dengeli_deger(std::numeric_limits<int>::max()),
              static_cast<int>(std::ceil(std::numeric_limits<int>::max() * 0.75)));
    EXPECT_GT(harita_bossu_istatistigi(AskerTuru::kizilkan_karinca, 1 << 30).can, 0);
}

TEST(AskerOzellikleri, RaidLevelAndRaiderKeys)
{
    Zarvenik sahne;
    EXPECT_EQ(sahne._kale_baskini_seviye_al(), 1);
    sahne.aktif_kale_baskini_seviyesi = 7;
    EXPECT_EQ(sahne._kale_baskini_seviye_al(), 1); // only inside a raid battle
    sahne.kale_baskini_aktif = true;
    EXPECT_EQ(sahne._kale_baskini_seviye_al(), 7);
    sahne.aktif_kale_baskini_seviyesi = 12;
    EXPECT_EQ(sahne._kale_baskini_seviye_al(), 10);
    sahne.aktif_kale_baskini_seviyesi = 0;
    EXPECT_EQ(sahne._kale_baskini_seviye_al(), 1);

    for (const char* tur : {"ingiliz_okcusu", "viking_savasci", "fransiz_atlisi"})
        EXPECT_TRUE(sahne._kale_baskini_askeri_mi(tur)) << tur;
    for (const char* tur : {"okcu", "kizilkan_akinci", "elf_aurasi", "", "ingiliz"})
        EXPECT_FALSE(sahne._kale_baskini_askeri_mi(tur)) << tur;
}

// A scene that replaces three of the module's operations: the module must take each step through them.
class YeniSahne : public Zarvenik
{
public:
    int _harita_boss_dengeli_deger_al(int deger) override { return deger; }
    int _kale_baskini_seviye_al() override { return 8; }
    bool _kale_baskini_askeri_mi(const std::string& asker_turu) override
    {
        return asker_turu == "azap" || Zarvenik::_kale_baskini_askeri_mi(asker_turu);
    }
};

TEST(AskerOzellikleri, TheModuleTakesEveryStepThroughTheScene)
{
    YeniSahne sahne;
    EXPECT_EQ(sahne._asker_ozelliklerini_al("kizilkan_goril").get_int("can"), 3000);
    EXPECT_EQ(sahne._asker_ozelliklerini_al("viking_savasci").get_int("can"), 103);
    // Now a raider for this scene: the raider path gives it the fallback with the raider keys.
    EXPECT_EQ(sahne._asker_ozelliklerini_al("azap", 3).size(), 9u);
    EXPECT_EQ(sahne._asker_ozelliklerini_al("azap", 3).get_int("can"), 1);
}

// The typed lookup and the module's dictionary must agree on every key, star and mode.
TEST(AskerOzellikleri, TypedAndDictionaryLookupsAgreeEverywhere)
{
    std::vector<std::string> turler(ASKER_TURU_ANAHTARLARI.begin(), ASKER_TURU_ANAHTARLARI.end());
    turler.insert(turler.end(), {"", "ejderha", "Okcu"});
    std::vector<Kip> kipler = {NORMAL, {false, 6, false, 1}, {false, 1, false, 6}};
    for (int l : {-1, 1, 2, 5, 9, 10, 11}) {
        kipler.push_back(harita(l));
        kipler.push_back(baskin(l));
    }
    for (const Kip& kip : kipler) {
        Zarvenik sahne;
        kip.uygula(sahne);
        for (const std::string& tur : turler) {
            for (int yildiz = -1; yildiz <= 4; ++yildiz) {
                EXPECT_EQ(sahne._asker_istatistigini_al(tur, yildiz).sozluk(),
                          sahne._asker_ozelliklerini_al(tur, yildiz))
                    << tur << " " << yildiz << " " << kip.harita_boss_zorlugu << " "
                    << kip.kale_baskini_seviyesi;
            }
        }
    }
}

TEST(AskerOzellikleri, EveryKeyFindsItsTypeAndNearMissesFindNone)
{
    for (std::size_t i = 0; i < ASKER_TURU_SAYISI; ++i) {
        const AskerTuru tur = asker_turu_bul(ASKER_TURU_ANAHTARLARI[i]);
        EXPECT_EQ(static_cast<std::size_t>(tur), i) << ASKER_TURU_ANAHTARLARI[i];
        EXPECT_EQ(asker_turu_anahtari(tur), ASKER_TURU_ANAHTARLARI[i]);
    }
    for (const char* yok : {"", "ork_milis", "ork_milisi ", "Ork_milisi", "okcu_", "kizilkan", "elf aurasi"})
        EXPECT_EQ(asker_turu_bul(yok), AskerTuru::Bilinmeyen) << yok;
    // A key is a whole text, not a prefix of one.
    const std::string uzun = std::string("azap") + '\0';
    EXPECT_EQ(asker_turu_bul(uzun), AskerTuru::Bilinmeyen);
}

TEST(AskerOzellikleri, EveryTableRowIsTheUnitItNames)
{
    // Groups hold exactly the units the names table lists, and each unit of a group has its stat row.
    EXPECT_EQ(asker_grubu(asker_turu_bul("azap_lordu")), AskerGrubu::Irk);
    EXPECT_EQ(asker_grubu(asker_turu_bul("azap")), AskerGrubu::Osmanli);
    EXPECT_EQ(asker_grubu(asker_turu_bul("kizilkan_atli_okcu")), AskerGrubu::BolumBossu);
    EXPECT_EQ(asker_grubu(asker_turu_bul("kucuk_kobra")), AskerGrubu::HaritaBossu);
    EXPECT_EQ(asker_grubu(asker_turu_bul("fransiz_atlisi")), AskerGrubu::Baskinci);
    EXPECT_EQ(asker_grubu(asker_turu_bul("elf_aurasi")), AskerGrubu::Yok);
    EXPECT_EQ(asker_grubu(AskerTuru::Bilinmeyen), AskerGrubu::Yok);

    // Every unit of every race roster except the aura has stats of its own.
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        for (std::string_view b : ordu.birlikler) {
            if (b != "elf_aurasi") {
                EXPECT_NE(yildizli_istatistik(asker_turu_bul(b), 1).ikon, "\u2753") << b;
            }
        }
    }
}

} // namespace
} // namespace oyun
