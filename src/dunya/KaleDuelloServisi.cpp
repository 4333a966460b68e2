// The castle campaign rules: participants, the weekly garrison, fronts, commanders' assignments, pairing,
// match results, points, deciding a front and upgrading campaigns of the earlier format.
#include "dunya/KaleDuelloServisi.hpp"

#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "motor/rng.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <vector>

namespace oyun {

namespace {

using S = DenemeDunyasiServisi;

// Soldiers added to the defending side of a castle owned by "osmanli", on top of any registered
// players there.
constexpr int GARNIZON_SAYISI = 36;

// Gives the campaign as it stands in the record, not a copy: changes made through the returned
// Dictionary land in the world. A campaign that does not exist comes back empty, which the callers
// test for.
motor::Dictionary sefer_oku(const S& s, std::int64_t gun)
{
    return s.dunya.get_dictionary("seferler").get_dictionary(kayit::anahtar(gun));
}

// Shares its storage with the record like sefer_oku; eslestir and atama_yap rely on that when they
// set fields of the front directly.
motor::Dictionary cephe_oku(const S& s, std::int64_t gun, std::string_view kale_id)
{
    return sefer_oku(s, gun).get_dictionary("duellolar").get_dictionary(kale_id);
}

// Every match not finished in the fronts of the campaigns that are not finished, in record order, until
// `islem` answers false.
template <class F> void bekleyenleri_gez(const S& s, F&& islem)
{
    // Draft fronts add nothing here, since their match list stays empty until eslestir fills it.
    for (const auto& [gun, sefer_degeri] : s.dunya.get_dictionary("seferler")) {
        const motor::Dictionary sefer = sefer_degeri.as_dictionary();
        if (sefer.get_bool("bitti"))
            continue;
        for (const auto& [kale, cephe] : sefer.get_dictionary("duellolar")) {
            for (const motor::Variant& mac : cephe.as_dictionary().get_array("maclar")) {
                if (mac.as_dictionary().get_string("durum") != "bitti" && !islem(mac))
                    return;
            }
        }
    }
}

// The phases that wait for a deadline and then pair. "taslak" is left out on purpose of the rule:
// a draft front must not be paired, even when its deadline has passed.
bool hazirlik_fazi(std::string_view faz)
{
    return faz == "hazirlik" || faz == "ek_hazirlik";
}

bool listede_kimlik(const motor::Array& taraf, std::string_view kimlik)
{
    for (const motor::Variant& uye : taraf) {
        if (uye.as_dictionary().get_string("bot_id") == kimlik)
            return true;
    }
    return false;
}

// Builds one garrison soldier in the shape of a participant, so that pairing and points need no
// special case for him. The id counts from 0 and the shown name from 1: i = 0 gives
// garnizon_kale_001_0 with the number 1 in the name. Strength differs between weeks only through
// garnizon_seviyesi.
motor::Dictionary garnizon_askeri(std::string_view kale_id, int i, int seviye)
{
    motor::Dictionary gelisimler;
    for (std::string_view tur : KaleDuelloServisi::OSMANLI_ORDUSU)
        gelisimler.set(tur, motor::Dictionary{{"yildiz", 1}});
    motor::Array ordu;
    for (std::string_view tur : KaleDuelloServisi::OSMANLI_ORDUSU)
        ordu.push_back(tur);
    return motor::Dictionary{
        {"bot_id", motor::format("garnizon_%s_%d", {kale_id, i})},
        {"irk", "osmanli"},
        {"ad", motor::format(Dil::cevir("Osmanlı Garnizonu · %d"), {i + 1})},
        {"acik_askerler", ordu},
        {"asker_duzeni", motor::Array{0, 1, 0, 1}},
        {"asker_gelisimleri", gelisimler},
        {"teknolojiler", motor::Dictionary()},
        {"klan_teknolojileri", motor::Dictionary()},
        {"garnizon_seviyesi", seviye},
    };
}

// One race's row of a points table, counted typed and written out once.
struct PuanSatiri
{
    // Three for a win, one for a win without an opponent, one for a draw. Four wins, one of them
    // without an opponent, and two draws make 3 * 3 + 1 + 2 = 12.
    std::int64_t puan = 0;
    std::int64_t mac = 0;
    std::int64_t galibiyet = 0;
    std::int64_t beraberlik = 0;
    std::int64_t yenilgi = 0;
    // Wins without an opponent; they are counted in galibiyet as well, so mac stays the sum of
    // wins, draws and losses.
    std::int64_t hukmen = 0;

    motor::Dictionary kayit() const
    {
        return motor::Dictionary{{"puan", puan},           {"mac", mac},         {"galibiyet", galibiyet},
                                 {"beraberlik", beraberlik}, {"yenilgi", yenilgi}, {"hukmen", hukmen}};
    }
};

// Touches a plain a to z only; any other first byte, such as the start of a multi-byte UTF-8
// letter, is left as it is.
std::string buyuk_harfle_baslat(std::string metin)
{
    if (!metin.empty() && metin[0] >= 'a' && metin[0] <= 'z')
        metin[0] = static_cast<char>(metin[0] - 'a' + 'A');
    return metin;
}

// A match id "day:castle:number" split up; false when it does not have that form.
bool mac_kimligini_coz(std::string_view kimlik, std::int64_t& gun, std::string_view& kale, std::int64_t& sira)
{
    // Splits at the first and the last colon, so 20000:kale_015:7 gives day 20000, castle kale_015
    // and place 7. With a single colon both searches meet at the same spot and the id is refused.
    const std::size_t ilk = kimlik.find(':');
    const std::size_t son = kimlik.rfind(':');
    if (ilk == std::string_view::npos || son == ilk)
        return false;
    // The whole piece must be a number: an empty piece or one like 7x is refused.
    const auto sayi = [](std::string_view t, std::int64_t& out) {
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size();
    };
    // A view into the id, valid only as long as the caller's id text lives. The outputs may
    // already be written when the answer is false.
    kale = kimlik.substr(ilk + 1, son - ilk - 1);
    return sayi(kimlik.substr(0, ilk), gun) && sayi(kimlik.substr(son + 1), sira);
}

} // namespace

// The 32-bit FNV-1a hash, used to seed the shuffles. Bytes are taken as unsigned so that Turkish
// letters hash alike whether char is signed or not, and the multiplication is meant to wrap. Any
// change here changes the pairings that a given key produces.
std::uint32_t fnv1a_32(std::string_view metin)
{
    std::uint32_t h = 2166136261u;
    for (const char c : metin) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// ---- Participants ----

motor::Dictionary KaleDuelloServisi::profil_al(const S& s, std::string_view kimlik)
{
    // The local player's profile lies apart from the others in the record. An unknown id gives an
    // empty Dictionary, for which hazirla has a fallback.
    if (kimlik == S::YEREL_OYUNCU)
        return s.dunya.get_dictionary("oyuncu");
    return s.dunya.get_dictionary("oyuncular").get_dictionary(kimlik);
}

// The first field wins whenever it is present, even when it holds 0; the second is read only in
// its absence. With neither, as for garrison soldiers, the answer is 0. Values outside 0 to 50 are
// pulled to the nearest end.
int KaleDuelloServisi::bolum(const motor::Dictionary& katilimci)
{
    std::int64_t b = 0;
    if (const motor::Variant* v = katilimci.find("tamamlanan_bolum"))
        b = kayit::tam(*v);
    else if (const motor::Variant* e = katilimci.find("en_yuksek_tamamlanan_bolum"))
        b = kayit::tam(*e);
    return static_cast<int>(std::clamp<std::int64_t>(b, 0, 50));
}

// Higher chapter first, then the smaller id, which keeps the order the same from run to run. The
// front player of a sorted side becomes its commander, and eslestir hands out places in this
// order.
bool KaleDuelloServisi::sirala(const motor::Dictionary& a, const motor::Dictionary& b)
{
    const int ba = bolum(a);
    const int bb = bolum(b);
    if (ba != bb)
        return ba > bb;
    return a.get_string("bot_id") < b.get_string("bot_id");
}

// ---- Fronts ----

int KaleDuelloServisi::haftalik_seviye(S& s, std::int64_t gun)
{
    // All campaign days of one week share the key of their Monday, and so the same garrison level.
    const std::string anahtar = kayit::anahtar(S::hafta_anahtari(gun));
    const motor::Dictionary kayitli = s.dunya.get_dictionary("haftalik_garnizon").get_dictionary(anahtar);
    // A level once stored stays for the week, even if players progress or join between two
    // campaigns.
    if (!kayitli.empty())
        return static_cast<int>(kayit::tam(kayitli, "seviye", 1));

    // Works on a copy, because adding the local player to the original would enter him among the
    // record's other players.
    motor::Dictionary oyuncular = s.dunya.get_dictionary("oyuncular").duplicate();
    const motor::Dictionary yerel = s.dunya.get_dictionary("oyuncu");
    if (!yerel.empty())
        oyuncular.set(S::YEREL_OYUNCU, yerel);
    std::int64_t toplam = 0;
    std::int64_t sayi = 0;
    for (const auto& [kimlik, oyuncu] : oyuncular) {
        const motor::Dictionary p = oyuncu.as_dictionary();
        if (p.get_string("irk") == "osmanli")
            continue;
        // Each player counts at least 1: chapter 23 gives 4, chapter 3 gives 1.
        toplam += std::max(1, bolum(p) / 5);
        ++sayi;
    }
    // The whole-number average plus one. Players worth 4 and 1 give 5 / 2 + 1 = 3; if all have
    // finished chapter 50, 10 + 1 is cut to 10. A world without such players gets level 1.
    const std::int64_t seviye = sayi == 0 ? 1 : std::clamp<std::int64_t>(toplam / sayi + 1, 1, 10);
    // The count and the sum are stored next to the level, so the record shows how it came about.
    kayit::sozluk(s.dunya, "haftalik_garnizon")
        .set(anahtar, motor::Dictionary{{"seviye", seviye}, {"oyuncu", sayi}, {"toplam", toplam}});
    return static_cast<int>(seviye);
}

// Builds the campaign's fronts from its registrations. It may run again while all fronts are
// drafts, replacing them; once one has moved on, the call does nothing, so fights and commanders'
// choices are not lost.
void KaleDuelloServisi::hazirla(S& s, std::int64_t gun)
{
    motor::Dictionary sefer = s._sefer_al(gun);
    if (sefer.get_bool("bitti"))
        return;
    // Holds on to the old drafts after the field is replaced below, since their assignments are
    // still needed.
    const motor::Dictionary taslaklar = sefer.get_dictionary("duellolar");
    for (const auto& [kale, cephe] : taslaklar) {
        if (cephe.as_dictionary().get_string("faz") != "taslak")
            return;
    }

    // Marks the campaign as being in the present form, so eski_seferleri_yukselt passes it by.
    sefer.set("surum", 2);
    motor::Dictionary duellolar;
    // Put into the record while still empty; the fronts added below reach the record through the
    // shared storage.
    sefer.set("duellolar", duellolar);
    const int seviye = haftalik_seviye(s, gun);
    const motor::Dictionary kayit_profilleri = sefer.get_dictionary("kayit_profilleri");
    const motor::Dictionary klanlar = s.dunya.get_dictionary("klanlar");

    for (const auto& [kale_degeri, liste] : sefer.get_dictionary("kayitlar")) {
        const std::string kale = kale_degeri.as_string();
        motor::Dictionary taraflar;
        motor::Array profiller;
        for (const motor::Variant& kimlik_degeri : liste.as_array()) {
            const std::string kimlik = kimlik_degeri.as_string();
            // The live profile comes first. The copy kept with the registration serves only when
            // the player is no longer in the world.
            motor::Dictionary kaynak = profil_al(s, kimlik);
            if (kaynak.empty())
                kaynak = kayit_profilleri.get_dictionary(kimlik);
            // With no profile in either place the registration is skipped: no match and no reward,
            // though the id stays in the campaign's list.
            if (kaynak.empty())
                continue;
            // A deep copy freezes the player as he is now, so upgrades made after the front is
            // built do not change his fight.
            motor::Dictionary p = kaynak.duplicate(true);
            p.set("bot_id", kimlik);
            if (kimlik == S::YEREL_OYUNCU)
                p.set("ad", "SEN");
            else if (p.get_string("ad").empty())
                p.set("ad", kimlik);
            const std::string irk = p.get_string("irk");
            // Clan technology is frozen in the same way, from the clan of the player's race.
            p.set("klan_teknolojileri", klanlar.get_dictionary(irk).get_dictionary("teknolojiler").duplicate(true));
            // The side and the participant list hold the same Dictionary, so a change through one
            // shows in the other.
            kayit::liste(taraflar, irk).push_back(p);
            profiller.push_back(p);
        }
        const std::string savunan = s.kale_sahibi(kale);
        // Asking for the defender's list also creates it, so the defending race has a side even
        // when none of its players registered. Attackers then win their matches without an
        // opponent.
        motor::Array savunanlar = kayit::liste(taraflar, savunan);
        // The garrison joins the side but not profiller, the list rewards are paid from.
        if (savunan == "osmanli") {
            for (int i = 0; i < GARNIZON_SAYISI; ++i)
                savunanlar.push_back(garnizon_askeri(kale, i, seviye));
        }
        motor::Dictionary komutanlar;
        for (const auto& [irk, taraf] : taraflar) {
            motor::Array uyeler = taraf.as_array();
            // Sorts the side in place within the front; pairing later walks it from strongest to
            // weakest without sorting again.
            uyeler.sort([](const motor::Variant& a, const motor::Variant& b) {
                return sirala(a.as_dictionary(), b.as_dictionary());
            });
            // The strongest player commands his race. The "osmanli" side gets no commander, and
            // neither does an empty defending side.
            if (irk.as_string_view() != "osmanli" && !uyeler.empty())
                komutanlar.set(irk, uyeler.get(0).as_dictionary().get("bot_id"));
        }
        // Assignments made on the draft are carried into the new front, so a commander's work
        // survives each rebuild. Preparation ends at the battle hour of the campaign day.
        duellolar.set(kale, motor::Dictionary{
                                {"savunan", savunan},
                                {"profiller", profiller},
                                {"taraflar", taraflar},
                                {"komutanlar", komutanlar},
                                {"atamalar", taslaklar.get_dictionary(kale).get_dictionary("atamalar").duplicate(true)},
                                {"maclar", motor::Array()},
                                {"bitti", false},
                                {"faz", "hazirlik"},
                                {"tur_no", 0},
                                {"garnizon_seviyesi", seviye},
                                {"hazirlik_bitis", S::savas_saati(gun)},
                            });
    }
    // No castle had a registration, so there is nothing to fight and the campaign closes at once.
    if (duellolar.empty())
        sefer.set("bitti", true);
}

bool KaleDuelloServisi::taslak_hazirla(S& s, std::int64_t gun, std::int64_t simdi)
{
    // The window includes the opening second and excludes the closing one.
    if (simdi < S::kayit_acilis(gun) || simdi >= S::kayit_kapanis(gun))
        return false;
    motor::Dictionary sefer = s._sefer_al(gun);
    if (sefer.get_bool("bitti"))
        return false;
    // As soon as one front has left the draft phase the real fronts exist, and drafting must stop.
    for (const auto& [kale, cephe] : sefer.get_dictionary("duellolar")) {
        if (cephe.as_dictionary().get_string("faz") != "taslak")
            return false;
    }
    // Rebuilds every draft from the registrations so far, so newcomers appear and a stronger
    // newcomer can take over command.
    hazirla(s, gun);
    // Provisional fronts never close a campaign whose registration is still open.
    sefer.set("bitti", false);
    // hazirla leaves the fronts in "hazirlik". Setting them back to "taslak" keeps
    // hazirliklari_ilerlet from pairing them and lets the next hazirla replace them.
    for (const auto& [kale, cephe] : sefer.get_dictionary("duellolar"))
        cephe.as_dictionary().set("faz", "taslak");
    return true;
}

// The answer is the message to show, for refusals and successes alike. An empty `rakip` withdraws
// the player's assignment; in an extra round `rakip` is not looked at.
std::string KaleDuelloServisi::atama_yap(S& s, std::int64_t gun, std::string_view kale_id, std::string_view komutan,
                                         std::string_view oyuncu, std::string_view rakip, std::int64_t simdi)
{
    motor::Dictionary cephe = cephe_oku(s, gun, kale_id);
    const std::string faz = cephe.get_string("faz");
    // The deadline second itself is already closed, matching eslestir, which may pair from that
    // second on.
    if (cephe.empty() || (faz != "taslak" && !hazirlik_fazi(faz)) || simdi >= kayit::tam(cephe, "hazirlik_bitis"))
        return Dil::cevir("Hazırlık süresi kapalı.");
    // A draft's deadline is the battle hour, later than the end of registration, so the
    // registration window has to be checked separately.
    if (faz == "taslak" && (simdi < S::kayit_acilis(gun) || simdi >= S::kayit_kapanis(gun)))
        return Dil::cevir("Taslak süresi kapalı.");

    // Finds the race by its commander's id, so the caller cannot name a race himself; an id that
    // commands no side here finds none.
    std::string irk;
    for (const auto& [komutan_irki, kimlik] : cephe.get_dictionary("komutanlar")) {
        if (kimlik.as_string_view() == komutan) {
            irk = komutan_irki.as_string();
            break;
        }
    }
    if (irk.empty())
        return Dil::cevir("Bu ırkın komutanı değilsin.");
    const motor::Dictionary taraflar = cephe.get_dictionary("taraflar");
    // The player must stand on the commander's own side, not merely somewhere at this castle.
    if (!listede_kimlik(taraflar.get_array(irk), oyuncu))
        return Dil::cevir("Oyuncu bu kaleye kayıtlı değil.");

    if (faz == "ek_hazirlik") {
        if (!cephe.get_array("ek_irklar").has(irk))
            return Dil::cevir("Irkın ek turda değil.");
        // Choosing works as a switch: naming a chosen player again removes him. The limit is
        // therefore tested only for a player not chosen yet, or a full list could not be changed.
        motor::Array secimler = kayit::liste(kayit::sozluk(cephe, "ek_secimler"), irk);
        const bool secili = secimler.has(oyuncu);
        if (!secili && static_cast<int>(secimler.size()) >= EK_TUR_SECIM_SAYISI)
            return Dil::cevir("Ek turda en fazla 3 oyuncu seç.");
        if (secili)
            secimler.erase(oyuncu);
        else
            secimler.push_back(oyuncu);
        return Dil::cevir("Ek tur seçimi kaydedildi.");
    }

    // The rival must be another race present at this castle.
    if (rakip == irk || (!rakip.empty() && !taraflar.has(rakip)))
        return Dil::cevir("Geçersiz rakip.");
    motor::Dictionary atamalar = kayit::sozluk(kayit::sozluk(cephe, "atamalar"), irk);
    if (!rakip.empty()) {
        const std::string onceki = atamalar.get_string(oyuncu);
        // The race's total as it would be after this change; a player who already has an
        // assignment is not counted twice.
        std::int64_t toplam = static_cast<std::int64_t>(atamalar.size()) + (atamalar.has(oyuncu) ? 0 : 1);
        // Also counts as after the change. If the player already faces this rival, the loop below
        // counts him, so the start is 0; otherwise he adds 1. With 4 others assigned there, both
        // ways give 5.
        std::int64_t bu_rakibe = onceki == rakip ? 0 : 1;
        for (const auto& [kimlik, hedef] : atamalar)
            bu_rakibe += hedef.as_string_view() == rakip ? 1 : 0;
        // The match allowance is split evenly among the rivals, rounded down: with three sides,
        // each rival may be given half of it. The lower bound of 1 avoids dividing by zero on a
        // front with a single side.
        const std::int64_t kota = MAC_HAKKI / std::max<std::int64_t>(1, static_cast<std::int64_t>(taraflar.size()) - 1);
        if (toplam > MAC_HAKKI || bu_rakibe > kota)
            return Dil::cevir("Cephe kontenjanı dolu.");
        atamalar.set(oyuncu, rakip);
    } else {
        atamalar.erase(oyuncu);
    }
    return Dil::cevir("Dağılım kaydedildi.");
}

// Turns a front whose preparation is over into matches. Called early, twice or on a finished front
// it does nothing, because phase and deadline are checked first.
void KaleDuelloServisi::eslestir(S& s, std::int64_t gun, std::string_view kale_id, std::int64_t zaman)
{
    motor::Dictionary cephe = cephe_oku(s, gun, kale_id);
    if (cephe.empty() || cephe.get_bool("bitti") || !hazirlik_fazi(cephe.get_string("faz")) ||
        zaman < kayit::tam(cephe, "hazirlik_bitis"))
        return;

    const bool ek_tur = cephe.get_string("faz") == "ek_hazirlik";
    const motor::Dictionary taraflar = cephe.get_dictionary("taraflar");
    std::vector<std::string> irklar;
    if (ek_tur) {
        // An extra round is fought only among the races that tied.
        for (const motor::Variant& irk : cephe.get_array("ek_irklar"))
            irklar.push_back(irk.as_string());
    } else {
        for (const auto& [irk, taraf] : taraflar)
            irklar.push_back(irk.as_string());
    }
    // Sorted names make the pairs, their order and the match ids independent of the order in which
    // players registered.
    std::sort(irklar.begin(), irklar.end());
    const std::size_t n = irklar.size();
    // The same even split as in atama_yap; the two must agree, or assignments accepted there would
    // not fit here. A lone race divides by 1.
    const std::size_t kota = ek_tur ? EK_TUR_SECIM_SAYISI : MAC_HAKKI / (n > 1 ? n - 1 : 1);

    // gruplar[a][b]: race a's fighters against race b.
    // Each group its own list: copies of one Array would share its storage.
    std::vector<std::vector<motor::Array>> gruplar(n);
    for (std::vector<motor::Array>& satir : gruplar) {
        for (std::size_t b = 0; b < n; ++b)
            satir.emplace_back();
    }
    const motor::Dictionary atamalar = cephe.get_dictionary("atamalar");
    for (std::size_t a = 0; a < n; ++a) {
        const motor::Array taraf = taraflar.get_array(irklar[a]);
        if (ek_tur) {
            // The commander's choices come first; free places are then filled from the side's
            // order, strongest first, so an extra round takes place even if nobody chose.
            std::vector<std::string> secilenler;
            for (const motor::Variant& k : cephe.get_dictionary("ek_secimler").get_array(irklar[a]))
                secilenler.push_back(k.as_string());
            for (const motor::Variant& uye : taraf) {
                if (secilenler.size() >= EK_TUR_SECIM_SAYISI)
                    break;
                const std::string kimlik = uye.as_dictionary().get_string("bot_id");
                if (std::find(secilenler.begin(), secilenler.end(), kimlik) == secilenler.end())
                    secilenler.push_back(kimlik);
            }
            // Each chosen fighter meets every other tied race. With three races tied, one fighter
            // therefore stands in two groups and fights twice.
            for (const motor::Variant& uye : taraf) {
                const std::string kimlik = uye.as_dictionary().get_string("bot_id");
                if (std::find(secilenler.begin(), secilenler.end(), kimlik) == secilenler.end())
                    continue;
                for (std::size_t b = 0; b < n; ++b) {
                    if (b != a)
                        gruplar[a][b].push_back(uye);
                }
            }
            continue;
        }
        const motor::Dictionary irk_atamalari = atamalar.get_dictionary(irklar[a]);
        // Remembers who got the place his commander asked for; the second pass deals with the
        // others.
        std::vector<bool> yerlesti(taraf.size(), false);
        for (std::size_t i = 0; i < taraf.size(); ++i) {
            const std::string hedef = irk_atamalari.get_string(taraf.get(static_cast<std::int64_t>(i)).as_dictionary().get_string("bot_id"));
            const auto it = std::find(irklar.begin(), irklar.end(), hedef);
            // No assignment, or a race that is not in this round: the player waits for the
            // automatic pass.
            if (hedef.empty() || it == irklar.end())
                continue;
            const std::size_t b = static_cast<std::size_t>(it - irklar.begin());
            // When the wanted group is already full, the player is not lost but goes to the
            // automatic pass as well.
            if (b != a && gruplar[a][b].size() < kota) {
                gruplar[a][b].push_back(taraf.get(static_cast<std::int64_t>(i)));
                yerlesti[i] = true;
            }
        }
        for (std::size_t i = 0; i < taraf.size(); ++i) {
            if (yerlesti[i])
                continue;
            // Fills the first rival with room, in name order, before the next one. Whoever finds
            // every group full gets no match, yet remains in profiller and so still earns a
            // reward.
            for (std::size_t b = 0; b < n; ++b) {
                if (b != a && gruplar[a][b].size() < kota) {
                    gruplar[a][b].push_back(taraf.get(static_cast<std::int64_t>(i)));
                    break;
                }
            }
        }
    }

    // Set before sonuclandir is called, which acts only in this phase; it also stops a second
    // pairing of the same round.
    cephe.set("faz", "savas");
    const std::int64_t tur_no = kayit::tam(cephe, "tur_no");
    // Matches of an extra round are appended after the earlier ones, so the places and ids of old
    // matches stay as they were.
    motor::Array maclar = kayit::liste(cephe, "maclar");
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            // Shuffling decides who meets whom. The seed text names day, castle, race and round,
            // so the same lists give the same pairs again, while the next round is mixed anew.
            motor::Array sol_liste = gruplar[a][b].duplicate();
            motor::Array sag_liste = gruplar[b][a].duplicate();
            _karistir(sol_liste, motor::format("%d:%s:%s:%d:s", {gun, kale_id, irklar[a], tur_no}));
            _karistir(sag_liste, motor::format("%d:%s:%s:%d:p", {gun, kale_id, irklar[b], tur_no}));
            // The longer list sets the number of matches: 5 against 3 gives three real matches and
            // two without an opponent.
            const std::size_t uzunluk = std::max(sol_liste.size(), sag_liste.size());
            for (std::size_t i = 0; i < uzunluk; ++i) {
                const auto ii = static_cast<std::int64_t>(i);
                // Each match gets its own deep copies, since one fighter can appear in several
                // matches.
                motor::Dictionary sol = i < sol_liste.size() ? sol_liste.get(ii).as_dictionary().duplicate(true)
                                                             : motor::Dictionary();
                motor::Dictionary sag = i < sag_liste.size() ? sag_liste.get(ii).as_dictionary().duplicate(true)
                                                             : motor::Dictionary();
                // The local player is put on the left whenever he would be on the right. Results
                // are read by side, so this must happen before the match is stored.
                if (sag.get_string("bot_id") == S::YEREL_OYUNCU)
                    std::swap(sol, sag);
                // A missing side ends the match on the spot with a ready result; it is never
                // waiting to be played.
                const bool hukmen = sol.empty() || sag.empty();
                // The number in the id is the match's place in the list, taken just before it is
                // appended. mac_al goes straight to that place.
                maclar.push_back(motor::Dictionary{
                    {"id", motor::format("%d:%s:%d", {gun, kale_id, static_cast<std::int64_t>(maclar.size())})},
                    {"gun", gun},
                    {"kale_id", kale_id},
                    {"sol", sol},
                    {"sag", sag},
                    {"durum", hukmen ? "bitti" : "bekliyor"},
                    {"sonuc", hukmen ? hukmen_sonucu(!sol.empty()) : motor::Dictionary()},
                    {"son_katilim", zaman + KATILIM_SURESI},
                    {"tur_no", tur_no},
                });
            }
        }
    }
    // Needed at once, because a front may have no match left to play, for example with a single
    // side or with every opponent missing. No later result would then close it.
    sonuclandir(s, gun, kale_id, zaman);
}

bool KaleDuelloServisi::hazirliklari_ilerlet(S& s, std::int64_t simdi)
{
    // Due fronts are collected first and paired afterwards, since pairing changes the very records
    // walked here and can even finish a campaign.
    std::vector<std::pair<std::int64_t, std::string>> hazir;
    for (const auto& [gun, sefer_degeri] : s.dunya.get_dictionary("seferler")) {
        const motor::Dictionary sefer = sefer_degeri.as_dictionary();
        if (sefer.get_bool("bitti"))
            continue;
        for (const auto& [kale, cephe_degeri] : sefer.get_dictionary("duellolar")) {
            const motor::Dictionary cephe = cephe_degeri.as_dictionary();
            if (!cephe.get_bool("bitti") && hazirlik_fazi(cephe.get_string("faz")) &&
                kayit::tam(cephe, "hazirlik_bitis") <= simdi)
                hazir.emplace_back(kayit::tam(sefer, "gun"), kale.as_string());
        }
    }
    // Each front is paired with the present moment, so after a long absence the joining time
    // starts now and not at the missed deadline.
    for (const auto& [gun, kale] : hazir)
        eslestir(s, gun, kale, simdi);
    return !hazir.empty();
}

// A Fisher-Yates shuffle from the end: each place is swapped with one at or before it. Lists of
// one or none stay as they are. The seed comes from the key alone, so key and list fix the result.
void KaleDuelloServisi::_karistir(motor::Array& liste, std::string_view anahtar)
{
    motor::Rng rng(fnv1a_32(anahtar));
    for (std::size_t i = liste.size(); i > 1; --i) {
        const std::size_t j = rng.bounded(static_cast<std::uint32_t>(i));
        std::swap(liste[i - 1], liste[j]);
    }
}

// ---- Matches ----

motor::Array KaleDuelloServisi::bekleyenler(const S& s)
{
    // The list is new, but its entries are the record's own matches.
    motor::Array sonuc;
    bekleyenleri_gez(s, [&sonuc](const motor::Variant& mac) {
        sonuc.push_back(mac);
        return true;
    });
    return sonuc;
}

// Answers false to the walk at the first hit, so it stops there and does not build the list that
// bekleyenler would.
bool KaleDuelloServisi::bekleyen_var(const S& s)
{
    bool var = false;
    bekleyenleri_gez(s, [&var](const motor::Variant&) {
        var = true;
        return false;
    });
    return var;
}

motor::Dictionary KaleDuelloServisi::mac_al(const S& s, std::string_view kimlik)
{
    // The id names the match's place; the walk below finds ids of any other form.
    std::int64_t gun = 0;
    std::int64_t sira = 0;
    std::string_view kale;
    if (mac_kimligini_coz(kimlik, gun, kale, sira)) {
        // The id is compared once more, because the place named may hold a different match or
        // none.
        const motor::Dictionary mac = cephe_oku(s, gun, kale).get_array("maclar").get(sira).as_dictionary();
        if (mac.get_string("id") == kimlik)
            return mac;
    }
    // Looks through finished campaigns too, unlike bekleyenleri_gez, so old matches can still be
    // found.
    for (const auto& [g, sefer] : s.dunya.get_dictionary("seferler")) {
        for (const auto& [k, cephe] : sefer.as_dictionary().get_dictionary("duellolar")) {
            for (const motor::Variant& mac : cephe.as_dictionary().get_array("maclar")) {
                if (mac.as_dictionary().get_string("id") == kimlik)
                    return mac.as_dictionary();
            }
        }
    }
    return {};
}

// Accepts one result per match. An unknown id, a match already finished or a winner outside the
// three known words changes nothing and gives false, so a repeated report cannot count twice.
bool KaleDuelloServisi::kaydet(S& s, std::string_view kimlik, const motor::Dictionary& sonuc, std::int64_t zaman)
{
    motor::Dictionary mac = mac_al(s, kimlik);
    if (mac.empty() || mac.get_string("durum") == "bitti")
        return false;
    // "kale" stands for the left fighter and "portal" for the right one, whatever the race.
    const std::string kazanan = sonuc.get_string("kazanan");
    if (kazanan != "kale" && kazanan != "portal" && kazanan != "berabere")
        return false;
    // Stored as a deep copy, so the caller may go on using his Dictionary. Result and state must
    // both be set before sonuclandir, which counts finished matches only.
    mac.set("sonuc", sonuc.duplicate(true));
    mac.set("durum", "bitti");
    sonuclandir(s, kayit::tam(mac, "gun"), mac.get_string("kale_id"), zaman);
    return true;
}

// The same, with the service's present moment as the time of the result.
bool KaleDuelloServisi::kaydet(S& s, std::string_view kimlik, const motor::Dictionary& sonuc)
{
    return kaydet(s, kimlik, sonuc, S::simdi());
}

// The ready result of a match with one side missing: the present side wins in 0 rounds. The
// `hukmen` mark makes tablo_al give 1 point in place of 3, and the empty unit list leaves the
// report without unit lines.
motor::Dictionary KaleDuelloServisi::hukmen_sonucu(bool sol_var)
{
    return motor::Dictionary{{"kazanan", sol_var ? "kale" : "portal"},
                             {"hukmen", true},
                             {"neden", Dil::cevir("Karşı tarafta kayıtlı rakip yok.")},
                             {"tur", 0},
                             {"sol_can", 50},
                             {"sag_can", 50},
                             {"birlikler", motor::Dictionary()}};
}

// ---- Results ----

motor::Dictionary KaleDuelloServisi::tablo_al(const motor::Dictionary& cephe, std::int64_t tur)
{
    // Rows stay in the order they were first asked for; with a handful of races a linear search is
    // enough.
    std::vector<std::pair<std::string, PuanSatiri>> satirlar;
    auto satir = [&satirlar](const std::string& irk) -> PuanSatiri& {
        for (auto& [ad, s] : satirlar) {
            if (ad == irk)
                return s;
        }
        // The reference holds only until another row is added, so it has to be used before the
        // next call.
        return satirlar.emplace_back(irk, PuanSatiri{}).second;
    };
    // Every side gets a row in advance, so a race without a finished match still shows with zeros.
    for (const auto& [irk, taraf] : cephe.get_dictionary("taraflar"))
        satir(irk.as_string());
    for (const motor::Variant& mac_degeri : cephe.get_array("maclar")) {
        const motor::Dictionary mac = mac_degeri.as_dictionary();
        // A negative `tur` counts all rounds; 0 or more counts just that round.
        if (mac.get_string("durum") != "bitti" || (tur >= 0 && kayit::tam(mac, "tur_no") != tur))
            continue;
        const motor::Dictionary sonuc = mac.get_dictionary("sonuc");
        const std::string kazanan = sonuc.get_string("kazanan");
        const bool hukmen = sonuc.get_bool("hukmen");
        // One match is booked twice, once from each side: the left fighter wins with "kale", the
        // right one with "portal".
        for (const auto& [yan, anahtar] : {std::pair{"kale", "sol"}, std::pair{"portal", "sag"}}) {
            const motor::Dictionary p = mac.get_dictionary(anahtar);
            // The missing side of a match without an opponent has no race, so no row is charged
            // with the loss.
            if (p.empty())
                continue;
            PuanSatiri& r = satir(p.get_string("irk"));
            ++r.mac;
            if (kazanan == yan) {
                ++r.galibiyet;
                // A fought win brings 3 points, a win without an opponent 1, the same as a draw.
                r.puan += hukmen ? 1 : 3;
                r.hukmen += hukmen ? 1 : 0;
            } else if (kazanan == "berabere") {
                ++r.puan;
                ++r.beraberlik;
            } else {
                ++r.yenilgi;
            }
        }
    }
    motor::Dictionary tablo;
    for (const auto& [irk, r] : satirlar)
        tablo.set(irk, r.kayit());
    return tablo;
}

// Decides the front once its round is over: it either names an owner or opens an extra round. It
// is called after every result and returns early until the last match is in, so callers need not
// check.
void KaleDuelloServisi::sonuclandir(S& s, std::int64_t gun, std::string_view kale_id, std::int64_t zaman)
{
    motor::Dictionary sefer = sefer_oku(s, gun);
    motor::Dictionary cephe = sefer.get_dictionary("duellolar").get_dictionary(kale_id);
    if (cephe.empty() || cephe.get_bool("bitti") || cephe.get_string("faz") != "savas")
        return;
    const motor::Array maclar = cephe.get_array("maclar");
    // One waiting match is enough to put off the decision. An empty list passes, which lets a
    // front with a single side close.
    for (const motor::Variant& mac : maclar) {
        if (mac.as_dictionary().get_string("durum") != "bitti")
            return;
    }

    const std::int64_t tur_no = kayit::tam(cephe, "tur_no");
    // Only this round's points decide. In an extra round the points of earlier rounds no longer
    // count.
    const motor::Dictionary bu_tur = tablo_al(cephe, tur_no);
    std::vector<std::string> adaylar;
    // After a tie only the tied races can win; a race that was behind before cannot come back in
    // an extra round.
    if (const motor::Variant* ek = cephe.find("ek_irklar"); ek && ek->is_array()) {
        for (const motor::Variant& irk : ek->as_array())
            adaylar.push_back(irk.as_string());
    } else {
        for (const auto& [irk, taraf] : cephe.get_dictionary("taraflar"))
            adaylar.push_back(irk.as_string());
    }
    std::int64_t en_yuksek = 0;
    bool ilk = true;
    for (const std::string& irk : adaylar) {
        const std::int64_t puan = kayit::tam(bu_tur.get_dictionary(irk), "puan");
        en_yuksek = ilk ? puan : std::max(en_yuksek, puan);
        ilk = false;
    }
    motor::Array liderler;
    for (const std::string& irk : adaylar) {
        // All races level with the best. With elf 9, ork 9 and iblis 7, the leaders are elf and
        // ork.
        if (kayit::tam(bu_tur.get_dictionary(irk), "puan") == en_yuksek)
            liderler.push_back(irk);
    }
    const std::string savunan = cephe.get_string("savunan");
    std::string kazanan;
    // A tie that includes the defender leaves the castle with him. If elf and ork tie at 9 and ork
    // defends, ork keeps it; if iblis defends, no winner is set and an extra round follows.
    if (liderler.size() == 1)
        kazanan = liderler.get(0).as_string();
    else if (liderler.has(savunan))
        kazanan = savunan;

    if (kazanan.empty()) {
        // The finished matches stay in the list, and the new round number keeps them out of the
        // next decision. Old choices are emptied, and the new deadline counts from the result's
        // time, after which hazirliklari_ilerlet pairs again.
        cephe.set("tur_no", tur_no + 1);
        cephe.set("ek_irklar", liderler);
        cephe.set("ek_secimler", motor::Dictionary());
        cephe.set("faz", "ek_hazirlik");
        cephe.set("hazirlik_bitis", zaman + HAZIRLIK_SURESI);
        return;
    }

    std::string neden = liderler.size() == 1 ? Dil::cevir("En yüksek toplam puan.")
                                             : Dil::cevir("Puan eşitliği: savunan korudu.");
    if (tur_no > 0)
        neden = Dil::cevir("Ek tur sonucu. ") + neden;
    // The stored table covers all rounds, so after an extra round the winner need not be the race
    // with the most points in it.
    kayit::sozluk(sefer, "sonuclar")
        .set(kale_id, motor::Dictionary{
                          {"kazanan", kazanan},
                          {"katilimcilar", sefer.get_dictionary("kayitlar").get_array(kale_id).duplicate()},
                          {"tablo", tablo_al(cephe)},
                          {"saat", S::savas_saati(gun)},
                          {"yontem", "komutan_36"},
                          {"neden", neden},
                          {"mac_sayisi", static_cast<std::int64_t>(maclar.size())},
                          {"garnizon_seviyesi", cephe.get("garnizon_seviyesi", 1)},
                      });

    // A defence that holds renews the bonus too, and the garrison mark of a lost raid goes.
    kayit::sozluk(s.dunya, "sahiplikler")
        .set(kale_id, motor::Dictionary{{"sahip", kazanan},
                                        {"bonus_bitis_unix", kazanan == "osmanli" ? 0 : zaman + BONUS_SURESI}});

    // One key per campaign day and castle, such as 20000:kale_015, so rewards from several castles
    // stand side by side.
    const std::string odul_anahtari = motor::format("%d:%s", {gun, kale_id});
    motor::Dictionary tum_oduller = kayit::sozluk(s.dunya, "kale_odulleri");
    // Goes through the registered players, whether or not they got a match; garrison soldiers are
    // not in this list.
    for (const motor::Variant& katilimci : cephe.get_array("profiller")) {
        const motor::Dictionary p = katilimci.as_dictionary();
        const std::string kimlik = p.get_string("bot_id");
        motor::Dictionary oduller = kayit::sozluk(tum_oduller, kimlik);
        // A reward already entered is kept as it is, so the same front cannot pay a player twice.
        if (oduller.has(odul_anahtari))
            continue;
        const bool galip = p.get_string("irk") == kazanan;
        const int miktar = galip ? GALIBIYET_ODULU : KATILIM_ODULU;
        oduller.set(odul_anahtari, motor::Dictionary{{"miktar", miktar}, {"galibiyet", galip}, {"kale_id", kale_id}});
        // The local player's amount is entered a second time, as a plain number, in a table of his
        // own.
        if (kimlik == S::YEREL_OYUNCU)
            kayit::sozluk(s.dunya, "oyuncu_odulleri").set(odul_anahtari, miktar);
    }

    // From here on DunyaMetni may reuse the front's saved text without looking inside, so nothing
    // in it may be changed in place afterwards.
    cephe.set("bitti", true);
    cephe.set("faz", "bitti");
    bool hepsi = true;
    // The campaign closes with its last front; one open extra round keeps it running.
    for (const auto& [kale, c] : sefer.get_dictionary("duellolar"))
        hepsi = hepsi && c.as_dictionary().get_bool("bitti");
    if (hepsi)
        sefer.set("bitti", true);

    s.mesaj_ekle("genel", "", "Sistem",
                 motor::format(Dil::cevir("%s: kazanan %s. Kayıtlı herkesin ödülü ayrıldı."),
                               {kale_id, buyuk_harfle_baslat(kazanan)}),
                 zaman);
}

std::string KaleDuelloServisi::rapor_metni(const S& s, std::string_view kale_id)
{
    std::vector<std::int64_t> gunler;
    const motor::Dictionary seferler = s.dunya.get_dictionary("seferler");
    for (const auto& [anahtar, sefer] : seferler)
        gunler.push_back(kayit::tam(sefer.as_dictionary(), "gun"));
    // Sorting through reverse iterators puts the newest day first.
    std::sort(gunler.rbegin(), gunler.rend());
    for (const std::int64_t gun : gunler) {
        const motor::Dictionary sefer = seferler.get_dictionary(kayit::anahtar(gun));
        const motor::Dictionary cephe = sefer.get_dictionary("duellolar").get_dictionary(kale_id);
        // This campaign did not touch the castle, so the next older one is tried. The first front
        // found ends the search.
        if (cephe.empty())
            continue;
        // Fronts in the earlier form have no sides to build a table from, so a fixed note is
        // returned.
        if (!cephe.has("taraflar"))
            return Dil::cevir("Eski savaş raporu; yeni seferlerde 36 maç ve komutan sistemi geçerlidir.");

        std::string metin = motor::format(Dil::cevir("%s · Savaş 17.05\n"), {S::tarih(S::savas_saati(gun))});
        const motor::Dictionary sonuc = sefer.get_dictionary("sonuclar").get_dictionary(kale_id);
        // A front without a result shows its phase and round number, so the report also serves
        // while the battle goes on.
        if (!sonuc.empty()) {
            metin += motor::format(Dil::cevir("Kazanan: %s · %s\n"),
                                   {Dil::irk_adi(sonuc.get_string("kazanan")), Dil::cevir(sonuc.get_string("neden"))});
        } else {
            metin += motor::format(Dil::cevir("Durum: %s · Ek tur %d\n"),
                                   {Dil::durum_adi(cephe.get_string("faz")), kayit::tam(cephe, "tur_no")});
        }
        metin += Dil::cevir("Galibiyet 3 · beraberlik 1 · rakipsiz 1 · yenilgi 0. Toplam puan esas.\n");
        // Counted anew from the matches over all rounds, which works for running fronts as well as
        // decided ones.
        for (const auto& [irk, satir_degeri] : tablo_al(cephe)) {
            const motor::Dictionary satir = satir_degeri.as_dictionary();
            metin += motor::format(Dil::cevir("%s: %d puan · %d maç · %d hükmen\n"),
                                   {Dil::irk_adi(irk.as_string_view()), kayit::tam(satir, "puan"),
                                    kayit::tam(satir, "mac"), kayit::tam(satir, "hukmen")});
        }
        const std::string bos = Dil::cevir("Boş");
        for (const motor::Variant& mac_degeri : cephe.get_array("maclar")) {
            const motor::Dictionary mac = mac_degeri.as_dictionary();
            const motor::Dictionary sol = mac.get_dictionary("sol");
            const motor::Dictionary sag = mac.get_dictionary("sag");
            const std::string sol_ad = sol.empty() ? bos : sol.get_string("ad");
            const std::string sag_ad = sag.empty() ? bos : sag.get_string("ad");
            const std::string durum = mac.get_string("durum");
            metin += motor::format("\n%s — %s · %s", {sol_ad, sag_ad, Dil::durum_adi(durum)});
            // A match still to be played ends with its state; it has no result to print.
            if (durum != "bitti")
                continue;
            const motor::Dictionary r = mac.get_dictionary("sonuc");
            const std::string kazanan = r.get_string("kazanan");
            // The winner's word is turned back into the name on that side: "kale" is the left
            // name, "portal" the right.
            const std::string kazanan_adi =
                kazanan == "berabere" ? Dil::cevir("Berabere") : (kazanan == "kale" ? sol_ad : sag_ad);
            metin += motor::format(Dil::cevir(" · Kazanan: %s · %d tur\n%s\n"),
                                   {kazanan_adi, kayit::tam(r, "tur"), Dil::cevir(r.get_string("neden"))});
            for (const auto& [anahtar, birlik_degeri] : r.get_dictionary("birlikler")) {
                const motor::Dictionary b = birlik_degeri.as_dictionary();
                metin += motor::format(
                    Dil::cevir("  %s · %s: %d asker, %d kayıp, %d verilen / %d alınan hasar\n"),
                    {b.get_string("taraf") == "kale" ? Dil::cevir("Saldıran Takım") : Dil::cevir("Savunan Takım"),
                     Dil::birlik_adi(b.get_string("tur")), kayit::tam(b, "adet"), kayit::tam(b, "kayip"),
                     kayit::tam(b, "verilen"), kayit::tam(b, "alinan")});
            }
        }
        return metin;
    }
    return Dil::cevir("Henüz bu kalede savaş yok.");
}

// Rebuilds the open fronts of unfinished campaigns in the present form and keeps the decided ones.
// It can be called again without harm to its own work, since hazirla marks what it rebuilt as
// version 2; true means something was upgraded.
bool KaleDuelloServisi::eski_seferleri_yukselt(S& s)
{
    bool yukseldi = false;
    for (const auto& [anahtar, sefer_degeri] : s.dunya.get_dictionary("seferler")) {
        motor::Dictionary sefer = sefer_degeri.as_dictionary();
        const motor::Dictionary duellolar = sefer.get_dictionary("duellolar");
        // A campaign without fronts needs no upgrade, as hazirla will build them in the present
        // form when their time comes.
        if (sefer.get_bool("bitti") || duellolar.empty() || kayit::tam(sefer, "surum") >= 2)
            continue;
        // Decided fronts are copied aside first, because all fronts of the campaign are removed
        // below.
        motor::Dictionary bitenler;
        for (const auto& [kale, cephe] : duellolar) {
            if (cephe.as_dictionary().get_bool("bitti"))
                bitenler.set(kale, cephe.as_dictionary().duplicate(true));
        }
        std::set<std::string, std::less<>> kayitlilar;
        for (const auto& [kale, liste] : sefer.get_dictionary("kayitlar")) {
            for (const motor::Variant& kimlik : liste.as_array())
                kayitlilar.insert(kimlik.as_string());
        }
        // The old fronts may hold the last copy of a player's profile. Saving it here, before they
        // are removed, lets hazirla still find players who are gone from the world.
        motor::Dictionary kayit_profilleri = kayit::sozluk(sefer, "kayit_profilleri");
        for (const auto& [kale, cephe] : duellolar) {
            for (const motor::Variant& p : cephe.as_dictionary().get_array("profiller")) {
                const std::string kimlik = p.as_dictionary().get_string("bot_id");
                // Only registered ids are saved; others in the old lists, who never registered,
                // would not be asked for.
                if (kayitlilar.count(kimlik))
                    kayit_profilleri.set(kimlik, p.as_dictionary().duplicate(true));
            }
        }
        // hazirla refuses to work when it sees a front past the draft phase, so the old ones must
        // be gone before the call.
        sefer.erase("duellolar");
        hazirla(s, kayit::tam(sefer, "gun"));
        motor::Dictionary yeni = kayit::sozluk(sefer, "duellolar");
        // Put back last, so a decided front replaces the fresh one hazirla built for the same
        // castle and is not fought again.
        for (const auto& [kale, cephe] : bitenler)
            yeni.set(kale, cephe);
        yukseldi = true;
    }
    return yukseldi;
}

} // namespace oyun
