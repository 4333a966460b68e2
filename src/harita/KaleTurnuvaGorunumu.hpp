// The castle tournament of a map without a world, worked out with no nodes: the races that reach a castle,
// each race's castles, the status line, the player's next match and one page of the tournament table.
#pragma once

#include "motor/math.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// The castle's owner first, then the owners of its road-joined castles in that order; the Ottomans, empty
// owners and repeats are left out.
std::vector<std::string> kale_savasina_ulasan_irklar(std::string_view sahip,
                                                     const std::vector<std::string>& bagli_sahipler);

// Castles held by "ork", "elf", "nekromans" and "iblis", in that order, each from 0; `sahipler` are the
// current owners of every castle of the map.
motor::Dictionary irk_kale_sayilari(const std::vector<std::string>& sahipler);

// The status line of a castle's tournament, translated; an empty record is a war not yet started.
std::string kale_turnuva_durum_yazisi(const motor::Dictionary& turnuva);

// The first match in list order that is not played and that the race plays in; -1 when none.
std::int64_t siradaki_mac_indexi(const motor::Dictionary& turnuva, std::string_view irk);

struct TurnuvaSatiri
{
    std::string metin;
    motor::Color renk{1.0f, 1.0f, 1.0f, 1.0f};
};

struct TurnuvaTablosuGirdisi
{
    std::string kale_id;
    // Empty when the castle has no tournament.
    motor::Dictionary turnuva;
    int sayfa = 0;
    // The races' castle counts now.
    motor::Dictionary kale_sayilari;
    // Whether the player joined this castle's war.
    bool katildi = false;
    std::string oyuncu_irki;
};

// One page of the tournament table, every text translated.
struct TurnuvaTablosuGorunumu
{
    static constexpr int SAYFA_BASINA_MAC = 7;

    std::string baslik;
    bool turnuva_var = false;
    // Without a tournament: the one line that says so.
    std::string bos_yazisi;
    std::vector<TurnuvaSatiri> irk_satirlari;
    TurnuvaSatiri durum;
    std::vector<TurnuvaSatiri> mac_satirlari;
    TurnuvaSatiri sayfa_yazisi;
    // The page shown, limited to the pages there are.
    int sayfa = 0;
    int sayfa_sayisi = 1;
    bool onceki_pasif = true;
    bool sonraki_pasif = true;
    std::int64_t siradaki_mac = -1;
    bool katil_pasif = true;
};

TurnuvaTablosuGorunumu kale_turnuva_tablosu_gorunumu(const TurnuvaTablosuGirdisi& g);

} // namespace oyun
