// The monthly raid rules: on the 1st of every month a foreign army raids every race-held castle, which its
// race defends in ten stages within the day. Stateless: every operation works on the rules service's record.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

class DenemeDunyasiServisi;

class AylikBaskinServisi
{
public:
    AylikBaskinServisi() = delete;

    static constexpr std::int64_t TR_FARK = 10800;
    static constexpr int ASAMA_SAYISI = 10;
    // The raid's start hour on the 1st, Turkish time.
    static constexpr int BASLANGIC_SAATI = 0;

    static constexpr std::string_view NEDEN_SURE_DOLDU = "Savunma süresi doldu.";
    static constexpr std::string_view NEDEN_ASAMADA_YENILDI = "%d. aşamada yenildi.";
    static constexpr std::string_view NEDEN_TAMAMLANDI = "10 aşama tamamlandı.";
    static constexpr std::string_view NEDEN_OYUNDAN_CIKILDI = "Savunma sırasında oyundan çıkıldı.";

    // year * 12 + month - 1 of the Turkish date.
    static std::int64_t ay_no(std::int64_t t);
    // "ingiliz", "fransiz", or empty for no raid that month.
    static std::string tur_al(const DenemeDunyasiServisi& s, std::int64_t t);
    // The castle's running raid at t, or empty.
    static motor::Dictionary aktif_baskin(const DenemeDunyasiServisi& s, std::string_view kale_id, std::int64_t t);
    static void baslat(DenemeDunyasiServisi& s, std::int64_t t);
    static void sonuclandir(DenemeDunyasiServisi& s, motor::Dictionary baskin, bool korundu, std::int64_t t,
                            const std::string& neden);
    static void sureleri_bitir(DenemeDunyasiServisi& s, std::int64_t t);
    static motor::Dictionary deneme_baslat(DenemeDunyasiServisi& s, std::string_view kale_id, std::string_view irk,
                                           std::int64_t t);
    static bool deneme_bitir(DenemeDunyasiServisi& s, const motor::Dictionary& deneme, bool kazandi,
                             std::int64_t t);
    static bool yarim_kalanlari_bitir(DenemeDunyasiServisi& s, std::int64_t t);
};

} // namespace oyun
