// The lobby screen, the test centre and its boss choice in each of the four languages: built under their ids
// with every text translated; and their pictures (with a duel's result screen) in Turkish and Arabic, which
// go to the folder named by ZARVENIK_MODLAR_GORUNTULERI when it is set (to be looked at), else to a temporary
// one.
#include "modlar_ortami.hpp"

#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace modlar_test {
namespace {

// Label and button texts below a node, by their path of names.
void yazilari_topla(motor::Node* dugum, const std::string& yol, std::map<std::string, std::string>& yazilar)
{
    for (int i = 0; i < dugum->child_count(); ++i) {
        motor::Node* c = dugum->child(i);
        const std::string alt_yol = yol + "/" + c->name() + "#" + std::to_string(i);
        if (auto* etiket = dynamic_cast<motor::Label*>(c))
            yazilar[alt_yol] = etiket->text();
        else if (auto* buton = dynamic_cast<motor::Button*>(c))
            yazilar[alt_yol] = buton->text();
        yazilari_topla(c, alt_yol, yazilar);
    }
}

struct Ekran
{
    const char* kimlik;
    std::function<void(KayitciSahne&)> ac;
    // The picture's name when the id alone would repeat one.
    const char* resim = nullptr;
};

const std::vector<Ekran>& ekranlar()
{
    static const std::vector<Ekran> liste = {
        {"TEST_LOBISI",
         [](KayitciSahne& s) {
             // Seats of both teams and of every state: the leader, an invited and a ready bot, empty seats.
             s._test_lobisini_ac("kale");
             s.cok_oyunculu_test_servisi->rastgele_botlari_davet_et(
                 s.aktif_test_lobisi,
                 motor::Array{motor::Dictionary{{"bot_id", "b1"}, {"ad", "Ayla"}, {"irk", "elf"}},
                              motor::Dictionary{{"bot_id", "b2"}, {"ad", "Doruk"}, {"irk", "iblis"}}});
             s.aktif_test_lobisi.get_array("uyeler")[1].as_dictionary().set("durum", "hazir");
             s._test_lobisini_ciz();
         }},
        {"COK_OYUNCULU_TEST_MERKEZI", [](KayitciSahne& s) { s._cok_oyunculu_test_merkezi_ac(); }},
        {"TEST_BOSS_SECIMI", [](KayitciSahne& s) { s._test_boss_secim_ekrani_ac(); }},
        // A full map-castle lobby: three bots beside the player, four against him.
        {"TEST_LOBISI",
         [](KayitciSahne& s) {
             s.bekleyen_harita_kale_savasi = motor::Dictionary{
                 {"kale_id", "kale_019"}, {"mac_indexi", 0}, {"irklar", motor::Array{"iblis", s.aktif_oyuncu_irki}}};
             const motor::Array once = s.test_bot_profilleri;
             motor::Array botlar;
             for (int i = 1; i <= 4; ++i) {
                 botlar.push_back(motor::Dictionary{{"bot_id", "k" + std::to_string(i)},
                                                    {"ad", "Kor " + std::to_string(i)},
                                                    {"irk", "iblis"}});
                 botlar.push_back(motor::Dictionary{{"bot_id", "d" + std::to_string(i)},
                                                    {"ad", "Dost " + std::to_string(i)},
                                                    {"irk", s.aktif_oyuncu_irki}});
             }
             s.test_bot_profilleri = botlar;
             s._harita_kale_savasi_lobisini_ac();
             s.test_bot_profilleri = once;
         },
         "HARITA_KALE_LOBISI"},
        // The arena past this test scene's stand-in: the player's arena 2 and three others.
        {"ARENA_KATMANI",
         [](KayitciSahne& s) {
             s.arena_kahraman_sayisi = 1;
             s.Zarvenik::_arena_ekrani_ac();
         }},
        {"ARENA_SIRALAMA",
         [](KayitciSahne& s) {
             s.arena_kahraman_sayisi = 1;
             s.en_yuksek_tamamlanan_bolum = 14;
             s.arena_siralama_kayitlari = motor::Dictionary{
                 {"yerel_oyuncu", motor::Dictionary{{"id", "yerel_oyuncu"}, {"ad", "SEN"}, {"puan", 6}}},
                 {"b1", motor::Dictionary{{"id", "b1"}, {"ad", "Ayla"}, {"puan", 8}, {"tamamlanan_bolum", 31},
                                          {"arena_grubu", 1}}}};
             s._arena_siralamasini_ac();
         }},
        {"ARENA_SIRALAMA",
         [](KayitciSahne& s) {
             s.arena_siralama_kayitlari = motor::Dictionary();
             s._arena_siralamasini_ac();
         },
         "ARENA_SIRALAMA_BOS"},
    };
    return liste;
}

class Ekranlar : public SahneTesti
{
protected:
    // The folder the pictures go to.
    std::string klasor()
    {
        const char* istenen = std::getenv("ZARVENIK_MODLAR_GORUNTULERI");
        const std::string yol = istenen ? istenen : dizin_.path().string();
        std::filesystem::create_directories(yol);
        return yol;
    }
    // Made before the screens: the fitting of translated texts measures with the app's text engine.
    std::unique_ptr<motor::App> uygulama_kur()
    {
        motor::AppOptions secenek;
        secenek.headless = true;
        auto uygulama = std::make_unique<motor::App>(agac_, secenek);
        EXPECT_TRUE(uygulama->ok());
        return uygulama;
    }
};

TEST_F(Ekranlar, EachScreenInEachLanguageIsNamedByItsIdAndFullyTranslated)
{
    KayitciSahne* sahne = baslat();
    sahne->aktif_oyuncu_irki = "nekromans";
    std::vector<std::map<std::string, std::string>> turkce;
    for (const oyun::DilSatiri& dil : oyun::DILLER) {
        ASSERT_EQ(oyun::Dil::dil_sec(dil.ad), dil.ad);
        for (std::size_t e = 0; e < ekranlar().size(); ++e) {
            const Ekran& ekran = ekranlar()[e];
            SCOPED_TRACE(std::string(dil.ad) + " " + ekran.kimlik);
            sahne->cok_oyunculu_test_servisi = std::make_shared<oyun::CokOyunculuTestServisi>(1);
            ekran.ac(*sahne);
            kare();
            motor::ColorRect* k = sahne->bolum_secim_katmani.get();
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->name(), ekran.kimlik);
            std::map<std::string, std::string> yazilar;
            yazilari_topla(k, "", yazilar);
            for (const auto& [yol, metin] : yazilar)
                EXPECT_FALSE(metin.empty()) << yol;
            if (dil.kod == "tr") {
                turkce.push_back(yazilar);
                continue;
            }
            const auto& kaynak = turkce.at(e);
            EXPECT_EQ(yazilar.size(), kaynak.size());
            for (const auto& [yol, metin] : yazilar) {
                auto it = kaynak.find(yol);
                ASSERT_NE(it, kaynak.end()) << yol;
                EXPECT_NE(metin, it->second) << yol << " still reads \"" << metin << "\"";
            }
        }
    }
}

TEST_F(Ekranlar, TheScreensAreDrawnInTurkishAndArabic)
{
    const std::string klasor = this->klasor();
    const std::unique_ptr<motor::App> uygulama = uygulama_kur();
    KayitciSahne* sahne = baslat();
    sahne->aktif_oyuncu_irki = "elf";
    sahne->test_bot_profilleri =
        motor::Array{motor::Dictionary{{"bot_id", "b1"}, {"ad", "Ayla"}, {"irk", "elf"}},
                     motor::Dictionary{{"bot_id", "b2"}, {"ad", "Doruk"}, {"irk", "iblis"}},
                     motor::Dictionary{{"bot_id", "b3"}, {"ad", "Kara Ork"}, {"irk", "ork"}}};
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        for (const Ekran& ekran : ekranlar()) {
            ekran.ac(*sahne);
            const std::string yol = klasor + "/" + (ekran.resim ? ekran.resim : ekran.kimlik) + "_" + ek + ".png";
            ASSERT_TRUE(uygulama->run_headless(2, yol));
            motor::ImageResult resim = motor::load_png(yol);
            ASSERT_TRUE(resim) << resim.error;
        }
        // A ready seat card is green: the lobby's first card.
        sahne->_test_lobisini_ac("pvp");
        ASSERT_TRUE(uygulama->run_headless(2, klasor + "/lobi_pvp_" + ek + ".png"));
        motor::ImageResult lobi = motor::load_png(klasor + "/lobi_pvp_" + ek + ".png");
        ASSERT_TRUE(lobi);
        const std::uint8_t* p = lobi.image->pixel(70, 240);
        EXPECT_GT(p[1], p[0] + 40) << "the leader's card is green";
    }
}

TEST_F(Ekranlar, AShownDuelAndItsResultAreDrawnInTurkishAndArabic)
{
    const std::string klasor = this->klasor();
    const std::unique_ptr<motor::App> uygulama = uygulama_kur();
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        motor::Dictionary sol = katilimci("yerel_oyuncu", "elf", 2);
        sol.set("ad", "SEN");
        agac_.set_meta("kale_duello_mac", mac("3:K08:1", sol, katilimci("Doruk", "iblis", 2)));
        KayitciSahne* s = baslat();
        kare();
        // A few turns with the player's spear elves against the demon bot.
        for (int tur = 0; tur < 4; ++tur) {
            s->slota_secilecek_asker.set(1 + tur % 2, "mizrakli_elf");
            motor::spawn(s, s->tur_bitir());
            for (int i = 0; i < 200 && s->tur_isleniyor; ++i)
                kare(0.05);
        }
        ASSERT_TRUE(uygulama->run_headless(2, klasor + "/duello_" + ek + ".png"));
        s->osmanli_portal_cani = 0;
        s->_oyunu_bitir(true);
        const std::string sonuc = klasor + "/duello_sonucu_" + ek + ".png";
        ASSERT_TRUE(uygulama->run_headless(2, sonuc));
        ASSERT_TRUE(motor::load_png(sonuc));
    }
}

} // namespace
} // namespace modlar_test
