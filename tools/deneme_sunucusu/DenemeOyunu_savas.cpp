// The stand-in game's scripted battles: a small deterministic rule set that turns move sets into replay
// frames, final units, a report and a result after a set number of turns; group battles that wait for the
// other members, friendly duels with their round clock, and the actions "turn", "duel_turn", "duel_forfeit".
#include "DenemeOyunu.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace deneme_sunucusu {

namespace {

using nlohmann::json;

// Whole numbers go out as reals, as a server whose numbers pass through a float type sends them.
json gercek(std::int64_t n)
{
    return static_cast<double>(n);
}

std::int64_t tam(const json& j, std::int64_t varsayilan = 0)
{
    return j.is_number() ? static_cast<std::int64_t>(std::floor(j.get<double>())) : varsayilan;
}

// Tolerant field read that the rules below lean on: a record that is no object, a missing field
// and a field that is not a number all end in varsayilan, so half-filled battle records still
// resolve.
std::int64_t alan(const json& kayit, const char* ad, std::int64_t varsayilan = 0)
{
    return kayit.is_object() && kayit.contains(ad) ? tam(kayit[ad], varsayilan) : varsayilan;
}

// Starting figures of a unit type. can is its full health, hasar what one blow takes off, and
// menzil how many cells away along its own lane it can strike.
struct Istatistik
{
    int can;
    int hasar;
    int menzil;
};

// Archers reach three cells; everything else fights hand to hand.
Istatistik istatistik(std::string_view tur)
{
    // The word may stand anywhere in the type name, so every type containing it gets the weaker
    // body and the longer reach.
    if (tur.find("okcu") != std::string_view::npos)
        return {14, 4, 3};
    return {20, 6, 1};
}

// Accepts 1 to 40 characters of a to z and underscore. The name becomes part of the "side:type"
// report key, and this rule keeps a colon out of it.
bool tur_gecerli(const std::string& tur)
{
    return !tur.empty() && tur.size() <= 40 &&
           std::all_of(tur.begin(), tur.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// Builds a new unit at full health. yon is the walking direction along the lane: +1 for the side
// "kale", which enters at cell 1, and -1 for the other side, which enters at cell 13.
json birim(const std::string& kimlik, const std::string& tur, std::int64_t slot, const std::string& taraf,
           std::int64_t konum)
{
    const Istatistik ist = istatistik(tur);
    return {{"network_id", kimlik},        {"tur", tur},
            {"slot", gercek(slot)},        {"taraf", taraf},
            {"yildiz", 1.0},               {"konum", gercek(konum)},
            {"can", gercek(ist.can)},      {"max_can", gercek(ist.can)},
            {"hasar", gercek(ist.hasar)},  {"zirh", 0.0},
            {"menzil", gercek(ist.menzil)}, {"yon", taraf == "kale" ? 1.0 : -1.0}};
}

// A cell holds one unit whatever its side, so both entering and walking ask here first.
bool dolu(const json& birimler, std::int64_t slot, std::int64_t konum)
{
    return std::any_of(birimler.begin(), birimler.end(),
                       [&](const json& b) { return alan(b, "slot") == slot && alan(b, "konum") == konum; });
}

// The report row of a unit's side and type, made on first use.
json& rapor_satiri(json& rapor, const json& b)
{
    const std::string anahtar = b.value("taraf", "?") + ":" + b.value("tur", "?");
    if (!rapor.contains(anahtar))
        rapor[anahtar] = {{"taraf", b.value("taraf", "?")},
                          {"tur", b.value("tur", "?")},
                          {"adet", 0.0},
                          {"kayip", 0.0},
                          {"verilen", 0.0},
                          {"alinan", 0.0},
                          {"zirh", 0.0},
                          {"iyilesme", 0.0}};
    return rapor[anahtar];
}

// Adds to a counter of a report row; a missing counter starts from zero.
void sayac_ekle(json& satir, const char* ad, std::int64_t miktar)
{
    satir[ad] = gercek(alan(satir, ad) + miktar);
}

std::string sonraki_kimlik(Karakter& k, const char* onek)
{
    // Both sides draw from one counter, so the number alone is unique in a battle: a first turn
    // with one player unit hands out "k1" and then "p2".
    const std::int64_t n = alan(k.senaryo, "sonraki_id", 1);
    k.senaryo["sonraki_id"] = n + 1;
    return std::string(onek) + std::to_string(n);
}

// One turn of the script: the player's move set and one enemy come in, everyone walks a cell unless an
// enemy stands in reach, then everyone in reach strikes (a unit at the far end strikes the building), and
// the dead leave. Two frames: the walk and the attack.
void turu_coz(Karakter& k, const json& hamle)
{
    json& savas = k.savas;
    json& ozellikler = savas["properties"];
    json& rapor = savas["report"];
    const std::int64_t seritler = std::clamp<std::int64_t>(alan(ozellikler, "aktif_savas_slot_sayisi", 2), 1, 4);
    // The turn works on this copy of the units. Frames take snapshots of it, and savas["units"] is
    // replaced only at the end, by the survivors.
    json birimler = savas.value("units", json::array());
    const std::int64_t tur = alan(k.senaryo, "tur") + 1;
    k.senaryo["tur"] = tur;

    if (hamle.is_object()) {
        for (const auto& [serit_metni, tur_adi] : hamle.items()) {
            // Text that is no number becomes 0 here and falls to the lane check below.
            const std::int64_t serit = std::atoll(serit_metni.c_str());
            // A bad entry is skipped without a refusal and the rest of the move set still counts.
            // The string test has to stand before the get. Since cell 1 must be free, a lane takes
            // at most one new unit a turn, and none while an earlier one still stands at the
            // entrance.
            if (serit < 1 || serit > seritler || !tur_adi.is_string() || !tur_gecerli(tur_adi.get<std::string>()) ||
                dolu(birimler, serit, 1))
                continue;
            birimler.push_back(birim(sonraki_kimlik(k, "k"), tur_adi.get<std::string>(), serit, "kale", 1));
            sayac_ekle(rapor_satiri(rapor, birimler.back()), "adet", 1);
        }
    }
    // The enemy's lane goes round with the turn number: with 2 lanes, turns 1, 2, 3 give lanes 1,
    // 2, 1. If cell 13 of that lane is taken, no enemy enters this turn.
    const std::int64_t dusman_seridi = (tur - 1) % seritler + 1;
    if (!dolu(birimler, dusman_seridi, 13)) {
        birimler.push_back(birim(sonraki_kimlik(k, "p"), "azap", dusman_seridi, "portal", 13));
        sayac_ekle(rapor_satiri(rapor, birimler.back()), "adet", 1);
    }

    // Finds the nearest living opponent in the unit's own lane within its reach, or nullptr; at
    // equal distance the earlier one in the list wins. The pointer goes into birimler, so the
    // array must not grow or shrink while it is held, which is why all units enter before this is
    // used.
    auto menzilde = [&](const json& b) -> json* {
        json* en_yakin = nullptr;
        for (json& o : birimler) {
            if (o.value("taraf", "") == b.value("taraf", "") || alan(o, "slot") != alan(b, "slot") ||
                alan(o, "can") <= 0)
                continue;
            const std::int64_t uzaklik = std::abs(alan(o, "konum") - alan(b, "konum"));
            if (uzaklik <= alan(b, "menzil", 1) &&
                (!en_yakin || uzaklik < std::abs(alan(*en_yakin, "konum") - alan(b, "konum"))))
                en_yakin = &o;
        }
        return en_yakin;
    };

    // Walk: front units first, so a column moves up together.
    json yurume = json::object();
    std::vector<std::size_t> sira(birimler.size());
    for (std::size_t i = 0; i < sira.size(); ++i)
        sira[i] = i;
    // Multiplying the cell by the direction puts the foremost unit of each side first: cells 5 and
    // 3 of "kale" give 5 and 3, cells 9 and 12 of the other side give -9 and -12. So the whole
    // "kale" side walks before its opponents. Indices are sorted rather than units, which keeps
    // the list order in the frames.
    std::sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) {
        const std::int64_t ya = alan(birimler[a], "yon", 1), yb = alan(birimler[b], "yon", 1);
        return alan(birimler[a], "konum") * ya > alan(birimler[b], "konum") * yb;
    });
    for (std::size_t i : sira) {
        json& b = birimler[i];
        const std::int64_t yeni = alan(b, "konum") + alan(b, "yon", 1);
        // Tests run against positions already changed in this loop. With units at 4 and 3, the
        // first goes to 5 and frees cell 4 for the second. With opponents of reach 1 at 6 and 8,
        // the "kale" unit steps to 7, and the other then has it in reach and stays.
        if (menzilde(b) || yeni < 1 || yeni > 13 || dolu(birimler, alan(b, "slot"), yeni))
            continue;
        b["konum"] = gercek(yeni);
        yurume[b.value("network_id", "")] = "yurume";
    }
    json kareler = json::array();
    // A copy of the units after the walk and before any blow, so this frame still shows the health
    // they had when the turn began.
    kareler.push_back({{"seconds", 0.5}, {"units", birimler}, {"animations", yurume}});

    // Attack: every blow lands at once, so the order of the list decides nothing.
    json saldiri = json::object();
    // Blows are gathered first and applied after the loop. menzilde passes over units without
    // health, so taking health off at once would make later attackers miss a target that an
    // earlier one had just felled.
    std::vector<std::pair<json*, std::int64_t>> darbeler;
    for (json& b : birimler) {
        json* hedef = menzilde(b);
        const bool kale = b.value("taraf", "") == "kale";
        const std::int64_t hasar = alan(b, "hasar");
        // An opponent in reach comes before the building. The building can be struck only from the
        // last cell, 13 or 1, however far the unit reaches, and its health stops at 0.
        if (hedef) {
            darbeler.emplace_back(hedef, hasar);
        } else if (alan(b, "konum") == (kale ? 13 : 1)) {
            const char* bina = kale ? "osmanli_portal_cani" : "ork_kale_cani";
            ozellikler[bina] = gercek(std::max<std::int64_t>(0, alan(ozellikler, bina, 50) - hasar));
        } else {
            continue;
        }
        saldiri[b.value("network_id", "")] = "saldiri";
        // Counts the full blow, also against a building or when the target had less health left.
        sayac_ekle(rapor_satiri(rapor, b), "verilen", hasar);
    }
    for (auto& [hedef, hasar] : darbeler) {
        (*hedef)["can"] = gercek(alan(*hedef, "can") - hasar);
        sayac_ekle(rapor_satiri(rapor, *hedef), "alinan", hasar);
    }
    // Taken before the dead are removed, so units with zero or negative health appear here: a unit
    // of 20 struck four times for 6 shows -4.
    kareler.push_back({{"seconds", 0.6}, {"units", birimler}, {"animations", saldiri}});

    json kalanlar = json::array();
    for (const json& b : birimler) {
        if (alan(b, "can") > 0)
            kalanlar.push_back(b);
        else
            sayac_ekle(rapor_satiri(rapor, b), "kayip", 1);
    }
    savas["frames"] = std::move(kareler);
    savas["units"] = std::move(kalanlar);
    savas["animations"] = json::object();
    // Energy grows by 2 a turn up to 10: from 5 it goes 7, 9, 10.
    ozellikler["mevcut_enerji"] = gercek(std::min<std::int64_t>(alan(ozellikler, "mevcut_enerji", 5) + 2, 10));

    const std::int64_t kale_cani = alan(ozellikler, "ork_kale_cani", 50);
    const std::int64_t portal_cani = alan(ozellikler, "osmanli_portal_cani", 50);
    // The battle goes on while the last turn is not reached and both buildings stand. With
    // bitis_turu 3, turns 1 and 2 return here and turn 3 decides.
    if (tur < alan(k.senaryo, "bitis_turu", 3) && kale_cani > 0 && portal_cani > 0)
        return;
    // A valid result set in the scenario wins over the state of the field. Otherwise the building
    // with more health left decides, and equal health is a draw.
    std::string sonuc = k.senaryo.value("sonuc", "");
    if (sonuc != "win" && sonuc != "loss" && sonuc != "draw")
        sonuc = kale_cani > portal_cani ? "win" : kale_cani < portal_cani ? "loss" : "draw";
    // Any status other than "active" closes the battle: aktif_mi turns false and the battle
    // actions refuse from then on.
    savas["status"] = sonuc;
    if (!k.senaryo.contains("baslik"))
        savas["title"] = sonuc == "win" ? "ZAFER · Sunucu savaşı kazanıldı"
                         : sonuc == "loss" ? "YENİLGİ · Kalen düştü"
                                           : "BERABERE";
    else
        savas["title"] = k.senaryo["baslik"];
}

bool aktif_mi(const Karakter& k)
{
    // The type is tested first because value() throws on JSON that is no object, such as the null
    // of a character without a battle.
    return k.savas.is_object() && k.savas.value("status", "") == "active";
}

// A round whose every move is in: resolved, the next round opens.
void turu_ilerlet(Karakter& k)
{
    // The stored move has to be resolved before it is erased, and submitted is cleared last so
    // that the next move is accepted. round rises even when this turn ended the battle; the clock
    // then shows 0 instead of a fresh round.
    turu_coz(k, k.senaryo.value("bekleyen_hamle", json::object()));
    k.senaryo.erase("bekleyen_hamle");
    k.savas["round"] = gercek(alan(k.savas, "round", 1) + 1);
    k.savas["submitted"] = false;
    if (k.savas.value("duel", false))
        k.savas["seconds_left"] = gercek(aktif_mi(k) ? alan(k.senaryo, "tur_saniyesi", 30) : 0);
}

} // namespace

void savas_senaryosu_kur(Karakter& k, std::int64_t bitis_turu)
{
    // Replaces the whole scenario, so extra settings such as tur_saniyesi must be written after
    // this call. Properties already present in the battle are kept and only missing ones get their
    // starting value.
    k.senaryo = {{"tur", 0}, {"bitis_turu", bitis_turu}, {"sonraki_id", 1}};
    json& ozellikler = k.savas["properties"];
    for (const char* bina : {"ork_kale_cani", "osmanli_portal_cani"})
        if (!ozellikler.contains(bina))
            ozellikler[bina] = 50.0;
    if (!ozellikler.contains("mevcut_enerji"))
        ozellikler["mevcut_enerji"] = 5.0;
    k.savas["animations"] = json::object();
    k.savas["submitted"] = false;
}

void grup_savasi_ac(Karakter& k, std::int64_t bitis_turu)
{
    k.savas = {{"status", "active"},
               {"properties",
                {{"bolum_no", 1.0}, {"aktif_savas_slot_sayisi", 4.0}, {"yerel_oyuncu_slotu", 1.0},
                 {"harita_bossu_aktif", true}, {"gercek_harita_boss_lobisi_aktif", true}}},
               {"group", true},
               {"duel", false},
               {"round", 1.0},
               {"units", json::array()},
               {"frames", json::array()},
               {"report", json::object()},
               {"title", ""}};
    savas_senaryosu_kur(k, bitis_turu);
    k.gorunum = "battle";
    k.gorunum_argumanlari = json::array();
}

void duello_savasi_ac(Karakter& k, std::int64_t saniye, bool rakip_hemen, std::int64_t bitis_turu)
{
    k.savas = {{"status", "active"},
               {"properties", {{"bolum_no", 1.0}, {"aktif_savas_slot_sayisi", 2.0}}},
               {"group", false},
               {"duel", true},
               {"round", 1.0},
               {"seconds_left", gercek(saniye)},
               {"units", json::array()},
               {"frames", json::array()},
               {"report", json::object()},
               {"title", ""}};
    savas_senaryosu_kur(k, bitis_turu);
    k.senaryo["tur_saniyesi"] = saniye;
    k.senaryo["rakip_hemen"] = rakip_hemen;
    k.gorunum = "battle";
    k.gorunum_argumanlari = json::array();
}

bool bekleyen_turu_coz(Karakter& k)
{
    // Resolves a round only if a move is waiting, and tells the caller whether it did. revizyon
    // rises only in that case.
    if (!aktif_mi(k) || !k.savas.value("submitted", false))
        return false;
    turu_ilerlet(k);
    ++k.revizyon;
    return true;
}

void DenemeOyunu::savas_eylemlerini_ekle()
{
    eylem_ekle("turn", [](Karakter& k, const json& a) -> EylemSonucu {
        if (!aktif_mi(k))
            return Ret{400, "no_active_battle"};
        if (k.savas.value("duel", false))
            return Ret{400, "duel_turn_required"};
        // A missing or malformed move set counts as an empty one: the turn still runs, with just
        // the enemy entering.
        const json hamle = !a.empty() && a[0].is_object() ? a[0] : json::object();
        if (!k.savas.value("group", false)) {
            // A battle that is neither group nor duel resolves within the action itself, leaving
            // round and submitted untouched.
            turu_coz(k, hamle);
            return std::nullopt;
        }
        // A group battle waits for the other members' moves.
        if (k.savas.value("submitted", false))
            return Ret{409, "turn_already_submitted"};
        // Kept until bekleyen_turu_coz resolves the round; a second move before that gets the 409
        // above.
        k.senaryo["bekleyen_hamle"] = hamle;
        k.savas["submitted"] = true;
        return std::nullopt;
    });
    eylem_ekle("duel_turn", [](Karakter& k, const json& a) -> EylemSonucu {
        if (!aktif_mi(k) || !k.savas.value("duel", false))
            return Ret{400, "no_active_duel"};
        // The client names the round it is moving in. If round has gone on to 3, a late move for
        // round 2 is refused instead of being played in the wrong round.
        if (a.empty() || !a[0].is_number() || tam(a[0]) != alan(k.savas, "round", 1))
            return Ret{409, "duel_round_expired"};
        if (k.savas.value("submitted", false))
            return Ret{409, "turn_already_submitted"};
        k.senaryo["bekleyen_hamle"] = a.size() > 1 && a[1].is_object() ? a[1] : json::object();
        k.savas["submitted"] = true;
        // With rakip_hemen the opponent counts as having moved and the round resolves here;
        // otherwise it waits for bekleyen_turu_coz.
        if (k.senaryo.value("rakip_hemen", true))
            turu_ilerlet(k);
        return std::nullopt;
    });
    eylem_ekle("duel_forfeit", [](Karakter& k, const json&) -> EylemSonucu {
        if (!aktif_mi(k) || !k.savas.value("duel", false))
            return Ret{400, "no_active_duel"};
        k.savas["status"] = "loss";
        k.savas["title"] = "DÜELLODAN ÇEKİLDİN";
        k.savas["seconds_left"] = 0.0;
        // Dropping the frames keeps the last round from being replayed after the forfeit; units
        // and report stay as they were.
        k.savas["frames"] = json::array();
        return std::nullopt;
    });
}

} // namespace deneme_sunucusu
