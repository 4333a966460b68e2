// The long-lived server connection: settings, selected world, game state, revisioned commands one at a time,
// the pending-command file, presence.
#pragma once

#include "ag/SunucuAyarlari.hpp"
#include "motor/node.hpp"
#include "motor/signal.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"

#include <string>

namespace oyun {

class SunucuIstemcisi;
class SurumDenetimi;

class OyunSunucusu : public motor::Node
{
public:
    static constexpr const char* AD = "OyunSunucusu";
    static constexpr const char* AYAR = "sunucu_ayarlar.cfg";
    static constexpr const char* BEKLEYEN = "tam_oyun_bekleyen.json";
    static constexpr const char* KIMLIK = "phone_cloud_identity.json";
    static constexpr const char* DUNYA_DUGUMU = "DenemeDunyasi";
    static constexpr double PRESENCE_ARALIGI = 15.0;

    // Reads the settings and the pending-command file from the per-user data directory and makes the client
    // and the update notice.
    OyunSunucusu();

    SunucuIstemcisi* istemci = nullptr;
    SurumDenetimi* surum_denetimi = nullptr;
    SunucuAyarlari ayarlar;

    motor::Dictionary durum;
    std::string durum_dunyasi;
    std::string durum_kimligi;
    bool bagli = false;
    bool mesgul = false;
    motor::Dictionary bekleyen;
    std::string hata;
    double presence_elapsed = 0.0;
    bool presence_pending = false;

    motor::Signal<> islem_bitti;

    const std::string& dunya() const { return dunya_; }
    // Another world resets the connection; the same one changes nothing.
    void dunya_sec(const std::string& dunya);

    motor::Task<bool> yukle();
    motor::Task<bool> komut(std::string eylem, motor::Array argumanlar = {});
    motor::Task<bool> yeniden_dene();

    // The SHA-256 of provider + ":" + the first of account_id, email and device_secret; empty without one.
    std::string kapsam_anahtari() const;
    // "/v2/worlds/" + the escaped world id + "/game" (the selected world when empty).
    std::string oyun_yolu(const std::string& dunya = {}) const;

    void _baglantiyi_sifirla();
    void _kapsami_esitle();
    bool _bekleyen_uygun_mu();
    static bool _kesin_cevap(const motor::Dictionary& yanit);
    bool _uygula(const motor::Dictionary& yanit, const std::string& dunya, const std::string& kapsam);

    std::string bekleyen_yolu() const { return bekleyen_yolu_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    bool bekleyeni_yaz();
    void bekleyeni_temizle();
    motor::Task<void> presence_gonder();
    void dunya_dugumune_ver(const motor::Dictionary& gorunum);

    std::string dunya_ = "dunya-1";
    std::string bekleyen_yolu_;
};

} // namespace oyun
