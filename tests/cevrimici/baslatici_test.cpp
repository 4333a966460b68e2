// The battle trial launcher: its checks of world, port, race and character id, the per-character profile it
// writes, and whole passes against the stand-in in one process (failures, the file left alone, the checks).
#include "ag/KimlikDosyasi.hpp"
#include "cevrimici/SunucuOyunBaslat.hpp"
#include "cevrimici/deneme_karakteri.hpp"
#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "motor/console.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/http.hpp"
#include "motor/json.hpp"
#include "motor/json_file.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using motor::Array;
using motor::Dictionary;
using motor::Variant;
using oyun::DenemeOrtami;
using oyun::SunucuOyunBaslat;

// Exactly 32 hex digits in both letter cases: 10 digits, 6 small letters, 6 capitals and 10
// digits. The bad ids below are cut from it.
const std::string KIMLIK_32 = "0123456789abcdefABCDEF0123456789";

TEST(DenemeKurallari, WorldsPortsRacesAndCharacterIds)
{
    for (const char* d : {"dunya-1", "dunya-2"})
        EXPECT_TRUE(oyun::deneme_dunyasi_gecerli(d)) << d;
    // The match is exact: capitals, a trailing blank or a longer name that merely begins with a
    // valid one are refused.
    for (const char* d : {"", "dunya-3", "Dunya-1", "dunya-1 ", "dunya-10"})
        EXPECT_FALSE(oyun::deneme_dunyasi_gecerli(d)) << d;

    // Both ends of the range are valid, and a leading zero is read as decimal, so "080" is 80.
    const std::pair<const char*, int> portlar[] = {{"1", 1}, {"8765", 8765}, {"65535", 65535}, {"080", 80}};
    for (auto [metin, port] : portlar)
        EXPECT_EQ(oyun::deneme_portu_coz(metin), std::optional<int>(port)) << metin;
    for (const char* metin : {"", "0", "65536", "99999", "123456", "+80", "-1", " 80", "80 ", "8o", "1@evil.example",
                              "80/yol", "0x50"})
        EXPECT_EQ(oyun::deneme_portu_coz(metin), std::nullopt) << metin;

    for (const char* irk : {"ork", "elf", "iblis", "nekromans"})
        EXPECT_TRUE(oyun::deneme_irki_gecerli(irk)) << irk;
    for (const char* irk : {"", "osmanli", "ORK", "elf "})
        EXPECT_FALSE(oyun::deneme_irki_gecerli(irk)) << irk;

    EXPECT_TRUE(oyun::deneme_karakter_kimligi_gecerli(KIMLIK_32));
    // In turn: 31 characters, 33, an "0x" prefix that keeps the length at 32 but brings in an x, a
    // letter past f, a dash, and nothing.
    for (const std::string& kimlik : {KIMLIK_32.substr(1), KIMLIK_32 + "0", "0x" + KIMLIK_32.substr(2),
                                      KIMLIK_32.substr(0, 31) + "g", KIMLIK_32.substr(0, 31) + "-", std::string()})
        EXPECT_FALSE(oyun::deneme_karakter_kimligi_gecerli(kimlik)) << kimlik;
}

// A character record as the server sends it, with its numbers as reals. The commander is a Variant
// so that a test can pass null.
Dictionary karakter_kaydi(Variant komutan)
{
    // The wallet holds just two keys, so that the others show what a missing one becomes, and
    // 12.75 tells cutting off (12) from rounding (13).
    return Dictionary{{"id", KIMLIK_32},
                      {"race", "elf"},
                      {"wallet", Dictionary{{"oyuncu_teknoloji_puani", 1500.0}, {"ortak_asker_parcasi", 12.75}}},
                      {"giris_odulu_gun_sayisi", 4.0},
                      {"giris_odulu_alinan_gunler", Array{1.0, 2.0}},
                      {"giris_odulu_secilen_komutan", komutan}};
}

TEST(DenemeProfili, SetsTheTrialKeysAndKeepsEveryOtherKey)
{
    // klan_bagis_puani is a wallet key and must lose its old 999; surum and tamamlanan_bolum
    // aren't part of the trial and must survive.
    Dictionary profil{{"surum", 3}, {"tamamlanan_bolum", 7}, {"klan_bagis_puani", 999}};
    oyun::deneme_profilini_doldur(profil, karakter_kaydi(Variant()), "dunya-2", Variant("2026-03-04"));
    EXPECT_EQ(profil.get_string("aktif_oyuncu_irki"), "elf");
    EXPECT_EQ(profil.get_string("sunucu_deneme_karakteri"), KIMLIK_32);
    EXPECT_EQ(profil.get_string("sunucu_deneme_dunyasi"), "dunya-2");
    // The profile named no language, so it gets Turkish; the second profile below keeps its own.
    EXPECT_EQ(profil.get_string("profil_secili_dil"), "Türkçe");
    // Whole numbers from the wallet's reals; a key the wallet lacks is 0, not the profile's old value.
    EXPECT_EQ(profil.get("oyuncu_teknoloji_puani"), Variant(1500));
    EXPECT_EQ(profil.get("ortak_asker_parcasi"), Variant(12));
    EXPECT_EQ(profil.get("klan_bagis_puani"), Variant(0));
    // Neither the profile nor the wallet has this key, and it is still written as 0.
    EXPECT_EQ(profil.get("ortak_komutan_parcasi"), Variant(0));
    EXPECT_EQ(profil.get("giris_odulu_gun_sayisi"), Variant(4));
    // The list of days is taken over as it is, so its elements stay reals, unlike the single
    // numbers above.
    EXPECT_EQ(motor::json::write(profil.get("giris_odulu_alinan_gunler")), "[1.0,2.0]");
    EXPECT_EQ(profil.get_string("giris_odulu_son_giris_tarihi"), "2026-03-04");
    EXPECT_EQ(profil.get_string("giris_odulu_secilen_komutan"), "");
    // Without a chosen commander no development record is created.
    EXPECT_FALSE(profil.has("asker_gelisimleri"));
    EXPECT_EQ(profil.get("surum"), Variant(3));
    EXPECT_EQ(profil.get("tamamlanan_bolum"), Variant(7));

    Dictionary dilli{{"profil_secili_dil", "العربية"}};
    oyun::deneme_profilini_doldur(dilli, karakter_kaydi(Variant()), "dunya-1", Variant());
    EXPECT_EQ(dilli.get_string("profil_secili_dil"), "العربية");
    // A null date is stored so that it reads back as empty text.
    EXPECT_EQ(dilli.get_string("giris_odulu_son_giris_tarihi"), "");
}

TEST(DenemeProfili, TheChosenCommanderGetsAtLeastOneStar)
{
    struct Durum
    {
        const char* ad;
        Variant komutan;
        const char* gelisimler; // the profile's asker_gelisimleri as JSON; empty: no key
        const char* beklenen;   // afterwards
    };
    // The stars become the larger of 1 and the present number, written as a whole number: none or
    // 0 gives 1, and 2.0 gives 2. Other fields such as parca and ruh stay. The results are
    // compared as JSON text, so key order and 2 against 2.0 count as differences.
    const Durum durumlar[] = {
        {"no record", "elf_ent", R"({"elf_okcu":{"yildiz":1}})",
         R"({"elf_okcu":{"yildiz":1},"elf_ent":{"yildiz":1}})"},
        {"two stars kept", "elf_ent", R"({"elf_ent":{"parca":5,"yildiz":2.0}})",
         R"({"elf_ent":{"parca":5,"yildiz":2}})"},
        {"zero raised", "elf_ent", R"({"elf_ent":{"yildiz":0,"ruh":3}})", R"({"elf_ent":{"yildiz":1,"ruh":3}})"},
        {"no developments yet", "elf_ent", "", R"({"elf_ent":{"yildiz":1}})"},
        {"null touches nothing", Variant(), R"({"elf_ent":{"yildiz":0}})", R"({"elf_ent":{"yildiz":0}})"},
        {"empty touches nothing", "", R"({"elf_ent":{"yildiz":0}})", R"({"elf_ent":{"yildiz":0}})"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Dictionary profil;
        if (*d.gelisimler)
            profil.set("asker_gelisimleri", *motor::json::parse(d.gelisimler));
        oyun::deneme_profilini_doldur(profil, karakter_kaydi(d.komutan), "dunya-1", Variant("2026-01-01"));
        EXPECT_EQ(motor::json::write(profil.get("asker_gelisimleri")), d.beklenen);
        EXPECT_EQ(profil.get_string("giris_odulu_secilen_komutan"), d.komutan.as_string());
    }
}

// The launcher in a tree of its own (a new one for every run) against the stand-in, with the credential store
// in memory.
class Baslatici : public ::testing::Test
{
public:
    // Public: the failure table's set-ups take the fixture.
    void SetUp() override
    {
        // The data folder, its name and the credential store are settings of the whole process, so
        // they are set before anything uses them and put back in TearDown.
        motor::set_user_data_dir(dizin_.path().string());
        motor::set_app_data_dir_name(SunucuOyunBaslat::PROJE_VERI_DIZINI);
        motor::set_credential_store(&depo_);
        // The server must be listening first: its port goes into every launcher environment.
        ASSERT_GT(sunucu_.baslat(), 0);
        oyun_ = std::make_unique<deneme_sunucusu::DenemeOyunu>(sunucu_);
    }
    void TearDown() override
    {
        // The tree goes first, while the store and folders it may use are still set. The store is
        // a member of this fixture, so the global pointer to it has to be cleared before the
        // fixture dies.
        agaci_kapat();
        motor::set_credential_store(nullptr);
        motor::set_app_data_dir_name("");
        motor::set_user_data_dir({});
    }
    void agaci_kapat()
    {
        // The scene is released while its tree still stands. Without a tree this does nothing, so
        // calistir can call it before the first run too.
        if (agac_)
            agac_->set_current_scene(nullptr);
        agac_.reset();
    }

    // A guest with a character of `irk` in `dunya` on the stand-in, and its identity stored.
    void karakter_ac(const std::string& irk, const std::string& dunya = "dunya-1")
    {
        const std::string sir(64, 'a');
        EXPECT_TRUE(oyun::kimlik_yaz(kimlik_yolu_, Dictionary{{"device_secret", sir}, {"guest_registered", true}}));
        karakter_ = oyun_->konuk_karakteri_ac(sir, dunya, irk);
        // Kept because a later change to the character is addressed by account and world.
        hesap_ = oyun_->hesaplar().back().kimlik;
    }
    void karakteri_degistir(const std::function<void(deneme_sunucusu::Karakter&)>& degisiklik)
    {
        // Changes the character on the server's side only, after karakter_ac has opened it in
        // dunya-1; the id kept in karakter_ stays the first one.
        ASSERT_TRUE(oyun_->karakteri_degistir(hesap_, "dunya-1", degisiklik));
    }
    DenemeOrtami ortam(const std::string& beklenen_irk = "elf")
    {
        // A complete, valid environment for a self-test. The tests spoil or switch single fields
        // of their copy.
        DenemeOrtami o;
        o.dunya = "dunya-1";
        o.port = std::to_string(sunucu_.port());
        o.kimlik_yolu = kimlik_yolu_;
        o.test_modu = true;
        o.beklenen_irk = beklenen_irk;
        return o;
    }
    // Runs the launcher in a new tree until it quit, or in normal mode until the main menu stood a while.
    SunucuOyunBaslat* calistir(DenemeOrtami o)
    {
        // The tree of the run before is closed first, so two launchers never stand side by side.
        // Pointers returned by an earlier run are dead from here on.
        agaci_kapat();
        agac_ = std::make_unique<motor::SceneTree>();
        agac_->add_root_child(
            std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        // Each run starts in Turkish, whatever the last one left. A profile with another language
        // can still change it, as the English window title in the first test shows.
        oyun::Dil::dil_sec("Türkçe");
        // Read now, because o is moved into the launcher on the next lines.
        const bool test = o.test_modu;
        auto* b = static_cast<SunucuOyunBaslat*>(
            agac_->add_root_child(std::make_unique<SunucuOyunBaslat>(std::move(o))));
        // Bounds a run that neither quits nor reaches the menu, so a test fails on its checks
        // instead of hanging.
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int sakin = 0;
        while (!agac_->quit_requested() && std::chrono::steady_clock::now() < son && sakin < 30) {
            agac_->process_frame(1.0 / 60.0);
            if (auto* h = agac_->find_service<motor::HttpService>())
                h->wait(2);
            // In normal mode the window title marks the point where the game is open. Another 30
            // frames then pass, in which an unwanted quit would show. A self-test doesn't count
            // them, since it has to quit by itself.
            if (!test && !b->pencere_basligi.empty())
                ++sakin;
        }
        return b;
    }
    std::string sorun() { return motor::label_text(agac_->root(), "SORUN"); }
    // Each character has a trial file of its own, named from its id.
    std::string kayit_yolu() const { return dizin_ / oyun::deneme_kaydi_adi(karakter_); }
    // Null as long as no battle scene was opened, which the failure tests rely on.
    oyun::Zarvenik* sahne() const { return agac_->current_scene_as<oyun::Zarvenik>(); }

    motor_test::TempDir dizin_;
    motor::MemoryCredentialStore depo_;
    std::string kimlik_yolu_ = dizin_ / "kimlik.json";
    std::string karakter_;
    std::string hesap_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    std::unique_ptr<deneme_sunucusu::DenemeOyunu> oyun_;
    // Declared after the server: gone first, so no client connection holds a server thread.
    std::unique_ptr<motor::SceneTree> agac_;
};

TEST_F(Baslatici, ASelfTestWithTheCharactersRacePassesEveryCheck)
{
    karakter_ac("elf");
    // Set on the server after the character was opened, so both values can reach the game only
    // through the launcher's request.
    karakteri_degistir([](deneme_sunucusu::Karakter& k) {
        k.profil["oyuncu_teknoloji_puani"] = 1750.0;
        k.profil["giris_odulu_secilen_komutan"] = "yasli_agac";
    });
    // An earlier trial's progress and language stay in the file.
    ASSERT_TRUE(motor::fs::write_atomic(kayit_yolu(), R"({"surum":1,"profil_secili_dil":"English","x":[1]})"));
    motor::ConsoleCapture konsol;
    SunucuOyunBaslat* b = calistir(ortam());

    EXPECT_TRUE(agac_->quit_requested());
    EXPECT_EQ(agac_->exit_code(), 0);
    // An empty count means that the checks were never reached; 0 means that they ran and all
    // passed.
    EXPECT_EQ(b->hata_sayisi, std::optional<int>(0));
    EXPECT_TRUE(konsol.contains("SUNUCU_OYUN_TEST|irk=elf|hata=0"));
    EXPECT_TRUE(sorun().empty());
    // The race is put in capitals, and the last part follows the language of the profile, here
    // English.
    EXPECT_EQ(b->pencere_basligi, "Zarvenik · dunya-1 · ELF · Local battle trial");

    std::optional<Dictionary> dosya = motor::fs::read_json_object(kayit_yolu());
    ASSERT_TRUE(dosya);
    EXPECT_EQ(dosya->get_string("aktif_oyuncu_irki"), "elf");
    EXPECT_EQ(dosya->get_string("sunucu_deneme_karakteri"), karakter_);
    EXPECT_TRUE(dosya->get("x").is_array());

    oyun::Zarvenik* s = sahne();
    ASSERT_NE(s, nullptr);
    // The scene saves to the trial file of this character.
    EXPECT_EQ(s->yerel_oyuncu_kayit_yolu, kayit_yolu());
    EXPECT_EQ(s->oyuncu_teknoloji_puani, 1750);
    EXPECT_EQ(s->profil_secili_dil, "English");
    // The login-gift commander arrives unlocked.
    EXPECT_EQ(s->asker_gelisimleri.get_dictionary("yasli_agac").get_int("yildiz"), 1);
    ASSERT_NE(s->bolum_secim_katmani.get(), nullptr);
    EXPECT_EQ(s->bolum_secim_katmani->name(), "ANA_SECIM_KATMANI");
    // The self-test ends at the main menu, with the intro no longer running.
    EXPECT_FALSE(s->intro_aktif);
}

TEST_F(Baslatici, AnotherRaceFailsOneCheckAndNormalModeStaysOpen)
{
    karakter_ac("iblis");
    SunucuOyunBaslat* b = calistir(ortam("elf"));
    // Only the race differs from what was expected, so one check fails, and the exit code is 1.
    EXPECT_EQ(b->hata_sayisi, std::optional<int>(1));
    EXPECT_TRUE(agac_->quit_requested());
    EXPECT_EQ(agac_->exit_code(), 1);

    // Without the self-test the scene is left to the tester at the main menu.
    DenemeOrtami normal = ortam();
    normal.test_modu = false;
    b = calistir(normal);
    EXPECT_FALSE(agac_->quit_requested());
    // An expected race is still set, but outside a self-test nothing is compared and the count
    // stays empty.
    EXPECT_EQ(b->hata_sayisi, std::nullopt);
    // The capitals are plain ones: iblis becomes IBLIS, without the dotted Turkish capital.
    EXPECT_EQ(b->pencere_basligi, "Zarvenik · dunya-1 · IBLIS · Yerel savaş denemesi");
    ASSERT_NE(sahne(), nullptr);
    EXPECT_EQ(sahne()->bolum_secim_katmani->name(), "ANA_SECIM_KATMANI");
}

TEST_F(Baslatici, EachFailureShowsItsTextAndExitsWithOne)
{
    struct Durum
    {
        const char* ad;
        // Runs after the valid environment was made, and may spoil it, the server's character or
        // the global settings.
        std::function<void(Baslatici&, DenemeOrtami&)> hazirla;
        const char* metin;
        bool sunucuya_gider;
    };
    // The character is opened normally and gets the bad id afterwards, so the login works and the
    // refusal comes from checking the server's answer. The id is copied because the set-up runs
    // later, in the loop.
    auto kimlik_olsun = [](const std::string& yeni) {
        return [yeni](Baslatici& t, DenemeOrtami&) {
            t.karakter_ac("elf");
            t.karakteri_degistir([&](deneme_sunucusu::Karakter& k) { k.kimlik = yeni; });
        };
    };
    // A good character stands behind every case made with this, so the changed field alone causes
    // the failure.
    auto ortamla = [](std::function<void(DenemeOrtami&)> degistir) {
        return [degistir](Baslatici& t, DenemeOrtami& o) {
            t.karakter_ac("elf");
            degistir(o);
        };
    };
    // The first seven cases have to fail before any request is sent; the last five fail on what
    // the server answers.
    const Durum durumlar[] = {
        {"another project",
         [](Baslatici& t, DenemeOrtami&) {
             t.karakter_ac("elf");
             motor::set_app_data_dir_name("");
         },
         "Ayrı deneme projesi gerekli.", false},
        {"no world", ortamla([](DenemeOrtami& o) { o.dunya.clear(); }), "Dünya seçimi eksik.", false},
        {"unknown world", ortamla([](DenemeOrtami& o) { o.dunya = "dunya-3"; }), "Dünya seçimi eksik.", false},
        {"no identity", [](Baslatici&, DenemeOrtami&) {}, "Deneme hesabı kimliği bulunamadı.", false},
        {"no identity path", ortamla([](DenemeOrtami& o) { o.kimlik_yolu.clear(); }),
         "Deneme hesabı kimliği bulunamadı.", false},
        // The port may not carry an address part: nothing leaves for another host.
        {"port with a host", ortamla([](DenemeOrtami& o) { o.port = "1@evil.example"; }),
         "Sunucuya bağlanılamadı.", false},
        {"port out of range", ortamla([](DenemeOrtami& o) { o.port = "65536"; }), "Sunucuya bağlanılamadı.",
         false},
        {"no character in the world", ortamla([](DenemeOrtami& o) { o.dunya = "dunya-2"; }),
         "Sunucudaki karakter yüklenemedi.", true},
        {"invalid race",
         [](Baslatici& t, DenemeOrtami&) {
             t.karakter_ac("elf");
             t.karakteri_degistir([](deneme_sunucusu::Karakter& k) { k.irk = "osmanli"; });
         },
         "Sunucu geçersiz ırk döndürdü.", true},
        {"id of 31", kimlik_olsun(KIMLIK_32.substr(1)), "Karakter kimliği geçersiz.", true},
        {"id of 33", kimlik_olsun(KIMLIK_32 + "a"), "Karakter kimliği geçersiz.", true},
        {"id with a letter past f", kimlik_olsun("g" + KIMLIK_32.substr(1)), "Karakter kimliği geçersiz.", true},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The first case clears this name, so it is set again for each case; otherwise the later
        // ones would all stop at the project check.
        motor::set_app_data_dir_name(SunucuOyunBaslat::PROJE_VERI_DIZINI);
        // Each case has an identity of its own (or none).
        kimlik_yolu_ = dizin_ / ("kimlik" + std::to_string(++n) + ".json");
        // Made after the new identity path, which it copies. In the "no identity" case nothing
        // writes a file there.
        DenemeOrtami o = ortam();
        d.hazirla(*this, o);
        // Counted after the set-up, so only requests of the launcher itself make a difference.
        const std::size_t istekler = sunucu_.istek_sayisi();
        motor::ConsoleCapture konsol;
        SunucuOyunBaslat* b = calistir(o);
        EXPECT_TRUE(agac_->quit_requested());
        EXPECT_EQ(agac_->exit_code(), 1);
        EXPECT_EQ(b->hata_sayisi, std::nullopt);
        // The player sees three lines: the heading, the reason and what to do next. The console
        // line below carries the same reason.
        EXPECT_EQ(sorun(), "Sunucu deneme oyunu açılamadı.\n" + std::string(d.metin) +
                               "\nPencereyi kapatıp başlatıcıdan tekrar dene.");
        EXPECT_TRUE(konsol.contains(std::string("SUNUCU_OYUN_TEST: ") + d.metin));
        EXPECT_EQ(sunucu_.istek_sayisi() > istekler, d.sunucuya_gider);
        // A failed start opens no scene and leaves no trial file behind.
        EXPECT_EQ(sahne(), nullptr);
        EXPECT_FALSE(motor::fs::exists(kayit_yolu()));
    }
}

TEST_F(Baslatici, AProfileThatIsNoObjectOrCannotBeWrittenIsLeftAsItWas)
{
    using motor::fs::testing::FailAt;
    struct Durum
    {
        const char* ad;
        std::string icerik; // the file before
        // The step of the atomic write that fails; without a value the content alone is the reason
        // for the refusal.
        std::optional<FailAt> yazma_hatasi;
        const char* metin;
    };
    // A file that exists but is empty is refused like a broken one, whereas a missing file is
    // fine: the run with the iblis character starts without one.
    const Durum durumlar[] = {
        {"an array", "[1,2,3]", std::nullopt, "Deneme kaydı okunamadı; üzerine yazılmadı."},
        {"broken JSON", "{\"surum\": 1,", std::nullopt, "Deneme kaydı okunamadı; üzerine yazılmadı."},
        {"a bare text", "\"metin\"", std::nullopt, "Deneme kaydı okunamadı; üzerine yazılmadı."},
        {"empty", "", std::nullopt, "Deneme kaydı okunamadı; üzerine yazılmadı."},
        {"temp file fails", R"({"surum":1})", FailAt::write, "Ayrı deneme kaydı oluşturulamadı."},
        {"rename fails", R"({"surum":1})", FailAt::rename, "Deneme kaydı saklanamadı."},
    };
    karakter_ac("elf");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The old content is written before the failure is armed, or this write would be the one
        // to fail.
        ASSERT_TRUE(motor::fs::write_atomic(kayit_yolu(), d.icerik));
        if (d.yazma_hatasi)
            motor::fs::testing::fail_writes(1, *d.yazma_hatasi);
        calistir(ortam());
        // Disarmed before the next case writes its own starting content.
        motor::fs::testing::fail_writes(0);
        EXPECT_EQ(agac_->exit_code(), 1);
        EXPECT_NE(sorun().find(d.metin), std::string::npos) << sorun();
        // The old content must be there to the byte, and no temporary file may stay next to it,
        // even when only the rename failed.
        EXPECT_EQ(motor::fs::read_file(kayit_yolu()), d.icerik);
        EXPECT_FALSE(motor::fs::exists(kayit_yolu() + ".tmp"));
        EXPECT_EQ(sahne(), nullptr);
    }
}

} // namespace
