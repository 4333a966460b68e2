// The stand-in game's chat: "chat" and "quick_chat" append messages to the views of the world's characters
// (with report ids on the copies others get), and the social record with accepting the rules, reports,
// blocks and unblocks.
#include "DenemeOyunu.hpp"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

namespace deneme_sunucusu {

namespace {

using nlohmann::json;

// In a character's own view this name stands for that character, as sender or recipient. The
// filter and the block route compare against it.
constexpr const char* YEREL_OYUNCU = "yerel_oyuncu";
// "kisisel" is the one channel that needs a recipient; the others are sent with an empty hedef.
constexpr std::array<std::string_view, 4> KANALLAR = {"genel", "irk", "klan", "kisisel"};
// Quick phrases: id and whether it names a castle.
constexpr std::array<std::pair<std::string_view, bool>, 10> IFADELER = {{
    {"attack_castle", true},
    {"defend_castle", true},
    {"rally_castle", true},
    {"reinforcements", true},
    {"ready", false},
    {"wait", false},
    {"thanks", false},
    {"well_played", false},
    {"good_morning", false},
    {"good_night", false},
}};
// The ids have gaps, so membership in this list decides and not a number range.
constexpr std::array<std::string_view, 24> KALELER = {
    "kale_001", "kale_002", "kale_007", "kale_008", "kale_013", "kale_014", "kale_015", "kale_016",
    "kale_017", "kale_018", "kale_019", "kale_020", "kale_021", "kale_022", "kale_023", "kale_024",
    "kale_025", "kale_026", "kale_027", "kale_028", "kale_033", "kale_034", "kale_039", "kale_040"};
constexpr std::array<std::string_view, 5> NEDENLER = {"harassment", "hate", "sexual", "spam", "other"};
// Counted in code points after trimming, not in bytes.
constexpr std::size_t EN_UZUN_MESAJ = 240;
// The world keeps this many messages, the oldest going first.
constexpr std::size_t GORUNUM_SINIRI = 200;

template <std::size_t N> bool icinde(const std::array<std::string_view, N>& liste, std::string_view s)
{
    return std::find(liste.begin(), liste.end(), s) != liste.end();
}

// A missing argument and one that is not a string both read as empty, which the actions below
// either refuse or take as not given.
std::string arg(const json& a, std::size_t i)
{
    return i < a.size() && a[i].is_string() ? a[i].get<std::string>() : std::string();
}

// The same leniency for a field of an object, used on request bodies, messages and player records
// alike.
std::string govde_metni(const json& j, const char* anahtar)
{
    if (!j.is_object())
        return {};
    auto it = j.find(anahtar);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Cuts blanks, tabs and line ends from both ends; text made of nothing else comes back empty,
// which "chat" refuses.
std::string kirp(const std::string& s)
{
    const auto bas = s.find_first_not_of(" \t\r\n");
    if (bas == std::string::npos)
        return {};
    return s.substr(bas, s.find_last_not_of(" \t\r\n") - bas + 1);
}

std::size_t kod_noktasi_sayisi(const std::string& s)
{
    // Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx), so
    // "şah" has 4 bytes but counts as 3.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

bool engelledi_mi(const Karakter& k, const std::string& kimlik)
{
    return std::find(k.engellenenler.begin(), k.engellenenler.end(), kimlik) != k.engellenenler.end();
}

} // namespace

void DenemeOyunu::sohbet_kaydini_yaz(Karakter& k) const
{
    // Builds the record afresh from the character and the current rules. Acceptance is tied to a
    // version, so a new sohbet_surumu_ turns accepted to false for whoever agreed to another one.
    k.sohbet_kaydi = {{"required", sohbet_zorunlu_},
                      {"accepted", k.kabul_edilen_kurallar == sohbet_surumu_},
                      {"policy_version", sohbet_surumu_},
                      {"blocked", k.engellenenler}};
}

void DenemeOyunu::sohbet_kurallari_ayarla(bool zorunlu, const std::string& surum)
{
    sunucu_.kilitli([&] {
        sohbet_zorunlu_ = zorunlu;
        sohbet_surumu_ = surum;
        // Each character holds a finished copy of the record, so a change of the rules has to be
        // written into all of them.
        for (auto& [_, k] : karakterler_)
            sohbet_kaydini_yaz(k);
    });
}

void DenemeOyunu::sohbet_gorunumunu_suz(const Karakter& k, json& gorunum) const
{
    // Works in place on the view it is given and leaves "mesajlar" as an array, even if it was
    // missing or of another type.
    json& mesajlar = gorunum["mesajlar"];
    if (!mesajlar.is_array()) {
        mesajlar = json::array();
        return;
    }
    json kalan = json::array();
    for (json& m : mesajlar) {
        const std::string ad = govde_metni(m, "ad");
        // Drops private messages between two other characters. One stays if the viewer sent it or
        // is its recipient.
        if (govde_metni(m, "kanal") == "kisisel" && ad != YEREL_OYUNCU &&
            govde_metni(m, "hedef") != YEREL_OYUNCU)
            continue;
        // A block hides the sender in all channels, including messages said before the block.
        if (engelledi_mi(k, ad))
            continue;
        // Only what others said can be reported.
        if (ad == YEREL_OYUNCU && m.is_object())
            m.erase("safety_message_id");
        kalan.push_back(std::move(m));
    }
    mesajlar = std::move(kalan);
}

std::vector<json> DenemeOyunu::sohbet_bildirimleri() const
{
    std::vector<json> b;
    // The copy is made inside kilitli, so the caller gets a list of its own that later reports do
    // not change.
    sunucu_.kilitli([&] { b = sohbet_bildirimleri_; });
    return b;
}

void DenemeOyunu::sohbeti_ekle()
{
    // One message from `k` into the world's shared list: `icerik` holds metin or phrase_id/castle_id. A
    // private one names its recipient, a character of the world or a player of the world record, by name or
    // id.
    auto gonder = [this](Karakter& k, const std::string& kanal, json icerik,
                         const std::string& alici) -> EylemSonucu {
        // The accepted version must match the current one, but only while the rules are
        // compulsory.
        if (sohbet_zorunlu_ && k.kabul_edilen_kurallar != sohbet_surumu_)
            return Ret{403, "chat_rules_required"};
        json& dunya = dunya_al(k.dunya);
        std::string hedef;
        if (kanal == "kisisel") {
            // Characters of the same world are tried first, by name or id. A block in either
            // direction refuses the message, so neither side can write to the other.
            for (auto& [_, d] : karakterler_) {
                if (&d == &k || d.dunya != k.dunya || (d.ad != alici && d.kimlik != alici))
                    continue;
                if (engelledi_mi(k, d.kimlik) || engelledi_mi(d, k.kimlik))
                    return Ret{400, "player_blocked"};
                hedef = d.kimlik;
            }
            // Reached only if no character fitted: the world record may list players who have no
            // character here, found by key or by "ad".
            if (hedef.empty() && dunya["oyuncular"].is_object())
                for (auto it = dunya["oyuncular"].begin(); it != dunya["oyuncular"].end(); ++it)
                    if (it.key() == alici || govde_metni(it.value(), "ad") == alici)
                        hedef = it.key();
            // Covers an empty recipient, an unknown one and the sender himself.
            if (alici.empty() || hedef.empty() || hedef == k.kimlik)
                return Ret{400, "player_not_found"};
        }
        icerik["kanal"] = kanal;
        icerik["irk"] = k.irk;
        // The sender goes in by id, not by display name, because block lists hold ids and are
        // compared with this field.
        icerik["ad"] = k.kimlik;
        icerik["zaman"] = static_cast<double>(std::time(nullptr));
        icerik["hedef"] = hedef;
        // The counter belongs to the game and not to the world, so an id is never shared by
        // messages of two worlds.
        icerik["safety_message_id"] = "sohbet-" + std::to_string(++mesaj_sayaci_);
        json& liste = dunya["mesajlar"];
        if (!liste.is_array())
            liste = json::array();
        liste.push_back(std::move(icerik));
        // Trims from the front: the 201st message pushes out the oldest.
        while (liste.size() > GORUNUM_SINIRI)
            liste.erase(liste.begin());
        // The sender's screen moves to the chat, opened at the channel just used.
        k.gorunum = "chat";
        k.gorunum_argumanlari = json::array({kanal});
        return std::nullopt;
    };

    // Runs the filter on the world view of each state being drawn, so blocks and private messages
    // take effect there while the shared list keeps everything.
    durum_eklentileri_.push_back([this](Karakter& k, json& d) { sohbet_gorunumunu_suz(k, d["world_view"]); });

    // Arguments are channel, text and recipient. The text is trimmed before it is measured, so
    // surrounding blanks neither count towards the limit nor make an empty message valid.
    eylemler_["chat"] = [gonder](Karakter& k, const json& a) -> EylemSonucu {
        const std::string kanal = arg(a, 0);
        const std::string metin = kirp(arg(a, 1));
        if (!icinde(KANALLAR, kanal))
            return Ret{400, "invalid_channel"};
        if (metin.empty())
            return Ret{400, "invalid_message"};
        if (kod_noktasi_sayisi(metin) > EN_UZUN_MESAJ)
            return Ret{400, "message_too_long"};
        return gonder(k, kanal, json{{"metin", metin}}, kirp(arg(a, 2)));
    };

    eylemler_["quick_chat"] = [gonder](Karakter& k, const json& a) -> EylemSonucu {
        const std::string kanal = arg(a, 0);
        const std::string ifade = arg(a, 1);
        const std::string kale = arg(a, 2);
        if (!icinde(KANALLAR, kanal))
            return Ret{400, "invalid_channel"};
        auto it =
            std::find_if(IFADELER.begin(), IFADELER.end(), [&](const auto& i) { return i.first == ifade; });
        if (it == IFADELER.end())
            return Ret{400, "invalid_phrase"};
        // The castle must fit the phrase: "attack_castle" without a known castle is refused, and
        // so is "ready" with one.
        if (it->second ? !icinde(KALELER, kale) : !kale.empty())
            return Ret{400, "invalid_castle"};
        // The message carries ids instead of a text, so it has no "metin" field.
        json icerik{{"phrase_id", ifade}};
        if (!kale.empty())
            icerik["castle_id"] = kale;
        return gonder(k, kanal, std::move(icerik), kirp(arg(a, 3)));
    };

    sunucu_.yonlendir([this](Yonlendirici& y) {
        // The signed-in account's character in the path's world, or the reply that refuses.
        auto karakter = [this](const Istek& istek, Cevap& red) -> Karakter* {
            // Account first, then character, so a request without a valid sign-in gets 401
            // whatever world it names. On nullptr the reply to send is already in red.
            Hesap* h = yetkili_hesap(istek);
            if (!h) {
                red = Cevap::hata(401, "unauthorized");
                return nullptr;
            }
            Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya"));
            if (!k)
                red = Cevap::hata(404, "character_not_found");
            return k;
        };
        // Rebuilds the record before replying, so each route returns the state after its own
        // change. The routes capture both helpers by copy because these locals are gone by the
        // time a request comes in.
        auto kayit = [this](Karakter& k) {
            sohbet_kaydini_yaz(k);
            return Cevap::basarili(k.sohbet_kaydi);
        };

        y.ekle("GET", "/v2/worlds/:dunya/social", [karakter, kayit](const Istek& istek) {
            Cevap red;
            Karakter* k = karakter(istek, red);
            return k ? kayit(*k) : red;
        });

        y.ekle("POST", "/v2/worlds/:dunya/social/accept", [this, karakter, kayit](const Istek& istek) {
            Cevap red;
            Karakter* k = karakter(istek, red);
            if (!k)
                return red;
            // The client sends the version it is accepting. If the rules changed in the meantime
            // the reply is 409 and nothing is accepted.
            if (govde_metni(istek.json(), "version") != sohbet_surumu_)
                return Cevap::hata(409, "chat_policy_updated");
            k->kabul_edilen_kurallar = sohbet_surumu_;
            return kayit(*k);
        });

        y.ekle("POST", "/v2/worlds/:dunya/social/report", [this, karakter, kayit](const Istek& istek) {
            Cevap red;
            Karakter* k = karakter(istek, red);
            if (!k)
                return red;
            const json govde = istek.json();
            const std::string kimlik = govde_metni(govde, "message_id");
            const std::string neden = govde_metni(govde, "reason");
            if (!icinde(NEDENLER, neden))
                return Cevap::hata(400, "invalid_reason");
            // Only a message of the reporter's own view, said by someone else, can be reported.
            json gorunum = dunya_gorunumu(*k);
            // The same filter as for the state: a hidden message is absent and the reporter's own
            // has lost its id, so neither can match below and both end in 404.
            sohbet_gorunumunu_suz(*k, gorunum);
            for (const json& m : gorunum["mesajlar"]) {
                // The test for an empty id matters because a message without safety_message_id
                // also reads as empty and would otherwise match a request that names none.
                if (!kimlik.empty() && govde_metni(m, "safety_message_id") == kimlik) {
                    sohbet_bildirimleri_.push_back({{"reporter", k->kimlik},
                                                    {"message_id", kimlik},
                                                    {"reason", neden},
                                                    {"sender", govde_metni(m, "ad")}});
                    return kayit(*k);
                }
            }
            return Cevap::hata(404, "message_not_found");
        });

        y.ekle("POST", "/v2/worlds/:dunya/social/block", [this, karakter, kayit](const Istek& istek) {
            Cevap red;
            Karakter* k = karakter(istek, red);
            if (!k)
                return red;
            const std::string hedef = govde_metni(istek.json(), "target_id");
            // The character can be named by id or by the name his own view uses; both count as
            // himself.
            if (hedef.empty() || hedef == k->kimlik || hedef == YEREL_OYUNCU)
                return Cevap::hata(400, "invalid_target");
            // What the blocked player said leaves this character's view (sohbet_gorunumunu_suz).
            if (!engelledi_mi(*k, hedef))
                k->engellenenler.push_back(hedef);
            return kayit(*k);
        });

        y.ekle("POST", "/v2/worlds/:dunya/social/unblock", [karakter, kayit](const Istek& istek) {
            Cevap red;
            Karakter* k = karakter(istek, red);
            if (!k)
                return red;
            const std::string hedef = govde_metni(istek.json(), "target_id");
            // Unblocking someone who was not blocked changes nothing and still returns the record.
            std::erase(k->engellenenler, hedef);
            return kayit(*k);
        });
    });
}

} // namespace deneme_sunucusu
