// The report's rows: a fight between units spawned and fought by the engine's own routines, a whole fast-mode
// story battle, and the counters' edge cases.
#include "rapor_sahnesi.hpp"

#include "motor/console.hpp"
#include "motor/rng.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rapor_test {
namespace {

using oyun::Asker;

// A hidden fast-mode battle scene outside any tree, as the world's match runner makes them.
class HizliSahne : public oyun::Zarvenik
{
public:
    // Deaths as the engine starts them, by "side:type" (a second call for the same unit is not a death).
    std::map<std::string, int> olumler;
    // Units that entered, by "side:type".
    std::map<std::string, int> cikanlar;

    HizliSahne() { kale_duello_hizli = true; }

    motor::Task<> _askeri_oldur(std::shared_ptr<Asker> asker, std::string yazi) override
    {
        if (asker && !asker->oluyor)
            ++olumler[asker->taraf + ":" + asker->tur];
        co_await Zarvenik::_askeri_oldur(asker, std::move(yazi));
    }
    void _asker_cikar(const std::string& t, int slot, const std::string& taraf, int yildiz, int ozel) override
    {
        const std::size_t once = askerler.size();
        Zarvenik::_asker_cikar(t, slot, taraf, yildiz, ozel);
        if (askerler.size() > once)
            ++cikanlar[taraf + ":" + t];
    }
};

motor::Dictionary satir(const oyun::Zarvenik& s, const std::string& anahtar)
{
    return s.savas_raporu.get_dictionary(anahtar);
}

std::int64_t deger(const oyun::Zarvenik& s, const std::string& anahtar, const std::string& alan)
{
    return satir(s, anahtar).get_int(alan, 0);
}

std::vector<std::string> anahtarlar(const oyun::Zarvenik& s)
{
    std::vector<std::string> k;
    for (const auto& [anahtar, _] : s.savas_raporu)
        k.push_back(anahtar.as_string());
    return k;
}

void bitir(motor::Task<> t)
{
    ASSERT_TRUE(t.done());
}

TEST(SavasRaporu, AFightOfRealUnitsIsBookedByAttackerTargetAndBuilding)
{
    HizliSahne s;
    s.aktif_oyuncu_irki = "ork";
    s._asker_cikar("ork_milisi", 1, "kale", 1, 6);
    s._asker_cikar("azap", 1, "portal", 1, 7);
    s._asker_cikar("okcu", 2, "portal", 1, 1);
    ASSERT_EQ(s.askerler.size(), 3u);
    std::shared_ptr<Asker> milis = s.askerler[0], azap = s.askerler[1], okcu = s.askerler[2];
    const int milis_can = milis->can, azap_can = azap->can;
    const int engel = s._hedefe_ham_hasar_hesapla(milis.get(), azap.get()) -
                      s._hedefe_hasar_hesapla(milis.get(), azap.get());

    // The militia hits until the azap falls (or falls itself to the counters).
    int vurus = 0;
    while (s.askerler_icinde_mi(azap.get()) && s.askerler_icinde_mi(milis.get()) && vurus < 50) {
        bitir(s._saldiri_yap(milis, azap));
        ++vurus;
    }
    ASSERT_GT(vurus, 0);
    // The archer at the castle's door strikes it, and the orc castle strikes back.
    const int kale_cani = s.ork_kale_cani;
    bitir(s._ana_binaya_saldir(okcu));
    ASSERT_LT(s.ork_kale_cani, kale_cani);
    // The player's elf aura heals with no unit of its kind on the field.
    s._savas_raporu_iyilesme_kaydet(kaynak("kale", "elf_aurasi"), 7);

    EXPECT_EQ(anahtarlar(s),
              (std::vector<std::string>{"kale:ork_milisi", "portal:azap", "portal:okcu", "kale:elf_aurasi"}));
    // Damage is counted up to the health the unit had, from both ends of every hit.
    const int azap_kaybi = azap_can - std::max(0, azap->can);
    const int milis_kaybi = milis_can - std::max(0, milis->can);
    ASSERT_GT(azap_kaybi, 0);
    EXPECT_EQ(deger(s, "kale:ork_milisi", "verilen"), azap_kaybi);
    EXPECT_EQ(deger(s, "portal:azap", "alinan"), azap_kaybi);
    EXPECT_EQ(deger(s, "portal:azap", "zirh"), static_cast<std::int64_t>(engel) * vurus);
    EXPECT_EQ(deger(s, "portal:azap", "verilen"), milis_kaybi);
    EXPECT_EQ(deger(s, "kale:ork_milisi", "alinan"), milis_kaybi);
    const bool azap_oldu = !s.askerler_icinde_mi(azap.get());
    EXPECT_EQ(deger(s, "portal:azap", "kayip"), azap_oldu ? 1 : 0);
    EXPECT_EQ(satir(s, "kale:ork_milisi").has("kayip"), !s.askerler_icinde_mi(milis.get()));
    // A building has no row: the strike is the archer's damage dealt, the strike-back what it took.
    EXPECT_EQ(deger(s, "portal:okcu", "verilen"), kale_cani - s.ork_kale_cani);
    EXPECT_EQ(deger(s, "portal:okcu", "alinan"), 3);
    EXPECT_EQ(satir(s, "kale:elf_aurasi"), (motor::Dictionary{{"taraf", "kale"},
                                                              {"tur", "elf_aurasi"},
                                                              {"adet", 1},
                                                              {"verilen", 0},
                                                              {"alinan", 0},
                                                              {"zirh", 0},
                                                              {"iyilesme", 7}}));
    for (const char* k : {"kale:ork_milisi", "portal:azap", "portal:okcu"})
        EXPECT_EQ(deger(s, k, "adet"), 1) << k;
}

TEST(SavasRaporu, AWholeFastModeStoryBattleCountsEveryUnitDeathAndEnemyHit)
{
    HizliSahne s;
    motor::game_rng().seed(20260611);
    s.aktif_oyuncu_irki = "ork";
    s.ilk_savas_ipucu_goruldu = true;
    s.en_yuksek_acik_bolum = 50;
    s.asker_gelisimleri = motor::Dictionary{{"ork_milisi", motor::Dictionary{{"yildiz", 1}}},
                                            {"ork_okcu", motor::Dictionary{{"yildiz", 1}}}};
    s.savas_raporu.set("portal:eski", motor::Dictionary{{"adet", 9}});
    ASSERT_TRUE(s._bolumu_yukle(2, "hikaye"));
    // The loader starts the report afresh.
    EXPECT_TRUE(s.savas_raporu.empty());
    for (int tur = 0; !s.oyun_bitti && tur < 300; ++tur) {
        s.slota_secilecek_asker.set(1, "ork_milisi");
        s.slota_secilecek_asker.set(2, "ork_okcu");
        motor::Task<void> t = s.tur_bitir();
        ASSERT_TRUE(t.done());
    }
    ASSERT_TRUE(s.oyun_bitti);

    std::int64_t portal_verilen = 0, kale_alinan = 0, kale_verilen = 0;
    for (const auto& [anahtar_v, satir_v] : s.savas_raporu) {
        const std::string anahtar = anahtar_v.as_string();
        const motor::Dictionary r = satir_v.as_dictionary();
        EXPECT_EQ(r.get_string("taraf") + ":" + r.get_string("tur"), anahtar);
        EXPECT_EQ(r.get_int("adet"), s.cikanlar[anahtar]) << anahtar;
        EXPECT_EQ(r.get_int("kayip"), s.olumler[anahtar]) << anahtar;
        for (const char* alan : {"verilen", "alinan", "zirh", "iyilesme"})
            EXPECT_GE(r.get_int(alan, -1), 0) << anahtar << " " << alan;
        (r.get_string("taraf") == "portal" ? portal_verilen : kale_verilen) += r.get_int("verilen");
        if (r.get_string("taraf") == "kale")
            kale_alinan += r.get_int("alinan");
    }
    // Every kind that entered has its row, and nothing else has one.
    EXPECT_EQ(s.savas_raporu.size(), s.cikanlar.size());
    EXPECT_GT(s.cikanlar["kale:ork_milisi"], 0);
    EXPECT_GT(s.cikanlar["portal:azap"] + s.cikanlar["portal:okcu"], 0);
    // What the enemy dealt is what the player's units took plus what the castle lost.
    EXPECT_EQ(portal_verilen, kale_alinan + (50 - s.ork_kale_cani));
    // The player's side dealt at least what the portal lost.
    EXPECT_GE(kale_verilen, 50 - s.osmanli_portal_cani);
}

TEST(SavasRaporu, CountersIgnoreNothingAmountsAndUnknownFieldsAndFillMissingSides)
{
    HizliSahne s;
    const Asker ok = kaynak("kale", "ork_okcu");
    s._savas_raporu_deger_ekle(ok, "verilen", 0);
    s._savas_raporu_deger_ekle(ok, "verilen", -4);
    s._savas_raporu_iyilesme_kaydet(ok, 0);
    s._savas_raporu_hasar_kaydet(ok, kaynak("portal", "azap"), 0, 0);
    EXPECT_TRUE(s.savas_raporu.empty());

    motor::ConsoleCapture konsol;
    s._savas_raporu_deger_ekle(ok, "taraf", 5);
    EXPECT_TRUE(s.savas_raporu.empty());
    EXPECT_EQ(konsol.errors().size(), 1u);

    // A record without side or kind is booked under "?".
    s._savas_raporu_askerini_kaydet(Asker());
    s._savas_raporu_askerini_kaydet(Asker());
    EXPECT_EQ(deger(s, "?:?", "adet"), 2);
    EXPECT_EQ(satir(s, "?:?").get_string("taraf"), "?");
    EXPECT_EQ(satir(s, "?:?").get_string("tur"), "?");

    // Blocked damage of 0 adds nothing to its column; a hit on a kind not counted yet starts its row at 1.
    s._savas_raporu_hasar_kaydet(ok, kaynak("portal", "azap"), 6, 0);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "verilen"), 6);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "adet"), 1);
    EXPECT_EQ(deger(s, "portal:azap", "alinan"), 6);
    EXPECT_EQ(deger(s, "portal:azap", "zirh"), 0);
    EXPECT_FALSE(satir(s, "portal:azap").has("kayip"));
    s._savas_raporu_askerini_kaydet(ok);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "adet"), 2);
}

// A unit remembers where its row was; whatever changes under it, its hits land in the row its key names now.
TEST(SavasRaporu, HitsFollowTheReportWhenItsRowsOrTheUnitsKindChangeUnderThem)
{
    HizliSahne s;
    Asker ok = kaynak("kale", "ork_okcu");
    const Asker azap = kaynak("portal", "azap");
    s._savas_raporu_hasar_kaydet(ok, azap, 6, 1);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "verilen"), 6);

    // A new report (a new battle) starts afresh.
    const motor::Dictionary eski = s.savas_raporu;
    s.savas_raporu = motor::Dictionary();
    s._savas_raporu_hasar_kaydet(ok, azap, 4, 0);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "verilen"), 4);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "adet"), 1);
    EXPECT_EQ(eski.get_dictionary("kale:ork_okcu").get_int("verilen"), 6);

    // A row put in the place of the old one gets the next hit; the old row keeps what it had.
    const motor::Dictionary onceki_satir = satir(s, "kale:ork_okcu");
    s.savas_raporu.set("kale:ork_okcu", motor::Dictionary{{"adet", 5}});
    s._savas_raporu_hasar_kaydet(ok, azap, 3, 0);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "verilen"), 3);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "adet"), 5);
    EXPECT_EQ(onceki_satir.get_int("verilen"), 4);

    // A counter taken out of the row, and another row taken out of the report.
    satir(s, "kale:ork_okcu").erase("verilen");
    s.savas_raporu.erase("portal:azap");
    s._savas_raporu_hasar_kaydet(ok, azap, 2, 2);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "verilen"), 2);
    EXPECT_EQ(deger(s, "portal:azap", "alinan"), 2);
    EXPECT_EQ(deger(s, "portal:azap", "zirh"), 2);
    EXPECT_EQ(deger(s, "portal:azap", "adet"), 1);

    // The unit turned into another kind is booked under that kind.
    ok.tur = "ork_milisi";
    s._savas_raporu_iyilesme_kaydet(ok, 9);
    EXPECT_EQ(deger(s, "kale:ork_milisi", "iyilesme"), 9);
    EXPECT_EQ(deger(s, "kale:ork_okcu", "iyilesme"), 0);

    // One record counted by two scenes in turn (as the shared sources of effects without a unit are): each
    // scene's report gets its own hits only.
    HizliSahne bir, iki;
    for (int i = 0; i < 3; ++i) {
        bir._savas_raporu_hasar_kaydet(ok, azap, 1, 0);
        iki._savas_raporu_hasar_kaydet(ok, azap, 10, 0);
    }
    EXPECT_EQ(deger(bir, "kale:ork_milisi", "verilen"), 3);
    EXPECT_EQ(deger(iki, "kale:ork_milisi", "verilen"), 30);
    EXPECT_EQ(deger(iki, "portal:azap", "alinan"), 30);
}

TEST(SavasRaporu, AUnitKilledTwiceIsLostOnce)
{
    HizliSahne s;
    s._asker_cikar("azap", 1, "portal", 1, 9);
    std::shared_ptr<Asker> azap = s.askerler.at(0);
    bitir(s._askeri_oldur(azap, "test:"));
    bitir(s._askeri_oldur(azap, "test:"));
    EXPECT_EQ(deger(s, "portal:azap", "kayip"), 1);
    EXPECT_EQ(deger(s, "portal:azap", "adet"), 1);
}

} // namespace
} // namespace rapor_test
