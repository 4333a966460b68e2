// The map-boss and raid tests' battle: the ability tests' fast-mode scene with a title label, the battle-right
// gate, the map-boss list, the lobby clean-up, the world's raid booking and the end of battle recorded.
#pragma once

#include "motor/label.hpp"
#include "yetenekler/yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace modlar_test {

using oyun::Asker;

class BossBaskinSahnesi : public yetenek_test::YetenekSahnesi
{
public:
    BossBaskinSahnesi() { bolum_label = motor::Weak<motor::Label>(add<motor::Label>("BOLUM_LABEL")); }

    std::string baslik() const { return bolum_label ? bolum_label->text() : std::string(); }

    // Calls of the gate and of the screens the loaders fall back on, in order.
    std::vector<std::string> cagrilar;
    bool hak_verilir = true;
    motor::Array son_bot_idleri;
    std::string son_bilet;
    bool _deneme_savas_hakki_kullan(const std::string& tur, const motor::Array& bot_idleri,
                                    const std::string& bilet) override
    {
        cagrilar.push_back("hak:" + tur);
        son_bot_idleri = bot_idleri;
        son_bilet = bilet;
        return hak_verilir;
    }
    void _harita_bosslari_ekrani_ac() override { cagrilar.push_back("harita_bosslari"); }
    void _test_savasini_temizle() override
    {
        cagrilar.push_back("test_savasini_temizle");
        Zarvenik::_test_savasini_temizle();
    }
    std::string boss_adi;
    std::string _harita_boss_adi_al(const std::string& boss_turu) override
    {
        return boss_adi.empty() ? boss_turu : boss_adi;
    }

    // The end of battle: the first decision and the titles shown.
    std::optional<bool> sonuc;
    std::vector<std::string> basliklar;
    void _oyunu_bitir(bool kazandin) override
    {
        if (!oyun_bitti)
            sonuc = kazandin;
        Zarvenik::_oyunu_bitir(kazandin);
    }
    void _savas_sonucunu_raporla(const std::string& b) override { basliklar.push_back(b); }
    bool _yerel_oyuncu_profilini_kaydet() override { return true; }

    // A ready world for the raid's end: a bare node; its booking is recorded here.
    motor::Node* dunya = nullptr;
    std::vector<std::pair<motor::Dictionary, bool>> baskin_kayitlari;
    motor::Node* _hazir_dunya_dugumu_al() override { return dunya; }
    bool _dunya_aylik_baskin_sonucunu_kaydet(motor::Node*, const motor::Dictionary& deneme, bool kazandin) override
    {
        baskin_kayitlari.emplace_back(deneme, kazandin);
        return true;
    }
    std::string _dunya_kale_sahibi_al(motor::Node*, const std::string&) override { return "ork"; }

    int taraftakiler(const std::string& taraf) const
    {
        int n = 0;
        for (const auto& a : askerler)
            n += a->taraf == taraf && !a->oluyor;
        return n;
    }
};

} // namespace modlar_test
