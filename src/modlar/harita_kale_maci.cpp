// The map-castle match on the battle scene: the four-against-four lobby of the pending match the map handed
// over, and the booking of its result into the tournament kept in the profile file.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "modlar/CokOyunculuTestServisi.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "sahne/zarvenik.hpp"
#include "sistem/ProfilDosyasi.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oyun {

namespace {

namespace pd = profil_dosyasi;

// A castle's owner keeps its bonus this long after winning the tournament.
constexpr std::int64_t KALE_BONUS_SURESI = 7 * 24 * 60 * 60;
// Three bots join the player to make four attackers; the defenders are four bots.
constexpr int HARITA_KALE_SALDIRAN_BOT = 3;
constexpr int HARITA_KALE_SAVUNAN_BOT = 4;

// The two races of a match record; empty unless there are exactly two texts.
std::vector<std::string> mac_irklari(const motor::Dictionary& mac)
{
    const motor::Array irklar = mac.get_array("irklar");
    // Checked before as_string, so a damaged record ends as an empty list that callers treat as
    // "no match".
    if (irklar.size() != 2 || !irklar[0].is_string() || !irklar[1].is_string())
        return {};
    return {irklar[0].as_string(), irklar[1].as_string()};
}

} // namespace

void Zarvenik::_harita_kale_savasi_lobisini_ac()
{
    const motor::Dictionary bekleyen = bekleyen_harita_kale_savasi;
    const std::vector<std::string> irklar = mac_irklari(bekleyen);
    const bool oyuncunun = !irklar.empty() && (irklar[0] == aktif_oyuncu_irki || irklar[1] == aktif_oyuncu_irki);
    // A pending match that is malformed or that the player's race does not play in is dropped and
    // the profile saved, so that it does not come back at the next start.
    if (!oyuncunun) {
        bekleyen_harita_kale_savasi = motor::Dictionary();
        _yerel_oyuncu_profilini_kaydet();
        _bolum_secim_ekrani_olustur();
        return;
    }
    const std::string& rakip = irklar[0] == aktif_oyuncu_irki ? irklar[1] : irklar[0];

    // Made on first use and then kept, so its counter and random source carry on across lobbies.
    if (!cok_oyunculu_test_servisi)
        cok_oyunculu_test_servisi = std::make_shared<CokOyunculuTestServisi>();
    motor::Dictionary lobi = cok_oyunculu_test_servisi->lobi_olustur("kale", "SEN", aktif_oyuncu_irki);
    // Replaces the service's counted id with one built from the match: castle "a" and match 3 give
    // harita_a_3, and a record without either gives harita_kale_0.
    lobi.set("lobi_id", "harita_" + bekleyen.get_string("kale_id", "kale") + "_" +
                            std::to_string(bekleyen.get_int("mac_indexi", 0)));
    // The lobby keeps a deep copy because the pending record is cleared below, while
    // _harita_kale_mac_sonucunu_kaydet still needs the castle, the match index and the races after
    // the battle.
    lobi.set("harita_mac", bekleyen.duplicate(true));

    // This shares the lobby's array, so the leader's change and the bots pushed below appear in
    // the lobby without setting it again.
    motor::Array uyeler = lobi.get_array("uyeler");
    motor::Array lider_askerleri;
    const auto birlikler = _aktif_irk_askerlerini_al();
    // The leader brings the first two units of his race, or fewer when the race lists fewer.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, birlikler.size()); ++i)
        lider_askerleri.push_back(std::string(birlikler[i]));
    uyeler[0].as_dictionary().set("acik_askerler", lider_askerleri);

    int kendi = 0;
    int karsi = 0;
    for (const motor::Variant& deger : test_bot_profilleri) {
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary profil = deger.as_dictionary();
        const std::string irk = profil.get_string("irk");
        // The running seat number follows the order of joining and mixes both teams; the lane
        // passed separately is counted within the team.
        const int sira = static_cast<int>(uyeler.size()) + 1;
        // Profiles are taken in list order until a team is full; later ones of that race, and
        // those of other races, are passed over.
        if (irk == aktif_oyuncu_irki && kendi < HARITA_KALE_SALDIRAN_BOT) {
            ++kendi;
            // The player holds lane 1 of the attackers, so his bots get kendi + 1, that is lanes 2
            // to 4. The defenders have no such leader and use karsi itself, lanes 1 to 4.
            uyeler.push_back(_harita_kale_bot_uyesi_olustur(profil, "saldiran", kendi + 1, sira));
        } else if (irk == rakip && karsi < HARITA_KALE_SAVUNAN_BOT) {
            ++karsi;
            uyeler.push_back(_harita_kale_bot_uyesi_olustur(profil, "savunan", karsi, sira));
        }
    }
    // Set directly, with no round of invitations, since the bots are created with the status
    // "hazir".
    lobi.set("durum", "hazir");
    aktif_test_lobisi = lobi;

    // The match is offered once: it leaves the profile before its battle can start.
    bekleyen_harita_kale_savasi = motor::Dictionary();
    _yerel_oyuncu_profilini_kaydet();
    _test_lobisini_ciz();
}

// The unit list is duplicated in depth, so changes during the match do not reach the bot's
// profile; missing texts get plain defaults.
motor::Dictionary Zarvenik::_harita_kale_bot_uyesi_olustur(const motor::Dictionary& profil,
                                                          const std::string& takim, int slot, int sira)
{
    return motor::Dictionary{{"profil_id", profil.get_string("bot_id", "bot")},
                             {"ad", profil.get_string("ad", "Bot")},
                             {"irk", profil.get_string("irk", "ork")},
                             {"slot", slot},
                             {"lobi_sirasi", sira},
                             {"takim", takim},
                             {"durum", "hazir"},
                             {"bot", true},
                             {"tamamlanan_bolum", profil.get_int("tamamlanan_bolum", 5)},
                             {"acik_askerler", profil.get_array("acik_askerler").duplicate(true)}};
}

// Works on the profile document as read from disk and touches the game's own state after the write
// succeeds. A refusal at an earlier step therefore leaves both the file and the running game as
// they were.
bool Zarvenik::_harita_kale_mac_sonucunu_kaydet(bool oyuncu_kazandi)
{
    const motor::Dictionary mac = aktif_test_lobisi.get_dictionary("harita_mac");
    const std::string kale_id = mac.get_string("kale_id");
    // The default of -1 makes a record without a match index fail the check below instead of
    // passing for match 0.
    const std::int64_t index = mac.get_int("mac_indexi", -1);
    const std::vector<std::string> irklar = mac_irklari(mac);
    const auto reddet = [&](const std::string& neden) {
        motor::console_line("Kale turnuvası maç sonucu işlenmedi (" + kale_id + ", maç " +
                            std::to_string(index) + "): " + neden);
        return false;
    };
    if (kale_id.empty() || index < 0 || irklar.empty())
        return reddet("maç bilgisi eksik");
    if (irklar[0] != aktif_oyuncu_irki && irklar[1] != aktif_oyuncu_irki)
        return reddet("maç oyuncunun ırkının değil");
    // The tournament stores the winning race, so a lost battle is booked for the other race of the
    // record.
    const std::string kazanan =
        oyuncu_kazandi ? aktif_oyuncu_irki : (irklar[0] == aktif_oyuncu_irki ? irklar[1] : irklar[0]);

    const std::string& yol = yerel_oyuncu_kayit_yolu;
    pd::Okuma okuma = pd::oku(yol);
    if (okuma.durum != pd::OkumaDurumu::tamam)
        return reddet("oyuncu kaydında turnuva yok");
    motor::Dictionary& belge = okuma.belge;
    motor::Dictionary turnuvalar = belge.get_dictionary("kale_turnuvalari");
    const motor::Variant* kayitli = turnuvalar.find(kale_id);
    if (!kayitli || !kayitli->is_dictionary())
        return reddet("bu kalenin turnuvası yok");
    // The service changes this record in place, so its status and winning race can be read from it
    // afterwards.
    motor::Dictionary turnuva = kayitli->as_dictionary();
    if (!KALE_TURNUVA_SERVISI().mac_sonucunu_kaydet(turnuva, index, kazanan))
        return reddet("turnuva bu sonucu kabul etmedi");
    // The record goes back into the tournaments and those into the document, so the text written
    // below holds the result even where a getter returned a new dictionary.
    turnuvalar.set(kale_id, turnuva);
    belge.set("kale_turnuvalari", turnuvalar);

    // Read after the booking, because this very match may be the one that completes the
    // tournament.
    const bool tamamlandi = turnuva.get_string("durum") == KaleTurnuvaServisi::TAMAMLANDI;
    motor::Dictionary sahiplik;
    if (tamamlandi) {
        // Whole seconds are stored. The bonus lasts 604800 seconds, so a tournament completed at
        // 1000 would give an end of 605800.
        const auto simdi = static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
        sahiplik = motor::Dictionary{{"sahip", turnuva.get_string("kazanan_irk")},
                                     {"bonus_bitis_unix", simdi + KALE_BONUS_SURESI}};
        motor::Dictionary sahiplikler = belge.get_dictionary("harita_kale_sahiplikleri");
        sahiplikler.set(kale_id, sahiplik);
        belge.set("harita_kale_sahiplikleri", sahiplikler);
    }

    // The result and the new owner go out in one write, so the file does not hold a completed
    // tournament without its owner.
    if (!pd::belgeyi_yerine_yaz(yol, motor::json::write(belge, motor::json::Indent::Tab), &okuma.icerik))
        return reddet("oyuncu kaydı yazılamadı");

    if (tamamlandi) {
        // The ownership in memory follows only after the file is written; its deep copy shares
        // nothing with the document.
        harita_kale_sahiplikleri.set(kale_id, sahiplik.duplicate(true));
        std::string turnuva_id = turnuva.get_string("turnuva_id");
        // A tournament without an id gets one from its castle and start time: castle "a" started
        // at 500 gives a_500. The same record gives the same id again.
        if (turnuva_id.empty()) {
            const std::optional<std::int64_t> baslangic = motor::json::whole_number(turnuva.get("baslangic_unix"));
            turnuva_id = kale_id + "_" + (baslangic ? std::to_string(*baslangic) : std::string());
        }
        // This asks whether the player's race won the whole tournament, which is not the same as
        // winning this match. The reward call is made in both cases and its text kept.
        const bool turnuvayi_kazandi = turnuva.get_string("kazanan_irk") == aktif_oyuncu_irki;
        son_kale_turnuva_odul_yazisi =
            _kale_savasi_odulunu_ver(turnuva_id, turnuvayi_kazandi, true).get_string("yazi");
    }
    return true;
}

} // namespace oyun
