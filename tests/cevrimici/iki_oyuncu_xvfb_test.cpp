// Two players of one world, each in the online program on a virtual X server of its own, against the
// stand-in: they chat in the general channel, meet in the player directory, one invites the other to a
// friendly duel that the other accepts from the invitation panel, and one founds a clan that the other
// applies to and is accepted into.
// Every step waits on what the stand-in saw (requests, states), never on a fixed sleep alone, so a slow
// sanitizer build passes too. Pictures go to ZARVENIK_MENU_GORUNTULERI when it is set.
#include "cevrimici/xvfb_ortami.hpp"

#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "motor/test_temp_dir.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace xvfb_test;
using nlohmann::json;

class IkiOyuncuXvfb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!XEkrani::kurulu())
            GTEST_SKIP() << "Xvfb ya da xdotool kurulu değil (scripts/kur.sh kurar)";
        ASSERT_TRUE(a_.ekran_ac());
        ASSERT_TRUE(b_.ekran_ac());
        ASSERT_GT(sunucu_.baslat(), 0);
        const char* d = std::getenv("ZARVENIK_MENU_GORUNTULERI");
        klasor_ = d && *d ? std::string(d) : resimler_.path().string();
        std::filesystem::create_directories(klasor_);
    }

    std::size_t istek(const std::string& yontem, const std::string& yol) const
    {
        return sunucu_.istek_sayisi(yontem, yol);
    }
    // Starts the program on that screen and signs a new guest in with an orc character; its account id.
    std::string oyuncu_ac(XvfbIstemci& i, const motor_test::TempDir& dizin)
    {
        const std::size_t ayarlar = istek("GET", "/v1/auth/google/config");
        const std::size_t hesaplar = oyun_.hesaplar().size();
        EXPECT_TRUE(i.program_baslat(dizin.path().string(), sunucu_.adres()));
        EXPECT_TRUE(i.pencereyi_bul());
        EXPECT_TRUE(bekle([&] { return istek("GET", "/v1/auth/google/config") > ayarlar; }));
        // The studio splash takes no clicks: type the invite code and press "OYUNA GİR" until the sign-in
        // goes out.
        bool giris = false;
        for (int deneme = 0; deneme < 12 && !giris; ++deneme) {
            std::this_thread::sleep_for(1s);
            i.tikla(800, 346);
            i.pencere().sil();
            i.yaz("DAVET");
            i.tikla(800, 422);
            giris = bekle([&] { return oyun_.hesaplar().size() > hesaplar; }, 3s);
        }
        EXPECT_TRUE(giris);
        std::string hesap;
        for (const deneme_sunucusu::Hesap& h : oyun_.hesaplar())
            if (h.kimlik != hesap_a_)
                hesap = h.kimlik;
        // The race screen: the orcs, clicked until the character exists.
        bool karakter = false;
        for (int deneme = 0; deneme < 10 && !karakter; ++deneme) {
            std::this_thread::sleep_for(500ms);
            i.tikla(540, 307);
            karakter = bekle([&] { return oyun_.karakter(hesap, "dunya-1").has_value(); }, 3s);
        }
        EXPECT_TRUE(karakter);
        return hesap;
    }
    json durum(const std::string& hesap) { return oyun_.durum_al(hesap, "dunya-1").value_or(json::object()); }
    // Whether that player's world view holds a chat line with this text.
    bool mesaj_var(const std::string& hesap, const std::string& metin)
    {
        const json m = durum(hesap)["world_view"]["mesajlar"];
        return m.is_array() && std::any_of(m.begin(), m.end(), [&](const json& satir) {
                   return satir.is_object() && satir.value("metin", "") == metin;
               });
    }
    std::chrono::steady_clock::time_point temas(const std::string& hesap)
    {
        auto k = oyun_.karakter(hesap, "dunya-1");
        return k ? k->son_temas : std::chrono::steady_clock::time_point{};
    }
    // Waits until that player's program has loaded its state after now (its 2 s refresh), then for the
    // frame that draws it.
    bool yeniledi(const std::string& hesap)
    {
        const auto simdi = std::chrono::steady_clock::now();
        const bool tamam = bekle([&] { return temas(hesap) > simdi; }, 30s);
        std::this_thread::sleep_for(700ms);
        return tamam;
    }
    void resim(XvfbIstemci& i, const std::string& ad)
    {
        if (!i.ekran_resmi(klasor_ + "/iki_oyuncu_" + ad + ".png"))
            std::fprintf(stderr, "Ekran resmi alınamadı (xwd yok?): %s\n", ad.c_str());
    }

    motor_test::TempDir dizin_a_, dizin_b_, resimler_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    deneme_sunucusu::DenemeOyunu oyun_{sunucu_};
    XvfbIstemci a_, b_;
    std::string hesap_a_, hesap_b_, klasor_;
};

TEST_F(IkiOyuncuXvfb, TwoPlayersChatDuelAndShareAClan)
{
    // The chat rules' acceptance has its own tests; here both may write at once.
    oyun_.sohbet_kurallari_ayarla(false, "1");
    hesap_a_ = oyuncu_ac(a_, dizin_a_);
    ASSERT_FALSE(hesap_a_.empty());
    hesap_b_ = oyuncu_ac(b_, dizin_b_);
    ASSERT_FALSE(hesap_b_.empty());
    ASSERT_NE(hesap_a_, hesap_b_);
    // Known names place the rows; the second player reads the game in Arabic.
    oyun_.karakteri_degistir(hesap_a_, "dunya-1", [](deneme_sunucusu::Karakter& k) { k.ad = "Ada"; });
    oyun_.karakteri_degistir(hesap_b_, "dunya-1", [](deneme_sunucusu::Karakter& k) {
        k.ad = "Bora";
        k.profil["profil_secili_dil"] = "العربية";
    });
    const std::string kimlik_b = oyun_.karakter(hesap_b_, "dunya-1")->kimlik;
    ASSERT_TRUE(yeniledi(hesap_a_));
    ASSERT_TRUE(yeniledi(hesap_b_));

    // ---- Chat: Ada writes in the general channel from the hub's messages button, Bora reads and answers
    // (his hub is mirrored in Arabic; the messages screen is not).
    ASSERT_TRUE(a_.tikla(1127, 48));
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(a_.tikla(700, 777));
    ASSERT_TRUE(a_.yaz("Selam Bora"));
    ASSERT_TRUE(a_.tikla(1390, 777));
    ASSERT_TRUE(bekle([&] { return mesaj_var(hesap_b_, "Selam Bora"); }, 30s)) << "mesaj gitmedi";
    ASSERT_TRUE(b_.tikla(1600 - 1127, 48));
    ASSERT_TRUE(yeniledi(hesap_b_));
    ASSERT_TRUE(b_.tikla(700, 777));
    ASSERT_TRUE(b_.yaz("Merhaba Ada"));
    ASSERT_TRUE(b_.tikla(1390, 777));
    ASSERT_TRUE(bekle([&] { return mesaj_var(hesap_a_, "Merhaba Ada"); }, 30s)) << "cevap gitmedi";
    ASSERT_TRUE(yeniledi(hesap_a_));
    ASSERT_TRUE(yeniledi(hesap_b_));
    resim(a_, "sohbet_tr");
    resim(b_, "sohbet_ar");
    // Back to the hubs by the messages screen's "GERİ".
    ASSERT_TRUE(a_.tikla(130, 60));
    ASSERT_TRUE(b_.tikla(130, 60));
    std::this_thread::sleep_for(800ms);

    // ---- Friendly duel: the directory (Ada (SEN), Ay Işığı, Bora, ...), Bora's live profile, the invite.
    ASSERT_TRUE(a_.tikla(168, 120));
    std::this_thread::sleep_for(800ms);
    resim(a_, "oyuncular_tr");
    ASSERT_TRUE(a_.tikla(800, 314 + 2 * 56));
    std::this_thread::sleep_for(800ms);
    resim(a_, "canli_profil_tr");
    ASSERT_TRUE(a_.tikla(800, 456));
    ASSERT_TRUE(bekle([&] { return durum(hesap_a_)["view"] == "duel_wait"; }, 30s)) << "düello daveti gitmedi";
    EXPECT_EQ(durum(hesap_b_)["duel_invitations"][0]["from"], oyun_.karakter(hesap_a_, "dunya-1")->kimlik);
    std::this_thread::sleep_for(700ms);
    resim(a_, "duello_bekleme_tr");

    // Bora's refresh brings the invitation panel above his hub; he accepts.
    ASSERT_TRUE(yeniledi(hesap_b_));
    resim(b_, "duello_daveti_ar");
    ASSERT_TRUE(b_.tikla(670, 102));
    ASSERT_TRUE(bekle([&] { return durum(hesap_b_)["battle"].value("duel", false); }, 30s)) << "düello kabul edilmedi";
    const json savas_a = durum(hesap_a_)["battle"];
    EXPECT_TRUE(savas_a.value("duel", false));
    EXPECT_EQ(savas_a["properties"]["rakip"], kimlik_b);
    ASSERT_TRUE(yeniledi(hesap_a_));
    resim(a_, "duello_savasi_tr");
    resim(b_, "duello_savasi_ar");

    // Each leaves the duel by its forfeit button, then the report's "DEVAM".
    for (auto [i, h] : {std::pair{&a_, hesap_a_}, std::pair{&b_, hesap_b_}}) {
        ASSERT_TRUE(i->tikla(1440, 830));
        ASSERT_TRUE(bekle([&] { return durum(h)["battle"].value("status", "") == "loss"; }, 30s)) << "çekilinmedi";
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(i->tikla(800, 805));
        ASSERT_TRUE(bekle([&] { return durum(h)["battle"].empty(); }, 30s)) << "savaştan çıkılmadı";
    }
    std::this_thread::sleep_for(1s);

    // ---- Clan: Ada founds "Kurtlar" from the hub's clan tile.
    ASSERT_TRUE(a_.tikla(1442, 583));
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(a_.tikla(800, 154));
    ASSERT_TRUE(a_.yaz("Kurtlar"));
    ASSERT_TRUE(a_.tikla(800, 212));
    ASSERT_TRUE(bekle([&] { return durum(hesap_a_)["player_clans"]["clan"].value("name", "") == "Kurtlar"; }, 30s))
        << "klan kurulmadı";

    // Bora sees it among his race's clans and applies.
    // The hub mirrors its tiles in Arabic: the clan tile stands on the left.
    ASSERT_TRUE(yeniledi(hesap_b_));
    ASSERT_TRUE(b_.tikla(1600 - 1442, 583));
    std::this_thread::sleep_for(800ms);
    resim(b_, "klan_listesi_ar");
    ASSERT_TRUE(b_.tikla(800, 370));
    ASSERT_TRUE(bekle([&] { return durum(hesap_a_)["player_clans"]["clan"]["requests"] == json::array({kimlik_b}); }, 30s))
        << "başvuru gitmedi";

    // Ada's page is rebuilt by her refresh with the request; she accepts it.
    ASSERT_TRUE(yeniledi(hesap_a_));
    resim(a_, "klan_basvurusu_tr");
    ASSERT_TRUE(a_.tikla(800, 359));
    ASSERT_TRUE(bekle([&] { return durum(hesap_b_)["player_clans"]["clan"].value("name", "") == "Kurtlar"; }, 30s))
        << "başvuru kabul edilmedi";
    EXPECT_EQ(durum(hesap_a_)["player_clans"]["clan"]["members"].size(), 2u);
    ASSERT_TRUE(yeniledi(hesap_a_));
    ASSERT_TRUE(yeniledi(hesap_b_));
    resim(a_, "klan_tr");
    resim(b_, "klan_ar");

    for (XvfbIstemci* i : {&a_, &b_})
        i->program().sinyal_ver(SIGTERM);
    EXPECT_EQ(a_.program().bekle(20s), std::optional<int>(0));
    EXPECT_EQ(b_.program().bekle(20s), std::optional<int>(0));
}

} // namespace
