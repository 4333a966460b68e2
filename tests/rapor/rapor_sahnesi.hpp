// Test surroundings of the battle report and the story screens: a started battle scene in its own data
// directory and language, whose outside screens and world answers are recorded or scripted.
#pragma once

#include "yerellestirme/DilDestegi.hpp"
#include "motor/controls.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rapor_test {

// The screens and world calls that lie outside the report and the story screens: each records its call as
// "name" or "name:args" and, unless listed in `eksik`, opens a layer of its screen id as the real one would.
class RaporSahnesi : public oyun::Zarvenik
{
public:
    std::vector<std::string> cagrilar;
    std::set<std::string> eksik; // screens that are not built: they open nothing
    motor::Node* dunya = nullptr;
    bool baskin_suruyor = false;
    bool baskina_girildi = false;
    std::map<std::string, int> kalan_haklar; // scripted rights left by kind (real rules otherwise)
    std::optional<int> hizli_hedef;          // scripted quick-complete target (real rule otherwise)

    void yaz(std::string c) { cagrilar.push_back(std::move(c)); }
    std::string son() const { return cagrilar.empty() ? std::string() : cagrilar.back(); }

    void _bolum_secim_ekrani_olustur() override { ekran("ana_menu", "ANA_SECIM_KATMANI"); }
    void _harita_bosslari_ekrani_ac() override { ekran("harita_bosslari", "HARITA_BOSSLARI_KATMANI"); }
    void _arena_ekrani_ac() override { ekran("arena", "ARENA_KATMANI"); }
    void _cok_oyunculu_test_merkezi_ac() override { ekran("test_merkezi", "COK_OYUNCULU_TEST_MERKEZI"); }
    void _osmanli_devriyesi_ekrani_ac() override { ekran("devriye", "OSMANLI_DEVRIYESI_KATMANI"); }
    void _asi_komutan_bolumleri_ac(const std::string& irk, int sayfa) override
    {
        ekran("asi:" + irk + ":" + std::to_string(sayfa), "ASI_KOMUTAN_BOLUMLERI");
    }
    void _test_savasini_temizle() override
    {
        yaz("lobi_temizle");
        Zarvenik::_test_savasini_temizle();
    }

    motor::Node* _hazir_dunya_dugumu_al() override { return dunya; }
    bool _dunya_aylik_baskin_suruyor_mu(motor::Node*, const std::string& kale_id) override
    {
        yaz("baskin_suruyor_mu:" + kale_id);
        return baskin_suruyor;
    }
    bool _dunya_aylik_baskina_gir(motor::Node*, const std::string& kale_id, const std::string& irk) override
    {
        yaz("baskina_gir:" + kale_id + ":" + irk);
        return baskina_girildi;
    }

    void _bolum_secildi(int bolum) override { yaz("bolum:" + std::to_string(bolum)); }
    void _boss_bolumu_secildi() override { yaz("boss:kizilkan_azap"); }
    void _kizilkan_okcu_bossu_secildi() override { yaz("boss:kizilkan_okcu"); }
    void _kizilkan_akinci_bossu_secildi() override { yaz("boss:kizilkan_akinci"); }
    void _kizilkan_tokatci_bossu_secildi() override { yaz("boss:kizilkan_tokatci"); }
    void _kizilkan_atli_okcu_bossu_secildi() override { yaz("boss:kizilkan_atli_okcu"); }
    void _tarih_kitabi_sayfasi_ekle(int kitap_no) override
    {
        yaz("tarih_kitabi:" + std::to_string(kitap_no));
    }

    int _gunluk_kalan_hak_al(const std::string& tur) override
    {
        auto it = kalan_haklar.find(tur);
        return it != kalan_haklar.end() ? it->second : Zarvenik::_gunluk_kalan_hak_al(tur);
    }
    int _hizli_tamamla_hedefi_al(const std::string& tur, const std::string& irk) override
    {
        return hizli_hedef ? *hizli_hedef : Zarvenik::_hizli_tamamla_hedefi_al(tur, irk);
    }
    motor::Dictionary _hizli_tamamla(const std::string& tur, const std::string& irk, int adet) override
    {
        yaz("hizli_tamamla:" + tur + ":" + irk + ":" + std::to_string(adet));
        return Zarvenik::_hizli_tamamla(tur, irk, adet);
    }

private:
    void ekran(const std::string& cagri, const std::string& ekran_id)
    {
        yaz(cagri);
        if (!eksik.count(cagri.substr(0, cagri.find(':'))))
            _katman_yenile(ekran_id);
    }
};

// A tree with the language service in `dil` and a started battle scene (intro skipped), in a data directory
// of its own so no test sees another's profile.
struct EkranOrtami
{
    motor_test::TempDir dizin;
    std::string onceki_dizin = motor::user_data_dir();
    motor::SceneTree agac;
    RaporSahnesi* sahne = nullptr;

    explicit EkranOrtami(const std::string& dil = "Türkçe")
    {
        motor::set_user_data_dir((dizin.path() / "veri").string());
        agac.add_root_child(std::make_unique<oyun::DilDestegi>());
        oyun::Dil::dil_sec(dil);
        agac.set_meta("introyu_atla", true);
        auto s = std::make_unique<RaporSahnesi>();
        oyun::ana_sahne_dugumlerini_kur(*s);
        sahne = static_cast<RaporSahnesi*>(agac.set_current_scene(std::move(s)));
        sahne->aktif_oyuncu_irki = "ork";
    }
    ~EkranOrtami() { motor::set_user_data_dir(onceki_dizin); }
    EkranOrtami(const EkranOrtami&) = delete;
    EkranOrtami& operator=(const EkranOrtami&) = delete;

    motor::ColorRect* katman() const { return sahne->bolum_secim_katmani.get(); }
    void kare() { agac.process_frame(1.0 / 60.0); }
};

// A source of report entries without a unit on the field.
inline oyun::Asker kaynak(const std::string& taraf, const std::string& tur)
{
    oyun::Asker a;
    a.taraf = taraf;
    a.tur = tur;
    return a;
}

} // namespace rapor_test
