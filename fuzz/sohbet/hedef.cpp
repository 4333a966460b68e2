// The chat read from a server state: whatever the bytes, every chat line starts with its "[HH:MM] " stamp and
// stays in its channel, no more lines than messages; the report picker holds only other players' messages
// with a report id, each entry within 110 characters; the blocked list holds no empty id.
#include "cevrimici/sohbet_kayitlari.hpp"
#include "hedef_ortami.hpp"
#include "motor/json.hpp"
#include "motor/text_measurer.hpp"

#include <cctype>
#include <cstdint>

namespace {

bool damgali(const std::string& satir)
{
    auto rakam = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(satir[i])) != 0; };
    return satir.size() >= 8 && satir[0] == '[' && rakam(1) && rakam(2) && satir[3] == ':' && rakam(4) &&
           rakam(5) && satir[6] == ']' && satir[7] == ' ';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const auto belge = motor::json::parse(fuzz::bayt_gorunumu(veri, boyut));
    if (!belge || !belge->is_dictionary())
        return 0;
    const motor::Dictionary durum = belge->as_dictionary();
    const motor::Dictionary gorunum = durum.get_dictionary("world_view");
    const std::string aktor = durum.get_string("actor_id");
    const std::size_t mesaj_sayisi = gorunum.get_array("mesajlar").size();

    for (const char* dil : {"Türkçe", "العربية"}) {
        const motor::Dictionary gecmis = oyun::sohbet::satirlar(gorunum, durum.get_string("irk"), dil, "SEN");
        std::size_t toplam = 0;
        FUZZ_GEREKLI(gecmis.size() == 4, "exactly the four channels");
        for (const auto& [kanal, satirlar] : gecmis) {
            FUZZ_GEREKLI(satirlar.is_array(), "every channel is a list");
            for (const motor::Variant& s : satirlar.as_array()) {
                FUZZ_GEREKLI(s.is_string() && damgali(s.as_string()),
                             "every line starts with its time stamp");
                ++toplam;
            }
        }
        FUZZ_GEREKLI(toplam <= mesaj_sayisi, "no more lines than messages");
    }

    for (const oyun::sohbet::Bildirilebilir& b : oyun::sohbet::bildirilebilirler(gorunum, aktor)) {
        FUZZ_GEREKLI(!b.mesaj_id.empty(), "only messages with a report id");
        FUZZ_GEREKLI(b.gonderen != "yerel_oyuncu" && (aktor.empty() || b.gonderen != aktor),
                     "never the player's own message");
        FUZZ_GEREKLI(motor::utf8_length(b.etiket) <= oyun::sohbet::MESAJ_KESITI, "entries are cut to 110");
    }
    for (const std::string& kimlik : oyun::sohbet::engellenenler(durum.get_dictionary("social_safety")))
        FUZZ_GEREKLI(!kimlik.empty(), "no empty blocked id");
    return 0;
}
