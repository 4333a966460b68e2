// The configured program settings, from the build's definitions.
#include "ag/ProgramAyarlari.hpp"

#include <cstdlib>

#ifndef ZARVENIK_SUNUCU_ADRESI
// Collects the build's definitions into one settings record, made on the first call and shared by
// later callers. A macro set by the build wins over its fallback here, and the server address can
// be replaced once more from the environment while the record is filled.
#define ZARVENIK_SUNUCU_ADRESI "http://127.0.0.1:8765"
#endif
#ifndef ZARVENIK_DAGITIM_KANALI
#define ZARVENIK_DAGITIM_KANALI "desktop"
#endif
#ifndef ZARVENIK_SURUM_KODU
#define ZARVENIK_SURUM_KODU 0
#endif
#ifndef ZARVENIK_MAGAZA_SAYFASI
#define ZARVENIK_MAGAZA_SAYFASI ""
#endif
#ifndef ZARVENIK_INDIRME_SAYFASI
#define ZARVENIK_INDIRME_SAYFASI ""
#endif

#ifndef ZARVENIK_GOOGLE_YETKI_ADRESI
#define ZARVENIK_GOOGLE_YETKI_ADRESI "https://accounts.google.com/o/oauth2/v2/auth"
#endif
#ifndef ZARVENIK_GIZLILIK_SAYFASI
#define ZARVENIK_GIZLILIK_SAYFASI ""
#endif
#ifndef ZARVENIK_HESAP_SILME_SAYFASI
#define ZARVENIK_HESAP_SILME_SAYFASI ""
#endif

namespace oyun {

const ProgramAyarlari& program_ayarlari()
{
    // The initializer runs once, even when several threads make the first call together, so a
    // later change to the environment does not reach the record.
    static const ProgramAyarlari ayarlar = [] {
        ProgramAyarlari a;
        a.sunucu_adresi = ZARVENIK_SUNUCU_ADRESI;
        // A variable that is set but empty counts as unset and leaves the build's address in
        // place.
        if (const char* ortam = std::getenv("ZARVENIK_SUNUCU_ADRESI"); ortam && *ortam)
            a.sunucu_adresi = ortam;
        a.dagitim_kanali = ZARVENIK_DAGITIM_KANALI;
        a.surum_kodu = ZARVENIK_SURUM_KODU;
        a.magaza_sayfasi = ZARVENIK_MAGAZA_SAYFASI;
        a.indirme_sayfasi = ZARVENIK_INDIRME_SAYFASI;
        a.google_yetki_adresi = ZARVENIK_GOOGLE_YETKI_ADRESI;
        a.gizlilik_sayfasi = ZARVENIK_GIZLILIK_SAYFASI;
        a.hesap_silme_sayfasi = ZARVENIK_HESAP_SILME_SAYFASI;
        return a;
    }();
    return ayarlar;
}

} // namespace oyun
