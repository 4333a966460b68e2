// The login screen and the connect flow against the stand-in: every branch of "OYUNA GİR", the login
// errors, the race choice, a stored account resuming at start-up, and the account screen's sign-out.
#include "cevrimici_ortami.hpp"

namespace cevrimici_test {
namespace {

TEST_F(CevrimiciTesti, TheLoginScreenShowsThePickerTheMaskedInviteFieldAndTheGuestsButtons)
{
    baslat();
    ASSERT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    auto* dunya = motor::find_control_as<motor::OptionButton>(katman(), "GIRIS_DUNYA");
    ASSERT_NE(dunya, nullptr);
    EXPECT_EQ(dunya->item_count(), 2);
    EXPECT_EQ(dunya->item(1).text, "Dünya 2");
    EXPECT_EQ(dunya->selected(), 0);
    auto* kod = motor::find_control_as<motor::LineEdit>(katman(), "GIRIS_KODU");
    ASSERT_NE(kod, nullptr);
    EXPECT_TRUE(kod->is_secret());
    EXPECT_TRUE(kod->is_visible());
    EXPECT_EQ(kod->placeholder(), "Davet kodun · yalnızca ilk bağlantıda");
    EXPECT_EQ(mesaj(), "Hesabın ve ödüllerin sunucuda korunur.");
    // No identity yet: nothing to link, no code to change.
    EXPECT_EQ(motor::find_control(katman(), "GOOGLE_BAGLA_BUTONU"), nullptr);
    EXPECT_EQ(motor::find_control(katman(), "DAVET_KODU_DEGISTIR"), nullptr);
    EXPECT_NE(motor::find_control(katman(), "INCELEME_GIRISI_BUTONU"), nullptr);
}

TEST_F(CevrimiciTesti, WithoutAnInviteCodeNoSignInIsSent)
{
    baslat();
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    EXPECT_EQ(mesaj(), "İlk bağlantı için davet kodunu gir.");
    EXPECT_EQ(istek("POST", "/v1/auth/guest"), 0u);
    EXPECT_FALSE(sahne_->giris_isleniyor);
    EXPECT_FALSE(motor::find_control_as<motor::Button>(katman(), "OYUNA_GIR_BUTONU")->is_disabled());
}

TEST_F(CevrimiciTesti, AMissingCharacterOpensTheRaceChoiceAndTheChosenRaceOpensTheStatesView)
{
    baslat();
    // The second world, chosen on the picker, is the one stored and played.
    motor::find_control_as<motor::OptionButton>(katman(), "GIRIS_DUNYA")->select(1);
    misafir_girisi();
    EXPECT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    EXPECT_TRUE(sahne_->oturum_acik);
    EXPECT_EQ(sahne_->dunya, "dunya-2");
    EXPECT_EQ(baglanti()->ayarlar.belge.get_string("cloud", "world"), "dunya-2");
    EXPECT_EQ(baglanti()->istemci->test_erisim_anahtari, "DAVET");

    ASSERT_TRUE(bas("IRK_ELF"));
    sakinles();
    ASSERT_TRUE(karakter("dunya-2").irk == "elf");
    EXPECT_TRUE(baglanti()->bagli);
    EXPECT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    EXPECT_EQ(sahne_->aktif_oyuncu_irki, "elf");
    // The stand-in sends its whole numbers as reals: they arrive as whole numbers.
    EXPECT_EQ(sahne_->oyuncu_teknoloji_puani, 2500);
    EXPECT_TRUE(sahne_->asker_gelisimleri.get_dictionary("okcu_elf").get("yildiz").is_int());
}

TEST_F(CevrimiciTesti, TheRaceChoiceIsIgnoredBeforeSignInAndAFailedCreationReturnsToTheLogin)
{
    baslat();
    sahne_->_irk_secildi("ork");
    sakinles();
    EXPECT_EQ(istek("POST", "/v1/characters"), 0u);

    misafir_girisi();
    ASSERT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    sunucu_.sirala("POST", "/v1/characters", Cevap::hata(500, "internal"));
    sahne_->_irk_secildi("ork");
    sakinles();
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    EXPECT_EQ(mesaj(), "Bağlantı kurulamadı. İnternetini kontrol edip yeniden dene.");
}

TEST_F(CevrimiciTesti, LoginErrorsByCode)
{
    struct Durum
    {
        const char* ad;
        Cevap cevap;
        const char* beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"davet", Cevap::hata(403, "unauthorized"), "Davet kodunu kontrol edip tekrar dene."},
        {"403", Cevap::hata(403, "forbidden"), "Davet kodunu kontrol edip tekrar dene."},
        {"kopuk", Cevap::ham(502, "bozuk"), "Bağlantı kurulamadı. İnternetini kontrol edip yeniden dene."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yeniden_baslat();
        ASSERT_TRUE(kod_yaz("DAVET"));
        sunucu_.sirala("POST", "/v1/auth/guest", d.cevap);
        ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
        sakinles();
        EXPECT_EQ(mesaj(), d.beklenen);
        EXPECT_FALSE(sahne_->oturum_acik);
        EXPECT_FALSE(motor::find_control_as<motor::Button>(katman(), "OYUNA_GIR_BUTONU")->is_disabled());
    }
    // With a code held the field is hidden; a refusal for the code shows it again.
    yeniden_baslat();
    misafir_girisi();
    yeniden_baslat();
    auto* kod = motor::find_control_as<motor::LineEdit>(katman(), "GIRIS_KODU");
    ASSERT_FALSE(kod->is_visible());
    EXPECT_NE(motor::find_control(katman(), "DAVET_KODU_DEGISTIR"), nullptr);
    sunucu_.sirala("POST", "/v1/auth/guest/resume", Cevap::hata(403, "unauthorized"));
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    EXPECT_TRUE(kod->is_visible());
    // The stand-in's invite switch: over plain HTTP no code goes out, so the sign-in is refused.
    oyun_->davet_kodu_iste("GIZLI");
    yeniden_baslat();
    misafir_girisi();
    EXPECT_EQ(mesaj(), "Davet kodunu kontrol edip tekrar dene.");
    // A failed sign-in configuration stops before any sign-in.
    oyun_->davet_kodu_iste("");
    yeniden_baslat();
    sunucu_.sirala("GET", "/v1/auth/google/config", Cevap::hata(503, "unavailable"));
    const std::size_t once = istek("POST", "/v1/auth/guest");
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    EXPECT_EQ(istek("POST", "/v1/auth/guest"), once);
    EXPECT_EQ(mesaj(), "Bağlantı kurulamadı. İnternetini kontrol edip yeniden dene.");
}

TEST_F(CevrimiciTesti, WithGoogleRequiredTheMainButtonStartsTheGoogleFlowInTheRightMode)
{
    google_ac(true, true);
    baslat();
    // Required: no invite field, the main button leads to Google.
    EXPECT_FALSE(motor::find_control_as<motor::LineEdit>(katman(), "GIRIS_KODU")->is_visible());
    EXPECT_EQ(motor::find_control_as<motor::Button>(katman(), "OYUNA_GIR_BUTONU")->text(),
              "GOOGLE İLE GİRİŞ YAP");
    EXPECT_FALSE(motor::find_control_as<motor::Button>(katman(), "GOOGLE_GIRIS_BUTONU")->is_visible());

    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    ASSERT_TRUE(bekle([&] { return acici_.acilanlar.size() == 1; }));
    auto gunluk = sunucu_.gunluk();
    auto bas_istegi = std::find_if(gunluk.begin(), gunluk.end(),
                                   [](const auto& i) { return i.yol == "/v1/auth/google/start"; });
    ASSERT_NE(bas_istegi, gunluk.end());
    EXPECT_EQ(bas_istegi->json()["mode"], "login");
    EXPECT_EQ(bas_istegi->json()["flow_secret"].get<std::string>().size(), 64u);
    EXPECT_EQ(istek("POST", "/v1/auth/guest"), 0u);

    // A guest on this device links its progress instead.
    google_ac(false, false);
    yeniden_baslat();
    misafir_girisi();
    google_ac(true, true);
    yeniden_baslat();
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    ASSERT_TRUE(bekle([&] { return acici_.acilanlar.size() == 2; }));
    gunluk = sunucu_.gunluk();
    auto son = std::find_if(gunluk.rbegin(), gunluk.rend(),
                            [](const auto& i) { return i.yol == "/v1/auth/google/start"; });
    EXPECT_EQ(son->json()["mode"], "link");
    EXPECT_TRUE(son->bul_baslik("Authorization").has_value());
}

TEST_F(CevrimiciTesti, AStoredAccountSignsInAtStartUpWithoutTheWorldPicker)
{
    baslat();
    bagli_misafir();
    const std::string hesap = hesap_kimligi();
    // The account becomes a Google one through the simulated browser.
    google_ac(true, false);
    yeniden_baslat();
    ASSERT_TRUE(bas("GOOGLE_BAGLA_BUTONU"));
    ASSERT_TRUE(bekle([&] { return !oyun_->google_akislari().empty(); }));
    ASSERT_TRUE(oyun_->google_akisini_tamamla(oyun_->google_akislari().back(), "oyuncu@deneme.invalid"));
    ASSERT_TRUE(bekle([&] { return katman_adi() == "ANA_SECIM_KATMANI"; }, 15.0));
    EXPECT_EQ(kimlik().kayit.get_string("provider"), "google");
    EXPECT_EQ(kimlik().kayit.get_string("account_id"), hesap);

    // A new run of the program resumes the account by itself.
    agac_.set_current_scene(nullptr);
    sahne_ = nullptr;
    if (motor::Node* s = agac_.root()->find_child(oyun::OyunSunucusu::AD, false))
        s->free();
    agac_.remove_meta("introyu_atla");
    auto yeni = std::make_unique<CevrimiciSahne>();
    oyun::ana_sahne_dugumlerini_kur(*yeni);
    baglanti();
    sahne_ = static_cast<CevrimiciSahne*>(agac_.set_current_scene(std::move(yeni)));
    // No splash for a resumed account.
    EXPECT_FALSE(sahne_->intro_aktif);
    ASSERT_TRUE(bekle([&] { return katman_adi() == "ANA_SECIM_KATMANI"; }));
    EXPECT_TRUE(sahne_->oturum_acik);

    // The account screen signs out: the next sign-in needs Google again.
    sahne_->_hesap_ekrani_ac();
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    EXPECT_FALSE(sahne_->oturum_acik);
    ASSERT_TRUE(bas("HESAPTAN_CIKIS_BUTONU"));
    sakinles();
    EXPECT_EQ(kimlik().kayit, (Dictionary{{"provider", "google"}, {"session_token", ""}}));
    EXPECT_FALSE(baglanti()->bagli);
    EXPECT_TRUE(baglanti()->durum.empty());
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    EXPECT_EQ(mesaj(), "Oturumun sona ermiş. Google ile giriş yap düğmesini kullan.");
}

TEST_F(CevrimiciTesti, TheAccountScreenOffersSignOutOnlyToAccountsAndWaitsForAPendingCommand)
{
    baslat();
    bagli_misafir();
    sahne_->_hesap_ekrani_ac();
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    EXPECT_EQ(motor::find_control(katman(), "HESAPTAN_CIKIS_BUTONU"), nullptr);
    EXPECT_NE(motor::find_control(katman(), "GOOGLE_BAGLA_BUTONU"), nullptr);
    // Signed in again; with a command pending the account screen does not open.
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    ASSERT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    baglanti()->bekleyen = Dictionary{{"world", "dunya-1"}, {"action", "avatar"}};
    sahne_->_hesap_ekrani_ac();
    EXPECT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    EXPECT_TRUE(sahne_->oturum_acik);
    baglanti()->bekleyen = Dictionary();
}

} // namespace
} // namespace cevrimici_test
