// Test surroundings of the progression rules: a battle scene with a temporary profile folder that counts the
// screens the rules reopen, and an optional stand-in local world holding the clan "ork".
#pragma once

#include "dunya/DenemeDunyasiServisi.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gelisim_test {

// Replaces the scene's screen and world hooks with counters and an in-memory clan, so the
// progression rules run unchanged while tests watch what they trigger. The fixture points the user
// data folder at a temporary directory, creates the scene and prepares fresh unit records; profile
// saves then go to a real file that tests read back. With dunya_bagli false the rules see no world
// and work on the profile alone.
class GelisimSahnesi : public oyun::Zarvenik
{
public:
    int ordu_ekrani = 0;
    int ordu_cubugu = 0;
    int teknoloji_ekrani = 0;
    int klan_teknoloji_ekrani = 0;

    // The stand-in world: its clan "ork" as the world record keeps it, and how its rules raise a level.
    bool dunya_bagli = false;
    motor::Node dunya{"DenemeDunyasi"};
    motor::Dictionary ork_klani{{"ad", "Demir Yumruk"},
                                {"puan", 0},
                                {"uyeler", motor::Array{"yerel_oyuncu"}},
                                {"teknolojiler", oyun::varsayilan_klan_teknolojileri()}};
    int dunya_kayitlari = 0;

    motor::Node* _deneme_dunyasi_al() override { return dunya_bagli ? &dunya : nullptr; }
    motor::Dictionary _dunya_klani_al(motor::Node* d, const std::string& irk) override
    {
        EXPECT_EQ(d, &dunya);
        return irk == "ork" ? ork_klani : motor::Dictionary();
    }
    // Both refusals come before the first change, so a false result leaves points and levels
    // alone. The pool must already hold the full cost at this point: 20000 points topped up by
    // 30000 pay for a level of 50000 and leave 0.
    bool _dunya_klan_gelistir(motor::Node* d, const std::string& irk, const std::string& tekno) override
    {
        EXPECT_EQ(d, &dunya);
        EXPECT_EQ(irk, "ork");
        motor::Dictionary seviyeler = ork_klani.get_dictionary("teknolojiler");
        const std::int64_t seviye = seviyeler.get_int(tekno);
        const std::int64_t maliyet = oyun::DenemeDunyasiServisi::klan_maliyet(tekno, seviye);
        if (seviye >= oyun::DenemeDunyasiServisi::klan_sinir(tekno) || ork_klani.get_int("puan") < maliyet)
            return false;
        ork_klani.set("puan", ork_klani.get_int("puan") - maliyet);
        // No write back into ork_klani is needed, because the dictionary taken from it shares its
        // contents.
        seviyeler.set(tekno, seviye + 1);
        return true;
    }
    // Counts the call and writes no file, so a failure armed with fail_writes is left for the
    // profile save.
    void _dunyayi_kaydet(motor::Node* d) override
    {
        EXPECT_EQ(d, &dunya);
        ++dunya_kayitlari;
    }

    void _odul_envanteri_ekrani_ac() override { ++ordu_ekrani; }
    void _asker_secimlerini_irka_gore_guncelle() override { ++ordu_cubugu; }
    void _teknoloji_ekrani_ac() override { ++teknoloji_ekrani; }
    void _klan_teknolojileri_ekrani_ac() override { ++klan_teknoloji_ekrani; }
};

class GelisimTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the scene exists, so that its paths lead into the temporary folder.
        motor::set_user_data_dir(dizin.path().string());
        sahne = std::make_unique<GelisimSahnesi>();
        sahne->aktif_oyuncu_irki = "ork";
        sahne->_asker_gelisimlerini_hazirla({});
    }
    void TearDown() override
    {
        sahne.reset();
        // The armed failure and the user folder are global to the process; left in place they
        // would reach the next test.
        motor::fs::testing::fail_writes(0);
        motor::set_user_data_dir({});
    }

    // The profile file as it is on disk (empty when missing or unreadable).
    motor::Dictionary dosya() const
    {
        const auto icerik = motor::fs::read_file(sahne->yerel_oyuncu_kayit_yolu);
        return icerik ? motor::json::parse_object(*icerik).value_or(motor::Dictionary())
                      : motor::Dictionary();
    }
    motor::Dictionary kayit(const std::string& asker) const
    {
        return sahne->asker_gelisimleri.get_dictionary(asker);
    }
    // Replaces the whole record in memory, without limits and without saving.
    void kayit_yaz(const std::string& asker, int parca, int ruh, int yildiz)
    {
        sahne->asker_gelisimleri.set(asker,
                                     motor::Dictionary{{"parca", parca}, {"ruh", ruh}, {"yildiz", yildiz}});
    }

    // Declared before the scene, so the folder is removed after the scene is gone.
    motor_test::TempDir dizin;
    std::unique_ptr<GelisimSahnesi> sahne;
};

} // namespace gelisim_test
