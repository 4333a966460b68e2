// Test surroundings of the lobbies, lobby bots and castle duels: match and profile records, a hidden duel
// scene played to its end, and a scene in a tree with a language service that records the screens of other
// parts and stands in for the world node.
#pragma once

#include "modlar/CokOyunculuTestServisi.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace modlar_test {

// A participant as the world hands it over: a race's five units open, its formation and stars.
inline motor::Dictionary katilimci(const std::string& bot_id, const std::string& irk, int yildiz = 1)
{
    motor::Array acik;
    motor::Dictionary yildizlar;
    if (const oyun::Ordu* ordu = oyun::irk_ordusu_bul(irk)) {
        for (std::string_view tur : ordu->birlikler) {
            acik.push_back(std::string(tur));
            yildizlar.set(std::string(tur), motor::Dictionary{{"yildiz", yildiz}});
        }
    }
    motor::Dictionary kayit;
    kayit.set("bot_id", bot_id);
    kayit.set("ad", bot_id + " adı");
    kayit.set("irk", irk);
    kayit.set("acik_askerler", acik);
    kayit.set("asker_duzeni", motor::Array{0, 1, 2, 3, 4});
    kayit.set("asker_gelisimleri", yildizlar);
    kayit.set("teknolojiler", motor::Dictionary());
    kayit.set("klan_teknolojileri", motor::Dictionary());
    return kayit;
}

inline motor::Dictionary mac(const std::string& id, const motor::Dictionary& sol,
                             const motor::Dictionary& sag)
{
    return motor::Dictionary{{"id", id}, {"sol", sol}, {"sag", sag}};
}

// The scene the world's runner makes: duel and fast mode set before anything else, never in a tree.
inline std::unique_ptr<oyun::Zarvenik> gizli_sahne()
{
    auto sahne = std::make_unique<oyun::Zarvenik>();
    sahne->kale_duello_modu = true;
    sahne->kale_duello_hizli = true;
    return sahne;
}

// Awaits turns the way the runner does until the duel is over; the number of turns played.
inline int sonuna_kadar_oyna(oyun::Zarvenik& sahne, int sinir = 1000)
{
    int tur = 0;
    while (!sahne.oyun_bitti && tur < sinir) {
        motor::Task<void> t = sahne.tur_bitir();
        EXPECT_TRUE(t.done()) << "a fast-mode turn must complete within the call";
        ++tur;
    }
    return tur;
}

// A whole hidden duel of a match, with bots on both sides; the result record.
inline motor::Dictionary gizli_duello(const motor::Dictionary& m)
{
    auto sahne = gizli_sahne();
    sahne->kale_duello_baslat(m, true);
    sonuna_kadar_oyna(*sahne);
    return sahne->kale_duello_sonuc;
}

// Records the screens of other parts and answers as a world node when `dunya` is set.
class KayitciSahne : public oyun::Zarvenik
{
public:
    std::vector<std::string> cagrilar;
    std::unique_ptr<motor::Node> dunya;
    motor::Array dunya_botlari;
    motor::Array arena_adaylari;
    std::vector<std::string> boss_hakki_olanlar;
    int arena_kahraman_sayisi = 0;
    bool arena_hakki = true;
    std::vector<std::pair<std::string, motor::Dictionary>> biten_maclar;

    void yaz(const std::string& c) { cagrilar.push_back(c); }

    motor::Node* _deneme_dunyasi_al() override { return kale_duello_modu ? nullptr : dunya.get(); }
    motor::Node* _hazir_dunya_dugumu_al() override { return dunya.get(); }
    void _deneme_oyuncularini_goster(const std::string& irk, int sayfa) override
    {
        yaz("deneme_oyunculari:" + irk + ":" + std::to_string(sayfa));
    }
    motor::Array _dunya_bot_profilleri_al(motor::Node*) override { return dunya_botlari; }
    motor::Array _dunya_arena_adaylari_al(motor::Node*, int grup) override
    {
        yaz("arena_adaylari:" + std::to_string(grup));
        return arena_adaylari;
    }
    motor::Dictionary _dunya_bot_al(motor::Node*, const std::string& id) override
    {
        for (const motor::Variant& p : dunya_botlari)
            if (p.as_dictionary().get_string("bot_id") == id)
                return p.as_dictionary();
        return {};
    }
    bool _dunya_bot_boss_hakki_var(motor::Node*, const motor::Dictionary& profil) override
    {
        const std::string id = profil.get_string("bot_id");
        return std::find(boss_hakki_olanlar.begin(), boss_hakki_olanlar.end(), id) !=
               boss_hakki_olanlar.end();
    }
    void _dunya_kale_macini_bitir(motor::Node*, const std::string& id,
                                  const motor::Dictionary& sonuc) override
    {
        biten_maclar.emplace_back(id, sonuc);
    }
    void _dunya_canli_kale_oyunu_ayarla(motor::Node*) override { yaz("canli_kale_oyunu"); }
    int _arena_kahraman_sayisi_al() override { return arena_kahraman_sayisi; }
    bool _deneme_savas_hakki_kullan(const std::string& tur, const motor::Array& ids,
                                    const std::string& bilet) override
    {
        yaz("hak:" + tur);
        return tur != "arena" || arena_hakki ? Zarvenik::_deneme_savas_hakki_kullan(tur, ids, bilet) : false;
    }
    void _harita_boss_savasini_yukle(const std::string& boss, int zorluk) override
    {
        yaz("harita_boss_savasi:" + boss + ":" + std::to_string(zorluk));
    }
    void _harita_bosslari_ekrani_ac() override { yaz("harita_bosslari"); }
    void _arena_ekrani_ac() override { yaz("arena"); }
    void _bolum_secim_ekrani_olustur() override { yaz("ana_menu"); }
};

// A scene with the main scene's nodes in a tree, the shipped catalogue behind a language service and its own
// data folder.
class SahneTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_user_data_dir((dizin_.path() / "veri").string());
        agac_.add_root_child(
            std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
    }
    void TearDown() override
    {
        agac_.set_current_scene(nullptr);
        motor::set_user_data_dir({});
    }

    // Makes the scene current (its start-up runs) and steps one frame.
    template <class T = KayitciSahne> T* baslat(std::unique_ptr<T> sahne = std::make_unique<T>())
    {
        agac_.set_meta("introyu_atla", true);
        oyun::ana_sahne_dugumlerini_kur(*sahne);
        T* s = static_cast<T*>(agac_.set_current_scene(std::move(sahne)));
        kare();
        return s;
    }
    void kare(double sure = 1.0 / 60.0) { agac_.process_frame(sure); }

    // Presses a button of the current menu layer by name and runs the frame that frees the old layer.
    bool bas(oyun::Zarvenik& sahne, std::string_view ad)
    {
        const bool basildi = motor::press_button(sahne.bolum_secim_katmani.get(), ad);
        kare();
        return basildi;
    }

    motor_test::TempDir dizin_;
    motor::SceneTree agac_;
};

} // namespace modlar_test
