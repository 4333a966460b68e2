// Test surroundings for the language layer: a catalogue file, a user directory, the locale and a tree.
#pragma once

#include "yerellestirme/DilDestegi.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace dil_test {

// Sets (or, with nullptr, removes) an environment variable for one test.
class OrtamDegiskeni
{
public:
    OrtamDegiskeni(const char* ad, const char* deger) : ad_(ad)
    {
        if (const char* eski = std::getenv(ad))
            eski_ = eski;
        if (deger)
            setenv(ad, deger, 1);
        else
            unsetenv(ad);
    }
    ~OrtamDegiskeni()
    {
        if (eski_)
            setenv(ad_, eski_->c_str(), 1);
        else
            unsetenv(ad_);
    }
    OrtamDegiskeni(const OrtamDegiskeni&) = delete;
    OrtamDegiskeni& operator=(const OrtamDegiskeni&) = delete;

private:
    const char* ad_;
    std::optional<std::string> eski_;
};

// A small catalogue with the cases the service must handle.
inline constexpr const char* ORNEK_KATALOG = R"({
    "devam": {"tr": "DEVAM", "en": "CONTINUE", "ar": "متابعة", "zh_CN": "继续"},
    "yalniz_tr": {"tr": "Sadece Türkçe 3/4"},
    "cift_ilk": {"tr": "Çift", "en": "First"},
    "cift_son": {"tr": "Çift", "en": "Second"},
    "hak": {"tr": "Kalan günlük hak: %d", "en": "Daily rights left: %d", "ar": "الحقوق اليومية المتبقية: %d"},
    "uye": {"tr": "%s • %d üye", "en": "%s • %d members"},
    "seviye": {"tr": "%s klanı seviye %d oldu", "en": "Clan %s reached level %d"},
    "katildi": {"tr": "Oyuncu %s klana katıldı.\n", "en": "Player %s joined the clan.\n"},
    "kayitli": {"tr": "Zaten kayıtlısın: ", "en": "Already registered: "},
    "bot": {"tr": "İyiyim :) Askerlerimi hazırlıyorum. Benim tarzım: ", "en": "I'm fine :) My style: "},
    "saldirgan": {"tr": "Saldırgan", "en": "Aggressive"},
    "ork": {"tr": "ORK", "en": "ORC"},
    "okcu": {"tr": "Osmanlı Okçu", "en": "Ottoman Archer", "ar": "رامٍ عثماني"}
})";

// A temporary user directory (no profile unless written), a catalogue file and a fixed locale.
class DilOrtami
{
public:
    explicit DilOrtami(std::string katalog = ORNEK_KATALOG, const char* lang = "tr_TR.UTF-8")
        : lc_all_("LC_ALL", nullptr), lc_messages_("LC_MESSAGES", nullptr), lang_("LANG", lang)
    {
        motor::set_user_data_dir((dizin_.path() / "veri").string());
        dosya_yaz("metinler.json", katalog);
    }
    ~DilOrtami() { motor::set_user_data_dir(""); }

    void dosya_yaz(const std::string& ad, const std::string& icerik) const
    {
        std::ofstream(dizin_ / ad, std::ios::binary) << icerik;
    }
    void profil_yaz(const std::string& icerik) const
    {
        std::ofstream(motor::user_path("oyuncu_profili.json"), std::ios::binary) << icerik;
    }
    std::string katalog_yolu() const { return dizin_ / "metinler.json"; }
    std::string yol(const std::string& ad) const { return dizin_ / ad; }

    // Puts a language service under the tree's root, as the program does at start.
    oyun::DilDestegi* servis_kur(motor::SceneTree& agac, std::string katalog_dosyasi = {}) const
    {
        if (katalog_dosyasi.empty())
            katalog_dosyasi = katalog_yolu();
        auto s = std::make_unique<oyun::DilDestegi>(katalog_dosyasi);
        return static_cast<oyun::DilDestegi*>(agac.add_root_child(std::move(s)));
    }

private:
    motor_test::TempDir dizin_;
    OrtamDegiskeni lc_all_, lc_messages_, lang_;
};

} // namespace dil_test
