// The stand-in game's routes: sign-in of every kind, characters and the game state with its commands.
#include "DenemeOyunu.hpp"

#include <random>

namespace deneme_sunucusu {

namespace {

using nlohmann::json;

// The exact, case-sensitive race names that irk_gecerli accepts, so "Ork" is refused while "ork"
// passes.
constexpr const char* IRKLAR[] = {"ork", "elf", "nekromans", "iblis"};
// Compared with the secret's length in bytes: 42 is answered with 400, 43 is accepted.
constexpr std::size_t EN_KISA_CIHAZ_SIRRI = 43;

// Gives two digits for each byte, high half first: a byte of 0x3a adds "3" and then "a", so 16
// bytes make 32 characters. The generator is shared by every call and has no locking of its own,
// so callers must not run at the same time.
std::string rastgele_hex(std::size_t bayt)
{
    static std::mt19937_64 uretec{std::random_device{}()};
    static const char* rakamlar = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < bayt; ++i) {
        const auto b = static_cast<unsigned>(uretec() & 0xff);
        s += rakamlar[b >> 4];
        s += rakamlar[b & 0xf];
    }
    return s;
}

// Reads a string member and gives an empty string for a body that is no object, a missing key or a
// value of another type. Callers therefore need a single empty() test to refuse all of these.
std::string metin(const json& j, const char* anahtar)
{
    if (!j.is_object())
        return {};
    auto it = j.find(anahtar);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool irk_gecerli(const std::string& irk)
{
    for (const char* i : IRKLAR)
        if (irk == i)
            return true;
    return false;
}

} // namespace

DenemeOyunu::DenemeOyunu(DenemeSunucusu& sunucu) : sunucu_(sunucu)
{
    // The same address as the default argument of google_ayarla in the header; change both
    // together, or a test that omits the argument will switch to another address.
    google_yetki_adresi_ = "https://accounts.google.com/o/oauth2/v2/auth";
    eylemleri_ekle();
    dunya_eylemlerini_ekle();
    sosyal_eylemleri_ekle();
    savas_eylemlerini_ekle();
    rotalari_ekle();
    sohbeti_ekle();
}

void DenemeOyunu::davet_kodu_iste(const std::string& kod)
{
    sunucu_.kilitli([&] { davet_kodu_ = kod; });
}

void DenemeOyunu::inceleme_parolasi_ayarla(const std::string& parola)
{
    sunucu_.kilitli([&] { inceleme_parolasi_ = parola; });
}

// The first two switches are only reported by the config route. Of the four values, only `ayarli`
// decides whether the start route accepts a flow.
void DenemeOyunu::google_ayarla(bool acik, bool zorunlu, bool ayarli, const std::string& yetki_adresi)
{
    sunucu_.kilitli([&] {
        google_acik_ = acik;
        google_zorunlu_ = zorunlu;
        google_ayarli_ = ayarli;
        google_yetki_adresi_ = yetki_adresi;
    });
}

// Runs the change on the stored flow while the lock is held, and skips it for an unknown number. A
// flow that has completed its poll is erased, so it counts as unknown here too.
bool DenemeOyunu::_google_akisini_degistir(const std::string& akis_no,
                                           const std::function<void(GoogleAkisi&)>& degisiklik)
{
    bool var = false;
    sunucu_.kilitli([&] {
        auto it = google_akislari_.find(akis_no);
        if (it == google_akislari_.end())
            return;
        degisiklik(it->second);
        var = true;
    });
    return var;
}

bool DenemeOyunu::google_akisini_tamamla(const std::string& akis_no, const std::string& eposta)
{
    // Setting the address is what completes the flow: the next poll sees it filled and signs in.
    // An empty address leaves the flow pending.
    return _google_akisini_degistir(akis_no, [&](GoogleAkisi& a) { a.eposta = eposta; });
}

bool DenemeOyunu::google_akisina_hata_ver(const std::string& akis_no, const std::string& kod)
{
    return _google_akisini_degistir(akis_no, [&](GoogleAkisi& a) { a.hata_kodu = kod; });
}

std::vector<std::string> DenemeOyunu::google_akislari() const
{
    std::vector<std::string> s;
    // This list is only appended to when a flow starts, so it still holds the ids of flows that a
    // successful poll has erased from the map.
    sunucu_.kilitli([&] { s = akis_sirasi_; });
    return s;
}

void DenemeOyunu::eylem_ekle(const std::string& ad, Eylem eylem)
{
    // Assignment by name means that a later registration replaces the earlier handler, so a test
    // can override a built-in action.
    sunucu_.kilitli([&] { eylemler_[ad] = std::move(eylem); });
}

void DenemeOyunu::durum_eklentisi_ekle(DurumEklentisi eklenti)
{
    sunucu_.kilitli([&] { durum_eklentileri_.push_back(std::move(eklenti)); });
}

// Each extender receives the same object in turn, so a later one sees the keys written by an
// earlier one and can overwrite them. They also get the character itself and may change it.
json DenemeOyunu::durum_ver(Karakter& k)
{
    json d = durum(k);
    for (const DurumEklentisi& e : durum_eklentileri_)
        e(k, d);
    return d;
}

// The pointers lead into the map itself, so changes through them are kept, and they stay valid
// when other characters are added. The order is that of the account ids as text: "hesap-10" comes
// before "hesap-2".
std::vector<Karakter*> DenemeOyunu::dunyadaki_karakterler(const std::string& dunya)
{
    std::vector<Karakter*> s;
    for (auto& [anahtar, k] : karakterler_)
        if (anahtar.second == dunya)
            s.push_back(&k);
    return s;
}

// Hands out a copy made under the lock, so the caller can read it afterwards while requests go on
// changing the stored character.
std::optional<Karakter> DenemeOyunu::karakter(const std::string& hesap, const std::string& dunya) const
{
    std::optional<Karakter> k;
    sunucu_.kilitli([&] {
        auto it = karakterler_.find({hesap, dunya});
        if (it != karakterler_.end())
            k = it->second;
    });
    return k;
}

std::vector<Hesap> DenemeOyunu::hesaplar() const
{
    std::vector<Hesap> h;
    sunucu_.kilitli([&] {
        for (const auto& [_, hesap] : hesaplar_)
            h.push_back(hesap);
    });
    return h;
}

// Builds the state through durum_ver, extenders included, but unlike the game route it leaves the
// character's last contact time alone.
std::optional<json> DenemeOyunu::durum_al(const std::string& hesap, const std::string& dunya)
{
    std::optional<json> d;
    sunucu_.kilitli([&] {
        if (Karakter* k = karakter_bul(hesap, dunya))
            d = durum_ver(*k);
    });
    return d;
}

// The revision does not rise by itself here: a client holding the old one can still send commands,
// unless the callback raises it.
bool DenemeOyunu::karakteri_degistir(const std::string& hesap, const std::string& dunya,
                                     const std::function<void(Karakter&)>& degisiklik)
{
    bool var = false;
    sunucu_.kilitli([&] {
        if (Karakter* k = karakter_bul(hesap, dunya)) {
            degisiklik(*k);
            var = true;
        }
    });
    return var;
}

// Goes from header to token, from token to account id, and from id to account; a failure at any
// step gives nullptr. The pointer leads into the account map, so changes through it are kept.
Hesap* DenemeOyunu::yetkili_hesap(const Istek& istek)
{
    std::optional<std::string> baslik = istek.bul_baslik("Authorization");
    const std::string onek = "Bearer ";
    // rfind with position 0 matches only at the very start, so this is a case-sensitive prefix
    // test.
    if (!baslik || baslik->rfind(onek, 0) != 0)
        return nullptr;
    auto j = jetonlar_.find(baslik->substr(onek.size()));
    if (j == jetonlar_.end())
        return nullptr;
    auto h = hesaplar_.find(j->second);
    return h == hesaplar_.end() ? nullptr : &h->second;
}

// An empty configured code lets everyone through; otherwise the header must be present and equal
// to it.
bool DenemeOyunu::davet_tamam(const Istek& istek) const
{
    if (davet_kodu_.empty())
        return true;
    std::optional<std::string> kod = istek.bul_baslik("X-Selvane-Test-Key");
    return kod && *kod == davet_kodu_;
}

// Adds a token without removing earlier ones, so an account can be signed in from several clients
// at once.
std::string DenemeOyunu::jeton_ver(const std::string& hesap)
{
    const std::string jeton = rastgele_hex(24);
    jetonlar_[jeton] = hesap;
    return jeton;
}

Hesap& DenemeOyunu::hesap_ac(const std::string& saglayici, const std::string& eposta, const std::string& sir)
{
    Hesap h;
    // One counter numbers accounts, characters' names and Google flows alike. Starting from 0, a
    // guest account, its character and a flow become "hesap-1", "Oyuncu 2" and "akis-3", so
    // numbers within one kind can have gaps.
    h.kimlik = "hesap-" + std::to_string(++sayac_);
    h.saglayici = saglayici;
    h.eposta = eposta;
    h.cihaz_sirri = sir;
    return hesaplar_[h.kimlik] = h;
}

// Stores the character under its account and world, replacing one already there. The route checks
// for an existing character first; other callers must do the same if they want to keep it.
Karakter& DenemeOyunu::karakter_ac(const std::string& hesap, const std::string& dunya, const std::string& irk)
{
    Karakter k;
    // Character ids are 32 hexadecimal digits, as the trial launcher insists.
    k.kimlik = rastgele_hex(16);
    k.hesap = hesap;
    k.dunya = dunya;
    k.irk = irk;
    k.ad = "Oyuncu " + std::to_string(++sayac_);
    k.profil = yeni_profil(irk);
    // Must come before the character is copied into the map, since the stored copy would otherwise
    // lack its chat record.
    sohbet_kaydini_yaz(k);
    return karakterler_[{hesap, dunya}] = k;
}

// Reuses the guest account with this secret, so calling it for two worlds gives one account with
// two characters. A second call for the same world replaces the first character with a new id.
// Neither the race nor the secret's length is checked here.
std::string DenemeOyunu::konuk_karakteri_ac(const std::string& cihaz_sirri, const std::string& dunya,
                                           const std::string& irk)
{
    std::string kimlik;
    sunucu_.kilitli([&] {
        std::string hesap;
        for (auto& [no, h] : hesaplar_)
            if (h.saglayici == "guest" && h.cihaz_sirri == cihaz_sirri)
                hesap = no;
        if (hesap.empty())
            hesap = hesap_ac("guest", {}, cihaz_sirri).kimlik;
        kimlik = karakter_ac(hesap, dunya, irk).kimlik;
    });
    return kimlik;
}

Karakter* DenemeOyunu::karakter_bul(const std::string& hesap, const std::string& dunya)
{
    auto it = karakterler_.find({hesap, dunya});
    return it == karakterler_.end() ? nullptr : &it->second;
}

json DenemeOyunu::durum_verisi(const Karakter& k)
{
    // Works on a copy, because the character must stay unchanged; the "oyuncu" entry is then
    // written over any the character's own keys hold.
    json gorunum = k.dunya_gorunumu;
    gorunum["oyuncu"] = {{"ad", k.ad}, {"irk", k.irk}};
    return json{{"revision", k.revizyon},
                {"actor_id", k.kimlik},
                {"profile", k.profil},
                {"world_view", gorunum},
                {"view", k.gorunum},
                {"view_args", k.gorunum_argumanlari},
                {"battle", k.savas},
                {"lobby", json::object()},
                {"invitations", json::array()},
                {"boss_candidates", json::array()},
                {"duel", json::object()},
                {"duel_invitations", json::array()},
                {"duel_candidates", json::array()},
                {"player_clans", json::object()},
                {"social_safety", k.sohbet_kaydi},
                {"player_name", k.ad}};
}

// The routes that need a character share one order of checks: no valid token gives 401, then no
// character in that world gives 404. The presence route alone skips the second refusal.
void DenemeOyunu::rotalari_ekle()
{
    sunucu_.yonlendir([this](Yonlendirici& y) {
        y.ekle("GET", "/v1/auth/google/config", [this](const Istek&) {
            return Cevap::basarili({{"enabled", google_acik_}, {"required", google_zorunlu_}});
        });

        // A known device secret is accepted again on either path, so a client that lost its
        // "registered" mark keeps its account.
        auto konuk = [this](const Istek& istek) {
            if (!davet_tamam(istek))
                return Cevap::hata(403, "unauthorized");
            const std::string sir = metin(istek.json(), "device_secret");
            if (sir.size() < EN_KISA_CIHAZ_SIRRI)
                return Cevap::hata(400, "invalid_device_secret");
            for (auto& [kimlik, h] : hesaplar_)
                if (h.saglayici == "guest" && h.cihaz_sirri == sir)
                    return Cevap::basarili({{"access_token", jeton_ver(kimlik)}, {"account_id", kimlik}});
            // Reached only with an unknown secret. Resuming must not create an account, so it
            // answers 404, while the plain guest path goes on to open one.
            if (istek.yol.ends_with("/resume"))
                return Cevap::hata(404, "guest_not_found");
            Hesap& h = hesap_ac("guest", {}, sir);
            return Cevap::basarili({{"access_token", jeton_ver(h.kimlik)}, {"account_id", h.kimlik}});
        };
        y.ekle("POST", "/v1/auth/guest", konuk);
        y.ekle("POST", "/v1/auth/guest/resume", konuk);

        y.ekle("GET", "/v1/auth/me", [this](const Istek& istek) {
            if (!davet_tamam(istek))
                return Cevap::hata(403, "unauthorized");
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            return Cevap::basarili({{"account_id", h->kimlik}, {"provider", h->saglayici}});
        });

        y.ekle("POST", "/v1/auth/google/start", [this](const Istek& istek) {
            if (!google_ayarli_)
                return Cevap::hata(400, "google_login_not_configured");
            const json govde = istek.json();
            GoogleAkisi a;
            a.kimlik = "akis-" + std::to_string(++sayac_);
            a.sir = metin(govde, "flow_secret");
            a.mod = metin(govde, "mode");
            // The secret must not be empty, because a poll that leaves it out is read as an empty
            // string and would then match the flow.
            if (a.sir.empty() || (a.mod != "login" && a.mod != "link"))
                return Cevap::hata(400, "invalid_google_flow");
            // Linking needs the caller's guest token now; the account id is kept in the flow, so
            // the later poll needs only the flow's id and secret.
            if (a.mod == "link") {
                Hesap* h = yetkili_hesap(istek);
                if (!h || h->saglayici != "guest")
                    return Cevap::hata(401, "unauthorized");
                a.bagli_hesap = h->kimlik;
            }
            google_akislari_[a.kimlik] = a;
            akis_sirasi_.push_back(a.kimlik);
            return Cevap::basarili(
                {{"flow_id", a.kimlik},
                 {"authorization_url", google_yetki_adresi_ + "?client_id=deneme&state=" + a.kimlik}});
        });

        y.ekle("POST", "/v1/auth/google/poll", [this](const Istek& istek) {
            const json govde = istek.json();
            auto it = google_akislari_.find(metin(govde, "flow_id"));
            // An unknown flow and a wrong secret get the same answer, so a poll does not reveal
            // which ids exist.
            if (it == google_akislari_.end() || it->second.sir != metin(govde, "flow_secret"))
                return Cevap::hata(404, "google_flow_not_found");
            GoogleAkisi& a = it->second;
            // Tested before the address, so an error wins even when the flow was also completed.
            // The flow is not erased, and every further poll repeats the error.
            if (!a.hata_kodu.empty())
                return Cevap::hata(409, a.hata_kodu);
            if (a.eposta.empty())
                return Cevap::basarili({{"status", "pending"}});
            Hesap* hesap = nullptr;
            for (auto& [_, h] : hesaplar_)
                if (h.saglayici == "google" && h.eposta == a.eposta)
                    hesap = &h;
            if (a.mod == "link") {
                // An address that already has an account cannot be linked, as two sets of
                // characters would meet. The flow stays, so polling again gives the same refusal.
                if (hesap)
                    return Cevap::hata(409, "google_account_has_save");
                // The guest account becomes the Google one: its characters stay with it.
                hesap = &hesaplar_[a.bagli_hesap];
                // The account id is unchanged, so tokens given to the guest keep working. With the
                // provider changed and the secret cleared, the same device secret no longer finds
                // this account, and a guest sign-in with it opens a new one.
                hesap->saglayici = "google";
                hesap->eposta = a.eposta;
                hesap->cihaz_sirri.clear();
            } else if (!hesap) {
                hesap = &hesap_ac("google", a.eposta, {});
            }
            const std::string kimlik = hesap->kimlik;
            const std::string eposta = hesap->eposta;
            // A flow signs in once: the next poll with this id gets 404. The reference `a` is dead
            // from here on, so the reply uses the copies taken above.
            google_akislari_.erase(it);
            return Cevap::basarili({{"status", "complete"},
                                    {"access_token", jeton_ver(kimlik)},
                                    {"provider", "google"},
                                    {"email", eposta},
                                    {"account_id", kimlik}});
        });

        y.ekle("POST", "/v1/auth/review/login", [this](const Istek& istek) {
            // Must precede the comparison: with no password set, a request without one would read
            // as empty and match.
            if (inceleme_parolasi_.empty())
                return Cevap::hata(404, "review_login_disabled");
            if (metin(istek.json(), "password") != inceleme_parolasi_)
                return Cevap::hata(401, "invalid_review_password");
            Hesap* hesap = nullptr;
            // All review sign-ins share one account, made at the first of them, so they also share
            // its characters.
            for (auto& [_, h] : hesaplar_)
                if (h.saglayici == "review")
                    hesap = &h;
            if (!hesap)
                hesap = &hesap_ac("review", "inceleme@deneme.invalid", {});
            const std::string kimlik = hesap->kimlik;
            return Cevap::basarili({{"access_token", jeton_ver(kimlik)},
                                    {"provider", "review"},
                                    {"email", hesap->eposta},
                                    {"account_id", kimlik}});
        });

        y.ekle("POST", "/v1/auth/logout", [this](const Istek& istek) {
            std::optional<std::string> baslik = istek.bul_baslik("Authorization");
            // Only the token presented is dropped; the account's other tokens stay valid. 7 is the
            // length of "Bearer ". A missing or unknown token is still answered with success, so
            // signing out twice does no harm.
            if (baslik && baslik->rfind("Bearer ", 0) == 0)
                jetonlar_.erase(baslik->substr(7));
            return Cevap::basarili();
        });

        y.ekle("POST", "/v1/characters", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            const json govde = istek.json();
            const std::string dunya = metin(govde, "world_id");
            const std::string irk = metin(govde, "race");
            if (dunya != "dunya-1" && dunya != "dunya-2")
                return Cevap::hata(400, "invalid_world");
            if (!irk_gecerli(irk))
                return Cevap::hata(400, "invalid_race");
            // One character per account and world: the same account may have one in each of the
            // two worlds, and a second in either gets 409.
            if (karakter_bul(h->kimlik, dunya))
                return Cevap::hata(409, "character_exists");
            const Karakter& k = karakter_ac(h->kimlik, dunya, irk);
            return Cevap::basarili({{"character", {{"id", k.kimlik}, {"race", irk}}}});
        });

        y.ekle("GET", "/v1/worlds/:dunya/me", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            // The world's name is not checked against the known ones here; an unknown world simply
            // has no character and ends in 404.
            Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya"));
            if (!k)
                return Cevap::hata(404, "character_not_found");
            return Cevap::basarili({{"character", {{"id", k->kimlik}, {"race", k->irk}, {"name", k->ad}}}});
        });

        y.ekle("POST", "/v1/worlds/:dunya/me/check-in", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya"));
            if (!k)
                return Cevap::hata(404, "character_not_found");
            // Read-only access: on a const json, [] requires the key to exist, so yeni_profil must
            // supply every profile key read below, and nothing may remove them. The route itself
            // changes nothing.
            const json& p = k->profil;
            return Cevap::basarili({{"character",
                                     {{"id", k->kimlik},
                                      {"race", k->irk},
                                      {"wallet",
                                       {{"oyuncu_teknoloji_puani", p["oyuncu_teknoloji_puani"]},
                                        {"klan_bagis_puani", p["klan_bagis_puani"]},
                                        {"ortak_asker_parcasi", p["ortak_asker_parcasi"]},
                                        {"ortak_komutan_parcasi", p["ortak_komutan_parcasi"]}}},
                                      {"giris_odulu_gun_sayisi", p["giris_odulu_gun_sayisi"]},
                                      {"giris_odulu_alinan_gunler", p["giris_odulu_alinan_gunler"]},
                                      {"giris_odulu_secilen_komutan", p["giris_odulu_secilen_komutan"]}}},
                                    {"server_date", "2026-01-01"}});
        });

        y.ekle("GET", "/v2/worlds/:dunya/game", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya"));
            if (!k)
                return Cevap::hata(404, "character_not_found");
            // Stamped before the state is built, so extenders already see this character's new
            // contact time in the same reply.
            k->son_temas = std::chrono::steady_clock::now();
            return Cevap::basarili(durum_ver(*k));
        });

        y.ekle("POST", "/v2/worlds/:dunya/game/command", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya"));
            if (!k)
                return Cevap::hata(404, "character_not_found");
            // Stamped before komut_isle takes its backup, so a refused action does not roll the
            // contact time back.
            k->son_temas = std::chrono::steady_clock::now();
            return komut_isle(*k, istek.json());
        });

        y.ekle("POST", "/v2/worlds/:dunya/game/presence", [this](const Istek& istek) {
            Hesap* h = yetkili_hesap(istek);
            if (!h)
                return Cevap::hata(401, "unauthorized");
            if (Karakter* k = karakter_bul(h->kimlik, istek.parametreler.at("dunya")))
                k->son_temas = std::chrono::steady_clock::now();
            return Cevap::basarili();
        });
    });
}

// Checks the body's shape, then looks for a resent id, then the revision, and only then runs the
// action. Malformed and stale commands are not remembered, so their id can be used again; an
// unknown or refused action is, and its id keeps getting that refusal.
Cevap DenemeOyunu::komut_isle(Karakter& k, const json& govde)
{
    const std::string istek_no = metin(govde, "request_id");
    const std::string eylem = metin(govde, "action");
    if (istek_no.empty() || eylem.empty() || !govde.contains("revision") || !govde["revision"].is_number() ||
        !govde.contains("args") || !govde["args"].is_array())
        return Cevap::hata(400, "invalid_command");
    // A resent command gets the reply it got the first time, and changes nothing again.
    if (auto it = k.islenen_komutlar.find(istek_no); it != k.islenen_komutlar.end())
        return it->second;
    // Only an integer equal to the current revision passes; 5.0 is a number, so it passes the
    // shape check, but it is answered as stale.
    if (!govde["revision"].is_number_integer() || govde["revision"].get<std::int64_t>() != k.revizyon)
        return Cevap::hata(409, "stale_game_revision");
    auto e = eylemler_.find(eylem);
    Cevap c;
    if (e == eylemler_.end()) {
        c = Cevap::hata(400, "unknown_action");
    } else {
        // Full copies taken before the handler runs. They cover this character and its world's
        // record only, so a handler must decide on a refusal before it changes anything else, such
        // as another character.
        Karakter yedek = k;
        const json dunya_yedegi = dunya_al(k.dunya);
        if (EylemSonucu ret = e->second(k, govde["args"])) {
            // A refused action changes nothing, in the character or in its world.
            k = std::move(yedek);
            dunya_al(k.dunya) = dunya_yedegi;
            c = Cevap::hata(ret->durum, ret->kod);
        } else {
            // Raised before the state is built, so the reply carries the revision the client must
            // send with its next command.
            ++k.revizyon;
            c = Cevap::basarili(durum_ver(k));
        }
    }
    // Stored after any rollback, which restores the reply map as well; storing it earlier would
    // lose the refusal.
    k.islenen_komutlar[istek_no] = c;
    return c;
}

} // namespace deneme_sunucusu
