// Steps of the start-up that later subsystems fill: the raid start and the map-castle lobby. No effect yet.
#include "sahne/zarvenik.hpp"

namespace oyun {

void Zarvenik::_kale_baskini_savasini_yukle(const std::string& /*baskin_turu*/, int /*seviye*/) {}
void Zarvenik::_harita_kale_savasi_lobisini_ac() {}

} // namespace oyun
