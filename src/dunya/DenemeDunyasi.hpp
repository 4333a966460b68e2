// The world node "DenemeDunyasi": loads and saves the world file, advances the world once a second, hands
// castle duels and raid attempts to the battle scene and plays the duels nobody attends in a hidden scene.
#pragma once

#include "dunya/AylikBaskinServisi.hpp"
#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/DenemeDunyasiVerisi.hpp"
#include "dunya/DunyaMetni.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "motor/node.hpp"
#include "motor/signal.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

class Zarvenik;

// The online world node replaces this one under the same name and overrides the virtual operations.
class DenemeDunyasi : public motor::Node
{
public:
    using SERVIS = DenemeDunyasiServisi;
    using VERI = DenemeDunyasiVerisi;
    using DUELLO = KaleDuelloServisi;
    using AYLIK = AylikBaskinServisi;

    static constexpr std::string_view DUGUM_ADI = "DenemeDunyasi";
    static constexpr std::string_view DUNYA_DOSYASI = "deneme_dunyasi.json";
    static constexpr std::string_view PROFIL_DOSYASI = "oyuncu_profili.json";
    // The battle scene's name in the scene registry.
    static constexpr std::string_view SAVAS_SAHNESI = "zarvenik";
    // Scene-tree metadata of the hand-overs to the battle scene.
    static constexpr std::string_view DUELLO_MAC_ANAHTARI = "kale_duello_mac";
    static constexpr std::string_view AYLIK_BASKIN_ANAHTARI = "aylik_baskin";
    // Console lines of the start-up and of the saves.
    static constexpr std::string_view DUNYA_OKUNAMADI = "Deneme dünyası okunamadı; mevcut kayıt sıfırlanmadı.";
    static constexpr std::string_view YEDEK_OKUNAMADI = "Profil yedeği okunamadı; yeni profil oluşturulmadı.";
    static constexpr std::string_view BOZUK_KAYIT = "Bozuk kayıt korunuyor: ";
    static constexpr std::string_view KAYIT_TAMAMLANAMADI = "Kayıt tamamlanamadı: ";

    // The paths default to the two files in the per-user data directory.
    DenemeDunyasi();
    DenemeDunyasi(std::string dunya_dosyasi, std::string profil_dosyasi);
    ~DenemeDunyasi() override;

    std::string dunya_yolu;
    std::string profil_yolu;
    SERVIS servis;
    bool hazir = false;
    double bekleme = 0.0;
    bool kale_isleniyor = false;
    bool kale_kosucusu_aktif = false;
    // The battle scene of the player's live duel, set by that scene.
    motor::Weak<motor::Node> canli_kale_oyunu;
    // Makes the hidden battle scene of the match runner; the main battle scene unless a test sets another.
    std::function<std::unique_ptr<Zarvenik>()> gizli_sahne_olustur;

    // Raised after the world changed through the clock, a duel result or a raid result.
    motor::Signal<> degisti;

    virtual void baslat();
    virtual void guncelle();
    virtual bool kaydet();
    virtual bool _json_yaz(const std::string& yol, const motor::Dictionary& belge);
    // The record's computer players (none in a local world).
    motor::Array profiller() const;
    virtual void oyuncuyu_guncelle(const motor::Dictionary& kayit);
    virtual bool deneme_baslat(const std::string& tur, const motor::Array& bot_kimlikleri = {},
                               const std::string& bilet = {});
    int kalan(const std::string& tur) const;
    virtual motor::Dictionary harita_profilini_esitle(motor::Dictionary profil);
    // The window was asked to close: save a ready world.
    void kapanis_istegi();

    // The player's joinable match (at that castle when one is given), or empty.
    motor::Dictionary oyuncu_kale_maci(std::string_view kale_id = {}) const;
    virtual bool kale_macina_gir(std::string_view kale_id);
    virtual void kale_macini_bitir(const std::string& kimlik, const motor::Dictionary& sonuc);
    // The hidden match runner.
    virtual motor::Task<void> _kale_maclarini_isle();
    virtual bool aylik_baskina_gir(std::string_view kale_id, std::string_view irk);
    virtual bool aylik_baskin_sonucunu_kaydet(const motor::Dictionary& deneme, bool kazandi);

    // The fresh player profile written once per world.
    static motor::Dictionary taze_profil();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    bool _gizli_sahne_hazirla(motor::Weak<Zarvenik>& gizli);
    // The record was loaded from the world file or made new: only then may it replace the file.
    bool kayit_kuruldu = false;
    // The bytes last read from or written to the world file. A file that still holds exactly them reads as
    // a JSON object, so the save need not parse the whole world again to know it may replace it.
    std::string bilinen_dunya_metni;
    DunyaMetni dunya_metni;
};

// The world node behind a node pointer (what _deneme_dunyasi_al answers), or null.
DenemeDunyasi* deneme_dunyasi(motor::Node* dugum);

} // namespace oyun
