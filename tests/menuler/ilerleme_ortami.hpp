// Test surroundings of the progression screens and the choosers: the entry screens' surroundings with a hand
// clock, and a battle scene that keeps the real screens and rules but records the battles, lobbies and
// world screens they would start, with an optional stand-in world holding the clan "ork".
#pragma once

#include "menu_ortami.hpp"
#include "motor/clock.hpp"

#include <string>
#include <vector>

namespace menu_test {

class IlerlemeSahnesi : public oyun::Zarvenik
{
public:
    std::vector<std::string> cagrilar;
    bool dunya_bagli = false;
    motor::Node dunya{"DenemeDunyasi"};
    motor::Dictionary ork_klani{{"ad", "Demir Yumruk"},
                                {"puan", 35000},
                                {"uyeler", motor::Array{"yerel_oyuncu", "bot_1", "bot_2"}},
                                {"teknolojiler", oyun::varsayilan_klan_teknolojileri()}};
    bool cevrimici_klanlar = false;

    motor::Node* _deneme_dunyasi_al() override { return dunya_bagli ? &dunya : nullptr; }
    motor::Dictionary _dunya_klani_al(motor::Node*, const std::string& irk) override
    {
        return irk == "ork" ? ork_klani : motor::Dictionary();
    }
    void _deneme_oyuncularini_goster(const std::string& irk, int sayfa) override
    {
        cagrilar.push_back("oyuncular:" + irk + ":" + std::to_string(sayfa));
    }
    bool _oyuncu_klanlarini_ac_var_mi() const override { return cevrimici_klanlar; }
    void _oyuncu_klanlarini_ac() override { cagrilar.push_back("oyuncu_klanlari"); }
    void _asi_komutan_bolumu_secildi(const std::string& irk, int bolum) override
    {
        cagrilar.push_back("asi:" + irk + ":" + std::to_string(bolum));
    }
    void _osmanli_devriyesi_savasini_yukle(int seviye) override
    {
        cagrilar.push_back("devriye:" + std::to_string(seviye));
    }
    void _test_lobisini_ac(const std::string& tur, const std::string& boss, int zorluk, bool gercek) override
    {
        cagrilar.push_back("lobi:" + tur + ":" + boss + ":" + std::to_string(zorluk) +
                           (gercek ? ":gercek" : ""));
    }
};

class IlerlemeTesti : public MenuTesti
{
protected:
    void SetUp() override
    {
        MenuTesti::SetUp();
        motor::set_clock(&saat);
    }
    void TearDown() override
    {
        MenuTesti::TearDown();
        motor::fs::testing::fail_writes(0);
        motor::set_clock(nullptr);
    }

    // A started scene of race `irk` with its army records prepared and today's rights counted from zero.
    IlerlemeSahnesi* hazirla(const std::string& irk = "ork")
    {
        IlerlemeSahnesi* s = baslat<IlerlemeSahnesi>(std::make_unique<IlerlemeSahnesi>());
        s->aktif_oyuncu_irki = irk;
        s->_asker_gelisimlerini_hazirla({});
        s->_gunluk_haklari_gerekirse_yenile();
        return s;
    }

    motor::Label* etiket(oyun::Zarvenik& s, std::string_view ad)
    {
        return motor::find_control_as<motor::Label>(s.bolum_secim_katmani.get(), ad);
    }
    motor::Button* buton(oyun::Zarvenik& s, std::string_view ad)
    {
        return motor::find_control_as<motor::Button>(s.bolum_secim_katmani.get(), ad);
    }
    std::string yazi(oyun::Zarvenik& s, std::string_view ad)
    {
        return motor::control_text(s.bolum_secim_katmani.get(), ad).value_or("<yok>");
    }

    // 2026-01-01 12:00 Turkish time.
    motor::ManualClock saat{0, 1767214800.0 + 12 * 3600.0};
};

} // namespace menu_test
