// The server battle view: the replay schedule, server unit reading, the properties the server may write,
// frames replayed against the stand-in's battles, the turn queue, group battles, duels and the report.
#include "cevrimici_ortami.hpp"

#include "cevrimici/sunucu_savasi.hpp"
#include "motor/console.hpp"
#include "motor/image_io.hpp"
#include "motor/json.hpp"
#include "motor/rich_text.hpp"
#include "motor/window.hpp"
#include "savas/asker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace cevrimici_test {
namespace {

using namespace oyun::sunucu_savasi;

// Checks the server battle view in two layers: first the plain rules for frame lengths, unit
// records, move sets and property writes, then whole battles in a scene that notes what it shows.
// A battle test writes a battle into the server's character and loads it, or sends turns through
// the queue, and both lead to a replay that matches records to shown units by network_id. The
// results are read from the noted lists, the scene's fields and the server's character. Replays,
// polls and the turn queue need tree time, so a test must let them finish before it reads.
Array kareler(std::initializer_list<std::pair<double, bool>> liste)
{
    Array a;
    for (const auto& [saniye, saldiri] : liste) {
        Dictionary animasyonlar;
        if (saldiri)
            animasyonlar.set("u1", "saldiri");
        // The units stay empty because the schedule needs just the length of a frame and whether
        // one of its animations is an attack.
        a.push_back(Dictionary{{"seconds", saniye}, {"units", Array()}, {"animations", animasyonlar}});
    }
    return a;
}

// Frames take their time from the budget in order, and an attack lasts 1.35 times its length. With
// 2.4 seconds, the first frame takes 1.0 and the attack 1.35, which leaves 0.05 for the third and
// nothing for the fourth. With 0.35 seconds, the first frame uses up everything and the attack is
// shown at once.
TEST(SunucuSavasiKurallari, FramesAreShownWithinTheBudget)
{
    struct Durum
    {
        const char* ad;
        Array kareler;
        double butce;
        std::vector<double> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"attack stretched, the rest cut, later frames at once",
         kareler({{1.0, false}, {1.0, true}, {1.0, false}, {1.0, false}}),
         2.4,
         {1.0, 1.35, 0.05, 0.0}},
        {"a short budget after a slow reply", kareler({{1.0, false}, {1.0, true}}), 0.35, {0.35, 0.0}},
        {"negative and missing lengths count as 0", kareler({{-3.0, false}, {0.0, true}}), 2.4, {0.0, 0.0}},
        {"no frames", Array(), 2.4, {}},
    };
    for (const Durum& d : durumlar) {
        const std::vector<double> sureler = kare_sureleri(d.kareler, d.butce);
        // The sizes must agree before the loop indexes both lists. A frame that gets no time still
        // keeps its entry, so the position in the result is the position of the frame.
        ASSERT_EQ(sureler.size(), d.beklenen.size()) << d.ad;
        for (std::size_t i = 0; i < sureler.size(); ++i)
            EXPECT_NEAR(sureler[i], d.beklenen[i], 1e-9) << d.ad << " #" << i;
    }
    // A frame record without "seconds" or that is no record at all.
    Array bozuk;
    // Neither a bare text nor a record without a length may end the schedule. Both count as 0
    // seconds, even though the second one names an attack.
    bozuk.push_back("kare");
    bozuk.push_back(Dictionary{{"animations", Dictionary{{"x", "saldiri"}}}});
    EXPECT_EQ(kare_sureleri(bozuk, 2.4), (std::vector<double>{0.0, 0.0}));

    // The time already spent is taken from 2.4 seconds, but at least 0.35 remains: 0.4 spent
    // leaves 2.0, while 2.3 would leave 0.1 and 9.0 would go below zero, so both give 0.35.
    EXPECT_NEAR(sonraki_butce(2.3), 0.35, 1e-9);
    EXPECT_NEAR(sonraki_butce(0.4), 2.0, 1e-9);
    EXPECT_NEAR(sonraki_butce(9.0), 0.35, 1e-9);
}

TEST(SunucuSavasiKurallari, UnitRecordsAreCheckedBeforeTheySpawn)
{
    // This record is valid with two lanes. Each row below replaces one of its values, so a refusal
    // can be traced to that value.
    const Dictionary iyi{{"network_id", "a7"}, {"tur", "ork_milisi"}, {"slot", 2.0},
                         {"taraf", "kale"},    {"konum", 3.0},        {"yildiz", 2.0}};
    struct Durum
    {
        const char* anahtar;
        motor::Variant deger;
        int slot_sayisi;
        bool kabul;
    };
    // The lane limit comes from the battle and not from the record: slot 3 is refused with two
    // lanes and accepted with four. Cells run from 1 to 13, so 0 and 14 are refused, and a lane of
    // 1.5 is refused because it is no whole number. A number is a valid id, but null or a
    // dictionary is not.
    const std::vector<Durum> durumlar = {
        {"slot", 3.0, 2, false},      {"slot", 3.0, 4, true},       {"slot", 0, 4, false},
        {"slot", 1.5, 2, false},      {"konum", 0, 2, false},       {"konum", 14, 2, false},
        {"konum", 13.0, 2, true},     {"taraf", "orta", 2, false},  {"tur", "ejderha", 2, false},
        {"tur", "elf_aurasi", 2, false}, {"yildiz", 4, 2, false},   {"network_id", nullptr, 2, false},
        {"network_id", Dictionary(), 2, false}, {"network_id", 7.0, 2, true},
    };
    std::string hata;
    const auto b = birimi_oku(iyi, 2, hata);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->kimlik, "a7");
    EXPECT_EQ(b->slot, 2);
    EXPECT_EQ(b->konum, 3);
    EXPECT_EQ(b->yildiz, 2);
    for (const Durum& d : durumlar) {
        // Dictionaries share their storage, so the valid record is copied in depth. Otherwise a
        // bad value from one row would remain for the following rows.
        Dictionary kayit = iyi.duplicate(true);
        kayit.set(d.anahtar, d.deger);
        // Cleared so that a message found afterwards belongs to this record and not to an earlier
        // refusal.
        hata.clear();
        const auto sonuc = birimi_oku(kayit, d.slot_sayisi, hata);
        EXPECT_EQ(sonuc.has_value(), d.kabul) << d.anahtar << " = " << d.deger.to_display_string();
        if (!d.kabul) {
            EXPECT_FALSE(hata.empty()) << d.anahtar;
        }
    }
    EXPECT_EQ(birimi_oku(motor::Variant("birim"), 2, hata), std::nullopt);
    // 7.0 and 7 must give the same text. The id is the key under which a shown unit is found
    // again, and a different spelling would make one unit look like two.
    EXPECT_EQ(birim_kimligi(motor::Variant(7.0)), "7");
    EXPECT_EQ(birim_kimligi(motor::Variant(7)), "7");
}

// Lane numbers become text because JSON object keys are strings. Lane 3 holds a number instead of
// a unit name and is left out, not sent as it is.
TEST(SunucuSavasiKurallari, AMoveSetWritesLanesAsText)
{
    const Dictionary hamle = hamle_seti(Dictionary{{1, "ork_milisi"}, {2, "ork_okcu"}, {3, 5}});
    EXPECT_EQ(motor::json::write(hamle), R"({"1":"ork_milisi","2":"ork_okcu"})");
    EXPECT_TRUE(hamle_seti(Dictionary()).empty());
}

// Server properties reach only the battle group; the names the client keeps and every other group stay.
TEST(SunucuSavasiKurallari, PropertiesWriteOnlyTheBattleGroup)
{
    // A bare scene is enough here: the property step works on fields alone, without a tree, a
    // server or a sign-in.
    oyun::TamSunucuOyunu sahne;
    struct Durum
    {
        const char* ad;
        motor::Variant deger;
        bool yazilir;
    };
    const std::vector<Durum> durumlar = {
        {"bolum_no", 7.0, true},
        {"aktif_savas_slot_sayisi", 4.0, true},
        {"ork_kale_cani", 41.0, true},
        {"harita_bossu_aktif", true, true},
        {"aktif_harita_boss_turu", "kizilkan_goril", true},
        {"bot_dalga_kuyrugu", Array{1.0, 2.0}, true},
        {"yerel_oyuncu_slotu", 3.0, true},
        // kept by the client
        {"slota_secilecek_asker", Dictionary{{"1", "azap"}}, false},
        {"tur_isleniyor", true, false},
        {"bekleyen_pve_tur_sayisi", 9.0, false},
        {"aktif_tur_baslangic_ms", 5.0, false},
        {"kale_duello_hizli", true, false},
        {"kale_duello_modu", true, false},
        // other groups
        {"oyuncu_teknoloji_puani", 99999.0, false},
        {"ilk_savas_ipucu_goruldu", true, false},
        {"yerel_oyuncu_kayit_yolu", "/tmp/x.json", false},
        {"intro_aktif", false, false},
        {"kuyruk_isleniyor", true, false},
    };
    // The whole table goes in as one dictionary, as a reply would bring it, so refused names also
    // have to leave the accepted ones beside them unharmed.
    Dictionary ozellikler;
    for (const Durum& d : durumlar)
        ozellikler.set(d.ad, d.deger);
    // Names that are no field at all, and the server's own keys, change nothing either.
    for (const char* ad : {"askerler", "server_result", "view", "visual_next_id", "sunucu_birimleri", "yok_boyle"})
        ozellikler.set(ad, 1.0);

    // The values are noted as text before the write, since a refused field must keep what it had,
    // whatever that was.
    std::vector<std::pair<std::string, std::string>> once;
    for (const Durum& d : durumlar)
        once.emplace_back(d.ad, sahne.alan_al(d.ad).to_display_string());
    const bool kuyruk_once = sahne.kuyruk_isleniyor;
    sahne._battle_properties(ozellikler);

    for (std::size_t i = 0; i < durumlar.size(); ++i) {
        const Durum& d = durumlar[i];
        if (std::string_view(d.ad) == "kuyruk_isleniyor") {
            EXPECT_EQ(sahne.kuyruk_isleniyor, kuyruk_once);
            continue;
        }
        const std::string simdi = sahne.alan_al(d.ad).to_display_string();
        // Written fields are compared after the same number conversion that the client applies:
        // the server's 7.0 is stored as 7, so the raw value would be the wrong thing to expect.
        if (d.yazilir)
            EXPECT_EQ(simdi, oyun::TamSunucuOyunu::_sayilari_duzelt(d.deger).to_display_string()) << d.ad;
        else
            EXPECT_EQ(simdi, once[i].second) << d.ad;
    }
    EXPECT_EQ(sahne.bolum_no, 7);
    // The name askerler came in with the number 1.0. The list of shown units must not be reachable
    // that way.
    EXPECT_TRUE(sahne.askerler.empty());
}

// ---- Against the stand-in ----

std::string kimlik_al(const oyun::Asker& a)
{
    // Uses the same text form as the keys of sunucu_birimleri, so noted ids can be compared with
    // the ids that a test wrote into its records.
    return birim_kimligi(a.network_id);
}

// Notes what the battle view did to the shown units.
class SavasSahnesi : public CevrimiciSahne
{
public:
    std::vector<std::string> animasyonlar; // "id:name"
    std::vector<std::string> saldiri_sesleri;
    std::vector<std::string> olenler;
    // Weak references, so that noting a picture does not keep it alive and a test can wait for it
    // to disappear.
    std::vector<motor::Weak<motor::CanvasItem>> olen_resimleri;
    int gosterim = 0; // unit syncs run

    motor::Task<void> _savas_goruntusu_yukle() override
    {
        acilanlar.push_back("battle");
        // The call names TamSunucuOyunu and so goes past CevrimiciSahne. The opening is noted here
        // and the real view is then built and replayed.
        return TamSunucuOyunu::_savas_goruntusu_yukle();
    }
    motor::Task<void> _birimleri_goster(motor::Array b, motor::Dictionary a, double sure) override
    {
        // Counted before the real work starts. An unchanged count after a poll is how the tests
        // tell that nothing was redrawn.
        ++gosterim;
        return TamSunucuOyunu::_birimleri_goster(std::move(b), std::move(a), sure);
    }
    void _asker_animasyonunu_degistir(oyun::Asker& a, const std::string& tip) override
    {
        animasyonlar.push_back(kimlik_al(a) + ":" + tip);
        TamSunucuOyunu::_asker_animasyonunu_degistir(a, tip);
    }
    void _asker_saldiri_efekti_cal(const oyun::Asker& a) override
    {
        saldiri_sesleri.push_back(kimlik_al(a));
        TamSunucuOyunu::_asker_saldiri_efekti_cal(a);
    }
    motor::Task<void> _olum_gorselini_sonlandir(std::shared_ptr<oyun::Asker> a) override
    {
        olenler.push_back(a ? kimlik_al(*a) : std::string());
        // The picture has to be noted before the unit is moved into the real call, because the
        // pointer is empty afterwards. A null unit leaves an empty id and no picture.
        if (a)
            olen_resimleri.push_back(a->label);
        return TamSunucuOyunu::_olum_gorselini_sonlandir(std::move(a));
    }
    std::size_t say(const std::vector<std::string>& v, const std::string& s) const
    {
        return static_cast<std::size_t>(std::count(v.begin(), v.end(), s));
    }
};

// Builds a unit record as the server sends it, with lane, cell and health as floating point.
// Health defaults to the full 20, and a lower value marks a unit that has been hit.
json birim(const std::string& id, const std::string& tur, double slot, const std::string& taraf, double konum,
           double can = 20.0)
{
    return {{"network_id", id}, {"tur", tur},     {"slot", slot},      {"taraf", taraf},
            {"konum", konum},   {"can", can},     {"max_can", 20.0},   {"hasar", 6.0}};
}

class SunucuSavasi : public CevrimiciTesti
{
protected:
    SavasSahnesi* sahne()
    {
        // The cast is unchecked, so it holds only after savasci_baslat has put a SavasSahnesi in
        // place. A test that called baslat instead must not use it.
        return static_cast<SavasSahnesi*>(sahne_);
    }
    // Starts the online scene as baslat() does, with the noting battle scene, and signs a guest in.
    void savasci_baslat()
    {
        baglanti();
        // Set before the scene enters the tree, because the scene may start its intro as soon as
        // it becomes current.
        agac_.set_meta("introyu_atla", true);
        auto yeni = std::make_unique<SavasSahnesi>();
        yeni->ayarlar.google_yetki_adresi = YETKI_ADRESI;
        oyun::ana_sahne_dugumlerini_kur(*yeni);
        // The tree takes ownership of the scene here. sahne_ is a plain pointer that stays valid
        // only as long as this scene is the current one.
        sahne_ = static_cast<CevrimiciSahne*>(agac_.set_current_scene(std::move(yeni)));
        sakinles();
        bagli_misafir();
    }
    void degistir(const std::function<void(deneme_sunucusu::Karakter&)>& f)
    {
        ASSERT_TRUE(oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1", [&](deneme_sunucusu::Karakter& k) {
            f(k);
            // The revision rises with the edit, as it does for an accepted command, so the loaded
            // state counts as newer than the one the client holds.
            ++k.revizyon;
        }));
    }
    // Loads the state and opens its view, as after a restart; returns the frames it took.
    int yukle_ve_goster()
    {
        auto gorev = sahne_->_dunyayi_yukle();
        int kare = 0;
        EXPECT_TRUE(bekle([&] {
            // The condition is asked once per pumped frame, so the count divided by 60 gives the
            // length of the replay in seconds.
            ++kare;
            return gorev.done();
        }));
        return kare;
    }
    void tur_bas()
    {
        // Starts the turn without waiting for it, so that several presses can pile up in the
        // queue. It also bypasses the button, which lets a test press while the button is
        // disabled.
        motor::spawn(sahne_, sahne_->tur_bitir());
    }
    void tur_bitsin()
    {
        // The queue counts as busy while a reply is being replayed, so this needs tree time as
        // well as network time and gets a limit of 20 seconds.
        ASSERT_TRUE(bekle([&] { return !sahne_->kuyruk_isleniyor; }, 20.0));
        ag_sakinles();
    }
    // Until no poll, command or sender runs, with tree time moving so replays end.
    void gorunum_bitsin()
    {
        // The flags are read in one condition. Waiting for them one after another could pass while
        // an earlier one had been raised again.
        ASSERT_TRUE(bekle([&] {
            return !sahne_->arka_plan_sorgusu && !sahne_->kuyruk_isleniyor && !sahne_->komut_isleniyor &&
                   !baglanti()->mesgul;
        }));
    }
    std::shared_ptr<oyun::Asker> goster(const std::string& id)
    {
        auto it = sahne_->sunucu_birimleri.find(id);
        // An unknown id gives a null pointer, which the tests also use to show that a unit has
        // left the board.
        return it == sahne_->sunucu_birimleri.end() ? nullptr : it->second;
    }
    motor::Button* tur_butonu() { return sahne_->tur_butonu.get(); }
    motor::Control* dugum(const char* ad) { return motor::find_control(sahne_, ad); }
};

TEST_F(SunucuSavasi, FramesSpawnWalkAttackAndKillUnitsByNetworkId)
{
    savasci_baslat();
    degistir([](deneme_sunucusu::Karakter& k) {
        deneme_sunucusu::savas_senaryosu_kur(k);
        k.savas = {{"status", "active"}, {"properties", {{"bolum_no", 3.0}}}, {"round", 1.0}};
        // The same two ids appear in every state. A walks from cell 3 to 4 and B from 6 to 5, and
        // the last record differs from b5 only in its health of 9.
        json a3 = birim("A", "ork_milisi", 1.0, "kale", 3.0), b6 = birim("B", "azap", 1.0, "portal", 6.0);
        json a4 = birim("A", "ork_milisi", 1.0, "kale", 4.0), b5 = birim("B", "azap", 1.0, "portal", 5.0);
        json b5y = birim("B", "azap", 1.0, "portal", 5.0, 9.0);
        // The frames go through the cases in order: both units spawn, both walk a cell, both
        // attack, and then A is missing while B attacks again. A missing unit is what the view has
        // to treat as a death.
        k.savas["frames"] = json::array({
            {{"seconds", 0.5}, {"units", {a3, b6}}},
            {{"seconds", 0.5}, {"units", {a4, b5}}, {"animations", json::object()}},
            {{"seconds", 0.5}, {"units", {a4, b5y}}, {"animations", {{"A", "saldiri"}, {"B", "saldiri"}}}},
            {{"seconds", 0.5}, {"units", {b5y}}, {"animations", {{"B", "saldiri"}}}},
        });
        // The final units repeat the last frame, so the board after the replay and the state left
        // by the server agree on B alone.
        k.savas["units"] = json::array({b5y});
        k.gorunum = "battle";
    });
    const int kare = yukle_ve_goster();
    SavasSahnesi* s = sahne();
    // 0.5 + 0.5 + 0.675 + 0.675 s of frames at 60 frames a second, within the 2.4 s budget.
    EXPECT_NEAR(kare / 60.0, 2.35, 0.15);
    EXPECT_TRUE(s->sunucu_savas_aktif);
    EXPECT_EQ(s->bolum_no, 3);
    EXPECT_EQ(s->bolum_secim_katmani.get(), nullptr);
    EXPECT_EQ(s->say(s->animasyonlar, "A:yurume"), 1u) << "spawned walking, then walked one cell";
    EXPECT_EQ(s->say(s->animasyonlar, "A:saldiri"), 1u);
    EXPECT_EQ(s->say(s->saldiri_sesleri, "B"), 2u) << "an attack named twice plays twice";
    EXPECT_EQ(s->olenler, std::vector<std::string>{"A"});
    ASSERT_EQ(s->askerler.size(), 1u);
    auto b = goster("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b.get(), s->askerler.front().get()) << "the record spawned for B is kept across frames";
    EXPECT_EQ(b->konum, 5);
    EXPECT_EQ(b->can, 9);
    EXPECT_EQ(b->ag_animasyon, "saldiri");
    // The dead unit's nodes are gone once its death picture ended.
    ASSERT_EQ(s->olen_resimleri.size(), 1u);
    // The picture outlives the record that left the board, so its end is waited for with the tree
    // running.
    ASSERT_TRUE(bekle([&] { return s->olen_resimleri[0].get() == nullptr; }));
}

TEST_F(SunucuSavasi, BadUnitRecordsAreSkippedAndKnownUnitsKeepTheirPlace)
{
    savasci_baslat();
    degistir([](deneme_sunucusu::Karakter& k) {
        deneme_sunucusu::savas_senaryosu_kur(k);
        // The first load puts two sound units on the board, so the second can show how bad records
        // treat units that are already there.
        k.savas = {{"status", "active"}, {"properties", {{"bolum_no", 1.0}}}, {"round", 1.0}};
        k.savas["units"] = json::array({birim("A", "ork_milisi", 1.0, "kale", 2.0),
                                        birim("B", "azap", 2.0, "portal", 12.0)});
        k.gorunum = "battle";
    });
    yukle_ve_goster();
    ASSERT_TRUE(goster("A") && goster("B"));

    // Opened after the first load, so the messages found below come from the second set of
    // records.
    motor::ConsoleCapture konsol;
    degistir([](deneme_sunucusu::Karakter& k) {
        k.savas["units"] = json::array({
            birim("A", "ork_milisi", 5.0, "kale", 2.0),   // lane beyond the board: A stays as it was
            birim("C", "ejderha", 1.0, "kale", 1.0),      // unknown type
            birim("D", "azap", 1.0, "orta", 13.0),        // no such side
            birim("E", "azap", 1.0, "portal", 14.0),      // no such cell
            {{"tur", "azap"}, {"slot", 1.0}, {"taraf", "portal"}, {"konum", 11.0}}, // no id
            birim("F", "azap", 2.0, "portal", 12.0),      // B's cell: still spawned there
        });
    });
    yukle_ve_goster();
    SavasSahnesi* s = sahne();
    EXPECT_TRUE(konsol.contains("A atlandı: geçersiz şerit"));
    EXPECT_TRUE(konsol.contains("C atlandı: bilinmeyen birim türü"));
    EXPECT_TRUE(konsol.contains("D atlandı: geçersiz taraf"));
    EXPECT_TRUE(konsol.contains("E atlandı: geçersiz hücre"));
    EXPECT_TRUE(konsol.contains("network_id"));
    // A record that fails its checks still proves that the server knows the unit. A is therefore
    // neither moved to lane 5 nor taken for dead, unlike B, which has no record at all.
    ASSERT_TRUE(goster("A"));
    EXPECT_EQ(goster("A")->slot, 1);
    ASSERT_TRUE(goster("F"));
    EXPECT_EQ(goster("F")->konum, 12);
    EXPECT_FALSE(goster("B")) << "the record the server dropped leaves";
    EXPECT_EQ(s->olenler, std::vector<std::string>{"B"});
    // A and F remain. The map by id and the list of units must shrink together, or a unit would
    // stay on the board with no record to move it.
    EXPECT_EQ(s->sunucu_birimleri.size(), 2u);
    EXPECT_EQ(s->askerler.size(), 2u);
}

TEST_F(SunucuSavasi, TheStandInsBattlePlaysToItsReportWithTheTurnButton)
{
    savasci_baslat();
    sahne_->_bolum_secildi(1);
    ag_sakinles();
    SavasSahnesi* s = sahne();
    ASSERT_TRUE(s->sunucu_savas_aktif);
    EXPECT_EQ(s->bolum_no, 1);
    // The first battle shows the tip; its button records it on the server and removes it.
    ASSERT_TRUE(bekle([&] { return dugum("ILK_SAVAS_IPUCU") != nullptr; }));
    ASSERT_TRUE(motor::press_button(dugum("ILK_SAVAS_IPUCU"), "SAVASA_BASLA"));
    ag_sakinles();
    EXPECT_TRUE(karakter().profil.value("ilk_savas_ipucu_goruldu", false));
    EXPECT_TRUE(s->ilk_savas_ipucu_goruldu) << "the server's profile brings the field back";
    EXPECT_EQ(dugum("ILK_SAVAS_IPUCU"), nullptr);

    for (int tur = 1; tur <= 3; ++tur) {
        // The choice is made anew for every turn, because pressing the button takes it into the
        // queue and empties it at once, before the reply arrives.
        s->slota_secilecek_asker = Dictionary{{1, "ork_milisi"}};
        ASSERT_TRUE(motor::press_button(tur_butonu()));
        EXPECT_TRUE(s->slota_secilecek_asker.empty());
        tur_bitsin();
    }
    // Turn 1's milisi spawned on cell 1 and walked a cell each turn; lane 1's first enemy the other way.
    ASSERT_TRUE(goster("k1"));
    // Three turns at a cell each bring the unit from 1 to 4. The enemy comes the other way, from
    // 13 down to 10.
    EXPECT_EQ(goster("k1")->konum, 4);
    ASSERT_TRUE(goster("p2"));
    EXPECT_EQ(goster("p2")->konum, 10);
    EXPECT_EQ(s->oyun_bitti, true);
    EXPECT_EQ(karakter().savas.value("status", ""), "draw");
    EXPECT_TRUE(s->tur_kuyrugu.empty());
    ASSERT_TRUE(dugum("SUNUCU_RAPOR_PERDESI"));
    // The curtain lies over the battle but lets the mouse through, so it cannot swallow the click
    // meant for the continue button.
    EXPECT_EQ(dugum("SUNUCU_RAPOR_PERDESI")->mouse_filter(), motor::MouseFilter::Ignore);
    ASSERT_TRUE(s->sonuc_devam_butonu.get());
    EXPECT_TRUE(s->sonuc_devam_butonu->is_visible());
    EXPECT_EQ(s->sonuc_devam_butonu->text(), "DEVAM");
    EXPECT_NE(s->sonuc_label->plain_text().find("BERABERE"), std::string::npos);
    // One unit was placed in each of the three turns. The count has to be a whole number too,
    // since a floating point 3 would show up as such in the report's rows.
    EXPECT_EQ(s->savas_raporu.get_dictionary("kale:ork_milisi").get("adet"), motor::Variant(3));
    EXPECT_TRUE(s->savas_raporu.get_dictionary("kale:ork_milisi").get("adet").is_int());

    // "DEVAM" leaves the battle on the server and returns to the main menu without the curtain.
    ASSERT_TRUE(motor::press_button(s->sonuc_devam_butonu.get()));
    ag_sakinles();
    EXPECT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    EXPECT_FALSE(s->sunucu_savas_aktif);
    EXPECT_EQ(s->find_child("SUNUCU_RAPOR_PERDESI", false), nullptr);
}

TEST_F(SunucuSavasi, QueuedMoveSetsGoInOrderAndTheQueueStopsAtTwentyOneTurns)
{
    // The action runs on the server's side while the test goes on, so the list is guarded here and
    // again when it is read.
    std::mutex kilit;
    std::vector<std::string> gelenler;
    // Accepting without touching the battle keeps it active. The regular action would have ended
    // it as a draw long before 21 turns.
    oyun_->eylem_ekle("turn", [&](deneme_sunucusu::Karakter&, const json& a) -> deneme_sunucusu::EylemSonucu {
        std::lock_guard<std::mutex> l(kilit);
        gelenler.push_back(a.empty() ? std::string() : a[0].dump());
        return std::nullopt;
    });
    savasci_baslat();
    sahne_->_bolum_secildi(1);
    ag_sakinles();
    SavasSahnesi* s = sahne();
    s->ilk_savas_ipucu_goruldu = true;
    ASSERT_TRUE(s->sunucu_savas_aktif);

    // The lane alternates and every third press picks the archer, so neighbouring moves differ and
    // a swapped order would show. Press 3, for example, gives lane 2 and the archer, which arrives
    // as {"2":"ork_okcu"}.
    for (int i = 0; i < 22; ++i) {
        s->slota_secilecek_asker = Dictionary{{1 + i % 2, i % 3 == 0 ? "ork_okcu" : "ork_milisi"}};
        tur_bas();
    }
    // No frame runs during the presses, so nothing leaves the queue. The 21 entries include the
    // turn on its way, which is why the button speaks of 20 more.
    EXPECT_EQ(s->tur_kuyrugu.size(), 21u) << "the 22nd press is ignored";
    EXPECT_EQ(s->bekleyen_pve_tur_sayisi, 20);
    EXPECT_EQ(tur_butonu()->text(), "TUR EKLE (+20)");
    tur_bitsin();
    std::lock_guard<std::mutex> l(kilit);
    ASSERT_EQ(gelenler.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        const std::string beklenen =
            json{{std::to_string(1 + i % 2), i % 3 == 0 ? "ork_okcu" : "ork_milisi"}}.dump();
        EXPECT_EQ(gelenler[static_cast<std::size_t>(i)], beklenen) << i;
    }
    EXPECT_EQ(s->bekleyen_pve_tur_sayisi, 0);
    EXPECT_EQ(tur_butonu()->text(), "TURU BİTİR");
    EXPECT_FALSE(tur_butonu()->is_disabled());
}

TEST_F(SunucuSavasi, ARefusedTurnDropsTheQueueAndShowsTheConnectionError)
{
    oyun_->eylem_ekle("turn", [](deneme_sunucusu::Karakter&, const json&) -> deneme_sunucusu::EylemSonucu {
        return deneme_sunucusu::Ret{400, "invalid_turn"};
    });
    savasci_baslat();
    sahne_->_bolum_secildi(1);
    ag_sakinles();
    // Opening the battle has already sent a command, so turns are counted from here.
    const std::size_t komutlar = istek("POST", "/v2/worlds/dunya-1/game/command");
    for (int i = 0; i < 3; ++i)
        tur_bas();
    tur_bitsin();
    // The first turn is refused, and the two behind it were chosen for a battle state that did not
    // come about. They are dropped and not sent.
    EXPECT_TRUE(sahne_->tur_kuyrugu.empty());
    auto* hata = pencere("SUNUCU_HATA_PENCERESI");
    ASSERT_TRUE(hata);
    EXPECT_NE(hata->text().find("invalid_turn"), std::string::npos);
    EXPECT_EQ(istek("POST", "/v2/worlds/dunya-1/game/command"), komutlar + 1) << "one turn only";
}

TEST_F(SunucuSavasi, AGroupBattleWaitsForTheOthersAndRedrawsOnANewRound)
{
    savasci_baslat();
    degistir([](deneme_sunucusu::Karakter& k) { deneme_sunucusu::grup_savasi_ac(k, 5); });
    yukle_ve_goster();
    SavasSahnesi* s = sahne();
    s->ilk_savas_ipucu_goruldu = true;
    ASSERT_TRUE(s->sunucu_savas_aktif);
    EXPECT_EQ(s->aktif_savas_slot_sayisi, 4);
    EXPECT_EQ(s->son_grup_turu, 1);

    s->slota_secilecek_asker = Dictionary{{1, "ork_milisi"}};
    tur_bas();
    tur_bitsin();
    EXPECT_TRUE(karakter().savas.value("submitted", false));
    // The player's move has arrived, but the round is open until the others have moved. The
    // submitted flag from the server is what locks the button.
    EXPECT_EQ(tur_butonu()->text(), "RAKİP BEKLENİYOR");
    EXPECT_TRUE(tur_butonu()->is_disabled());
    // Pressed again while waiting: nothing is queued.
    tur_bas();
    EXPECT_TRUE(s->tur_kuyrugu.empty());

    // Polls with the same round redraw nothing.
    const int gosterim = s->gosterim;
    const std::size_t yuklemeler = istek("GET", "/v2/worlds/dunya-1/game");
    // Waiting for two more polls ensures that at least one of them has been answered in full
    // before the count is compared.
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v2/worlds/dunya-1/game") >= yuklemeler + 2; }, 15.0));
    ag_sakinles();
    EXPECT_EQ(s->gosterim, gosterim);
    EXPECT_TRUE(tur_butonu()->is_disabled());

    // The others moved: the next poll draws round 2 with the units of the resolved turn.
    ASSERT_TRUE(oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1",
                                          [](deneme_sunucusu::Karakter& k) { deneme_sunucusu::bekleyen_turu_coz(k); }));
    ASSERT_TRUE(bekle([&] { return s->son_grup_turu == 2; }, 15.0));
    // The round number can change before the new round's frames have played to the end, so the
    // view has to finish before the button is read.
    gorunum_bitsin();
    EXPECT_GT(s->gosterim, gosterim);
    EXPECT_TRUE(goster("k1"));
    EXPECT_FALSE(tur_butonu()->is_disabled());
    EXPECT_EQ(tur_butonu()->text(), "TURU BİTİR");
}

TEST_F(SunucuSavasi, AFriendlyDuelHasItsClockLabelsAndOneTurnOnItsWay)
{
    savasci_baslat();
    degistir([](deneme_sunucusu::Karakter& k) { deneme_sunucusu::duello_savasi_ac(k, 30, false); });
    yukle_ve_goster();
    SavasSahnesi* s = sahne();
    ASSERT_TRUE(s->sunucu_savas_aktif);
    EXPECT_EQ(dugum("ILK_SAVAS_IPUCU"), nullptr) << "no first-battle tip in a duel";
    EXPECT_EQ(s->bolum_label->text(), "DOSTLUK DÜELLOSU · PUAN VE ÖDÜL YOK");
    EXPECT_EQ(s->ork_kale_label->text(), "Senin Kalen: 50");
    EXPECT_EQ(s->osmanli_portal_label->text(), "Rakibin Kalesi: 50");
    ASSERT_TRUE(s->duel_sure_yazisi.get());
    // The 30 seconds are the ones given when the duel was opened. The text is compared before any
    // further frame can count them down.
    EXPECT_EQ(s->duel_sure_yazisi->text(), "Hamleni seç ve TURU BİTİR · 30 sn");
    ASSERT_TRUE(dugum("DUELLO_CEKIL"));

    tur_bas();
    tur_bas();
    EXPECT_EQ(s->tur_kuyrugu.size(), 1u) << "a duel has at most one turn on its way";
    tur_bitsin();
    EXPECT_TRUE(karakter().savas.value("submitted", false));
    // The label is renewed as frames run. Only its beginning is compared from here on, since the
    // seconds at its end depend on how long the steps took.
    agac_.process_frame(1.0 / 60.0);
    EXPECT_EQ(s->duel_sure_yazisi->text().rfind("Rakibin hamlesi bekleniyor · ", 0), 0u);

    // The opponent moved: the duel on screen is polled, so the next round is drawn and the clock asks again.
    ASSERT_TRUE(oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1",
                                          [](deneme_sunucusu::Karakter& k) { deneme_sunucusu::bekleyen_turu_coz(k); }));
    ASSERT_TRUE(bekle([&] { return s->son_grup_turu == 2; }, 15.0));
    gorunum_bitsin();
    EXPECT_EQ(s->duel_sure_yazisi->text().rfind("Hamleni seç ve TURU BİTİR · ", 0), 0u);

    // The round ran out meanwhile and the server's clock moved the duel on: the refused move counts as done
    // once a reload succeeds.
    ASSERT_TRUE(oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1", [](deneme_sunucusu::Karakter& k) {
        k.savas["round"] = 5.0;
        k.savas["submitted"] = false;
    }));
    tur_bas();
    tur_bitsin();
    EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI"), nullptr);
    // Round 5 in the held state shows that the refusal led to a reload, and that reload is the
    // reason no error dialog appears.
    EXPECT_EQ(baglanti()->durum.get_dictionary("battle").get_int("round"), 5);

    // The clock never shows less than 0 seconds.
    s->duel_saat_saniye = 2;
    // Moving the start back by 10000 puts the end of the 2 seconds far in the past. A plain
    // subtraction would give a negative number, and the label has to stop at 0.
    s->duel_saat_baslangici -= 10000;
    s->_duel_sure_yazisini_guncelle();
    EXPECT_NE(s->duel_sure_yazisi->text().find("· 0 sn"), std::string::npos);

    // Forfeit: the duel is lost, the clock and the forfeit button go, the report shows.
    ASSERT_TRUE(motor::press_button(static_cast<motor::Button*>(dugum("DUELLO_CEKIL"))));
    ag_sakinles();
    ASSERT_TRUE(bekle([&] { return s->oyun_bitti; }));
    EXPECT_EQ(karakter().savas.value("status", ""), "loss");
    EXPECT_FALSE(dugum("DUELLO_SURESI")->is_visible());
    EXPECT_FALSE(dugum("DUELLO_CEKIL")->is_visible());
    EXPECT_NE(s->sonuc_label->plain_text().find("DÜELLODAN ÇEKİLDİN"), std::string::npos);

    // The finished duel stays on screen and is still polled, but its report is not replayed.
    gorunum_bitsin();
    const int gosterim = s->gosterim;
    const std::size_t yuklemeler = istek("GET", "/v2/worlds/dunya-1/game");
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v2/worlds/dunya-1/game") >= yuklemeler + 2; }, 15.0));
    gorunum_bitsin();
    EXPECT_EQ(s->gosterim, gosterim);
}

TEST_F(SunucuSavasi, AFinishedBattleShownFirstShowsItsTitleAndRowsAsText)
{
    savasci_baslat();
    degistir([](deneme_sunucusu::Karakter& k) {
        // The battle is already won when it is first loaded and has no frames, so the report must
        // come up without a turn having been played in this session.
        k.savas = {{"status", "win"},
                   {"properties", {{"bolum_no", 0.0}}},
                   {"units", {birim("A", "ork_milisi", 1.0, "kale", 4.0)}},
                   {"title", "[color=red]ZAFER[/color] [url=x]tıkla[/url]"},
                   {"report",
                    {{"kale:[b]x", {{"taraf", "kale"}, {"tur", "[b]sahte[/b]"}, {"adet", 2.0}, {"kayip", 1.0}}}}}};
        k.gorunum = "battle";
    });
    yukle_ve_goster();
    SavasSahnesi* s = sahne();
    EXPECT_TRUE(s->oyun_bitti);
    EXPECT_TRUE(goster("A"));
    EXPECT_TRUE(dugum("SUNUCU_RAPOR_PERDESI"));
    EXPECT_EQ(dugum("ILK_SAVAS_IPUCU"), nullptr);
    const std::string metin = s->sonuc_label->plain_text();
    // Title and unit name hold markup on purpose. The label's plain text drops tags that were
    // interpreted, so finding the brackets in it proves that the server's text was shown
    // literally.
    EXPECT_NE(metin.find("[color=red]ZAFER[/color] [url=x]tıkla[/url]"), std::string::npos) << metin;
    EXPECT_NE(metin.find("[b]sahte[/b]"), std::string::npos) << metin;
    EXPECT_TRUE(s->sonuc_devam_butonu->is_visible());
    EXPECT_TRUE(tur_butonu()->is_disabled());
}

// Pictures of a server battle, a duel and a report in Turkish and Arabic, to be looked at: into the folder
// named by ZARVENIK_MENU_GORUNTULERI when it is set, else a temporary folder.
TEST_F(SunucuSavasi, ServerBattleScreensAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    const std::string klasor = goruntu_klasoru();
    savasci_baslat();

    // One set of units serves all the pictures, with lowered health on two of them, so the screens
    // can be compared with each other.
    const json ortadaki = json::array({
        birim("a1", "ork_milisi", 1.0, "kale", 4.0), birim("a2", "ork_okcu", 1.0, "kale", 2.0),
        birim("a3", "zirhli_ork", 2.0, "kale", 5.0, 11.0), birim("b1", "azap", 1.0, "portal", 5.0, 7.0),
        birim("b2", "okcu", 2.0, "portal", 9.0), birim("b3", "akinci", 2.0, "portal", 6.0),
    });
    std::string dil_adi;
    // The language is captured by reference and must be set before a call. The units and view are
    // written after kur has run, so they replace whatever the scenario put there.
    auto ekran = [&](const std::function<void(deneme_sunucusu::Karakter&)>& kur, const std::string& ad) {
        degistir([&](deneme_sunucusu::Karakter& k) {
            kur(k);
            // The server's profile decides the language and that the tip was seen.
            k.profil["profil_secili_dil"] = dil_adi;
            k.profil["ilk_savas_ipucu_goruldu"] = true;
            k.savas["units"] = ortadaki;
            k.gorunum = "battle";
        });
        // Drawn from scratch, as when the battle is first shown.
        sahne_->sunucu_savas_aktif = false;
        yukle_ve_goster();
        const std::string yol = klasor + "/" + ad + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        // Reading the file back shows that a picture was written and can be decoded. What it looks
        // like is left to the person viewing it.
        ASSERT_TRUE(motor::load_png(yol));
    };
    for (const char* dil : {"Türkçe", "العربية"}) {
        dil_adi = dil;
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        ekran(
            [](deneme_sunucusu::Karakter& k) {
                deneme_sunucusu::savas_senaryosu_kur(k);
                k.savas = {{"status", "active"},
                           {"round", 1.0},
                           {"properties", {{"bolum_no", 4.0}, {"ork_kale_cani", 43.0}, {"mevcut_enerji", 7.0}}}};
            },
            "sunucu_savasi_" + ek);
        ekran([](deneme_sunucusu::Karakter& k) { deneme_sunucusu::duello_savasi_ac(k, 30, false); },
              "sunucu_duellosu_" + ek);
        ekran(
            [](deneme_sunucusu::Karakter& k) {
                k.savas = {{"status", "win"},
                           {"properties", {{"bolum_no", 4.0}, {"osmanli_portal_cani", 0.0}}},
                           {"title", "ZAFER · [b]Sunucu[/b] savaşı kazanıldı"},
                           {"report",
                            {{"kale:ork_milisi",
                              {{"taraf", "kale"}, {"tur", "ork_milisi"}, {"adet", 3.0}, {"kayip", 1.0},
                               {"verilen", 42.0}, {"alinan", 18.0}}},
                             {"portal:azap",
                              {{"taraf", "portal"}, {"tur", "azap"}, {"adet", 4.0}, {"kayip", 4.0},
                               {"verilen", 18.0}, {"alinan", 42.0}}}}}};
            },
            "sunucu_raporu_" + ek);
    }
    // Loading the profiles switched the language for the whole process, and the last one was
    // Arabic. Tests that follow expect Turkish texts.
    oyun::Dil::dil_sec("Türkçe");
}

} // namespace
} // namespace cevrimici_test
