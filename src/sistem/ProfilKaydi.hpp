// Profile store module: loading the player profile file into the battle scene's fields and saving it safely.
#pragma once

#include "motor/variant.hpp"
#include "sahne/duzen_modulu.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

class ProfilKaydi : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "sistem/ProfilKaydi";
    static constexpr std::string_view KAYIT_HATASI_METNI =
        "Oyuncu kaydı okunamadı veya kaydedilemedi. Mevcut kayıt korunuyor. Lütfen oyunu kapatmadan depolama "
        "alanını ve dosya erişimini kontrol edin.";

    explicit ProfilKaydi(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _yerel_oyuncu_profilini_yukle();
    bool _yerel_oyuncu_profilini_kaydet();
    motor::Array _pozitif_benzersiz_int_dizisi_al(const motor::Variant& kaynak);
    motor::Array _benzersiz_string_dizisi_al(const motor::Variant& kaynak);

    // Puts the backup in place of a broken or missing profile; true when the profile reads as an object.
    bool _yedekten_kurtar();
    // Shows the storage error once until a later save succeeds.
    void _kayit_hatasi_goster();

    // The error dialog has been shown since the last successful save.
    bool hata_gosterildi = false;

private:
    // Load steps 6 and 7: every key of the table into the scene's fields, then the army progression. The
    // keys whose stored value the reading lost are added to `kaybolanlar`.
    void _belgeyi_alanlara_oku(const motor::Dictionary& belge, std::vector<std::string>& kaybolanlar);
    // Keeps the file as the load read it beside the profile, before the first save that would drop the
    // values the load reset; false when it could not be kept.
    bool _sifirlanan_kaydi_koru();
    // Save step 5: every key of the table into the document, from the scene's fields.
    void _alanlari_belgeye_yaz(motor::Dictionary& belge);

    // The bytes of a loaded file some of whose values were reset, until a copy of them is kept.
    std::optional<std::string> sifirlanan_icerik_;
};

} // namespace oyun
