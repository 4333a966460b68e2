// The profile screen (character and language choices, saved at once) and the messages screen (channels, the
// offline history with its cap, sending rules, and the world's chat service through a small fake world).
#include "menu_ortami.hpp"
#include "motor/clock.hpp"

namespace menu_test {
namespace {

// A battle scene whose profile and message screens are real; with `dunya_var` it is bound to a fake world
// whose chat service answers `sohbet_cevabi` and records what it was asked.
class SohbetSahnesi : public oyun::Zarvenik
{
public:
    // Off by default, so a test talks to the offline history until it sets this. It is read on
    // each lookup of the world, so it can be switched on after the scene has started.
    bool dunya_var = false;
    // Empty means the line was accepted. Any other text is a refusal, which the screen shows in
    // the message box's placeholder.
    std::string sohbet_cevabi;
    std::vector<std::string> sohbetler; // "kanal|metin|hedef|zaman"
    int kayitlar = 0;
    // Goes up once for each opening of the messages screen with a world, so a test can tell a
    // rebuilt screen from one left alone even though the layer keeps its name.
    int yuklemeler = 0;
    motor::Node dunya{"DenemeDunyasi"};

    motor::Node* _deneme_dunyasi_al() override { return dunya_var ? &dunya : nullptr; }
    void _deneme_mesajlarini_yukle() override { ++yuklemeler; }
    std::string _dunya_sohbet(motor::Node* d, const std::string& kanal, const std::string& metin,
                              const std::string& hedef, std::int64_t simdi) override
    {
        // A non-fatal check, because googletest's ASSERT macros need a function that returns void
        // and this one must return the reply.
        EXPECT_EQ(d, &dunya);
        // An empty recipient leaves two bars side by side, as in "genel|selam||1767225600".
        sohbetler.push_back(kanal + "|" + metin + "|" + hedef + "|" + std::to_string(simdi));
        return sohbet_cevabi;
    }
    void _dunyayi_kaydet(motor::Node* d) override
    {
        EXPECT_EQ(d, &dunya);
        ++kayitlar;
    }
};

class ProfilVeMesajlar : public MenuTesti
{
protected:
    // Borrowed: the tree owns the scene once baslat has handed it over, so this must not be used
    // after the base TearDown has taken the scene out.
    SohbetSahnesi* sahne = nullptr;
    void SetUp() override
    {
        // Must come first: it points the user data at this test's own folder and selects Turkish
        // before the scene's start-up runs.
        MenuTesti::SetUp();
        sahne = baslat(std::make_unique<SohbetSahnesi>());
        // Set on the running scene, after start-up, so no profile file has to be prepared. Nothing
        // here writes to disk, which the "not saved" checks depend on.
        sahne->aktif_oyuncu_irki = "ork";
        sahne->en_yuksek_tamamlanan_bolum = 23;
    }
    // Looks in the layer shown at the moment of the call, so after a rebuild it reads the new
    // screen without any pointer to refresh.
    std::string yazi(std::string_view ad) { return motor::label_text(sahne->bolum_secim_katmani.get(), ad); }
    std::string buton(std::string_view ad)
    {
        auto* b = dynamic_cast<motor::Button*>(sahne->bolum_secim_katmani->find_child(std::string(ad), false));
        // A missing button gives a marker text, so the comparison fails with a readable message
        // instead of reading through null.
        return b ? b->text() : "<yok>";
    }
    // Null when the current layer has no such input; the tests use that to tell the private
    // channel, which has a recipient field, from the others.
    motor::LineEdit* girdi(std::string_view ad)
    {
        return dynamic_cast<motor::LineEdit*>(sahne->bolum_secim_katmani->find_child(std::string(ad), false));
    }
    void gonder(const std::string& metin, const std::string& hedef = {})
    {
        // Without a recipient the field is left untouched, so a test can put its own text there
        // first, such as blanks only.
        if (!hedef.empty())
            girdi("KISISEL_MESAJ_HEDEFI")->set_text(hedef);
        girdi("MESAJ_GIRDISI")->set_text(metin);
        ASSERT_TRUE(bas(*sahne, "GONDER_BUTONU"));
    }
    // Reads the stored lines rather than the label. A size of 1 means that the channel holds just
    // its system greeting.
    motor::Array gecmis(const std::string& kanal) { return sahne->yerel_mesaj_gecmisi.get_array(kanal); }
};

TEST_F(ProfilVeMesajlar, AnEmptyCharacterShowsTheRacesFirstUnitTickedWithoutSavingIt)
{
    sahne->_profil_ekrani_ac();
    kare();
    EXPECT_EQ(katman_adi(*sahne), "PROFIL_KATMANI");
    // The tick is part of the button's text, so an exact comparison checks the choice and its mark
    // together.
    EXPECT_EQ(buton("AVATAR_ORK_MILISI"), "Ork Milis ✓");
    EXPECT_EQ(buton("AVATAR_ZIRHLI_ORK"), "Zırhlı Ork");
    EXPECT_EQ(yazi("AVATAR_ADI"), "Ork Milis");
    EXPECT_EQ(buton("DIL_TR"), "Türkçe ✓");
    EXPECT_EQ(buton("DIL_EN"), "English");
    // The boss count fits one boss for every ten finished chapters: 23 gives 2.
    EXPECT_EQ(yazi("PROFIL_BILGISI"), "IRK\nORKLAR\n\nHİKÂYE İLERLEMESİ\n23 / 50 bölüm\n\nBOSS İLERLEMESİ\n"
                                      "2 / 5 boss\n\nSEÇİLEN DİL\nTürkçe");
    // Opening the screen saved nothing, so a restart shows the first unit again.
    EXPECT_FALSE(profil_dosyasi().has("profil_avatar_askeri"));

    // A character from another race is not this race's: it falls back to the first unit too.
    sahne->profil_avatar_askeri = "okcu_elf";
    // Beyond the 50 chapters on purpose: at one boss per ten chapters 80 would give 8, so the "5 /
    // 5" below shows that the count is capped.
    sahne->en_yuksek_tamamlanan_bolum = 80;
    sahne->_profil_ekrani_ac();
    kare();
    EXPECT_EQ(sahne->profil_avatar_askeri, "ork_milisi");
    EXPECT_NE(yazi("PROFIL_BILGISI").find("5 / 5 boss"), std::string::npos);
}

TEST_F(ProfilVeMesajlar, ACharacterOfTheRaceIsTakenAndSavedAnotherIsIgnored)
{
    sahne->_profil_ekrani_ac();
    kare();
    // Neither id is a character of the ork race. The field still reads ork_milisi because opening
    // the screen filled it in, and the key missing from the file shows that a refused choice
    // writes nothing.
    sahne->_profil_avatarini_sec("okcu_elf");
    sahne->_profil_avatarini_sec("kizilkan_azap");
    kare();
    EXPECT_EQ(sahne->profil_avatar_askeri, "ork_milisi");
    EXPECT_FALSE(profil_dosyasi().has("profil_avatar_askeri"));

    ASSERT_TRUE(bas(*sahne, "AVATAR_TECRUBELI_ORK"));
    EXPECT_EQ(sahne->profil_avatar_askeri, "tecrubeli_ork");
    // Read back from the file while the screen is still open: the choice has to be on disk at
    // once, not when the player leaves.
    EXPECT_EQ(profil_dosyasi().get_string("profil_avatar_askeri"), "tecrubeli_ork");
    // The helper also counts the layers of this name, so a rebuild that left the replaced one
    // under the scene would fail here.
    EXPECT_EQ(katman_adi(*sahne), "PROFIL_KATMANI");
    EXPECT_EQ(buton("AVATAR_TECRUBELI_ORK"), "Tecrübeli Ork ✓");
    EXPECT_EQ(buton("AVATAR_ORK_MILISI"), "Ork Milis");
}

TEST_F(ProfilVeMesajlar, ALanguageSwitchRebuildsTheScreenInItAndSavesIt)
{
    sahne->_profil_ekrani_ac();
    kare();
    // Only the four offered names: a code or another language changes nothing.
    for (const char* ad : {"en", "Deutsch", "English ", ""})
        sahne->_profil_dilini_sec(ad);
    // The names tried include one with a trailing space and an empty one, so the match is exact
    // and nothing is trimmed or defaulted.
    EXPECT_EQ(oyun::Dil::etkin_dil_adi(), "Türkçe");
    EXPECT_FALSE(profil_dosyasi().has("profil_secili_dil"));

    ASSERT_TRUE(bas(*sahne, "DIL_AR"));
    EXPECT_EQ(oyun::Dil::etkin_dil_adi(), "العربية");
    EXPECT_EQ(sahne->profil_secili_dil, "العربية");
    EXPECT_EQ(profil_dosyasi().get_string("profil_secili_dil"), "العربية");
    EXPECT_EQ(yazi("BASLIK"), "ملف اللاعب");
    EXPECT_EQ(buton("DIL_AR"), "العربية ✓");
    // The profile block reads right to left; the ratio keeps its order inside it.
    EXPECT_NE(yazi("PROFIL_BILGISI").find("\u206623 / 50\u2069"), std::string::npos);

    // Pressed on the Arabic screen: node names do not depend on the language, only the texts do.
    ASSERT_TRUE(bas(*sahne, "DIL_EN"));
    EXPECT_EQ(yazi("BASLIK"), "PLAYER PROFILE");
    EXPECT_EQ(yazi("DIPNOT"), "Your language choice is saved. Missing translations are shown in Turkish.");
    EXPECT_EQ(profil_dosyasi().get_string("profil_secili_dil"), "English");
}

TEST_F(ProfilVeMesajlar, OfflineMessagesAreKeptPerChannelAndBlankOnesNeverSent)
{
    sahne->_mesajlasma_ekrani_ac("genel");
    kare();
    EXPECT_EQ(katman_adi(*sahne), "MESAJLASMA_KATMANI");
    EXPECT_EQ(girdi("KISISEL_MESAJ_HEDEFI"), nullptr);
    EXPECT_TRUE(girdi("MESAJ_GIRDISI")->has_focus());
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->max_length(), 240);

    gonder(" \t  ");
    // Spaces and a tab trim to nothing, so the count stays at the greeting alone.
    EXPECT_EQ(gecmis("genel").size(), 1u);
    gonder("  merhaba [b]dünya[/b]  ");
    ASSERT_EQ(gecmis("genel").size(), 2u);
    // Only the outer spaces are trimmed; the bracketed tags are stored as typed.
    EXPECT_EQ(gecmis("genel")[1].as_string(), "SEN: merhaba [b]dünya[/b]");
    EXPECT_EQ(yazi("MESAJ_GECMISI"), "Sistem: Genel sohbet kanalına hoş geldin.\n\nSEN: merhaba [b]dünya[/b]");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "");

    // The system line follows the language; the player's own line stays as typed.
    oyun::Dil::dil_sec("English");
    sahne->_mesajlasma_ekrani_ac();
    kare();
    EXPECT_EQ(yazi("MESAJ_GECMISI"), "System: Welcome to the general chat channel.\n\nSEN: merhaba [b]dünya[/b]");
    gonder("hi");
    // The sender's prefix is stored with the line in the language of that moment, so the earlier
    // line keeps SEN while this one gets YOU.
    EXPECT_EQ(gecmis("genel")[2].as_string(), "YOU: hi");
    EXPECT_EQ(gecmis("irk").size(), 1u);
}

TEST_F(ProfilVeMesajlar, APrivateMessageNeedsARecipient)
{
    sahne->_mesajlasma_ekrani_ac("kisisel");
    kare();
    ASSERT_NE(girdi("KISISEL_MESAJ_HEDEFI"), nullptr);
    EXPECT_LT(girdi("MESAJ_GIRDISI")->size().x, 1000.0);
    // Set by hand because gonder skips an empty recipient. Blanks count as no name at all.
    girdi("KISISEL_MESAJ_HEDEFI")->set_text("   ");
    gonder("selam");
    // Only the placeholder changes: the typed text stays and the screen is not rebuilt.
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->placeholder(), "Önce oyuncu adını yaz...");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "selam");
    EXPECT_EQ(gecmis("kisisel").size(), 1u);

    gonder("selam", " Ayşe ");
    ASSERT_EQ(gecmis("kisisel").size(), 2u);
    // The recipient is trimmed like the message and becomes part of the stored line.
    EXPECT_EQ(gecmis("kisisel")[1].as_string(), "SEN → Ayşe: selam");
}

TEST_F(ProfilVeMesajlar, TheHistoryHoldsAtMostAHundredLinesDroppingTheOldest)
{
    for (int i = 1; i <= 100; ++i) {
        sahne->aktif_mesaj_kanali = "klan";
        // Each input lives for one pass only, so the scene must be done with the pointer when the
        // call returns. The sender takes its text from the box it is given and the channel from
        // the scene.
        motor::LineEdit satir;
        satir.set_text("mesaj " + std::to_string(i));
        sahne->_yerel_mesaj_gonder(&satir);
    }
    kare();
    const motor::Array klan = gecmis("klan");
    ASSERT_EQ(klan.size(), 100u);
    // The greeting and 100 messages make 101 lines; the cap of 100 drops the greeting, which
    // leaves the first message at index 0.
    EXPECT_EQ(klan[0].as_string(), "SEN: mesaj 1");
    EXPECT_EQ(klan[99].as_string(), "SEN: mesaj 100");
    // The view has scrolled to the newest line.
    auto* kaydirma = dynamic_cast<motor::ScrollContainer*>(sahne->bolum_secim_katmani->find_child("MESAJ_KAYDIRMA"));
    ASSERT_NE(kaydirma, nullptr);
    // Gives the next check its meaning: if the lines fitted the view, the maximum would be 0 and
    // the two would be equal without any scrolling.
    EXPECT_GT(kaydirma->max_scroll().y, 0.0);
    EXPECT_EQ(kaydirma->scroll().y, kaydirma->max_scroll().y);
}

TEST_F(ProfilVeMesajlar, AnEmptyChannelKeepsTheOneLastShownAndItsTabIsMarked)
{
    sahne->_mesajlasma_ekrani_ac("klan");
    ASSERT_TRUE(bas(*sahne, "SEKME_IRK"));
    EXPECT_EQ(sahne->aktif_mesaj_kanali, "irk");
    // No channel is named here. Since the screen was first opened on "klan", ending on "irk" shows
    // that the tab press was remembered.
    sahne->_mesajlasma_ekrani_ac();
    kare();
    EXPECT_EQ(sahne->aktif_mesaj_kanali, "irk");
    auto tab = [&](const char* ad) {
        return dynamic_cast<motor::Button*>(sahne->bolum_secim_katmani->find_child(ad, false))->modulate();
    };
    // The open channel's tab is tinted; white leaves the others in their own colours.
    EXPECT_EQ(tab("SEKME_IRK"), motor::Color(1.0f, 0.72f, 0.32f, 1.0f));
    EXPECT_EQ(tab("SEKME_GENEL"), motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(yazi("MESAJ_GECMISI"), "Sistem: Bu kanal yalnızca aynı ırktaki oyuncular içindir.");
}

TEST_F(ProfilVeMesajlar, WithAWorldTheChatServiceTakesTheLineAndItsRefusalIsThePlaceholder)
{
    // The fraction shows that the time is cut to whole seconds: .75 gives 1767225600, where
    // rounding would give 1767225601.
    motor::ManualClock saat(0, 1767225600.75);
    motor::set_clock(&saat);
    sahne->dunya_var = true;
    // The service answers in Turkish while the game runs in English, so the placeholder checked
    // below has to be the translation.
    sahne->sohbet_cevabi = "Bu isimde bot yok. Oyuncular listesindeki tam adı kullan.";
    oyun::Dil::dil_sec("English");
    sahne->_mesajlasma_ekrani_ac("genel");
    kare();
    EXPECT_EQ(sahne->yuklemeler, 1);

    gonder("selam");
    EXPECT_EQ(sahne->sohbetler, std::vector<std::string>{"genel|selam||1767225600"});
    // A refusal by the service empties the box, unlike a missing recipient offline, where the
    // typed text stays.
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->text(), "");
    EXPECT_EQ(girdi("MESAJ_GIRDISI")->placeholder(),
              "There is no bot by that name. Use the full name from the players list.");
    EXPECT_EQ(sahne->kayitlar, 0);
    // With a world bound, the screen does not add the line to the local history itself.
    EXPECT_EQ(gecmis("genel").size(), 1u);
    EXPECT_EQ(sahne->yuklemeler, 1);

    // Stored: the world is saved and the screen opens again on the channel, reloading the history.
    sahne->sohbet_cevabi.clear();
    sahne->_mesajlasma_ekrani_ac("kisisel");
    kare();
    gonder("naber", "Bora");
    EXPECT_EQ(sahne->sohbetler.back(), "kisisel|naber|Bora|1767225600");
    EXPECT_EQ(sahne->kayitlar, 1);
    // One load for the first opening, one for opening "kisisel" and one for the reopening after
    // the stored line.
    EXPECT_EQ(sahne->yuklemeler, 3);
    EXPECT_EQ(gecmis("kisisel").size(), 1u);
    // The clock is a local of this test, so it has to be taken out before the object goes away.
    motor::set_clock(nullptr);
}

} // namespace
} // namespace menu_test
