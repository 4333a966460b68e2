// The turn loop: hook order of one turn, the spawn phase, the turn queue and its button, the duel cap, the
// pacing budget, fast mode and freeing the scene in the middle of a turn.
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/timer.hpp"
#include "tur_sahnesi.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace oyun_test {
namespace {

std::vector<std::string> adimlar(const std::string& e)
{
    // Every per-unit step of a unit that walks, in the order the pass calls them.
    return {"_kobra_zehir_hasarini_uygula:" + e,
            "_kul_yanigi_hasarini_uygula:" + e,
            "zirhli_sayac:" + e,
            "_dehset_altinda_rastgele_saldir:" + e,
            "_olu_saman_tur_etkisini_uygula:" + e,
            "_ruh_emici_tur_etkisini_uygula:" + e,
            "_dehset_lordu_ozel_tur_baslat:" + e,
            "_azap_lordu_ozel_tur_baslat:" + e,
            "korku:" + e,
            "kilit:" + e,
            "_boss_ozel_tur_baslat:" + e,
            "_atli_ork_ozel_tur_baslat:" + e,
            "_tecrubeli_ork_ozel_tur_baslat:" + e,
            "_atli_okcu_ozel_tur_baslat:" + e,
            "_tokatci_ozel_tur_baslat:" + e,
            "_uc_yildiz_ozel_tur_baslat:" + e,
            "_yasli_agac_ozel_tur_baslat:" + e,
            "zirhli_iyilesme:" + e,
            "_uc_yildiz_ozel_tur_bitir:" + e};
}

void ekle(std::vector<std::string>& hedef, const std::vector<std::string>& kaynak)
{
    hedef.insert(hedef.end(), kaynak.begin(), kaynak.end());
}

TEST(TurDongusu, OneTurnCallsEveryHookInItsPlace)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    s.askerler = {birim("K", "kale", 1, 3), birim("P", "portal", 2, 11)};
    s.slota_secilecek_asker.set(2, "ork_milisi");

    motor::Task<void> tur = s.tur_bitir();
    ASSERT_TRUE(tur.done());

    std::vector<std::string> beklenen = {"elf_aurasi_tur_baslat:kale", "nekromansir:kale"};
    ekle(beklenen, adimlar("K"));
    // The enemy unit takes its ticks in the player's half, then the side filter drops it.
    ekle(beklenen, {"_kobra_zehir_hasarini_uygula:P", "_kul_yanigi_hasarini_uygula:P"});
    ekle(beklenen,
         {"asker_cikar:ork_milisi@2*1", "slot_gorunumu", "viking_ofke:portal", "fransiz_kaos:portal",
          "asi_elf_aurasi", "elf_aurasi_tur_baslat:portal", "nekromansir:portal"});
    // The unit spawned in the spawn phase stands in askerler now; it ticks but does not act for the enemy.
    ekle(beklenen, {"_kobra_zehir_hasarini_uygula:K", "_kul_yanigi_hasarini_uygula:K"});
    ekle(beklenen, adimlar("P"));
    ekle(beklenen, {"_kobra_zehir_hasarini_uygula:" + s.askerler.back()->ikon,
                    "_kul_yanigi_hasarini_uygula:" + s.askerler.back()->ikon});
    ekle(beklenen, {"bot_dalgasi", "enerji_arttir:2", "elf_aurasi_tur_etkisi", "enerji_tukenmesi"});
    EXPECT_EQ(s.kayit, beklenen);

    EXPECT_EQ(s.askerler[0]->konum, 4); // both walked one cell
    EXPECT_EQ(s.askerler[1]->konum, 10);
    EXPECT_EQ(s.bot_turu, 1);
    EXPECT_TRUE(s.slota_secilecek_asker.empty());
    EXPECT_FALSE(s.tur_isleniyor);
    EXPECT_EQ(s.aktif_tur_baslangic_ms, -1);
}

TEST(TurDongusu, AHookThatUsesTheActionEndsItAndAStoppedBattleEndsThePass)
{
    struct Durum
    {
        std::string kanca;
        std::string son_adim; // the unit's last logged step
    };
    const std::vector<Durum> durumlar = {
        {"_kobra_zehir_hasarini_uygula", "_kobra_zehir_hasarini_uygula:K"},
        {"_dehset_altinda_rastgele_saldir", "_dehset_altinda_rastgele_saldir:K"},
        {"_boss_ozel_tur_baslat", "_boss_ozel_tur_baslat:K"},
        {"_tokatci_ozel_tur_baslat", "_tokatci_ozel_tur_baslat:K"},
        // A used three-star special still runs its end step; nothing else follows.
        {"_uc_yildiz_ozel_tur_baslat", "_uc_yildiz_ozel_tur_bitir:K"},
        {"_yasli_agac_ozel_tur_baslat", "_yasli_agac_ozel_tur_baslat:K"},
    };
    for (const Durum& d : durumlar) {
        KayitciSahne s;
        s.kale_duello_hizli = true;
        s.askerler = {birim("K", "kale", 1, 3)};
        s.kirilan_kancalar[d.kanca] = "K";
        motor::Task<void> tur = s.tur_bitir();
        ASSERT_TRUE(tur.done());
        // The player's half ends where the spawn phase redraws the lanes.
        const auto son = std::find(s.kayit.begin(), s.kayit.end(), "slot_gorunumu");
        ASSERT_NE(son, s.kayit.begin()) << d.kanca;
        EXPECT_EQ(*(son - 1), d.son_adim) << d.kanca;
        EXPECT_EQ(s.askerler[0]->konum, 3) << d.kanca;
    }

    // A hook that ends the battle ends the pass and the turn: the next unit does not act.
    struct BitirenSahne : KayitciSahne
    {
        motor::Task<void> _tecrubeli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>& a) override
        {
            yaz("_tecrubeli_ork_ozel_tur_baslat", a);
            oyun_bitti = true;
            co_return;
        }
    } b;
    b.kale_duello_hizli = true;
    b.askerler = {birim("K", "kale", 1, 3), birim("L", "kale", 2, 3)};
    motor::Task<void> bitis = b.tur_bitir();
    ASSERT_TRUE(bitis.done());
    EXPECT_EQ(b.kayit.back(), "_tecrubeli_ork_ozel_tur_baslat:K");
    EXPECT_EQ(b.bot_turu, 0);

    // A frightened unit loses its action before the specials; its movement lock is not read.
    KayitciSahne s;
    s.kale_duello_hizli = true;
    s.askerler = {birim("K", "kale", 1, 3)};
    s.askerler[0]->korku_turu = 1;
    motor::Task<void> tur = s.tur_bitir();
    EXPECT_TRUE(s.suzulmus("kilit:").empty());
    EXPECT_TRUE(s.suzulmus("_boss_ozel_tur_baslat:").empty());
    EXPECT_EQ(s.askerler[0]->konum, 3);
}

TEST(TurDongusu, MovementLockedUnitsOnlyStrikeSoldiersAndStaticUnitsStrikeTheBuildingFirst)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    // Locked, with the portal in reach and an enemy in front: only the soldier is struck.
    auto kilitli = birim("K", "kale", 1, 12, 20, 5, 0, 3);
    kilitli->hareket_kilit_turu = 1;
    auto on = birim("P", "portal", 1, 13, 30);
    // Static, with both the building and a soldier in reach: the building.
    auto kule = birim("T", "kale", 2, 11, 20, 7, 0, 3, 0);
    auto on2 = birim("Q", "portal", 2, 12, 30);
    s.askerler = {kilitli, on, kule, on2};
    motor::Task<void> tur = s.tur_bitir();
    ASSERT_TRUE(tur.done());
    EXPECT_EQ(on->can, 25);
    EXPECT_EQ(on2->can, 30);
    EXPECT_EQ(s.osmanli_portal_cani, 50 - 7);
    EXPECT_EQ(kilitli->konum, 12);
}

TEST(TurDongusu, WalkingStopsBehindAnyUnitAndAtTheLastCell)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    auto hizli = birim("H", "kale", 1, 2, 20, 4, 0, 1, 3);
    auto dost = birim("D", "kale", 1, 6, 20, 4, 0, 1, 0); // static, never walks, enemy building out of reach
    auto son = birim("S", "kale", 2, 12, 20, 4, 0, 1, 3);
    s.askerler = {dost, hizli, son};
    motor::Task<void> tur = s.tur_bitir();
    EXPECT_EQ(hizli->konum, 5); // three steps, stopped behind its ally
    EXPECT_EQ(son->konum, 13);  // one step, then the portal is in reach and is struck
    EXPECT_EQ(s.osmanli_portal_cani, 46);
}

TEST(TurDongusu, SpawnPhaseSkipsLockedUnaffordableAndBlockedChoicesAndForgetsThemAll)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    s.mevcut_enerji = 10;
    s.max_enerji = 10;
    s.yildizlar = {{"kilitli", 0}, {"ork_okcu", 2}, {"elf_aurasi", 3}};
    // More than the energy cap can ever hold: never fielded.
    s.maliyetler = {{"pahali", 11}, {"ork_okcu", 4}, {"elf_aurasi", 2}};
    s.askerler = {birim("E", "portal", 3, 1, 20, 4, 0, 1, 0)}; // blocks lane 3's entry cell
    s.slota_secilecek_asker.set(1, "kilitli");
    s.slota_secilecek_asker.set(2, "pahali");
    s.slota_secilecek_asker.set(3, "ork_milisi");
    s.slota_secilecek_asker.set(0, "elf_aurasi");
    s.slota_secilecek_asker.set(4, "ork_okcu");
    motor::ConsoleCapture konsol;
    motor::Task<void> tur = s._oyuncu_askerlerini_cikar();
    ASSERT_TRUE(tur.done());
    EXPECT_TRUE(konsol.contains("Kilitli asker çıkarılamaz: kilitli"));
    EXPECT_EQ(s.suzulmus("asker_cikar"), std::vector<std::string>{"asker_cikar:ork_okcu@4*2"});
    EXPECT_EQ(s.suzulmus("elf_aurasini_aktif_et"), std::vector<std::string>{"elf_aurasini_aktif_et:3"});
    EXPECT_EQ(s.mevcut_enerji, 6); // only the archer was paid for here; the aura pays for itself
    EXPECT_TRUE(s.slota_secilecek_asker.empty());
    EXPECT_EQ(s.kayit.back(), "slot_gorunumu");
}

// A battle scene in a tree, stepped by hand.
struct AgacliSahne
{
    motor::SceneTree agac;
    KayitciSahne* s = nullptr;
    AgacliSahne()
    {
        auto sahne = std::make_unique<KayitciSahne>();
        oyun::ana_sahne_dugumlerini_kur(*sahne);
        sahne->intro_aktif = false;
        s = static_cast<KayitciSahne*>(agac.set_current_scene(std::move(sahne)));
    }
    void kare(int n = 1) { motor::run_frames(agac, n, 0.05); }
    std::string buton_yazisi() const { return s->tur_butonu->text(); }
};

// A scene whose turns never start inside another turn: it counts the turns that are running.
struct SayanSahne : KayitciSahne
{
    int calisan = 0;
    int en_fazla_calisan = 0;
    int baslayan = 0;
    std::vector<bool> sonraki_ertelenmis; // for each queued start: no turn was running when it came
    motor::Task<void> _mevcut_askerleri_yurut(std::string taraf) override
    {
        if (taraf == "kale") {
            ++baslayan;
            en_fazla_calisan = std::max(en_fazla_calisan, ++calisan);
        }
        co_await KayitciSahne::_mevcut_askerleri_yurut(taraf);
    }
    bool _enerji_tukenmesi_savas_sonucunu_kontrol_et() override
    {
        --calisan;
        return false;
    }
    void _siradaki_pve_turunu_baslat() override
    {
        sonraki_ertelenmis.push_back(calisan == 0 && tur_isleniyor);
        KayitciSahne::_siradaki_pve_turunu_baslat();
    }
};

TEST(TurDongusu, PressesDuringATurnQueueUpToTwentyAndRunOneAfterAnotherFromDeferredCalls)
{
    motor::SceneTree agac;
    auto sahne = std::make_unique<SayanSahne>();
    oyun::ana_sahne_dugumlerini_kur(*sahne);
    SayanSahne* s = static_cast<SayanSahne*>(agac.set_current_scene(std::move(sahne)));
    s->askerler = {birim("K", "kale", 1, 1)}; // walks one cell a turn, so every turn waits once

    motor::spawn(s, s->tur_bitir());
    ASSERT_TRUE(s->tur_isleniyor);
    EXPECT_EQ(s->tur_butonu->text(), "SONRAKİ TURU EKLE");
    EXPECT_FALSE(s->tur_butonu->is_disabled());

    motor::ConsoleCapture konsol;
    for (int i = 0; i < 25; ++i) {
        motor::Task<void> basis = s->tur_bitir();
        EXPECT_TRUE(basis.done()); // a queued press returns at once
    }
    EXPECT_EQ(s->bekleyen_pve_tur_sayisi, 20);
    EXPECT_EQ(s->tur_butonu->text(), "TUR EKLE (+20)");
    EXPECT_TRUE(konsol.contains("PvE tur kuyruğu dolu. Bekleyen tur: 20"));
    EXPECT_EQ(s->baslayan, 1);

    for (int i = 0; i < 400 && (s->tur_isleniyor || s->bekleyen_pve_tur_sayisi > 0); ++i)
        motor::run_frames(agac, 1, 0.05);
    EXPECT_EQ(s->baslayan, 21);
    EXPECT_EQ(s->en_fazla_calisan, 1);
    ASSERT_EQ(s->sonraki_ertelenmis.size(), 20u);
    EXPECT_TRUE(
        std::all_of(s->sonraki_ertelenmis.begin(), s->sonraki_ertelenmis.end(), [](bool b) { return b; }));
    EXPECT_FALSE(s->tur_isleniyor);
    EXPECT_EQ(s->tur_butonu->text(), "TURU BİTİR");
    EXPECT_EQ(s->askerler[0]->konum, 13); // twelve walks, then the portal was struck
}

TEST(TurDongusu, ACompetitionBattleRefusesPressesWhileItsTurnRuns)
{
    AgacliSahne a;
    a.s->pvp_savasi_aktif = true;
    a.s->askerler = {birim("K", "kale", 1, 1)};
    motor::spawn(a.s, a.s->tur_bitir());
    ASSERT_TRUE(a.s->tur_isleniyor);
    EXPECT_EQ(a.buton_yazisi(), "RAKİP BEKLENİYOR");
    EXPECT_TRUE(a.s->tur_butonu->is_disabled());
    motor::Task<void> basis = a.s->tur_bitir();
    EXPECT_EQ(a.s->bekleyen_pve_tur_sayisi, 0);
    for (int i = 0; i < 20 && a.s->tur_isleniyor; ++i)
        a.kare();
    EXPECT_FALSE(a.s->tur_isleniyor);
    EXPECT_EQ(a.s->askerler[0]->konum, 2); // one turn only
    EXPECT_EQ(a.buton_yazisi(), "TURU BİTİR");

    // Once the battle is over a press does nothing and the button stays locked.
    a.s->oyun_bitti = true;
    a.s->_tur_kuyrugu_gorunumunu_guncelle();
    motor::Task<void> sonra = a.s->tur_bitir();
    EXPECT_TRUE(a.s->tur_butonu->is_disabled());
    EXPECT_EQ(a.s->askerler[0]->konum, 2);
}

TEST(TurDongusu, AQueuedTurnArrivingAfterTheEndOnlyEmptiesTheQueue)
{
    KayitciSahne s;
    s.bekleyen_pve_tur_sayisi = 5;
    s.tur_isleniyor = true;
    s.oyun_bitti = true;
    s._siradaki_pve_turunu_baslat();
    EXPECT_EQ(s.bekleyen_pve_tur_sayisi, 0);
    EXPECT_TRUE(s.tur_isleniyor);
    EXPECT_TRUE(s.kayit.empty());
}

TEST(TurDongusu, CastleDuelRecordsAFrameEachTurnAndEndsByBuildingHealthAtTurn120)
{
    struct Durum
    {
        int sol, sag;
        std::string kazanan;
    };
    for (const Durum& d : std::vector<Durum>{{30, 20, "kale"}, {10, 20, "portal"}, {15, 15, "berabere"}}) {
        KayitciSahne s;
        s.kale_duello_hizli = true;
        s.kale_duello_modu = true;
        s.kale_duello_otomatik = true;
        s.slota_secilecek_asker.set(1, "ork_milisi");
        s.bot_turu = 119;
        s.ork_kale_cani = d.sol;
        s.osmanli_portal_cani = d.sag;
        motor::Task<void> tur = s.tur_bitir();
        ASSERT_TRUE(tur.done());
        EXPECT_EQ(s.kayit.front(), "kale_tekrar_kaydet");
        EXPECT_EQ(s.kale_duello_tur, 1);
        EXPECT_TRUE(s.suzulmus("asker_cikar").empty()); // the bot plays the left side: choices dropped
        EXPECT_EQ(s.kayit.back(),
                  "kale_duello_bitir:" + d.kazanan + ":120 tur sınırı; kalan kale canları karşılaştırıldı.");
        EXPECT_TRUE(s.suzulmus("enerji_tukenmesi").empty());
        EXPECT_EQ(s.suzulmus("enerji_arttir").size(), 1u); // the cap comes after the upkeep
    }
}

TEST(TurDongusu, WaitsAreScaledAndShareTheTurnBudgetOnTheClock)
{
    motor::ManualClock saat(5'000'000);
    motor::set_clock(&saat);
    KayitciSahne s;
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(0.1), 0.1 * 0.12);
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(0.05), 0.01); // at least 0.01 s
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(0.0), 0.0);
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(-1.0), 0.0);

    s.aktif_tur_baslangic_ms = static_cast<std::int64_t>(saat.ticks_msec());
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(oyun::TUR_HAREKET_ADIM_BEKLEME), 0.18 * 0.12);
    saat.advance_seconds(2.39);
    EXPECT_NEAR(s._savas_suresi_al(1.0), 0.01, 1e-9); // only what is left of the 2.4 s
    saat.advance_seconds(0.01);
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(1.0), 0.0);
    s.kale_duello_hizli = true;
    s.aktif_tur_baslangic_ms = -1;
    EXPECT_DOUBLE_EQ(s._savas_suresi_al(1.0), 0.0);
    motor::set_clock(nullptr);
}

// Spends 2.5 s of wall clock in the turn's first hook, as a crowded turn would.
struct YavasSahne : KayitciSahne
{
    motor::ManualClock* saat = nullptr;
    motor::Task<void> _nekromansir_tur_baslat(std::string taraf) override
    {
        if (taraf == "kale")
            saat->advance_seconds(2.5);
        co_return;
    }
};

TEST(TurDongusu, OnceTheBudgetIsSpentTheRestOfTheTurnRunsWithoutWaiting)
{
    motor::ManualClock saat(1'000'000);
    motor::set_clock(&saat);
    motor::SceneTree agac;
    auto sahne = std::make_unique<YavasSahne>();
    sahne->saat = &saat;
    auto* s = static_cast<YavasSahne*>(agac.set_current_scene(std::move(sahne)));
    s->askerler = {birim("K", "kale", 1, 1, 20, 4, 0, 1, 3)};
    s->slota_secilecek_asker.set(2, "ork_milisi");
    motor::Task<void> tur = s->tur_bitir();
    // Three walked cells, a spawn and the wave step, none of them waited for.
    EXPECT_TRUE(tur.done());
    EXPECT_EQ(s->askerler[0]->konum, 4);
    EXPECT_EQ(agac.service<motor::detail::TimerService>().pending_count(), 0u);
    motor::set_clock(nullptr);
}

TEST(TurDongusu, FastModeCompletesAWholeTurnWithinTheCallWithoutTimers)
{
    AgacliSahne a;
    a.s->kale_duello_hizli = true;
    a.s->askerler = {birim("K", "kale", 1, 1, 20, 4, 0, 1, 3), birim("P", "portal", 1, 9, 5, 2)};
    a.s->slota_secilecek_asker.set(2, "ork_milisi");
    const std::string once = a.buton_yazisi();
    motor::Task<void> tur = a.s->tur_bitir();
    EXPECT_TRUE(tur.done());
    EXPECT_FALSE(a.s->tur_isleniyor);
    EXPECT_EQ(a.s->bot_turu, 1);
    EXPECT_EQ(a.agac.service<motor::detail::TimerService>().pending_count(), 0u);
    EXPECT_EQ(a.buton_yazisi(), once); // no display update
}

TEST(TurDongusu, FreeingTheSceneMidTurnDestroysTheTurnAndNeverResumesIt)
{
    // Owned by the scene, as the turn button starts it.
    {
        AgacliSahne a;
        a.s->askerler = {birim("K", "kale", 1, 1)};
        motor::spawn(a.s, a.s->tur_bitir());
        ASSERT_TRUE(a.s->tur_isleniyor);
        a.agac.set_current_scene(nullptr);
        a.kare(20);
        EXPECT_EQ(a.agac.service<motor::detail::TimerService>().pending_count(), 0u);
    }
    // Awaited by a runner that outlives the scene: the runner is never resumed and dies with its owner.
    {
        AgacliSahne a;
        a.s->askerler = {birim("K", "kale", 1, 1)};
        auto sahip = std::make_unique<motor::Node>("KOSUCU");
        motor::Node* kosucu = a.agac.add_root_child(std::move(sahip));
        bool bitti = false;
        auto calistir = [](KayitciSahne* s, bool* b) -> motor::Task<void> {
            co_await s->tur_bitir();
            *b = true;
        };
        motor::spawn(kosucu, calistir(a.s, &bitti));
        a.agac.set_current_scene(nullptr);
        a.kare(20);
        EXPECT_FALSE(bitti);
        kosucu->free();
    }
}

} // namespace
} // namespace oyun_test

namespace oyun_test {
namespace {

TEST(TurDongusu, TheSpawnPhaseVisitsTheLanesItStartedWithReadingEachOrderAtItsTurn)
{
    AgacliSahne a;
    a.s->mevcut_enerji = 10;
    a.s->slota_secilecek_asker.set(1, "ork_milisi");
    a.s->slota_secilecek_asker.set(2, "ork_okcu");
    motor::Task<void> faz = a.s->_oyuncu_askerlerini_cikar();
    ASSERT_FALSE(faz.done()); // waiting after the first spawn
    EXPECT_EQ(a.s->suzulmus("asker_cikar"), std::vector<std::string>{"asker_cikar:ork_milisi@1*1"});
    // Meanwhile lane 2's order changes and a new lane appears: lane 2 is read anew, lane 3 is not visited.
    a.s->slota_secilecek_asker.set(2, "zirhli_ork");
    a.s->slota_secilecek_asker.set(3, "ork_milisi");
    for (int i = 0; i < 10 && !faz.done(); ++i)
        a.kare();
    ASSERT_TRUE(faz.done());
    EXPECT_EQ(a.s->suzulmus("asker_cikar"),
              (std::vector<std::string>{"asker_cikar:ork_milisi@1*1", "asker_cikar:zirhli_ork@2*1"}));
    EXPECT_TRUE(a.s->slota_secilecek_asker.empty());

    // A lane whose order is withdrawn during the wait is skipped.
    a.s->kayit.clear();
    a.s->slota_secilecek_asker.set(1, "ork_okcu");
    a.s->slota_secilecek_asker.set(2, "ork_okcu");
    a.s->askerler.clear();
    motor::Task<void> ikinci = a.s->_oyuncu_askerlerini_cikar();
    a.s->slota_secilecek_asker.erase(2);
    for (int i = 0; i < 10 && !ikinci.done(); ++i)
        a.kare();
    EXPECT_EQ(a.s->suzulmus("asker_cikar"), std::vector<std::string>{"asker_cikar:ork_okcu@1*1"});
}

TEST(TurDongusu, TheTurnButtonPulsesOnlyWhileTheBattleIsOpen)
{
    AgacliSahne a;
    a.kare(40); // 2.0 s: still plain
    EXPECT_EQ(a.s->tur_butonu->self_modulate(), motor::Color(1, 1, 1, 1));
    a.kare(12); // 2.6 s: in the swell
    const motor::Color parlak = a.s->tur_butonu->self_modulate();
    EXPECT_GT(parlak.r, 1.0f);
    EXPECT_LT(parlak.b, 1.0f);
    EXPECT_NEAR(a.s->tur_hatirlatma_suresi, 2.6, 1e-9);
    // A first-battle tip closes the battle: the pulse stops and starts over.
    a.s->add_child(std::make_unique<motor::Control>("ILK_SAVAS_IPUCU"));
    a.kare();
    EXPECT_EQ(a.s->tur_butonu->self_modulate(), motor::Color(1, 1, 1, 1));
    EXPECT_EQ(a.s->tur_hatirlatma_suresi, 0.0);
}

TEST(TurDongusu, AShownDuelLeftIdleFor120SecondsIsFinishedByABotThatKeepsThePlayersEnergy)
{
    struct DuelloSahnesi : KayitciSahne
    {
        void _test_bot_savas_durumlarini_hazirla() override
        {
            test_bot_savas_durumlari = motor::Dictionary{{"sol_bot", motor::Dictionary{{"enerji", 5}}},
                                                         {"sag_bot", motor::Dictionary{{"enerji", 0}}}};
        }
    };
    motor::SceneTree agac;
    auto sahne = std::make_unique<DuelloSahnesi>();
    oyun::ana_sahne_dugumlerini_kur(*sahne);
    sahne->intro_aktif = false;
    auto* s = static_cast<DuelloSahnesi*>(agac.set_current_scene(std::move(sahne)));
    s->bolum_label = s->add<motor::Label>("BOLUM", "KALE 1V1");
    s->kale_duello_modu = true;
    s->kale_duello_mac = motor::Dictionary{{"sol", motor::Dictionary{{"bot_id", "sol_bot"}}}};
    motor::Dictionary uye{{"bot", false}};
    s->aktif_test_lobisi = motor::Dictionary{{"uyeler", motor::Array{uye}}};
    s->test_bot_savas_durumlari = motor::Dictionary{{"sag_bot", motor::Dictionary{{"enerji", 7}}}};
    s->mevcut_enerji = 6;
    s->savasta_kullanilan_enerji = 9;
    s->slota_secilecek_asker.set(1, "ork_milisi");

    motor::run_frames(agac, 119, 1.0);
    EXPECT_FALSE(s->kale_duello_otomatik);
    EXPECT_TRUE(s->suzulmus("kale_tekrar_kaydet").empty());
    motor::run_frames(agac, 1, 1.0);
    EXPECT_TRUE(s->kale_duello_otomatik);
    EXPECT_EQ(s->bolum_label->text(), "KALE 1V1 · BOTUN MAÇI TAMAMLIYOR");
    EXPECT_TRUE(uye.get_bool("bot"));
    // The right bot keeps the state it fought with; the left one gets the player's energy.
    EXPECT_EQ(s->test_bot_savas_durumlari.get_dictionary("sag_bot").get_int("enerji"), 7);
    EXPECT_EQ(s->test_bot_savas_durumlari.get_dictionary("sol_bot").get_int("enerji"), 6);
    EXPECT_EQ(s->test_bot_savas_durumlari.get_dictionary("sol_bot").get_int("harcanan"), 9);
    EXPECT_TRUE(s->suzulmus("asker_cikar").empty());
    // From then on a turn starts in every frame in which none runs; each of these waits once, after its wave
    // step, and ends in the next frame.
    EXPECT_EQ(s->suzulmus("kale_tekrar_kaydet").size(), 1u);
    EXPECT_TRUE(s->tur_isleniyor);
    motor::run_frames(agac, 3, 1.0);
    EXPECT_EQ(s->suzulmus("kale_tekrar_kaydet").size(), 2u);
}

} // namespace
} // namespace oyun_test
