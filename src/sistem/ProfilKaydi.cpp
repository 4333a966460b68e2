// ProfilKaydi: profile store module: loading and saving the player profile file.
#include "sistem/ProfilKaydi.hpp"

#include "zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

void ProfilKaydi::_yerel_oyuncu_profilini_yukle()
{
    // Filled by the profile store.
}

bool ProfilKaydi::_yerel_oyuncu_profilini_kaydet()
{
    // Filled by the profile store.
    return false;
}

motor::Array ProfilKaydi::_pozitif_benzersiz_int_dizisi_al(const motor::Variant& /*kaynak*/)
{
    // Filled by the profile store.
    return {};
}

motor::Array ProfilKaydi::_benzersiz_string_dizisi_al(const motor::Variant& /*kaynak*/)
{
    // Filled by the profile store.
    return {};
}

} // namespace oyun
