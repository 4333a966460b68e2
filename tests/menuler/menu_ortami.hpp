// Test surroundings of the entry screens and the hub: a data folder of its own, the shipped catalogue
// behind a language service, a battle scene with the main scene's nodes and a scene that records the
// screens it is asked to open.
#pragma once

#include "yerellestirme/DilDestegi.hpp"
#include "motor/files.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace menu_test {

// Answers the hub's counters with fixed numbers and records, instead of opening, every screen the entry
// screens and the hub lead to (the entry flow's own screens stay real).
class KayitciSahne : public oyun::Zarvenik
{
public:
    std::vector<std::string> cagrilar;
    std::map<std::string, int> kalan_haklar = {{"boss", 3}, {"devriye", 7}, {"hikaye", 9}};
    bool egitim_kaydedici = false;
    bool cevrimici = false;
    std::string avatar_resmi; // returned for every unit when set
    std::vector<std::string> avatar_istekleri;

    int _gunluk_kalan_hak_al(const std::string& tur) override
    {
        auto it = kalan_haklar.find(tur);
        return it == kalan_haklar.end() ? 0 : it->second;
    }
    std::string _profil_avatar_gorsel_yolu_al(const std::string& asker_turu) override
    {
        avatar_istekleri.push_back(asker_turu);
        return avatar_resmi;
    }
    bool _egitim_tamamla_var_mi() const override { return egitim_kaydedici; }
    void _egitim_tamamla(const std::string& egitim) override { cagrilar.push_back("egitim:" + egitim); }
    bool _oyunculari_ac_var_mi() const override { return cevrimici; }
    void _oyunculari_ac() override { cagrilar.push_back("oyuncular"); }
    void _arena_siralamasini_ac() override { cagrilar.push_back("arena_siralamasi"); }
    void _arena_ekrani_ac() override { cagrilar.push_back("arena"); }
    void _birlik_ansiklopedisi_ac(const std::string& kategori) override
    {
        cagrilar.push_back("birlikler:" + kategori);
    }
    void _mesajlasma_ekrani_ac(const std::string& kanal) override { cagrilar.push_back("mesajlar:" + kanal); }
    void _profil_ekrani_ac() override { cagrilar.push_back("profil"); }
    void _hikaye_klasoru_ekrani_ac() override { cagrilar.push_back("hikaye"); }
    void _asi_komutanlar_ekrani_ac() override { cagrilar.push_back("asi"); }
    void _harita_bosslari_ekrani_ac() override { cagrilar.push_back("harita_bosslari"); }
    void _osmanli_devriyesi_ekrani_ac() override { cagrilar.push_back("devriye"); }
    void _teknoloji_ekrani_ac() override { cagrilar.push_back("teknoloji"); }
    void _odul_envanteri_ekrani_ac() override { cagrilar.push_back("ordu_gelisimi"); }
    void _klan_ekrani_ac() override { cagrilar.push_back("klan"); }
    void _giris_odulu_ekrani_ac() override { cagrilar.push_back("giris_odulu"); }
    void _introyu_bitir() override
    {
        cagrilar.push_back("intro_bitti");
        Zarvenik::_introyu_bitir();
    }
};

class MenuTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_user_data_dir(veri_dizini());
        agac_.add_root_child(
            std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
    }
    void TearDown() override
    {
        agac_.set_current_scene(nullptr);
        motor::set_user_data_dir({});
    }

    std::string veri_dizini() const { return (dizin_.path() / "veri").string(); }

    // Makes `sahne` the current scene with the main scene's nodes, which runs the start-up.
    template <class T = KayitciSahne> T* baslat(std::unique_ptr<T> sahne = std::make_unique<T>())
    {
        // The splash would cover the first screen for three seconds; the start-up takes the key away.
        agac_.set_meta("introyu_atla", true);
        oyun::ana_sahne_dugumlerini_kur(*sahne);
        T* s = static_cast<T*>(agac_.set_current_scene(std::move(sahne)));
        kare();
        return s;
    }

    void kare(double sure = 1.0 / 60.0) { agac_.process_frame(sure); }

    // The menu layer shown now, checked to be the one node of its name under the scene with no replaced
    // layer left (they are freed after the frame that replaced them).
    motor::ColorRect* katman(oyun::Zarvenik& sahne)
    {
        motor::ColorRect* k = sahne.bolum_secim_katmani.get();
        if (!k) {
            ADD_FAILURE() << "no menu layer";
            return nullptr;
        }
        int ayni_adli = 0, eski = 0;
        for (int i = 0; i < sahne.child_count(); ++i) {
            const std::string& ad = sahne.child(i)->name();
            ayni_adli += ad == k->name();
            eski += ad.starts_with("ESKI_KATMAN_");
        }
        EXPECT_EQ(ayni_adli, 1) << k->name();
        EXPECT_EQ(eski, 0) << "replaced layers still under the scene";
        return k;
    }
    std::string katman_adi(oyun::Zarvenik& sahne)
    {
        motor::ColorRect* k = katman(sahne);
        return k ? k->name() : std::string();
    }

    // Presses a button of the current layer by name and runs the frame that frees the old layer.
    bool bas(oyun::Zarvenik& sahne, std::string_view ad)
    {
        const bool basildi = motor::press_button(sahne.bolum_secim_katmani.get(), ad);
        kare();
        return basildi;
    }

    motor::Dictionary profil_dosyasi() const
    {
        const auto icerik = motor::fs::read_file(motor::user_path("oyuncu_profili.json"));
        if (!icerik)
            return {};
        const auto belge = motor::json::parse(*icerik);
        return belge && belge->is_dictionary() ? belge->as_dictionary() : motor::Dictionary();
    }

    motor_test::TempDir dizin_;
    motor::SceneTree agac_;
};

} // namespace menu_test
