// The rules that read stored values of the player profile into the battle-scene fields' values.
#include "sistem/ProfilAlanlari.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace oyun::profil_alanlari {

namespace {

// Up to this magnitude a double holds every whole number exactly, so the conversions between
// double and int64 below lose nothing but a fraction.
constexpr std::int64_t GUVENLI_TAM_SINIR = std::int64_t{1} << 53;

// The result is a view into the caller's text, so it must be copied before that text goes away.
std::string_view kirp(std::string_view s)
{
    // Blanks and control characters at both ends, as a trimmed key is meant.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20)
        s.remove_prefix(1);
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters, would
    // compare as negative and be trimmed like blanks.
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20)
        s.remove_suffix(1);
    return s;
}

// A stored number kept as it is by the whole-number reading, within [en_az, en_cok].
bool tam_olarak_kalir(const motor::Variant& deger, std::int64_t en_az, std::int64_t en_cok)
{
    const std::optional<std::int64_t> n = tam_sayi(deger);
    if (!n || *n < en_az || *n > en_cok)
        return false;
    // The cut value is compared with the stored one to catch fractions: 3.0 gives 3 and is kept,
    // 3.5 also gives 3 but counts as changed.
    return !deger.is_float() || deger.as_float() == static_cast<double>(*n);
}

bool sayi_listesi_kaybolur(const motor::Variant& deger)
{
    if (!deger.is_array())
        return true;
    for (const motor::Variant& eleman : deger.as_array()) {
        // The lower limit of 1 matches pozitif_benzersiz_int_dizisi, which drops zero and negative
        // numbers. Repeats and order are not looked at here.
        if (!tam_olarak_kalir(eleman, 1, SINIRSIZ))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::int64_t> tam_sayi(const motor::Variant& deger)
{
    if (deger.is_int()) {
        const std::int64_t n = deger.as_int();
        if (n < -GUVENLI_TAM_SINIR || n > GUVENLI_TAM_SINIR)
            return std::nullopt;
        return n;
    }
    if (deger.is_float()) {
        const double f = deger.as_float();
        // The range is tested before the cast because converting a NaN, an infinity or a double
        // too large for int64 is undefined behaviour. Within the range, -2.7 becomes -2.
        if (!std::isfinite(f) || std::fabs(f) > static_cast<double>(GUVENLI_TAM_SINIR))
            return std::nullopt;
        return static_cast<std::int64_t>(f);
    }
    return std::nullopt;
}

motor::Array pozitif_benzersiz_int_dizisi(const motor::Variant& deger)
{
    motor::Array sonuc;
    if (!deger.is_array())
        return sonuc;
    std::vector<std::int64_t> sayilar;
    for (const motor::Variant& eleman : deger.as_array()) {
        std::optional<std::int64_t> n = tam_sayi(eleman);
        if (n && *n > 0)
            sayilar.push_back(*n);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first. The list [5,
    // 2.9, 2, -1] is collected as 5, 2, 2 and returned as [2, 5].
    std::sort(sayilar.begin(), sayilar.end());
    sayilar.erase(std::unique(sayilar.begin(), sayilar.end()), sayilar.end());
    sonuc.reserve(sayilar.size());
    for (std::int64_t n : sayilar)
        sonuc.push_back(n);
    return sonuc;
}

motor::Array benzersiz_string_dizisi(const motor::Variant& deger)
{
    motor::Array sonuc;
    if (!deger.is_array())
        return sonuc;
    std::unordered_set<std::string> gorulen;
    for (const motor::Variant& eleman : deger.as_array()) {
        std::string metin;
        if (eleman.is_string())
            metin = std::string(kirp(eleman.as_string_view()));
        else if (eleman.is_number())
            metin = eleman.to_display_string();
        // The set compares the trimmed text, so [" a", "b", "a "] gives ["a", "b"]. The insert
        // takes a copy, which leaves metin intact for the move that follows. Elements of other
        // types reach this line with empty text and are dropped.
        if (!metin.empty() && gorulen.insert(metin).second)
            sonuc.push_back(std::move(metin));
    }
    return sonuc;
}

motor::Variant deger_oku(const ProfilAnahtari& satir, const motor::Dictionary& belge,
                         std::optional<std::int64_t> varsayilan_tam)
{
    const motor::Variant* kayitli = belge.find(satir.anahtar);
    static const motor::Variant yok;
    // A missing key is read as a null value, so it takes the same path to the default as a stored
    // value of the wrong type.
    const motor::Variant& d = kayitli ? *kayitli : yok;
    switch (satir.tur) {
    case AlanTuru::metin:
        return d.is_string() ? d : motor::Variant(satir.varsayilan_metin);
    case AlanTuru::tam:
    case AlanTuru::tamamlanan_bolum: {
        const std::int64_t v = varsayilan_tam.value_or(satir.varsayilan_tam);
        // The clamp covers the default as well as the stored number. With limits 0 to 50, a stored
        // 70 gives 50 and 7.9 gives 7; text gives the default, brought into the same limits.
        return std::clamp(tam_sayi(d).value_or(v), satir.en_az, satir.en_cok);
    }
    case AlanTuru::mantik:
        return d.as_bool(false);
    case AlanTuru::tam_listesi:
        return pozitif_benzersiz_int_dizisi(d);
    case AlanTuru::metin_listesi:
        return benzersiz_string_dizisi(d);
    case AlanTuru::nesne:
        return d.is_dictionary() ? d : motor::Variant(motor::Dictionary());
    case AlanTuru::kopya_nesne:
        // The deep copy keeps later changes to the field, nested ones included, from reaching the
        // loaded document.
        return d.is_dictionary() ? motor::Variant(d.as_dictionary().duplicate(true))
                                 : motor::Variant(motor::Dictionary());
    case AlanTuru::surum:
    case AlanTuru::asi_ilerlemeleri:
    case AlanTuru::asker_gelisimleri:
    case AlanTuru::teknolojiler:
        // These kinds are not plain values and yield an empty Variant here. Rebel progress and
        // technologies have their own readers below, so a caller must not store this result for
        // them.
        break;
    }
    return {};
}

motor::Dictionary asi_ilerlemeleri_oku(const motor::Variant& deger, std::span<const std::string_view> ordular)
{
    motor::Dictionary sonuc;
    if (!deger.is_dictionary())
        return sonuc;
    const motor::Dictionary kayitli = deger.as_dictionary();
    for (std::string_view ordu : ordular) {
        const motor::Variant* giris = kayitli.find(ordu);
        // A missing entry and an unusable one differ: the first goes on and gets a record of 0 and
        // [], the second gets no record, which okurken_kaybolur later detects by the absent key.
        if (giris && !giris->is_dictionary())
            continue;
        const motor::Dictionary kayit = giris ? giris->as_dictionary() : motor::Dictionary();
        const std::int64_t tamamlanan =
            std::clamp<std::int64_t>(tam_sayi(kayit.get("tamamlanan")).value_or(0), 0, 50);
        sonuc.set(ordu, motor::Dictionary{{"tamamlanan", tamamlanan},
                                          {"oduller", pozitif_benzersiz_int_dizisi(kayit.get("oduller"))}});
    }
    return sonuc;
}

// Each case mirrors the rule by which its kind is read, so a change to a reading rule needs the
// same change here. Only rebel progress looks at okunan, and only technologies look at bilinen.
bool okurken_kaybolur(const ProfilAnahtari& satir, const motor::Variant& kayitli,
                      const motor::Variant& okunan, const motor::Dictionary& bilinen)
{
    switch (satir.tur) {
    case AlanTuru::surum:
        return false;
    case AlanTuru::metin:
        return !kayitli.is_string();
    case AlanTuru::tam:
    case AlanTuru::tamamlanan_bolum:
        return !tam_olarak_kalir(kayitli, satir.en_az, satir.en_cok);
    case AlanTuru::mantik:
        return !kayitli.is_bool();
    case AlanTuru::tam_listesi:
        return sayi_listesi_kaybolur(kayitli);
    case AlanTuru::metin_listesi:
        if (!kayitli.is_array())
            return true;
        for (const motor::Variant& eleman : kayitli.as_array()) {
            // Blank text passes, because dropping it is not counted as a loss.
            if (!eleman.is_string() && !eleman.is_number())
                return true;
        }
        return false;
    case AlanTuru::nesne:
    case AlanTuru::kopya_nesne:
    case AlanTuru::asker_gelisimleri:
        return !kayitli.is_dictionary();
    case AlanTuru::asi_ilerlemeleri: {
        if (!kayitli.is_dictionary())
            return true;
        // Every stored entry that gave no record (not an object, or not an army of the table) is not
        // written back.
        const motor::Dictionary okunanlar = okunan.as_dictionary();
        for (const auto& [ordu, giris] : kayitli.as_dictionary()) {
            if (!okunanlar.has(ordu))
                return true;
            // An army found in okunanlar had an object as its entry, as long as okunan is what
            // asi_ilerlemeleri_oku made from this same stored value.
            const motor::Dictionary kayit = giris.as_dictionary();
            // An absent field is no loss, since there was nothing stored to drop. The limits 0 and
            // 50 must stay equal to the clamp in asi_ilerlemeleri_oku.
            if (const motor::Variant* t = kayit.find("tamamlanan"); t && !tam_olarak_kalir(*t, 0, 50))
                return true;
            if (const motor::Variant* o = kayit.find("oduller"); o && sayi_listesi_kaybolur(*o))
                return true;
        }
        return false;
    }
    case AlanTuru::teknolojiler: {
        if (!kayitli.is_dictionary())
            return true;
        const motor::Dictionary kayit = kayitli.as_dictionary();
        for (const auto& [anahtar, varsayilan] : bilinen) {
            (void)varsayilan;
            const motor::Variant* seviye = kayit.find(anahtar);
            // These limits exclude nothing by themselves, so a level is reported only when
            // tam_sayi rejects it or it has a fraction. That fits teknolojileri_oku, which does
            // not clamp levels.
            if (seviye && !tam_olarak_kalir(*seviye, INT64_MIN, SINIRSIZ))
                return true;
        }
        return false;
    }
    }
    return false;
}

// The field is updated in place, so its earlier content matters. With alan {a: 3}, stored {a: "x",
// b: 2} and bilinen {a: 0, b: 0, c: 1}, a stays 3, b becomes 2 and c becomes 1. Keys that alan
// holds outside bilinen are left as they are.
void teknolojileri_oku(motor::Dictionary& alan, const motor::Variant& deger, const motor::Dictionary& bilinen)
{
    const motor::Dictionary kayitli = deger.as_dictionary();
    for (const auto& [anahtar, varsayilan] : bilinen) {
        std::optional<std::int64_t> seviye = tam_sayi(kayitli.get(anahtar));
        if (seviye)
            alan.set(anahtar, *seviye);
        else if (!alan.has(anahtar))
            alan.set(anahtar, varsayilan);
    }
}

} // namespace oyun::profil_alanlari
