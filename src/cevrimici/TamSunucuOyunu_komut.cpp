// The online scene's one command entry and its failure mapping, the connection-error dialog and notices,
// applying an accepted state's profile and opening the screen its view names.
#include "cevrimici/OyunProfilAlanlari.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/metin_kirpma.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "motor/scene_tree.hpp"
#include "motor/uri.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <array>
#include <utility>

namespace oyun {

namespace {

using cevrimici::kirp;

constexpr const char* HATA_PENCERESI_ADI = "SUNUCU_HATA_PENCERESI";
constexpr const char* BILDIRIM_ADI = "SUNUCU_BILDIRIMI";

// Because substr clamps its count, a text shorter than the prefix compares unequal: "duel" does
// not match "duel_".
bool oneki_var(std::string_view metin, std::string_view onek)
{
    return metin.substr(0, onek.size()) == onek;
}

template <std::size_t N> bool icinde(std::string_view kod, const std::array<std::string_view, N>& kodlar)
{
    for (std::string_view k : kodlar)
        if (k == kod)
            return true;
    return false;
}

// Under a "lobby_" command these codes lead to a refresh and a notice instead of the connection
// dialog. player_offline and player_unavailable also stand in the duel list, so the command's
// prefix decides which sentence is shown.
constexpr std::array<std::string_view, 5> LOBI_CEVRIMDISI = {"player_offline", "member_offline",
                                                             "lobby_leader_offline", "player_unavailable",
                                                             "invalid_lobby_invitation"};
constexpr std::array<std::string_view, 5> DUELLO_GECERSIZ = {
    "duel_invitation_expired", "duel_not_pending", "player_unavailable", "player_blocked", "player_offline"};

// Both views point at string literals, which live as long as the program, so the tables own
// nothing.
struct KodMetni
{
    std::string_view kod;
    std::string_view metin;
};

constexpr std::array<KodMetni, 11> KLAN_METINLERI = {{
    {"clan_required", "Önce bir klana katılmalısın."},
    {"already_in_clan", "Zaten bir klana üyesin."},
    {"clan_race_mismatch", "Yalnız kendi ırkının klanına katılabilirsin."},
    {"clan_name_taken", "Bu klan adı kullanılıyor."},
    {"invalid_clan_name", "Klan adı 3–30 karakter olmalı; harf, rakam, boşluk veya tire kullan."},
    {"clan_full", "Klanın üye kapasitesi dolu."},
    {"clan_leader_required", "Bu işlem yalnız klan liderine ait."},
    {"clan_transfer_required", "Ayrılmadan önce liderliği başka üyeye devret."},
    {"clan_application_missing", "Başvuru artık mevcut değil."},
    {"clan_not_found", "Klan artık mevcut değil."},
    {"battle_active", "Savaş bittikten sonra klan işlemini yapabilirsin."},
}};

// These sentences replace the general one that _baglanti_hatasi builds around the raw code; a code
// not listed here is shown to the player as it came.
constexpr std::array<KodMetni, 4> BAGLANTI_METINLERI = {{
    {"pending_other_world",
     "Başka bir dünyada tamamlanmayı bekleyen işlemin var. Önce o dünyaya dönüp işlemi "
     "tamamlayacağız. Kayıtlı durumun korunuyor."},
    {"pending_other_account",
     "Bekleyen işlem farklı bir Google hesabına ait. Bu hesaba aktarılmadı; kayıtlı işlem korunuyor."},
    {"account_context_changed",
     "Hesap veya dünya değiştiği için önceki bağlantı kullanılmadı. Seçtiğin hesap "
     "ve dünyayla yeniden bağlan."},
    {"stale_game_revision",
     "Oyunun durumu başka bir işlemle değişmiş. Son kayıt yenilendi; yapmak istediğin işlemi yeniden seç."},
}};

std::string klan_metni(std::string_view kod)
{
    for (const KodMetni& k : KLAN_METINLERI)
        if (k.kod == kod)
            return std::string(k.metin);
    return "Klan işlemi tamamlanamadı. Listeyi yenileyip tekrar dene.";
}

// A view argument as text (a number or a truth value by its display form).
std::string arguman_metni(const motor::Array& argumanlar, std::size_t i)
{
    // An index past the end gives empty text, so a "sweep" view with one argument passes two empty
    // strings along instead of reading out of bounds.
    if (i >= argumanlar.size())
        return {};
    const motor::Variant& v = argumanlar[i];
    return v.is_string() ? v.as_string() : (v.is_null() ? std::string() : v.to_display_string());
}

// Screens the view names that take no arguments.
using EkranAcici = void (Zarvenik::*)();
// The pointers are typed to the base class so that one table can hold base methods and, after a
// cast, methods of TamSunucuOyunu.
struct Yonlendirme
{
    std::string_view gorunum;
    EkranAcici ac;
};

} // namespace

// Without a server object this is an empty dictionary, so callers can read nested keys with their
// defaults and need no null check of their own.
motor::Dictionary TamSunucuOyunu::_durum() const
{
    OyunSunucusu* s = cloud.get();
    return s ? s->durum : motor::Dictionary();
}

bool TamSunucuOyunu::_alan_yaz(std::string_view ad, const motor::Variant& deger, AlanGrubu grup)
{
    return gruba_yaz(grup, ad, deger);
}

motor::Variant TamSunucuOyunu::_sayilari_duzelt(const motor::Variant& deger)
{
    return motor::json::whole_reals_to_ints(deger);
}

// Copies the accepted state into the scene's fields and then refreshes what depends on them. It
// runs before _gorunumu_ac wherever both are called, so that screens are built from the new
// values. An empty state changes nothing.
void TamSunucuOyunu::_profil_uygula()
{
    const motor::Dictionary durum = _durum();
    if (durum.empty())
        return;
    _duel_saati_esitle();
    const motor::Dictionary profil = durum.get_dictionary("profile");
    // A key the profile does not carry leaves its field as it was; a partial profile resets
    // nothing.
    for (const OyunProfilAlanlari::Alan& a : OyunProfilAlanlari::FIELDS)
        if (const motor::Variant* deger = profil.find(a.anahtar))
            _alan_yaz(a.alan, *deger, AlanGrubu::Profil);

    if (Dil::etkin_dil_adi() != profil_secili_dil) {
        // The name dil_sec returns replaces the requested one, so the comparison with the settings
        // file below uses the language actually chosen.
        profil_secili_dil = Dil::dil_sec(profil_secili_dil);
        // Written only when it changes what the file holds: a name the language service does not know
        // would otherwise be saved again at every poll.
        if (OyunSunucusu* s = cloud.get();
            s && s->ayarlar.belge.get_string("ui", "language") != profil_secili_dil) {
            s->ayarlar.belge.set_value("ui", "language", profil_secili_dil);
            if (!s->ayarlar.kaydet())
                motor::console_error("Dil ayarı sunucu ayar dosyasına yazılamadı.");
        }
    }

    _asker_secimlerini_irka_gore_guncelle();
    _savas_arka_planini_guncelle();
    _oyuncu_ana_kale_gorselini_guncelle();
    test_bot_profilleri = _sayilari_duzelt(durum.get_dictionary("world_view").get_array("botlar")).as_array();
    _profil_adini_guncelle();
}

// Picks the screen in three steps: the battle, which is awaited because it plays frames; the table
// of screens without arguments; then the views that need arguments. An unknown or empty view, or a
// "sweep" without arguments, ends at the section selection screen.
motor::Task<void> TamSunucuOyunu::_gorunumu_ac()
{
    // Casting a derived member pointer to the base type is valid only if the object it is called
    // on really is a TamSunucuOyunu, which holds here because the call goes through this.
    static constexpr std::array<Yonlendirme, 8> YONLENDIRMELER = {{
        {"lobby", static_cast<EkranAcici>(&TamSunucuOyunu::_lobi_ekrani_ac)},
        {"duel_wait", static_cast<EkranAcici>(&TamSunucuOyunu::_duel_bekleme_ekrani)},
        {"army", &Zarvenik::_odul_envanteri_ekrani_ac},
        {"technology", &Zarvenik::_teknoloji_ekrani_ac},
        {"clan", static_cast<EkranAcici>(&TamSunucuOyunu::_oyuncu_klanlarini_ac)},
        {"clan_technology", &Zarvenik::_klan_teknolojileri_ekrani_ac},
        {"daily", &Zarvenik::_giris_odulu_ekrani_ac},
        {"commander", &Zarvenik::_giris_odulu_komutan_secim_ekrani_ac},
    }};
    const motor::Dictionary durum = _durum();
    const std::string gorunum = durum.get_string("view");
    const motor::Array argumanlar = durum.get_array("view_args");

    if (gorunum == "battle") {
        co_await _savas_goruntusu_yukle();
        co_return;
    }
    for (const Yonlendirme& y : YONLENDIRMELER) {
        if (y.gorunum == gorunum) {
            (this->*y.ac)();
            co_return;
        }
    }
    if (gorunum == "profile")
        _profil_ekrani_ac();
    else if (gorunum == "chat")
        _mesajlasma_ekrani_ac(argumanlar.empty() ? std::string("genel") : arguman_metni(argumanlar, 0));
    else if (gorunum == "sweep" && !argumanlar.empty())
        _hizli_tamamla_ekrani_ac(arguman_metni(argumanlar, 0), arguman_metni(argumanlar, 1),
                                 arguman_metni(argumanlar, 2));
    else
        _bolum_secim_ekrani_olustur();
}

// Sends one command and shows its outcome, returning true only after the server accepted it and
// the resulting view was opened. The parameters are taken by value because the coroutine outlives
// the caller's expression at its first suspension.
motor::Task<bool> TamSunucuOyunu::_komut(std::string eylem, motor::Array argumanlar)
{
    // A command arriving while the flag is set is dropped without a notice, not queued.
    if (komut_isleniyor)
        co_return false;
    OyunSunucusu* s = cloud.get();
    if (!s || !s->istemci)
        co_return false;

    // Chat commands first check the stored social rules. Only when these are required and not yet
    // accepted is the server asked again, since the stored copy may be older than the player's
    // acceptance.
    if (eylem == "chat" || eylem == "quick_chat") {
        const motor::Dictionary guvenlik = s->durum.get_dictionary("social_safety");
        if (guvenlik.get_bool("required", false) && !guvenlik.get_bool("accepted", false)) {
            const std::string yol = "/v2/worlds/" + motor::uri_escape(s->dunya()) + "/social";
            motor::Dictionary yanit = co_await s->istemci->_istek(yol);
            // The server object can disappear while the coroutine is suspended, so the pointer is
            // fetched again after the wait and the old one is not used.
            s = cloud.get();
            if (!s)
                co_return false;
            if (!basarili_mi(yanit)) {
                _bildirim_goster("Sohbet kuralları doğrulanamadı. Bağlantını kontrol edip tekrar dene.");
                co_return false;
            }
            const motor::Dictionary yeni = yanit.get_dictionary("data").duplicate(true);
            s->durum.set("social_safety", yeni);
            const motor::Variant* zorunlu = yeni.find("required");
            // A missing or non-boolean "required" counts as required. An empty reply therefore
            // opens the safety page, while required=false, or accepted=true, lets the message go
            // on.
            const bool hala_zorunlu = !zorunlu || !zorunlu->is_bool() || zorunlu->as_bool();
            if (hala_zorunlu && !yeni.get_bool("accepted", false)) {
                _sohbet_guvenligini_ac();
                co_return false;
            }
        }
    }

    komut_isleniyor = true;
    const bool tamam = co_await s->komut(eylem, argumanlar);
    s = cloud.get();
    if (!s) {
        komut_isleniyor = false;
        co_return false;
    }
    // The flag stays set until the view has opened, including a battle's replay, so further
    // commands are refused during that time.
    if (tamam) {
        _profil_uygula();
        co_await _gorunumu_ac();
        komut_isleniyor = false;
        co_return true;
    }

    komut_isleniyor = false;
    // Copied before the refreshes below, which make new requests through the same server object;
    // the notice must follow this command's failure.
    const std::string hata = s->hata;
    // The prefix and the code choose the answer together: player_offline gives the lobby notice
    // after a "lobby_" command, the duel notice after a "duel_" command, and the connection dialog
    // after, say, "chat".
    if (oneki_var(eylem, "lobby_") && icinde(hata, LOBI_CEVRIMDISI)) {
        co_await _durumu_yenile();
        _bildirim_goster("Oyuncu çevrimdışı oldu veya artık katılmaya uygun değil. Liste yenilendi.");
    } else if (oneki_var(eylem, "duel_") && icinde(hata, DUELLO_GECERSIZ)) {
        co_await _durumu_yenile();
        _bildirim_goster(hata == "duel_invitation_expired" || hata == "duel_not_pending"
                             ? "Davetin süresi doldu veya davet artık geçerli değil."
                             : "Bu oyuncu şu anda düelloya katılamıyor.");
    } else if (oneki_var(eylem, "clan_") || hata == "clan_required") {
        // Unlike the branches above, this one opens the clan page itself instead of the view the
        // state names. The notice follows even when the reload fails, so the player still learns
        // the reason.
        bool yenilendi = false;
        if (OyunSunucusu* yeniden = cloud.get())
            yenilendi = co_await yeniden->yukle();
        if (yenilendi) {
            _profil_uygula();
            _oyuncu_klanlarini_ac();
        }
        _bildirim_goster(klan_metni(hata));
    } else {
        _baglanti_hatasi();
    }
    co_return false;
}

// Reloads the state and redraws the view it names. On failure the present screen stays and nothing
// is reported here; that is left to the caller.
motor::Task<bool> TamSunucuOyunu::_durumu_yenile()
{
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return false;
    const bool yenilendi = co_await s->yukle();
    if (yenilendi) {
        _profil_uygula();
        co_await _gorunumu_ac();
    }
    co_return yenilendi;
}

// Drops the result so that the command fits a task without a value, and keeps the arguments alive
// in its own frame.
motor::Task<void> TamSunucuOyunu::_komut_gorevi(std::string eylem, motor::Array argumanlar)
{
    co_await _komut(std::move(eylem), std::move(argumanlar));
}

// Returns without waiting for the outcome; _komut itself shows any message about a failure.
void TamSunucuOyunu::_komut_baslat(const std::string& eylem, motor::Array argumanlar)
{
    motor::spawn(this, _komut_gorevi(eylem, std::move(argumanlar)));
}

void TamSunucuOyunu::_komut_ertele(const std::string& eylem, motor::Array argumanlar)
{
    motor::SceneTree* agac = tree();
    if (!agac) {
        _komut_baslat(eylem, std::move(argumanlar));
        return;
    }
    // The name is captured by copy because the caller's reference may be gone when the deferred
    // call runs.
    agac->call_deferred([this, eylem, argumanlar] { _komut_baslat(eylem, argumanlar); }, this);
}

void TamSunucuOyunu::_bildirim_goster(const std::string& metin)
{
    auto pencere = std::make_unique<motor::AcceptDialog>(BILDIRIM_ADI);
    pencere->set_text(metin);
    pencere->set_ok_text("Tamam");
    motor::AcceptDialog* p = pencere.get();
    add_child(std::move(pencere));
    // The notice is gone once confirmed; its handler may still be running, so it is only queued.
    p->confirmed.connect(p, [p] { p->queue_free(); });
    // Closing the notice without confirming must free it too, or the hidden dialog would stay
    // among the children.
    p->canceled.connect(p, [p] { p->queue_free(); });
    p->popup_centered({560.0, 200.0});
}

void TamSunucuOyunu::_baglanti_hatasi()
{
    // queue_free leaves the old dialog in the tree for a while, so it is hidden and renamed first;
    // the new one can then take the name without a clash.
    if (motor::AcceptDialog* eski = hata_penceresi.get()) {
        eski->hide();
        eski->set_name(std::string("ESKI_") + HATA_PENCERESI_ADI);
        eski->queue_free();
    }
    OyunSunucusu* s = cloud.get();
    // A missing server or an empty error becomes connection_not_ready, so the general sentence
    // never shows empty parentheses.
    std::string kod = kirp(s ? s->hata : std::string());
    if (kod.empty())
        kod = "connection_not_ready";
    std::string metin = "İşlem tamamlanamadı (" + kod + "). Kayıtlı son durum korunuyor.";
    for (const KodMetni& k : BAGLANTI_METINLERI)
        if (k.kod == kod)
            metin = std::string(k.metin);

    auto pencere = std::make_unique<motor::AcceptDialog>(HATA_PENCERESI_ADI);
    pencere->set_title("Sunucu bağlantısı");
    pencere->set_text(metin);
    motor::AcceptDialog* p = pencere.get();
    // A retry is offered only while an operation is pending. With pending_other_account the button
    // is a plain "Tamam" even then, because that operation belongs to a different account.
    const bool yeniden_denenir = s && !s->bekleyen.empty() && kod != "pending_other_account";
    if (yeniden_denenir) {
        p->set_ok_text(kod == "pending_other_world" ? "BEKLEYEN DÜNYAYA DÖN" : "AYNI İŞLEMİ TEKRAR DENE");
        // The code is captured by value, since the local string ends with this method long before
        // the button is pressed.
        p->confirmed.connect(this, [this, kod] { motor::spawn(this, _hata_sonrasi_yeniden_dene(kod)); });
    } else {
        p->set_ok_text("Tamam");
    }
    add_child(std::move(pencere));
    hata_penceresi = p;
    p->popup_centered({640.0, 220.0});
}

// Resends the pending operation after the player confirms. Another failure brings up a new dialog,
// so the player may repeat this as long as the operation stays pending.
motor::Task<void> TamSunucuOyunu::_hata_sonrasi_yeniden_dene(std::string kod)
{
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return;
    // The pending operation names its own world, so that world is selected and saved before the
    // retry; otherwise it would be sent with the wrong world still selected.
    if (kod == "pending_other_world") {
        dunya = s->bekleyen.get_string("world");
        s->dunya_sec(dunya);
        _giris_ayarlarini_kaydet();
    }
    const bool tamam = co_await s->yeniden_dene();
    if (tamam) {
        _profil_uygula();
        co_await _gorunumu_ac();
    } else {
        _baglanti_hatasi();
    }
}

motor::Task<void> TamSunucuOyunu::_dunyayi_yukle()
{
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return;
    // The world must be selected before loading, because yukle is not told which one to fetch.
    s->dunya_sec(dunya);
    const bool tamam = co_await s->yukle();
    if (!tamam) {
        // The login screen is built first and the dialog added after it, so the player has a
        // screen to return to once the message is closed.
        _oyuncu_giris_ekrani_olustur();
        _baglanti_hatasi();
        co_return;
    }
    _profil_uygula();
    _duel_davetini_guncelle();
    co_await _gorunumu_ac();
}

// Selects the world on the server object and stores it with the access key. Without a client there
// is no key to read, so it returns false and leaves the settings untouched; otherwise the result
// tells whether the file was written.
bool TamSunucuOyunu::_giris_ayarlarini_kaydet()
{
    OyunSunucusu* s = cloud.get();
    if (!s || !s->istemci)
        return false;
    s->dunya_sec(dunya);
    s->ayarlar.belge.set_value("cloud", "world", dunya);
    s->ayarlar.belge.set_value("cloud", "access", s->istemci->test_erisim_anahtari);
    return s->ayarlar.kaydet();
}

} // namespace oyun
