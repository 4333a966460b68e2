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

void Zarvenik::_deneme_mesajlarini_yukle() {}

std::string Zarvenik::_dunya_sohbet(motor::Node* /*dunya*/, const std::string& /*kanal*/,
                                    const std::string& /*metin*/, const std::string& /*hedef*/,
                                    std::int64_t /*simdi*/)
{
    // Answered by the world node once it exists; the local world keeps no computer players to talk to, so
    // until then every line is refused as it refuses them.
    return "Bu isimde bot yok. Oyuncular listesindeki tam adı kullan.";
}

} // namespace oyun
