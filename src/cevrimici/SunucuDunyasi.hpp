// The online world node: the server's world view as the world record under the local world node's name, so
// the world screens read the server's world; nothing is stored or advanced here, and a castle match is
// entered through the server.
#pragma once

#include "ag/DunyaGorunumuAlicisi.hpp"
#include "dunya/DenemeDunyasi.hpp"

#include <string>
#include <string_view>

namespace oyun {

class OyunSunucusu;

class SunucuDunyasi : public DenemeDunyasi, public DunyaGorunumuAlicisi
{
public:
    static constexpr std::string_view ISLEM_TAMAMLANAMADI = "İşlem tamamlanamadı";
    static constexpr std::string_view HATA_PENCERESI = "SUNUCU_DUNYASI_HATASI";

    SunucuDunyasi() = default;
    SunucuDunyasi(std::string dunya_dosyasi, std::string profil_dosyasi)
        : DenemeDunyasi(std::move(dunya_dosyasi), std::move(profil_dosyasi))
    {
    }

    // Each accepted reply's world view; {} (a reset connection) leaves the node not ready.
    void uygula(const motor::Dictionary& dunya_gorunumu) override;

    void baslat() override {}
    // The server advances the world.
    void guncelle() override {}
    bool kaydet() override { return false; }
    bool _json_yaz(const std::string&, const motor::Dictionary&) override { return false; }
    void oyuncuyu_guncelle(const motor::Dictionary&) override {}
    // No local battle right is charged.
    bool deneme_baslat(const std::string&, const motor::Array& = {}, const std::string& = {}) override
    {
        return false;
    }
    motor::Dictionary harita_profilini_esitle(motor::Dictionary profil) override { return profil; }
    // Starts the server entry after the caller got its answer (false).
    bool kale_macina_gir(std::string_view kale_id) override;
    bool aylik_baskina_gir(std::string_view kale_id, std::string_view irk) override;
    // The server records castle matches and plays the unattended ones.
    void kale_macini_bitir(const std::string&, const motor::Dictionary&) override {}
    motor::Task<void> _kale_maclarini_isle() override;
    bool aylik_baskin_sonucunu_kaydet(const motor::Dictionary&, bool) override { return false; }

    motor::Task<void> _sunucuda_kaleye_gir(std::string kale_id);

protected:
    void _ready() override;

private:
    OyunSunucusu* sunucu() const;
    // The information dialog of a refused entry, on the scene on screen.
    void _hata_goster(const std::string& kod);
};

} // namespace oyun
