// The entry flow's and the hub's steps that only the online scene fills: the tutorial record and the online
// row.
#include "sahne/zarvenik.hpp"

namespace oyun {

void Zarvenik::_egitim_tamamla(const std::string& /*egitim*/) {}
void Zarvenik::_oyunculari_ac() {}
void Zarvenik::_arena_siralamasini_ac() {}

} // namespace oyun
