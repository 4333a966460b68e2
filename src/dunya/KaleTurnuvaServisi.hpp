// The castle tournament rules: the matches between the races that reach a castle, match results, and the
// winner by wins with the fewest-castles tie-break. Stateless: every operation works on the record it is given.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

class KaleTurnuvaServisi
{
public:
    // The most matches a tournament holds.
    static constexpr int AZAMI_MAC_SAYISI = 60;
    // Players in one team.
    static constexpr int TAKIM_BOYUTU = 4;

    // Tournament states.
    static constexpr std::string_view MACLAR_BEKLENIYOR = "maclar_bekleniyor";
    static constexpr std::string_view YETERSIZ_IRK = "yetersiz_irk";
    static constexpr std::string_view FINAL_BEKLENIYOR = "final_bekleniyor";
    static constexpr std::string_view TAMAMLANDI = "tamamlandi";

    // A new tournament of the races that reach the castle (trimmed; blanks, "osmanli" and repeats dropped),
    // created now. The counts are race -> whole number; without player counts every race brings one team.
    motor::Dictionary turnuva_olustur(const std::string& kale_id, const std::vector<std::string>& ulasan_irklar,
                                      const motor::Dictionary& kale_sayilari = {},
                                      const motor::Dictionary& oyuncu_sayilari = {}) const;

    // Books the winner of match `mac_indexi` into the tournament (changed in place) and decides it after its
    // last match. False, with nothing changed, when the tournament is not waiting for matches, the index is
    // outside the list, the match was played or the winner is not one of its two races.
    bool mac_sonucunu_kaydet(motor::Dictionary& turnuva, std::int64_t mac_indexi, const std::string& kazanan) const;

    // Teams of a race that brings that many players.
    static int takim_sayisi(std::int64_t oyuncu);

private:
    // Once every match is played: the winner, or the finalists of a tie.
    static void sonuclandir(motor::Dictionary& turnuva);
};

} // namespace oyun
