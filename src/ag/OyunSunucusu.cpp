// The server connection's start-up, loads and commands, pending-command rules and presence.
#include "ag/OyunSunucusu.hpp"

#include "ag/BekleyenKomut.hpp"
#include "ag/DunyaGorunumuAlicisi.hpp"
#include "ag/ProgramAyarlari.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/SurumDenetimi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/clock.hpp"
#include "motor/crypto.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/uri.hpp"

#include <cmath>

namespace oyun {

namespace {

std::int64_t unix_saniye()
{
    return static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
}

} // namespace

// The settings load first because the chosen world and the client's access key are read from them.
// The pending record is read here too, so the first yukle() can resend a command left by an
// earlier run.
OyunSunucusu::OyunSunucusu() : motor::Node(AD), bekleyen_yolu_(motor::user_path(BEKLEYEN))
{
    ayarlar.yukle(motor::user_path(AYAR), unix_saniye());
    const std::string secili = ayarlar.belge.get_string("cloud", "world", "dunya-1");
    // The default above covers a missing key; this covers a key that is present but empty.
    dunya_ = secili.empty() ? std::string("dunya-1") : secili;

    auto i = std::make_unique<SunucuIstemcisi>();
    i->adres = program_ayarlari().sunucu_adresi;
    i->kimlik_yolu = motor::user_path(KIMLIK);
    i->test_erisim_anahtari = ayarlar.belge.get_string("cloud", "access");
    // The node tree takes ownership; the member keeps only a plain pointer to the child.
    istemci = static_cast<SunucuIstemcisi*>(add_child(std::move(i)));

    surum_denetimi = static_cast<SurumDenetimi*>(add_child(std::make_unique<SurumDenetimi>()));

    bekleyen = bekleyen_oku(bekleyen_yolu_, unix_saniye());
    set_process(true);
}

void OyunSunucusu::_ready()
{
    surum_denetimi->kur(this);
}

// Drops the held state but not the pending command. That record still names its own world, so it
// is refused with pending_other_world until that world is chosen again.
void OyunSunucusu::dunya_sec(const std::string& dunya)
{
    if (dunya == dunya_)
        return;
    dunya_ = dunya;
    _baglantiyi_sifirla();
}

// Identifies the account by hashing the provider with the first non-empty field in the listed
// order. With no provider and only a device_secret "abc", the hash is taken over "guest:abc". An
// empty result means no client or no usable field. The value is compared with the scope of the
// held state and of the pending record, so changing the order or format would make stored records
// look foreign.
std::string OyunSunucusu::kapsam_anahtari() const
{
    if (!istemci)
        return {};
    motor::Dictionary kimlik = istemci->kimlik_bilgisi();
    std::string saglayici = kimlik.get_string("provider");
    if (saglayici.empty())
        saglayici = "guest";
    for (const char* alan : {"account_id", "email", "device_secret"}) {
        const std::string anahtar = kimlik.get_string(alan);
        if (!anahtar.empty())
            return motor::crypto::sha256_hex(saglayici + ":" + anahtar);
    }
    return {};
}

std::string OyunSunucusu::oyun_yolu(const std::string& dunya) const
{
    return "/v2/worlds/" + motor::uri_escape(dunya.empty() ? dunya_ : dunya) + "/game";
}

void OyunSunucusu::dunya_dugumune_ver(const motor::Dictionary& gorunum)
{
    // Outside a tree there is no root to search, so the view is dropped. A child that is missing
    // or lacks the interface is skipped the same way.
    if (!tree())
        return;
    if (auto* d = dynamic_cast<DunyaGorunumuAlicisi*>(tree()->root()->find_child(DUNYA_DUGUMU, false)))
        d->uygula(gorunum);
}

// Empties the state together with the world and account it belonged to, then tells the world node
// there is no world. The pending record is left alone.
void OyunSunucusu::_baglantiyi_sifirla()
{
    bagli = false;
    durum = motor::Dictionary();
    durum_dunyasi.clear();
    durum_kimligi.clear();
    dunya_dugumune_ver(motor::Dictionary());
}

void OyunSunucusu::_kapsami_esitle()
{
    // An empty durum_dunyasi means no state is held, so there is nothing to compare.
    if (!durum_dunyasi.empty() && (durum_dunyasi != dunya_ || durum_kimligi != kapsam_anahtari()))
        _baglantiyi_sifirla();
}

// Decides whether the pending record may be sent in the current world and account; each refusal
// leaves its reason in `hata`.
bool OyunSunucusu::_bekleyen_uygun_mu()
{
    if (bekleyen.get_string("world") != dunya_) {
        hata = "pending_other_world";
        return false;
    }
    const std::string kapsam = kapsam_anahtari();
    const motor::Variant* hesap = bekleyen.find("account");
    if (hesap && hesap->as_string_view() != kapsam) {
        hata = "pending_other_account";
        return false;
    }
    const std::string tutulan_aktor = durum.get_string("actor_id");
    const std::string kayit_aktor = bekleyen.get_string("actor_id");
    // Actors are compared only when both are known. After a restart no state is held yet, so this
    // check lets the record through.
    if (!tutulan_aktor.empty() && !kayit_aktor.empty() && tutulan_aktor != kayit_aktor) {
        hata = "pending_other_account";
        return false;
    }
    if (!hesap) {
        // A record from before account scopes: it was made on this device, so it joins the current account.
        bekleyen.set("account", kapsam);
        if (!bekleyeni_yaz()) {
            hata = "local_storage_error";
            return false;
        }
    }
    return true;
}

// Tells whether the server has settled the command, so its record can go. A success, 400, 404 or
// 409 settles it; after a 401, a 500 or a lost connection the outcome is open and the record stays
// for resending under the same request_id.
bool OyunSunucusu::_kesin_cevap(const motor::Dictionary& yanit)
{
    if (basarili_mi(yanit))
        return true;
    const std::int64_t s = http_durumu(yanit);
    return s == 400 || s == 404 || s == 409;
}

// Takes a reply into the held state. `dunya` and `kapsam` are the values from before the request;
// if either has changed meanwhile, the reply belongs to another context and is discarded.
bool OyunSunucusu::_uygula(const motor::Dictionary& yanit, const std::string& dunya,
                           const std::string& kapsam)
{
    if (dunya_ != dunya || kapsam_anahtari() != kapsam) {
        hata = "account_context_changed";
        return false;
    }
    if (!basarili_mi(yanit)) {
        const std::string kod = hata_kodu(yanit);
        hata = kod.empty() ? std::string("connection_failed") : kod;
        return false;
    }
    motor::Dictionary veri = yanit.get_dictionary("data");
    if (durum_dunyasi == dunya && durum_kimligi == kapsam) {
        const motor::Variant* tutulan_aktor = durum.find("actor_id");
        const motor::Variant* gelen_aktor = veri.find("actor_id");
        const bool ayni_aktor = (!tutulan_aktor && !gelen_aktor) ||
                                (tutulan_aktor && gelen_aktor && *tutulan_aktor == *gelen_aktor);
        std::optional<std::int64_t> tutulan = motor::json::whole_number(durum.get("revision"));
        std::optional<std::int64_t> gelen = motor::json::whole_number(veri.get("revision"));
        // An older reply for the same actor is a success but does not replace the state: with 12
        // held, 11 is ignored, while 12 or 13 is taken. If either revision is not a whole number,
        // the new state is taken.
        if (ayni_aktor && tutulan && gelen && *gelen < *tutulan) {
            hata.clear();
            return true;
        }
    }
    durum = veri;
    durum_dunyasi = dunya;
    durum_kimligi = kapsam;
    // Without a world_view the node receives an empty dictionary.
    dunya_dugumune_ver(veri.get_dictionary("world_view"));
    hata.clear();
    return true;
}

bool OyunSunucusu::bekleyeni_yaz()
{
    return bekleyen_yaz(bekleyen_yolu_, bekleyen);
}

void OyunSunucusu::bekleyeni_temizle()
{
    // The file is overwritten with the empty record rather than deleted; bekleyen_oku accepts that
    // as nothing pending.
    bekleyen = motor::Dictionary();
    bekleyeni_yaz();
}

motor::Task<bool> OyunSunucusu::yukle()
{
    // A loop, because another waiter may have set `mesgul` again before this one continues.
    while (mesgul)
        co_await motor::signal_of(islem_bitti);
    _kapsami_esitle();
    mesgul = true;
    // Copies, since the world or account can change while the request is awaited.
    const std::string dunya = dunya_;
    const std::string kapsam = kapsam_anahtari();
    std::string ret;
    if (!bekleyen.empty()) {
        if (!_bekleyen_uygun_mu()) {
            // Each exit after `mesgul` is set must clear it and emit, or waiting calls would never
            // continue.
            mesgul = false;
            islem_bitti.emit();
            co_return false;
        }
        motor::Dictionary yanit =
            co_await istemci->_istek(oyun_yolu(dunya) + "/command", "POST", komut_govdesi(bekleyen));
        const bool uygulandi = _uygula(yanit, dunya, kapsam);
        const bool kesin = _kesin_cevap(yanit);
        if (kesin)
            bekleyeni_temizle();
        // Kept aside because a successful load below clears `hata`.
        if (!uygulandi)
            ret = hata;
        // With the command still unsettled, or the context changed, no state is fetched.
        if (!kesin || hata == "account_context_changed") {
            mesgul = false;
            islem_bitti.emit();
            co_return false;
        }
    }
    motor::Dictionary yanit = co_await istemci->_istek(oyun_yolu(dunya));
    bool sonuc = _uygula(yanit, dunya, kapsam);
    // A result for the former world or account must not mark the current one as connected.
    if (dunya_ == dunya && kapsam_anahtari() == kapsam)
        bagli = sonuc;
    // The load may have worked and left `bagli` true, but the caller still learns that the resent
    // command was refused.
    if (!ret.empty()) {
        hata = ret;
        sonuc = false;
    }
    mesgul = false;
    islem_bitti.emit();
    co_return sonuc;
}

motor::Task<bool> OyunSunucusu::komut(std::string eylem, motor::Array argumanlar)
{
    while (mesgul)
        co_await motor::signal_of(islem_bitti);
    _kapsami_esitle();
    if (!bagli) {
        hata = "not_connected";
        co_return false;
    }
    if (!bekleyen.empty()) {
        if (!_bekleyen_uygun_mu())
            co_return false;
        // While a command is pending only the same action with equal arguments passes, and it goes
        // out with the stored request_id and revision. Anything else is refused.
        if (bekleyen.get_string("action") != eylem || !(bekleyen.get_array("args") == argumanlar)) {
            hata = "pending_command";
            co_return false;
        }
    } else {
        // An empty text is treated below like a failed write, since a record without an id could
        // not be read back as valid.
        const std::string istek_no = motor::crypto::random_hex(16);
        bekleyen = motor::Dictionary{{"world", dunya_},
                                     {"account", kapsam_anahtari()},
                                     {"actor_id", durum.get_string("actor_id")},
                                     {"request_id", istek_no},
                                     {"revision", durum.get("revision", std::int64_t{0})},
                                     {"action", eylem},
                                     {"args", argumanlar.duplicate(true)}};
        // Nothing goes out before the record is on disk: a reply lost with the program must be resendable.
        if (istek_no.empty() || !bekleyeni_yaz()) {
            // Forgotten in memory as well, so the unsent command does not block later ones.
            bekleyen = motor::Dictionary();
            hata = "local_storage_error";
            co_return false;
        }
    }
    mesgul = true;
    const std::string dunya = dunya_;
    const std::string kapsam = kapsam_anahtari();
    motor::Dictionary yanit =
        co_await istemci->_istek(oyun_yolu(dunya) + "/command", "POST", komut_govdesi(bekleyen));
    const bool uygulandi = _uygula(yanit, dunya, kapsam);
    if (_kesin_cevap(yanit))
        bekleyeni_temizle();
    mesgul = false;
    islem_bitti.emit();
    // Reloads only after `mesgul` is cleared, because yukle() waits on that flag and would never
    // get past it. The code is set again since the load overwrites `hata`; the command still
    // returns false.
    if (!uygulandi && hata == "stale_game_revision") {
        co_await yukle();
        hata = "stale_game_revision";
    }
    co_return uygulandi;
}

motor::Task<bool> OyunSunucusu::yeniden_dene()
{
    // Unconnected, komut() would refuse, whereas yukle() resends the pending record itself before
    // loading.
    if (bekleyen.empty() || !bagli)
        co_return co_await yukle();
    co_return co_await komut(bekleyen.get_string("action"), bekleyen.get_array("args").duplicate(true));
}

void OyunSunucusu::_process(double delta)
{
    if (!bagli)
        return;
    presence_elapsed += delta;
    // The time keeps adding up while a request is out, so after a slow reply the next one can
    // start on the following frame.
    if (presence_elapsed >= PRESENCE_ARALIGI && !presence_pending) {
        presence_elapsed = 0.0;
        presence_pending = true;
        motor::spawn(this, presence_gonder());
    }
}

motor::Task<void> OyunSunucusu::presence_gonder()
{
    co_await istemci->_istek(oyun_yolu() + "/presence", "POST");
    // Cleared whatever the reply was, so a failed request does not stop later ones.
    presence_pending = false;
}

} // namespace oyun
