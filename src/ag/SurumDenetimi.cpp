// Manifest check with its one-minute throttle, the pure comparison and the update dialog.
#include "ag/SurumDenetimi.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/ProgramAyarlari.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/clock.hpp"
#include "motor/dialogs.hpp"
#include "motor/json.hpp"
#include "motor/scene_tree.hpp"
#include "motor/url_opener.hpp"

#include <cmath>
#include <optional>

namespace oyun {

namespace {
// Looks for a newer build in the server's manifest and offers it in a dialog. `kur` takes over the
// connection and settings and schedules `kontrol_et`, which leaves a candidate in `pending`.
// `_process` picks it up once no command is running and no battle is active, so fetching and
// showing are separate steps. `last_check` and `shown_code` live in memory and keep checks and
// offers from repeating within one run.
bool kanal_katilir(std::string_view kanal)
{
    return kanal == "play" || kanal == "site";
}
} // namespace

SurumDenetimi::SurumDenetimi() : motor::Node("SurumDenetimi")
{
    set_process(true);
}

void SurumDenetimi::kur(OyunSunucusu* sunucu)
{
    cloud = motor::Weak<OyunSunucusu>(sunucu);
    const ProgramAyarlari& a = program_ayarlari();
    channel = a.dagitim_kanali;
    installed = a.surum_kodu;
    store_page = a.magaza_sayfasi;
    download_page = a.indirme_sayfasi;
    // Deferred calls and the resume signal both come from the tree, so the node must be in it
    // before `kur` is called for checks to be scheduled.
    if (!tree())
        return;
    ertelenmis_kontrol();
    tree()->application_resumed.connect(this, [this] {
        if (cloud.get())
            ertelenmis_kontrol();
    });
}

void SurumDenetimi::ertelenmis_kontrol()
{
    tree()->call_deferred([this] { motor::spawn(this, kontrol_et()); }, this);
}

motor::Dictionary SurumDenetimi::newer(const motor::Dictionary& manifest, std::string_view kanal,
                                       std::int64_t kurulu, std::string_view magaza, std::string_view indirme)
{
    if (!kanal_katilir(kanal))
        return {};
    const motor::Variant* giris = manifest.find(kanal);
    if (!giris || !giris->is_dictionary())
        return {};
    const motor::Dictionary kayit = giris->as_dictionary();
    const motor::Variant* kod_degeri = kayit.find("code");
    if (!kod_degeri || !kod_degeri->is_number())
        return {};
    // A code with a fraction counts by its whole part ("as a whole number"); out of range is no build.
    std::optional<std::int64_t> kod =
        kod_degeri->is_int() ? std::optional<std::int64_t>(kod_degeri->as_int())
                             : motor::json::whole_number(motor::Variant(std::trunc(kod_degeri->as_float())));
    // With build 12 installed, a code of 13.7 becomes 13 and is offered, while 12.9 becomes 12 and
    // is not.
    if (!kod || *kod <= kurulu)
        return {};
    // The store page is used as it stands; the download page gets the whole number, for example
    // "?build=13".
    const std::string adres =
        kanal == "play" ? std::string(magaza) : std::string(indirme) + "?build=" + std::to_string(*kod);
    return motor::Dictionary{{"code", *kod}, {"name", kayit.get_string("name")}, {"url", adres}};
}

motor::Task<void> SurumDenetimi::kontrol_et()
{
    const std::int64_t simdi = static_cast<std::int64_t>(motor::clock().ticks_msec());
    // `last_check` starts at -60000, so even at tick 0 the difference is 60000 and the first check
    // goes through.
    if (checking || !kanal_katilir(channel) || simdi - last_check < KONTROL_ARALIGI_MS)
        co_return;
    OyunSunucusu* sunucu = cloud.get();
    if (!sunucu || !sunucu->istemci)
        co_return;
    checking = true;
    // Stamped before the request, so a failed check also uses up its minute. `checking` covers a
    // request that takes longer than that.
    last_check = simdi;
    motor::Dictionary yanit = co_await sunucu->istemci->_istek(MANIFEST);
    checking = false;
    if (!basarili_mi(yanit))
        co_return;
    motor::Dictionary aday = newer(yanit.get_dictionary("data"), channel, installed);
    // After build 13 was shown, 13 is dropped here but 14 becomes pending.
    if (aday.empty() || aday.get_int("code") <= shown_code)
        co_return;
    pending = aday;
}

void SurumDenetimi::_process(double)
{
    // Runs on every processing step; a candidate stays in `pending` until all the conditions hold,
    // and an open dialog holds back the next one.
    if (pending.empty() || dialog.get())
        return;
    OyunSunucusu* sunucu = cloud.get();
    if (!sunucu || sunucu->mesgul)
        return;
    if (sunucu->durum.get_dictionary("battle").get_string("status") == "active")
        return;
    motor::Dictionary aday = pending;
    // Recorded when the dialog opens, not when it is answered, so declining also counts as shown.
    shown_code = aday.get_int("code");
    pending = motor::Dictionary();
    pencereyi_ac(aday);
}

void SurumDenetimi::pencereyi_ac(const motor::Dictionary& aday)
{
    auto* p = add<motor::ConfirmationDialog>(PENCERE_ADI);
    dialog = motor::Weak<motor::ConfirmationDialog>(p);
    // Shown as written: these lines do not go through the translation layer.
    p->set_title("Yeni sürüm hazır");
    std::string surum_satiri = "Zarvenik %s yayımlandı.";
    // The text above must keep its "%s": without it `find` returns npos and `replace` throws
    // `std::out_of_range`.
    surum_satiri.replace(surum_satiri.find("%s"), 2, aday.get_string("name"));
    p->set_text(
        surum_satiri +
        "\nSon düzeltmeleri almak için güncelleyebilirsin.\nİlerlemen aynı Google hesabında korunur.");
    p->set_ok_text("GÜNCELLE");
    p->set_cancel_text("ŞİMDİ DEĞİL");
    p->ok_button()->set_custom_minimum_size({220, 64});
    p->cancel_button()->set_custom_minimum_size({220, 64});
    // Copied for the handler, which runs on a later button press when `aday`, a reference to the
    // caller's local, is gone.
    const std::string adres = aday.get_string("url");
    p->confirmed.connect(this, [this, adres] {
        motor::open_url(adres);
        // The weak handle is asked again because the dialog may already be gone by the time the
        // handler runs.
        if (motor::ConfirmationDialog* d = dialog.get())
            d->queue_free();
    });
    p->canceled.connect(this, [this] {
        if (motor::ConfirmationDialog* d = dialog.get())
            d->queue_free();
    });
    p->popup_centered({820, 280});
}

} // namespace oyun
