// Unit death and the main buildings: removal, hooks in order, a unit dies once, building health and
// strike-back.
#include "kayitci_sahne.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

// Fields one unit through the scene's own _asker_cikar and hands back the record that son()
// returns. The count check matters because son() is read whether or not a unit was added: if the
// call fielded nothing, a test would go on working with an older unit. Without an explicit konum
// the default -1 is passed on.
std::shared_ptr<Asker> cikar(KayitciSahne& sahne, const std::string& tur, int slot, const std::string& taraf,
                             int konum = -1)
{
    const auto once = sahne.askerler.size();
    sahne._asker_cikar(tur, slot, taraf, 1, konum);
    // EXPECT and not ASSERT, since gtest's fatal checks only compile in functions that return
    // void.
    EXPECT_EQ(sahne.askerler.size(), once + 1);
    return sahne.son();
}

// Two units of the same kind and side are fielded and only the first is killed, so the checks have
// to tell the records apart by identity and not by their values.
TEST(AskerOlumu, KayitListedenCikarTutulanKayitGecerliKalir)
{
    KayitciSahne sahne;
    sahne.resimli_asker = true;
    auto a = cikar(sahne, "azap", 1, "portal");
    auto b = cikar(sahne, "azap", 2, "portal");
    auto halka = sahne.add<motor::Label>("HALKA");
    a->aura_gorseli = halka;
    // One entry is put in so that the later check for an empty list has something to clear.
    a->kul_yaniklari = {{7, 3, 1}};
    // These weak handles are copied before the death. They follow the nodes themselves, so they
    // prove the nodes are gone, which reading a->label afterwards could not: that field may simply
    // have been reset.
    const motor::Weak<motor::CanvasItem> resim = a->label;
    const motor::Weak<motor::Label> can_yazisi = a->can_yazisi;
    // Drops what fielding the two units recorded, because the list is compared as a whole further
    // down.
    sahne.cagrilar.clear();

    motor::ConsoleCapture konsol;
    bitir(sahne._askeri_oldur(a, "Asker öldü:"));
    // Fatal on purpose: the next line indexes the list.
    ASSERT_EQ(sahne.askerler.size(), 1u);
    EXPECT_EQ(sahne.askerler[0], b);
    // The caller's handle still reads the record.
    EXPECT_TRUE(a->oluyor);
    EXPECT_EQ(a->tur, "azap");
    EXPECT_TRUE(a->kul_yaniklari.empty());
    EXPECT_FALSE(resim) << "nodes freed";
    EXPECT_FALSE(can_yazisi);
    EXPECT_FALSE(a->aura_gorseli);
    EXPECT_TRUE(konsol.contains("Asker öldü: azap"));
    // The order is part of the contract. The loss is booked first and the death animation comes
    // last; an extra, missing or swapped call fails the comparison.
    const std::vector<std::string> beklenen = {
        "rapor_deger:azap:kayip:1", "kul_sil", "ses:olum", "gunah", "nekromansir:listede", "animasyon:olum",
    };
    EXPECT_EQ(sahne.cagrilar, beklenen);

    // A unit dies once: one loss, one sound.
    sahne.cagrilar.clear();
    bitir(sahne._askeri_oldur(a, "Asker öldü:"));
    // A null unit is accepted too, and neither records a call nor touches the list.
    bitir(sahne._askeri_oldur(nullptr, "Asker öldü:"));
    EXPECT_TRUE(sahne.cagrilar.empty());
    EXPECT_EQ(sahne.askerler.size(), 1u);
}

TEST(AskerOlumu, OlmekteOlaninHalkasiYineGider)
{
    KayitciSahne sahne(false);
    auto a = cikar(sahne, "azap", 1, "portal");
    // Set by hand while the unit is still listed, which is the state a second call meets when the
    // first has not finished.
    a->oluyor = true;
    // The test keeps its own weak handle, so the last check sees the node being freed and not just
    // the record's field being emptied.
    motor::Weak<motor::Label> halka = sahne.add<motor::Label>("HALKA");
    a->aura_gorseli = halka.get();
    bitir(sahne._askeri_oldur(a, "Asker öldü:"));
    EXPECT_FALSE(halka);
    EXPECT_EQ(sahne.askerler.size(), 1u) << "the first call removes it, not this one";
}

// Units whose kind equals aktif_harita_boss_turu count as the boss. With two of them the battle
// must outlive the first death and end on the second.
TEST(AskerOlumu, SonHaritaBossuOlunceSavasKazanilir)
{
    KayitciSahne sahne(false);
    sahne.harita_bossu_aktif = true;
    sahne.aktif_harita_boss_turu = "kizilkan_domuz";
    auto boss1 = cikar(sahne, "kizilkan_domuz", 1, "portal");
    auto boss2 = cikar(sahne, "kizilkan_domuz", 2, "portal");
    // This castle unit still stands when the second boss dies, so the win comes from there being
    // no boss left and not from an empty list.
    cikar(sahne, "ork_milisi", 1, "kale");
    // With both bosses alive, the one fielded first is found.
    EXPECT_EQ(sahne._harita_boss_askeri_bul(), boss1);
    bitir(sahne._askeri_oldur(boss1, "Harita bossu öldü:"));
    EXPECT_FALSE(sahne.oyun_bitti);
    EXPECT_EQ(sahne._harita_boss_askeri_bul(), boss2);
    bitir(sahne._askeri_oldur(boss2, "Harita bossu öldü:"));
    EXPECT_TRUE(sahne.oyun_bitti);
    ASSERT_EQ(sahne.basliklar.size(), 1u);
    EXPECT_EQ(sahne.basliklar[0], "HARİTA BOSSU YENİLDİ!\nboss ödülü");
}

TEST(AskerOlumu, YasayanAskerSayimi)
{
    KayitciSahne sahne(false);
    EXPECT_FALSE(sahne._tarafin_yasayan_askeri_var_mi("kale"));
    auto a = cikar(sahne, "azap", 1, "kale");
    EXPECT_TRUE(sahne._tarafin_yasayan_askeri_var_mi("kale"));
    EXPECT_FALSE(sahne._tarafin_yasayan_askeri_var_mi("portal"));
    // The unit stays in the list at 0 health, so being listed is not enough to count as living.
    a->can = 0;
    EXPECT_FALSE(sahne._tarafin_yasayan_askeri_var_mi("kale"));
    // Health goes back above zero so that the dying mark alone has to rule the unit out.
    a->can = 5;
    a->oluyor = true;
    EXPECT_FALSE(sahne._tarafin_yasayan_askeri_var_mi("kale"));
}

// One blow against a main building. A building that is not hit stays at 50, so the first row reads
// 50 - 4 = 46 for the portal and 50 for the castle.
struct BinaDurumu
{
    const char* aciklama;
    const char* taraf;
    int konum;
    int hasar;
    int can;
    const char* irk;        // the player's race
    const char* duello_sag; // right side of a castle duel, empty outside one
    bool baskin;
    int beklenen_portal;
    int beklenen_kale;
    // Not held at zero: an attacker with 2 health that takes the strike-back of 3 ends at -1.
    int beklenen_saldiran_can;
    bool saldiran_olur;
};

TEST(AnaBina, HasarVeKarsiDarbe)
{
    // In the strike-back rows the attacker's own blow still lands. An enemy with 3 damage on cell
    // 1 takes the castle from 50 to 47 and then drops from 9 to 6 itself.
    const std::vector<BinaDurumu> durumlar = {
        {"player unit at the gate", "kale", 12, 4, 9, "ork", "", false, 46, 50, 9, false},
        {"the full damage, no armour", "kale", 13, 7, 9, "ork", "", false, 43, 50, 9, false},
        {"enemy on the orc castle's door cell is hit back", "portal", 1, 3, 9, "ork", "", false, 50, 47, 6,
         false},
        {"and dies of it at 2 health", "portal", 1, 3, 2, "ork", "", false, 50, 47, -1, true},
        {"from cell 2 nothing hits back", "portal", 2, 3, 2, "ork", "", false, 50, 47, 2, false},
        {"other races never hit back", "portal", 1, 3, 2, "elf", "", false, 50, 47, 2, false},
        {"a raid gate cannot be struck", "kale", 13, 8, 9, "ork", "", true, 50, 50, 9, false},
        {"an orc duel opponent hits back on cell 13", "kale", 13, 3, 9, "elf", "ork", false, 47, 50, 6,
         false},
        {"any other duel opponent does not", "kale", 13, 3, 9, "elf", "elf", false, 47, 50, 9, false},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne(false);
        sahne.aktif_oyuncu_irki = d.irk;
        sahne.kale_baskini_aktif = d.baskin;
        // Looks at the first character, so a row outside a duel must give an empty string and
        // never a null pointer.
        if (*d.duello_sag) {
            sahne.kale_duello_modu = true;
            sahne.kale_duello_mac = motor::Dictionary{{"sol", motor::Dictionary{{"irk", d.irk}}},
                                                      {"sag", motor::Dictionary{{"irk", d.duello_sag}}}};
        }
        auto a = cikar(sahne, "azap", 1, d.taraf, d.konum);
        // Damage and health are overwritten after fielding, so the expected numbers do not depend
        // on the kind's own values.
        a->hasar = d.hasar;
        a->can = d.can;
        bitir(sahne._ana_binaya_saldir(a));
        EXPECT_EQ(sahne.osmanli_portal_cani, d.beklenen_portal) << d.aciklama;
        EXPECT_EQ(sahne.ork_kale_cani, d.beklenen_kale) << d.aciklama;
        EXPECT_EQ(a->can, d.beklenen_saldiran_can) << d.aciklama;
        EXPECT_EQ(a->oluyor, d.saldiran_olur) << d.aciklama;
        // The attacker is the only unit in the scene, so the list is empty exactly when it died.
        EXPECT_EQ(sahne.askerler.empty(), d.saldiran_olur) << d.aciklama;
        // Both sounds are expected in every row, also in the raid row where the gate loses
        // nothing.
        EXPECT_TRUE(sahne.cagrildi_mi("saldiri_sesi")) << d.aciklama;
        EXPECT_TRUE(sahne.cagrildi_mi("ses:bina")) << d.aciklama;
    }
}

TEST(AnaBina, KapiDusunceSavasBiter)
{
    KayitciSahne sahne(false);
    sahne.osmanli_portal_cani = 5;
    auto a = cikar(sahne, "azap", 1, "kale", 13);
    a->hasar = 7;
    bitir(sahne._ana_binaya_saldir(a));
    EXPECT_TRUE(sahne.oyun_bitti);
    // The report gets the full 7, although the gate had only 5 left.
    EXPECT_TRUE(sahne.cagrildi_mi("rapor_deger:azap:verilen:7"));
    ASSERT_EQ(sahne.basliklar.size(), 1u);
    // After the end nothing strikes any more.
    bitir(sahne._ana_binaya_saldir(a));
    // 5 - 7 = -2 is kept as it is; a second blow that landed would have made it -9.
    EXPECT_EQ(sahne.osmanli_portal_cani, -2);

    // The other side, in a scene of its own because the first one has ended. Here 3 - 3 = 0, so
    // reaching exactly zero already counts as fallen.
    KayitciSahne kayip(false);
    kayip.ork_kale_cani = 3;
    auto d = cikar(kayip, "azap", 1, "portal", 4);
    d->hasar = 3;
    bitir(kayip._ana_binaya_saldir(d));
    EXPECT_TRUE(kayip.oyun_bitti);
    ASSERT_EQ(kayip.basliklar.size(), 1u);
    EXPECT_EQ(kayip.basliklar[0], "KAYBETTİN!");
}

TEST(AnaBina, HaritaBossuKapidanOnceVurulur)
{
    KayitciSahne sahne(false);
    sahne.harita_bossu_aktif = true;
    sahne.aktif_harita_boss_turu = "kizilkan_domuz";
    // Boss and attacker are fielded in different slots, and the blow at the building still finds
    // the boss.
    auto boss = cikar(sahne, "kizilkan_domuz", 3, "portal");
    boss->can = 10;
    boss->zirh = 6;
    auto a = cikar(sahne, "ork_milisi", 1, "kale", 13);
    a->hasar = 4; // at least 1 through the armour
    bitir(sahne._ana_binaya_saldir(a));
    // 4 damage against 6 armour would be below zero, so the minimum of 1 applies: 10 - 1 = 9.
    EXPECT_EQ(boss->can, 9);
    EXPECT_EQ(sahne.osmanli_portal_cani, 50);
    // The report carries the 1 that landed and not the 4 that was dealt out; the 6 equals the
    // boss's armour.
    EXPECT_TRUE(sahne.cagrildi_mi("rapor_hasar:ork_milisi>kizilkan_domuz:1:6"));

    // Now 20 - 6 = 14 gets through, more than the 9 health left.
    a->hasar = 20;
    bitir(sahne._ana_binaya_saldir(a));
    EXPECT_TRUE(boss->oluyor);
    EXPECT_TRUE(sahne.oyun_bitti);
    EXPECT_EQ(sahne.basliklar.size(), 1u) << "the strike's own end call does nothing more";

    // No boss left but the battle goes on: the gate takes the blow.
    KayitciSahne bos(false);
    bos.harita_bossu_aktif = true;
    bos.aktif_harita_boss_turu = "kizilkan_domuz";
    auto b = cikar(bos, "ork_milisi", 1, "kale", 13);
    b->hasar = 4;
    bitir(bos._ana_binaya_saldir(b));
    EXPECT_EQ(bos.osmanli_portal_cani, 46);
}

TEST(AnaBina, CanYazilari)
{
    KayitciSahne sahne;
    auto* sol = sahne.add<motor::Label>("SOL");
    auto* sag = sahne.add<motor::Label>("SAG");
    sahne.ork_kale_label = sol;
    sahne.osmanli_portal_label = sag;
    auto* kale_resmi = sahne.add<motor::TextureRect>("KALE_RESMI");
    kale_resmi->set_rect({{100.0, 300.0}, {200.0, 100.0}});
    sahne.ork_kale_arkaplan = kale_resmi;

    sahne.aktif_oyuncu_irki = "elf";
    sahne.osmanli_portal_cani = -2;
    sahne._kale_canlarini_guncelle();
    EXPECT_EQ(sol->text(), "Elf Evi: 50");
    EXPECT_EQ(sag->text(), "Portal: -2");
    // The text is centred over the picture: 70 + 260 / 2 and 100 + 200 / 2 are both 200. Its lower
    // edge at 229 + 40 = 269 stays 31 above the picture's top at 300.
    EXPECT_EQ(sol->position(), (motor::Vec2{70.0, 229.0}));
    EXPECT_EQ(sol->size(), (motor::Vec2{260.0, 40.0}));
    EXPECT_EQ(sol->z_index(), 180);

    sahne.aktif_oyuncu_irki = "nekromans";
    sahne._kale_canlarini_guncelle();
    EXPECT_EQ(sol->text(), "Nekromans\nMezarlığı: 50");
    EXPECT_EQ(sol->position(), (motor::Vec2{155.0, 185.0}));

    sahne.aktif_oyuncu_irki = "ork";
    // A test battle of the "kale" kind replaces both building names by team names, whatever the
    // race; the "boss" kind further down keeps "Portal".
    sahne.test_savasi_aktif = true;
    sahne.test_savas_turu = "kale";
    sahne._kale_canlarini_guncelle();
    EXPECT_EQ(sol->text(), "Saldıran Takım: 50");
    EXPECT_EQ(sag->text(), "Savunan Takım: -2");
    sahne.test_savas_turu = "boss";
    sahne._kale_canlarini_guncelle();
    EXPECT_EQ(sag->text(), "Portal: -2");

    // The test battle is still switched on here, so this also shows that the duel texts win over
    // it. They show -2 health as 0, unlike the plain texts above.
    sahne.kale_duello_modu = true;
    sahne.kale_duello_mac = motor::Dictionary{{"sol", motor::Dictionary{{"irk", "elf"}}},
                                              {"sag", motor::Dictionary{{"irk", "ork"}}}};
    sahne._kale_canlarini_guncelle();
    EXPECT_EQ(sol->text(), "ELF · 50/50");
    EXPECT_EQ(sag->text(), "ORK · 0/50");

    EXPECT_EQ(sahne._oyuncu_kale_adi_al(), "Ork Kalesi");
    sahne.aktif_oyuncu_irki = "iblis";
    EXPECT_EQ(sahne._oyuncu_kale_adi_al(), "İblis Kapısı");
    // An empty race falls back to the orc castle's name.
    sahne.aktif_oyuncu_irki.clear();
    EXPECT_EQ(sahne._oyuncu_kale_adi_al(), "Ork Kalesi");
}

} // namespace
} // namespace oyun_test
