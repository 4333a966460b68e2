// Menu module of the unit encyclopedia and the army development screen.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

// Screens of the unit encyclopedia and the prize inventory, working on the scene passed to the
// constructor. The class keeps no state of its own: the encyclopedia's opener stores its detail
// list in the scene, and the detail and card methods write there, so the opener has to run first.
class OrduMenuleri : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "arayuz/OrduMenuleri";

    explicit OrduMenuleri(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _birlik_ansiklopedisi_ac(const std::string& kategori = "osmanli");
    std::string _birlik_ansiklopedisi_liste_yazisi_al(const std::string& asker_turu,
                                                      const std::string& kategori);
    std::string _birlik_ansiklopedisi_rol_al(const std::string& asker_turu, const std::string& kategori);
    void _birlik_ansiklopedisi_detay_goster(const std::string& asker_turu, const std::string& kategori);
    // Appends one card to the open detail list; `degerler` should be the stats of the same unit
    // and star.
    void _birlik_ansiklopedisi_istatistik_satiri_ekle(const std::string& yildiz_basligi,
                                                      const motor::Dictionary& degerler, motor::Color renk,
                                                      const std::string& asker_turu, int yildiz,
                                                      const std::string& kategori);
    // A star outside 1 to 3 is clamped to the nearest end.
    std::string _birlik_ansiklopedisi_ozel_guc_metni_al(const std::string& asker_turu, int yildiz,
                                                        const std::string& kategori);
    void _odul_envanteri_ekrani_ac();
    void _odul_envanteri_asker_satiri_ekle(const std::string& asker_turu, int asker_indexi, int y);
};

} // namespace oyun
