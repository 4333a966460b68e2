// The chat's readers of world views and chat-safety records.
#include "cevrimici/sohbet_kayitlari.hpp"

#include "cevrimici/HazirMesajlar.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "motor/json.hpp"
#include "motor/text_measurer.hpp"

namespace oyun::sohbet {

namespace {

// Turns the server's loosely typed chat data into what the chat screen shows and sends back.
// satirlar sorts a world view's messages into one list per channel, while bildirilebilirler picks
// the reportable ones from the same "mesajlar" array. Both resolve senders through oyuncu_adi and
// use metin_olarak to bring ids to a single text form, so that ids can be compared. No state is
// kept between calls.
constexpr std::int64_t TR_FARK = 10800;
constexpr std::int64_t GUN = 86400;
constexpr const char* KANALLAR[] = {"genel", "irk", "klan", "kisisel"};

} // namespace

std::string tr_saati(std::int64_t zaman)
{
    // Shifts to Turkish time and keeps the time of day: 80000 becomes 90800, then 4400, shown as
    // "01:13".
    std::int64_t saniye = (zaman + TR_FARK) % GUN;
    // The remainder of a negative number is negative in C++: -20000 gives -9200, and adding a day
    // makes it 77200, or "21:26".
    if (saniye < 0)
        saniye += GUN;
    return motor::format("%02d:%02d", {saniye / 3600, (saniye % 3600) / 60});
}

std::string oyuncu_adi(const motor::Dictionary& dunya_gorunumu, const std::string& kimlik)
{
    const motor::Dictionary oyuncu = dunya_gorunumu.get_dictionary("oyuncular").get_dictionary(kimlik);
    const motor::Variant* ad = oyuncu.find("ad");
    return ad && ad->is_string() ? ad->as_string() : kimlik;
}

motor::Dictionary satirlar(const motor::Dictionary& dunya_gorunumu, std::string_view irk,
                           std::string_view dil, const std::string& sen)
{
    motor::Dictionary gecmis;
    // Creating every list up front gives empty channels an entry and also defines the accepted
    // channels, since the lookup below skips messages of any other.
    for (const char* kanal : KANALLAR)
        gecmis.set(kanal, motor::Array());
    for (const motor::Variant& deger : dunya_gorunumu.get_array("mesajlar")) {
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary mesaj = deger.as_dictionary();
        const std::string kanal = mesaj.get_string("kanal");
        // Only these two channels are split by race; "genel" and "kisisel" messages pass whatever
        // their race.
        if ((kanal == "irk" || kanal == "klan") && mesaj.get_string("irk") != irk)
            continue;
        const motor::Variant* liste = gecmis.find(kanal);
        if (!liste)
            continue;
        const std::string gonderen = metin_olarak(mesaj.get("ad"));
        const std::string ad = gonderen == "yerel_oyuncu" ? sen : oyuncu_adi(dunya_gorunumu, gonderen);
        // A message with a phrase_id is rendered in the reader's language; otherwise its own text
        // is used.
        const std::string govde =
            mesaj.find("phrase_id")
                ? HazirMesajlar::render(mesaj.get_string("phrase_id"), mesaj.get_string("castle_id"), dil)
                : mesaj.get_string("metin");
        // Names and bodies are other players' words: joined as they are, never read as a format.
        liste->as_array().push_back("[" + tr_saati(kayit::tam(mesaj, "zaman")) + "] " + ad + ": " + govde);
    }
    return gecmis;
}

std::vector<Bildirilebilir> bildirilebilirler(const motor::Dictionary& dunya_gorunumu,
                                              const std::string& aktor_id)
{
    std::vector<Bildirilebilir> sonuc;
    for (const motor::Variant& deger : dunya_gorunumu.get_array("mesajlar")) {
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary mesaj = deger.as_dictionary();
        const std::string gonderen = metin_olarak(mesaj.get("ad"));
        // The reader's own messages appear under the local marker or the actor id. An empty
        // aktor_id matches nobody, so it filters nothing.
        if (gonderen == "yerel_oyuncu" || (!aktor_id.empty() && gonderen == aktor_id))
            continue;
        const std::string kimlik = metin_olarak(mesaj.get("safety_message_id"));
        // Without a report id there is nothing to name the message by, so it is left out.
        if (kimlik.empty())
            continue;
        const std::string tam = oyuncu_adi(dunya_gorunumu, gonderen) + ": " + mesaj.get_string("metin");
        sonuc.push_back({mesaj, motor::utf8_prefix(tam, MESAJ_KESITI), kimlik, gonderen});
    }
    return sonuc;
}

std::string metin_olarak(const motor::Variant& deger)
{
    if (deger.is_string())
        return deger.as_string();
    if (deger.is_null())
        return {};
    // An id that arrives as the real 42.0 becomes "42", matching the same id sent as a whole
    // number.
    return motor::json::whole_reals_to_ints(deger).to_display_string();
}

bool kurallar_zorunlu(const motor::Dictionary& kayit)
{
    const motor::Variant* zorunlu = kayit.find("required");
    // Only an explicit false lifts the requirement, so an empty or malformed record still asks for
    // acceptance.
    return !zorunlu || !zorunlu->is_bool() || zorunlu->as_bool();
}

std::vector<std::string> engellenenler(const motor::Dictionary& kayit)
{
    std::vector<std::string> sonuc;
    for (const motor::Variant& deger : kayit.get_array("blocked")) {
        std::string kimlik = metin_olarak(deger);
        if (!kimlik.empty())
            sonuc.push_back(std::move(kimlik));
    }
    return sonuc;
}

} // namespace oyun::sohbet
