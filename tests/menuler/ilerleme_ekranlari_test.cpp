// The screens of growth driven through their buttons: army development, the login gift with the day-30
// commander pick, the personal and clan technology lists and the clan courtyard.
#include "ilerleme_ortami.hpp"

#include "arayuz/KlanKarargahi.hpp"

#include <algorithm>

namespace menu_test {
namespace {

// Each test opens a screen on a prepared scene, runs one frame and then finds controls by name in
// the scene's current layer. Buttons, labels and texts are looked up again after a press, because
// an action puts a new layer in place of the old one.
class IlerlemeEkranlari : public IlerlemeTesti
{
protected:
    // Two different fallbacks keep a failure readable: "<kart yok>" means the card itself was not
    // found, "<yok>" that the card has no text under YAZI.
    static std::string kart_yazisi(motor::Button* kart)
    {
        return kart ? motor::control_text(kart, "YAZI").value_or("<yok>") : "<kart yok>";
    }
    // Replaces the unit's whole record in the running scene. Nothing is saved here, so a value
    // later found in the profile file came from an action under test.
    void kayit_yaz(oyun::Zarvenik& s, const std::string& asker, int parca, int ruh, int yildiz)
    {
        s.asker_gelisimleri.set(asker, motor::Dictionary{{"parca", parca}, {"ruh", ruh}, {"yildiz", yildiz}});
    }
};

TEST_F(IlerlemeEkranlari, ALockedCommanderWithNothingHasEveryActionDisabled)
{
    IlerlemeSahnesi* s = hazirla();
    // Only the soldier pool is filled. The commander pool stays at 0, so the locked commander
    // below has nothing to draw on although 40 shards are on the screen.
    s->ortak_asker_parcasi = 40;
    s->_odul_envanteri_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "ODUL_ENVANTERI_KATMANI");

    EXPECT_EQ(yazi(*s, "BILGI_zirhli_ork"),
              "Zırhlı Ork  |  KOMUTAN  |  KİLİTLİ\nBirlik parçası: 0/15  |  Ruh: 0  |  Hedef: 15 ruh\n"
              "Can: 200  Hasar: 6  Zırh: 25\nAçıldığında 1 yıldızla savaşta kullanılabilir.");
    // Each action lacks something different: the pool has no commander shards, the unit has no
    // shards to turn into a soul, and no souls to open it with.
    for (const char* ad : {"PARCA_AKTAR_zirhli_ork", "PARCA_AKTAR_15_zirhli_ork", "RUHA_CEVIR_zirhli_ork",
                           "YILDIZ_YUKSELT_zirhli_ork"})
        EXPECT_TRUE(buton(*s, ad)->is_disabled()) << ad;
    EXPECT_EQ(yazi(*s, "PARCA_AKTAR_15_zirhli_ork"), "PARÇA YOK");
    // One soul costs 15 shards, so with 0 in hand the button names all 15 as missing.
    EXPECT_EQ(yazi(*s, "RUHA_CEVIR_zirhli_ork"), "RUHA ÇEVİR\n15 PARÇA EKSİK");
    EXPECT_EQ(yazi(*s, "YILDIZ_YUKSELT_zirhli_ork"), "BİRLİĞİ AÇ (★)\n15 RUH");

    // The first two units are soldiers and draw on the soldier pool of 40.
    EXPECT_TRUE(yazi(*s, "BILGI_ork_okcu").starts_with("Ork Okçu  |  ASKER  |  ★\n"))
        << yazi(*s, "BILGI_ork_okcu");
    // The pool of 40 covers a full step, so the button offers 15. With a smaller pool the offer
    // shrinks to what is left, as the next test shows.
    EXPECT_EQ(yazi(*s, "PARCA_AKTAR_15_ork_okcu"), "15 PARÇA AKTAR");
    EXPECT_EQ(yazi(*s, "HAVUZLAR"), "Ortak Asker Parçası: 40     Ortak Komutan Parçası: 0");
    // With no notice to show, the label is not built at all, rather than built with an empty text.
    EXPECT_EQ(etiket(*s, "BILDIRIM"), nullptr) << "no notice before the first action";
}

TEST_F(IlerlemeEkranlari, ArmyActionsRebuildTheScreenAndLeaveTheirNotice)
{
    IlerlemeSahnesi* s = hazirla();
    // Fewer than one step of 15, so that the transfer button has to offer the remainder.
    s->ortak_komutan_parcasi = 7;
    kayit_yaz(*s, "ork_okcu", 37, 30, 2);
    s->_odul_envanteri_ekrani_ac();
    kare();

    // The smaller of 15 and the pool is offered, here 7. The transfer empties the pool, which is
    // why the same button reads "PARÇA YOK" afterwards.
    EXPECT_EQ(yazi(*s, "PARCA_AKTAR_15_atli_ork"), "7 PARÇA AKTAR");
    ASSERT_TRUE(bas(*s, "PARCA_AKTAR_15_atli_ork"));
    EXPECT_EQ(s->asker_gelisimleri.get_dictionary("atli_ork").get_int("parca"), 7);
    EXPECT_EQ(yazi(*s, "BILDIRIM"), "Atlı Ork: 7 parça aktarıldı.");
    EXPECT_EQ(yazi(*s, "PARCA_AKTAR_15_atli_ork"), "PARÇA YOK");

    // 37 shards: two souls, seven shards left.
    EXPECT_EQ(yazi(*s, "RUHA_CEVIR_ork_okcu"), "RUHA ÇEVİR\n+2 RUH");
    ASSERT_TRUE(bas(*s, "RUHA_CEVIR_ork_okcu"));
    EXPECT_EQ(yazi(*s, "RUHA_CEVIR_ork_okcu"), "RUHA ÇEVİR\n8 PARÇA EKSİK");

    // Star 2 with 32 souls is ready; star 3 is the end.
    const std::string bilgi = yazi(*s, "BILGI_ork_okcu");
    // The conversion raised the souls from 30 to 32, which covers the 30 that the third star
    // costs.
    EXPECT_TRUE(bilgi.ends_with("\nHazır! Ruhlarını harcayarak yıldızını yükseltebilirsin.")) << bilgi;
    // The arrow introduces the values of the next star, so it has to vanish once there is no
    // further star.
    EXPECT_NE(bilgi.find("  →  Can: "), std::string::npos) << bilgi;
    EXPECT_EQ(yazi(*s, "YILDIZ_YUKSELT_ork_okcu"), "3 YILDIZA ÇIKAR\n30 RUH");
    ASSERT_TRUE(bas(*s, "YILDIZ_YUKSELT_ork_okcu"));
    EXPECT_EQ(yazi(*s, "BILDIRIM"), "Ork Okçu artık 3 yıldız!");
    const std::string son = yazi(*s, "BILGI_ork_okcu");
    EXPECT_NE(son.find("  |  MAX YILDIZ\n"), std::string::npos) << son;
    EXPECT_EQ(son.find("→"), std::string::npos) << son;
    // Two line breaks make three lines; the line about the next step is the one dropped.
    EXPECT_EQ(std::count(son.begin(), son.end(), '\n'), 2) << "no fourth line at star 3";
    EXPECT_EQ(yazi(*s, "YILDIZ_YUKSELT_ork_okcu"), "MAX");
    EXPECT_TRUE(buton(*s, "YILDIZ_YUKSELT_ork_okcu")->is_disabled());

    // The notice stays across later openings until another action replaces it.
    s->_bolum_secim_ekrani_olustur();
    s->_odul_envanteri_ekrani_ac();
    kare();
    EXPECT_EQ(yazi(*s, "BILDIRIM"), "Ork Okçu artık 3 yıldız!");
    // The file is read back to show that the star was saved and not only changed in memory.
    EXPECT_EQ(
        profil_dosyasi().get_dictionary("asker_gelisimleri").get_dictionary("ork_okcu").get_int("yildiz"), 3);
}

TEST_F(IlerlemeEkranlari, AnArmyActionThatCannotBeSavedShowsTheOldValues)
{
    IlerlemeSahnesi* s = hazirla();
    s->ortak_asker_parcasi = 40;
    s->_odul_envanteri_ekrani_ac();
    kare();
    // Armed directly before the press, so that the write that fails belongs to the transfer.
    // TearDown resets the counter, which keeps the failure out of the next test.
    motor::fs::testing::fail_writes(1);
    // The button is enabled and the press goes through; only the save fails. A kept transfer would
    // show a pool of 25 and 15/15 shards, so 40 and 0/15 prove that both sides were restored.
    ASSERT_TRUE(bas(*s, "PARCA_AKTAR_15_ork_milisi"));
    EXPECT_EQ(katman_adi(*s), "ODUL_ENVANTERI_KATMANI");
    EXPECT_EQ(yazi(*s, "BILDIRIM"), "Değişiklik kaydedilemedi; kaynakların korunuyor.");
    EXPECT_EQ(yazi(*s, "HAVUZLAR"), "Ortak Asker Parçası: 40     Ortak Komutan Parçası: 0");
    EXPECT_TRUE(yazi(*s, "BILGI_ork_milisi").find("Birlik parçası: 0/15") != std::string::npos);

    // A unit without a progression record has no row.
    s->asker_gelisimleri.erase("ork_okcu");
    s->_odul_envanteri_ekrani_ac();
    kare();
    EXPECT_EQ(etiket(*s, "BILGI_ork_okcu"), nullptr);
    EXPECT_EQ(buton(*s, "PARCA_AKTAR_ork_okcu"), nullptr);
}

TEST_F(IlerlemeEkranlari, TheGiftCalendarMarksEachDayAndPaysThroughItsCard)
{
    IlerlemeSahnesi* s = hazirla();
    // With no login day counted and none claimed, all thirty cards must be locked.
    s->giris_odulu_gun_sayisi = 0;
    s->giris_odulu_alinan_gunler = {};
    s->_giris_odulu_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "GIRIS_ODULU_KATMANI");
    auto* kaydirma =
        motor::find_control_as<motor::ScrollContainer>(s->bolum_secim_katmani.get(), "HediyeKaydirma");
    ASSERT_NE(kaydirma, nullptr);
    EXPECT_FALSE(kaydirma->horizontal_enabled());
    for (int gun = 1; gun <= 30; ++gun) {
        motor::Button* kart = buton(*s, "GUN_" + std::to_string(gun));
        ASSERT_NE(kart, nullptr) << gun;
        EXPECT_TRUE(kart->is_disabled()) << gun;
        EXPECT_GE(kart->size().y, 150.0);
        EXPECT_NE(kart_yazisi(kart).find("🔒"), std::string::npos) << gun;
    }

    // Day 14: claimable, its two parts on two lines.
    s->giris_odulu_gun_sayisi = 14;
    s->_giris_odulu_ekrani_ac();
    kare();
    motor::Button* kart = buton(*s, "GUN_14");
    EXPECT_EQ(kart_yazisi(kart), "GÜN 14  AL\n100 Ortak Asker Parçası\n+ 10.000 Klan Teknoloji Puanı");
    // A claimable card keeps the default colour; a locked one is dimmed to 0.65 in each colour
    // channel with full opacity.
    EXPECT_EQ(motor::find_control_as<motor::Label>(kart, "YAZI")->modulate(), motor::Color());
    EXPECT_EQ(motor::find_control_as<motor::Label>(buton(*s, "GUN_15"), "YAZI")->modulate(),
              motor::Color(0.65f, 0.65f, 0.65f, 1.0f));
    // Reopening built a new scroll container, so the pointer from the first opening must not be
    // used again.
    kaydirma = motor::find_control_as<motor::ScrollContainer>(s->bolum_secim_katmani.get(), "HediyeKaydirma");
    // Scrolling to the card's own y brings it into view before it is pressed, with a frame in
    // between for the new offset.
    kaydirma->set_scroll_vertical(kart->position().y);
    kare();
    ASSERT_TRUE(bas(*s, "GUN_14"));
    // Both parts of the reward are paid by one press, each into its own balance.
    EXPECT_EQ(s->ortak_asker_parcasi, 100);
    EXPECT_EQ(s->klan_bagis_puani, 10000);
    EXPECT_TRUE(kart_yazisi(buton(*s, "GUN_14")).starts_with("GÜN 14  ✓\n"));
    EXPECT_TRUE(buton(*s, "GUN_14")->is_disabled());
}

TEST_F(IlerlemeEkranlari, DayThirtyPicksACommanderOnlyThroughItsConfirmation)
{
    IlerlemeSahnesi* s = hazirla();
    s->giris_odulu_gun_sayisi = 30;
    // Days 1 to 29 are marked as claimed, which leaves day 30 as the only card that can be
    // pressed.
    motor::Array alinanlar;
    for (int gun = 1; gun <= 29; ++gun)
        alinanlar.push_back(gun);
    s->giris_odulu_alinan_gunler = alinanlar;
    s->_giris_odulu_ekrani_ac();
    kare();
    for (int gun = 1; gun <= 30; ++gun)
        EXPECT_EQ(buton(*s, "GUN_" + std::to_string(gun))->is_disabled(), gun != 30) << gun;
    EXPECT_TRUE(kart_yazisi(buton(*s, "GUN_30")).starts_with("GÜN 30  AL\n"));

    auto* kaydirma =
        motor::find_control_as<motor::ScrollContainer>(s->bolum_secim_katmani.get(), "HediyeKaydirma");
    // Far more than the list is long, so the container stops at its end, where day 30 stands.
    kaydirma->set_scroll_vertical(1e6);
    kare();
    // Unlike day 14, this card pays nothing by itself: it leads to the choice, and the reward
    // waits for the confirmation.
    ASSERT_TRUE(bas(*s, "GUN_30"));
    ASSERT_EQ(katman_adi(*s), "GIRIS_ODULU_KOMUTAN_SECIMI");
    EXPECT_EQ(yazi(*s, "AD_zirhli_ork"), "Zırhlı Ork");
    EXPECT_EQ(yazi(*s, "AD_atli_ork"), "Atlı Ork");
    EXPECT_EQ(yazi(*s, "AD_tecrubeli_ork"), "Tecrübeli Ork");
    // The archer is a soldier of the same race, so it must not be offered among the commanders.
    EXPECT_EQ(etiket(*s, "AD_ork_okcu"), nullptr);
    EXPECT_EQ(yazi(*s, "ACIKLAMA_atli_ork"), "Can: 120 | Hasar: 40 | Zırh: 10 | Hareket: 2\nHızlı ilerler; "
                                             "özel turunda art arda 3 saldırı yapar.");
    // Asked from the scene directly, since this unit is not among the orc commanders listed. It
    // gets the general sentence in place of a description of its own.
    EXPECT_TRUE(s->_komutan_ozellik_metni_al("kizilkan_azap")
                    .ends_with("\nÖzel yeteneği savaş içinde devreye girer."));

    ASSERT_TRUE(bas(*s, "SEC_atli_ork"));
    ASSERT_EQ(katman_adi(*s), "GIRIS_ODULU_KOMUTAN_ONAYI");
    EXPECT_EQ(yazi(*s, "SECILECEK"), "Atlı Ork seçilecek.");
    ASSERT_TRUE(bas(*s, "VAZGEC_BUTONU"));
    EXPECT_EQ(katman_adi(*s), "GIRIS_ODULU_KOMUTAN_SECIMI");
    // Star 0 means still locked. Declining returns to the choice, so another commander could be
    // picked.
    EXPECT_EQ(s->_asker_yildizi_al("atli_ork"), 0) << "nothing is granted before the confirmation";

    ASSERT_TRUE(bas(*s, "SEC_atli_ork"));
    ASSERT_TRUE(bas(*s, "EVET_BUTONU"));
    EXPECT_EQ(katman_adi(*s), "GIRIS_ODULU_KATMANI");
    // Confirming opens the commander at star 1, stores the choice and marks day 30 as claimed, all
    // before the calendar is shown again.
    EXPECT_EQ(s->_asker_yildizi_al("atli_ork"), 1);
    EXPECT_EQ(s->giris_odulu_secilen_komutan, "atli_ork");
    EXPECT_TRUE(kart_yazisi(buton(*s, "GUN_30")).starts_with("GÜN 30  ✓\n"));
    EXPECT_EQ(profil_dosyasi().get_string("giris_odulu_secilen_komutan"), "atli_ork");
}

TEST_F(IlerlemeEkranlari, PersonalTechnologyRowsShowCostOrMaxAndBuy)
{
    IlerlemeSahnesi* s = hazirla();
    // Enough for the first level of one technology but not for the second level of another, so
    // enabled and disabled rows stand side by side.
    s->oyuncu_teknoloji_puani = 1500;
    s->oyuncu_teknolojileri.set("baslangic_enerjisi", 5);
    s->oyuncu_teknolojileri.set("hasar", 1);
    s->_teknoloji_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "KISISSEL_TEKNOLOJI_KATMANI");

    EXPECT_EQ(yazi(*s, "BILGI_baslangic_enerjisi"),
              "Başlangıç Enerjisi | Seviye: 5/5\nSavaş başlangıç enerjisi +5\nMAX SEVİYE");
    // A full level takes away the cost line and the purchase, however many points are left.
    EXPECT_EQ(yazi(*s, "GELISTIR_baslangic_enerjisi"), "MAX");
    EXPECT_TRUE(buton(*s, "GELISTIR_baslangic_enerjisi")->is_disabled());
    EXPECT_EQ(
        yazi(*s, "BILGI_hasar"),
        "Hasar Teknolojisi | Seviye: 1/40\nTüm kişisel askerlere +%1 hasar\nMaliyet: 2000 | Süre: 2 saat");
    EXPECT_TRUE(buton(*s, "GELISTIR_hasar")->is_disabled()) << "1500 points are below 2000";
    EXPECT_FALSE(buton(*s, "GELISTIR_can")->is_disabled());

    // The first level costs 1000, so 1500 - 1000 = 500 points remain. The new level is shown at
    // once, without the test moving the clock.
    ASSERT_TRUE(bas(*s, "GELISTIR_can"));
    EXPECT_EQ(katman_adi(*s), "KISISSEL_TEKNOLOJI_KATMANI");
    EXPECT_EQ(yazi(*s, "PUAN"), "Teknoloji Puanı: 500");
    EXPECT_TRUE(yazi(*s, "BILGI_can").starts_with("Can Teknolojisi | Seviye: 1/40\n"));
}

TEST_F(IlerlemeEkranlari, ClanTechnologiesCountDonationAndTheClanPoolTogether)
{
    IlerlemeSahnesi* s = hazirla("elf");
    // No world is connected yet, so the shared pool counts as 0 and the donation stands alone.
    s->klan_bagis_puani = 20000;
    s->_klan_teknolojileri_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "KLAN_TEKNOLOJI_KATMANI");
    EXPECT_EQ(yazi(*s, "PUAN"), "Bağışın: 20000 | Ortak klan puanı: 0");
    EXPECT_EQ(
        yazi(*s, "BILGI_tekno_maliyet_azaltma"),
        "Teknoloji Maliyeti Azaltma | Seviye: 0/40\nKişisel teknoloji maliyeti -%0 | Maliyet: 50000 bağış");
    // 20000 is below the 50000 asked here, while the defence technology is cheap enough for the
    // donation alone.
    EXPECT_TRUE(buton(*s, "GELISTIR_tekno_maliyet_azaltma")->is_disabled());
    EXPECT_FALSE(buton(*s, "GELISTIR_klan_savunma_gucu")->is_disabled());

    // The world's clan "ork" holds 35000: with the 20000 donated, 50000 is within reach.
    s->dunya_bagli = true;
    s->_klan_teknolojileri_ekrani_ac();
    kare();
    EXPECT_EQ(yazi(*s, "PUAN"), "Bağışın: 20000 | Ortak klan puanı: 35000");
    EXPECT_FALSE(buton(*s, "GELISTIR_tekno_maliyet_azaltma")->is_disabled());

    // Level 5 is the last one, so the row replaces its price with the maximum, and the 55000
    // points change nothing.
    s->klan_teknolojileri.set("uye_kapasitesi", 5);
    s->_klan_teknolojileri_ekrani_ac();
    kare();
    EXPECT_EQ(yazi(*s, "BILGI_uye_kapasitesi"),
              "Klan Üye Kapasitesi | Seviye: 5/5\nÜye kapasitesi: 100 (MAX) | MAX SEVİYE");
    EXPECT_TRUE(buton(*s, "GELISTIR_uye_kapasitesi")->is_disabled());
    ASSERT_TRUE(bas(*s, "GERI_BUTONU"));
    EXPECT_EQ(katman_adi(*s), "KLAN_KATMANI");
}

TEST_F(IlerlemeEkranlari, TheCourtyardDrawsItsBuildingsAtTheirLevels)
{
    IlerlemeSahnesi* s = hazirla("nekromans");
    // The building's level is not the technology's level: 28 levels of espionage show as building
    // level 2.
    s->klan_teknolojileri.set("casusluk", 28);
    s->klan_teknolojileri.set("uye_kapasitesi", 1);
    s->klan_bagis_puani = 4200;
    s->_klan_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "KLAN_KATMANI");
    motor::Control* sayfa = motor::find_control(s->bolum_secim_katmani.get(), "KLAN_KARARGAHI");
    ASSERT_NE(sayfa, nullptr);
    EXPECT_EQ(sayfa->mouse_filter(), motor::MouseFilter::Pass);
    EXPECT_EQ(sayfa->size(), motor::Vec2(1600.0, 900.0));

    // Missing pictures: every building still stands in its box with its plate.
    motor::Control* casus = motor::find_control(sayfa, "casus");
    ASSERT_NE(casus, nullptr);
    // The level kept on the building must agree with the number its plate shows below.
    EXPECT_EQ(casus->get_meta("gorsel_seviye").as_int(), 2);
    EXPECT_EQ(casus->rect(), motor::Rect2({370.0, 255.0}, {185.0, 245.0}));
    EXPECT_EQ(motor::control_text(motor::find_control(sayfa, "PLAKA_casus"), "YAZI"),
              "CASUS KULESİ  ·  Sv. 2");
    EXPECT_EQ(motor::control_text(motor::find_control(sayfa, "PLAKA_ana_bina"), "YAZI"),
              "KLAN KARARGÂHI  ·  Sv. 2");
    // Walks the page's own table, so a building added there is checked without changing this test.
    for (const oyun::KlanYapisi& y : oyun::KlanKarargahi::YAPILAR)
        EXPECT_NE(motor::find_control(sayfa, y.id), nullptr) << y.id;

    // Without a world there is no clan to name, so the general title and 0 members are shown.
    EXPECT_EQ(yazi(*s, "KLAN_ADI"), "KLAN KARARGÂHI");
    EXPECT_EQ(yazi(*s, "KLAN_SEVIYESI"), "SEVİYE 2 · 0 / 28");
    EXPECT_EQ(yazi(*s, "BAGIS_PUANI"), "BAĞIŞ PUANI  4200");

    // Offline the player's clan is the world clan "ork", whatever the race.
    s->dunya_bagli = true;
    s->_klan_ekrani_ac();
    kare();
    EXPECT_EQ(yazi(*s, "KLAN_ADI"), "Demir Yumruk");
    EXPECT_EQ(yazi(*s, "KLAN_SEVIYESI"), "SEVİYE 2 · 3 / 28");

    ASSERT_TRUE(bas(*s, "KLAN_UYELERI_BUTONU"));
    // The list is asked for with the player's own race, not with the clan "ork", and starts at
    // page 0.
    EXPECT_EQ(s->cagrilar, std::vector<std::string>{"oyuncular:nekromans:0"});
    // Set without reopening the page, so the button has to decide at the moment of the press which
    // list it opens.
    s->cevrimici_klanlar = true;
    ASSERT_TRUE(bas(*s, "KLAN_UYELERI_BUTONU"));
    // The first press is still in the record, hence only the last entry is compared.
    EXPECT_EQ(s->cagrilar.back(), "oyuncu_klanlari");
    ASSERT_TRUE(bas(*s, "KLAN_TEKNOLOJILERI_BUTONU"));
    EXPECT_EQ(katman_adi(*s), "KLAN_TEKNOLOJI_KATMANI");
}

} // namespace
} // namespace menu_test
