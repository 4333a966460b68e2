// The commander panel's rows and rules and the replay panel's frames and autoplay, with no nodes.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oyun {

// ---- Commander assignment ----

struct KomutanSatiri
{
    std::string oyuncu;    // the member's id
    std::string ad_yazisi; // name and completed level
    bool ek_tur = false;   // a toggle for the extra turn's picks, else a drop-down of opponents
    bool secili = false;   // the toggle's state
    // The drop-down's entries: shown text and value (empty: automatic).
    std::vector<std::pair<std::string, std::string>> secenekler;
    int secili_sira = 0;
};

struct KomutanPaneliGorunumu
{
    std::string baslik;
    std::string bilgi;
    std::vector<KomutanSatiri> satirlar;
};

// The panel as built from the front `cephe` for the race.
KomutanPaneliGorunumu komutan_paneli_gorunumu(const motor::Dictionary& cephe, std::string_view irk,
                                              std::string_view kale_id);
std::string komutan_zaman_yazisi(const motor::Dictionary& cephe, std::int64_t simdi);
// Only the race's own commander may change anything, and only while a preparation runs.
bool komutan_kontrolleri_acik(const motor::Dictionary& cephe, std::string_view irk, std::int64_t simdi);
bool ek_secimde_mi(const motor::Dictionary& cephe, std::string_view irk, std::string_view oyuncu);
// The drop-down entry of the member's stored opponent (0, automatic, when he has none).
int atama_sirasi(const motor::Dictionary& cephe, std::string_view irk, std::string_view oyuncu,
                 const std::vector<std::pair<std::string, std::string>>& secenekler);

// ---- Replays ----

class KaleTekrarModeli
{
public:
    static constexpr double ADIM_SURESI = 0.8;

    // Finished, and its result holds at least one frame (forfeits have none).
    static bool oynatilabilir(const motor::Dictionary& mac);
    static std::string secenek_yazisi(const motor::Dictionary& mac);

    // The replayable matches among `tum_maclar`, in their order.
    void kur(const motor::Array& tum_maclar);
    void mac_sec(std::size_t n);
    int kare_sayisi() const { return static_cast<int>(kareler.size()); }
    std::string bilgi_yazisi() const;

    struct Birim
    {
        std::string tur;
        std::string taraf;
        std::int64_t slot = 1;
        std::int64_t konum = 1;
        std::int64_t can = 0;
    };
    std::vector<Birim> birimler() const;

    // One frame of autoplay: the frame to move to once its time has come, else -1. At the last frame the
    // autoplay stops by itself.
    int adim(double sure);

    std::vector<motor::Dictionary> maclar;
    motor::Array kareler;
    int index = 0;
    bool oynuyor = false;
    double bekleme = 0.0;
};

} // namespace oyun
