// What the castle panels say: the info panel's lines and buttons, the campaign text and its main button at
// the campaign's moments, the countdown, raids, the ready-match bar, the commander rows and the replays.
#include "dunya/dunya_ortami.hpp"
#include "harita/KalePaneliGorunumleri.hpp"
#include "harita/KomutanVeTekrarModelleri.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun {
namespace {

using dunya_test::tr;
using S = DenemeDunyasiServisi;

// Checks the texts and button states that the castle panels derive from game state, without a
// scene, a node or a click. Each test builds its state in a map model, a world service or a plain
// dictionary, hands it to a view function, usually with the moment as an argument, and compares
// the Turkish wording. Long campaign texts are searched for fragments, and the line breaks inside
// a fragment pin down which lines stand next to each other. The replay model is the one part that
// keeps state between calls, so the order of the steps matters there.
bool iceriyor(const std::string& metin, const std::string& parca)
{
    return metin.find(parca) != std::string::npos;
}

TEST(KaleGeriSayimi, CountsToTheNextStepWithoutWrappingHours)
{
    struct Vaka
    {
        std::int64_t an;
        std::string metin;
    };
    // Registration opens at 16:00 and closes at 17:00, and the battle starts at 17:05. The last
    // case is a Thursday at exactly 17:05:00: the count has already moved on to Monday 16:00,
    // which is four days less 1:05, or 94:55:00. Hours go past 24 because days are not split off.
    const std::vector<Vaka> vakalar = {
        {tr(2026, 3, 2, 10, 0, 0), "Kayıt açılmasına: 06:00:00"},
        {tr(2026, 3, 2, 16, 30, 0), "Kayıt kapanmasına: 00:30:00"},
        {tr(2026, 3, 2, 17, 2, 0), "Savaşın başlamasına: 00:03:00"},
        {tr(2026, 3, 5, 17, 4, 59), "Savaşın başlamasına: 00:00:01"},
        {tr(2026, 3, 5, 17, 5, 0), "Kayıt açılmasına: 94:55:00"},
    };
    for (const Vaka& v : vakalar)
        EXPECT_EQ(kale_geri_sayim_metni(v.an), v.metin);
}

TEST(KaleBilgiPaneli, RelationLinesAndTheAttackButtonFollowOwnerAndRoads)
{
    HaritaModeli m;
    // The attack flag handed to the panel depends on the roads, so the network is built before any
    // view is asked for.
    m.baglanti_agini_olustur();
    // The viewer is an elf standing at kale_007 in every case. The bonus time is the argument
    // given here in seconds, not something read from the model.
    const auto gorunum = [&](std::string_view id, std::int64_t bonus = 0) {
        return bilgi_paneli_gorunumu(
            {m.kale_al(id), "elf", "kale_007", bonus, m.saldirilabilir_mi(id, "elf"), "Kale savaşı: Henüz başlamadı"});
    };
    using I = BilgiPaneliGorunumu::Islem;

    BilgiPaneliGorunumu kendi = gorunum("kale_007");
    EXPECT_EQ(kendi.satirlar[0].metin, "ELF KALESİ");
    EXPECT_EQ(kendi.satirlar[4].metin, "Durum: IRK ANA KALESİ / FETHEDİLEMEZ");
    EXPECT_EQ(kendi.satirlar[5].metin, "Bonus: Başlangıç kalesi");
    // For kale_016 below, index 6 is the bonus time. A start castle has no such line, so the same
    // index means something else for it.
    EXPECT_EQ(kendi.satirlar.size(), 8u) << "a start castle has no bonus time line";
    ASSERT_EQ(kendi.butonlar.size(), 3u);
    EXPECT_EQ(kendi.butonlar[0].islem, I::savun);
    EXPECT_EQ(kendi.butonlar[1].metin, "TURNUVA TABLOSU");

    struct Vaka
    {
        std::string kale;
        std::string durum, buton;
        bool pasif;
    };
    // An enemy start castle, a castle with a road from kale_007, and one that no elf road reaches.
    // The button keeps the attack operation in all three, so only its text and its passive flag
    // tell them apart.
    for (const Vaka& v : std::vector<Vaka>{{"kale_008", "IRK ANA KALESİ / FETHEDİLEMEZ", "FETHEDİLEMEZ - IRK ANA KALESİ", true},
                                           {"kale_001", "DÜŞMAN / OSMANLI KALESİ", "SALDIR", false},
                                           {"kale_040", "DÜŞMAN / OSMANLI KALESİ", "SALDIR - AYAK İZİ YOLU GEREK", true}}) {
        BilgiPaneliGorunumu g = gorunum(v.kale);
        EXPECT_EQ(g.satirlar[4].metin, "Durum: " + v.durum) << v.kale;
        EXPECT_EQ(g.butonlar[0].islem, I::saldir);
        EXPECT_EQ(g.butonlar[0].metin, v.buton) << v.kale;
        EXPECT_EQ(g.butonlar[0].pasif, v.pasif) << v.kale;
    }

    m.sahibini_degistir("kale_016", "ork");
    // 86401 seconds is one day and one second, which shows as 2 days. Zero seconds shows as not
    // active instead of 0 days.
    BilgiPaneliGorunumu ork = gorunum("kale_016", 86401);
    EXPECT_EQ(ork.satirlar[0].metin, "ORK KALESİ");
    EXPECT_EQ(ork.satirlar[1].metin, "Sahibi: Orklar");
    EXPECT_EQ(ork.satirlar[2].metin, "Kale: kale_016 / P31");
    EXPECT_EQ(ork.satirlar[3].metin, "Senin Irkın: Elfler");
    EXPECT_EQ(ork.satirlar[4].metin, "Durum: DÜŞMAN KALESİ");
    EXPECT_EQ(ork.satirlar[5].metin, "Bonus: +%1 tüm ırka saldırı");
    EXPECT_EQ(ork.satirlar[6].metin, "Bonus süresi: 2 gün") << "days are taken up";
    EXPECT_EQ(ork.satirlar[7].metin, "Konumun: kale_007");
    EXPECT_EQ(gorunum("kale_016", 0).satirlar[6].metin, "Bonus süresi: Aktif değil");
}

TEST(KaleBilgiPaneli, WordTables)
{
    // Unknown words have fallbacks: an unknown bonus kind reads as no bonus, and an unknown race
    // key is shown as it is. In the heading that key is upper-cased with a plain I, not the dotted
    // Turkish one. Research is worded as a discount, without the plus sign.
    EXPECT_EQ(kale_bonus_yazisi("can", 3), "+%3 tüm ırka can");
    EXPECT_EQ(kale_bonus_yazisi("arastirma", 1), "%1 araştırma indirimi");
    EXPECT_EQ(kale_bonus_yazisi("tuhaf", 1), "Bonus yok");
    EXPECT_EQ(harita_irk_adi("osmanli"), "Osmanlı ve Müttefikleri");
    EXPECT_EQ(harita_irk_adi("ingiliz"), "ingiliz");
    EXPECT_EQ(kale_sahiplik_basligi("ingiliz"), "INGILIZ KALESİ");
}

// A service set up on Sunday 1 March with the local ork player published in it, while gun is the
// number of the Monday after. Nobody is registered anywhere yet, so a test that needs a
// registration makes its own.
class KampanyaMetni : public ::testing::Test
{
protected:
    S s;
    const std::int64_t gun = S::gun_no(dunya_test::PAZARTESI);
    void SetUp() override
    {
        dunya_test::servis_kur(s, tr(2026, 3, 1));
        dunya_test::yayinla(s, dunya_test::oyuncu("yerel_oyuncu", "ork", 12));
    }
    // The race is fixed to ork here, so tests that look through another race's eyes call
    // kampanya_gorunumu directly. An empty mac stands for no waiting match and an empty bildirim
    // for no notice.
    KampanyaGorunumu gorunum(std::string_view kale, std::int64_t an, const motor::Dictionary& mac = {},
                             std::string_view bildirim = {})
    {
        return kampanya_gorunumu(s, kale, "ork", an, bildirim, mac);
    }
};

TEST_F(KampanyaMetni, RegistrationHourOpensTheButtonOnceAndAtOneCastleOnly)
{
    const std::int64_t an = tr(2026, 3, 2, 16, 30);
    KampanyaGorunumu acik = gorunum("kale_025", an);
    EXPECT_TRUE(iceriyor(acik.metin, "Sahibi: Osmanlı ve Müttefikleri\n"));
    EXPECT_TRUE(iceriyor(acik.metin, "Kayıtlı: 0 •"));
    EXPECT_TRUE(iceriyor(acik.metin, "KAYIT AÇIK\nKayıt kapanmasına: 00:30:00\n"));
    EXPECT_EQ(acik.buton, "KAYDET · BU KALEYE KATIL");
    EXPECT_FALSE(acik.buton_pasif);
    EXPECT_TRUE(gorunum("kale_001", an).buton_pasif) << "no ork castle reaches it";
    EXPECT_TRUE(gorunum("kale_025", tr(2026, 3, 2, 15, 59)).buton_pasif) << "before the hour";

    // Registering changes the same button from joining the castle to opening the commander draft,
    // at the same moment in time.
    ASSERT_EQ(s.kaleye_kaydet("kale_025", motor::Dictionary{{"irk", "ork"}}, an), S::KAYIT_ALINDI);
    KampanyaGorunumu kayitli = gorunum("kale_025", an, {}, S::KAYIT_ALINDI);
    EXPECT_EQ(kayitli.buton, "KOMUTAN TASLAĞINI AÇ");
    EXPECT_FALSE(kayitli.buton_pasif);
    EXPECT_TRUE(iceriyor(kayitli.metin, "Kayıtlı: 1 •"));
    EXPECT_TRUE(iceriyor(kayitli.metin, "• SEN\n"));
    // The line breaks on both sides show that the notice has a line of its own, directly before
    // the duel part of the text.
    EXPECT_TRUE(iceriyor(kayitli.metin, std::string("\n") + std::string(S::KAYIT_ALINDI) + "\nGerçek 1v1"));
    // The assertion first proves that the ork could attack each of these castles at this moment.
    // The shut button therefore comes from the registration at kale_025, not from a missing road.
    for (std::string_view diger : {"kale_028", "kale_040", "kale_022"}) {
        ASSERT_TRUE(s.kale_uygun(diger, "ork", an)) << diger;
        EXPECT_TRUE(gorunum(diger, an).buton_pasif) << diger;
    }
}

TEST_F(KampanyaMetni, PreparationShowsTheCommanderAndItsClock)
{
    ASSERT_EQ(s.kaleye_kaydet("kale_025", motor::Dictionary{{"irk", "ork"}}, tr(2026, 3, 2, 16, 10)), S::KAYIT_ALINDI);
    // The day's front is prepared by hand after the registration. The view is then taken at 17:02,
    // between the close of registration and the battle at 17:05.
    KaleDuelloServisi::hazirla(s, gun);
    KampanyaGorunumu g = gorunum("kale_025", tr(2026, 3, 2, 17, 2));
    EXPECT_TRUE(iceriyor(g.metin, "KAYIT KAPALI\nSavaşın başlamasına: 00:03:00\n"));
    EXPECT_TRUE(iceriyor(g.metin, "\nHaftalık Osmanlı garnizonu: "));
    // The same three minutes appear twice: as hours, minutes and seconds in the general countdown,
    // and as minutes and seconds on the commander's clock.
    EXPECT_TRUE(iceriyor(g.metin, "\nKOMUTAN HAZIRLIĞI · 03:00\nKomutan: SEN\n"));
    EXPECT_TRUE(iceriyor(g.metin, "1V1 SAVAŞLAR SÜRÜYOR · 0/0 maç bitti."));
    EXPECT_EQ(g.buton, "KOMUTAN DAĞILIMINI AÇ");
    EXPECT_FALSE(g.buton_pasif);
    // Another race has no side at this front: the button stays shut for it.
    EXPECT_TRUE(kampanya_gorunumu(s, "kale_025", "elf", tr(2026, 3, 2, 17, 2), {}, {}).buton_pasif);
}

TEST_F(KampanyaMetni, AWaitingMatchNamesTheRivalAndItsLastEntryInTurkishTime)
{
    // The player has no registration in this test. The match that is passed in is enough to fill
    // the rival lines and to take over the button.
    const motor::Dictionary mac{{"sag", motor::Dictionary{{"ad", "Kara Ok"}}}, {"son_katilim", tr(2026, 3, 2, 17, 15)}};
    KampanyaGorunumu g = gorunum("kale_025", tr(2026, 3, 2, 17, 6), mac);
    EXPECT_TRUE(iceriyor(g.metin, "\nSIRADAKİ RAKİBİN: Kara Ok\nBu maça son giriş: TR 17:15:00"));
    EXPECT_EQ(g.buton, "1V1 MAÇA GİR");
    EXPECT_FALSE(g.buton_pasif);
    EXPECT_EQ(hazir_mac_yazisi(mac), "KALE 1V1 HAZIR · Kara Ok · MAÇA GİR");
    // A match without a rival's name falls back to the word Rakip, so the bar never shows a gap.
    EXPECT_EQ(hazir_mac_yazisi(motor::Dictionary{}), "KALE 1V1 HAZIR · Rakip · MAÇA GİR");
}

TEST_F(KampanyaMetni, ARunningRaidTakesTheTextAndTheButton)
{
    dunya_test::sahip_yap(s, "kale_025", "elf");
    // The raid starts at midnight and is viewed at 9:00. The remaining 15:00:00 therefore puts its
    // end at the next midnight, 24 hours after the start.
    const std::int64_t an = tr(2026, 4, 1, 9, 0);
    AylikBaskinServisi::baslat(s, tr(2026, 4, 1));
    ASSERT_FALSE(AylikBaskinServisi::aktif_baskin(s, "kale_025", an).empty());
    KampanyaGorunumu g = gorunum("kale_025", an);
    // The raid block must come first, hence the check on the start of the text. The usual lines,
    // such as the owner, follow after it.
    EXPECT_TRUE(g.metin.starts_with("AYLIK İNGİLİZ BASKINI\nSavunan: Elfler\nAşama: 1/10 · Tamamlanan: 0\n"
                                    "Kalan süre: 15:00:00\n\n")) << g.metin;
    EXPECT_TRUE(iceriyor(g.metin, "Sahibi: Elfler\n"));
    EXPECT_EQ(g.buton, "KALEYİ SAVUN · AŞAMA 1/10");
    EXPECT_TRUE(g.buton_pasif) << "another race's castle";
    // The same raid at the same moment is open to the elf, whose race holds the castle.
    EXPECT_FALSE(kampanya_gorunumu(s, "kale_025", "elf", an, {}, {}).buton_pasif);

    // Once over, the last raid is a line under the text with its stored reason.
    AylikBaskinServisi::sonuclandir(s, AylikBaskinServisi::aktif_baskin(s, "kale_025", an), true, an,
                                    "10 aşama tamamlandı.");
    KampanyaGorunumu sonra = gorunum("kale_025", tr(2026, 4, 2, 9, 0));
    // No stage was played, so the count stays 0/10, while the reason is printed just as it was
    // handed in. The two come from separate values and are not checked against each other.
    EXPECT_TRUE(iceriyor(sonra.metin, "\nSon aylık baskın: Kale korundu · 0/10 aşama.\n10 aşama tamamlandı."));
}

TEST_F(KampanyaMetni, TheLastResultIsFoundOnEarlierDays)
{
    // The entry is changed through a local dictionary and never handed back. The test relies on
    // that dictionary sharing its content with the service, since the view reads only from s.
    motor::Dictionary eski = s._sefer_al(gun - 4);
    eski.set("sonuclar", motor::Dictionary{{"kale_025", motor::Dictionary{{"kazanan", "ork"}, {"saat", S::savas_saati(gun - 4)}}}});
    motor::Dictionary daha_eski = s._sefer_al(gun - 7);
    daha_eski.set("sonuclar", motor::Dictionary{{"kale_025", motor::Dictionary{{"kazanan", "elf"}, {"saat", S::savas_saati(gun - 7)}}}});
    // At noon today's battle is still ahead, so the search goes back over earlier days. It must
    // stop at the newest result, Thursday 26 February, and not go on to the elf win three days
    // before that.
    KampanyaGorunumu g = gorunum("kale_025", tr(2026, 3, 2, 12, 0));
    EXPECT_TRUE(iceriyor(g.metin, "\nSon savaş: 2026-02-26 · Kazanan Orklar")) << g.metin;
}

// ---- Commander rows ----

motor::Dictionary uye(const std::string& kimlik, int bolum)
{
    // The id yerel_oyuncu is the player and gets the display name SEN. Other members are shown by
    // their id.
    return motor::Dictionary{{"bot_id", kimlik}, {"ad", kimlik == "yerel_oyuncu" ? "SEN" : kimlik}, {"tamamlanan_bolum", bolum}};
}

TEST(KomutanPaneliModeli, RowsOffersAndTheCommandersClock)
{
    // An ork front with two fighters and two rival sides. Only b1 has an assignment, to osmanli,
    // and preparation ends at second 1000.
    motor::Dictionary cephe{
        {"faz", "hazirlik"},
        {"hazirlik_bitis", 1000},
        {"taraflar", motor::Dictionary{{"ork", motor::Array{uye("yerel_oyuncu", 20), uye("b1", 3)}},
                                       {"elf", motor::Array{uye("e1", 1)}},
                                       {"osmanli", motor::Array{uye("g1", 0)}}}},
        {"komutanlar", motor::Dictionary{{"ork", "yerel_oyuncu"}, {"elf", "e1"}}},
        {"atamalar", motor::Dictionary{{"ork", motor::Dictionary{{"b1", "osmanli"}}}}},
    };
    KomutanPaneliGorunumu v = komutan_paneli_gorunumu(cephe, "ork", "kale_025");
    EXPECT_EQ(v.baslik, "KOMUTAN DAĞILIMI · ORK · kale_025");
    // The two rival sides share the limit of 36, which gives 18 for each.
    EXPECT_EQ(v.bilgi, "Komutan: SEN · Kayıtlı: 2 · Normal savaşçı sınırı: 36 · Rakip başına: 18");
    ASSERT_EQ(v.satirlar.size(), 2u);
    EXPECT_EQ(v.satirlar[1].ad_yazisi, "b1 · Bölüm 3");
    // One choice for no assignment, with an empty value, and one for each of the two rivals.
    // Without an assignment a row selects index 0, while b1 selects index 2, where osmanli stands.
    ASSERT_EQ(v.satirlar[0].secenekler.size(), 3u);
    EXPECT_EQ(v.satirlar[0].secenekler[0].second, "");
    EXPECT_EQ(v.satirlar[0].secenekler[2].second, "osmanli");
    EXPECT_EQ(v.satirlar[0].secili_sira, 0);
    EXPECT_EQ(v.satirlar[1].secili_sira, 2);

    // 1000 - 880 leaves 120 seconds, shown as 02:00.
    EXPECT_EQ(komutan_zaman_yazisi(cephe, 880), "Kalan hazırlık: 02:00 · Komutan bölüm ilerlemesine göre seçilir.");
    EXPECT_TRUE(komutan_kontrolleri_acik(cephe, "ork", 999));
    // The end is exclusive: at 999 the commander may still change rows, at 1000 no longer.
    EXPECT_FALSE(komutan_kontrolleri_acik(cephe, "ork", 1000));
    EXPECT_TRUE(komutan_zaman_yazisi(cephe, 1000).starts_with("Kalan hazırlık: 00:00 "));
    EXPECT_FALSE(komutan_kontrolleri_acik(cephe, "elf", 10)) << "the elf commander is someone else";
    cephe.set("faz", "savas");
    // Second 10 is long before the end, so here the phase alone shuts the controls.
    EXPECT_FALSE(komutan_kontrolleri_acik(cephe, "ork", 10));

    cephe.set("faz", "ek_hazirlik");
    // In the extra preparation a row is a yes or no pick instead of a choice of rival. The ticks
    // come from ek_secimler, so b1 is ticked, the player is not, and the list of choices is empty.
    cephe.set("ek_secimler", motor::Dictionary{{"ork", motor::Array{"b1"}}});
    KomutanPaneliGorunumu ek = komutan_paneli_gorunumu(cephe, "ork", "kale_025");
    EXPECT_TRUE(ek.satirlar[0].ek_tur);
    EXPECT_FALSE(ek.satirlar[0].secili);
    EXPECT_TRUE(ek.satirlar[1].secili);
    EXPECT_TRUE(ek.satirlar[1].secenekler.empty());
}

// ---- Replays ----

motor::Dictionary kare(int tur, int sol, int sag, motor::Array askerler = {})
{
    return motor::Dictionary{{"tur", tur}, {"sol_can", sol}, {"sag_can", sag}, {"askerler", askerler}};
}

// The winner is stored as a side, not a name: kale is the left player, portal the right one, and
// berabere a draw. The label has to look the name up.
motor::Dictionary mac(const std::string& sol, const std::string& sag, const std::string& kazanan, motor::Array kareler,
                      const std::string& durum = "bitti")
{
    return motor::Dictionary{{"durum", durum},
                             {"sol", motor::Dictionary{{"ad", sol}}},
                             {"sag", motor::Dictionary{{"ad", sag}}},
                             {"sonuc", motor::Dictionary{{"kazanan", kazanan}, {"tekrar", kareler}}}};
}

TEST(KaleTekrarModeli, OnlyFinishedMatchesWithFramesAreReplayed)
{
    KaleTekrarModeli m;
    // Two entries must drop out, one finished without frames and one with a frame but still
    // waiting. The kept matches are numbered anew, so index 0 is the third entry given here.
    m.kur(motor::Array{mac("SEN", "", "kale", {}),                                   // a forfeit
                       mac("A", "B", "portal", motor::Array{kare(0, 50, 50)}, "bekliyor"),
                       mac("SEN", "Kara Ok", "portal", motor::Array{kare(0, 50, 50), kare(1, 40, 50)}),
                       mac("C", "D", "berabere", motor::Array{kare(0, 50, 50)})});
    ASSERT_EQ(m.maclar.size(), 2u);
    EXPECT_EQ(KaleTekrarModeli::secenek_yazisi(m.maclar[0]), "SEN — Kara Ok · Kazanan: Kara Ok");
    EXPECT_EQ(KaleTekrarModeli::secenek_yazisi(m.maclar[1]), "C — D · Kazanan: Berabere");
    // The label itself does not need frames. An empty rival name simply leaves two spaces after
    // the dash.
    EXPECT_EQ(KaleTekrarModeli::secenek_yazisi(mac("SEN", "", "kale", {})), "SEN —  · Kazanan: SEN");
}

TEST(KaleTekrarModeli, FramesInfoLineUnitsAndAutoplayThatStopsAtTheEnd)
{
    // A duel that ended in its 3rd turn has 4 frames; the frames come back from the file as decimals.
    motor::Array kareler{kare(0, 50, 50), kare(1, 48, 50), kare(2, 30, 44),
                         kare(3, 0, 44, motor::Array{motor::Dictionary{{"tur", "okcu"}, {"taraf", "portal"},
                                                                        {"slot", 2.0}, {"konum", 7.0}, {"can", 12.0}}})};
    KaleTekrarModeli m;
    m.kur(motor::Array{mac("SEN", "Rakip", "portal", kareler)});
    m.mac_sec(0);
    ASSERT_EQ(m.kare_sayisi(), 4);
    // The turn comes from the frame and starts at 0, while the record number is the index plus
    // one. Index 0 of 4 reads 1/4, index 3 reads 4/4.
    EXPECT_EQ(m.bilgi_yazisi(), "Tur 0 · Kale canları 50 / 50 · Kayıt 1/4");
    m.index = 3;
    EXPECT_EQ(m.bilgi_yazisi(), "Tur 3 · Kale canları 0 / 44 · Kayıt 4/4");
    const std::vector<KaleTekrarModeli::Birim> b = m.birimler();
    ASSERT_EQ(b.size(), 1u);
    // The decimals 2.0, 7.0 and 12.0 from the stored frame arrive as whole numbers.
    EXPECT_EQ(b[0].slot, 2);
    EXPECT_EQ(b[0].konum, 7);
    EXPECT_EQ(b[0].can, 12);

    // Off: nothing moves. On at the last frame: it stops after one step's time.
    EXPECT_EQ(m.adim(5.0), -1);
    m.oynuyor = true;
    // 0.5 and 0.3 add up to one step of 0.8 seconds. Index 3 is the last frame, so the step has
    // nowhere to go: the call still gives -1 and autoplay switches itself off.
    EXPECT_EQ(m.adim(0.5), -1);
    EXPECT_EQ(m.adim(0.3), -1);
    EXPECT_FALSE(m.oynuyor);
    m.index = 1;
    m.oynuyor = true;
    // The wait starts from zero again after the stop, otherwise 0.79 would already be enough for a
    // step. With 0.02 more the sum is 0.81, and the call gives 2, the frame after index 1.
    EXPECT_EQ(m.adim(0.79), -1);
    EXPECT_EQ(m.adim(0.02), 2);
    // The extra 0.01 is dropped, not carried into the next step.
    EXPECT_EQ(m.bekleme, 0.0);
}

} // namespace
} // namespace oyun
