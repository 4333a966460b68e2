// Test surroundings of the start-up: a temporary data directory, a fixed locale, and a battle scene that
// records the start-up's steps.
#pragma once

#include "dil/dil_ortami.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "motor/variant.hpp"
#include "sahne/zarvenik.hpp"

#include <memory>
#include <string>
#include <vector>

namespace baslangic_test {

// Each test gets its own data directory (so no profile unless it writes one) and a Turkish device locale.
class Ortam
{
public:
    Ortam() : lc_all_("LC_ALL", nullptr), lc_messages_("LC_MESSAGES", nullptr), lang_("LANG", "tr_TR.UTF-8")
    {
        onceki_ = motor::user_data_dir();
        motor::set_user_data_dir((dizin_.path() / "veri").string());
    }
    ~Ortam() { motor::set_user_data_dir(onceki_); }
    Ortam(const Ortam&) = delete;
    Ortam& operator=(const Ortam&) = delete;

    const motor_test::TempDir& dizin() const { return dizin_; }

private:
    motor_test::TempDir dizin_;
    dil_test::OrtamDegiskeni lc_all_, lc_messages_, lang_;
    std::string onceki_;
};

using Kayit = std::vector<std::string>;

// The battle scene with the main scene's nodes whose steps write their names into a log that may outlive
// the scene. Steps of later subsystems only record; the start-up's own steps record and then run.
class KayitciSahne : public oyun::Zarvenik
{
public:
    explicit KayitciSahne(std::shared_ptr<Kayit> kayit = std::make_shared<Kayit>()) : kayit_(std::move(kayit))
    {
        oyun::ana_sahne_dugumlerini_kur(*this);
    }

    Kayit& kayit() { return *kayit_; }
    std::shared_ptr<Kayit> kayit_paylas() const { return kayit_; }

    // What the steps saw.
    bool sonuc_yazisi_ordu_cubugundan_once = false; // sonuc_label existed when the army bar was built
    bool sonuc_dugumleri_enerjiden_once = false; // all four result and building nodes before the energy bar
    bool lobi_servisi_ordu_cubugundan_once = false;
    motor::Dictionary duello_maci;
    bool duello_otomatik = true;
    std::string baskin_turu;
    int baskin_seviyesi = -1;
    // The profile load (recorded, no file read) puts this into the pending map-castle battle.
    motor::Dictionary profildeki_kale_savasi;

#define KAYDET(AD)                                                                                           \
    void AD() override                                                                                       \
    {                                                                                                        \
        yaz(#AD);                                                                                            \
    }
    KAYDET(_savas_muzigini_hazirla)
    KAYDET(_bekleme_muzigini_hazirla)
    KAYDET(_ses_efektlerini_hazirla)
    KAYDET(_bekleme_muzigini_baslat)
    KAYDET(_bekleme_muzigini_durdur)
    KAYDET(_ust_slot_secildi)
    KAYDET(_alt_slot_secildi)
    KAYDET(_ekstra_slot_butonlarini_olustur)
    KAYDET(_enerji_gorunumunu_guncelle)
    KAYDET(_savas_arkaplanini_olustur)
    KAYDET(_oyuncu_ana_kale_gorselini_guncelle)
    KAYDET(_kale_portal_kutularini_seffaflastir)
    KAYDET(_bolum_ui_olustur)
    KAYDET(_kale_canlarini_guncelle)
    KAYDET(_slot_numaralarini_gizle)
    KAYDET(_normal_slot_pozisyonlarini_kaydet)
    KAYDET(_normal_savas_slotlarini_goster)
    KAYDET(_deneme_dunyasini_esitle)
    KAYDET(_savas_raporu_devam_pressed)
    KAYDET(_harita_kale_savasi_lobisini_ac)
#undef KAYDET

    motor::Task<void> tur_bitir() override
    {
        yaz("tur_bitir");
        co_return;
    }
    void _asker_secim_ui_olustur() override
    {
        yaz("_asker_secim_ui_olustur");
        sonuc_yazisi_ordu_cubugundan_once = static_cast<bool>(sonuc_label);
        lobi_servisi_ordu_cubugundan_once = cok_oyunculu_test_servisi != nullptr;
    }
    void _enerji_ui_olustur() override
    {
        yaz("_enerji_ui_olustur");
        sonuc_dugumleri_enerjiden_once =
            sonuc_label && sonuc_devam_butonu && ork_kale_label && osmanli_portal_label;
    }
    void _yerel_oyuncu_profilini_yukle() override
    {
        yaz("_yerel_oyuncu_profilini_yukle");
        if (!profildeki_kale_savasi.empty())
            bekleyen_harita_kale_savasi = profildeki_kale_savasi;
    }
    void kale_duello_baslat(const motor::Dictionary& mac, bool otomatik) override
    {
        yaz("kale_duello_baslat");
        duello_maci = mac;
        duello_otomatik = otomatik;
    }
    void _kale_baskini_savasini_yukle(const std::string& tur, int seviye) override
    {
        yaz("_kale_baskini_savasini_yukle");
        baskin_turu = tur;
        baskin_seviyesi = seviye;
    }

    // The start-up's own steps run as written after being recorded.
    void _savas_dilini_yenile() override
    {
        yaz("_savas_dilini_yenile");
        Zarvenik::_savas_dilini_yenile();
    }
    void _oyuncu_giris_ekrani_olustur() override
    {
        yaz("_oyuncu_giris_ekrani_olustur");
        Zarvenik::_oyuncu_giris_ekrani_olustur();
    }
    void _intro_kapagini_goster() override
    {
        yaz("_intro_kapagini_goster");
        Zarvenik::_intro_kapagini_goster();
    }
    void _intro_ekranini_goster() override
    {
        yaz("_intro_ekranini_goster");
        Zarvenik::_intro_ekranini_goster();
    }
    void _introyu_bitir() override
    {
        yaz("_introyu_bitir");
        Zarvenik::_introyu_bitir();
    }

private:
    void yaz(const char* ad)
    {
        kayit_->push_back(ad);
    }
    std::shared_ptr<Kayit> kayit_;
};

// Adds a recording scene as the tree's current scene (its start-up runs) and returns it.
inline KayitciSahne* sahne_kur(motor::SceneTree& agac, std::unique_ptr<KayitciSahne> sahne = nullptr)
{
    if (!sahne)
        sahne = std::make_unique<KayitciSahne>();
    return static_cast<KayitciSahne*>(agac.set_current_scene(std::move(sahne)));
}

inline int sayisi(const Kayit& kayit, const std::string& ad)
{
    int n = 0;
    for (const std::string& s : kayit)
        n += s == ad ? 1 : 0;
    return n;
}

} // namespace baslangic_test
