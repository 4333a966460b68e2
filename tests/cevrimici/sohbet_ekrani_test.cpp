// The online messages screen and the chat-safety overlay against the stand-in: quick-send rules, the kept
// draft, free text, the chat gate with the rules' acceptance, and reporting, blocking and unblocking.
#include "cevrimici_ortami.hpp"

#include "ag/istek_kurallari.hpp"
#include "cevrimici/SohbetGuvenligi.hpp"
#include "motor/json.hpp"
#include "motor/text_measurer.hpp"
#include "motor/window.hpp"


namespace cevrimici_test {
namespace {

// Fixture for the chat tests: each starts as a connected "ork" guest with the "genel" channel
// open. The helpers look controls up by name on every call instead of keeping pointers, because a
// redraw replaces the whole layer and a stored control would belong to the old one.
class SohbetEkrani : public CevrimiciTesti
{
protected:
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        // The rules are set before the guest connects. The virtual call reaches a derived
        // override, since the test framework runs SetUp on the fully constructed object.
        oyun_->sohbet_kurallari_ayarla(kurallar_zorunlu(), "1");
        baslat();
        sahne_->gercek_sohbet = true;
        bagli_misafir("ork");
        ac("genel");
    }
    virtual bool kurallar_zorunlu() const { return false; }

    // Returns void because the fatal assertion needs it. A failure here leaves only this helper,
    // and the calling test goes on.
    void ac(const std::string& kanal)
    {
        sahne_->_mesajlasma_ekrani_ac(kanal);
        sakinles();
        ASSERT_EQ(katman_adi(), "MESAJLASMA_KATMANI");
    }
    // Picks entry `i` of a picker as the player does: opens its list and presses the entry.
    bool sec(motor::Node* kok, std::string_view ad, int i)
    {
        auto* s = motor::find_control_as<motor::OptionButton>(kok, ad);
        // The order matters: the popup is asked for only after the press that opens it. A missing
        // picker, a refused press or an absent list gives false, so callers can wrap the whole
        // pick in ASSERT_TRUE.
        if (!s || !motor::press_button(s) || !s->popup())
            return false;
        return motor::press_button(s->popup()->item_button(i));
    }
    motor::OptionButton* secici(motor::Node* kok, std::string_view ad)
    {
        return motor::find_control_as<motor::OptionButton>(kok, ad);
    }
    motor::LineEdit* girdi(std::string_view ad)
    {
        return motor::find_control_as<motor::LineEdit>(katman(), ad);
    }
    motor::Button* buton(motor::Node* kok, std::string_view ad)
    {
        return motor::find_control_as<motor::Button>(kok, ad);
    }
    std::string gecmis() { return motor::label_text(katman(), "MESAJ_GECMISI"); }
    Dictionary son_mesaj()
    {
        const nlohmann::json m = oyun_->dunya_kaydi("dunya-1")["mesajlar"];
        return m.empty() ? Dictionary() : motor::json::parse_object(m.back().dump()).value_or(Dictionary());
    }
    std::size_t komutlar() const { return istek("POST", "/v2/worlds/dunya-1/game/command"); }
    // Gives nullptr when no overlay is open, which the tests use as the sign that it has closed.
    oyun::SohbetGuvenligi* katman_guvenlik()
    {
        return dynamic_cast<oyun::SohbetGuvenligi*>(sahne_->find_child("SOHBET_GUVENLIGI", false));
    }
};

TEST_F(SohbetEkrani, QuickPhrasesNeedTheirCastleAndGoWithTheRightArguments)
{
    motor::OptionButton* kale = secici(katman(), "HAZIR_MESAJ_KALESI");
    ASSERT_NE(kale, nullptr);
    // The first phrase names a castle and none is picked yet.
    EXPECT_TRUE(kale->is_visible());
    // Entry 0 is the prompt, so the position in the list is not the castle number: entry 3 is K07,
    // which goes out below as "kale_007".
    EXPECT_EQ(kale->item(0).text, "Hedef kaleyi seç");
    EXPECT_EQ(kale->item(3).text, "K07 · Ayışığı");
    EXPECT_EQ(secici(katman(), "HAZIR_MESAJ_SECIMI")->item(0).text, "… kalesine saldırın.");
    EXPECT_TRUE(buton(katman(), "HAZIR_MESAJ_GONDER")->is_disabled());

    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_KALESI", 3));
    ASSERT_TRUE(bas("HAZIR_MESAJ_GONDER"));
    sakinles();
    EXPECT_EQ(son_mesaj().get_string("phrase_id"), "attack_castle");
    EXPECT_EQ(son_mesaj().get_string("castle_id"), "kale_007");
    // The chat line is the phrase with its leading "…" replaced by the castle's label, and the
    // player's own name shown as SEN.
    EXPECT_NE(gecmis().find("SEN: K07 · Ayışığı kalesine saldırın."), std::string::npos) << gecmis();

    // A phrase without a castle hides the picker and sends no castle, whatever was picked before.
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_SECIMI", 4));
    EXPECT_FALSE(secici(katman(), "HAZIR_MESAJ_KALESI")->is_visible());
    ASSERT_TRUE(bas("HAZIR_MESAJ_GONDER"));
    sakinles();
    EXPECT_EQ(son_mesaj().get_string("phrase_id"), "ready");
    // Tests that the key is absent altogether, although entry 3 was picked for the previous
    // message.
    EXPECT_FALSE(son_mesaj().has("castle_id"));

    // Back on a castle phrase with the first castle entry: disabled again.
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_SECIMI", 1));
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_KALESI", 0));
    EXPECT_TRUE(buton(katman(), "HAZIR_MESAJ_GONDER")->is_disabled());

    // On the private channel with no recipient the press only moves the focus there.
    ac("kisisel");
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_SECIMI", 6));
    const std::size_t once = komutlar();
    // The press itself has to succeed, so a missing recipient does not disable the button; it is
    // noticed when the button is pressed.
    ASSERT_TRUE(bas("HAZIR_MESAJ_GONDER"));
    sakinles();
    EXPECT_EQ(komutlar(), once);
    EXPECT_TRUE(girdi("KISISEL_MESAJ_HEDEFI")->has_focus());
}

// Fills all four inputs with values that differ from the defaults, then redraws the same channel
// in two ways, by the poll and by a direct call, before moving to another channel.
TEST_F(SohbetEkrani, ARedrawOfTheSameChannelKeepsTheDraftAndPicksAnotherChannelStartsEmpty)
{
    ac("kisisel");
    ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "yarım kalan"));
    ASSERT_TRUE(motor::type_text(katman(), "KISISEL_MESAJ_HEDEFI", "Ayla"));
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_SECIMI", 2));
    ASSERT_TRUE(sec(katman(), "HAZIR_MESAJ_KALESI", 5));
    // Looks the controls up again on each call, so the same checks work on whichever layer is
    // current.
    auto ayni = [&] {
        EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "yarım kalan");
        EXPECT_EQ(girdi("KISISEL_MESAJ_HEDEFI")->text(), "Ayla");
        EXPECT_EQ(secici(katman(), "HAZIR_MESAJ_SECIMI")->selected(), 2);
        EXPECT_EQ(secici(katman(), "HAZIR_MESAJ_KALESI")->selected(), 5);
    };

    // The poll redraws the screen when the world's messages changed.
    motor::ColorRect* eski = katman();
    const std::string ben = karakter().kimlik;
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["mesajlar"].push_back({{"kanal", "kisisel"},
                                 {"irk", "elf"},
                                 {"ad", "karakter-90"},
                                 {"hedef", ben},
                                 {"zaman", 0},
                                 {"metin", "psst"}});
    });
    // Waiting for a different layer is what proves the redraw. Without it the checks below could
    // pass on the old screen, where the draft was never at risk.
    ASSERT_TRUE(bekle([&] { return katman() != eski && katman_adi() == "MESAJLASMA_KATMANI"; }));
    // The stored time 0 is shown as 03:00, three hours ahead of UTC.
    EXPECT_NE(gecmis().find("[03:00] karakter-90: psst"), std::string::npos);
    ayni();
    // An empty channel name redraws the current channel: the recipient input, which "genel" does
    // not have, is still there afterwards.
    sahne_->_mesajlasma_ekrani_ac("");
    ayni();

    ac("genel");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "");
    EXPECT_EQ(girdi("KISISEL_MESAJ_HEDEFI"), nullptr);
    EXPECT_EQ(secici(katman(), "HAZIR_MESAJ_SECIMI")->selected(), 0);
    EXPECT_EQ(secici(katman(), "HAZIR_MESAJ_KALESI")->selected(), 0);
    // Coming back does not restore the recipient typed earlier, so leaving a channel drops its
    // draft for good.
    ac("kisisel");
    EXPECT_EQ(girdi("KISISEL_MESAJ_HEDEFI")->text(), "");
}

TEST_F(SohbetEkrani, FreeTextIsSentTrimmedAndOnlyTheSentTextLeavesTheInput)
{
    ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "  merhaba  "));
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    sakinles();
    EXPECT_EQ(son_mesaj().get_string("metin"), "merhaba");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "");
    // The bracket is the end of the time stamp, so the match does not depend on the hour of the
    // run.
    EXPECT_NE(gecmis().find("] SEN: merhaba"), std::string::npos);

    // Typed while the command was on its way: kept.
    ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "ilk"));
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    // Changes the input between the press and the answer. When the answer arrives the input no
    // longer holds the sent "ilk", so it must not be cleared.
    girdi("MESAJ_GIRDISI")->set_text("ikinci");
    sakinles();
    EXPECT_EQ(son_mesaj().get_string("metin"), "ilk");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "ikinci");

    // Blanks only: nothing goes. A refused message keeps its text and shows the error dialog.
    const std::size_t once = komutlar();
    girdi("MESAJ_GIRDISI")->set_text("   ");
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    sakinles();
    EXPECT_EQ(komutlar(), once);
    ac("kisisel");
    ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "kimse yok mu"));
    ASSERT_TRUE(motor::type_text(katman(), "KISISEL_MESAJ_HEDEFI", " Hayalet "));
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    sakinles();
    // The arguments go as channel, text, recipient, and the recipient is trimmed too: " Hayalet "
    // arrives as "Hayalet". Looking at the last log entry also means that no other request
    // followed the refused command.
    EXPECT_EQ(sunucu_.gunluk().back().json()["args"], json::array({"kisisel", "kimse yok mu", "Hayalet"}));
    ASSERT_NE(pencere("SUNUCU_HATA_PENCERESI"), nullptr);
    EXPECT_NE(pencere("SUNUCU_HATA_PENCERESI")->text().find("player_not_found"), std::string::npos);
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "kimse yok mu");
}

// Runs the same setup with acceptance of the rules required, starting from policy version "1".
class SohbetKurallari : public SohbetEkrani
{
protected:
    bool kurallar_zorunlu() const override { return true; }
};

// Follows one message through the gate: the first press opens the overlay instead of sending, an
// outdated acceptance is refused, the current one closes the overlay, and a second press sends the
// text.
TEST_F(SohbetKurallari, NothingIsSentUntilTheCurrentRulesAreAccepted)
{
    ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "selam"));
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    sakinles();
    EXPECT_EQ(komutlar(), 0u);
    oyun::SohbetGuvenligi* g = katman_guvenlik();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->yuklendi);
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Mesaj göndermeden önce kuralları kabul et.");
    EXPECT_TRUE(buton(g, "KURAL_KABULU")->is_visible());
    // The overlay covers the screen below.
    EXPECT_FALSE(bas("GONDER_BUTONU"));

    // Not ticked: a reminder, nothing sent.
    ASSERT_TRUE(motor::press_button(g, "KURALLARI_KABUL_ET"));
    sakinles();
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Önce kuralları kabul ettiğini işaretle.");
    EXPECT_EQ(istek("POST", "/v2/worlds/dunya-1/social/accept"), 0u);

    // The rules changed meanwhile: the acceptance of the old version is refused and the new one is loaded.
    oyun_->sohbet_kurallari_ayarla(true, "2026-02");
    ASSERT_TRUE(motor::press_button(g, "KURAL_KABULU"));
    ASSERT_TRUE(motor::press_button(g, "KURALLARI_KABUL_ET"));
    sakinles();
    // The last request is the reload of the rules, which comes after the refused acceptance.
    EXPECT_EQ(sunucu_.gunluk().back().yol, "/v2/worlds/dunya-1/social");
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Kurallar güncellendi. Yeniden okuyup kabul et.");
    EXPECT_EQ(g->durum.get_string("policy_version"), "2026-02");
    EXPECT_FALSE(buton(g, "KURALLARI_KABUL_ET")->is_disabled());

    // Pressed without ticking the box again: the tick from before the reload still counts.
    ASSERT_TRUE(motor::press_button(g, "KURALLARI_KABUL_ET"));
    sakinles();
    EXPECT_EQ(katman_guvenlik(), nullptr);
    EXPECT_TRUE(baglanti()->durum.get_dictionary("social_safety").get_bool("accepted"));
    ASSERT_EQ(katman_adi(), "MESAJLASMA_KATMANI");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "selam");
    // Accepting does not send the waiting message by itself. The text is still in the input, and
    // this press makes the first and only command.
    ASSERT_TRUE(bas("GONDER_BUTONU"));
    sakinles();
    EXPECT_EQ(komutlar(), 1u);
    EXPECT_EQ(son_mesaj().get_string("metin"), "selam");
}

TEST_F(SohbetKurallari, AFailedLoadKeepsTheAcceptButtonDisabled)
{
    // Queues a single failing answer for the load that opening the overlay starts.
    sunucu_.sirala("GET", "/v2/worlds/dunya-1/social", Cevap::hata(503, "unavailable"));
    ASSERT_TRUE(bas("SOHBET_GUVENLIGI_BUTONU"));
    sakinles();
    oyun::SohbetGuvenligi* g = katman_guvenlik();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Sohbet güvenliği yüklenemedi. Yeniden dene.");
    EXPECT_TRUE(buton(g, "KURALLARI_KABUL_ET")->is_disabled());
    ASSERT_TRUE(motor::press_button(g, "SOHBETE_DON"));
    sakinles();
    EXPECT_EQ(katman_guvenlik(), nullptr);
    // Shows only that the button below can be reached again once the overlay is gone.
    EXPECT_TRUE(bas("GONDER_BUTONU"));
}

// Walks through reporting, blocking and unblocking on one open overlay. The steps build on each
// other, since each one changes the lists that the next picks from.
TEST_F(SohbetEkrani, ReportBlockAndUnblockTheOtherPlayersOfTheView)
{
    std::string uzun;
    // "ı" takes two bytes in UTF-8, so this text has 130 characters but 260 bytes, and a limit
    // counted in bytes would give a different length.
    for (int i = 0; i < 130; ++i)
        uzun += "ı";
    const std::string aktor = karakter().kimlik;
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["oyuncular"]["karakter-77"] = {{"ad", "Kara Toprak"}};
        w["oyuncular"]["karakter-78"] = {{"ad", "Ayla"}};
        json& m = w["mesajlar"];
        // Clears the messages first so that the counts and positions below are exact.
        m = json::array();
        // A null id leaves the field out completely, which makes a message that cannot be
        // reported.
        auto ekle = [&](const char* ad, const std::string& metin, const char* kimlik) {
            json j{{"kanal", "genel"}, {"irk", "ork"}, {"ad", ad}, {"zaman", 0}, {"metin", metin}};
            if (kimlik)
                j["safety_message_id"] = kimlik;
            m.push_back(j);
        };
        ekle("yerel_oyuncu", "benim", "m0");
        ekle(aktor.c_str(), "yine benim", "m5");
        ekle("karakter-78", "kimliksiz", nullptr);
        ekle("karakter-77", uzun, "m1");
        ekle("karakter-78", "merhaba", "m2");
    });
    // The overlay reads the messages the client holds: the poll brings them.
    ASSERT_TRUE(bekle([&] {
        return baglanti()->durum.get_dictionary("world_view").get_array("mesajlar").size() == 5 &&
               !istek_suruyor();
    }));
    ASSERT_TRUE(bas("SOHBET_GUVENLIGI_BUTONU"));
    sakinles();
    oyun::SohbetGuvenligi* g = katman_guvenlik();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(motor::label_text(g, "SONUC"),
              "Mesaj göndermek için bu ekrana girmen veya kabul vermen gerekmez.");
    EXPECT_FALSE(buton(g, "KURAL_KABULU")->is_visible());
    motor::OptionButton* mesaj = secici(g, "BILDIRILECEK_MESAJ");
    // Two of the five remain: "m0" and "m5" are the player's own, under the local name and under
    // his id, and one message has no safety id. Entry 0 is therefore "m1" and entry 1 is "m2".
    ASSERT_EQ(mesaj->item_count(), 2);
    // With the sender's name in front, "Kara Toprak: " and the text make 13 + 130 = 143
    // characters, cut to 110.
    EXPECT_EQ(motor::utf8_length(mesaj->item(0).text), 110u);
    EXPECT_EQ(mesaj->item(1).text, "Ayla: merhaba");
    EXPECT_EQ(secici(g, "ENGELLI_OYUNCU")->item(0).text, "Engellenmiş oyuncu yok.");

    ASSERT_TRUE(sec(g, "BILDIRILECEK_MESAJ", 1));
    ASSERT_TRUE(sec(g, "BILDIRIM_NEDENI", 3));
    ASSERT_TRUE(motor::press_button(g, "MESAJI_BILDIR"));
    sakinles();
    ASSERT_EQ(oyun_->sohbet_bildirimleri().size(), 1u);
    EXPECT_EQ(oyun_->sohbet_bildirimleri()[0]["message_id"], "m2");
    EXPECT_EQ(oyun_->sohbet_bildirimleri()[0]["reason"], "spam");
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Bildirim alındı; inceleme için kaydedildi.");

    // A failed block changes nothing.
    sunucu_.sirala("POST", "/v2/worlds/dunya-1/social/block", Cevap::hata(503, "unavailable"));
    ASSERT_TRUE(motor::press_button(g, "OYUNCUYU_ENGELLE"));
    sakinles();
    EXPECT_EQ(motor::label_text(g, "SONUC"), "Bağlantı kurulamadı. Kabul kaydedilmedi; tekrar dene.");
    EXPECT_TRUE(karakter().engellenenler.empty());

    // Blocking the first message's sender: his lines leave the picker and the chat behind.
    ASSERT_TRUE(motor::press_button(g, "OYUNCUYU_ENGELLE"));
    sakinles();
    EXPECT_EQ(karakter().engellenenler, (std::vector<std::string>{"karakter-77"}));
    EXPECT_EQ(motor::label_text(g, "SONUC"), "İşlem tamamlandı.");
    // The picker found before the block is still valid, because the overlay refills it in place.
    ASSERT_EQ(mesaj->item_count(), 1);
    EXPECT_EQ(secici(g, "ENGELLI_OYUNCU")->item(0).text, "Kara Toprak");
    EXPECT_EQ(gecmis().find("Kara Toprak"), std::string::npos);
    EXPECT_NE(gecmis().find("Ayla: merhaba"), std::string::npos);

    ASSERT_TRUE(motor::press_button(g, "OYUNCUYU_ENGELLE"));
    sakinles();
    EXPECT_EQ(mesaj->item(0).text, "Bildirilecek başka oyuncu mesajı yok.");
    // Nothing left to report or block: the buttons send nothing.
    const std::size_t once = sunucu_.istek_sayisi();
    ASSERT_TRUE(motor::press_button(g, "MESAJI_BILDIR"));
    ASSERT_TRUE(motor::press_button(g, "OYUNCUYU_ENGELLE"));
    EXPECT_EQ(sunucu_.istek_sayisi(), once);

    // Blocked players are listed in the order they were blocked: 0 is Kara Toprak, 1 is Ayla.
    // Removing entry 1 leaves "karakter-77", who is then the first entry for the next press.
    ASSERT_TRUE(sec(g, "ENGELLI_OYUNCU", 1));
    ASSERT_TRUE(motor::press_button(g, "ENGELI_KALDIR"));
    sakinles();
    EXPECT_EQ(karakter().engellenenler, (std::vector<std::string>{"karakter-77"}));
    ASSERT_TRUE(motor::press_button(g, "ENGELI_KALDIR"));
    sakinles();
    EXPECT_TRUE(karakter().engellenenler.empty());
    EXPECT_EQ(secici(g, "ENGELLI_OYUNCU")->item(0).text, "Engellenmiş oyuncu yok.");
    const std::size_t sonra = istek("POST", "/v2/worlds/dunya-1/social/unblock");
    ASSERT_TRUE(motor::press_button(g, "ENGELI_KALDIR"));
    sakinles();
    EXPECT_EQ(istek("POST", "/v2/worlds/dunya-1/social/unblock"), sonra);
}

} // namespace
} // namespace cevrimici_test

namespace cevrimici_test {
namespace {

// Pictures of the chat and its safety overlay in Turkish and Arabic, for looking at; they go to the folder
// named by ZARVENIK_MENU_GORUNTULERI when it is set, else to a temporary folder.
TEST_F(CevrimiciTesti, SohbetGoruntuleriTurkceVeArapca)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    const std::string klasor = goruntu_klasoru();

    baslat();
    sahne_->gercek_sohbet = true;
    bagli_misafir("elf");
    const std::string ben = karakter().kimlik;
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["oyuncular"]["karakter-77"] = {{"ad", "Kara Toprak"}};
        w["oyuncular"]["karakter-78"] = {{"ad", "ليلى"}};
        json& m = w["mesajlar"];
        m = json::array();
        // A fixed time keeps the pictures the same from run to run; the messages follow one minute
        // apart.
        const std::int64_t t = 1767258000;
        m.push_back({{"kanal", "genel"},
                     {"irk", "ork"},
                     {"ad", "karakter-77"},
                     {"zaman", t},
                     {"metin", "Selam dostlar, akşam sefere çıkan var mı?"},
                     {"safety_message_id", "m1"}});
        // The player's own quick phrase, stored as ids and not as text, so the screen words it in
        // the language chosen at the time.
        m.push_back({{"kanal", "genel"},
                     {"irk", "elf"},
                     {"ad", ben},
                     {"zaman", t + 60},
                     {"phrase_id", "rally_castle"},
                     {"castle_id", "kale_007"}});
        m.push_back({{"kanal", "genel"},
                     {"irk", "iblis"},
                     {"ad", "karakter-78"},
                     {"zaman", t + 120},
                     {"metin", "مرحبا بالجميع"},
                     {"safety_message_id", "m2"}});
        m.push_back({{"kanal", "genel"},
                     {"irk", "iblis"},
                     {"ad", "karakter-78"},
                     {"zaman", t + 180},
                     {"phrase_id", "attack_castle"},
                     {"castle_id", "kale_034"},
                     {"safety_message_id", "m3"}});
    });

    for (const char* dil : {"Türkçe", "العربية"}) {
        // Wrapped in a string so that the contents are compared and not two pointers.
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        sahne_->_profil_dilini_sec(dil);
        ASSERT_TRUE(bekle([&] { return sahne_->profil_secili_dil == dil && !istek_suruyor(); }));
        // Opened again after the language change, so that the screen is built with the new
        // language.
        sahne_->_mesajlasma_ekrani_ac("genel");
        ASSERT_TRUE(motor::type_text(katman(), "MESAJ_GIRDISI", "Yazılmakta olan mesaj"));
        ASSERT_TRUE(uygulama.run_headless(2, klasor + "/sohbet_" + ek + ".png"));
        auto* kale = motor::find_control_as<motor::OptionButton>(katman(), "HAZIR_MESAJ_KALESI");
        ASSERT_TRUE(motor::press_button(kale));
        ASSERT_TRUE(uygulama.run_headless(2, klasor + "/sohbet_kaleler_" + ek + ".png"));
        // Nothing was picked, so the list is closed by hand before the overlay is opened and
        // drawn.
        kale->hide_popup();

        ASSERT_TRUE(motor::press_button(katman(), "SOHBET_GUVENLIGI_BUTONU"));
        ASSERT_TRUE(bekle([&] { return !istek_suruyor(); }));
        ASSERT_TRUE(uygulama.run_headless(2, klasor + "/sohbet_guvenligi_" + ek + ".png"));
        // Closes the overlay so that the next language starts from the plain chat screen.
        ASSERT_TRUE(motor::press_button(sahne_->find_child("SOHBET_GUVENLIGI", false), "SOHBETE_DON"));
        ASSERT_TRUE(bekle([&] { return !istek_suruyor(); }));
    }
    // The loop ends in Arabic; this sets Turkish again and lets the request finish before the
    // fixture is torn down.
    sahne_->_profil_dilini_sec("Türkçe");
    ASSERT_TRUE(bekle([&] { return !istek_suruyor(); }));
}

} // namespace
} // namespace cevrimici_test
