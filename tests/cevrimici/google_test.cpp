// Google sign-in through the recorded browser opener and the simulated browser flow, the review account,
// and the two ways a pending command meets a sign-in.
#include "cevrimici_ortami.hpp"

#include "ag/BekleyenKomut.hpp"
#include "motor/json.hpp"

namespace cevrimici_test {
namespace {

class Google : public CevrimiciTesti
{
protected:
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        motor::set_clock(&saat_);
        google_ac(true, false);
    }
    // One poll interval of tree time and of the clock the ten-minute limit is read from.
    void bekleme_araligi()
    {
        saat_.advance_seconds(2.0);
        agac_.process_frame(2.0);
        ag_sakinles();
    }
    void akisi_baslat(const char* buton = "GOOGLE_GIRIS_BUTONU")
    {
        const std::size_t once = acici_.acilanlar.size();
        // A private build: without Google required, the invite code goes first.
        auto* kod = motor::find_control_as<motor::LineEdit>(katman(), "GIRIS_KODU");
        if (kod && kod->is_visible() && kod->text().empty()) {
            ASSERT_TRUE(kod_yaz("DAVET"));
        }
        ASSERT_TRUE(bas(buton));
        ASSERT_TRUE(bekle([&] { return acici_.acilanlar.size() > once || !sahne_->giris_isleniyor; }));
        ag_sakinles();
    }
    std::string son_akis() { return oyun_->google_akislari().back(); }
    std::size_t yoklamalar() { return istek("POST", "/v1/auth/google/poll"); }

    motor::ManualClock saat_;
};

TEST_F(Google, ACompletedFlowSignsInAndConnects)
{
    baslat();
    akisi_baslat();
    ASSERT_EQ(acici_.acilanlar.size(), 1u);
    EXPECT_TRUE(acici_.acilanlar[0].starts_with(std::string(YETKI_ADRESI) + "?"));
    EXPECT_EQ(mesaj(), "Tarayıcıda Google hesabını seç, sonra oyuna geri dön.");
    EXPECT_NE(motor::find_control(katman(), "GOOGLE_IPTAL_BUTONU"), nullptr);
    EXPECT_TRUE(motor::find_control_as<motor::Button>(katman(), "OYUNA_GIR_BUTONU")->is_disabled());
    // Pending polls keep the flow waiting.
    bekleme_araligi();
    EXPECT_EQ(yoklamalar(), 1u);
    EXPECT_TRUE(sahne_->giris_isleniyor);

    ASSERT_TRUE(oyun_->google_akisini_tamamla(son_akis(), "yeni@deneme.invalid"));
    bekleme_araligi();
    EXPECT_EQ(kimlik().kayit.get_string("provider"), "google");
    EXPECT_EQ(kimlik().kayit.get_string("email"), "yeni@deneme.invalid");
    // A new Google account has no character yet.
    EXPECT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    EXPECT_TRUE(sahne_->oturum_acik);
    // The login screen now names the account.
    sahne_->_oyuncu_giris_ekrani_olustur();
    EXPECT_EQ(mesaj(), "Google hesabı: yeni@deneme.invalid");
    EXPECT_EQ(motor::find_control(katman(), "GOOGLE_BAGLA_BUTONU"), nullptr);
}

TEST_F(Google, OnlyAnAddressOfTheConfiguredEndpointIsOpened)
{
    struct Satir
    {
        const char* adres;
        bool acilir;
    };
    const std::vector<Satir> tablo = {
        {"https://giris.deneme.invalid/yetki?state=1", true},
        {"https://giris.deneme.invalid/yetki", false},
        {"https://giris.deneme.invalid/yetkiler?state=1", false},
        {"https://giris.deneme.invalid.evil.example/yetki?state=1", false},
        {"http://giris.deneme.invalid/yetki?state=1", false},
        {"https://evil.example/?u=https://giris.deneme.invalid/yetki?", false},
        {"", false},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.adres);
        yeniden_baslat();
        acici_.acilanlar.clear();
        sunucu_.sirala("POST", "/v1/auth/google/start",
                       Cevap::basarili({{"flow_id", "a1"}, {"authorization_url", s.adres}}));
        akisi_baslat();
        EXPECT_EQ(acici_.acilanlar.size(), s.acilir ? 1u : 0u);
        if (!s.acilir) {
            EXPECT_EQ(mesaj(), "Google giriş ekranı açılamadı.");
            EXPECT_FALSE(sahne_->giris_isleniyor);
            EXPECT_FALSE(motor::find_control_as<motor::Button>(katman(), "OYUNA_GIR_BUTONU")->is_disabled());
        }
    }
    // The opener refusing counts the same.
    yeniden_baslat();
    acici_.sonuc = false;
    akisi_baslat();
    EXPECT_EQ(mesaj(), "Google giriş ekranı açılamadı.");
}

TEST_F(Google, StartAndPollFailuresByCode)
{
    google_ac(true, false, false);
    baslat();
    akisi_baslat();
    EXPECT_EQ(mesaj(), "Google giriş ayarı henüz tamamlanmadı.");
    google_ac(true, false);
    sunucu_.sirala("POST", "/v1/auth/google/start", Cevap::hata(500, "internal"));
    akisi_baslat();
    EXPECT_EQ(mesaj(), "Google girişi başlatılamadı. Yeniden dene.");

    // Lost connections are waited through; another failure ends the flow with its text.
    akisi_baslat();
    Cevap kopuk = Cevap::basarili();
    kopuk.baglantiyi_kes = true;
    sunucu_.sirala("POST", "/v1/auth/google/poll", kopuk);
    bekleme_araligi();
    EXPECT_TRUE(sahne_->giris_isleniyor);
    ASSERT_TRUE(oyun_->google_akisina_hata_ver(son_akis(), "google_account_has_save"));
    bekleme_araligi();
    EXPECT_FALSE(sahne_->giris_isleniyor);
    EXPECT_EQ(mesaj(),
              "Bu Google hesabında zaten başka bir kayıt var. Google ile giriş yap seçeneğini kullan; "
              "iki ilerleme birleştirilmedi.");
    akisi_baslat();
    ASSERT_TRUE(oyun_->google_akisina_hata_ver(son_akis(), "google_flow_denied"));
    bekleme_araligi();
    EXPECT_EQ(mesaj(), "Google girişi tamamlanamadı veya iptal edildi. Yeniden dene.");
    EXPECT_FALSE(motor::find_control_as<motor::Button>(katman(), "GOOGLE_GIRIS_BUTONU")->is_disabled());
}

TEST_F(Google, AFlowThatNeverCompletesEndsAfterTenMinutes)
{
    baslat();
    akisi_baslat();
    // Every poll loses its connection, which alone never ends the flow.
    for (int i = 0; i < 299; ++i) {
        Cevap kopuk = Cevap::basarili();
        kopuk.baglantiyi_kes = true;
        sunucu_.sirala("POST", "/v1/auth/google/poll", kopuk);
        saat_.advance_seconds(2.0);
        agac_.process_frame(2.0);
        ag_sakinles();
        ASSERT_EQ(yoklamalar(), static_cast<std::size_t>(i + 1));
    }
    EXPECT_TRUE(sahne_->giris_isleniyor);
    saat_.advance_seconds(2.0);
    agac_.process_frame(2.0);
    ag_sakinles();
    EXPECT_FALSE(sahne_->giris_isleniyor);
    EXPECT_EQ(mesaj(), "Google giriş süresi doldu. Yeniden dene.");
    EXPECT_LE(yoklamalar(), 300u);
}

TEST_F(Google, ACancelledFlowsLateResultIsIgnored)
{
    baslat();
    akisi_baslat();
    const std::string ilk = son_akis();
    ASSERT_TRUE(bas("GOOGLE_IPTAL_BUTONU"));
    agac_.process_frame(0.0);
    EXPECT_FALSE(sahne_->giris_isleniyor);
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    // A new flow at once; the first one completes in the browser afterwards.
    akisi_baslat();
    const std::string ikinci = son_akis();
    ASSERT_NE(ilk, ikinci);
    ASSERT_TRUE(oyun_->google_akisini_tamamla(ilk, "eski@deneme.invalid"));
    bekleme_araligi();
    bekleme_araligi();
    for (const auto& i : sunucu_.gunluk()) {
        if (i.yol == "/v1/auth/google/poll") {
            EXPECT_EQ(i.json()["flow_id"], ikinci);
        }
    }
    EXPECT_EQ(kimlik().durum, oyun::KimlikOkumasi::Durum::yok);
    EXPECT_TRUE(sahne_->giris_isleniyor);
}

TEST_F(Google, TheReviewAccountSignsInWithAPasswordSentOnceAndNotKept)
{
    oyun_->inceleme_parolasi_ayarla("deneme-parolasi-7");
    google_ac(false, false);
    baslat();
    // This build is private: the invite code goes with the first connection.
    ASSERT_TRUE(kod_yaz("DAVET"));
    sahne_->_inceleme_girisini_ac();
    auto* p = pencere("INCELEME_GIRISI");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title(), "Play inceleme hesabı");
    auto* alan = motor::find_control_as<motor::LineEdit>(p, "INCELEME_PAROLASI");
    ASSERT_NE(alan, nullptr);
    EXPECT_TRUE(alan->is_secret());
    EXPECT_EQ(alan->placeholder(), "İnceleme parolası");

    // A wrong password: the message, and the field is empty again.
    ASSERT_TRUE(motor::type_text(p, "INCELEME_PAROLASI", "yanlis"));
    ASSERT_TRUE(motor::press_button(p, "OK"));
    // Emptied at once; the dialog goes after the frame.
    EXPECT_EQ(alan->text(), "");
    sakinles();
    EXPECT_EQ(pencere("INCELEME_GIRISI"), nullptr);
    EXPECT_EQ(mesaj(), "İnceleme girişi başarısız. Normal oyuncular Google ile giriş yapmalıdır.");

    sahne_->_inceleme_girisini_ac();
    p = pencere("INCELEME_GIRISI");
    ASSERT_TRUE(motor::type_text(p, "INCELEME_PAROLASI", "deneme-parolasi-7"));
    ASSERT_TRUE(motor::press_button(p, "OK"));
    sakinles();
    EXPECT_EQ(kimlik().kayit.get_string("provider"), "review");
    EXPECT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    int gonderilen = 0;
    for (const auto& i : sunucu_.gunluk())
        gonderilen += i.govde.find("deneme-parolasi-7") != std::string::npos;
    EXPECT_EQ(gonderilen, 1);
    EXPECT_EQ(motor::json::write(motor::Variant(kimlik().kayit)).find("deneme-parolasi-7"),
              std::string::npos);

    // Cancel only empties and closes.
    sahne_->_inceleme_girisini_ac();
    p = pencere("INCELEME_GIRISI");
    ASSERT_TRUE(motor::type_text(p, "INCELEME_PAROLASI", "x"));
    ASSERT_TRUE(motor::press_button(p, "CANCEL"));
    agac_.process_frame(0.0);
    EXPECT_EQ(pencere("INCELEME_GIRISI"), nullptr);
}

// A command made before the program stopped, stored in the pending-command file.
class BekleyenGiris : public Google
{
protected:
    void bekleyen_yaz(const std::string& kapsam)
    {
        const Dictionary kayit{{"world", "dunya-1"},
                               {"account", kapsam},
                               {"actor_id", karakter().kimlik},
                               {"request_id", "istek-bekleyen-1"},
                               {"revision", karakter().revizyon},
                               {"action", "technology"},
                               {"args", Array{"hasar"}}};
        ASSERT_TRUE(oyun::bekleyen_yaz(motor::user_path(oyun::OyunSunucusu::BEKLEYEN), kayit));
    }
    int teslimler()
    {
        int n = 0;
        for (const auto& i : sunucu_.gunluk())
            n += i.yol == "/v2/worlds/dunya-1/game/command" &&
                 i.json().value("request_id", "") == "istek-bekleyen-1";
        return n;
    }
};

TEST_F(BekleyenGiris, WithACommandPendingTheConnectFlowSkipsGoogleAndDeliversItOnce)
{
    google_ac(false, false);
    baslat();
    bagli_misafir();
    bekleyen_yaz(baglanti()->kapsam_anahtari());
    // Google sign-in is on and required now; the guest would be sent to Google.
    google_ac(true, true);
    yeniden_baslat();
    // Google and review sign-in wait for the pending command.
    ASSERT_TRUE(bas("GOOGLE_GIRIS_BUTONU"));
    sakinles();
    EXPECT_EQ(mesaj(), "Önce OYUNA GİR ile bekleyen oyun işlemini tamamla.");
    EXPECT_EQ(istek("POST", "/v1/auth/google/start"), 0u);
    sahne_->_inceleme_girisini_ac();
    EXPECT_EQ(pencere("INCELEME_GIRISI"), nullptr);

    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    sakinles();
    EXPECT_EQ(istek("POST", "/v1/auth/google/start"), 0u);
    EXPECT_TRUE(baglanti()->bagli);
    EXPECT_TRUE(baglanti()->bekleyen.empty());
    EXPECT_EQ(teslimler(), 1);
    EXPECT_EQ(karakter().profil["oyuncu_teknolojileri"]["hasar"], 1.0);
    // The delivered command's view.
    EXPECT_EQ(sahne_->son(), "technology");

    // Nothing pending: the next press runs the Google step as written.
    sahne_->_hesap_ekrani_ac();
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    ag_sakinles();
    EXPECT_EQ(istek("POST", "/v1/auth/google/start"), 1u);
    EXPECT_EQ(teslimler(), 1);
}

TEST_F(BekleyenGiris, AnExpiredAccountMaySignInAgainDespiteThePendingCommand)
{
    google_ac(false, false);
    baslat();
    bagli_misafir();
    // Link to Google, so the account is a Google one.
    google_ac(true, false);
    yeniden_baslat();
    akisi_baslat("GOOGLE_BAGLA_BUTONU");
    ASSERT_TRUE(oyun_->google_akisini_tamamla(son_akis(), "oyuncu@deneme.invalid"));
    bekleme_araligi();
    ASSERT_TRUE(baglanti()->bagli);
    bekleyen_yaz(baglanti()->kapsam_anahtari());
    // The session ends on the server (its token is unknown after a restart of the program here).
    ASSERT_TRUE(oyun::kimlik_yaz(motor::user_path(oyun::OyunSunucusu::KIMLIK), [&] {
        Dictionary k = kimlik().kayit;
        k.set("session_token", "suresi-dolmus");
        return k;
    }()));
    yeniden_baslat();
    sakinles();
    EXPECT_EQ(mesaj(), "Oturumun sona ermiş. Google ile giriş yap düğmesini kullan.");
    EXPECT_FALSE(baglanti()->bagli);

    // The same Google account: the pending command is delivered once and play goes on.
    akisi_baslat();
    ASSERT_EQ(istek("POST", "/v1/auth/google/start"), 2u);
    ASSERT_TRUE(oyun_->google_akisini_tamamla(son_akis(), "oyuncu@deneme.invalid"));
    bekleme_araligi();
    EXPECT_TRUE(baglanti()->bagli);
    EXPECT_TRUE(baglanti()->bekleyen.empty());
    EXPECT_EQ(teslimler(), 1);
    EXPECT_EQ(karakter().profil["oyuncu_teknolojileri"]["hasar"], 1.0);
}

TEST_F(BekleyenGiris, AnotherGoogleAccountDoesNotTakeThePendingCommand)
{
    google_ac(false, false);
    baslat();
    bagli_misafir();
    google_ac(true, false);
    yeniden_baslat();
    akisi_baslat("GOOGLE_BAGLA_BUTONU");
    ASSERT_TRUE(oyun_->google_akisini_tamamla(son_akis(), "birinci@deneme.invalid"));
    bekleme_araligi();
    bekleyen_yaz(baglanti()->kapsam_anahtari());
    Dictionary k = kimlik().kayit;
    k.set("session_token", "suresi-dolmus");
    ASSERT_TRUE(oyun::kimlik_yaz(motor::user_path(oyun::OyunSunucusu::KIMLIK), k));
    yeniden_baslat();
    sakinles();
    ASSERT_EQ(mesaj(), "Oturumun sona ermiş. Google ile giriş yap düğmesini kullan.");

    akisi_baslat();
    ASSERT_TRUE(oyun_->google_akisini_tamamla(son_akis(), "ikinci@deneme.invalid"));
    bekleme_araligi();
    // The new account has no character yet; its first load meets the other account's command.
    ASSERT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    sahne_->_irk_secildi("elf");
    sakinles();
    EXPECT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    auto* p = pencere("SUNUCU_HATA_PENCERESI");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(
        p->text(),
        "Bekleyen işlem farklı bir Google hesabına ait. Bu hesaba aktarılmadı; kayıtlı işlem korunuyor.");
    // Kept for its own account, and nothing offered to retry here.
    EXPECT_FALSE(baglanti()->bekleyen.empty());
    EXPECT_EQ(p->ok_text(), "Tamam");
    EXPECT_EQ(teslimler(), 0);
}

} // namespace
} // namespace cevrimici_test
