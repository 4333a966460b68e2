// Test surroundings of the online scene: a data folder and credential store of its own, the stand-in
// server playing its stateful game, the connection pointed at it, a recorded browser opener, the shipped
// catalogue, and an online scene that notes the screens its views open.
#pragma once

#include "ag/ag_ortami.hpp"

#include "ag/KimlikDosyasi.hpp"
#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "motor/clock.hpp"
#include "motor/dialogs.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/url_opener.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cevrimici_test {

using ag_test::Cevap;
using motor::Array;
using motor::Dictionary;
using nlohmann::json;

class KayitliAcici : public motor::UrlOpener
{
public:
    bool open(const std::string& url) override
    {
        acilanlar.push_back(url);
        return sonuc;
    }
    std::vector<std::string> acilanlar;
    bool sonuc = true;
};

// Notes every screen a view or a failure opens, then opens it as the game does.
class CevrimiciSahne : public oyun::TamSunucuOyunu
{
public:
    std::vector<std::string> acilanlar;
    bool guvenlik_katmani_ver = true;
    // The real messages screen and chat-safety overlay instead of the noted stand-ins.
    bool gercek_sohbet = false;

    void _odul_envanteri_ekrani_ac() override
    {
        acilanlar.push_back("army");
        Zarvenik::_odul_envanteri_ekrani_ac();
    }
    void _teknoloji_ekrani_ac() override
    {
        acilanlar.push_back("technology");
        Zarvenik::_teknoloji_ekrani_ac();
    }
    void _klan_teknolojileri_ekrani_ac() override
    {
        acilanlar.push_back("clan_technology");
        TamSunucuOyunu::_klan_teknolojileri_ekrani_ac();
    }
    void _giris_odulu_ekrani_ac() override
    {
        acilanlar.push_back("daily");
        Zarvenik::_giris_odulu_ekrani_ac();
    }
    void _giris_odulu_komutan_secim_ekrani_ac() override
    {
        acilanlar.push_back("commander");
        Zarvenik::_giris_odulu_komutan_secim_ekrani_ac();
    }
    using TamSunucuOyunu::_lobi_ekrani_ac;
    void _lobi_ekrani_ac() override
    {
        acilanlar.push_back("lobby");
        TamSunucuOyunu::_lobi_ekrani_ac();
    }
    void _duel_bekleme_ekrani() override
    {
        acilanlar.push_back("duel_wait");
        TamSunucuOyunu::_duel_bekleme_ekrani();
    }
    void _oyuncu_klanlarini_ac() override
    {
        acilanlar.push_back("clan");
        TamSunucuOyunu::_oyuncu_klanlarini_ac();
    }
    void _profil_ekrani_ac() override
    {
        acilanlar.push_back("profile");
        TamSunucuOyunu::_profil_ekrani_ac();
    }
    void _mesajlasma_ekrani_ac(const std::string& kanal) override
    {
        acilanlar.push_back("chat:" + kanal);
        if (gercek_sohbet)
            TamSunucuOyunu::_mesajlasma_ekrani_ac(kanal);
    }
    void _hizli_tamamla_ekrani_ac(const std::string& tur, const std::string& irk,
                                  const std::string& sonuc) override
    {
        acilanlar.push_back("sweep:" + tur + "/" + irk + "/" + sonuc);
    }
    motor::Task<void> _savas_goruntusu_yukle() override
    {
        acilanlar.push_back("battle");
        co_return;
    }
    void _bolum_secim_ekrani_olustur() override
    {
        acilanlar.push_back("main");
        TamSunucuOyunu::_bolum_secim_ekrani_olustur();
    }
    void _harita_bosslari_ekrani_ac() override { acilanlar.push_back("map_bosses"); }
    std::unique_ptr<motor::Node> _sohbet_guvenligi_katmani_olustur() override
    {
        acilanlar.push_back("chat_safety");
        if (gercek_sohbet)
            return TamSunucuOyunu::_sohbet_guvenligi_katmani_olustur();
        return guvenlik_katmani_ver ? std::make_unique<motor::Control>("x") : nullptr;
    }
    std::string son() const { return acilanlar.empty() ? std::string() : acilanlar.back(); }
};

inline constexpr const char* YETKI_ADRESI = "https://giris.deneme.invalid/yetki";

class CevrimiciTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_user_data_dir(dizin_.path().string());
        motor::set_credential_store(&depo_);
        motor::set_url_opener(&acici_);
        ASSERT_GT(sunucu_.baslat(), 0);
        oyun_ = std::make_unique<deneme_sunucusu::DenemeOyunu>(sunucu_);
        agac_.add_root_child(
            std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
    }
    void TearDown() override
    {
        agac_.set_current_scene(nullptr);
        if (motor::Node* s = agac_.root()->find_child(oyun::OyunSunucusu::AD, false))
            s->free();
        motor::set_url_opener(nullptr);
        motor::set_credential_store(nullptr);
        motor::set_clock(nullptr);
        motor::set_user_data_dir({});
    }

    // The connection as at program start (its settings and pending file read now), talking to the stand-in.
    oyun::OyunSunucusu* baglanti()
    {
        if (auto* s =
                dynamic_cast<oyun::OyunSunucusu*>(agac_.root()->find_child(oyun::OyunSunucusu::AD, false)))
            return s;
        auto* s =
            static_cast<oyun::OyunSunucusu*>(agac_.add_root_child(std::make_unique<oyun::OyunSunucusu>()));
        s->istemci->adres = sunucu_.adres();
        // Long enough for a loaded machine: no test here waits on a timeout, and a request cut short by one
        // would read as a lost connection.
        s->istemci->zaman_asimi_sn = 10.0;
        return s;
    }
    // A new online scene (the old one goes), started as the program starts it.
    CevrimiciSahne* baslat()
    {
        baglanti();
        agac_.set_meta("introyu_atla", true);
        auto sahne = std::make_unique<CevrimiciSahne>();
        sahne->ayarlar.google_yetki_adresi = YETKI_ADRESI;
        sahne->ayarlar.gizlilik_sayfasi = "https://deneme.invalid/gizlilik";
        sahne->ayarlar.hesap_silme_sayfasi = "https://deneme.invalid/silme";
        oyun::ana_sahne_dugumlerini_kur(*sahne);
        sahne_ = static_cast<CevrimiciSahne*>(agac_.set_current_scene(std::move(sahne)));
        bekle([&] { return !istek_suruyor(); });
        return sahne_;
    }

    // The program closed and started again: the connection (and its token) goes with the scene.
    CevrimiciSahne* yeniden_baslat()
    {
        agac_.set_current_scene(nullptr);
        sahne_ = nullptr;
        if (motor::Node* s = agac_.root()->find_child(oyun::OyunSunucusu::AD, false))
            s->free();
        return baslat();
    }
    void google_ac(bool acik, bool zorunlu, bool ayarli = true)
    {
        oyun_->google_ayarla(acik, zorunlu, ayarli, YETKI_ADRESI);
    }

    template <class K> bool bekle(K kosul, double saniye = 10.0)
    {
        return ag_test::kareleri_calistir(agac_, kosul, saniye);
    }
    // A request sent straight through the client (a Google poll) is in flight without the connection's
    // busy flag; on a loaded machine it may not have reached the server within a few frames.
    bool aktarim_var()
    {
        auto* h = agac_.find_service<motor::HttpService>();
        return h && h->in_flight() > 0;
    }
    // Frames until no request of the scene's is in flight (the server log has stopped growing for a few
    // frames and the connection is idle).
    bool istek_suruyor()
    {
        const std::size_t once = sunucu_.istek_sayisi();
        for (int i = 0; i < 6; ++i) {
            agac_.process_frame(1.0 / 60.0);
            if (auto* h = agac_.find_service<motor::HttpService>())
                h->wait(3);
        }
        oyun::OyunSunucusu* s = baglanti();
        return sunucu_.istek_sayisi() != once || s->mesgul || aktarim_var() ||
               (sahne_ && (sahne_->giris_isleniyor || sahne_->komut_isleniyor));
    }
    void sakinles()
    {
        ASSERT_TRUE(bekle([&] { return !istek_suruyor(); }));
    }
    // The same without moving tree time, and whatever sign-in is running: a Google flow waiting between
    // its polls is quiet, and no new poll starts meanwhile.
    bool ag_suruyor()
    {
        const std::size_t once = sunucu_.istek_sayisi();
        for (int i = 0; i < 6; ++i) {
            agac_.process_frame(0.0);
            if (auto* h = agac_.find_service<motor::HttpService>())
                h->wait(3);
        }
        return sunucu_.istek_sayisi() != once || baglanti()->mesgul || aktarim_var();
    }
    void ag_sakinles()
    {
        ASSERT_TRUE(bekle([&] { return !ag_suruyor(); }));
    }

    // Where screen pictures go: the folder named by ZARVENIK_MENU_GORUNTULERI when it is set (to be looked
    // at), else the test's own folder.
    std::string goruntu_klasoru()
    {
        const char* d = std::getenv("ZARVENIK_MENU_GORUNTULERI");
        if (!d || !*d)
            return dizin_.path().string();
        std::filesystem::create_directories(d);
        return d;
    }
    motor::ColorRect* katman() { return sahne_ ? sahne_->bolum_secim_katmani.get() : nullptr; }
    std::string katman_adi()
    {
        motor::ColorRect* k = katman();
        return k ? k->name() : std::string();
    }
    bool bas(std::string_view ad) { return motor::press_button(katman(), ad); }
    std::string mesaj() { return motor::label_text(katman(), "GIRIS_MESAJI"); }
    bool kod_yaz(const std::string& kod) { return motor::type_text(katman(), "GIRIS_KODU", kod); }

    // Signs a new guest in through the login screen (typing an invite code) and waits for the result.
    void misafir_girisi()
    {
        auto* kod = motor::find_control_as<motor::LineEdit>(katman(), "GIRIS_KODU");
        if (kod && kod->is_visible()) {
            ASSERT_TRUE(kod_yaz("DAVET"));
        }
        ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
        sakinles();
    }
    // A guest with a character of `irk` in dunya-1, connected, on the state's view.
    void bagli_misafir(const std::string& irk = "ork")
    {
        misafir_girisi();
        ASSERT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
        sahne_->_irk_secildi(irk);
        sakinles();
        ASSERT_TRUE(baglanti()->bagli);
    }
    std::string hesap_kimligi() const
    {
        auto h = oyun_->hesaplar();
        return h.empty() ? std::string() : h.back().kimlik;
    }
    deneme_sunucusu::Karakter karakter(const std::string& dunya = "dunya-1")
    {
        return oyun_->karakter(hesap_kimligi(), dunya).value_or(deneme_sunucusu::Karakter{});
    }
    std::size_t istek(const std::string& yontem, const std::string& yol) const
    {
        return sunucu_.istek_sayisi(yontem, yol);
    }
    motor::AcceptDialog* pencere(const std::string& ad)
    {
        return sahne_ ? dynamic_cast<motor::AcceptDialog*>(sahne_->find_child(ad, false)) : nullptr;
    }
    oyun::KimlikOkumasi kimlik() { return oyun::kimlik_oku(motor::user_path(oyun::OyunSunucusu::KIMLIK)); }

    motor_test::TempDir dizin_;
    motor::MemoryCredentialStore depo_;
    KayitliAcici acici_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    std::unique_ptr<deneme_sunucusu::DenemeOyunu> oyun_;
    // Declared after the server: destroyed first, so no client connection holds a server thread.
    motor::SceneTree agac_;
    CevrimiciSahne* sahne_ = nullptr;
};

} // namespace cevrimici_test
