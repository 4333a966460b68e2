// Stand-ins for the turn loop's wait and walk-back, which the death and building routines call.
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

} // namespace oyun
