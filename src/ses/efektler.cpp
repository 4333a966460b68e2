// The battle scene's effect pool: synthesis at start-up, per-effect rate limits and players used in turn.
#include "motor/clock.hpp"
#include "motor/rng.hpp"
#include "savas/asker.hpp"
#include "ses/efekt_sentezi.hpp"
#include "sahne/zarvenik.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace oyun {
namespace {

constexpr double EN_DUSUK_PERDE = 0.9;
constexpr double EN_YUKSEK_PERDE = 1.1;

} // namespace

// A filled pool marks the setup as done, so a second call changes nothing. While kale_duello_hizli
// is set the pool stays empty, and _ses_efekti_cal takes an empty pool as its reason to return.
void Zarvenik::_ses_efektlerini_hazirla()
{
    if (kale_duello_hizli || !efekt_oynaticilari.empty())
        return;
    efekt_oynaticilari.reserve(EFEKT_OYNATICI_SAYISI);
    for (int i = 0; i < EFEKT_OYNATICI_SAYISI; ++i) {
        auto oynatici = std::make_unique<motor::EffectPlayer>();
        oynatici->set_volume_db(EFEKT_TABAN_SESI_DB);
        efekt_oynaticilari.push_back(std::move(oynatici));
    }
    for (const EfektTarifi& tarif : efekt_tarifleri()) {
        motor::PcmBuffer tampon = _prosedurel_efekt_olustur(std::string(tarif.ad), tarif.sure);
        // An effect without samples gets no entry, so a later request for its name ends silently
        // at the lookup.
        if (!tampon.empty())
            efekt_akislari[std::string(tarif.ad)] =
                std::make_shared<const motor::PcmBuffer>(std::move(tampon));
    }
}

motor::PcmBuffer Zarvenik::_prosedurel_efekt_olustur(const std::string& efekt_turu, double sure)
{
    // Noise is cosmetic, so it comes from the presentation source and never moves the game's sequence.
    return efekt_sentezle(efekt_turu, sure, motor::presentation_rng());
}

void Zarvenik::_ses_efekti_cal(const std::string& efekt_turu, double ses_db, int asgari_aralik_ms)
{
    if (kale_duello_hizli || efekt_oynaticilari.empty())
        return;
    const auto akis = efekt_akislari.find(efekt_turu);
    if (akis == efekt_akislari.end() || !akis->second || akis->second->empty())
        return;

    const auto simdi = static_cast<std::int64_t>(motor::clock().ticks_msec());
    const std::int64_t son = son_efekt_zamanlari.get_int(efekt_turu, EFEKT_HIC_CALINMADI_MS);
    // The limit is kept per effect name, whoever asks. With 1000 ms and a last play at 5000, a
    // request at 5999 is dropped and one at 6000 plays. A dropped request leaves the stamp alone,
    // so steady requests cannot hold the sound back forever.
    if (simdi - son < asgari_aralik_ms)
        return;
    son_efekt_zamanlari.set(efekt_turu, simdi);

    // Strictly in turn: the eleventh sound within ten running ones cuts off the oldest.
    const int havuz = static_cast<int>(efekt_oynaticilari.size());
    // The second modulo brings a negative index back into the pool: with ten players, -1 gives -1,
    // then 9. The empty-pool check above keeps the divisor from being zero.
    const int sira = ((efekt_oynatici_indeksi % havuz) + havuz) % havuz;
    efekt_oynatici_indeksi = (sira + 1) % havuz;
    motor::EffectPlayer& oynatici = *efekt_oynaticilari[static_cast<std::size_t>(sira)];
    oynatici.set_buffer(akis->second);
    // Volume and pitch are set for each play, since the player may have last served another
    // effect.
    oynatici.set_volume_db(EFEKT_TABAN_SESI_DB + ses_db);
    oynatici.set_pitch_scale(motor::presentation_rng().randf_range(EN_DUSUK_PERDE, EN_YUKSEK_PERDE));
    oynatici.play();
}

void Zarvenik::_asker_saldiri_efekti_cal(const Asker& asker)
{
    const SaldiriEfekti efekt = saldiri_efekti_sec(asker.tur, asker.menzil);
    _ses_efekti_cal(std::string(efekt.efekt), efekt.ses_db, efekt.asgari_aralik_ms);
}

} // namespace oyun
