// The battle scene's two music tracks and the race ambience over the waiting-room music.
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/resources.hpp"
#include "motor/rng.hpp"
#include "motor/timer.hpp"
#include "sahne/zarvenik.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {
namespace {

constexpr double AMBIYANS_EN_KISA_ARA = 9.0;  // s
constexpr double AMBIYANS_EN_UZUN_ARA = 22.0; // s
constexpr double AMBIYANS_SESI_DB = -9.0;
constexpr int AMBIYANS_ASGARI_ARALIK_MS = 1000;
constexpr std::array<std::string_view, 4> IRK_AMBIYANSLARI = {"ork_ambiyans", "nekro_ambiyans",
                                                              "elf_ambiyans", "iblis_ambiyans"};

// A player at the track's volume, with the track loaded when it exists. A missing track is checked first so
// that it costs the player one line, ours; an undecodable one also gets the engine's line with the reason.
std::unique_ptr<motor::MusicPlayer> muzik_oynaticisi_kur(std::string_view dosya, double ses_db,
                                                         std::string_view uyari)
{
    auto oynatici = std::make_unique<motor::MusicPlayer>();
    oynatici->set_volume_db(ses_db);
    const std::string yol = motor::resource_path(dosya);
    if (!motor::resource_exists(dosya) || !oynatici->load(yol)) {
        motor::console_error(std::string(uyari) + yol);
        return oynatici;
    }
    oynatici->set_loop(true);
    return oynatici;
}

bool caliyor(const std::unique_ptr<motor::MusicPlayer>& oynatici)
{
    return oynatici && oynatici->is_playing();
}

motor::TreeTimer* ambiyans_zamanlayicisi(const motor::Weak<motor::Object>& zayif)
{
    return motor::cast_to<motor::TreeTimer>(zayif.get());
}

} // namespace

void Zarvenik::_savas_muzigini_hazirla()
{
    if (kale_duello_hizli || savas_muzigi_oynaticisi)
        return;
    savas_muzigi_oynaticisi =
        muzik_oynaticisi_kur(SAVAS_MUZIGI_DOSYASI, SAVAS_MUZIGI_SESI_DB, "Savaş müziği yüklenemedi: ");
}

void Zarvenik::_bekleme_muzigini_hazirla()
{
    if (kale_duello_hizli || bekleme_muzigi_oynaticisi)
        return;
    // The ambience timer is a one-shot tree timer made for each period (by _bekleme_irk_sesini_programla)
    // and owned by the scene, so a pending one never outlives it.
    bekleme_muzigi_oynaticisi = muzik_oynaticisi_kur(BEKLEME_MUZIGI_DOSYASI, BEKLEME_MUZIGI_SESI_DB,
                                                     "Bekleme salonu müziği yüklenemedi: ");
}

void Zarvenik::_savas_muzigini_baslat()
{
    _bekleme_muzigini_durdur();
    if (savas_muzigi_oynaticisi && savas_muzigi_oynaticisi->has_track() &&
        !savas_muzigi_oynaticisi->is_playing())
        savas_muzigi_oynaticisi->play();
}

void Zarvenik::_savas_muzigini_durdur()
{
    if (caliyor(savas_muzigi_oynaticisi))
        savas_muzigi_oynaticisi->stop();
    _bekleme_muzigini_baslat();
}

void Zarvenik::_bekleme_muzigini_baslat()
{
    if (intro_aktif || !bekleme_muzigi_oynaticisi || !bekleme_muzigi_oynaticisi->has_track())
        return;
    if (!bekleme_muzigi_oynaticisi->is_playing())
        bekleme_muzigi_oynaticisi->play();
    _bekleme_irk_sesini_programla();
}

void Zarvenik::_bekleme_muzigini_durdur()
{
    if (caliyor(bekleme_muzigi_oynaticisi))
        bekleme_muzigi_oynaticisi->stop();
    // A tree timer cannot be stopped, so a pending one is cut off from the ambience and forgotten; it runs
    // out with nothing to call and the scene drops it.
    if (motor::TreeTimer* zamanlayici = ambiyans_zamanlayicisi(bekleme_irk_sesi_zamanlayicisi))
        zamanlayici->timeout.disconnect_all();
    bekleme_irk_sesi_zamanlayicisi.reset();
}

void Zarvenik::_bekleme_irk_sesini_programla()
{
    if (!caliyor(bekleme_muzigi_oynaticisi))
        return;
    const motor::TreeTimer* bekleyen = ambiyans_zamanlayicisi(bekleme_irk_sesi_zamanlayicisi);
    if (bekleyen && !bekleyen->has_fired())
        return;
    const double gecikme = motor::presentation_rng().randf_range(AMBIYANS_EN_KISA_ARA, AMBIYANS_EN_UZUN_ARA);
    motor::TreeTimer* zamanlayici = motor::create_timer(this, gecikme);
    if (!zamanlayici)
        return;
    zamanlayici->timeout.connect(this, &Zarvenik::_bekleme_irk_ambiyansi_cal);
    bekleme_irk_sesi_zamanlayicisi = zamanlayici;
}

void Zarvenik::_bekleme_irk_ambiyansi_cal()
{
    if (!caliyor(bekleme_muzigi_oynaticisi))
        return;
    const std::uint32_t secim = motor::presentation_rng().bounded(IRK_AMBIYANSLARI.size());
    _ses_efekti_cal(std::string(IRK_AMBIYANSLARI[secim]), AMBIYANS_SESI_DB, AMBIYANS_ASGARI_ARALIK_MS);
    _bekleme_irk_sesini_programla();
}

} // namespace oyun
