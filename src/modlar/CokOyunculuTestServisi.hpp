// CokOyunculuTestServisi: the local team-lobby service the battle scene makes at start-up.
#pragma once

#include "motor/rng.hpp"
#include "motor/variant.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

// Lobby records and their members are dictionaries (the lobby screen, the battle and the online copy read
// them by key). The service keeps a random source of its own, so lobby draws (bot picks) never shift the
// battle's or the game's sequence.
class CokOyunculuTestServisi
{
public:
    static constexpr std::array<std::string_view, 4> IRKLAR = {"ork", "elf", "nekromans", "iblis"};

    // The team name of a race ("Orklar"); empty for any other key. Turkish, translated when shown.
    static std::string_view irk_adi(std::string_view irk);
    // Seats of a lobby kind: "boss" 4, "pvp" 2, "kale" 8, any other kind 2.
    static int lobi_boyutu(std::string_view lobi_turu);

    // Seed 0 (the default) seeds the source from the clock.
    explicit CokOyunculuTestServisi(std::uint64_t tohum = 0);

    // A new lobby led by one player in seat 1; every call counts, whatever the kind.
    motor::Dictionary lobi_olustur(const std::string& lobi_turu, const std::string& lider_adi,
                                   const std::string& lider_irki);
    // Fills the free seats with profiles not yet seated, each picked at random; the lobby (shared, changed in
    // place) says its invitations went out even when nobody was left to invite.
    void rastgele_botlari_davet_et(motor::Dictionary lobi, const motor::Array& bot_profilleri);
    // Every bot member becomes ready; the lobby is ready when its seats are full.
    void bot_davetlerini_kabul_et(motor::Dictionary lobi) const;
    // Every seat taken and every member ready.
    bool lobi_hazir_mi(const motor::Dictionary& lobi) const;

    motor::Rng rng;
    int lobi_sayaci = 0;
};

} // namespace oyun
