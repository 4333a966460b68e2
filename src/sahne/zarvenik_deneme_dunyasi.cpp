// The battle scene's local-world hooks: without a world node on the tree no world is bound.
#include "sahne/zarvenik.hpp"

namespace oyun {

// The world node (with its readiness and profile-path check) is not part of the game yet, so no world is
// ever bound and the hooks below answer as "no world".
motor::Node* Zarvenik::_deneme_dunyasi_al()
{
    return nullptr;
}

void Zarvenik::_deneme_oyuncusunu_yayinla() {}

motor::Dictionary Zarvenik::_harita_profilini_esitle(const motor::Dictionary& belge)
{
    return belge;
}

bool Zarvenik::_deneme_dunyasi_json_yaz(const std::string& /*yol*/, const motor::Dictionary& /*belge*/)
{
    return false;
}

} // namespace oyun
