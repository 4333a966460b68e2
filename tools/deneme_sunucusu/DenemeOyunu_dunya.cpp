// The stand-in game's shared world: one record per world id in the local world record's layout, with
// fabricated players, bots, messages, clans and castle owners; the view each character gets of it; and the
// castle actions "castle_interact" and "castle_assignment".
#include "DenemeOyunu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string_view>

namespace deneme_sunucusu {

namespace {

using nlohmann::json;

// Id under which a character sees himself in his own view. dunya_gorunumu puts it in place of the
// real id, and castle_assignment turns it back into the real id when it arrives as an argument.
constexpr const char* YEREL_OYUNCU = "yerel_oyuncu";
// Seconds added to a Unix time before gun_no divides it, so the day number changes at 21:00 UTC,
// which is midnight at UTC+3.
constexpr std::int64_t TR_FARK = 10800;
constexpr std::int64_t GUN_SANIYE = 86400;
// Upper limit of the "ek_secimler" list that each race keeps for a castle's extra turn.
constexpr std::size_t EK_TUR_SECIM_SAYISI = 3;

// The race start castles: no campaign touches them.
constexpr std::array<std::string_view, 4> BASLANGIC_KALELERI = {"kale_007", "kale_008", "kale_033", "kale_034"};
// The castle ids that castle_interact accepts. The numbering has gaps, so "kale_003" is refused as
// unknown_castle although it looks like a valid id.
constexpr std::array<std::string_view, 24> KALELER = {
    "kale_001", "kale_002", "kale_007", "kale_008", "kale_013", "kale_014", "kale_015", "kale_016",
    "kale_017", "kale_018", "kale_019", "kale_020", "kale_021", "kale_022", "kale_023", "kale_024",
    "kale_025", "kale_026", "kale_027", "kale_028", "kale_033", "kale_034", "kale_039", "kale_040"};

// Constant source row for one entry of the world's "oyuncular" object. It holds plain pointers to
// literals so the table can be constexpr; yeni_dunya copies the texts into JSON.
struct SahteOyuncu
{
    // Becomes the key of the entry, so it has to be unique in the table: a second row with the
    // same id would overwrite the first.
    const char* kimlik;
    const char* ad;
    const char* irk;
    bool cevrimici;
    bool mesgul;
    int bolum;
};

// The rows mix online, busy and offline players, so a fresh world shows each of these states
// without any other character present.
constexpr std::array<SahteOyuncu, 4> SAHTE_OYUNCULAR = {{
    {"oyuncu-uzak-1", "Demir Yürek", "ork", true, false, 14},
    {"oyuncu-uzak-2", "Ay Işığı", "elf", true, true, 22},
    {"oyuncu-uzak-3", "Kül Gölge", "iblis", false, false, 8},
    {"oyuncu-uzak-4", "Soğuk Kemik", "nekromans", true, false, 31},
}};

// Constant source row for one element of the "botlar" array. Unlike the players, bots are list
// elements and carry their id inside, as "bot_id".
struct SahteBot
{
    const char* kimlik;
    const char* ad;
    const char* irk;
    // The two soldiers are written both as the unlocked units and as the keys of the one-star
    // progress entries, so the two lists agree for each bot.
    const char* asker_1;
    const char* asker_2;
};

constexpr std::array<SahteBot, 4> SAHTE_BOTLAR = {{
    {"bot-ork-1", "Karatoy", "ork", "ork_milisi", "ork_okcu"},
    {"bot-elf-1", "Yaprakses", "elf", "mizrakli_elf", "okcu_elf"},
    {"bot-iblis-1", "Korağız", "iblis", "kor_iblisi", "kan_pencesi"},
    {"bot-nekromans-1", "Solgun", "nekromans", "iskelet_savasci", "iskelet_okcu"},
}};

// Two castles of each race besides its start castle, so each race has somewhere to register.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> SAHIPLIKLER = {{
    {"kale_027", "ork"},
    {"kale_028", "ork"},
    {"kale_013", "elf"},
    {"kale_016", "elf"},
    {"kale_014", "nekromans"},
    {"kale_017", "nekromans"},
    {"kale_024", "iblis"},
    {"kale_039", "iblis"},
}};

// Race id to clan name. The order matters to yeni_dunya, which hands out rising scores while it
// walks the table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> KLAN_ADLARI = {{
    {"ork", "Bozkurt Ocağı"},
    {"elf", "Ay Ormanı"},
    {"iblis", "Kızıl Küller"},
    {"nekromans", "Gece Nöbeti"},
}};

// Keys of the technology table that each clan of a new world receives. yeni_dunya compares against
// "uye_kapasitesi" by text, so renaming that entry here alone would drop its starting level to 0.
constexpr std::array<std::string_view, 10> KLAN_TEKNOLOJILERI = {
    "uye_kapasitesi",       "casusluk",           "tekno_maliyet_azaltma", "tekno_sure_azaltma",
    "klan_savunma_gucu",    "klan_savunma_saldirisi", "klan_hucum_saldirisi", "klan_hucum_savunmasi",
    "max_enerji_kullanimi", "klan_baslangic_enerjisi"};

Ret ret(int durum, std::string kod)
{
    return Ret{durum, std::move(kod)};
}

std::int64_t tam(const json& j, std::int64_t varsayilan = 0)
{
    // Rounds down, not toward zero: 3.0 gives 3 and -1.5 gives -2. Null, text and other
    // non-numbers give the fallback, so a missing counter reads as 0 by default.
    return j.is_number() ? static_cast<std::int64_t>(std::floor(j.get<double>())) : varsayilan;
}

std::string metin_arg(const json& a, std::size_t i)
{
    // A missing argument, one of another type and an empty text all come back as "", so callers
    // need a single check. The index is tested before the access because reading past the end of a
    // const array is undefined.
    return a.is_array() && i < a.size() && a[i].is_string() ? a[i].get<std::string>() : std::string();
}

std::int64_t simdi()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// The Turkish day number of a moment.
std::int64_t gun_no(std::int64_t t)
{
    // Integer division truncates toward zero, so negative values are rounded down by hand. With g
    // = -1 the result is -((1 + 86399) / 86400) = -1, where a plain division would give 0 and
    // merge two days.
    const std::int64_t g = t + TR_FARK;
    return g >= 0 ? g / GUN_SANIYE : -((-g + GUN_SANIYE - 1) / GUN_SANIYE);
}

bool kale_mi(std::string_view kale)
{
    return std::find(KALELER.begin(), KALELER.end(), kale) != KALELER.end();
}

bool baslangic_kalesi_mi(std::string_view kale)
{
    return std::find(BASLANGIC_KALELERI.begin(), BASLANGIC_KALELERI.end(), kale) != BASLANGIC_KALELERI.end();
}

// Builds a complete record from the tables above, with all times relative to the moment of the
// call. It stores nothing itself: dunya_al keeps the result, while the const readers use it as a
// throwaway default.
json yeni_dunya()
{
    const std::int64_t t = simdi();
    json oyuncular = json::object();
    for (const SahteOyuncu& o : SAHTE_OYUNCULAR)
        oyuncular[o.kimlik] = {{"ad", o.ad},
                               {"irk", o.irk},
                               {"online", o.cevrimici},
                               {"busy", o.mesgul},
                               {"tamamlanan_bolum", static_cast<double>(o.bolum)}};
    json botlar = json::array();
    for (const SahteBot& b : SAHTE_BOTLAR)
        botlar.push_back({{"bot_id", b.kimlik},
                          {"ad", b.ad},
                          {"irk", b.irk},
                          {"tamamlanan_bolum", 20.0},
                          {"asker_gelisimleri", {{b.asker_1, {{"yildiz", 1.0}}}, {b.asker_2, {{"yildiz", 1.0}}}}},
                          {"teknolojiler", json::object()},
                          {"klan_teknolojileri", json::object()},
                          {"acik_askerler", {b.asker_1, b.asker_2}},
                          {"asker_duzeni", {0.0, 1.0, 0.0, 1.0}},
                          {"arena_grubu", 1.0}});
    json klan_teknolojileri = json::object();
    for (std::string_view tekno : KLAN_TEKNOLOJILERI)
        klan_teknolojileri[std::string(tekno)] = tekno == "uye_kapasitesi" ? 3.0 : 0.0;
    json klanlar = json::object();
    // Scores follow the table order in steps of 35: ork 120, elf 155, iblis 190, nekromans 225.
    double puan = 120.0;
    for (const auto& [irk, ad] : KLAN_ADLARI) {
        klanlar[std::string(irk)] = {
            {"ad", ad}, {"teknolojiler", klan_teknolojileri}, {"puan", puan}, {"uyeler", json::array()}};
        puan += 35.0;
    }
    json sahiplikler = json::object();
    // Castles outside SAHIPLIKLER get no entry at all; castle_interact reads such a gap as owned
    // by "osmanli".
    for (const auto& [kale, irk] : SAHIPLIKLER)
        sahiplikler[std::string(kale)] = {{"sahip", irk}, {"bonus_bitis_unix", 0.0}};
    json mesajlar = json::array();
    // The two messages are dated ten and five minutes before the creation time, so they stand in
    // time order and lie in the past when the world is first shown.
    mesajlar.push_back({{"kanal", "genel"},
                        {"irk", "elf"},
                        {"ad", "oyuncu-uzak-2"},
                        {"metin", "Selam! Bu akşam kale seferine kim katılıyor?"},
                        {"zaman", static_cast<double>(t - 600)},
                        {"hedef", ""},
                        {"safety_message_id", "mesaj-1"}});
    mesajlar.push_back({{"kanal", "irk"},
                        {"irk", "ork"},
                        {"ad", "oyuncu-uzak-1"},
                        {"metin", "Ocağın savaşçıları, K28 · Karataş bizim!"},
                        {"zaman", static_cast<double>(t - 300)},
                        {"hedef", ""},
                        {"safety_message_id", "mesaj-2"}});
    return json{{"surum", 1.0},
                {"baslangic", static_cast<double>(t)},
                {"son_islenen", static_cast<double>(t)},
                {"botlar", botlar},
                {"oyuncular", oyuncular},
                {"klanlar", klanlar},
                {"seferler", json::object()},
                {"sahiplikler", sahiplikler},
                {"mesajlar", mesajlar},
                {"oyuncu_haklari", json::object()},
                {"oyuncu_arena", {{"galibiyet", 0.0}, {"yenilgi", 0.0}}},
                {"oyuncu_odulleri", json::object()},
                {"ayarlar", {{"limitler", {{"hikaye", 10.0}, {"devriye", 10.0}, {"boss", 5.0}, {"arena", 5.0}}}}},
                {"botlar_kaldirildi", true},
                {"aylik_baslangic_unix", static_cast<double>(t)},
                {"aylik_baskinlar", json::object()}};
}

// Every key and text equal to `kimlik` becomes `yeni` (the viewer's own id is "yerel_oyuncu" in his view).
json kimligi_degistir(const json& j, const std::string& kimlik, const std::string& yeni)
{
    // Only a text equal to the id as a whole is replaced; an id inside a longer sentence stays as
    // it is.
    if (j.is_string())
        return j.get_ref<const std::string&>() == kimlik ? json(yeni) : j;
    if (j.is_array()) {
        json a = json::array();
        for (const json& v : j)
            a.push_back(kimligi_degistir(v, kimlik, yeni));
        return a;
    }
    if (j.is_object()) {
        json o = json::object();
        for (auto it = j.begin(); it != j.end(); ++it)
            o[it.key() == kimlik ? yeni : it.key()] = kimligi_degistir(it.value(), kimlik, yeni);
        return o;
    }
    return j;
}

// The member `anahtar` of an object, or null (for anything that is not an object holding it).
json alt(const json& j, const std::string& anahtar)
{
    if (!j.is_object())
        return json();
    auto it = j.find(anahtar);
    return it == j.end() ? json() : *it;
}

std::string alt_metin(const json& j, const std::string& anahtar)
{
    const json v = alt(j, anahtar);
    return v.is_string() ? v.get<std::string>() : std::string();
}

bool tarafta(const json& taraf, const std::string& kimlik)
{
    // A side is a list of member objects, matched by their "bot_id". A side that is missing or has
    // another type counts as having no members.
    if (!taraf.is_array())
        return false;
    return std::any_of(taraf.begin(), taraf.end(),
                       [&](const json& uye) { return alt_metin(uye, "bot_id") == kimlik; });
}

bool hazirlikta(const json& cephe)
{
    // A missing front gives an empty phase and so counts as not in preparation. "ek_hazirlik"
    // belongs here too, because castle_assignment takes picks in the extra turn as well.
    const std::string faz = alt_metin(cephe, "faz");
    return faz == "taslak" || faz == "hazirlik" || faz == "ek_hazirlik";
}

// The campaigns not finished, latest day first.
std::vector<std::pair<std::int64_t, json*>> acik_seferler(json& dunya)
{
    std::vector<std::pair<std::int64_t, json*>> sonuc;
    if (!dunya.is_object())
        return sonuc;
    json& seferler = dunya["seferler"];
    if (!seferler.is_object())
        return sonuc;
    for (auto it = seferler.begin(); it != seferler.end(); ++it) {
        // Only the boolean true marks a campaign as finished; a missing "bitti" leaves it open.
        if (!it.value().is_object() || alt(it.value(), "bitti") == json(true))
            continue;
        sonuc.emplace_back(std::atoll(it.key().c_str()), &it.value());
    }
    // Object keys are ordered as text, where "9999" comes after "10000", so the days are sorted
    // again as numbers.
    std::sort(sonuc.begin(), sonuc.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return sonuc;
}

} // namespace

// Creates the world on first access and returns a reference into dunyalar_, so edits made through
// it persist. The const readers look the world up themselves because they must not insert.
json& DenemeOyunu::dunya_al(const std::string& dunya)
{
    auto it = dunyalar_.find(dunya);
    if (it == dunyalar_.end())
        it = dunyalar_.emplace(dunya, yeni_dunya()).first;
    return it->second;
}

// Copies the record inside the callable given to sunucu_.kilitli, so the caller holds its own
// copy. For an id not yet in use it returns a fresh world without keeping it; the next call builds
// another one with a new start time.
json DenemeOyunu::dunya_kaydi(const std::string& dunya) const
{
    json sonuc;
    sunucu_.kilitli([&] {
        auto it = dunyalar_.find(dunya);
        sonuc = it == dunyalar_.end() ? yeni_dunya() : it->second;
    });
    return sonuc;
}

// Runs the callback on the stored record inside sunucu_.kilitli, creating the world first if
// needed. The reference is meant for use within the callback only. The result is always true.
bool DenemeOyunu::dunyayi_degistir(const std::string& dunya, const std::function<void(json&)>& degisiklik)
{
    sunucu_.kilitli([&] { degisiklik(dunya_al(dunya)); });
    return true;
}

// Composes the view in layers on a copy: the shared record, the live characters of the same world,
// the swap of the viewer's id, his own overrides and finally his "oyuncu" entry. The order decides
// which layer wins, and the stored world is not changed.
json DenemeOyunu::dunya_gorunumu(const Karakter& k) const
{
    auto it = dunyalar_.find(k.dunya);
    json w = it == dunyalar_.end() ? yeni_dunya() : it->second;
    json& oyuncular = w["oyuncular"];
    if (!oyuncular.is_object())
        oyuncular = json::object();
    for (const auto& [anahtar, c] : karakterler_) {
        if (c.dunya != k.dunya)
            continue;
        // The type check has to come first, since value() throws on anything but an object.
        const bool savasta = c.savas.is_object() && c.savas.value("status", "") == "active";
        // Characters are entered under their real ids, the viewer included. This has to precede
        // the id swap, which then moves his entry to "yerel_oyuncu" along with his registrations
        // and matches.
        oyuncular[c.kimlik] = {{"ad", c.ad},
                               {"irk", c.irk},
                               {"online", true},
                               {"busy", savasta},
                               {"tamamlanan_bolum", c.profil.value("en_yuksek_tamamlanan_bolum", 0.0)}};
    }
    w = kimligi_degistir(w, k.kimlik, YEREL_OYUNCU);
    // Overrides replace whole top-level members; nothing is merged. An override for "mesajlar",
    // for example, hides the shared messages from this character alone.
    for (auto kendi = k.dunya_gorunumu.begin(); kendi != k.dunya_gorunumu.end(); ++kendi)
        w[kendi.key()] = kendi.value();
    // Written last, so neither the shared record nor an override can stand in for the character's
    // current name, race and progress.
    w["oyuncu"] = {{"bot_id", YEREL_OYUNCU},
                   {"ad", k.ad},
                   {"irk", k.irk},
                   {"tamamlanan_bolum", k.profil.value("en_yuksek_tamamlanan_bolum", 0.0)}};
    return w;
}

json DenemeOyunu::durum(const Karakter& k) const
{
    json d = durum_verisi(k);
    d["world_view"] = dunya_gorunumu(k);
    return d;
}

void DenemeOyunu::dunya_eylemlerini_ekle()
{
    // The map's castle action: the commander panel while the castle's front is being prepared and the player
    // stands on it, his waiting match at the castle, or a registration. The stand-in keeps registration open
    // at every hour so the map can be played at any time; a race registers only at a castle it owns.
    eylemler_["castle_interact"] = [this](Karakter& k, const json& a) -> EylemSonucu {
        const std::string kale = metin_arg(a, 0);
        if (!kale_mi(kale))
            return ret(400, "unknown_castle");
        json& w = dunya_al(k.dunya);
        if (!w["sahiplikler"].is_object())
            w["sahiplikler"] = json::object();
        // Newest campaign first: if the castle appears in two open campaigns, the later day is
        // served. Registration is reached only when none of them has a front in preparation or a
        // waiting match for this character.
        for (auto& [gun, sefer] : acik_seferler(w)) {
            const json cephe = alt(alt(*sefer, "duellolar"), kale);
            // Membership of the side is enough to open the view. Whether he may change anything
            // there is decided by the commander check in castle_assignment.
            if (hazirlikta(cephe) && tarafta(alt(alt(cephe, "taraflar"), k.irk), k.kimlik)) {
                k.gorunum = "castle_assignment";
                k.gorunum_argumanlari = {static_cast<double>(gun), kale, k.irk};
                return std::nullopt;
            }
            if (!alt(cephe, "maclar").is_array())
                continue;
            // Walks the path again with operator[], because `cephe` is a copy and the match status
            // has to be changed in the world itself. The array check above guarantees that the
            // path exists.
            for (json& mac : (*sefer)["duellolar"][kale]["maclar"]) {
                // Only a match still waiting with this character on its "sol" side can be entered.
                if (alt_metin(mac, "durum") != "bekliyor" || alt_metin(alt(mac, "sol"), "bot_id") != k.kimlik)
                    continue;
                // If a battle is already active, the refusal is returned before the match is
                // touched, so it stays "bekliyor" and can be entered later.
                if (EylemSonucu r = savas_ac(k, {{"bolum_no", 1.0}}))
                    return r;
                mac["durum"] = "oynaniyor";
                // Set after savas_ac, which replaces k.savas as a whole and would discard an id
                // written earlier.
                k.savas["castle_match_id"] = alt_metin(mac, "id");
                return std::nullopt;
            }
        }
        const std::string sahip = alt_metin(alt(w["sahiplikler"], kale), "sahip");
        // A castle without a recorded owner counts as "osmanli". In a fresh world an ork can
        // register at kale_027, but is refused at kale_001, which has no owner entry, and at any
        // start castle, whoever owns it.
        if (baslangic_kalesi_mi(kale) || (sahip.empty() ? std::string("osmanli") : sahip) != k.irk)
            return ret(400, "castle_not_eligible");
        if (!w["seferler"].is_object())
            w["seferler"] = json::object();
        // Registrations are filed under today's day number, created on the first one of the day.
        // The key is the same decimal text that acik_seferler and castle_assignment read.
        json& sefer = w["seferler"][std::to_string(gun_no(simdi()))];
        if (!sefer.is_object())
            sefer = json::object();
        json& kayitlar = sefer["kayitlar"];
        if (!kayitlar.is_object())
            kayitlar = json::object();
        // Searches the lists of all castles, not just this one, so a character holds at most one
        // registration per day.
        for (auto it = kayitlar.begin(); it != kayitlar.end(); ++it)
            if (it.value().is_array() && std::find(it.value().begin(), it.value().end(), k.kimlik) != it.value().end())
                return ret(400, "already_registered");
        if (!kayitlar[kale].is_array())
            kayitlar[kale] = json::array();
        kayitlar[kale].push_back(k.kimlik);
        if (!sefer["kayit_profilleri"].is_object())
            sefer["kayit_profilleri"] = json::object();
        // A snapshot of name and progress at registration, keyed by id; a later rename does not
        // change it.
        sefer["kayit_profilleri"][k.kimlik] = {
            {"bot_id", k.kimlik},
            {"ad", k.ad},
            {"irk", k.irk},
            {"tamamlanan_bolum", k.profil.value("en_yuksek_tamamlanan_bolum", 0.0)}};
        k.gorunum = "map";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };

    // A commander's pick for one member of his race's side: the opponent race ("" for automatic), or in the
    // extra turn whether the member is one of the three who fight it.
    eylemler_["castle_assignment"] = [this](Karakter& k, const json& a) -> EylemSonucu {
        if (!a.is_array() || a.size() < 4 || !a[0].is_number())
            return ret(400, "invalid_arguments");
        // The day arrives as a number, possibly a real. Going through tam gives "20000" for
        // 20000.0, matching the stored key, where std::to_string on the double would give
        // "20000.000000".
        const std::string gun = std::to_string(tam(a[0]));
        const std::string kale = metin_arg(a, 1);
        std::string oyuncu = metin_arg(a, 2);
        const std::string rakip = metin_arg(a, 3);
        // The client knows the player as "yerel_oyuncu", but sides and picks store real ids, so
        // the name is translated before any comparison.
        if (oyuncu == YEREL_OYUNCU)
            oyuncu = k.kimlik;
        json& w = dunya_al(k.dunya);
        // Checked through alt, which inserts nothing: a request for an unknown day or castle is
        // refused without leaving empty entries in the world. After this check the operator[] path
        // below is known to exist.
        if (!hazirlikta(alt(alt(alt(alt(w, "seferler"), gun), "duellolar"), kale)))
            return ret(400, "assignment_closed");
        json& cephe = w["seferler"][gun]["duellolar"][kale];
        if (alt_metin(alt(cephe, "komutanlar"), k.irk) != k.kimlik)
            return ret(403, "not_commander");
        // Lookup is limited to the commander's own race, so he cannot assign members of another
        // side.
        if (!tarafta(alt(alt(cephe, "taraflar"), k.irk), oyuncu))
            return ret(400, "player_not_registered");
        if (alt_metin(cephe, "faz") == "ek_hazirlik") {
            if (!cephe["ek_secimler"].is_object())
                cephe["ek_secimler"] = json::object();
            json& secimler = cephe["ek_secimler"][k.irk];
            if (!secimler.is_array())
                secimler = json::array();
            // Works as a toggle: a member already picked is removed, another is added. Removal is
            // tested before the limit, so with three picks the commander can still take one out
            // and then choose someone else. The opponent argument is not used in this phase.
            auto bulunan = std::find(secimler.begin(), secimler.end(), oyuncu);
            if (bulunan != secimler.end())
                secimler.erase(bulunan);
            else if (secimler.size() >= EK_TUR_SECIM_SAYISI)
                return ret(400, "extra_turn_full");
            else
                secimler.push_back(oyuncu);
        } else {
            // An opponent must be another race that has a side at this castle. The empty text
            // skips the check because it means automatic.
            if (!rakip.empty() && (rakip == k.irk || alt(alt(cephe, "taraflar"), rakip).is_null()))
                return ret(400, "invalid_opponent");
            if (!cephe["atamalar"].is_object())
                cephe["atamalar"] = json::object();
            json& atamalar = cephe["atamalar"][k.irk];
            if (!atamalar.is_object())
                atamalar = json::object();
            // Automatic is stored as the absence of an entry, so choosing it removes an earlier
            // pick and does nothing if there was none.
            if (rakip.empty())
                atamalar.erase(oyuncu);
            else
                atamalar[oyuncu] = rakip;
        }
        // Names the same panel with the same castle and day, so the commander stays on it after
        // each pick.
        k.gorunum = "castle_assignment";
        k.gorunum_argumanlari = {static_cast<double>(tam(a[0])), kale, k.irk};
        return std::nullopt;
    };
}

} // namespace deneme_sunucusu
