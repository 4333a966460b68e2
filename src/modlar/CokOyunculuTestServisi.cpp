// CokOyunculuTestServisi: lobby records, bot invitations, acceptance and the ready check.
#include "modlar/CokOyunculuTestServisi.hpp"

#include "motor/clock.hpp"
#include "motor/format.hpp"

#include <bit>
#include <unordered_set>
#include <vector>

namespace oyun {

namespace {

// Its own stream, so a lobby seeded like the game source still draws another sequence.
constexpr std::uint64_t LOBI_AKISI = 0x6c6f6269ULL; // "lobi"

// Seats count from 1 and the leader holds seat 1, so in "pvp" the single invited member is the
// defender.
constexpr int PVP_SAVUNAN_KOLTUGU = 2;
// In "kale" seats 1 to 4 attack and 5 to 8 defend. The first defending seat must stay one above
// KALE_TAKIM_KOLTUGU, or the defenders' lanes no longer start at 1.
constexpr int KALE_SAVUNAN_ILK_KOLTUK = 5;
constexpr int KALE_TAKIM_KOLTUGU = 4;

// A copy of a profile's value that the member may change without touching the profile.
motor::Variant kopya(const motor::Dictionary& profil, std::string_view anahtar, motor::Variant varsayilan)
{
    // A key that is missing and one that holds null are treated alike: both give the default.
    const motor::Variant* deger = profil.find(anahtar);
    if (!deger || deger->is_null())
        return varsayilan;
    // Dictionaries and arrays are shared when assigned, so they are duplicated in depth; otherwise
    // a change to the member would reach the bot's profile.
    if (deger->is_dictionary())
        return deger->as_dictionary().duplicate(true);
    if (deger->is_array())
        return deger->as_array().duplicate(true);
    return *deger;
}

// Two texts count as ready because the leader is created with "lider_hazir", while bots get
// "hazir" when they accept.
bool hazir_durum(const motor::Variant& uye)
{
    if (!uye.is_dictionary())
        return false;
    const std::string durum = uye.as_dictionary().get_string("durum");
    return durum == "hazir" || durum == "lider_hazir";
}

// A text of the profile, or the default when it is missing or empty.
std::string metin_ya_da(const motor::Dictionary& profil, std::string_view anahtar,
                        std::string_view varsayilan)
{
    std::string deger = profil.get_string(anahtar);
    return deger.empty() ? std::string(varsayilan) : deger;
}

} // namespace

std::string_view CokOyunculuTestServisi::irk_adi(std::string_view irk)
{
    if (irk == "ork")
        return "Orklar";
    if (irk == "elf")
        return "Elfler";
    if (irk == "nekromans")
        return "Nekromanslar";
    if (irk == "iblis")
        return "İblisler";
    return {};
}

int CokOyunculuTestServisi::lobi_boyutu(std::string_view lobi_turu)
{
    if (lobi_turu == "boss")
        return 4;
    if (lobi_turu == "kale")
        return 8;
    return 2;
}

CokOyunculuTestServisi::CokOyunculuTestServisi(std::uint64_t tohum)
{
    // A seed other than 0 is used as given, so the same seed repeats the same bot picks.
    if (tohum == 0) {
        const motor::Clock& saat = motor::clock();
        // The bit pattern of the time is mixed in, not its whole seconds, so fractions of a second
        // also change the seed.
        tohum = saat.ticks_usec() ^ std::bit_cast<std::uint64_t>(saat.unix_time());
    }
    rng.seed(tohum, LOBI_AKISI);
}

motor::Dictionary CokOyunculuTestServisi::lobi_olustur(const std::string& lobi_turu,
                                                       const std::string& lider_adi,
                                                       const std::string& lider_irki)
{
    // Counted before the id is made, so the first lobby of a service, if it is a boss one, is
    // yerel_boss_0001.
    ++lobi_sayaci;
    // The leader starts ready and is not a bot, so the acceptance step passes him by. His
    // acik_askerler list is empty here; a caller that needs units in it fills it afterwards.
    motor::Dictionary lider{{"profil_id", "yerel_oyuncu"},
                            {"ad", lider_adi},
                            {"irk", lider_irki},
                            {"slot", 1},
                            {"takim", "saldiran"},
                            {"durum", "lider_hazir"},
                            {"bot", false},
                            {"acik_askerler", motor::Array()}};
    return motor::Dictionary{{"lobi_id", motor::format("yerel_%s_%04d", {lobi_turu, lobi_sayaci})},
                             {"tur", lobi_turu},
                             {"gereken_oyuncu", lobi_boyutu(lobi_turu)},
                             {"durum", "davet_bekliyor"},
                             {"uyeler", motor::Array{lider}}};
}

void CokOyunculuTestServisi::rastgele_botlari_davet_et(motor::Dictionary lobi,
                                                       const motor::Array& bot_profilleri)
{
    const std::string tur = lobi.get_string("tur");
    const auto koltuk_sayisi = static_cast<std::size_t>(lobi.get_int("gereken_oyuncu", lobi_boyutu(tur)));
    motor::Array uyeler = lobi.get_array("uyeler");
    // Put back before the loop, so that the members pushed below land in the lobby's own array
    // even when the record had none.
    lobi.set("uyeler", uyeler);

    std::unordered_set<std::string> kullanilan;
    // Ids are compared as display text. A bot's bot_id becomes its profil_id when seated, which is
    // why the two keys are matched against the same set.
    for (const motor::Variant& uye : uyeler)
        kullanilan.insert(uye.as_dictionary().get("profil_id").to_display_string());

    // The candidates are gathered anew for each seat, since the profile just seated must drop out.
    // The loop ends with the seats full or with nobody left, so a lobby may stay short.
    while (uyeler.size() < koltuk_sayisi) {
        std::vector<motor::Dictionary> adaylar;
        for (const motor::Variant& p : bot_profilleri) {
            if (p.is_dictionary() &&
                !kullanilan.contains(p.as_dictionary().get("bot_id").to_display_string()))
                adaylar.push_back(p.as_dictionary());
        }
        // Must come before the draw: an empty list has no element to pick.
        if (adaylar.empty())
            break;
        const motor::Dictionary profil = adaylar[rng.bounded(static_cast<std::uint32_t>(adaylar.size()))];

        const int koltuk = static_cast<int>(uyeler.size()) + 1;
        const bool savunan = (tur == "pvp" && koltuk == PVP_SAVUNAN_KOLTUGU) ||
                             (tur == "kale" && koltuk >= KALE_SAVUNAN_ILK_KOLTUK);
        // Lanes are numbered within a team. Attackers keep their seat number; in "kale" seat 5
        // becomes lane 1 and seat 8 lane 4, and in "pvp" seat 2 becomes lane 1.
        int serit = koltuk;
        if (savunan)
            serit = tur == "pvp" ? 1 : koltuk - KALE_TAKIM_KOLTUGU;

        const motor::Variant bot_id = profil.get("bot_id");
        uyeler.push_back(motor::Dictionary{
            {"profil_id", bot_id},
            {"ad", metin_ya_da(profil, "ad", "Bot")},
            {"irk", metin_ya_da(profil, "irk", "ork")},
            {"slot", serit},
            {"lobi_sirasi", koltuk},
            {"takim", savunan ? "savunan" : "saldiran"},
            {"durum", "davet_edildi"},
            {"bot", true},
            {"asker_duzeni", kopya(profil, "asker_duzeni", motor::Array{0, 1})},
            {"asker_gelisimleri", kopya(profil, "asker_gelisimleri", motor::Dictionary())},
            {"teknolojiler", kopya(profil, "teknolojiler", motor::Dictionary())},
            {"klan_teknolojileri", kopya(profil, "klan_teknolojileri", motor::Dictionary())},
            {"tamamlanan_bolum", kopya(profil, "tamamlanan_bolum", 5)},
            {"acik_askerler", kopya(profil, "acik_askerler", motor::Array())},
        });
        // Recording the id also keeps out a second profile with the same bot_id.
        kullanilan.insert(bot_id.to_display_string());
    }
    lobi.set("durum", "davetler_gonderildi");
}

void CokOyunculuTestServisi::bot_davetlerini_kabul_et(motor::Dictionary lobi) const
{
    for (const motor::Variant& uye : lobi.get_array("uyeler")) {
        // The member is a shared handle, so setting its status changes the lobby itself. Members
        // that are not bots keep the status they had.
        if (uye.is_dictionary() && uye.as_dictionary().get_bool("bot"))
            uye.as_dictionary().set("durum", "hazir");
    }
    // Has to follow the loop, because lobi_hazir_mi reads the statuses just written. A boss lobby
    // with 3 of its 4 seats taken ends as "oyuncu_bekleniyor".
    lobi.set("durum", lobi_hazir_mi(lobi) ? "hazir" : "oyuncu_bekleniyor");
}

bool CokOyunculuTestServisi::lobi_hazir_mi(const motor::Dictionary& lobi) const
{
    const motor::Array uyeler = lobi.get_array("uyeler");
    // A record without gereken_oyuncu is measured by the size of its kind.
    const std::int64_t koltuk = lobi.get_int("gereken_oyuncu", lobi_boyutu(lobi.get_string("tur")));
    // The count must match exactly, so a lobby with too many members is not ready either.
    if (static_cast<std::int64_t>(uyeler.size()) != koltuk)
        return false;
    for (const motor::Variant& uye : uyeler) {
        if (!hazir_durum(uye))
            return false;
    }
    return true;
}

} // namespace oyun
