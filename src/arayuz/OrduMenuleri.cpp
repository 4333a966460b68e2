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

void OrduMenuleri::_odul_envanteri_ekrani_ac()
{
    // Filled by the encyclopedia and army development screens.
}

void OrduMenuleri::_odul_envanteri_asker_satiri_ekle(const std::string& asker_turu, int asker_indexi, int y)
{
    // Filled by the army development screen (names, shards, souls). The star button is wired now, and it
    // calls the operation through the scene so that a scene that replaces it is what the button reaches.
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    auto buton =
        std::make_unique<motor::Button>("YILDIZ_YUKSELT_" + asker_turu, Dil::cevir("YILDIZ YÜKSELT"));
    buton->set_rect({{1180.0, static_cast<double>(y)}, {220.0, 56.0}});
    buton->set_meta("asker_indexi", asker_indexi);
    Zarvenik* sahne = &oyun;
    buton->pressed.connect(sahne, [sahne, asker_turu] { sahne->_asker_yildizini_yukselt(asker_turu); });
    katman->add_child(std::move(buton));
}

} // namespace oyun
