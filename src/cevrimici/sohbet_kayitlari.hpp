// Reading the chat out of server data: the chat lines of a world view, the messages another player may be
// reported for, and the chat-safety record's fields.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oyun::sohbet {

// "HH:MM" of a Unix time read as Turkish time of day (UTC + 3 hours).
std::string tr_saati(std::int64_t zaman);

// A player's `ad` in the world view's `oyuncular`, or the id itself.
std::string oyuncu_adi(const motor::Dictionary& dunya_gorunumu, const std::string& kimlik);

// Channel → list of "[HH:MM] name: body" lines, oldest first, for a reader of race `irk` and language `dil`;
// "irk" and "klan" messages of other races are left out. `sen` is the reader's own name as shown.
motor::Dictionary satirlar(const motor::Dictionary& dunya_gorunumu, std::string_view irk,
                           std::string_view dil, const std::string& sen);

// A message another player sent that carries a report id.
struct Bildirilebilir
{
    motor::Dictionary mesaj;
    std::string etiket;   // "name: text", cut to MESAJ_KESITI characters
    std::string mesaj_id; // its safety_message_id as text
    std::string gonderen; // its `ad` as text
};
inline constexpr std::size_t MESAJ_KESITI = 110;
std::vector<Bildirilebilir> bildirilebilirler(const motor::Dictionary& dunya_gorunumu,
                                              const std::string& aktor_id);

// A value sent back as text: strings as they are, whole numbers without a fraction, nothing for null.
std::string metin_olarak(const motor::Variant& deger);

// The record's rules must be accepted before sending (a missing or non-boolean `required` counts as yes).
bool kurallar_zorunlu(const motor::Dictionary& kayit);
// The blocked players' ids as text, empty ones left out.
std::vector<std::string> engellenenler(const motor::Dictionary& kayit);

} // namespace oyun::sohbet
