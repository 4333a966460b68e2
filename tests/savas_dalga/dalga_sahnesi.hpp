// Test scene of the wave-level tests: no start-up, and the battle-right gate and the screens it opens
// answer as the test says and record what was asked of them.
#pragma once

#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace oyun_test {

class DalgaSahnesi : public oyun::Zarvenik
{
public:
    bool hak_ver = true;
    // Remaining rights of the day by kind; kinds not listed ask the rules.
    std::map<std::string, int> kalan_hak;
    std::vector<std::string> istenen_haklar;
    int ana_menu_acildi = 0;
    std::vector<std::pair<std::string, int>> asi_sayfalari;
    int devriye_ekrani_acildi = 0;
    int boss_listesi_acildi = 0;
    struct Lobi
    {
        std::string tur, boss;
        int zorluk;
        bool gercek;
    };
    std::vector<Lobi> lobiler;

    bool _deneme_savas_hakki_kullan(const std::string& tur, const motor::Array&, const std::string&) override
    {
        istenen_haklar.push_back(tur);
        return hak_ver;
    }
    int _gunluk_kalan_hak_al(const std::string& tur) override
    {
        const auto it = kalan_hak.find(tur);
        return it != kalan_hak.end() ? it->second : Zarvenik::_gunluk_kalan_hak_al(tur);
    }
    void _bolum_secim_ekrani_olustur() override { ++ana_menu_acildi; }
    void _asi_komutan_bolumleri_ac(const std::string& irk, int sayfa) override
    {
        asi_sayfalari.emplace_back(irk, sayfa);
    }
    void _osmanli_devriyesi_ekrani_ac() override { ++devriye_ekrani_acildi; }
    void _harita_bosslari_ekrani_ac() override { ++boss_listesi_acildi; }
    void _test_lobisini_ac(const std::string& tur, const std::string& boss, int zorluk, bool gercek) override
    {
        lobiler.push_back({tur, boss, zorluk, gercek});
    }

    // Puts a unit of that kind on a lane and cell directly, as if it had walked there.
    std::shared_ptr<oyun::Asker> yerlestir(const std::string& tur, int slot, int konum,
                                           const std::string& taraf = "kale")
    {
        auto a = std::make_shared<oyun::Asker>();
        a->tur = tur;
        a->taraf = taraf;
        a->slot = slot;
        a->konum = konum;
        a->yon = taraf == "kale" ? 1 : -1;
        a->can = a->max_can = 10;
        askerler.push_back(a);
        return a;
    }

    // The units in spawn order as "kind@lane-cell*star".
    std::vector<std::string> dizilim() const
    {
        std::vector<std::string> d;
        for (const auto& a : askerler)
            d.push_back(a->tur + "@" + std::to_string(a->slot) + "-" + std::to_string(a->konum) + "*" +
                        std::to_string(a->yildiz));
        return d;
    }

protected:
    void _baslangic() override {}
};

} // namespace oyun_test
