// Unit names, short names, energy costs, race roster and title, star text: bare object and translated.
#include "yerellestirme/DilDestegi.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "veri/AskerTablosu.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace oyun {
namespace {

// Checks the lookups that turn unit and race keys into shown text, costs and rosters, called
// straight on a Zarvenik scene. Plain cases set up no language service and expect the Turkish
// source text, while fixture cases put a DilDestegi into a scene tree first and expect the same
// calls to follow the language chosen through Dil. Race titles and rosters depend on
// aktif_oyuncu_irki, so a case sets that field before it asks. Two cases leave the scene and
// compare the tables behind the lookups with each other and with the catalogue.
TEST(AskerAdlari, ABareObjectNamesUnitsInTurkishWithoutModulesOrTree)
{
    Zarvenik sahne;
    struct Ad
    {
        const char* tur;
        const char* ad;
        const char* kisa_ad;
    };
    for (const Ad& a : {
             Ad{"ork_milisi", "Ork Milis", "Milis"},
             Ad{"ork_okcu", "Ork Okçu", "Okçu"},
             Ad{"tecrubeli_ork", "Tecrübeli Ork", "Tecr."},
             Ad{"okcu_elf", "Okçu Elf", "Elf Okçu"},
             Ad{"elf_aurasi", "Elf Aurası", "Aura"},
             Ad{"karanlik_elf", "Karanlık Elf", "K.Elf"},
             Ad{"iskelet_savasci", "İskelet Savaşçı", "İsk.Sav"},
             Ad{"azap_lordu", "Azap Lordu", "Azap"},
             Ad{"okcu", "Osmanlı Okçu", "Osmanlı Okçu"}, // no short name: the display name
             Ad{"kizilkan_kobra_yilani", "Kızılkan Kobra Yılanı", "Kızılkan Kobra Yılanı"},
             Ad{"fransiz_atlisi", "Fransız Atlısı", "Fransız Atlısı"},
             Ad{"ejderha", "ejderha", "ejderha"}, // not listed: the key itself
             Ad{"", "", ""},
         }) {
        // The short name falls back in two steps: to the display name when the row has none, then
        // to the key when no row exists. So okcu gives "Osmanlı Okçu" twice and ejderha gives its
        // own key twice.
        EXPECT_EQ(sahne._asker_adi_al(a.tur), a.ad) << a.tur;
        EXPECT_EQ(sahne._asker_kisa_adi_al(a.tur), a.kisa_ad) << a.tur;
    }
    // A new scene has no race that matches a title row, so it gives the fallback title and an
    // empty roster.
    EXPECT_EQ(sahne._aktif_irk_adi_al(), "IRK SEÇİLMEDİ");
    EXPECT_TRUE(sahne._aktif_irk_askerlerini_al().empty());
    // The results are dropped on purpose: these calls run only so that the counts below can show
    // that no lookup builds a layout module, joins a tree or adds a child.
    sahne._asker_istatistigini_al("ork_okcu", 2);
    sahne._asker_enerji_maliyetini_al("ork_okcu");
    sahne._yildiz_metni_al(2);
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 0u);
    EXPECT_FALSE(sahne.is_inside_tree());
    EXPECT_EQ(sahne.child_count(), 0);
}

// The shipped catalogue behind a language service, as the program has it.
class AskerAdlariCeviri : public ::testing::Test
{
protected:
    // The service must be in the tree before a test body runs. A failed ASSERT here makes gtest
    // skip the body, so the tests can use Dil::servis() without checking it again.
    void SetUp() override
    {
        agac_.add_root_child(std::make_unique<DilDestegi>(motor::resource_path("diller/metinler.json")));
        ASSERT_NE(Dil::servis(), nullptr);
    }
    // Owns the service node, so it has to live through every translated lookup. As a fixture
    // member it is destroyed only after the test body ends.
    motor::SceneTree agac_;
};

TEST_F(AskerAdlariCeviri, NamesAndTitlesAreTranslatedButKeysAndTwoShortNamesAreNot)
{
    // The scene stays bare: the names come through the language facade alone.
    Zarvenik sahne;
    // The language is chosen after the scene is built, and changed twice more below on the same
    // scene, so a name must be resolved at each call and not kept from an earlier one.
    Dil::dil_sec("English");
    EXPECT_EQ(sahne._asker_adi_al("okcu"), "Ottoman Archer");
    EXPECT_EQ(sahne._asker_adi_al("akinci"), "Akinji");
    EXPECT_EQ(sahne._asker_kisa_adi_al("ork_milisi"), "Militia");
    EXPECT_EQ(sahne._asker_kisa_adi_al("akinci"), "Akinji");
    EXPECT_EQ(sahne._asker_kisa_adi_al("tecrubeli_ork"), "Tecr.");
    EXPECT_EQ(sahne._asker_kisa_adi_al("karanlik_elf"), "K.Elf");
    // An unlisted key is shown as it stands, even when it happens to be a catalogue text (Dil's own lookup
    // would translate it).
    ASSERT_EQ(Dil::birlik_adi("Akıncı"), "Akinji");
    // The assertion above shows that the catalogue can translate this text, so getting it back
    // unchanged proves that the name lookup matches unit keys and not display names.
    EXPECT_EQ(sahne._asker_adi_al("Akıncı"), "Akıncı");
    EXPECT_EQ(sahne._asker_kisa_adi_al("Akıncı"), "Akıncı");

    sahne.aktif_oyuncu_irki = "iblis";
    EXPECT_EQ(sahne._aktif_irk_adi_al(), "DEMONS");
    sahne.aktif_oyuncu_irki = "osmanli";
    // "osmanli" has no race title, so the fallback title is used, and that one is translated too.
    EXPECT_EQ(sahne._aktif_irk_adi_al(), "NO RACE CHOSEN");

    // The torment lord's short name is the soldier's full name in Turkish, but not in translation.
    EXPECT_EQ(sahne._asker_kisa_adi_al("azap_lordu"), "Torment");
    EXPECT_EQ(sahne._asker_adi_al("azap"), "Azap");
    Dil::dil_sec("العربية");
    EXPECT_EQ(sahne._asker_kisa_adi_al("azap_lordu"), "العذاب");
    // Both units show "Azap" in Turkish but need different Arabic words, so a lookup by that text
    // alone could not satisfy this line and the one before it.
    EXPECT_EQ(sahne._asker_adi_al("azap"), "عزب");

    Dil::dil_sec("简体中文");
    EXPECT_EQ(sahne._asker_kisa_adi_al("azap_lordu"), "折磨");
    EXPECT_EQ(sahne._asker_adi_al("okcu"), "奥斯曼弓箭手");
    EXPECT_EQ(sahne._asker_kisa_adi_al("ork_okcu"), "弓手");
    EXPECT_EQ(sahne._asker_kisa_adi_al("karanlik_elf"), "K.Elf");
    sahne.aktif_oyuncu_irki = "elf";
    EXPECT_EQ(sahne._aktif_irk_adi_al(), "精灵");
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 0u);
}

TEST_F(AskerAdlariCeviri, EveryTranslatedShortNameAndRaceTitleHasACatalogueEntry)
{
    const auto& kaynaklar = Dil::servis()->kaynak_anahtarlari();
    for (const AskerKatalogSatiri& satir : ASKER_KATALOGU) {
        // Rows without a short name show the display name, and rows marked as untranslated keep
        // their text, so neither kind needs a catalogue entry for it.
        if (!satir.kisa_ad.empty() && !satir.kisa_ad_cevrilmez) {
            EXPECT_TRUE(kaynaklar.contains(satir.kisa_ad)) << satir.kisa_ad;
        }
    }
    for (const IrkBasligi& b : IRK_BASLIKLARI)
        EXPECT_TRUE(kaynaklar.contains(b.baslik)) << b.baslik;
    EXPECT_TRUE(kaynaklar.contains(IRK_SECILMEDI_BASLIGI));
}

TEST(AskerAdlari, TheNameTableAndTheStatTableListTheSameUnits)
{
    // Sets of string views compare the characters, so row order and repeated keys do not count
    // here, only which keys occur.
    std::set<std::string_view> adlar, turler(ASKER_TURU_ANAHTARLARI.begin(), ASKER_TURU_ANAHTARLARI.end());
    for (const AdSatiri& s : BIRLIK_ADLARI)
        adlar.insert(s.anahtar);
    EXPECT_EQ(adlar, turler);
}

TEST(AskerAdlari, EnergyCosts)
{
    Zarvenik sahne;
    struct Maliyet
    {
        const char* tur;
        int enerji;
    };
    // The whole priced table, then keys without a cost of their own.
    for (const Maliyet& m : {
             Maliyet{"ork_milisi", 2},
             Maliyet{"ork_okcu", 3},
             Maliyet{"zirhli_ork", 5},
             Maliyet{"atli_ork", 6},
             Maliyet{"tecrubeli_ork", 7},
             Maliyet{"mizrakli_elf", 4},
             Maliyet{"okcu_elf", 6},
             Maliyet{"yasli_agac", 8},
             Maliyet{"elf_aurasi", 10},
             Maliyet{"karanlik_elf", 12},
             Maliyet{"iskelet_savasci", 3},
             Maliyet{"iskelet_okcu", 4},
             Maliyet{"olu_saman", 7},
             Maliyet{"ruh_emici", 9},
             Maliyet{"dehset_lordu", 10},
             Maliyet{"kor_iblisi", 4},
             Maliyet{"kan_pencesi", 6},
             Maliyet{"kul_aticisi", 7},
             Maliyet{"gunah_tasiyicisi", 9},
             Maliyet{"azap_lordu", 12},
             Maliyet{"okcu", 3},
             Maliyet{"atli_okcu", 3},
             Maliyet{"kizilkan_tokatci", 3},
             Maliyet{"kizilkan_goril", 3},
             Maliyet{"kucuk_kobra", 3},
             Maliyet{"fransiz_atlisi", 3},
             Maliyet{"ejderha", 3},
             Maliyet{"", 3},
         })
        EXPECT_EQ(sahne._asker_enerji_maliyetini_al(m.tur), m.enerji) << m.tur;

    // Two commanders cost more than a side's energy store holds, so the turn loop never affords them: as
    // the game has it, not a fault.
    EXPECT_GT(sahne._asker_enerji_maliyetini_al("karanlik_elf"), sahne.max_enerji);
    // Both units cost 12 in the table above, so these checks hold only while max_enerji stays
    // below 12.
    EXPECT_GT(sahne._asker_enerji_maliyetini_al("azap_lordu"), sahne.max_enerji);
}

TEST(AskerAdlari, RosterIsTheRaceRowItselfAndStarsAreRepeatedSigns)
{
    Zarvenik sahne;
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        sahne.aktif_oyuncu_irki = std::string(ordu.anahtar);
        const auto liste = sahne._aktif_irk_askerlerini_al();
        // Five units per race is a fixed rule here. The next check compares addresses, so a list
        // with equal contents stored elsewhere would fail it.
        ASSERT_EQ(liste.size(), 5u) << ordu.anahtar;
        EXPECT_EQ(liste.data(), ordu.birlikler.data()) << ordu.anahtar; // the same list, not a copy
    }
    sahne.aktif_oyuncu_irki = "elf";
    EXPECT_EQ(sahne._aktif_irk_askerlerini_al()[3], "elf_aurasi");
    EXPECT_EQ(sahne._aktif_irk_adi_al(), "ELFLER");
    // Race keys match exactly: "ORK" differs from a key only in case and still finds nothing.
    for (const char* irk : {"osmanli", "", "ORK"}) {
        sahne.aktif_oyuncu_irki = irk;
        EXPECT_TRUE(sahne._aktif_irk_askerlerini_al().empty()) << irk;
        EXPECT_EQ(sahne._aktif_irk_adi_al(), "IRK SEÇİLMEDİ") << irk;
    }

    EXPECT_EQ(sahne._yildiz_metni_al(3), "★★★");
    EXPECT_EQ(sahne._yildiz_metni_al(1), "★");
    // Unlike the unit stats, which bring stars into 1..3, the star text takes the count as given,
    // and zero or less gives an empty text.
    EXPECT_EQ(sahne._yildiz_metni_al(0), "");
    EXPECT_EQ(sahne._yildiz_metni_al(-2), "");
}

} // namespace
} // namespace oyun
