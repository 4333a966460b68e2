// The dark curtain behind a battle report on a busy field (the castle duel's, and the server battle's).
#pragma once

#include <string>

namespace oyun {

class Zarvenik;

// Adds the curtain named `ad` to the scene, just below the result text, unless one of that name is there.
void rapor_perdesi_ekle(Zarvenik& oyun, const std::string& ad);

} // namespace oyun
