// Stand-ins for the turn loop's wait, walk-back and sounds, which the death and building routines call.
#include "savas/asker.hpp"
#include "zarvenik.hpp"

namespace oyun {

motor::Task<void> Zarvenik::_tur_bekle(double sure)
{
    // Filled by the turn loop.
    (void)sure;
    co_return;
}

void Zarvenik::_yurumeye_don_baslat(const std::shared_ptr<Asker>& asker)
{
    // Filled by the turn loop.
    (void)asker;
}

void Zarvenik::_asker_saldiri_efekti_cal(const Asker& asker)
{
    // Filled by the sound effects.
    (void)asker;
}

void Zarvenik::_ses_efekti_cal(const std::string& efekt_turu, double ses_db, int asgari_aralik_ms)
{
    // Filled by the sound effects.
    (void)efekt_turu;
    (void)ses_db;
    (void)asgari_aralik_ms;
}

} // namespace oyun
