// The castle tournament's texts and button states for a map without a world.
#include "harita/KaleTurnuvaGorunumu.hpp"

#include "dunya/KaleTurnuvaServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "harita/KalePaneliGorunumleri.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>

namespace oyun {

namespace {

using T = KaleTurnuvaServisi;

// Turns a tournament record into the texts, colours and button states of its table, and works out
// from castle owners which races take part and how many castles each holds. The functions keep no
// state between calls: each reads what it is given and returns a fresh value. The table view is
// the one that combines the others, taking its status line and the player's next match from them.
constexpr std::array<std::string_view, 4> YARISAN_IRKLAR = {"ork", "elf", "nekromans", "iblis"};

const motor::Color ALTIN{1.0f, 0.76f, 0.3f, 1.0f};
const motor::Color OYNANMIS{0.55f, 0.85f, 0.6f, 1.0f};
const motor::Color DURUM_RENGI{0.6f, 0.82f, 1.0f, 1.0f};
const motor::Color GRI{0.62f, 0.62f, 0.62f, 1.0f};

std::string sayi(std::int64_t n)
{
    return std::to_string(n);
}

// The match's races as stored; a damaged record gives empty names rather than a made-up race.
std::array<std::string, 2> mac_irklari(const motor::Dictionary& mac)
{
    const motor::Array irklar = mac.get_array("irklar");
    std::array<std::string, 2> sonuc;
    // Each race keeps its own place: a list of "ork" and a number gives "ork" and "", and entries
    // past the second are ignored.
    for (std::size_t i = 0; i < 2 && i < irklar.size(); ++i)
        if (irklar[i].is_string())
            sonuc[i] = irklar[i].as_string();
    return sonuc;
}

} // namespace

std::vector<std::string> kale_savasina_ulasan_irklar(std::string_view sahip,
                                                     const std::vector<std::string>& bagli_sahipler)
{
    std::vector<std::string> irklar;
    const auto ekle = [&irklar](std::string_view irk) {
        // Empty owners, "osmanli" and races already listed are dropped. With owner "osmanli" and
        // neighbours elf, ork, elf the result is elf, ork.
        if (irk.empty() || irk == "osmanli" || std::find(irklar.begin(), irklar.end(), irk) != irklar.end())
            return;
        irklar.emplace_back(irk);
    };
    // The castle's own owner is added first, so it leads the list when it qualifies; the rest
    // follow in the order given.
    ekle(sahip);
    for (const std::string& s : bagli_sahipler)
        ekle(s);
    return irklar;
}

motor::Dictionary irk_kale_sayilari(const std::vector<std::string>& sahipler)
{
    motor::Dictionary sayilar;
    // All four races get an entry, even at zero, and other owners are not counted: ork, ork, elf,
    // osmanli gives ork 2, elf 1, nekromans 0, iblis 0.
    for (std::string_view irk : YARISAN_IRKLAR)
        sayilar.set(std::string(irk),
                    static_cast<std::int64_t>(std::count(sahipler.begin(), sahipler.end(), irk)));
    return sayilar;
}

std::string kale_turnuva_durum_yazisi(const motor::Dictionary& turnuva)
{
    if (turnuva.empty())
        return Dil::cevir("Kale savaşı: Henüz başlamadı");
    const std::string durum = turnuva.get_string("durum");
    if (durum == T::YETERSIZ_IRK)
        return Dil::cevir("Kale savaşı: Rakip ırk bekleniyor");
    if (durum == T::FINAL_BEKLENIYOR)
        return Dil::cevir("Kale savaşı: Tek maçlık final bekleniyor");
    if (durum == T::TAMAMLANDI)
        return Dil::cevir("Kazanan: ") + harita_irk_adi(turnuva.get_string("kazanan_irk"));
    // Any other status, an unknown one included, falls through to the progress text, such as 3/12.
    // The total is the length of the stored match list.
    return Dil::cevir("Kale savaşı: ") + sayi(kayit::tam(turnuva, "oynanan_mac")) + "/" +
           sayi(static_cast<std::int64_t>(turnuva.get_array("eslesmeler").size())) + Dil::cevir(" maç");
}

std::int64_t siradaki_mac_indexi(const motor::Dictionary& turnuva, std::string_view irk)
{
    const motor::Array maclar = turnuva.get_array("eslesmeler");
    for (std::size_t i = 0; i < maclar.size(); ++i) {
        // A damaged entry is skipped but still takes up its index, so the result can be used
        // directly on the stored list.
        if (!maclar[i].is_dictionary())
            continue;
        const motor::Dictionary mac = maclar[i].as_dictionary();
        if (mac.get_bool("oynandi"))
            continue;
        const std::array<std::string, 2> irklar = mac_irklari(mac);
        // An empty race must match nothing, because damaged records also yield empty names. For
        // "ork", with match 0 played, match 1 elf against iblis and match 2 ork against iblis, the
        // result is 2.
        if (!irk.empty() && (irklar[0] == irk || irklar[1] == irk))
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

TurnuvaTablosuGorunumu kale_turnuva_tablosu_gorunumu(const TurnuvaTablosuGirdisi& g)
{
    TurnuvaTablosuGorunumu v;
    v.baslik = Dil::cevir("KALE TURNUVASI — ") + g.kale_id;
    v.turnuva_var = !g.turnuva.empty();
    if (!v.turnuva_var) {
        v.bos_yazisi = Dil::cevir("Henüz en az iki ırk bu kaleye ulaşmadı.");
        // Without a tournament only the title and this notice are filled; the other fields keep
        // their default values.
        return v;
    }
    const motor::Dictionary& t = g.turnuva;

    const motor::Dictionary oyuncular = t.get_dictionary("oyuncu_sayilari");
    const motor::Dictionary galibiyetler = t.get_dictionary("galibiyetler");
    for (const motor::Variant& irk_degeri : t.get_array("irklar")) {
        if (!irk_degeri.is_string())
            continue;
        const std::string irk = irk_degeri.as_string();
        const std::int64_t oyuncu = kayit::tam(oyuncular, irk, T::TAKIM_BOYUTU);
        v.irk_satirlari.push_back({harita_irk_adi(irk) + Dil::cevir("  |  Oyuncu: ") + sayi(oyuncu) +
                                   Dil::cevir("  |  Takım: ") + sayi(T::takim_sayisi(oyuncu)) +
                                   Dil::cevir("  |  Galibiyet: ") + sayi(kayit::tam(galibiyetler, irk)) +
                                   Dil::cevir("  |  Kale: ") + sayi(kayit::tam(g.kale_sayilari, irk))});
    }
    v.durum = {kale_turnuva_durum_yazisi(t), DURUM_RENGI};

    const motor::Array maclar = t.get_array("eslesmeler");
    const int adet = static_cast<int>(maclar.size());
    constexpr int N = TurnuvaTablosuGorunumu::SAYFA_BASINA_MAC;
    // Rounds up, so with 10 to a page 21 matches would need (21 + 9) / 10 = 3 pages. An empty list
    // still has one page, which keeps the clamp below from getting an upper bound under 0.
    v.sayfa_sayisi = std::max(1, (adet + N - 1) / N);
    // A requested page outside the list is brought back to the nearest real one, so callers should
    // read the page from the result.
    v.sayfa = std::clamp(g.sayfa, 0, v.sayfa_sayisi - 1);
    for (int i = v.sayfa * N; i < std::min(v.sayfa * N + N, adet); ++i) {
        // A damaged entry still gets a row, with empty races, so that row numbers stay equal to
        // the stored index plus one.
        const motor::Dictionary mac = maclar[static_cast<std::size_t>(i)].is_dictionary()
                                          ? maclar[static_cast<std::size_t>(i)].as_dictionary()
                                          : motor::Dictionary();
        const std::array<std::string, 2> irklar = mac_irklari(mac);
        TurnuvaSatiri satir{Dil::cevir("Maç ") + sayi(i + 1) + ": " + harita_irk_adi(irklar[0]) + "  —  " +
                            harita_irk_adi(irklar[1])};
        const std::string kazanan = harita_irk_adi(mac.get_string("kazanan"));
        // Tested before `oynandi`, so a match carrying both marks is shown as a forfeit.
        if (mac.get_bool("hukmen")) {
            satir.metin += Dil::cevir("  |  HÜKMEN: ") + kazanan + Dil::cevir(" KAZANDI");
            satir.renk = ALTIN;
        } else if (mac.get_bool("oynandi")) {
            satir.metin += Dil::cevir("  |  Kazanan: ") + kazanan;
            satir.renk = OYNANMIS;
        } else {
            // An unplayed match keeps the row's default colour.
            satir.metin += Dil::cevir("  |  OYNANACAK");
        }
        v.mac_satirlari.push_back(std::move(satir));
    }
    v.sayfa_yazisi = {Dil::cevir("Sayfa ") + sayi(v.sayfa + 1) + "/" + sayi(v.sayfa_sayisi), GRI};
    // Pages count from 0 and are shown from 1. On a single page both buttons are off, since 0 is
    // the first and the last.
    v.onceki_pasif = v.sayfa <= 0;
    v.sonraki_pasif = v.sayfa >= v.sayfa_sayisi - 1;

    // Searched over the whole list, not just the page shown, so turning pages does not affect the
    // join button.
    v.siradaki_mac = siradaki_mac_indexi(t, g.oyuncu_irki);
    // The button works only for a player who has joined and whose race still has an unplayed
    // match.
    v.katil_pasif = !g.katildi || v.siradaki_mac < 0;
    return v;
}

} // namespace oyun
