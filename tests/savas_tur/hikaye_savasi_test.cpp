// Whole battles in fast mode: a story level won and lost by scripted players, and a lobby battle ended by
// exhaustion.
#include "motor/rng.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

using oyun::Asker;

// A fast-mode battle scene that keeps the result title and every building strike.
class SavasSahnesi : public oyun::Zarvenik
{
public:
    struct Vurus
    {
        std::string taraf;
        int hasar;
        int once; // the struck building's health before
        int sonra;
        bool bitmisti; // the battle was already over
    };
    std::vector<Vurus> vuruslar;
    std::vector<std::string> basliklar;

    SavasSahnesi() { kale_duello_hizli = true; }

    motor::Task<> _ana_binaya_saldir(std::shared_ptr<Asker> asker) override
    {
        int& bina = asker->taraf == "kale" ? osmanli_portal_cani : ork_kale_cani;
        Vurus v{asker->taraf, asker->hasar, bina, 0, oyun_bitti};
        co_await Zarvenik::_ana_binaya_saldir(asker);
        v.sonra = bina;
        vuruslar.push_back(v);
    }
    void _savas_sonucunu_raporla(const std::string& baslik) override { basliklar.push_back(baslik); }
};

// Plays turns until the battle ends (at most `sinir` turns), choosing the same units every turn.
int oyna(SavasSahnesi& s, const std::vector<std::pair<int, std::string>>& secimler, int sinir = 300)
{
    int tur = 0;
    while (!s.oyun_bitti && tur < sinir) {
        for (const auto& [serit, asker_turu] : secimler)
            s.slota_secilecek_asker.set(serit, asker_turu);
        motor::Task<void> t = s.tur_bitir();
        EXPECT_TRUE(t.done());
        ++tur;
    }
    return tur;
}

// Every strike took the attacker's full damage off the building, none landed after the end, and the last
// strike of the winner is the one that brought the building to 0 or below.
void vuruslari_denetle(const SavasSahnesi& s, const std::string& kazanan)
{
    int kale = 50, portal = 50;
    for (const SavasSahnesi::Vurus& v : s.vuruslar) {
        ASSERT_FALSE(v.bitmisti);
        int& bina = v.taraf == "kale" ? portal : kale;
        EXPECT_EQ(v.once, bina);
        EXPECT_EQ(v.sonra, v.once - v.hasar);
        bina = v.sonra;
    }
    EXPECT_EQ(s.ork_kale_cani, kale);
    EXPECT_EQ(s.osmanli_portal_cani, portal);
    ASSERT_FALSE(s.vuruslar.empty());
    const SavasSahnesi::Vurus& son = s.vuruslar.back();
    EXPECT_EQ(son.taraf, kazanan);
    EXPECT_GT(son.once, 0);
    EXPECT_LE(son.sonra, 0);
}

void hikayeye_hazirla(SavasSahnesi& s, int bolum)
{
    motor::game_rng().seed(20260101);
    s.aktif_oyuncu_irki = "ork";
    s.ilk_savas_ipucu_goruldu = true;
    s.en_yuksek_acik_bolum = 50;
    s.asker_gelisimleri = motor::Dictionary{{"ork_milisi", motor::Dictionary{{"yildiz", 1}}},
                                            {"ork_okcu", motor::Dictionary{{"yildiz", 1}}}};
    ASSERT_TRUE(s._bolumu_yukle(bolum, "hikaye"));
}

TEST(HikayeSavasi, AScriptedPlayerSendingMilitiaOnBothLanesWinsLevelOne)
{
    SavasSahnesi s;
    hikayeye_hazirla(s, 1);
    const int turlar = oyna(s, {{1, "ork_milisi"}, {2, "ork_milisi"}});
    ASSERT_TRUE(s.oyun_bitti) << turlar;
    ASSERT_FALSE(s.basliklar.empty());
    EXPECT_EQ(s.basliklar.front().rfind("BÖLÜM 1 TAMAMLANDI!", 0), 0u) << s.basliklar.front();
    EXPECT_EQ(s.basliklar.size(), 1u);
    vuruslari_denetle(s, "kale");
    EXPECT_GT(s.ork_kale_cani, 0);
    EXPECT_EQ(s.en_yuksek_tamamlanan_bolum, 1);
    EXPECT_EQ(s.en_yuksek_acik_bolum, 50);
    // The battle stays frozen: a further press does nothing.
    EXPECT_TRUE(s.tur_isleniyor);
    const int bot_turu = s.bot_turu;
    motor::Task<void> sonra = s.tur_bitir();
    EXPECT_EQ(s.bot_turu, bot_turu);
    // Nobody fielded more than the battle's spending limit.
    EXPECT_LE(s.savasta_kullanilan_enerji, s.savas_max_enerji_kullanim_limiti);
}

TEST(HikayeSavasi, APlayerWhoSendsNobodyLosesTheCastleToTheWaves)
{
    SavasSahnesi s;
    hikayeye_hazirla(s, 3);
    const int turlar = oyna(s, {});
    ASSERT_TRUE(s.oyun_bitti) << turlar;
    EXPECT_EQ(s.basliklar, std::vector<std::string>{"KAYBETTİN!"});
    vuruslari_denetle(s, "portal");
    EXPECT_EQ(s.osmanli_portal_cani, 50);
    EXPECT_EQ(s.en_yuksek_tamamlanan_bolum, 0);
}

TEST(HikayeSavasi, ALobbyBattleInWhichNobodyCanFieldAnythingEndsByBuildingHealth)
{
    struct Durum
    {
        int sol, sag;
        std::string baslik;
    };
    for (const Durum& d : std::vector<Durum>{{30, 20, "PVP BOT MAÇI KAZANILDI!"},
                                             {10, 20, "PVP BOT MAÇI KAYBEDİLDİ!"},
                                             {20, 20, "BERABERE!"}}) {
        SavasSahnesi s;
        s.aktif_oyuncu_irki = "ork";
        s.test_savasi_aktif = true;
        s.test_savas_turu = "pvp";
        s.pvp_savasi_aktif = true;
        s.savasta_kullanilan_enerji = s.savas_max_enerji_kullanim_limiti - 1; // the cheapest unit costs 2
        s.ork_kale_cani = d.sol;
        s.osmanli_portal_cani = d.sag;
        // A last unit still stands: the battle goes on until it has fallen.
        auto son = std::make_shared<Asker>();
        son->tur = "okcu";
        son->taraf = "portal";
        son->slot = 1;
        son->konum = 13;
        son->yon = -1;
        son->can = son->max_can = 1;
        son->hareket = 0;
        son->menzil = 0;
        s.askerler = {son};
        motor::Task<void> ilk = s.tur_bitir();
        EXPECT_FALSE(s.oyun_bitti);
        s.askerler.clear();
        motor::Task<void> ikinci = s.tur_bitir();
        ASSERT_TRUE(s.oyun_bitti);
        ASSERT_FALSE(s.basliklar.empty());
        EXPECT_EQ(s.basliklar.back().rfind(d.baslik, 0), 0u) << s.basliklar.back();
        EXPECT_EQ(s.aktif_tur_baslangic_ms, -1);
        EXPECT_EQ(s.bekleyen_pve_tur_sayisi, 0);
    }
}

} // namespace
} // namespace oyun_test
