// The world rules service: roads, the Turkish clock, registration, the event loop, rights, clans, messages.
#include "dunya_ortami.hpp"

#include "motor/json.hpp"

#include <map>
#include <set>

namespace dunya_test {
namespace {

using S = DenemeDunyasiServisi;

// A road runs both ways, so a castle ends up with more than four when others count it among their
// own nearest four: kale_013 has seven.
TEST(YolGrafigi, KalelerDortEnYakinKomsusunaBaglanirVeBaslangicKaleleriBirbirineBaglanmaz)
{
    const std::vector<oyun::Yol> yollar = oyun::yol_grafigi_olustur(oyun::DenemeDunyasiVerisi::KALELER);
    // The 24 neighbour sets below hold 122 entries, and each road appears in two of them, which
    // gives 122 / 2 = 61. A change to the castle table has to keep both figures in step.
    EXPECT_EQ(yollar.size(), 61u);
    const std::map<std::string, std::set<std::string>> beklenen = {
        {"kale_001", {"kale_002", "kale_007", "kale_013", "kale_014"}},
        {"kale_002", {"kale_001", "kale_008", "kale_013", "kale_014"}},
        {"kale_007", {"kale_001", "kale_013", "kale_016", "kale_019"}},
        {"kale_008", {"kale_002", "kale_014", "kale_017", "kale_022"}},
        {"kale_013", {"kale_001", "kale_002", "kale_007", "kale_014", "kale_015", "kale_016", "kale_018"}},
        {"kale_014", {"kale_001", "kale_002", "kale_008", "kale_013", "kale_015", "kale_017", "kale_018"}},
        {"kale_015", {"kale_013", "kale_014", "kale_018", "kale_023"}},
        {"kale_016", {"kale_007", "kale_013", "kale_019", "kale_020", "kale_024"}},
        {"kale_017", {"kale_008", "kale_014", "kale_021", "kale_022", "kale_025"}},
        {"kale_018", {"kale_013", "kale_014", "kale_015", "kale_020", "kale_021", "kale_023", "kale_026"}},
        {"kale_019", {"kale_007", "kale_016", "kale_020", "kale_024", "kale_033"}},
        {"kale_020", {"kale_016", "kale_018", "kale_019", "kale_023", "kale_024"}},
        {"kale_021", {"kale_017", "kale_018", "kale_022", "kale_023", "kale_025"}},
        {"kale_022", {"kale_008", "kale_017", "kale_021", "kale_025", "kale_034"}},
        {"kale_023", {"kale_015", "kale_018", "kale_020", "kale_021", "kale_026", "kale_027", "kale_028"}},
        {"kale_024", {"kale_016", "kale_019", "kale_020", "kale_027", "kale_033"}},
        {"kale_025", {"kale_017", "kale_021", "kale_022", "kale_028", "kale_034"}},
        {"kale_026", {"kale_018", "kale_023", "kale_027", "kale_028"}},
        {"kale_027", {"kale_023", "kale_024", "kale_026", "kale_028", "kale_033", "kale_039", "kale_040"}},
        {"kale_028", {"kale_023", "kale_025", "kale_026", "kale_027", "kale_034", "kale_039", "kale_040"}},
        {"kale_033", {"kale_019", "kale_024", "kale_027", "kale_039"}},
        {"kale_034", {"kale_022", "kale_025", "kale_028", "kale_040"}},
        {"kale_039", {"kale_027", "kale_028", "kale_033", "kale_040"}},
        {"kale_040", {"kale_027", "kale_028", "kale_034", "kale_039"}},
    };
    S s;
    servis_kur(s, PAZARTESI);
    for (const auto& [kale, komsular] : beklenen) {
        // The free function above yields the road list, while this reads the neighbours a set-up
        // service holds. Comparing as sets leaves the order of the neighbours open.
        const std::vector<std::string>& bulunan = s.komsular(kale);
        EXPECT_EQ(std::set<std::string>(bulunan.begin(), bulunan.end()), komsular) << kale;
    }
}

TEST(TurkSaati, GunlerTarihlerVeSeferGunleriTurkSaatineGore)
{
    // 20:59:59 UTC on the Sunday is still Sunday in Turkey; 21:00:00 UTC is Monday 00:00.
    EXPECT_EQ(S::gun_no(PAZARTESI) - S::gun_no(PAZARTESI - 1), 1);
    // Turkish time is UTC+3, so one second decides both the date and the day number; a date taken
    // in UTC would give 2026-03-01 for both calls.
    EXPECT_EQ(S::tarih(PAZARTESI - 1), "2026-03-01");
    EXPECT_EQ(S::tarih(PAZARTESI), "2026-03-02");
    EXPECT_EQ(S::hafta_gunu(S::gun_no(PAZARTESI)), 1);
    EXPECT_TRUE(S::kale_gunu(S::gun_no(PAZARTESI)));
    // The day after a Monday is no campaign day. The campaigns in these tests fall on Mondays and
    // Thursdays.
    EXPECT_FALSE(S::kale_gunu(S::gun_no(PAZARTESI) + 1));
    EXPECT_TRUE(S::kale_gunu(S::gun_no(PERSEMBE)));
    EXPECT_EQ(S::savas_saati(S::gun_no(PAZARTESI)), tr(2026, 3, 2, 17, 5));
    // A week is keyed by the day number of its Monday, so Thursday's campaign shares its key with
    // Monday's.
    EXPECT_EQ(S::hafta_anahtari(S::gun_no(PERSEMBE)), S::gun_no(PAZARTESI));
}

TEST(TurkSaati, KayitDurumuSiradakiSeferinFaziniVeKalanSuresiniVerir)
{
    struct Durum
    {
        std::int64_t an;
        std::string faz;
        std::int64_t kalan;
        std::int64_t savas;
    };
    const std::int64_t pazartesi_savas = tr(2026, 3, 2, 17, 5);
    const std::int64_t persembe_savas = tr(2026, 3, 5, 17, 5);
    // The remaining seconds run to the next change of phase: 09:00 to 16:00 is 7 * 3600, 16:30 to
    // 17:00 is 1800, and 17:03 to 17:05 is 120. At 17:05 exactly the answer already turns to
    // Thursday, whose registration opens at 16:00, 70 hours 55 minutes or 255300 seconds later.
    for (const Durum& d : {Durum{tr(2026, 3, 2, 9), "bekleme", 7 * 3600, pazartesi_savas},
                           Durum{tr(2026, 3, 2, 16, 30), "kayit", 1800, pazartesi_savas},
                           Durum{tr(2026, 3, 2, 17, 3), "hazirlik", 120, pazartesi_savas},
                           Durum{tr(2026, 3, 2, 17, 5), "bekleme", tr(2026, 3, 5, 16) - tr(2026, 3, 2, 17, 5),
                                 persembe_savas}}) {
        const motor::Dictionary r = S::kayit_durumu(d.an);
        EXPECT_EQ(r.get_string("faz"), d.faz) << S::tarih(d.an);
        EXPECT_EQ(r.get_bool("acik"), d.faz == "kayit");
        EXPECT_EQ(r.get_int("kalan"), d.kalan);
        EXPECT_EQ(r.get_int("savas"), d.savas);
    }
}

TEST(Kayit, SaatPenceresiVeKontrollerSirasiylaKendiMesajlariniVerir)
{
    const motor::Dictionary ork{{"irk", "ork"}};
    struct Durum
    {
        std::string kale;
        std::int64_t an;
        std::string_view mesaj;
    };
    for (const Durum& d : {
             // The window includes 16:00:00 and excludes 17:00:00, so 16:59:59 is the last second
             // that is accepted. The fifth row has a good hour on a Tuesday, which is refused with
             // the same message as a wrong hour.
             Durum{"kale_022", tr(2026, 3, 2, 16, 59, 59), S::KAYIT_ALINDI},
             Durum{"kale_022", tr(2026, 3, 2, 16, 0, 0), S::KAYIT_ALINDI},
             Durum{"kale_022", tr(2026, 3, 2, 17, 0, 0), S::KAYIT_SAATI_DISI},
             Durum{"kale_022", tr(2026, 3, 2, 15, 59, 59), S::KAYIT_SAATI_DISI},
             Durum{"kale_022", tr(2026, 3, 3, 16, 30), S::KAYIT_SAATI_DISI},
             // A race start castle, a castle joined to nothing the race owns, an unknown castle.
             Durum{"kale_034", tr(2026, 3, 2, 16, 30), S::KAYIT_UYGUN_DEGIL},
             Durum{"kale_001", tr(2026, 3, 2, 16, 30), S::KAYIT_UYGUN_DEGIL},
             Durum{"kale_999", tr(2026, 3, 2, 16, 30), S::KAYIT_UYGUN_DEGIL},
         }) {
        // Each row gets a fresh world, because a registration accepted in an earlier row would
        // make a later one on that day fail as already registered.
        S s;
        servis_kur(s, PAZARTESI);
        EXPECT_EQ(s.kaleye_kaydet(d.kale, ork, d.an), d.mesaj) << d.kale << " " << S::tarih(d.an);
        // A refused registration makes no campaign.
        EXPECT_EQ(s.dunya.get_dictionary("seferler").empty(), d.mesaj != S::KAYIT_ALINDI);
    }
}

TEST(Kayit, AyniGunIkinciKaleyeKayitIlkKaleyiSoylerFarkliSeferGunuBagimsizdir)
{
    S s;
    servis_kur(s, PAZARTESI);
    yayinla(s, oyuncu("yerel_oyuncu", "ork", 12));
    // This dictionary has a race and no id, yet the registration is stored under yerel_oyuncu with
    // the published player's progress, as the checks at the end show.
    const motor::Dictionary ork{{"irk", "ork"}};
    ASSERT_EQ(s.kaleye_kaydet("kale_022", ork, tr(2026, 3, 2, 16, 10)), S::KAYIT_ALINDI);
    // The refusal text ends with the id of the castle already chosen, so callers have to compare
    // it as a prefix plus an id. The rule counts per campaign day, which is why Thursday's
    // registration for kale_025 goes through.
    EXPECT_EQ(s.kaleye_kaydet("kale_025", ork, tr(2026, 3, 2, 16, 20)), std::string(S::KAYIT_ZATEN_KAYITLI) + "kale_022");
    EXPECT_EQ(s.kaleye_kaydet("kale_025", ork, tr(2026, 3, 5, 16, 20)), S::KAYIT_ALINDI);

    // The registration profile is a copy of the published player with the registering race.
    const motor::Dictionary sefer = s._sefer_al(S::gun_no(PAZARTESI));
    const motor::Dictionary profil = sefer.get_dictionary("kayit_profilleri").get_dictionary("yerel_oyuncu");
    EXPECT_EQ(profil.get_int("tamamlanan_bolum"), 12);
    EXPECT_EQ(profil.get_string("irk"), "ork");
    // Dictionaries are shared handles, so equal contents would not prove a copy. With the same
    // handle, later changes to the published player would also alter the profile frozen at
    // registration.
    EXPECT_FALSE(profil.is_same(s.dunya.get_dictionary("oyuncu")));
    EXPECT_EQ(sefer.get_dictionary("kayitlar").get_array("kale_022"), (motor::Array{"yerel_oyuncu"}));
}

TEST(Kayit, BirIrktan750KayittanSonrasiReddedilirBaskaIrkKabulEdilir)
{
    S s;
    servis_kur(s, PAZARTESI);
    // Without this castle the elf registration at the end would be refused as unsuitable, since a
    // race needs a road from a castle it owns.
    sahip_yap(s, "kale_017", "elf"); // joins elf to kale_022
    const std::int64_t an = tr(2026, 3, 2, 16, 30);
    // The ids have to differ, because a player holds one registration per campaign day. ASSERT
    // stops at the first refusal, so a wrong limit doesn't produce hundreds of failures.
    for (int i = 0; i < S::KALE_KAPASITE; ++i)
        ASSERT_EQ(s.kaleye_kaydet("kale_022", oyuncu("ork_" + std::to_string(i), "ork"), an), S::KAYIT_ALINDI) << i;
    EXPECT_EQ(s.kaleye_kaydet("kale_022", oyuncu("ork_fazla", "ork"), an), S::KAYIT_SINIR_DOLU);
    // The capacity is counted per race and castle: the castle that just turned an ork away still
    // has room for an elf.
    EXPECT_EQ(s.kaleye_kaydet("kale_022", oyuncu("elf_0", "elf"), an), S::KAYIT_ALINDI);
}

TEST(Kayit, BaskinSurerkenKaleyeKayitAlinmaz)
{
    // 1 June 2026 is a Monday: the raid of the world's third month runs all day.
    S s;
    // The month in which the world begins counts as its first, so a start on 20 April makes June
    // the third.
    servis_kur(s, tr(2026, 4, 20));
    sahip_yap(s, "kale_022", "ork");
    AylikBaskinServisi::baslat(s, tr(2026, 6, 1));
    EXPECT_EQ(s.kaleye_kaydet("kale_022", motor::Dictionary{{"irk", "ork"}}, tr(2026, 6, 1, 16, 30)),
              S::KAYIT_BASKIN_SURUYOR);
    EXPECT_FALSE(s.kale_uygun("kale_022", "ork", tr(2026, 6, 1, 16, 30)));
    // Nothing closes the raid between these two calls; just the time passed in differs. 2 June is
    // a Tuesday, so a true answer also shows that this check looks at castle and race and leaves
    // the registration hours to kaleye_kaydet.
    EXPECT_TRUE(s.kale_uygun("kale_022", "ork", tr(2026, 6, 2, 16, 30)));
}

// ---- The event loop ----

TEST(Ilerlet, KayitOlayiSeferiVeHaftaninGarnizonunuKurar)
{
    S s;
    servis_kur(s, tr(2026, 3, 2, 15));
    // The world stands at 15:00 and the registration event is due at 16:00, so this call has one
    // event to process and returns true.
    EXPECT_TRUE(s.ilerlet(tr(2026, 3, 2, 16, 30)));
    const motor::Dictionary sefer = s.dunya.get_dictionary("seferler").get_dictionary(std::to_string(S::gun_no(PAZARTESI)));
    EXPECT_FALSE(sefer.empty());
    EXPECT_FALSE(sefer.has("duellolar")); // "hazirlik" has not come yet
    // The garrison is stored under the day number of the week's Monday. Here that is also the
    // campaign's own day, so both keys are the same text.
    EXPECT_TRUE(s.dunya.get_dictionary("haftalik_garnizon").has(std::to_string(S::gun_no(PAZARTESI))));
    // The clock is set to the requested time, not to the 16:00 of the last event.
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 16, 30));
    // Nothing is due before 17:00.
    EXPECT_FALSE(s.ilerlet(tr(2026, 3, 2, 16, 40)));
}

// A pairing that leaves a player's match open is a stopping point: time can't pass it until the
// result is recorded, whatever time the caller asks for.
TEST(Ilerlet, KayitliSeferdeHazirlikVeEslesmeYapilirMaclarBeklerkenSaatDurur)
{
    S s;
    servis_kur(s, tr(2026, 3, 2, 15));
    ASSERT_TRUE(s.ilerlet(tr(2026, 3, 2, 16, 30)));
    ASSERT_EQ(s.kaleye_kaydet("kale_022", motor::Dictionary{{"irk", "ork"}}, tr(2026, 3, 2, 16, 30)), S::KAYIT_ALINDI);
    yayinla(s, oyuncu("yerel_oyuncu", "ork", 3));

    EXPECT_TRUE(s.ilerlet(tr(2026, 3, 2, 20)));
    // 20:00 was asked for, but the clock stops at the pairing of 17:05.
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 17, 5));
    const motor::Dictionary c = cephe(s, S::gun_no(PAZARTESI), "kale_022");
    EXPECT_EQ(c.get_string("faz"), "savas");
    EXPECT_EQ(c.get_array("maclar").size(), 36u);
    // Of the 36 matches on this front, one belongs to the player and waits for a result. That
    // single match is enough to hold the whole world.
    EXPECT_EQ(KaleDuelloServisi::bekleyenler(s).size(), 1u);

    // The clock halts while the campaign's match waits.
    EXPECT_FALSE(s.ilerlet(tr(2026, 3, 2, 21)));
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 17, 5));

    // Its result decides the front and the clock goes on from 17:05 (with nothing more due that evening).
    const std::string kimlik = KaleDuelloServisi::bekleyenler(s).get(0).as_dictionary().get_string("id");
    ASSERT_TRUE(KaleDuelloServisi::kaydet(s, kimlik, motor::Dictionary{{"kazanan", "kale"}}, tr(2026, 3, 2, 21)));
    // False means that no event was processed, not that the clock stood still: the next line finds
    // it moved from 17:05 to 21:00.
    EXPECT_FALSE(s.ilerlet(tr(2026, 3, 2, 21)));
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 21));
}

// With nobody registered there is no match to wait for, so registration, preparation and pairing
// all pass in one call. Repeating the call for the same time finds nothing due and returns false.
TEST(Ilerlet, KayitsizSeferGunuTekCagrydaSonaUlasir)
{
    S s;
    servis_kur(s, tr(2026, 3, 2, 15));
    EXPECT_TRUE(s.ilerlet(tr(2026, 3, 2, 20)));
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 20));
    EXPECT_TRUE(s._sefer_al(S::gun_no(PAZARTESI)).get_bool("bitti"));
    EXPECT_FALSE(s.ilerlet(tr(2026, 3, 2, 20)));
}

TEST(Ilerlet, AyinBirindeBaskinGeceYarisindaBaslarCagriSaatlerSonraGelseDe)
{
    S s;
    servis_kur(s, tr(2026, 3, 20));
    sahip_yap(s, "kale_022", "ork");
    EXPECT_TRUE(s.ilerlet(tr(2026, 4, 1, 5)));
    // This is a handle into the world's own data, so the check after the second ilerlet reads the
    // updated state through it without fetching it again.
    const motor::Dictionary ay = s.dunya.get_dictionary("aylik_baskinlar").get_dictionary(
        std::to_string(AylikBaskinServisi::ay_no(tr(2026, 4, 1))));
    // The raid and its message carry the time the event was due, 00:00, and not the 05:00 of the
    // call. A world that is opened late therefore records the same times as one that was running.
    EXPECT_EQ(ay.get_int("baslangic"), tr(2026, 4, 1));
    EXPECT_EQ(ay.get_string("tur"), "ingiliz");
    EXPECT_TRUE(ay.get_dictionary("kaleler").has("kale_022"));
    const motor::Dictionary mesaj = s.dunya.get_array("mesajlar").get(0).as_dictionary();
    EXPECT_EQ(mesaj.get_int("zaman"), tr(2026, 4, 1));

    // On the 2nd at 00:00 the unfinished defence is lost to the garrison.
    EXPECT_TRUE(s.ilerlet(tr(2026, 4, 2, 0, 0, 1)));
    EXPECT_EQ(ay.get_dictionary("kaleler").get_dictionary("kale_022").get_string("durum"), "osmanli");
    EXPECT_EQ(s.kale_sahibi("kale_022"), "osmanli");
}

TEST(Ilerlet, UzunSureIlerlemeyenDunyaHerCagridaBirSonrakiEslesmeyeKadarGider)
{
    S s;
    servis_kur(s, tr(2026, 3, 2, 15));
    ASSERT_TRUE(s.ilerlet(tr(2026, 3, 2, 16, 30)));
    ASSERT_EQ(s.kaleye_kaydet("kale_022", motor::Dictionary{{"irk", "ork"}}, tr(2026, 3, 2, 16, 30)), S::KAYIT_ALINDI);
    yayinla(s, oyuncu("yerel_oyuncu", "ork"));
    // Two weeks later, in one call: the Monday's pairing stops it.
    EXPECT_TRUE(s.ilerlet(tr(2026, 3, 16, 12)));
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 2, 17, 5));
    const std::string kimlik = KaleDuelloServisi::bekleyenler(s).get(0).as_dictionary().get_string("id");
    ASSERT_TRUE(KaleDuelloServisi::kaydet(s, kimlik, motor::Dictionary{{"kazanan", "portal"}}, tr(2026, 3, 16, 12)));
    // The same target time is asked for again after the result is recorded. A caller catching up
    // has to settle the waiting match and call once more for each pairing that stops it.
    EXPECT_TRUE(s.ilerlet(tr(2026, 3, 16, 12)));
    EXPECT_EQ(s.dunya.get_int("son_islenen"), tr(2026, 3, 16, 12));
    // The campaigns nobody registered for were opened and finished on the way.
    for (const int gun : {5, 9, 12})
        EXPECT_TRUE(s._sefer_al(S::gun_no(tr(2026, 3, gun))).get_bool("bitti")) << gun;
}

// ---- Rights, clans, messages, bots ----

TEST(GunlukHaklar, LimitlerKalanHaklarVeGunDegisimi)
{
    S s;
    servis_kur(s, PAZARTESI);
    EXPECT_EQ(s.limit("asi"), 5);
    EXPECT_EQ(s.limit("hikaye"), 10);
    EXPECT_EQ(s.limit("boss"), 5);
    // An unknown kind has a limit of 0, so starting an attempt of that kind is refused without a
    // special case for the caller.
    EXPECT_EQ(s.limit("bilinmeyen"), 0);
    EXPECT_FALSE(s.oyuncu_deneme_baslat("bilinmeyen", PAZARTESI));

    const std::int64_t aksam = tr(2026, 3, 2, 23, 59, 59);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.oyuncu_deneme_baslat("boss", aksam));
    EXPECT_EQ(s.oyuncu_hak_kalan("boss", aksam), 0);
    EXPECT_FALSE(s.oyuncu_deneme_baslat("boss", aksam));
    // One second later it is 3 March in Turkey and the full five are back. Nothing is reset: uses
    // are counted under their date, so the five of 2 March stay on record.
    EXPECT_EQ(s.oyuncu_hak_kalan("boss", aksam + 1), 5);
    EXPECT_EQ(s.dunya.get_dictionary("oyuncu_haklari").get_dictionary("2026-03-02").get_int("boss"), 5);

    // Limits that came back from the file as reals are whole numbers.
    s.dunya.get_dictionary("ayarlar").set("limitler", motor::Dictionary{{"hikaye", 2.0}});
    EXPECT_EQ(s.limit("hikaye"), 2);
    EXPECT_EQ(s.limit("devriye"), 0);
    // Neither devriye nor asi is in the replaced map, yet they give 0 and 5, so the fallback for a
    // missing entry depends on the kind.
    EXPECT_EQ(s.limit("asi"), 5);
}

TEST(Klanlar, MaliyetlerSinirlarVeGelistirme)
{
    EXPECT_EQ(S::klan_maliyet("uye_kapasitesi", 0), 10000);
    EXPECT_EQ(S::klan_maliyet("uye_kapasitesi", 3), 200000);
    // The level passed in is the current one, and the result is the price of the next. At level 5
    // there is no next step, so 0 stands for "not for sale" and not for "free"; a negative level
    // is priced as level 0.
    EXPECT_EQ(S::klan_maliyet("uye_kapasitesi", 5), 0);
    EXPECT_EQ(S::klan_maliyet("uye_kapasitesi", -2), 10000);
    EXPECT_EQ(S::klan_maliyet("klan_baslangic_enerjisi", 3), 1000000);
    EXPECT_EQ(S::klan_maliyet("casusluk", 9), 100000);
    EXPECT_EQ(S::klan_maliyet("tekno_sure_azaltma", 9), 50000);
    EXPECT_EQ(S::klan_maliyet("klan_savunma_gucu", 4), 50000);

    S s;
    servis_kur(s, PAZARTESI);
    motor::Dictionary klan = s.dunya.get_dictionary("klanlar").get_dictionary("ork");
    EXPECT_EQ(klan.get_array("uyeler"), (motor::Array{"yerel_oyuncu"}));
    EXPECT_EQ(klan.get_string("ad"), "Bozkurt Ocağı");
    EXPECT_FALSE(s.klan_gelistir("ork", "klan_savunma_gucu")); // no points
    // Points may be stored as a real, as they are after loading from a file. The first step of
    // this technology costs 10000, so 15000.0 leaves 5000.
    klan.set("puan", 15000.0);
    EXPECT_TRUE(s.klan_gelistir("ork", "klan_savunma_gucu"));
    EXPECT_EQ(klan.get_int("puan"), 5000);
    EXPECT_EQ(klan.get_dictionary("teknolojiler").get_int("klan_savunma_gucu"), 1);
    EXPECT_FALSE(s.klan_gelistir("ork", "yok_boyle"));
    // There are four clans, ork, elf, iblis and nekromans; osmanli can own castles but has no clan
    // to upgrade.
    EXPECT_FALSE(s.klan_gelistir("osmanli", "casusluk"));

    klan.set("puan", 10000000);
    klan.get_dictionary("teknolojiler").set("uye_kapasitesi", 5);
    // The points are ample here, so the refusal comes from the top level alone, and a refused
    // upgrade takes no points.
    EXPECT_FALSE(s.klan_gelistir("ork", "uye_kapasitesi"));
    EXPECT_EQ(klan.get_int("puan"), 10000000);
}

TEST(Mesajlar, EnFazla300MesajVe300Karakter)
{
    S s;
    servis_kur(s, PAZARTESI);
    for (int i = 0; i < 301; ++i)
        s.mesaj_ekle("genel", "", "Sistem", "m" + std::to_string(i), PAZARTESI + i);
    const motor::Array mesajlar = s.dunya.get_array("mesajlar");
    ASSERT_EQ(mesajlar.size(), 300u);
    // The 301st message pushes out the oldest, m0, and leaves m1 in front.
    EXPECT_EQ(mesajlar.get(0).as_dictionary().get_string("metin"), "m1");

    std::string uzun;
    for (int i = 0; i < 400; ++i)
        uzun += "ğ";
    // The text is cut by characters, not bytes: 400 letters of two bytes each shrink to 300, or
    // 600 bytes. A cut by bytes could split a letter. The message has an earlier time than those
    // before it and still goes last, so the list keeps the order of adding.
    s.mesaj_ekle("kisisel", "ork", "SEN", uzun, PAZARTESI, "Birisi");
    const motor::Dictionary son = s.dunya.get_array("mesajlar").get(299).as_dictionary();
    EXPECT_EQ(son.get_string("metin").size(), 600u); // 300 two-byte characters
    EXPECT_EQ(son.get_string("hedef"), "Birisi");
}

TEST(Botlar, EskiDunyaninBotlariTemizlenirYeniDunyadaHicbirSeyDegismez)
{
    S s;
    servis_kur(s, PAZARTESI);
    EXPECT_FALSE(s.eski_botlari_temizle());
    // With no bots to answer, the chat returns its fixed text and stores nothing, not even the
    // player's own line.
    EXPECT_EQ(s.sohbet("genel", "merhaba", "", PAZARTESI), S::SOHBET_BOT_YOK);
    EXPECT_TRUE(s.dunya.get_array("mesajlar").empty());

    // From here the world is given the shape of an old save: a bot in the list, in a clan and in a
    // registration, beside real players whose entries have to survive.
    s.dunya.set("botlar", motor::Array{motor::Dictionary{{"bot_id", "bot_1"}}});
    s.dunya.set("botlar_kaldirildi", false);
    s.dunya.get_dictionary("klanlar").get_dictionary("elf").set("uyeler", motor::Array{"bot_1", "oyuncu_2"});
    // The handle is shared with the world, so the two sets below change the stored campaign and
    // the later checks see what the clean-up did to it.
    motor::Dictionary acik = s._sefer_al(S::gun_no(PAZARTESI));
    acik.set("kayitlar", motor::Dictionary{{"kale_022", motor::Array{"bot_1", "yerel_oyuncu"}}});
    acik.set("duellolar", motor::Dictionary{{"kale_022", motor::Dictionary{{"faz", "savas"}}}});
    EXPECT_TRUE(s.eski_botlari_temizle());
    EXPECT_TRUE(s.dunya.get_array("botlar").empty());
    EXPECT_EQ(s.dunya.get_dictionary("klanlar").get_dictionary("elf").get_array("uyeler"), (motor::Array{"oyuncu_2"}));
    EXPECT_EQ(acik.get_dictionary("kayitlar").get_array("kale_022"), (motor::Array{"yerel_oyuncu"}));
    // A campaign already in its duels is closed instead of being played on: its fronts are dropped
    // and it is marked finished, while the real player's registration stays.
    EXPECT_FALSE(acik.has("duellolar"));
    EXPECT_TRUE(acik.get_bool("bitti"));
    // A second run finds nothing left and reports no change, so the clean-up can be repeated on a
    // world that has had it.
    EXPECT_FALSE(s.eski_botlari_temizle());
}

TEST(DuzendenSec, DuzenIndeksiIlerlerUygunIlkAskerSecilir)
{
    const motor::Array ordu{"ork_milisi", "ork_okcu", "zirhli_ork", "atli_ork", "tecrubeli_ork"};
    // Index 2 points at entry 0, ork_milisi, which is not affordable; index 3 points at entry 1,
    // ork_okcu, which is. The returned index 4 is the place to go on from next time.
    motor::Dictionary r = S::duzenden_sec(motor::Array{0, 1, 0, 1}, 2, ordu, motor::Array{"ork_okcu"});
    EXPECT_EQ(r.get_string("asker"), "ork_okcu");
    EXPECT_EQ(r.get_int("index"), 4);
    // Nothing of the formation affordable: the first affordable unit, the index advanced by every try.
    r = S::duzenden_sec(motor::Array{0, 1}, 7, ordu, motor::Array{"atli_ork", "zirhli_ork"});
    EXPECT_EQ(r.get_string("asker"), "atli_ork");
    EXPECT_EQ(r.get_int("index"), 9);
    // Entries beyond the army wrap around it.
    r = S::duzenden_sec(motor::Array{7}, 0, ordu, motor::Array{"zirhli_ork", "ork_milisi"});
    EXPECT_EQ(r.get_string("asker"), "zirhli_ork");
    // With nothing affordable no entry is tried: the unit is empty and the index stays at 3, so
    // the formation doesn't lose its place.
    r = S::duzenden_sec(motor::Array{0}, 3, ordu, motor::Array());
    EXPECT_EQ(r.get_string("asker"), "");
    EXPECT_EQ(r.get_int("index"), 3);
}

TEST(YeniDunya, AnahtarlarKayitDuzenindeVeDosyayaYazildigiGibi)
{
    S s;
    const motor::Dictionary d = s.yeni_dunya(PAZARTESI);
    std::vector<std::string> anahtarlar;
    for (const auto& [k, v] : d)
        anahtarlar.push_back(k.as_string());
    // The vectors are compared in order, so adding, removing or moving a key in yeni_dunya fails
    // here. The weekly garrisons are absent because the clock creates them at the first
    // registration event.
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"surum", "baslangic", "son_islenen", "botlar", "klanlar", "seferler",
                                                    "sahiplikler", "mesajlar", "oyuncu_haklari", "oyuncu_arena",
                                                    "oyuncu", "oyuncu_odulleri", "ayarlar", "botlar_kaldirildi",
                                                    "aylik_baslangic_unix", "aylik_baskinlar", "hesap_sifirlandi"}));
    // The clock begins one second before the world does, so an event due at the very moment of
    // creation still lies ahead of it.
    EXPECT_EQ(d.get_int("son_islenen"), PAZARTESI - 1);
    EXPECT_EQ(d.get_dictionary("klanlar").keys(), (motor::Array{"ork", "elf", "iblis", "nekromans"}));
    // The elf clan starts at level 3, so its next capacity step costs 200000 by the price list
    // tested above.
    EXPECT_EQ(d.get_dictionary("klanlar").get_dictionary("elf").get_dictionary("teknolojiler").get_int("uye_kapasitesi"), 3);
}

} // namespace
} // namespace dunya_test
