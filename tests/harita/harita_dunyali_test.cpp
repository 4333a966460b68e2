// The map scene beside a ready local world: campaign panels and their text, the castle action's cases in
// order, the world refresh with the ready-match bar and the countdown, and the war report.
#include "harita/KaleKomutanPaneli.hpp"
#include "harita/KaleTekrarPaneli.hpp"
#include "harita_ortami.hpp"

#include <algorithm>

namespace harita_test {
namespace {

using S = oyun::DenemeDunyasiServisi;
using D = oyun::KaleDuelloServisi;

// The campaign's day as a number. The world file uses it as a text key, while _sefer_al() takes
// the number itself.
const std::int64_t GUN = S::gun_no(dunya_test::PAZARTESI);

bool iceriyor(const std::string& metin, std::string_view parca)
{
    return metin.find(parca) != std::string::npos;
}

class HaritaDunyali : public HaritaTesti
{
protected:
    // The order matters: the profile is written before the world is created, and a frame runs so
    // that the world is ready before the map opens, because a map that starts without a world gets
    // no refresh timer. The key "saklanan" is there to show that unrelated profile entries
    // survive.
    HaritaEkrani* ac(const std::string& irk = "ork")
    {
        profil_yaz(motor::Dictionary{{"surum", 1}, {"aktif_oyuncu_irki", irk}, {"saklanan", "evet"}});
        dunya_kur();
        kare();
        EXPECT_TRUE(dunya->hazir);
        return harita_ac();
    }
    // Reads the file and not the running service, so it proves that a change was saved. A missing
    // or unreadable file gives an empty dictionary, and the comparison fails instead of the test
    // crashing.
    motor::Dictionary dosyadaki_dunya() const
    {
        return motor::json::parse_object(motor::fs::read_file(dunya_yolu).value_or("")).value_or(motor::Dictionary());
    }
    std::string sefer_metni(HaritaEkrani& h) { return h.deneme_panel_metni ? h.deneme_panel_metni->text() : ""; }
};

TEST_F(HaritaDunyali, RegisteringFromTheCampaignPanelOpensTheCommanderDraft)
{
    HaritaEkrani* h = ac();
    // The start-up wrote the world's owners into the profile and kept the rest.
    const motor::Dictionary profil = profil_oku();
    EXPECT_TRUE(profil.has("harita_kale_sahiplikleri"));
    EXPECT_EQ(profil.get_string("saklanan"), "evet");
    ASSERT_TRUE(h->find_child("HaritaDunyaZamanlayicisi"));

    tikla(kale_noktasi(*h, "kale_025"));
    ASSERT_TRUE(h->kale_bilgi_paneli);
    EXPECT_EQ(h->kale_bilgi_paneli->name(), "KALE_SEFER_PANELI");
    EXPECT_EQ(yazilar(h->kale_bilgi_paneli.get()).front(), "KALE SEFERİ · BH45");
    EXPECT_TRUE(iceriyor(sefer_metni(*h), "KAYIT AÇIK\nKayıt kapanmasına: 00:29:30\n"));
    ASSERT_EQ(h->deneme_kayit_butonu->text(), "KAYDET · BU KALEYE KATIL");
    ASSERT_TRUE(motor::press_button(h->deneme_kayit_butonu.get()));
    kare();

    EXPECT_EQ(h->deneme_kayit_bildirimi, S::KAYIT_ALINDI);
    EXPECT_TRUE(iceriyor(sefer_metni(*h), std::string(S::KAYIT_ALINDI)));
    EXPECT_TRUE(iceriyor(sefer_metni(*h), "• SEN\n"));
    const motor::Array kayit = dosyadaki_dunya().get_dictionary("seferler").get_dictionary(std::to_string(GUN))
                                   .get_dictionary("kayitlar").get_array("kale_025");
    EXPECT_EQ(kayit, (motor::Array{"yerel_oyuncu"})) << "the world was saved after the registration";
    // The same button changes its task with the state, from registering to opening the draft, so
    // its text is checked before each press to be sure which action is being run.
    ASSERT_EQ(h->deneme_kayit_butonu->text(), "KOMUTAN TASLAĞINI AÇ");
    ASSERT_FALSE(h->deneme_kayit_butonu->is_disabled());

    // Within the hour the draft of the fronts is made and its commander panel opens.
    ASSERT_TRUE(motor::press_button(h->deneme_kayit_butonu.get()));
    kare();
    auto* komutan = h->find_child_as<oyun::KaleKomutanPaneli>("KALE_KOMUTAN_PANELI", false);
    ASSERT_TRUE(komutan);
    EXPECT_EQ(motor::label_text(komutan, "KOMUTAN_BASLIGI"), "KOMUTAN DAĞILIMI · ORK · kale_025");
    // At the same clock the registration panel showed 29:30 left, so the preparation runs five
    // minutes beyond the close of registration.
    EXPECT_EQ(motor::label_text(komutan, "KOMUTAN_ZAMANI"),
              "Kalan hazırlık: 34:30 · Komutan bölüm ilerlemesine göre seçilir.");
    ASSERT_EQ(komutan->kontroller.size(), 1u);
    auto* secim = dynamic_cast<motor::OptionButton*>(komutan->kontroller[0].get());
    ASSERT_TRUE(secim);
    EXPECT_FALSE(secim->is_disabled()) << "the lone registrant commands his race";
    secim->show_popup();
    // Entry 1 of the list is the osmanli front, as the assignment read back from the world at the
    // end shows.
    ASSERT_TRUE(motor::press_button(secim->popup()->item_button(1)));
    kare();
    EXPECT_EQ(motor::label_text(komutan, "KOMUTAN_DURUMU"), "Dağılım kaydedildi.");
    EXPECT_EQ(secim->selected(), 1);
    EXPECT_EQ(oyun::KaleDuelloServisi::profil_al(dunya->servis, "yerel_oyuncu").get_string("irk"), "ork");
    // Assignments are kept by castle, then by the player's race, then by player; the value is the
    // race he is sent against.
    EXPECT_EQ(dunya->servis._sefer_al(GUN).get_dictionary("duellolar").get_dictionary("kale_025")
                  .get_dictionary("atamalar").get_dictionary("ork").get_string("yerel_oyuncu"), "osmanli");
}

TEST_F(HaritaDunyali, TheOwnStartCastleOpensItsInfoPanelAndDefendingRegistersOrIsRefused)
{
    HaritaEkrani* h = ac();
    tikla(oyun::harita::hucre_merkezi(70, 70));
    ASSERT_TRUE(h->kale_bilgi_paneli);
    EXPECT_EQ(h->kale_bilgi_paneli->name(), "KALE_BILGI_PANELI");
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "SAVUN / DESTEK GÖNDER")));
    kare();
    // The hour is right, but a race's start castle cannot be registered for. The refusal is still
    // shown in the campaign panel, which replaces the info panel.
    EXPECT_EQ(h->deneme_kayit_bildirimi, S::KAYIT_UYGUN_DEGIL);
    ASSERT_TRUE(h->kale_bilgi_paneli);
    EXPECT_EQ(h->kale_bilgi_paneli->name(), "KALE_SEFER_PANELI");
    EXPECT_EQ(h->secili_kale_id, "kale_034");
    EXPECT_TRUE(iceriyor(sefer_metni(*h), std::string(S::KAYIT_UYGUN_DEGIL)));

    // The same castle at noon now gives the other refusal, so the hour is checked before the
    // castle.
    saat.kur(tr(2026, 3, 2, 12, 0, 30));
    tikla(oyun::harita::hucre_merkezi(70, 70));
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "SAVUN / DESTEK GÖNDER")));
    kare();
    EXPECT_EQ(h->deneme_kayit_bildirimi, S::KAYIT_SAATI_DISI);
}

TEST_F(HaritaDunyali, TheWorldRefreshBringsOwnersTheReadyMatchBarAndTheCountdown)
{
    HaritaEkrani* h = ac();
    dunya_test::yayinla(dunya->servis, dunya_test::oyuncu("yerel_oyuncu", "ork", 5));
    // Written straight into the campaign, without the registration button. It must be there before
    // the campaign is settled, since the duel is made from the registrations.
    dunya->servis._sefer_al(GUN).set("kayitlar", motor::Dictionary{{"kale_022", motor::Array{"yerel_oyuncu"}}});
    dunya->servis._seferi_sonuclandir(GUN);
    dunya_test::sahip_yap(dunya->servis, "kale_020", "elf");
    // The record comes from sahip_yap() above, so that call goes first. The getters must hand out
    // the live record: set on a copy, the bonus would not reach the map and the remaining time
    // checked below would be wrong.
    dunya->servis.dunya.get_dictionary("sahiplikler").get_dictionary("kale_020").set("bonus_bitis_unix", 1800000000.0);
    saat.kur(tr(2026, 3, 2, 17, 6, 30));
    // The world has already changed, but the map learns of it only at its next refresh, which the
    // frames below bring.
    EXPECT_FALSE(h->deneme_mac_bildirimi);

    kare(1.0);
    kare(1.0);
    ASSERT_TRUE(h->deneme_mac_bildirimi);
    EXPECT_TRUE(h->deneme_mac_bildirimi->is_visible());
    // The rival is read from the world instead of being written here, so the test does not depend
    // on who was chosen.
    const motor::Dictionary mac = dunya->oyuncu_kale_maci();
    ASSERT_FALSE(mac.empty());
    EXPECT_EQ(h->deneme_mac_bildirimi->text(),
              "KALE 1V1 HAZIR · " + mac.get_dictionary("sag").get_string("ad") + " · MAÇA GİR");
    ASSERT_TRUE(h->kale_geri_sayim);
    // Monday 17:06:30 plus 70:53:30 is Thursday 16:00:00. Hours run past 24 instead of turning
    // into days.
    EXPECT_EQ(h->kale_geri_sayim->text(), "Kayıt açılmasına: 70:53:30");
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_020")->sahip, "elf");
    // The end of the bonus less the current clock, in whole seconds, though the end was stored as
    // a floating-point number.
    EXPECT_EQ(h->_kale_bonusu_kalan_saniye_al("kale_020"), 1800000000 - tr(2026, 3, 2, 17, 6, 30));

    // The duel's castle offers it too, with the rival and the last entry; its button enters it.
    tikla(kale_noktasi(*h, "kale_022"));
    EXPECT_TRUE(iceriyor(sefer_metni(*h), "\nSIRADAKİ RAKİBİN: " + mac.get_dictionary("sag").get_string("ad")));
    ASSERT_EQ(h->deneme_kayit_butonu->text(), "1V1 MAÇA GİR");
    // Presses the bar, not the panel button whose text was just checked.
    ASSERT_TRUE(motor::press_button(h->deneme_mac_bildirimi.get()));
    kare();
    EXPECT_EQ(acilan_sahneler, (std::vector<std::string>{"zarvenik"}));
    // The match travels to the battle scene as metadata on the tree, so it has to be the one the
    // bar announced.
    EXPECT_EQ(agac.get_meta("kale_duello_mac", motor::Variant()).as_dictionary().get_string("id"), mac.get_string("id"));
}

TEST_F(HaritaDunyali, TheWarReportOpensAndItsReplayButtonNeedsARecordedFront)
{
    HaritaEkrani* h = ac();
    tikla(kale_noktasi(*h, "kale_025"));
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "SON SAVAŞ RAPORU")));
    kare();
    ASSERT_TRUE(h->kale_bilgi_paneli);
    EXPECT_EQ(h->kale_bilgi_paneli->name(), "KALE_SAVAS_RAPORU");
    EXPECT_EQ(h->kale_bilgi_paneli->rect(), motor::Rect2(180, 80, 1240, 740));
    // Opening the report drops the selection, although it was reached from the castle's panel.
    EXPECT_TRUE(h->secili_kale_id.empty());
    EXPECT_EQ(yazilar(h->kale_bilgi_paneli.get()).front(), "KALE SAVAŞ RAPORU · BH45");
    // Pressed again further down, so the report must stay open and keep its buttons after the
    // first press finds nothing to replay.
    motor::Button* tekrar = buton(h->kale_bilgi_paneli.get(), "DİĞER MAÇLARI İZLE · TUR TEKRARI");
    ASSERT_TRUE(motor::press_button(tekrar));
    kare();
    EXPECT_FALSE(h->find_child("KALE_TEKRAR_PANELI", false)) << "no front recorded: nothing opens";

    // The latest day with a front of the castle gives its matches to the replay.
    const motor::Dictionary kare_kaydi{{"tur", 0}, {"sol_can", 50}, {"sag_can", 50}, {"askerler", motor::Array()}};
    const motor::Dictionary bitti{{"durum", "bitti"},
                                  {"sol", motor::Dictionary{{"ad", "SEN"}}},
                                  {"sag", motor::Dictionary{{"ad", "Kara Ok"}}},
                                  {"sonuc", motor::Dictionary{{"kazanan", "kale"}, {"tekrar", motor::Array{kare_kaydi}}}}};
    // A week and four days before the campaign day, the older first. Only the later rival is
    // renamed, so the name shown tells which day was used.
    for (std::int64_t gun : {GUN - 7, GUN - 4}) {
        // The deep copy keeps the days apart. With shared nested dictionaries, renaming the rival
        // of the second day would rename the first day's too, and the test could no longer tell
        // them apart.
        motor::Dictionary cephe{{"maclar", motor::Array{bitti.duplicate(true)}}};
        if (gun == GUN - 4)
            cephe.get_array("maclar").get(0).as_dictionary().get_dictionary("sag").set("ad", "Son Rakip");
        dunya->servis._sefer_al(gun).set("duellolar", motor::Dictionary{{"kale_025", cephe}});
    }
    ASSERT_TRUE(motor::press_button(tekrar));
    kare();
    auto* panel = h->find_child_as<oyun::KaleTekrarPaneli>("KALE_TEKRAR_PANELI", false);
    ASSERT_TRUE(panel);
    // One entry, not two: the days are not merged.
    ASSERT_EQ(panel->secici->item_count(), 1);
    // The stored winner "kale" is shown by the name of the left side, here "SEN".
    EXPECT_EQ(panel->secici->item(0).text, "SEN — Son Rakip · Kazanan: SEN");
    // It stands above the report; closed, the report's own buttons answer again.
    motor::Weak<oyun::KaleTekrarPaneli> acik(panel);
    ASSERT_TRUE(motor::press_button(panel, "TEKRAR_KAPAT"));
    kare();
    EXPECT_FALSE(acik);
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "HARİTAYA DÖN")));
    kare();
    EXPECT_FALSE(h->kale_bilgi_paneli);
}

} // namespace
} // namespace harita_test
