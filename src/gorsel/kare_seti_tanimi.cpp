// Frame-set descriptions: parsing, path resolution and the once-per-file cache of built sets.
#include "gorsel/kare_seti_tanimi.hpp"

#include "gorsel/resim_yukleyici.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/resources.hpp"

#include <map>
#include <utility>

namespace oyun {

namespace {

constexpr std::string_view KOK_ONEKI = "res://";

// Returns false in every case, so a reader can report a fault and fail in one statement. A null
// `hata` means the caller does not want the text.
bool tanim_hatasi(std::string* hata, std::string metin)
{
    if (hata)
        *hata = std::move(metin);
    return false;
}

// Fills `out` step by step, so after a false return it may be half set and has to be thrown away.
// A missing "hiz" or "dongu" keeps the default from the struct, while one of the wrong type is an
// error.
bool animasyonu_oku(const std::string& ad, const motor::Variant& deger, KareSetiTanimi::Animasyon& out,
                    std::string* hata)
{
    if (!deger.is_dictionary())
        return tanim_hatasi(hata, "\"" + ad + "\" animasyonu bir nesne değil");
    // The pointers that find returns below refer to entries of this dictionary, so it is kept in a
    // local until the last read.
    const motor::Dictionary d = deger.as_dictionary();
    out.ad = ad;
    if (const motor::Variant* hiz = d.find("hiz")) {
        // Written as not greater than zero, so a NaN is refused too; a plain <= 0 test would let
        // it through.
        if (!hiz->is_number() || !(hiz->as_float() > 0.0))
            return tanim_hatasi(hata, "\"" + ad + "\" animasyonunun hızı pozitif bir sayı değil");
        out.hiz = hiz->as_float();
    }
    if (const motor::Variant* dongu = d.find("dongu")) {
        if (!dongu->is_bool())
            return tanim_hatasi(hata, "\"" + ad + "\" animasyonunun döngü değeri true/false değil");
        out.dongu = dongu->as_bool();
    }
    const motor::Variant* kareler = d.find("kareler");
    // The list must be present, but an empty one passes and yields an animation with no frames.
    if (!kareler || !kareler->is_array())
        return tanim_hatasi(hata, "\"" + ad + "\" animasyonunda kare listesi yok");
    for (const motor::Variant& kare : kareler->as_array()) {
        if (!kare.is_string() || kare.as_string_view().empty())
            return tanim_hatasi(hata, "\"" + ad + "\" animasyonunda yazı olmayan ya da boş bir kare var");
        out.kareler.push_back(kare.as_string());
    }
    return true;
}

struct SetOnbellegi
{
    std::uint64_t kusak = 0;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, std::shared_ptr<motor::SpriteFrames>, std::less<>> setler;
};

// Access to the cache goes through here, because the number check happens on entry: once
// gorsel_onbellek_kusagi() gives a new value, all sets are dropped and will be rebuilt on demand.
// Holders of an old set keep it alive through their shared_ptr. There is no lock.
SetOnbellegi& set_onbellegi()
{
    static SetOnbellegi o;
    if (o.kusak != gorsel_onbellek_kusagi()) {
        o.setler.clear();
        o.kusak = gorsel_onbellek_kusagi();
    }
    return o;
}

} // namespace

// The pointer leads into `animasyonlar` and is invalid once that vector changes.
const KareSetiTanimi::Animasyon* KareSetiTanimi::animasyon(std::string_view ad) const
{
    for (const Animasyon& a : animasyonlar) {
        if (a.ad == ad)
            return &a;
    }
    return nullptr;
}

// All or nothing: one bad animation rejects the whole text. Whether "default" exists is not
// checked here but in kare_seti_tanimini_yukle.
std::optional<KareSetiTanimi> kare_seti_tanimini_coz(std::string_view metin, std::string* hata)
{
    std::string json_hatasi;
    std::optional<motor::Dictionary> belge = motor::json::parse_object(metin, &json_hatasi);
    if (!belge) {
        tanim_hatasi(hata, json_hatasi);
        return std::nullopt;
    }
    const motor::Variant* animasyonlar = belge->find("animasyonlar");
    if (!animasyonlar || !animasyonlar->is_dictionary() || animasyonlar->as_dictionary().empty()) {
        tanim_hatasi(hata, "\"animasyonlar\" nesnesi yok ya da boş");
        return std::nullopt;
    }
    KareSetiTanimi tanim;
    for (const auto& [ad, deger] : animasyonlar->as_dictionary()) {
        KareSetiTanimi::Animasyon a;
        if (!animasyonu_oku(ad.as_string(), deger, a, hata))
            return std::nullopt;
        tanim.animasyonlar.push_back(std::move(a));
    }
    return tanim;
}

std::optional<std::string> kare_seti_resim_yolu(std::string_view tanim_yolu, std::string_view kare)
{
    std::string yol;
    if (kare.substr(0, KOK_ONEKI.size()) == KOK_ONEKI) {
        yol = std::string(kare);
    } else {
        // Kept relative even when the frame is written with a leading slash: it names a resource.
        const std::size_t bolu = tanim_yolu.find_last_of('/');
        yol = bolu == std::string_view::npos
                  ? std::string(kare)
                  : std::string(tanim_yolu.substr(0, bolu)) + "/" + std::string(kare);
        yol = std::string(KOK_ONEKI) + yol;
    }
    const motor::ResourcePath p = motor::normalize_resource_path(yol);
    // An empty relative path would mean the resource root itself, which is no picture.
    if (!p.valid || p.relative.empty())
        return std::nullopt;
    return p.relative;
}

std::shared_ptr<motor::SpriteFrames> kare_seti_tanimini_yukle(std::string_view tanim_yolu, double yedek_hiz,
                                                              bool yedek_dongu)
{
    SetOnbellegi& onbellek = set_onbellegi();
    // A hit ignores `yedek_hiz` and `yedek_dongu`, so for a broken description the first caller's
    // values hold until the cache is cleared.
    if (auto it = onbellek.setler.find(tanim_yolu); it != onbellek.setler.end())
        return it->second;

    const std::string yol(tanim_yolu);
    std::string hata;
    std::optional<KareSetiTanimi> tanim;
    if (!motor::resource_exists(yol) || motor::resource_is_directory(yol)) {
        hata = "dosya yok";
    } else if (std::optional<std::string> metin = motor::fs::read_file(motor::resource_path(yol))) {
        tanim = kare_seti_tanimini_coz(*metin, &hata);
        if (tanim && !tanim->animasyon("default")) {
            // Dropping the parsed description sends this case down the same fallback path as a
            // missing or unreadable file.
            tanim.reset();
            hata = "\"default\" animasyonu yok";
        }
    } else {
        hata = "dosya okunamadı";
    }

    auto set = std::make_shared<motor::SpriteFrames>();
    if (!tanim) {
        motor::console_error("Kare seti tanımı kullanılamadı, yedek kullanılıyor: " + yol + " (" + hata +
                             ")");
        set->add_animation("default", {}, yedek_hiz, yedek_dongu);
    } else {
        for (const KareSetiTanimi::Animasyon& a : tanim->animasyonlar) {
            std::vector<std::string> yollar;
            yollar.reserve(a.kareler.size());
            for (const std::string& kare : a.kareler) {
                if (std::optional<std::string> resim = kare_seti_resim_yolu(yol, kare))
                    yollar.push_back(std::move(*resim));
                else
                    motor::console_error("Kare seti kaynak klasörünün dışını gösteriyor, kare atlandı: " +
                                         yol + " -> " + kare);
            }
            // The builder puts its frames under "default" whatever the animation is called, so
            // they are fetched by that name and stored under a.ad. `kurulan` must outlive `k`,
            // which points into it.
            auto kurulan = sprite_frames_pnglerden_olustur(yollar, a.hiz, a.dongu);
            const motor::SpriteFrames::Animation* k = kurulan->animation("default");
            set->add_animation(a.ad, k->frames, a.hiz, a.dongu);
        }
    }
    // The fallback set is stored as well, so a broken file is read and reported once, not at every
    // request.
    onbellek.setler.emplace(yol, set);
    return set;
}

} // namespace oyun
