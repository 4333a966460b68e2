// End of battle: each mode's title, the turn state it leaves, duel hand-over, raid results, draw and
// exhaustion.
#include "kayitci_sahne.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace oyun_test {
namespace {

// One way for a battle to end. kur puts a fresh scene into the mode, kazandin is the result passed
// in, and baslik is the complete title, with reward or notice lines after the line breaks.
struct BaslikDurumu
{
    const char* aciklama;
    std::function<void(KayitciSahne&)> kur;
    bool kazandin;
    std::string baslik;
};

TEST(OyunSonu, HerModunBasligi)
{
    // The two lobbies are declared ahead of the table because some rows capture them by reference.
    // Each of those rows takes a deep duplicate, so no scene can change the lobby another one
    // uses.
    const motor::Dictionary arena_lobisi{{"arena_grubu", 2}};
    const motor::Dictionary harita_lobisi{{"harita_mac", motor::Dictionary{{"kale_id", "k01"}}}};
    // Related rows differ in a single setting, which shows what that setting does to the title.
    // Level 7 adds "ödül 7", while level 51 gets the same first line and no reward.
    const std::vector<BaslikDurumu> durumlar = {
        {"story level", [](KayitciSahne& s) { s.bolum_no = 7; }, true, "BÖLÜM 7 TAMAMLANDI!\nödül 7"},
        {"story defeat", [](KayitciSahne& s) { s.bolum_no = 7; }, false, "KAYBETTİN!"},
        {"level outside 1..50 pays nothing", [](KayitciSahne& s) { s.bolum_no = 51; }, true,
         "BÖLÜM 51 TAMAMLANDI!"},
        {"castle raid victory pays nothing",
         [](KayitciSahne& s) {
             s.bolum_no = 3;
             // The raid flag without an attempt record: the title is the story one, only the
             // reward line is dropped.
             s.kale_baskini_aktif = true;
         },
         true, "BÖLÜM 3 TAMAMLANDI!"},
        {"map boss", [](KayitciSahne& s) { s.harita_bossu_aktif = true; }, true,
         "HARİTA BOSSU YENİLDİ!\nboss ödülü"},
        {"map boss defeat", [](KayitciSahne& s) { s.harita_bossu_aktif = true; }, false,
         "KAYBETTİN!\nKalan boss denemen: 3/5"},
        {"chapter boss", [](KayitciSahne& s) { s.boss_bolumu_aktif = true; }, true,
         "BOSS BÖLÜMÜ TAMAMLANDI!\nkızılkan ödülü"},
        {"patrol",
         [](KayitciSahne& s) {
             s.osmanli_devriyesi_aktif = true;
             s.aktif_devriye_seviyesi = 4;
         },
         true, "OSMANLI DEVRİYESİ YENİLDİ!\ndevriye 4"},
        {"rebel chapter",
         [](KayitciSahne& s) {
             // The commander's race turns a story level into a rebel chapter, with its own title
             // and reward; the level number is still printed.
             s.aktif_asi_komutan_irki = "elf";
             s.bolum_no = 23;
         },
         true, "ASİ KOMUTANLAR • BÖLÜM 23 TAMAMLANDI!\nasi ödülü"},
        {"plain test battle", [](KayitciSahne& s) { s.test_savasi_aktif = true; }, true,
         "TEST SAVAŞI KAZANILDI!\nTEST MAÇI: ödül ve kale sahipliği değişmedi."},
        {"boss test",
         [](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "boss";
         },
         false, "4 KİŞİLİK BOSS TESTİ KAYBEDİLDİ!\nTEST MAÇI: ödül ve kale sahipliği değişmedi."},
        {"arena",
         [&](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "pvp";
             // The arena_grubu key in the lobby marks the arena. The arena line then takes the
             // place of the notice that a test match changes nothing.
             s.aktif_test_lobisi = arena_lobisi.duplicate(true);
         },
         true, "PVP BOT MAÇI KAZANILDI!\narena galibiyet"},
        {"map-castle match",
         [&](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "kale";
             // The harita_mac entry makes this a tournament match: a defeat still brings the score
             // line and the reward line.
             s.aktif_test_lobisi = harita_lobisi.duplicate(true);
         },
         false,
         "4'E 4 KALE SAVAŞI KAYBEDİLDİ!\nKALE TURNUVASI: maç sonucu puan tablosuna işlendi.\nturnuva ödülü"},
        {"map-castle match that could not be booked",
         [&](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "kale";
             s.aktif_test_lobisi = harita_lobisi.duplicate(true);
             // With the booking switched off, both the score line and the reward line must
             // disappear, so the title never claims a result that was not entered.
             s.harita_kale_islenir = false;
         },
         true, "4'E 4 KALE SAVAŞI KAZANILDI!"},
        {"team map boss without a world",
         [](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "boss";
             // Separates a real team boss battle from the boss test above: same battle kind, but a
             // reward line and no test notice.
             s.gercek_harita_boss_lobisi_aktif = true;
         },
         true, "4 KİŞİLİK BOSS ZAFERİ!\nboss ödülü"},
        {"team map boss defeat",
         [](KayitciSahne& s) {
             s.test_savasi_aktif = true;
             s.test_savas_turu = "boss";
             s.gercek_harita_boss_lobisi_aktif = true;
         },
         false, "4 KİŞİLİK BOSS YENİLGİSİ\nBu savaşta 1 deneme harcadın."},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne;
        d.kur(sahne);
        // A pending turn count and a running start time are put in, so that the 0 and -1 expected
        // below are real resets and not values left at their defaults.
        sahne.bekleyen_pve_tur_sayisi = 4;
        sahne.aktif_tur_baslangic_ms = 1234;
        sahne._oyunu_bitir(d.kazandin);
        ASSERT_EQ(sahne.basliklar.size(), 1u) << d.aciklama;
        EXPECT_EQ(sahne.basliklar[0], d.baslik) << d.aciklama;
        EXPECT_TRUE(sahne.oyun_bitti) << d.aciklama;
        // The turn stays marked as being processed after the end, and together with the disabled
        // button this is the state the scene is left in.
        EXPECT_TRUE(sahne.tur_isleniyor) << d.aciklama;
        EXPECT_EQ(sahne.bekleyen_pve_tur_sayisi, 0) << d.aciklama;
        EXPECT_EQ(sahne.aktif_tur_baslangic_ms, -1) << d.aciklama;
        EXPECT_TRUE(sahne.tur_butonu->is_disabled()) << d.aciklama;

        // The first end decides; later ones do nothing.
        sahne._oyunu_bitir(!d.kazandin);
        // The draw goes through the same guard as a win or a loss, so it adds no second title
        // either.
        sahne._savasi_berabere_bitir();
        EXPECT_EQ(sahne.basliklar.size(), 1u) << d.aciklama;
    }
}

// Covers both edges of the story progress: winning the last level, and winning again a level that
// was passed long ago.
TEST(OyunSonu, HikayeIlerlemesi)
{
    KayitciSahne sahne(false);
    sahne.bolum_no = 50;
    sahne.en_yuksek_acik_bolum = 50;
    sahne.en_yuksek_tamamlanan_bolum = 12;
    sahne._oyunu_bitir(true);
    // Set to the level just won and not counted up by one: 12 becomes 50.
    EXPECT_EQ(sahne.en_yuksek_tamamlanan_bolum, 50);
    EXPECT_EQ(sahne.en_yuksek_acik_bolum, 50) << "never past the last level";
    EXPECT_EQ(sahne.profil_kayit_sayisi, 1);

    // A replayed level must not pull progress back. Completed stays at 8 and open at 9 after
    // winning level 3, yet the reward of level 3 is still paid.
    KayitciSahne eski(false);
    eski.bolum_no = 3;
    eski.en_yuksek_acik_bolum = 9;
    eski.en_yuksek_tamamlanan_bolum = 8;
    eski._oyunu_bitir(true);
    EXPECT_EQ(eski.en_yuksek_tamamlanan_bolum, 8);
    EXPECT_EQ(eski.en_yuksek_acik_bolum, 9);
    EXPECT_EQ(eski.basliklar[0], "BÖLÜM 3 TAMAMLANDI!\nödül 3");
}

TEST(OyunSonu, TakimBossuDunyadakiBotlariBitirir)
{
    KayitciSahne sahne(false);
    motor::Node dunya("DenemeDunyasi");
    sahne.dunya = &dunya;
    sahne.test_savasi_aktif = true;
    sahne.test_savas_turu = "boss";
    sahne.gercek_harita_boss_lobisi_aktif = true;
    // Two members, of whom only the second carries the bot mark. The local player must not show up
    // among the recorded calls.
    sahne.aktif_test_lobisi =
        motor::Dictionary{{"bot_boss_bileti", "b-9"},
                          {"uyeler", motor::Array{motor::Dictionary{{"profil_id", "yerel_oyuncu"}},
                                                  motor::Dictionary{{"profil_id", "bot_3"}, {"bot", true}}}}};
    // A lost battle is used, so closing the bots' attempts does not depend on winning.
    sahne._oyunu_bitir(false);
    // The bot is closed with its own profile id and the lobby's ticket, and the world is saved
    // once after that.
    const std::vector<std::string> beklenen = {"bot_boss_bitir:bot_3:b-9", "dunya_kaydet"};
    EXPECT_EQ(sahne.cagrilar, beklenen);
}

// In a duel both end functions hand over the winning side and a reason, and leave the battle's own
// state alone. That is why three ends in a row can be tried on one scene: the guard for a finished
// battle never sets in.
TEST(OyunSonu, DuelloSonunaDevreder)
{
    KayitciSahne sahne(false);
    sahne.kale_duello_modu = true;
    // A right building at 0 gives the reason that the castle was destroyed. With 10 health further
    // down, the same function reports exhaustion instead.
    sahne.osmanli_portal_cani = 0;
    sahne._oyunu_bitir(true);
    sahne.osmanli_portal_cani = 10;
    sahne._oyunu_bitir(false);
    sahne._savasi_berabere_bitir();
    const std::vector<std::string> beklenen = {
        "kale|Ana kale yıkıldı.",
        "portal|Ordular ve bütçeler tükendi; kalan kale canı belirledi.",
        "berabere|Ordular tükendi; kale canları eşit.",
    };
    EXPECT_EQ(sahne.duello_sonlari, beklenen);
    EXPECT_FALSE(sahne.oyun_bitti) << "the duel end settles the battle itself";
    EXPECT_TRUE(sahne.basliklar.empty());
}

// One monthly raid stage. dunya_var and kaydeder say whether there is a world and whether it
// accepts the result, sahip is the owner the world names for the castle, and asama is the stage
// out of ten.
struct BaskinDurumu
{
    const char* aciklama;
    bool dunya_var;
    bool kaydeder;
    const char* sahip;
    int asama;
    bool kazandin;
    const char* baslik;
};

TEST(OyunSonu, AylikBaskinBasliklari)
{
    // The rows fix an order of precedence. A result that could not be recorded beats everything,
    // then a defeat or a castle owned by "osmanli", and only then does the stage number choose
    // between the last-stage title and the "4/10" one.
    const std::vector<BaskinDurumu> durumlar = {
        {"stage won", true, true, "ork", 4, true, "AYLIK BASKIN · 4/10 AŞAMA SAVUNULDU"},
        {"last stage won", true, true, "ork", 10, true, "10 AŞAMA TAMAMLANDI · KALE KORUNDU"},
        {"lost", true, true, "ork", 4, false, "KALE DÜŞTÜ · OSMANLI GARNİZONU YERLEŞTİ"},
        {"won, but the world gives the castle to the garrison", true, true, "osmanli", 10, true,
         "KALE DÜŞTÜ · OSMANLI GARNİZONU YERLEŞTİ"},
        {"not saved, over all others", true, false, "osmanli", 10, true,
         "BASKIN SONUCU KAYDEDİLEMEDİ VEYA SÜRESİ DOLDU"},
        // Without a ready world node the battle still ends with a title, the report and "DEVAM".
        {"no ready world", false, true, "", 4, true, "BASKIN SONUCU KAYDEDİLEMEDİ VEYA SÜRESİ DOLDU"},
        {"no ready world, lost", false, true, "", 4, false, "BASKIN SONUCU KAYDEDİLEMEDİ VEYA SÜRESİ DOLDU"},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne;
        motor::Node dunya("DenemeDunyasi");
        // A null world stands for the case in which none is ready.
        sahne.dunya = d.dunya_var ? &dunya : nullptr;
        sahne.dunya_kaydeder = d.kaydeder;
        sahne.dunya_kale_sahibi = d.sahip;
        sahne.kale_baskini_aktif = true;
        // The stage is stored as a floating-point number, and the title must still print it as
        // "4/10" without a decimal part.
        sahne.aylik_baskin_deneme =
            motor::Dictionary{{"asama", static_cast<double>(d.asama)}, {"kale_id", "k07"}};
        sahne.bekleyen_pve_tur_sayisi = 2;
        sahne._oyunu_bitir(d.kazandin);
        ASSERT_EQ(sahne.basliklar.size(), 1u) << d.aciklama;
        EXPECT_EQ(sahne.basliklar[0], d.baslik) << d.aciklama;
        // The attempt to record is made exactly when there is a world, also in the row where
        // saving fails. The digit after the colon is the result passed in, 1 for a win.
        EXPECT_EQ(sahne.cagrildi_mi(std::string("baskin_kaydi:") + (d.kazandin ? "1" : "0")), d.dunya_var)
            << d.aciklama;
        EXPECT_TRUE(sahne.oyun_bitti) << d.aciklama;
        EXPECT_TRUE(sahne.tur_isleniyor) << d.aciklama;
        EXPECT_EQ(sahne.bekleyen_pve_tur_sayisi, 0) << d.aciklama;
        EXPECT_TRUE(sahne.tur_butonu->is_disabled()) << d.aciklama;
        // Ending twice with the same result must not add another title.
        sahne._oyunu_bitir(d.kazandin);
        EXPECT_EQ(sahne.basliklar.size(), 1u) << "recorded once: " << d.aciklama;
    }
}

TEST(OyunSonu, Berabere)
{
    KayitciSahne sahne(false);
    sahne._savasi_berabere_bitir();
    ASSERT_EQ(sahne.basliklar.size(), 1u);
    EXPECT_EQ(sahne.basliklar[0], "BERABERE!\nAsker çıkarma hakları tükendi ve kale canları eşit kaldı.");
    EXPECT_TRUE(sahne.oyun_bitti);
    EXPECT_TRUE(sahne.tur_isleniyor);

    // An arena lobby adds its own line below the common draw text.
    KayitciSahne arena(false);
    arena.test_savasi_aktif = true;
    arena.aktif_test_lobisi = motor::Dictionary{{"arena_grubu", 1}};
    arena._savasi_berabere_bitir();
    // at() throws when no title was recorded, so the test fails cleanly instead of reading past
    // the end.
    EXPECT_EQ(arena.basliklar.at(0),
              "BERABERE!\nAsker çıkarma hakları tükendi ve kale canları eşit kaldı.\narena berabere");
}

// One check for an exhausted battle. The end comes only if the battle is a lobby battle of a
// fitting kind, the player can field nothing more and no unit stands; then the two healths decide.
struct TukenmeDurumu
{
    const char* aciklama;
    const char* savas_turu; // empty: not a lobby battle
    bool oyuncu_cikarabilir;
    bool asker_ayakta;
    int sol_can;
    int sag_can;
    bool biter;
    // Only the beginning of the title; empty in rows where the battle goes on.
    const char* baslik;
};

TEST(OyunSonu, EnerjiTukenmesi)
{
    // The first two rows have no energy, no units and unequal healths, everything an end needs, so
    // only the battle kind holds them back.
    const std::vector<TukenmeDurumu> durumlar = {
        {"story battles never exhaust", "", false, false, 30, 20, false, ""},
        {"boss lobbies never exhaust", "boss", false, false, 30, 20, false, ""},
        {"the player can still field", "pvp", true, false, 30, 20, false, ""},
        {"a unit still stands", "pvp", false, true, 30, 20, false, ""},
        {"higher left health wins", "pvp", false, false, 30, 20, true, "PVP BOT MAÇI KAZANILDI!"},
        {"lower loses", "kale", false, false, 10, 20, true, "4'E 4 KALE SAVAŞI KAYBEDİLDİ!"},
        {"equal is a draw", "pvp", false, false, 20, 20, true, "BERABERE!"},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne(false);
        sahne.aktif_oyuncu_irki = "ork";
        // An empty kind means no test battle at all; the first character is enough to tell.
        sahne.test_savasi_aktif = *d.savas_turu != '\0';
        sahne.test_savas_turu = d.savas_turu;
        // Whether the player can field is expressed through spent energy: 0 leaves enough for a
        // unit, 25 does not.
        sahne.savasta_kullanilan_enerji = d.oyuncu_cikarabilir ? 0 : 25;
        // The unit belongs to the portal side, so an enemy still standing is enough to keep the
        // battle going.
        if (d.asker_ayakta)
            sahne._asker_cikar("azap", 1, "portal");
        // Left is the castle and right the portal, so 30 against 20 is a win for the player and 10
        // against 20 a defeat.
        sahne.ork_kale_cani = d.sol_can;
        sahne.osmanli_portal_cani = d.sag_can;
        // The return value has to agree with the scene's own end flag, which the next line checks.
        EXPECT_EQ(sahne._enerji_tukenmesi_savas_sonucunu_kontrol_et(), d.biter) << d.aciklama;
        EXPECT_EQ(sahne.oyun_bitti, d.biter) << d.aciklama;
        if (d.biter) {
            ASSERT_EQ(sahne.basliklar.size(), 1u) << d.aciklama;
            // rfind with start position 0 can only match at the very beginning, so this compares
            // the prefix and lets reward or notice lines follow.
            EXPECT_EQ(sahne.basliklar[0].rfind(d.baslik, 0), 0u) << sahne.basliklar[0];
        }
    }
}

} // namespace
} // namespace oyun_test
