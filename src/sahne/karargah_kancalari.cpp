// The entry flow's, the hub's and the clan courtyard's steps that only the online scene fills: the tutorial
// record, the online player list and the player-clan page.
#include "sahne/zarvenik.hpp"

namespace oyun {

void Zarvenik::_egitim_tamamla(const std::string& /*egitim*/) {}
void Zarvenik::_oyunculari_ac() {}
void Zarvenik::_oyuncu_klanlarini_ac() {}

} // namespace oyun
