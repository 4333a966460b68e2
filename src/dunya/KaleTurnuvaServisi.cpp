// The castle tournament rules: the matches between the races that reach a castle, match results, and the
// winner by wins with the fewest-castles tie-break.
#include "dunya/KaleTurnuvaServisi.hpp"

#include "motor/clock.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace oyun {

namespace {

std::string kirp(std::string_view metin)
{
    constexpr std::string_view BOSLUK = " \t\n\r\f\v";
    const std::size_t bas = metin.find_first_not_of(BOSLUK);
    // A text of blanks alone has to leave here: bas would be npos, and substr throws for a start
    // past the end.
    if (bas == std::string_view::npos)
        return {};
    // The last non-blank exists because bas was found. For two blanks, "ab" and one blank, bas is
    // 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return std::string(metin.substr(bas, metin.find_last_not_of(BOSLUK) - bas + 1));
}

// A count of the record; missing or not a number counts as 0.
std::int64_t sayi(const motor::Dictionary& sayilar, const std::string& irk)
{
    const motor::Variant* deger = sayilar.find(irk);
    return deger && deger->is_number() ? deger->as_int() : 0;
}

motor::Dictionary mac_olustur(std::size_t cift, int n, const std::string& birinci, const std::string& ikinci,
                              const std::string& hukmen_kazanan)
{
    const bool hukmen = !hukmen_kazanan.empty();
    // The pair's index gives the hundreds: pair 2's first match is 2 * 100 + 0 + 1 = 201. Ids stay
    // distinct as long as no pair has more than 100 matches. A forfeit starts out as played, so
    // mac_sonucunu_kaydet will refuse a result for it.
    return motor::Dictionary{{"mac_id", static_cast<std::int64_t>(cift) * 100 + n + 1},
                             {"irklar", motor::Array{birinci, ikinci}},
                             {"oynandi", hukmen},
                             {"hukmen", hukmen},
                             {"kazanan", hukmen_kazanan}};
}

} // namespace

// Rounds up, so an incomplete last team still counts as a team. Zero or a negative count gives no
// team.
int KaleTurnuvaServisi::takim_sayisi(std::int64_t oyuncu)
{
    const std::int64_t n = std::max<std::int64_t>(0, oyuncu);
    // A damaged count cannot make more teams than the cap has matches for.
    return static_cast<int>(std::min<std::int64_t>((n + TAKIM_BOYUTU - 1) / TAKIM_BOYUTU, AZAMI_MAC_SAYISI));
}

// Builds the whole record in one pass: filter the races, pair them, interleave the matches, then
// count the forfeits as wins. The order in which races first appear in ulasan_irklar sets the pair
// order and thus the match ids.
motor::Dictionary KaleTurnuvaServisi::turnuva_olustur(const std::string& kale_id,
                                                      const std::vector<std::string>& ulasan_irklar,
                                                      const motor::Dictionary& kale_sayilari,
                                                      const motor::Dictionary& oyuncu_sayilari) const
{
    std::vector<std::string> irklar;
    for (const std::string& ham : ulasan_irklar) {
        std::string irk = kirp(ham);
        // Compared after trimming, so the same name with extra blanks is still a duplicate and
        // cannot be paired with itself.
        if (irk.empty() || irk == "osmanli" || std::find(irklar.begin(), irklar.end(), irk) != irklar.end())
            continue;
        irklar.push_back(std::move(irk));
    }

    const bool sayilar_verildi = !oyuncu_sayilari.empty();
    const auto takim = [&](const std::string& irk) {
        // Without player counts each race is given exactly one full team, so each pair gets one
        // match and no forfeit. Once counts are given, a race missing from them has 0 players and
        // no teams.
        return takim_sayisi(sayilar_verildi ? sayi(oyuncu_sayilari, irk) : TAKIM_BOYUTU);
    };

    // Each pair's matches in its own order; forfeits are decided here, where one side has run out of teams.
    std::vector<std::vector<motor::Dictionary>> ciftler;
    for (std::size_t a = 0; a < irklar.size(); ++a) {
        for (std::size_t b = a + 1; b < irklar.size(); ++b) {
            const std::size_t k = ciftler.size();
            const int ta = takim(irklar[a]);
            const int tb = takim(irklar[b]);
            std::vector<motor::Dictionary> maclar;
            // The larger side sets the number of matches. With ta = 3 and tb = 1, match 0 is to be
            // played and matches 1 and 2 go to race a by forfeit. If both have no teams, the pair
            // adds no match.
            for (int n = 0; n < std::max(ta, tb); ++n) {
                std::string hukmen;
                if (n >= ta)
                    hukmen = irklar[b];
                else if (n >= tb)
                    hukmen = irklar[a];
                maclar.push_back(mac_olustur(k, n, irklar[a], irklar[b], hukmen));
            }
            ciftler.push_back(std::move(maclar));
        }
    }

    // Interleaved: match t of every pair before match t + 1 of any, up to the cap.
    motor::Array eslesmeler;
    // Pairs with 3, 1 and 2 matches give the order 0-0, 1-0, 2-0, 0-1, 2-1, 0-2 (pair-match). A
    // round that takes nothing means every pair is used up, which also ends the loop when there
    // are no pairs.
    for (std::size_t t = 0; eslesmeler.size() < AZAMI_MAC_SAYISI; ++t) {
        bool alindi = false;
        for (const std::vector<motor::Dictionary>& maclar : ciftler) {
            if (t < maclar.size() && eslesmeler.size() < AZAMI_MAC_SAYISI) {
                eslesmeler.push_back(maclar[t]);
                alindi = true;
            }
        }
        if (!alindi)
            break;
    }

    motor::Dictionary galibiyetler;
    for (const std::string& irk : irklar)
        galibiyetler.set(irk, 0);
    std::int64_t oynanan = 0;
    // Starts as false without matches, so a tournament in state YETERSIZ_IRK is not concluded
    // below.
    bool hepsi_hukmen = !eslesmeler.empty();
    for (const motor::Variant& m : eslesmeler) {
        const motor::Dictionary mac = m.as_dictionary();
        if (!mac.get_bool("hukmen")) {
            hepsi_hukmen = false;
            continue;
        }
        // Only forfeits that made it under the cap are counted, since the loop reads the final
        // list.
        ++oynanan;
        const std::string kazanan = mac.get_string("kazanan");
        galibiyetler.set(kazanan, sayi(galibiyetler, kazanan) + 1);
    }

    motor::Array irk_listesi;
    for (const std::string& irk : irklar)
        irk_listesi.push_back(irk);
    const auto simdi = static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
    const bool mac_var = !eslesmeler.empty();
    // The castle counts stored here are the ones sonuclandir later uses for the tie-break.
    motor::Dictionary turnuva{
        {"kale_id", kale_id},
        {"turnuva_id", kale_id + "_" + std::to_string(simdi)},
        {"irklar", irk_listesi},
        {"kale_sayilari", kale_sayilari.duplicate(true)},
        {"oyuncu_sayilari", oyuncu_sayilari.duplicate(true)},
        {"eslesmeler", eslesmeler},
        {"oynanan_mac", oynanan},
        {"galibiyetler", galibiyetler},
        {"durum", std::string(mac_var ? MACLAR_BEKLENIYOR : YETERSIZ_IRK)},
        {"finalistler", motor::Array()},
        {"final_sonuclandi", false},
        {"kazanan_irk", std::string()},
    };
    // With nothing left to play, no call to mac_sonucunu_kaydet could end the tournament, so it is
    // concluded at once.
    if (hepsi_hukmen)
        sonuclandir(turnuva);
    return turnuva;
}

// Takes the position in eslesmeler, not the mac_id. All checks come before the first write, so a
// refused result returns false and leaves the record as it was. The last open match triggers
// sonuclandir, which changes durum and so closes the tournament to further results.
bool KaleTurnuvaServisi::mac_sonucunu_kaydet(motor::Dictionary& turnuva, std::int64_t mac_indexi,
                                             const std::string& kazanan) const
{
    if (turnuva.get_string("durum") != MACLAR_BEKLENIYOR)
        return false;
    const motor::Array eslesmeler = turnuva.get_array("eslesmeler");
    if (mac_indexi < 0 || mac_indexi >= static_cast<std::int64_t>(eslesmeler.size()))
        return false;
    const motor::Variant& oge = eslesmeler[static_cast<std::size_t>(mac_indexi)];
    if (!oge.is_dictionary())
        return false;
    motor::Dictionary mac = oge.as_dictionary();
    if (mac.get_bool("oynandi"))
        return false;
    const motor::Array irklar = mac.get_array("irklar");
    // An empty winner is refused because mac_olustur uses the empty text for an undecided match.
    const bool macin_irki = irklar.size() == 2 && !kazanan.empty() &&
                            (irklar[0].as_string_view() == kazanan || irklar[1].as_string_view() == kazanan);
    if (!macin_irki)
        return false;

    // The scan of eslesmeler below has to see this mark. Nothing writes mac back to the list, so
    // this relies on mac sharing its record with the list's element.
    mac.set("oynandi", true);
    mac.set("kazanan", kazanan);
    turnuva.set("oynanan_mac", std::max<std::int64_t>(0, turnuva.get_int("oynanan_mac")) + 1);
    motor::Dictionary galibiyetler = turnuva.get_dictionary("galibiyetler");
    galibiyetler.set(kazanan, sayi(galibiyetler, kazanan) + 1);
    turnuva.set("galibiyetler", galibiyetler);

    const bool hepsi_oynandi = std::all_of(eslesmeler.begin(), eslesmeler.end(), [](const motor::Variant& m) {
        return m.is_dictionary() && m.as_dictionary().get_bool("oynandi");
    });
    if (hepsi_oynandi)
        sonuclandir(turnuva);
    return true;
}

// Picks the races with the most wins, then breaks a tie by the fewest castles. One race left
// becomes the winner; several become finalists.
void KaleTurnuvaServisi::sonuclandir(motor::Dictionary& turnuva)
{
    const motor::Dictionary galibiyetler = turnuva.get_dictionary("galibiyetler");
    const motor::Dictionary kale_sayilari = turnuva.get_dictionary("kale_sayilari");
    std::vector<std::string> irklar;
    for (const motor::Variant& irk : turnuva.get_array("irklar")) {
        if (irk.is_string())
            irklar.push_back(irk.as_string());
    }

    std::int64_t en_cok = std::numeric_limits<std::int64_t>::min();
    for (const std::string& irk : irklar)
        en_cok = std::max(en_cok, sayi(galibiyetler, irk));
    std::vector<std::string> adaylar;
    for (const std::string& irk : irklar) {
        if (sayi(galibiyetler, irk) == en_cok)
            adaylar.push_back(irk);
    }
    // With wins A 2, B 2, C 1 and castles A 4, B 1, C 0, only A and B are compared and B wins; C's
    // castles do not matter. A race missing from the castle counts has 0.
    if (adaylar.size() > 1) {
        std::int64_t en_az = std::numeric_limits<std::int64_t>::max();
        for (const std::string& irk : adaylar)
            en_az = std::min(en_az, sayi(kale_sayilari, irk));
        std::erase_if(adaylar, [&](const std::string& irk) { return sayi(kale_sayilari, irk) != en_az; });
    }

    if (adaylar.size() == 1) {
        turnuva.set("kazanan_irk", adaylar.front());
        turnuva.set("durum", std::string(TAMAMLANDI));
        return;
    }
    // Still tied on both wins and castles: the races left are stored for a final, and kazanan_irk
    // is not set.
    motor::Array finalistler;
    for (const std::string& irk : adaylar)
        finalistler.push_back(irk);
    turnuva.set("finalistler", finalistler);
    turnuva.set("durum", std::string(FINAL_BEKLENIYOR));
}

} // namespace oyun
