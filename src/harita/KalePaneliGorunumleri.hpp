// What the map's castle panels say and which of their buttons work, worked out from the world, the clock,
// the player's race and the castle, with no nodes: the info panel, the campaign text, the countdown and the
// ready-match bar.
#pragma once

#include "harita/HaritaModeli.hpp"
#include "motor/math.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

class DenemeDunyasiServisi;

// The race's shown name and its castle's title, translated.
std::string harita_irk_adi(std::string_view irk);
std::string kale_sahiplik_basligi(std::string_view irk);
std::string kale_bonus_yazisi(std::string_view tur, std::int64_t oran);
// The time to the next campaign step, hours not wrapped at a day.
std::string kale_geri_sayim_metni(std::int64_t simdi);
// The ready-match bar's text for the player's waiting match.
std::string hazir_mac_yazisi(const motor::Dictionary& mac);

struct PanelSatiri
{
    std::string metin;
    motor::Color renk{1.0f, 1.0f, 1.0f, 1.0f};
    int boyut = 18;
};

// The castle info panel, shown without a world and for the four start castles.
struct BilgiPaneliGorunumu
{
    enum class Islem { savun, saldir, turnuva_tablosu, cik };
    struct Buton
    {
        std::string metin;
        Islem islem;
        bool pasif = false;
    };
    motor::Color serit;
    std::vector<PanelSatiri> satirlar;
    std::vector<Buton> butonlar;
};

struct BilgiPaneliGirdisi
{
    const HaritaKalesi* kale = nullptr;
    std::string oyuncu_irki;
    std::string oyuncu_konumu;
    std::int64_t bonus_kalan = 0;
    bool saldirilabilir = false;
    std::string turnuva_durumu;
};

BilgiPaneliGorunumu bilgi_paneli_gorunumu(const BilgiPaneliGirdisi& g);

// The campaign panel's text and its main button.
struct KampanyaGorunumu
{
    std::string metin;
    std::string buton;
    bool buton_pasif = false;
};

// `bekleyen_mac` is the player's waiting match at the castle (empty when none); `bildirim` the notice of
// the player's last castle action.
KampanyaGorunumu kampanya_gorunumu(const DenemeDunyasiServisi& s, std::string_view kale_id, std::string_view irk,
                                   std::int64_t simdi, std::string_view bildirim,
                                   const motor::Dictionary& bekleyen_mac);

// "HH:MM:SS" of a Unix time in Turkish time.
std::string tr_saati(std::int64_t unix_saniye);

} // namespace oyun
