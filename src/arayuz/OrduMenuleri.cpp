// OrduMenuleri: menu module of the unit encyclopedia and the army development screen.
#include "arayuz/OrduMenuleri.hpp"

#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

void OrduMenuleri::_birlik_ansiklopedisi_ac(const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
}

std::string OrduMenuleri::_birlik_ansiklopedisi_liste_yazisi_al(const std::string& /*asker_turu*/,
                                                                const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
    return {};
}

std::string OrduMenuleri::_birlik_ansiklopedisi_rol_al(const std::string& /*asker_turu*/,
                                                       const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
    return {};
}

void OrduMenuleri::_birlik_ansiklopedisi_detay_goster(const std::string& /*asker_turu*/,
                                                      const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
}

void OrduMenuleri::_birlik_ansiklopedisi_istatistik_satiri_ekle(
    const std::string& /*yildiz_basligi*/, const motor::Dictionary& /*degerler*/, motor::Color /*renk*/,
    const std::string& /*asker_turu*/, int /*yildiz*/, const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
}

std::string OrduMenuleri::_birlik_ansiklopedisi_ozel_guc_metni_al(const std::string& /*asker_turu*/,
                                                                  int /*yildiz*/,
                                                                  const std::string& /*kategori*/)
{
    // Filled by the encyclopedia and army development screens.
    return {};
}

} // namespace oyun
