// The stand-in game's social records of each world: four-player boss lobbies, friendly duel invitations and
// player clans, their command actions with the server's refusal codes, and the parts of every character's
// state drawn from them (lobby, invitations, candidates, duel, clans, the world's players).
#include "DenemeOyunu.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace deneme_sunucusu {

using nlohmann::json;
using Saat = std::chrono::steady_clock;

// A lobby of one world. It exists only while someone sits in it, and the leader is the first of
// uyeler: the creator starts there, and whoever then stands first takes over when the leader
// leaves.
struct SosyalLobi
{
    std::string kimlik;
    std::string dunya;
    std::string boss;
    std::int64_t zorluk = 1;
    std::string lider;
    std::vector<std::string> uyeler; // seat order
    // Ids that may join. An entry is used up by joining, so coming back after leaving takes a new
    // invitation.
    std::vector<std::string> davetliler;
};

// An open duel invitation from gonderen to alan. Answering, cancelling or running out removes it,
// so a record found here after clearing the expired ones is still pending.
struct DuelloDaveti
{
    std::string kimlik;
    std::string dunya;
    std::string gonderen;
    std::string alan;
    // Measured on the steady clock, so a change of the system time neither shortens nor extends
    // it.
    Saat::time_point bitis;
};

// A clan of one world and one irk, the creator's. lider is always one of uyeler, and a clan whose
// last member leaves is deleted.
struct OyuncuKlani
{
    std::string kimlik;
    std::string dunya;
    std::string ad;
    std::string irk;
    std::string lider;
    std::vector<std::string> uyeler;
    // Ids waiting for the leader's decision. A character may apply to several clans; entering one
    // clears his entries in all clans of that world.
    std::vector<std::string> basvurular;
    // Counts all members, the leader included.
    std::int64_t kapasite = 10;
};

// All social records of all worlds, keyed by their own kimlik. The code keeps pointers to records
// while it changes others, which std::map allows: inserting or erasing one entry leaves the rest
// in place.
struct SosyalKayitlar
{
    std::map<std::string, SosyalLobi> lobiler;
    std::map<std::string, DuelloDaveti> davetler;
    std::map<std::string, OyuncuKlani> klanlar;
    // One counter for all three kinds, raised before use, so ids such as "lobi-1" and "klan-2"
    // never share a number.
    std::uint64_t sayac = 0;
};

namespace {

// A player counts as online for this long after his last request; clients poll every 2 s and announce
// presence every 15 s.
constexpr auto CEVRIMICI_SURESI = std::chrono::seconds(40);
// After this an unanswered invitation is removed the next time suresi_dolanlari_sil runs; no timer
// does it.
constexpr auto DUELLO_DAVET_SURESI = std::chrono::seconds(60);
// In seconds; a duel's first round shows this as its time left.
constexpr std::int64_t DUELLO_TUR_SURESI = 20;
constexpr std::size_t LOBI_KOLTUGU = 4;

Ret ret(int durum, std::string kod)
{
    return Ret{durum, std::move(kod)};
}

// A missing argument or one of another type reads as empty, which then fails as an unknown id or
// an invalid name instead of throwing.
std::string metin_arg(const json& a, std::size_t i)
{
    return i < a.size() && a[i].is_string() ? a[i].get<std::string>() : std::string();
}

bool icinde(const std::vector<std::string>& v, const std::string& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

void cikar(std::vector<std::string>& v, const std::string& x)
{
    // Removes every occurrence and does nothing if there is none. x must not refer to an element
    // of v, since the elements shift while they are compared with it.
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// The first record that fits, or nullptr.
template <class Kayit, class Kosul> Kayit* ilk(std::map<std::string, Kayit>& kayitlar, Kosul uyar)
{
    // Goes in key order, which is text order, so "lobi-10" comes before "lobi-2". The pointer
    // stays good until that very record is erased.
    for (auto& [_, kayit] : kayitlar)
        if (uyar(kayit))
            return &kayit;
    return nullptr;
}

bool savasta(const Karakter& k)
{
    // The empty test comes first because a character without a battle may hold null, on which
    // value() throws.
    return !k.savas.empty() && k.savas.value("status", "") == "active";
}

bool cevrimici(const Karakter& k)
{
    // The default time means no request so far. It needs its own test because the steady clock may
    // count from the machine's start, and shortly after that the zero point itself would lie
    // within the 40 seconds.
    return k.son_temas != Saat::time_point{} && Saat::now() - k.son_temas <= CEVRIMICI_SURESI;
}

// The trimmed clan name when it has 3 to 30 code points of letters, digits, blanks or hyphens (every
// non-ASCII code point counts as a letter); empty otherwise.
std::string klan_adi_gecerli(const std::string& ham)
{
    const auto bas = ham.find_first_not_of(" \t\r\n");
    if (bas == std::string::npos)
        return {};
    const std::string ad = ham.substr(bas, ham.find_last_not_of(" \t\r\n") - bas + 1);
    std::size_t uzunluk = 0;
    // The unsigned type matters: std::isalnum must not be given a negative value. Bytes that
    // continue a UTF-8 sequence are passed over, so "Çelik" has 6 bytes but counts 5.
    for (unsigned char c : ad) {
        if ((c & 0xc0) == 0x80)
            continue;
        ++uzunluk;
        if (c < 0x80 && !std::isalnum(c) && c != ' ' && c != '-')
            return {};
    }
    // Length is judged after the loop, on the trimmed name: "Ak" is too short, "Ak-1" fits.
    return uzunluk >= 3 && uzunluk <= 30 ? ad : std::string();
}

json savas_kaydi(json ozellikler, bool grup, bool duello)
{
    // A battle in its first round with nothing played yet. Only a duel gets a clock; elsewhere
    // seconds_left is 0.
    return json{{"status", "active"},
                {"properties", std::move(ozellikler)},
                {"group", grup},
                {"duel", duello},
                {"round", 1},
                {"submitted", false},
                {"seconds_left", duello ? DUELLO_TUR_SURESI : 0},
                {"units", json::array()},
                {"frames", json::array()},
                {"report", json::object()},
                {"title", ""}};
}

} // namespace

void DenemeOyunu::sosyal_eylemleri_ekle()
{
    // The lambdas below hold a reference into this object, so it has to live, unreplaced, as long
    // as they stay registered.
    sosyal_ = std::make_shared<SosyalKayitlar>();
    SosyalKayitlar& s = *sosyal_;

    // Finds a character by id within one world; an id from another world gives nullptr, just like
    // an unknown one.
    auto bul = [this](const std::string& dunya, const std::string& kimlik) -> Karakter* {
        for (Karakter* k : dunyadaki_karakterler(dunya))
            if (k->kimlik == kimlik)
                return k;
        return nullptr;
    };
    // Only a seat counts, not an invitation. Creating and joining both leave the old lobby first,
    // so there is at most one.
    auto lobisi = [&s](const Karakter& k) {
        return ilk(s.lobiler, [&](const SosyalLobi& l) { return l.dunya == k.dunya && icinde(l.uyeler, k.kimlik); });
    };
    // Does not look at bitis: an expired invitation is still found until suresi_dolanlari_sil has
    // run.
    auto giden_davet = [&s](const Karakter& k) {
        return ilk(s.davetler, [&](const DuelloDaveti& d) { return d.dunya == k.dunya && d.gonderen == k.kimlik; });
    };
    auto klani = [&s](const Karakter& k) {
        return ilk(s.klanlar, [&](const OyuncuKlani& c) { return c.dunya == k.dunya && icinde(c.uyeler, k.kimlik); });
    };
    // Sending an invitation makes a character busy, receiving one does not.
    auto mesgul = [giden_davet](const Karakter& k) { return savasta(k) || giden_davet(k) != nullptr; };
    // Online, free and in no lobby: what both boss and duel candidates must be.
    auto musait = [mesgul, lobisi](const Karakter& k) { return cevrimici(k) && !mesgul(k) && !lobisi(k); };
    // erase returns the next entry, so the loop can go on after removing the current one. An
    // invitation is over at the very moment of bitis.
    auto suresi_dolanlari_sil = [&s] {
        for (auto it = s.davetler.begin(); it != s.davetler.end();)
            it = Saat::now() >= it->second.bitis ? s.davetler.erase(it) : std::next(it);
    };
    // With the last member the lobby itself goes, so l must not be used after this call. If the
    // leader leaves A, B, C in that order, B takes over.
    auto lobiden_ayril = [&s](SosyalLobi& l, const std::string& kimlik) {
        cikar(l.uyeler, kimlik);
        if (l.uyeler.empty()) {
            s.lobiler.erase(l.kimlik);
            return;
        }
        if (l.lider == kimlik)
            l.lider = l.uyeler.front();
    };

    // ---- Boss lobby ----
    eylemler_["lobby_create"] = [&s, lobisi, lobiden_ayril](Karakter& k, const json& a) -> EylemSonucu {
        const std::string boss = metin_arg(a, 0);
        // The difficulty is optional and rounded down: none gives 1, and 3.9 gives 3.
        const std::int64_t zorluk =
            a.size() > 1 && a[1].is_number() ? static_cast<std::int64_t>(std::floor(a[1].get<double>())) : 1;
        if (boss.empty() || zorluk < 1 || zorluk > 5)
            return ret(400, "invalid_boss");
        if (savasta(k))
            return ret(409, "battle_active");
        // The old lobby is left only after all refusals, so a failed attempt costs no seat.
        if (SosyalLobi* eski = lobisi(k))
            lobiden_ayril(*eski, k.kimlik);
        SosyalLobi l;
        l.kimlik = "lobi-" + std::to_string(++s.sayac);
        l.dunya = k.dunya;
        l.boss = boss;
        l.zorluk = zorluk;
        l.lider = k.kimlik;
        l.uyeler = {k.kimlik};
        s.lobiler[l.kimlik] = l;
        k.gorunum = "lobby";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
    eylemler_["lobby_invite"] = [bul, lobisi, musait](Karakter& k, const json& a) -> EylemSonucu {
        SosyalLobi* l = lobisi(k);
        if (!l)
            return ret(400, "lobby_not_found");
        // Any member may hold the lobby, but only its leader invites and starts.
        if (l->lider != k.kimlik)
            return ret(403, "lobby_leader_required");
        Karakter* hedef = bul(k.dunya, metin_arg(a, 0));
        if (!hedef || hedef == &k)
            return ret(400, "player_unavailable");
        // musait would refuse an offline player as well; testing this first gives him his own
        // code.
        if (!cevrimici(*hedef))
            return ret(409, "player_offline");
        // Also refuses anyone already seated in a lobby, this one included.
        if (!musait(*hedef))
            return ret(409, "player_unavailable");
        // A repeated invitation succeeds but adds no second entry.
        if (!icinde(l->davetliler, hedef->kimlik))
            l->davetliler.push_back(hedef->kimlik);
        k.gorunum = "lobby";
        return std::nullopt;
    };
    eylemler_["lobby_join"] = [&s, bul, lobisi, lobiden_ayril](Karakter& k, const json& a) -> EylemSonucu {
        auto it = s.lobiler.find(metin_arg(a, 0));
        // An unknown lobby, one of another world, a missing invitation and a full table all give
        // the same code.
        if (it == s.lobiler.end() || it->second.dunya != k.dunya || !icinde(it->second.davetliler, k.kimlik) ||
            it->second.uyeler.size() >= LOBI_KOLTUGU)
            return ret(409, "invalid_lobby_invitation");
        if (savasta(k))
            return ret(409, "battle_active");
        Karakter* lider = bul(k.dunya, it->second.lider);
        if (!lider || !cevrimici(*lider))
            return ret(409, "lobby_leader_offline");
        SosyalLobi& l = it->second;
        // Erasing the old lobby, if it became empty, does not disturb l, because map entries stay
        // in place.
        if (SosyalLobi* eski = lobisi(k); eski && eski != &l)
            lobiden_ayril(*eski, k.kimlik);
        cikar(l.davetliler, k.kimlik);
        l.uyeler.push_back(k.kimlik);
        k.gorunum = "lobby";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
    eylemler_["lobby_leave"] = [lobisi, lobiden_ayril](Karakter& k, const json&) -> EylemSonucu {
        SosyalLobi* l = lobisi(k);
        if (!l)
            return ret(400, "lobby_not_found");
        // The lobby may be gone after this line, so l is not touched again.
        lobiden_ayril(*l, k.kimlik);
        k.gorunum = "main";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
    eylemler_["lobby_start"] = [&s, bul, lobisi](Karakter& k, const json&) -> EylemSonucu {
        SosyalLobi* l = lobisi(k);
        if (!l)
            return ret(400, "lobby_not_found");
        if (l->lider != k.kimlik)
            return ret(403, "lobby_leader_required");
        if (l->uyeler.size() != LOBI_KOLTUGU)
            return ret(409, "lobby_not_full");
        // All four are checked and collected before anything changes; one member offline or in
        // battle leaves the lobby and the others as they were.
        std::vector<Karakter*> uyeler;
        for (const std::string& u : l->uyeler) {
            Karakter* m = u == k.kimlik ? &k : bul(k.dunya, u);
            if (!m || !cevrimici(*m) || savasta(*m))
                return ret(409, "member_offline");
            uyeler.push_back(m);
        }
        const json ozellikler = {{"bolum_no", 1.0},
                                 {"harita_bossu_aktif", true},
                                 {"aktif_harita_boss_turu", l->boss},
                                 {"harita_boss_zorlugu", static_cast<double>(l->zorluk)}};
        for (std::size_t i = 0; i < uyeler.size(); ++i) {
            // Each member gets a copy of the common properties that differs only in the slot, his
            // index in seat order from 0 to 3. The leader sits first and so gets 0.
            json o = ozellikler;
            o["yerel_oyuncu_slotu"] = static_cast<double>(i);
            uyeler[i]->savas = savas_kaydi(std::move(o), true, false);
            uyeler[i]->gorunum = "battle";
            uyeler[i]->gorunum_argumanlari = json::array();
        }
        // The battle takes the lobby's place, and its open invitations vanish with it.
        s.lobiler.erase(l->kimlik);
        return std::nullopt;
    };

    // ---- Friendly duels ----
    eylemler_["duel_invite"] = [&s, bul, musait, lobisi, suresi_dolanlari_sil](Karakter& k,
                                                                             const json& a) -> EylemSonucu {
        // Must come first: an expired invitation would still make its sender count as busy,
        // whether that is the target or this character himself.
        suresi_dolanlari_sil();
        Karakter* hedef = bul(k.dunya, metin_arg(a, 0));
        if (!hedef || hedef == &k)
            return ret(400, "player_unavailable");
        if (!cevrimici(*hedef))
            return ret(409, "player_offline");
        // The sender must be free too: in no battle, in no lobby and, by the loop below, without
        // another invitation under way.
        if (!musait(*hedef) || savasta(k) || lobisi(k))
            return ret(409, "player_unavailable");
        for (auto& [_, d] : s.davetler)
            if (d.dunya == k.dunya && d.gonderen == k.kimlik)
                return ret(409, "player_unavailable");
        DuelloDaveti d;
        d.kimlik = "duello-" + std::to_string(++s.sayac);
        d.dunya = k.dunya;
        d.gonderen = k.kimlik;
        d.alan = hedef->kimlik;
        d.bitis = Saat::now() + DUELLO_DAVET_SURESI;
        s.davetler[d.kimlik] = d;
        // The sender waits on this screen until the invitation is answered, cancelled or gone; the
        // state block at the end then brings him back to "main".
        k.gorunum = "duel_wait";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
    eylemler_["duel_cancel"] = [&s, giden_davet](Karakter& k, const json&) -> EylemSonucu {
        DuelloDaveti* d = giden_davet(k);
        if (!d)
            return ret(409, "duel_not_pending");
        s.davetler.erase(d->kimlik);
        k.gorunum = "main";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
    // The invitation addressed to this character, or an end.
    auto gelen_davet = [&s, suresi_dolanlari_sil](const Karakter& k, const std::string& kimlik) {
        // Clearing first means an expired id is no longer found. An invitation addressed to
        // someone else is treated as missing as well, so the callers have a single failure to
        // handle.
        suresi_dolanlari_sil();
        auto it = s.davetler.find(kimlik);
        return it != s.davetler.end() && it->second.alan == k.kimlik ? it : s.davetler.end();
    };
    eylemler_["duel_accept"] = [&s, bul, gelen_davet](Karakter& k, const json& a) -> EylemSonucu {
        auto it = gelen_davet(k, metin_arg(a, 0));
        if (it == s.davetler.end())
            return ret(409, "duel_invitation_expired");
        Karakter* gonderen = bul(k.dunya, it->second.gonderen);
        // The sender may have gone offline or into a battle since he invited, so he is checked
        // again here.
        if (!gonderen || !cevrimici(*gonderen) || savasta(*gonderen))
            return ret(409, "player_unavailable");
        if (savasta(k))
            return ret(409, "battle_active");
        // Both sides get a battle record of their own, each naming the other as rakip.
        for (Karakter* taraf : {gonderen, &k}) {
            const Karakter& rakip = taraf == gonderen ? k : *gonderen;
            taraf->savas = savas_kaydi({{"bolum_no", 1.0}, {"rakip", rakip.kimlik}}, false, true);
            taraf->gorunum = "battle";
            taraf->gorunum_argumanlari = json::array();
        }
        // Every other invitation of the two ends with the duel.
        for (auto d = s.davetler.begin(); d != s.davetler.end();) {
            // Covers invitations sent or received by either of the two, the accepted one among
            // them, so it must not be used after this loop.
            const bool ilgili = d->second.gonderen == k.kimlik || d->second.alan == k.kimlik ||
                                d->second.gonderen == gonderen->kimlik || d->second.alan == gonderen->kimlik;
            d = ilgili ? s.davetler.erase(d) : std::next(d);
        }
        return std::nullopt;
    };
    eylemler_["duel_reject"] = [&s, bul, gelen_davet](Karakter& k, const json& a) -> EylemSonucu {
        auto it = gelen_davet(k, metin_arg(a, 0));
        if (it == s.davetler.end())
            return ret(409, "duel_not_pending");
        // The sender's screen is changed only if he is still waiting there. This reads the
        // invitation and so has to come before the erase.
        if (Karakter* gonderen = bul(k.dunya, it->second.gonderen); gonderen && gonderen->gorunum == "duel_wait")
            gonderen->gorunum = "main";
        s.davetler.erase(it);
        return std::nullopt;
    };

    // ---- Player clans ----
    auto basvurulari_sil = [&s](const Karakter& k) {
        // Withdraws a character's applications in all clans of his world. It runs when he founds
        // or enters a clan, so a member has none open.
        for (auto& [_, c] : s.klanlar)
            if (c.dunya == k.dunya)
                cikar(c.basvurular, k.kimlik);
    };
    auto klan_bul = [&s](const Karakter& k, const std::string& kimlik) -> OyuncuKlani* {
        // A clan of another world is reported like one that does not exist.
        auto it = s.klanlar.find(kimlik);
        return it != s.klanlar.end() && it->second.dunya == k.dunya ? &it->second : nullptr;
    };
    // Returns the clan only to its leader, otherwise nullptr with the reason in hata. hata must be
    // empty on entry, because the return value depends on it.
    auto liderin_klani = [klani](const Karakter& k, std::optional<Ret>& hata) -> OyuncuKlani* {
        OyuncuKlani* c = klani(k);
        if (!c)
            hata = ret(400, "clan_required");
        else if (c->lider != k.kimlik)
            hata = ret(403, "clan_leader_required");
        return hata ? nullptr : c;
    };
    auto klan_gorunumu = [](Karakter& k) {
        k.gorunum = "clan";
        k.gorunum_argumanlari = json::array();
    };
    eylemler_["clan_create"] = [&s, klani, basvurulari_sil, klan_gorunumu](Karakter& k,
                                                                         const json& a) -> EylemSonucu {
        const std::string ad = klan_adi_gecerli(metin_arg(a, 0));
        if (ad.empty())
            return ret(400, "invalid_clan_name");
        if (klani(k))
            return ret(409, "already_in_clan");
        if (savasta(k))
            return ret(409, "battle_active");
        // Names are unique within a world, across every irk, and compared exactly, so a difference
        // in upper and lower case makes another name.
        for (const auto& [_, c] : s.klanlar)
            if (c.dunya == k.dunya && c.ad == ad)
                return ret(409, "clan_name_taken");
        OyuncuKlani c;
        c.kimlik = "klan-" + std::to_string(++s.sayac);
        c.dunya = k.dunya;
        c.ad = ad;
        c.irk = k.irk;
        c.lider = k.kimlik;
        c.uyeler = {k.kimlik};
        s.klanlar[c.kimlik] = c;
        basvurulari_sil(k);
        klan_gorunumu(k);
        return std::nullopt;
    };
    eylemler_["clan_apply"] = [klani, klan_bul, klan_gorunumu](Karakter& k, const json& a) -> EylemSonucu {
        if (klani(k))
            return ret(409, "already_in_clan");
        OyuncuKlani* c = klan_bul(k, metin_arg(a, 0));
        if (!c)
            return ret(404, "clan_not_found");
        if (c->irk != k.irk)
            return ret(409, "clan_race_mismatch");
        // Room is checked now and again on acceptance, since the clan may fill up in between.
        if (static_cast<std::int64_t>(c->uyeler.size()) >= c->kapasite)
            return ret(409, "clan_full");
        // Applying twice succeeds without a second entry.
        if (!icinde(c->basvurular, k.kimlik))
            c->basvurular.push_back(k.kimlik);
        klan_gorunumu(k);
        return std::nullopt;
    };
    eylemler_["clan_cancel_application"] = [klan_bul, klan_gorunumu](Karakter& k, const json& a) -> EylemSonucu {
        OyuncuKlani* c = klan_bul(k, metin_arg(a, 0));
        if (!c || !icinde(c->basvurular, k.kimlik))
            return ret(409, "clan_application_missing");
        cikar(c->basvurular, k.kimlik);
        klan_gorunumu(k);
        return std::nullopt;
    };
    eylemler_["clan_review"] = [bul, klani, liderin_klani, basvurulari_sil,
                                klan_gorunumu](Karakter& k, const json& a) -> EylemSonucu {
        std::optional<Ret> hata;
        OyuncuKlani* c = liderin_klani(k, hata);
        if (!c)
            return hata;
        const std::string kimlik = metin_arg(a, 0);
        // Only a literal true accepts; a missing argument or any other value rejects the
        // application.
        const bool kabul = a.size() > 1 && a[1].is_boolean() && a[1].get<bool>();
        Karakter* basvuran = bul(k.dunya, kimlik);
        if (!basvuran || !icinde(c->basvurular, kimlik))
            return ret(409, "clan_application_missing");
        if (kabul) {
            // Applications do not reserve a place, so membership and room are tested again. Both
            // refusals leave the application in the list.
            if (klani(*basvuran))
                return ret(409, "already_in_clan");
            if (static_cast<std::int64_t>(c->uyeler.size()) >= c->kapasite)
                return ret(409, "clan_full");
            c->uyeler.push_back(kimlik);
            // Clears the accepted application here together with those in other clans; a rejection
            // below touches only this clan's list.
            basvurulari_sil(*basvuran);
        } else {
            cikar(c->basvurular, kimlik);
        }
        klan_gorunumu(k);
        return std::nullopt;
    };
    // The leader's clan and the other member the action names, or the refusal.
    auto diger_uye = [liderin_klani](Karakter& k, const json& a, OyuncuKlani*& c, std::string& kimlik) {
        // c and kimlik are meant for use only if the result is empty. The returns below spell out
        // the optional type because a lambda without a declared return type needs the same one in
        // every return.
        std::optional<Ret> hata;
        c = liderin_klani(k, hata);
        if (!c)
            return hata;
        kimlik = metin_arg(a, 0);
        // Naming oneself is refused like naming a stranger, so a leader can neither kick himself
        // nor hand the clan to himself.
        if (kimlik == k.kimlik || !icinde(c->uyeler, kimlik))
            return std::optional<Ret>(ret(400, "clan_member_missing"));
        return std::optional<Ret>();
    };
    eylemler_["clan_transfer_leadership"] = [diger_uye, klan_gorunumu](Karakter& k, const json& a) -> EylemSonucu {
        OyuncuKlani* c = nullptr;
        std::string kimlik;
        // A filled result is a refusal and is passed on as it is.
        if (EylemSonucu hata = diger_uye(k, a, c, kimlik))
            return hata;
        // The former leader stays on as a plain member.
        c->lider = kimlik;
        klan_gorunumu(k);
        return std::nullopt;
    };
    eylemler_["clan_kick"] = [diger_uye, klan_gorunumu](Karakter& k, const json& a) -> EylemSonucu {
        OyuncuKlani* c = nullptr;
        std::string kimlik;
        if (EylemSonucu hata = diger_uye(k, a, c, kimlik))
            return hata;
        cikar(c->uyeler, kimlik);
        klan_gorunumu(k);
        return std::nullopt;
    };
    eylemler_["clan_leave"] = [&s, klani, klan_gorunumu](Karakter& k, const json&) -> EylemSonucu {
        OyuncuKlani* c = klani(k);
        if (!c)
            return ret(400, "clan_required");
        // A leader with others in the clan must hand over first, so no clan is left without a
        // leader among its members. Alone, he may go, and the clan is deleted along with its open
        // applications.
        if (c->lider == k.kimlik && c->uyeler.size() > 1)
            return ret(409, "clan_transfer_required");
        cikar(c->uyeler, k.kimlik);
        if (c->uyeler.empty())
            s.klanlar.erase(c->kimlik);
        klan_gorunumu(k);
        return std::nullopt;
    };

    // ---- The state drawn from these records ----
    durum_eklentileri_.push_back([this, &s, lobisi, giden_davet, klani, mesgul, musait,
                                  suresi_dolanlari_sil](Karakter& k, json& d) {
        // Done before anything is drawn, so busy marks, candidates and invitations below take no
        // account of expired ones.
        suresi_dolanlari_sil();
        const std::vector<Karakter*> dunyadakiler = dunyadaki_karakterler(k.dunya);

        // The world's real players: online by their last request, busy in a battle or while their own duel
        // invitation waits.
        json& gorunum = d["world_view"];
        if (!gorunum.contains("oyuncular") || !gorunum["oyuncular"].is_object())
            gorunum["oyuncular"] = json::object();
        json& oyuncular = gorunum["oyuncular"];
        for (Karakter* o : dunyadakiler) {
            // The viewer appears under the fixed key and everyone else by id. An entry already in
            // the view keeps its fields, and only online and busy are written over.
            json& kayit = oyuncular[o == &k ? std::string("yerel_oyuncu") : o->kimlik];
            if (!kayit.is_object())
                kayit = {{"ad", o->ad},
                         {"irk", o->irk},
                         {"tamamlanan_bolum", o->profil.value("en_yuksek_tamamlanan_bolum", 0.0)}};
            // The viewer counts as online without a test.
            kayit["online"] = o == &k || cevrimici(*o);
            kayit["busy"] = mesgul(*o);
        }

        // Written empty on each drawing, so a character without a lobby or invitations still gets
        // these fields.
        d["lobby"] = json::object();
        d["invitations"] = json::array();
        d["boss_candidates"] = json::array();
        if (const SosyalLobi* l = lobisi(k)) {
            d["lobby"] = {{"boss", l->boss},
                          {"difficulty", static_cast<double>(l->zorluk)},
                          {"members", l->uyeler},
                          {"leader", l->lider},
                          {"invites", l->davetliler}};
            // Only the leader sees whom he could invite; other members keep an empty list.
            if (l->lider == k.kimlik)
                for (Karakter* o : dunyadakiler)
                    if (o != &k && musait(*o))
                        d["boss_candidates"].push_back(o->kimlik);
        }
        for (const auto& [kimlik, l] : s.lobiler)
            if (l.dunya == k.dunya && icinde(l.davetliler, k.kimlik) && !icinde(l.uyeler, k.kimlik))
                d["invitations"].push_back({{"id", kimlik}});

        // Rounds up to whole seconds: with 0.2 s left it still shows 1.
        const auto kalan = [](const DuelloDaveti& v) {
            return static_cast<double>(
                std::chrono::ceil<std::chrono::seconds>(v.bitis - Saat::now()).count());
        };
        d["duel"] = json::object();
        if (const DuelloDaveti* v = giden_davet(k)) {
            d["duel"] = {{"id", v->kimlik}, {"to", v->alan}, {"seconds_left", kalan(*v)}};
        } else if (k.gorunum == "duel_wait") {
            // The invitation ran out or was answered: the waiting screen has nothing left to wait for.
            k.gorunum = "main";
            // d is changed along with the character, so the state being sent now already shows the
            // main screen and not just the next one.
            d["view"] = "main";
        }
        d["duel_invitations"] = json::array();
        for (const auto& [kimlik, v] : s.davetler)
            if (v.dunya == k.dunya && v.alan == k.kimlik)
                d["duel_invitations"].push_back(
                    {{"id", kimlik}, {"from", v.gonderen}, {"seconds_left", kalan(v)}});
        d["duel_candidates"] = json::array();
        // A busy character gets no candidates, since duel_invite would refuse him anyway.
        if (!mesgul(k))
            for (Karakter* o : dunyadakiler)
                if (o != &k && musait(*o))
                    d["duel_candidates"].push_back(o->kimlik);

        json klanlar = json::object();
        if (const OyuncuKlani* c = klani(k)) {
            klanlar["clan"] = {{"id", c->kimlik},
                               {"name", c->ad},
                               {"leader", c->lider},
                               {"members", c->uyeler},
                               {"capacity", static_cast<double>(c->kapasite)},
                               {"requests", c->lider == k.kimlik ? json(c->basvurular) : json::array()}};
        } else {
            klanlar["clan"] = json::object();
        }
        klanlar["directory"] = json::array();
        klanlar["applications"] = json::array();
        for (const auto& [kimlik, c] : s.klanlar) {
            // The directory is limited to the character's own world and irk, as clan_apply refuses
            // clans of any other.
            if (c.dunya != k.dunya || c.irk != k.irk)
                continue;
            klanlar["directory"].push_back({{"id", kimlik},
                                            {"name", c.ad},
                                            {"members", static_cast<double>(c.uyeler.size())},
                                            {"capacity", static_cast<double>(c.kapasite)}});
            // Lets the character see where his own applications are pending.
            if (icinde(c.basvurular, k.kimlik))
                klanlar["applications"].push_back(kimlik);
        }
        d["player_clans"] = std::move(klanlar);
    });
}

} // namespace deneme_sunucusu
