// The stand-in server's stateful game: accounts (guest, Google, review), tokens, characters per account and
// world, and a game state per character with a rising revision, commands with idempotency by request id and
// a dispatcher of actions that later parts of the game extend.
#pragma once

#include "DenemeSunucusu.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace deneme_sunucusu {

struct Hesap
{
    std::string kimlik;      // account_id
    std::string saglayici;   // "guest", "google" or "review"
    std::string eposta;      // Google and review accounts
    std::string cihaz_sirri; // guest accounts
};

// One character: its game state (the keys the client reads) and the replies of the commands it took.
struct Karakter
{
    std::string kimlik; // actor_id
    std::string hesap;
    std::string dunya;
    std::string irk;
    std::string ad;
    std::int64_t revizyon = 1;
    nlohmann::json profil = nlohmann::json::object();
    // This character's own keys of the world view (over the shared world's).
    nlohmann::json dunya_gorunumu = nlohmann::json::object();
    std::string gorunum = "main";
    nlohmann::json gorunum_argumanlari = nlohmann::json::array();
    nlohmann::json savas = nlohmann::json::object();
    // Chat safety: the rules version this character accepted ("" none), the players it blocked, and the
    // record the state carries as social_safety (rewritten whenever one of them or the rules change).
    std::string kabul_edilen_kurallar;
    std::vector<std::string> engellenenler;
    nlohmann::json sohbet_kaydi = nlohmann::json::object();
    // The scripted battle's own state, never sent: turn count, last turn, next unit id, a move waiting.
    nlohmann::json senaryo = nlohmann::json::object();
    // request_id to the reply it got, sent again unchanged when the same id comes back.
    std::map<std::string, Cevap> islenen_komutlar;
    // The last authenticated game request (load, command, presence): other players see it as online.
    std::chrono::steady_clock::time_point son_temas{};
};

// What an action handler answers: nullopt for success (the state was changed and the revision goes up), or
// a refusal with its status and code (nothing changed).
struct Ret
{
    int durum = 400;
    std::string kod;
};
using EylemSonucu = std::optional<Ret>;
using Eylem = std::function<EylemSonucu(Karakter&, const nlohmann::json& argumanlar)>;
// Adds to a character's state the parts that depend on the rest of its world; runs under the server's lock.
using DurumEklentisi = std::function<void(Karakter&, nlohmann::json& durum)>;

struct SosyalKayitlar;

// Opens a battle on the character's state (view "battle" with these battle properties); refused while one
// runs.
EylemSonucu savas_ac(Karakter& k, nlohmann::json ozellikler);
// ---- Scripted battles (DenemeOyunu_savas.cpp) ----
// Readies a battle just opened in `k.savas` for the script: building health, energy, no turn yet; it ends
// after `bitis_turu` turns (or when a building falls) by building health, unless `k.senaryo["sonuc"]` names
// the result ("win", "loss", "draw"; `k.senaryo["baslik"]` then replaces the title).
void savas_senaryosu_kur(Karakter& k, std::int64_t bitis_turu = 3);
// A four-lane group battle against a map boss; "turn" only hands in the move until the round is resolved.
void grup_savasi_ac(Karakter& k, std::int64_t bitis_turu = 3);
// A friendly duel: each round lasts `saniye`; with `rakip_hemen` the opponent's move is in at once, so a
// "duel_turn" resolves the round, otherwise the round waits.
void duello_savasi_ac(Karakter& k, std::int64_t saniye = 30, bool rakip_hemen = true, std::int64_t bitis_turu = 3);
// The other players' moves are in: resolves the waiting round of a group battle or duel (the revision
// rises). False when no move waits.
bool bekleyen_turu_coz(Karakter& k);

class DenemeOyunu
{
public:
    // Adds the game's routes to the server; the object must outlive the server's use of them.
    explicit DenemeOyunu(DenemeSunucusu& sunucu);

    // ---- Switches the tests set (each under the server's lock) ----
    // Sign-ins need X-Selvane-Test-Key with this code (empty: no invite needed). The client sends the header
    // over HTTPS only, so against this plain-HTTP server an invite requirement refuses every sign-in.
    void davet_kodu_iste(const std::string& kod);
    // The review account's password; empty turns the review login off.
    void inceleme_parolasi_ayarla(const std::string& parola);
    // The Google sign-in configuration: `ayarli` false makes every start fail with
    // "google_login_not_configured"; `yetki_adresi` begins every authorisation URL.
    void google_ayarla(bool acik, bool zorunlu, bool ayarli = true,
                       const std::string& yetki_adresi = "https://accounts.google.com/o/oauth2/v2/auth");
    // The simulated browser: completes a started flow as that Google account, or makes its polls fail with
    // `kod`. False for an unknown flow.
    bool google_akisini_tamamla(const std::string& akis_no, const std::string& eposta);
    bool google_akisina_hata_ver(const std::string& akis_no, const std::string& kod);
    // Flow ids in the order they were started.
    std::vector<std::string> google_akislari() const;
    // The chat rules: whether they must be accepted before sending, and their version (a new version asks
    // every character to accept again).
    void sohbet_kurallari_ayarla(bool zorunlu, const std::string& surum);
    // The reports received, oldest first: {reporter, message_id, reason, sender}.
    std::vector<nlohmann::json> sohbet_bildirimleri() const;
    // Registers (or replaces) a command action.
    void eylem_ekle(const std::string& ad, Eylem eylem);
    // Appends a state extender; they run in the order they were added, after the world view is drawn.
    void durum_eklentisi_ekle(DurumEklentisi eklenti);
    // A guest account with this device secret (made when there is none) and a new character of that race in
    // that world, as a client that signed in and chose the race leaves them; gives the character's id.
    std::string konuk_karakteri_ac(const std::string& cihaz_sirri, const std::string& dunya,
                                   const std::string& irk);

    // ---- The shared world of each world id ----
    // The world record every character of that world sees, in the local world record's layout, with the
    // fabricated players, bots, messages, clans and castle owners (made on first use). Player ids in it are
    // actor ids; each character sees its own as "yerel_oyuncu".
    nlohmann::json dunya_kaydi(const std::string& dunya) const;
    bool dunyayi_degistir(const std::string& dunya, const std::function<void(nlohmann::json&)>& degisiklik);
    // The world view of one character: the shared record, every character of its world among the players,
    // its own keys of Karakter::dunya_gorunumu over them, and its own id as "yerel_oyuncu".
    nlohmann::json dunya_gorunumu(const Karakter& k) const;

    // ---- Looking in ----
    std::optional<Karakter> karakter(const std::string& hesap, const std::string& dunya) const;
    std::vector<Hesap> hesaplar() const;
    // The state that character's client would get now (tests look at it); nullopt without the character.
    std::optional<nlohmann::json> durum_al(const std::string& hesap, const std::string& dunya);
    // Changes a character in place (tests set up a state); false when there is none.
    bool karakteri_degistir(const std::string& hesap, const std::string& dunya,
                            const std::function<void(Karakter&)>& degisiklik);

    // The state the client gets: revision, actor_id, profile, world_view, view, view_args, battle,
    // player_name and the empty social lists.
    static nlohmann::json durum_verisi(const Karakter& k);
    // The state as a character's client gets it: durum (with the world view), then every extender.
    nlohmann::json durum_ver(Karakter& k);
    // A new character's profile: every profile key, numbers as reals (3 is sent as 3.0).
    static nlohmann::json yeni_profil(const std::string& irk);

private:
    struct GoogleAkisi
    {
        std::string kimlik;
        std::string sir;
        std::string mod;
        std::string bagli_hesap; // the guest account a "link" flow joins
        std::string eposta;      // set when completed
        std::string hata_kodu;
    };

    void rotalari_ekle();
    void eylemleri_ekle();
    void dunya_eylemlerini_ekle();
    nlohmann::json& dunya_al(const std::string& dunya);
    // The state with the character's world view.
    nlohmann::json durum(const Karakter& k) const;
    // Lobbies, friendly duels and player clans (DenemeOyunu_sosyal.cpp).
    void sosyal_eylemleri_ekle();
    // The characters of one world (under the lock).
    std::vector<Karakter*> dunyadaki_karakterler(const std::string& dunya);
    // Chat and quick chat, and the social routes (DenemeOyunu_sohbet.cpp).
    void sohbeti_ekle();
    void sohbet_kaydini_yaz(Karakter& k) const;
    // The world view's messages as this character may see them: private ones only between him and the other
    // side, none from players he blocked, no report id on his own.
    void sohbet_gorunumunu_suz(const Karakter& k, nlohmann::json& gorunum) const;
    void savas_eylemlerini_ekle();
    // The account of the bearer token, or nullptr.
    Hesap* yetkili_hesap(const Istek& istek);
    bool davet_tamam(const Istek& istek) const;
    std::string jeton_ver(const std::string& hesap);
    Hesap& hesap_ac(const std::string& saglayici, const std::string& eposta, const std::string& sir);
    Karakter* karakter_bul(const std::string& hesap, const std::string& dunya);
    Karakter& karakter_ac(const std::string& hesap, const std::string& dunya, const std::string& irk);
    Cevap komut_isle(Karakter& k, const nlohmann::json& govde);
    // Changes a flow under the lock; false when there is no flow by that number.
    bool _google_akisini_degistir(const std::string& akis_no, const std::function<void(GoogleAkisi&)>& degisiklik);

    DenemeSunucusu& sunucu_;
    std::string davet_kodu_;
    std::string inceleme_parolasi_;
    bool google_acik_ = false;
    bool google_zorunlu_ = false;
    bool google_ayarli_ = true;
    std::string google_yetki_adresi_;
    std::map<std::string, Hesap> hesaplar_;
    std::map<std::string, std::string> jetonlar_; // token to account id
    std::map<std::pair<std::string, std::string>, Karakter> karakterler_;
    std::map<std::string, GoogleAkisi> google_akislari_;
    std::vector<std::string> akis_sirasi_;
    std::map<std::string, Eylem> eylemler_;
    std::map<std::string, nlohmann::json> dunyalar_;
    std::vector<DurumEklentisi> durum_eklentileri_;
    std::shared_ptr<SosyalKayitlar> sosyal_;
    std::uint64_t sayac_ = 0;
    bool sohbet_zorunlu_ = true;
    std::string sohbet_surumu_ = "1";
    std::vector<nlohmann::json> sohbet_bildirimleri_;
    std::uint64_t mesaj_sayaci_ = 0;
};

} // namespace deneme_sunucusu
