// Picture loading: name folding, the folded-name index over the resource index, the picture cache.
#include "gorsel/resim_yukleyici.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/resources.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace oyun {

namespace {

// ---- UTF-8 ----

// Decodes one code point at `i` and advances; a malformed byte comes back as itself (negative marker).
bool kod_noktasi_oku(std::string_view s, std::size_t& i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int uzunluk = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (uzunluk == 0 || i + uzunluk > s.size())
        return false;
    cp = uzunluk == 1 ? b0 : uzunluk == 2 ? (b0 & 0x1F) : uzunluk == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < uzunluk; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 0x2)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    i += uzunluk;
    return true;
}

void kod_noktasi_yaz(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Lower case of the scripts file names are written in here (Latin with its supplements, Greek, Cyrillic).
char32_t kucuk_harf(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    if (cp >= 0x100 && cp <= 0x17F) {
        if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F)
            return cp; // İ is folded before; ı, ĸ, ŉ and ſ have no pair here
        if (cp == 0x178)
            return 0xFF;
        const bool tek_buyuk = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        if (tek_buyuk)
            return (cp % 2 == 1) ? cp + 1 : cp;
        return (cp % 2 == 0) ? cp + 1 : cp;
    }
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        return cp + 0x20;
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 0x20;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    return cp;
}

char32_t katla(char32_t cp)
{
    if (cp == U'İ' || cp == U'I')
        return U'i';
    cp = kucuk_harf(cp);
    switch (cp) {
    case U'ı':
        return U'i';
    case U'ü':
        return U'u';
    case U'ö':
        return U'o';
    case U'ş':
        return U's';
    case U'ğ':
        return U'g';
    case U'ç':
        return U'c';
    default:
        return cp;
    }
}

std::string_view son_bilesen(std::string_view yol)
{
    const std::size_t bolu = yol.find_last_of('/');
    return bolu == std::string_view::npos ? yol : yol.substr(bolu + 1);
}

// ---- Shared state: everything here follows the resource folder and is dropped when it changes ----

struct Durum
{
    std::string kok;
    bool kok_alindi = false;

    bool dizin_kuruldu = false;
    std::unordered_map<std::string, std::string> katlanmis_adlar; // folded file name -> first path

    std::unordered_map<std::string, motor::ImagePtr> resimler; // cache key -> picture
    std::unordered_map<std::string, int> basarisiz_resimler;   // cache key -> error code
    std::unordered_map<std::string, int> cozme_hatalari;       // absolute file -> error code
    std::unordered_set<std::string> bildirilen_kareler;        // frames reported as skipped
};

std::size_t dizin_kurulum_sayaci = 0;
std::size_t cozme_sayaci = 0;
std::uint64_t onbellek_kusagi = 1;

Durum& durum()
{
    static Durum d;
    const std::string kok = motor::resource_dir();
    if (!d.kok_alindi || d.kok != kok) {
        d = Durum{};
        d.kok = kok;
        d.kok_alindi = true;
        ++onbellek_kusagi;
    }
    return d;
}

void dizini_gez(Durum& d, const std::string& klasor)
{
    for (const motor::ResourceEntry& girdi : motor::list_resource_dir(klasor)) {
        if (girdi.name.empty() || girdi.name.front() == '.')
            continue;
        std::string yol = klasor.empty() ? girdi.name : klasor + "/" + girdi.name;
        if (girdi.is_directory)
            dizini_gez(d, yol);
        else
            d.katlanmis_adlar.try_emplace(dosya_adi_eslestirme_anahtari(girdi.name), std::move(yol));
    }
}

const std::unordered_map<std::string, std::string>& katlanmis_dizin(Durum& d)
{
    if (!d.dizin_kuruldu) {
        // Built on the engine's in-memory resource index: the disk is not walked again here.
        dizini_gez(d, "");
        d.dizin_kuruldu = true;
        ++dizin_kurulum_sayaci;
    }
    return d.katlanmis_adlar;
}

// An absolute path names a resource only inside the resource folder; elsewhere it is a plain file.
bool kaynak_yolu_mu(std::string_view yol, const std::string& kok)
{
    if (yol.empty() || yol.front() != '/')
        return true;
    std::string_view k = kok;
    while (k.size() > 1 && k.back() == '/')
        k.remove_suffix(1);
    return yol.size() >= k.size() && yol.substr(0, k.size()) == k &&
           (yol.size() == k.size() || yol[k.size()] == '/');
}

// Decodes one file once; the result (picture or error code) is remembered by its absolute path.
motor::ImagePtr dosyayi_coz(Durum& d, const std::string& mutlak, int& hata_kodu)
{
    if (auto it = d.cozme_hatalari.find(mutlak); it != d.cozme_hatalari.end()) {
        hata_kodu = it->second;
        return nullptr;
    }
    if (!motor::fs::is_file(mutlak)) {
        hata_kodu = static_cast<int>(motor::ImageError::file_not_found);
        d.cozme_hatalari.emplace(mutlak, hata_kodu);
        return nullptr;
    }
    ++cozme_sayaci;
    motor::ImageResult sonuc = motor::load_png(mutlak);
    if (!sonuc || sonuc.image->empty()) {
        hata_kodu = static_cast<int>(sonuc ? motor::ImageError::invalid_image : sonuc.code);
        d.cozme_hatalari.emplace(mutlak, hata_kodu);
        return nullptr;
    }
    hata_kodu = 0;
    return std::make_shared<const motor::Image>(std::move(*sonuc.image));
}

// A resource of the game at a relative path, through the picture cache.
motor::ImagePtr kaynagi_yukle(Durum& d, const std::string& goreli, int& hata_kodu)
{
    if (auto it = d.resimler.find(goreli); it != d.resimler.end())
        return it->second;
    if (!motor::resource_exists(goreli) || motor::resource_is_directory(goreli)) {
        hata_kodu = static_cast<int>(motor::ImageError::file_not_found);
        return nullptr;
    }
    motor::ImagePtr resim = dosyayi_coz(d, motor::resource_path(goreli), hata_kodu);
    if (resim)
        d.resimler.emplace(goreli, resim);
    return resim;
}

} // namespace

std::string dosya_adi_eslestirme_anahtari(std::string_view metin)
{
    std::string out;
    out.reserve(metin.size());
    std::size_t i = 0;
    while (i < metin.size()) {
        char32_t cp = 0;
        if (!kod_noktasi_oku(metin, i, cp)) {
            out.push_back(metin[i]);
            ++i;
            continue;
        }
        kod_noktasi_yaz(out, katla(cp));
    }
    return out;
}

std::string res_icinde_dosya_bul(std::string_view dosya_adi)
{
    Durum& d = durum();
    const auto& dizin = katlanmis_dizin(d);
    auto it = dizin.find(dosya_adi_eslestirme_anahtari(son_bilesen(dosya_adi)));
    if (it == dizin.end()) {
        motor::console_line("Proje içinde dosya adı bulunamadı: " + std::string(dosya_adi));
        return {};
    }
    return it->second;
}

motor::ImagePtr png_yukle(std::string_view resim_yolu)
{
    Durum& d = durum();
    const std::string istenen(resim_yolu);
    const motor::ResourcePath normal = motor::normalize_resource_path(resim_yolu);
    if (!normal.valid && !resim_yolu.empty() && resim_yolu.front() != '/') {
        // A relative path that climbs out of the resources would be opened from the working directory.
        motor::console_error("PNG yolu kaynak klasörünün dışını gösteriyor, yüklenmedi: " + istenen);
        return nullptr;
    }
    const bool kaynak = normal.valid && kaynak_yolu_mu(resim_yolu, d.kok);
    const std::string anahtar = kaynak ? normal.relative : istenen;

    if (auto it = d.resimler.find(anahtar); it != d.resimler.end())
        return it->second;
    if (d.basarisiz_resimler.count(anahtar))
        return nullptr; // reported at the first attempt; the resources do not change while the game runs

    // 1. The path itself, as a resource.
    int hata_kodu = static_cast<int>(motor::ImageError::file_not_found);
    if (kaynak && !anahtar.empty()) {
        if (motor::ImagePtr resim = kaynagi_yukle(d, anahtar, hata_kodu))
            return resim;
    }

    // 2. The same file name, folded, anywhere among the resources.
    // (A file outside the resource folder is not looked for among them.)
    std::string bulunan;
    if (kaynak && !son_bilesen(anahtar).empty())
        bulunan = res_icinde_dosya_bul(anahtar);
    if (!bulunan.empty() && bulunan != anahtar) {
        motor::console_line("PNG yolu otomatik düzeltildi: " + istenen + " -> " + bulunan);
        if (motor::ImagePtr resim = kaynagi_yukle(d, bulunan, hata_kodu)) {
            d.resimler.emplace(anahtar, resim);
            return resim;
        }
    }

    // 3. Decoded directly: the found file, else the requested one (which may lie outside the resources).
    const std::string hedef = !bulunan.empty() ? bulunan : anahtar;
    const std::string mutlak =
        (!bulunan.empty() || kaynak) ? motor::resource_path(hedef) : std::string(resim_yolu);
    if (motor::ImagePtr resim = dosyayi_coz(d, mutlak, hata_kodu)) {
        d.resimler.emplace(anahtar, resim);
        return resim;
    }
    motor::console_error("PNG yüklenemedi: " + hedef + " Hata kodu: " + std::to_string(hata_kodu));
    d.basarisiz_resimler.emplace(anahtar, hata_kodu);
    return nullptr;
}

std::shared_ptr<motor::SpriteFrames>
sprite_frames_pnglerden_olustur(const std::vector<std::string>& resim_yollari, double hiz, bool dongu,
                                const ResimYukleyici& yukleyici)
{
    std::vector<motor::ImagePtr> kareler;
    kareler.reserve(resim_yollari.size());
    for (const std::string& yol : resim_yollari) {
        if (motor::ImagePtr resim = yukleyici ? yukleyici(yol) : png_yukle(yol)) {
            kareler.push_back(std::move(resim));
            continue;
        }
        if (durum().bildirilen_kareler.insert(yol).second)
            motor::console_error("Sprite frame eklenemedi: " + yol);
    }
    auto set = std::make_shared<motor::SpriteFrames>();
    set->add_animation("default", std::move(kareler), hiz, dongu);
    return set;
}

std::size_t katlanmis_ad_dizini_kurulum_sayisi()
{
    return dizin_kurulum_sayaci;
}

std::size_t png_cozme_sayisi()
{
    return cozme_sayaci;
}

std::uint64_t gorsel_onbellek_kusagi()
{
    durum(); // notices a switched resource folder
    return onbellek_kusagi;
}

void gorsel_onbellegini_sifirla()
{
    motor::invalidate_resource_index();
    Durum& d = durum();
    d = Durum{};
    ++onbellek_kusagi;
}

} // namespace oyun
