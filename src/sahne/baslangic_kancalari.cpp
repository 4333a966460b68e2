// Steps of the start-up that later subsystems fill: the map-castle lobby. No effect yet.
#include "sahne/zarvenik.hpp"

namespace oyun {

void Zarvenik::_harita_kale_savasi_lobisini_ac() {}

} // namespace oyun
