// Quick chat phrases: ten fixed phrases sent by id and shown in the language of whoever reads them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace oyun {

struct HazirMesaj
{
    std::string_view kimlik;
    bool target; // the phrase names a castle at "{castle}"
    std::string_view tr, en, ar, zh;
};

struct HazirMesajMetni
{
    std::string_view kimlik;
    std::string_view tr, en, ar, zh;
};

struct HazirMesajlar
{
    // In picker order.
    static const std::array<HazirMesaj, 10> PHRASES;
    static const std::array<HazirMesajMetni, 2> UI;

    // The phrase of an id; null for an id not in the table.
    static const HazirMesaj* bul(std::string_view phrase_id);
    // Language display name → "tr", "en", "ar" or "zh"; any other name reads as "tr".
    static std::string_view language(std::string_view dil_adi);
    // The phrase in that language with the castle's label at "{castle}" ("…" without a castle), the inserted
    // part isolated in Arabic; empty for an unknown phrase id.
    static std::string render(std::string_view phrase_id, std::string_view castle_id,
                              std::string_view dil_adi);
    // A UI text in that language; an unknown id comes back as itself.
    static std::string ui(std::string_view ui_id, std::string_view dil_adi);
};

} // namespace oyun
