// The castle war of a map without a world on any profile file: every table page of the stored tournaments
// is one layer of at most seven rows whose join button works only for a joined war with a match of the
// player's race left; joining keeps a stored tournament as it was; the hand-over names that match, and an
// unreadable profile is left byte for byte.
#include "harita/HaritaEkrani.hpp"
#include "harita_sahnesi.hpp"
#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "sistem/ProfilDosyasi.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Set once in LLVMFuzzerInitialize and shared by all inputs: each run puts a new map screen into
// this tree and takes it out at its end.
motor::SceneTree* agac = nullptr;
// A castle both the elf and the demon start castles reach.
constexpr std::string_view SAVAS_KALESI = "kale_019";

int mac_satiri_sayisi(const motor::Node* katman)
{
    int n = 0;
    for (const auto& c : katman->children())
        n += c->name().starts_with("TURNUVA_MACI_") ? 1 : 0;
    return n;
}

// Counts the layers instead of looking one up, because a lookup by name would not show that a
// second layer was left behind.
int katman_sayisi(const oyun::HaritaEkrani& h)
{
    int n = 0;
    for (const auto& c : h.children())
        n += c->name() == "KALE_TURNUVA_KATMANI" ? 1 : 0;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    agac = &fuzz::harita_agaci();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    const std::string p = fuzz::profil_olarak_yaz(bayt);
    // Read before the screen exists, so it describes the input itself and not something the screen
    // wrote later.
    const bool okunamaz = oyun::profil_dosyasi::oku(p).durum == oyun::profil_dosyasi::OkumaDurumu::bozuk;

    // The tree takes ownership of the screen; h only borrows it, and nothing below uses h after
    // the hand-over call.
    auto* h =
        static_cast<oyun::HaritaEkrani*>(agac->set_current_scene(std::make_unique<oyun::HaritaEkrani>(p)));
    agac->process_frame(1.0 / 60.0);

    // The fixed castle comes first, so the table is also checked when the profile stores no
    // tournament. At most five stored ids join it; if the fixed castle is among them, it is simply
    // checked twice.
    std::vector<std::string> kaleler{std::string(SAVAS_KALESI)};
    for (const auto& [kimlik, deger] : h->kale_turnuvalari)
        if (kaleler.size() < 6)
            kaleler.push_back(kimlik.as_string());
    for (const std::string& kale : kaleler) {
        const motor::Variant kayit = h->kale_turnuvalari.get(kale);
        const motor::Dictionary t = kayit.is_dictionary() ? kayit.as_dictionary() : motor::Dictionary();
        const std::int64_t siradaki = h->_oyuncunun_siradaki_mac_indexini_al(t);
        const motor::Array maclar = t.get_array("eslesmeler");
        // A negative index means that no match is left. The range check comes first because the
        // next line indexes the list with the same number.
        if (siradaki >= 0) {
            FUZZ_GEREKLI(siradaki < static_cast<std::int64_t>(maclar.size()),
                         "sıradaki maç listenin dışında");
            const motor::Dictionary mac = maclar[static_cast<std::size_t>(siradaki)].as_dictionary();
            FUZZ_GEREKLI(!mac.get_bool("oynandi"), "sıradaki maç oynanmış");
            FUZZ_GEREKLI(mac.get_array("irklar").has(h->aktif_oyuncu_irki),
                         "sıradaki maç oyuncunun ırkının değil");
        }
        const auto& katildigi = h->oyuncunun_katildigi_kale_savaslari;
        const bool katildi = std::find(katildigi.begin(), katildigi.end(), kale) != katildigi.end();
        // One page before the first, two ordinary ones and one far past the end: 1 << 30 times
        // seven rows is 7516192768, more than a 32-bit int holds. No frame runs between the
        // openings, so the previous layer must be gone as soon as the next one opens.
        for (int sayfa : {-1, 0, 1, 1 << 30}) {
            h->_kale_turnuva_ekranini_ac(kale, sayfa);
            FUZZ_GEREKLI(katman_sayisi(*h) == 1, "tek bir turnuva katmanı yok");
            motor::Node* katman = h->find_child("KALE_TURNUVA_KATMANI", false);
            FUZZ_GEREKLI(mac_satiri_sayisi(katman) <= 7, "bir sayfada yediden çok maç");
            // A page without the button passes. With it, a joined war and index 0 need it enabled;
            // index -1, or a war not joined, needs it disabled.
            auto* katil = dynamic_cast<motor::Button*>(katman->find_child("MACA_KATIL", false));
            FUZZ_GEREKLI(!katil || katil->is_disabled() == !(katildi && siradaki >= 0),
                         "katılma düğmesi yanlış durumda");
        }
        agac->process_frame(1.0 / 60.0);
    }

    // Joining a war keeps a stored tournament whole; a new one names the races that reach the castle.
    const motor::Variant ham = h->kale_turnuvalari.get(std::string(SAVAS_KALESI));
    // A deep copy, so a change that joining makes inside the stored dictionary cannot reach onceki
    // as well and go unnoticed in the comparison.
    const motor::Variant onceki =
        ham.is_dictionary() ? motor::Variant(ham.as_dictionary().duplicate(true)) : ham;
    if (const oyun::HaritaKalesi* k = h->_kale_bilgisini_id_ile_al(SAVAS_KALESI))
        h->_kale_savasina_katil(oyun::HaritaKalesi(*k));
    const motor::Variant sonraki = h->kale_turnuvalari.get(std::string(SAVAS_KALESI));
    const std::vector<std::string> ulasan = h->_kale_savasina_ulasan_irklar_al(std::string(SAVAS_KALESI));
    // A stored value that is not a dictionary counts as no tournament, yet with fewer than two
    // races it too must stay as it was.
    if (onceki.is_dictionary() || ulasan.size() < 2) {
        FUZZ_GEREKLI(sonraki == onceki, "kayıtlı turnuva değişti ya da tek ırkla başladı");
    } else {
        motor::Array beklenen;
        for (const std::string& irk : ulasan)
            beklenen.push_back(irk);
        FUZZ_GEREKLI(sonraki.is_dictionary() && sonraki.as_dictionary().get_array("irklar") == beklenen,
                     "turnuva ulaşan ırklarla başlamadı");
    }
    const motor::Dictionary t = sonraki.is_dictionary() ? sonraki.as_dictionary() : motor::Dictionary();
    // Looked up again, because joining may just have created the tournament.
    const std::int64_t siradaki = h->_oyuncunun_siradaki_mac_indexini_al(t);
    const std::string irk = h->aktif_oyuncu_irki;
    // Read after joining, so the last comparison covers only what the hand-over writes.
    const std::optional<std::string> once = motor::fs::read_file(p);
    h->_harita_kale_macina_gec(std::string(SAVAS_KALESI), siradaki);
    agac->process_frame(1.0 / 60.0);
    const std::optional<std::string> sonra = motor::fs::read_file(p);
    FUZZ_GEREKLI(!motor::fs::exists(p + ".tmp"), "geçici dosya kaldı");
    if (okunamaz) {
        // Compared with the input bytes and not with once, so a write made while joining is caught
        // too.
        FUZZ_GEREKLI(sonra == std::optional<std::string>(std::string(bayt)),
                     "okunamayan profilin üzerine yazıldı");
    } else if (siradaki >= 0) {
        const std::optional<motor::Dictionary> yazilan =
            sonra ? motor::json::parse_object(*sonra) : std::nullopt;
        FUZZ_GEREKLI(yazilan.has_value(), "bekleyen maç yazılmadı");
        const motor::Dictionary bekleyen = yazilan->get_dictionary("bekleyen_kale_savasi");
        // The default of -1 makes a missing index fail, since siradaki is at least 0 in this
        // branch.
        FUZZ_GEREKLI(bekleyen.get_string("kale_id") == SAVAS_KALESI &&
                         bekleyen.get_int("mac_indexi", -1) == siradaki &&
                         bekleyen.get_string("oyuncu_irki") == irk,
                     "bekleyen maç yanlış");
        FUZZ_GEREKLI(
            bekleyen.get("irklar") ==
                t.get_array("eslesmeler")[static_cast<std::size_t>(siradaki)].as_dictionary().get("irklar"),
            "bekleyen maçın ırkları maçınkiler değil");
    } else {
        FUZZ_GEREKLI(sonra == once, "maç yokken profil yazıldı");
    }
    agac->set_current_scene(nullptr);
    return 0;
}
