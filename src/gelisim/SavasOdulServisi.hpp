// Stateless reward tables: the chapter-boss victory reward and the arena's points and ranking.
#pragma once

#include "motor/variant.hpp"

#include <array>
#include <string>
#include <string_view>

namespace oyun {

class SavasOdulServisi
{
public:
    SavasOdulServisi() = delete;

    static constexpr std::array<std::string_view, 5> BOSSLAR = {
        "kizilkan_azap", "kizilkan_okcu", "kizilkan_akinci", "kizilkan_tokatci", "kizilkan_atli_okcu"};

    // {"teknoloji", "asker_parcasi", "ilk"} for a chapter boss, appending it to `ilk_zaferler` on its first
    // win; an empty record for a kind outside BOSSLAR.
    static motor::Dictionary boss_odulu(const std::string& boss_turu, motor::Array& ilk_zaferler);

    // Books one arena match ("galibiyet" or "yenilgi" for the attacker, or "berabere") into both players'
    // ranking rows of `kayitlar` and answers the attacker's {"teknoloji", "puan"}; an empty record for an
    // unknown result or a missing or shared id.
    static motor::Dictionary arena_sonucu(motor::Dictionary& kayitlar, const motor::Dictionary& saldiran,
                                          const motor::Dictionary& savunan, const std::string& sonuc);

    // Copies of the group's ranking rows, best first: points, then completed level (both descending), then
    // "sort_id" (or "id") in plain byte order.
    static motor::Array arena_siralamasi(const motor::Dictionary& kayitlar, int grup);
};

} // namespace oyun
