// Test surroundings of the reward rules: a battle scene with a hand clock, a temporary profile folder and an
// optional stand-in local world whose daily rights the test sets.
#pragma once

#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace odul_test {

// 2026-01-01 00:00:00 Turkish time (21:00 UTC the day before).
inline constexpr double TR_2026_01_01 = 1767214800.0;
inline constexpr double GUN = 86400.0;

class OdulSahnesi : public oyun::Zarvenik
{
public:
    // The stand-in world: bound or not, and its rights left today by kind.
    bool dunya_bagli = false;
    motor::Node dunya{"DenemeDunyasi"};
    std::map<std::string, int> dunya_haklari;
    int dunya_kabul_siniri = -1; // battles the world's gate still accepts (-1: as its rights allow)

    // Screens and the army bar the rules reopen.
    int hediye_ekrani = 0;
    int komutan_secimi = 0;
    int ordu_cubugu = 0;

    motor::Node* _deneme_dunyasi_al() override { return dunya_bagli ? &dunya : nullptr; }
    int _dunya_kalan_hak_al(motor::Node* d, const std::string& tur) override
    {
        EXPECT_EQ(d, &dunya);
        auto it = dunya_haklari.find(tur);
        return it == dunya_haklari.end() ? 0 : it->second;
    }
    // As the world's gate does it: one of today's world rights, and the battle's guard opened.
    bool _deneme_savas_hakki_kullan(const std::string& tur, const motor::Array& botlar = {},
                                    const std::string& bilet = {}) override
    {
        if (!dunya_bagli)
            return Zarvenik::_deneme_savas_hakki_kullan(tur, botlar, bilet);
        if (dunya_haklari[tur] <= 0 || dunya_kabul_siniri == 0)
            return false;
        if (dunya_kabul_siniri > 0)
            --dunya_kabul_siniri;
        --dunya_haklari[tur];
        deneme_aktif_savas_turu = tur;
        deneme_odul_verildi = false;
        return true;
    }
    void _giris_odulu_ekrani_ac() override { ++hediye_ekrani; }
    void _giris_odulu_komutan_secim_ekrani_ac() override { ++komutan_secimi; }
    void _asker_secimlerini_irka_gore_guncelle() override { ++ordu_cubugu; }
};

class OdulTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_user_data_dir(dizin.path().string());
        motor::set_clock(&saat);
        sahne = std::make_unique<OdulSahnesi>();
    }
    void TearDown() override
    {
        sahne.reset();
        motor::fs::testing::fail_writes(0);
        motor::set_clock(nullptr);
        motor::set_user_data_dir({});
    }

    // The profile file as it is on disk (empty when missing or unreadable).
    motor::Dictionary dosya() const
    {
        const auto icerik = motor::fs::read_file(sahne->yerel_oyuncu_kayit_yolu);
        return icerik ? motor::json::parse_object(*icerik).value_or(motor::Dictionary())
                      : motor::Dictionary();
    }

    motor_test::TempDir dizin;
    motor::ManualClock saat{0, TR_2026_01_01 + 12 * 3600.0};
    std::unique_ptr<OdulSahnesi> sahne;
};

} // namespace odul_test
