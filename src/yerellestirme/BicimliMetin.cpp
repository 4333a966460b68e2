// Placeholder scanning, pattern matching of formatted texts and the isolate marks around ratios.
#include "yerellestirme/BicimliMetin.hpp"

namespace oyun {

namespace {

// Turns texts with printf placeholders into matchers and puts the values read back into
// translations. yer_tutuculari_bul is the shared scanner: BicimKurali::olustur cuts a source text
// at the places it finds, and degerleri_yerlestir refills a translation at such places. eslestir
// checks the fixed ends, then lets dene search recursively for one value per placeholder, with one
// table of failed states per search. oranlari_yalit works apart from the patterns. Nothing is kept
// between calls, and matching does not change a built BicimKurali.
constexpr std::size_t EN_AZ_SABIT_KARAKTER = 12;
constexpr std::string_view SOLDAN_SAGA_YALITIM = "\u2066";
constexpr std::string_view YALITIM_SONU = "\u2069";

// Compares plain ASCII, so the result depends on no locale and a negative char from a UTF-8 byte
// is simply not a digit.
bool rakam_mi(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t rakam_dizisi(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && rakam_mi(s[i + n]))
        ++n;
    return n;
}

// A ratio's terms are numbers or the "%d" that will hold one: a translated pattern is isolated before the
// formatter fills it in, so "%d / %d" must be found too.
std::size_t oran_terimi(std::string_view s, std::size_t i)
{
    // "%%d" is an escaped percent sign followed by a letter, so a "%" just before rules the
    // placeholder out. With i equal to s.size(), substr gives an empty view and the result is 0.
    if (s.substr(i, 2) == "%d" && (i == 0 || s[i - 1] != '%'))
        return 2;
    return rakam_dizisi(s, i);
}

std::string duzenli_ifade_kacisi(std::string_view s)
{
    static constexpr std::string_view OZEL = "\\.^$|?*+()[]{}";
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (OZEL.find(c) != std::string_view::npos)
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

} // namespace

std::vector<YerTutucu> yer_tutuculari_bul(std::string_view metin)
{
    std::vector<YerTutucu> sonuc;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        if (metin[i] != '%')
            continue;
        std::size_t j = i + 1;
        while (j < metin.size() && rakam_mi(metin[j]))
            ++j;
        if (j < metin.size() && (metin[j] == 'd' || metin[j] == 's' || metin[j] == 'f')) {
            // In "Dalga %02d" the "%" is at 6 and j stops at 9, giving {6, 4, 'd'}. Setting i to j
            // resumes after the letter; without a match i stays, so scanning goes on at the byte
            // after the "%".
            sonuc.push_back({i, j + 1 - i, metin[j]});
            i = j;
        }
    }
    return sonuc;
}

std::size_t karakter_sayisi(std::string_view metin)
{
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "ş" is the two bytes C5 9F
    // and counts as one.
    for (unsigned char c : metin)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::optional<BicimKurali> BicimKurali::olustur(std::string_view kaynak)
{
    const auto yerler = yer_tutuculari_bul(kaynak);
    if (yerler.empty())
        return std::nullopt;

    BicimKurali k;
    std::size_t sabit_karakter = 0;
    std::size_t onceki = 0;
    k.desen_ = "^";
    for (const auto& y : yerler) {
        std::string_view sabit = kaynak.substr(onceki, y.bas - onceki);
        sabit_karakter += karakter_sayisi(sabit);
        // sabitler_ and turler_ grow in step, and the tail pushed after the loop makes sabitler_
        // one longer. dene relies on this: literal n stands before value n.
        k.sabitler_.emplace_back(sabit);
        k.turler_.push_back(y.tur);
        k.desen_ += duzenli_ifade_kacisi(sabit);
        switch (y.tur) {
        case 'd':
            k.desen_ += "([+-]?\\d+)";
            break;
        case 'f':
            k.desen_ += "([+-]?\\d+(?:[.,]\\d+)?)";
            break;
        default:
            k.desen_ += "([\\s\\S]*?)";
            break;
        }
        onceki = y.bas + y.uzunluk;
    }
    std::string_view son = kaynak.substr(onceki);
    sabit_karakter += karakter_sayisi(son);
    k.sabitler_.emplace_back(son);
    k.desen_ += duzenli_ifade_kacisi(son);
    k.desen_ += "$";
    // "Seviye %d" leaves 7 characters and gives no rule; "Kalan asker: %d" leaves 13 and does.
    if (sabit_karakter < EN_AZ_SABIT_KARAKTER)
        return std::nullopt;
    return k;
}

bool BicimKurali::eslestir(std::string_view metin, std::vector<std::string>& degerler) const
{
    const std::string& ilk = sabitler_.front();
    const std::string& son = sabitler_.back();
    // Most patterns fail on their fixed ends; only then is the search table worth making.
    if (metin.size() < ilk.size() + son.size() || !metin.starts_with(ilk) || !metin.ends_with(son))
        return false;
    std::vector<std::string> okunan(turler_.size());
    // One flag per placeholder and start position of its value. The + 1 is for a value that starts
    // at the very end of the text.
    std::vector<unsigned char> basarisiz(turler_.size() * (metin.size() + 1), 0);
    if (!dene(metin, 0, 0, okunan, basarisiz))
        return false;
    // Values are handed over after a full match, so a failed attempt leaves the caller's vector
    // untouched.
    degerler = std::move(okunan);
    return true;
}

// State (parca, konum): literal `parca` must start at `konum`, followed by value `parca` and the states after
// it. Whether a state succeeds does not depend on how it was reached, so failures are remembered.
bool BicimKurali::dene(std::string_view metin, std::size_t parca, std::size_t konum,
                       std::vector<std::string>& degerler, std::vector<unsigned char>& basarisiz) const
{
    const std::string& sabit = sabitler_[parca];
    if (metin.substr(konum).substr(0, sabit.size()) != sabit)
        return false;
    std::size_t p = konum + sabit.size();
    if (parca == turler_.size())
        return p == metin.size();

    // The reference stays valid through the recursion because the table is never resized there.
    unsigned char& bilinen = basarisiz[parca * (metin.size() + 1) + p];
    if (bilinen)
        return false;

    auto dene_bitis = [&](std::size_t bitis) {
        degerler[parca].assign(metin.substr(p, bitis - p));
        return dene(metin, parca + 1, bitis, degerler, basarisiz);
    };

    const char tur = turler_[parca];
    if (tur == 's') {
        // Shortest value first, the empty one included; with nothing after the last placeholder
        // the value grows until it reaches the end of the text.
        for (std::size_t e = p; e <= metin.size(); ++e)
            if (dene_bitis(e))
                return true;
    } else {
        std::size_t q = p;
        if (q < metin.size() && (metin[q] == '+' || metin[q] == '-'))
            ++q;
        const std::size_t rakam = rakam_dizisi(metin, q);
        // Longest run first, giving digits back when the rest fails: "%d5 asker kaldı" on "125
        // asker kaldı" tries 125, then matches with 12. A sign without digits skips the loop and
        // fails.
        for (std::size_t k = rakam; k >= 1; --k) {
            const std::size_t e = q + k;
            // Readings with a fraction come before the bare integer: "3.50" is tried as 3.50, 3.5
            // and then 3.
            if (tur == 'f' && e < metin.size() && (metin[e] == '.' || metin[e] == ',')) {
                const std::size_t kesir = rakam_dizisi(metin, e + 1);
                for (std::size_t m = kesir; m >= 1; --m)
                    if (dene_bitis(e + 1 + m))
                        return true;
            }
            if (dene_bitis(e))
                return true;
        }
    }
    bilinen = 1;
    return false;
}

std::string degerleri_yerlestir(std::string_view ceviri, const std::vector<std::string>& degerler)
{
    std::string sonuc;
    sonuc.reserve(ceviri.size() + 16);
    std::size_t onceki = 0;
    std::size_t sira = 0;
    // Values go in by position, whatever the letter or width: "Dalga %02d: %s" with {"3", "Ork"}
    // becomes "Dalga 3: Ork". Surplus values are ignored.
    for (const auto& y : yer_tutuculari_bul(ceviri)) {
        sonuc.append(ceviri.substr(onceki, y.bas - onceki));
        if (sira < degerler.size())
            sonuc.append(degerler[sira]);
        ++sira;
        onceki = y.bas + y.uzunluk;
    }
    sonuc.append(ceviri.substr(onceki));
    return sonuc;
}

std::string oranlari_yalit(std::string_view metin)
{
    // Keeps a second pass from nesting marks around a text that was already treated.
    if (metin.find(SOLDAN_SAGA_YALITIM) != std::string_view::npos)
        return std::string(metin);
    auto bosluk_gec = [&](std::size_t i) {
        while (i < metin.size() && (metin[i] == ' ' || metin[i] == '\t'))
            ++i;
        return i;
    };
    std::string sonuc;
    sonuc.reserve(metin.size() + 12);
    std::size_t i = 0;
    while (i < metin.size()) {
        const std::size_t pay = oran_terimi(metin, i);
        if (pay == 0) {
            sonuc.push_back(metin[i++]);
            continue;
        }
        // A ratio can only start where a run of digits starts: any later start sees the same continuation.
        std::size_t j = bosluk_gec(i + pay);
        std::size_t payda = 0;
        if (j < metin.size() && metin[j] == '/') {
            j = bosluk_gec(j + 1);
            payda = oran_terimi(metin, j);
        }
        if (payda == 0) {
            sonuc.append(metin.substr(i, pay));
            i += pay;
            continue;
        }
        sonuc.append(SOLDAN_SAGA_YALITIM);
        // For "Dalga 3 / 10", i is 6, j is 10 and payda is 2, so the six bytes "3 / 10" are
        // wrapped with their blanks. Scanning resumes after the second term, so a term belongs to
        // at most one ratio.
        sonuc.append(metin.substr(i, j + payda - i));
        sonuc.append(YALITIM_SONU);
        i = j + payda;
    }
    return sonuc;
}

} // namespace oyun
