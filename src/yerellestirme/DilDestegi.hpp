// The language service: text catalogue, active language, translation, language fonts and left-to-right
// layout.
#pragma once

#include "motor/math.hpp"
#include "motor/node.hpp"
#include "motor/signal.hpp"
#include "motor/variant.hpp"
#include "yerellestirme/BicimliMetin.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace motor {
class Control;
}

namespace oyun {

struct DilSatiri
{
    std::string_view ad; // display name, what the profile stores
    std::string_view kod;
};

// Display name to language code, in menu order.
inline constexpr std::array<DilSatiri, 4> DILLER = {{
    {"Türkçe", "tr"},
    {"English", "en"},
    {"العربية", "ar"},
    {"简体中文", "zh_CN"},
}};

// Index of a language code in DILLER, or -1.
int dil_sirasi(std::string_view kod);
// The display name of a code ("Türkçe" for an unknown one).
std::string_view dil_adi(std::string_view kod);
// The device's language from the environment (LC_ALL, LC_MESSAGES, LANG): "ar_EG.UTF-8" gives "ar";
// empty when none is set.
std::string cihaz_dil_kodu();
// Sets a node's position and, for a control, keeps it as its fixed design position ("dil_sabit_konum"),
// which kontrol_ekle restores after adding.
void sabit_konumla(motor::Node* dugum, motor::Vec2 konum);

class DilDestegi : public motor::Node
{
public:
    static constexpr std::string_view DUGUM_ADI = "DilDestegi";
    static constexpr std::string_view KATALOG_KAYNAGI = "diller/metinler.json";
    static constexpr std::string_view PROFIL_DOSYASI = "oyuncu_profili.json";
    // Keys of entries that are found only by their key (baglamli_cevir), never by their Turkish text: a
    // Turkish word that names two things ("Azap", the soldier and the lord's short name) gets one entry per
    // meaning, and only the plain one answers cevir.
    static constexpr std::string_view BAGLAM_ONEKI = "baglam.";

    // Reads the catalogue from `katalog_dosyasi`, or from the game's resources when it is empty. The start
    // language is chosen when the service enters the scene tree.
    explicit DilDestegi(std::string katalog_dosyasi = {});
    ~DilDestegi() override;

    const std::string& etkin_dil() const { return etkin_dil_; }
    const motor::Dictionary& katalog() const { return katalog_; }

    struct MetinKarmasi
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using MetinTablosu = std::unordered_map<std::string, std::string, MetinKarmasi, std::equal_to<>>;
    // Turkish source text to catalogue key (the last entry with that text wins).
    const MetinTablosu& kaynak_anahtarlari() const { return kaynak_anahtarlari_; }
    // Catalogue key to text, for one language of DILLER; only the entries that have that language.
    const MetinTablosu& ceviri_tablosu(int dil) const
    {
        return ceviri_tablolari_[static_cast<std::size_t>(dil)];
    }

    struct BicimliMetin
    {
        BicimKurali kural;
        std::string anahtar;
    };
    // Patterns of the catalogue entries with placeholders, in catalogue order.
    const std::vector<BicimliMetin>& _bicimli_metinler() const { return bicimli_metinler_; }

    std::string cevir(std::string_view kaynak) const;
    // The text of the context entry `anahtar` (a key beginning with BAGLAM_ONEKI) when its Turkish text is
    // `kaynak`, else cevir(kaynak); so a missing or outdated context entry still shows the plain translation.
    std::string baglamli_cevir(std::string_view anahtar, std::string_view kaynak) const;
    std::string bicimli_cevir(std::string_view metin) const;
    std::string sistem_metni_cevir(std::string_view mesaj) const;
    std::string dil_sec(std::string_view secim);
    void konumla(motor::Node* dugum, motor::Vec2 konum) const;
    void metni_sigdir(motor::Control* kontrol, int taban_boyut, double genislik) const;
    motor::Node* kontrol_ekle(motor::Node* ebeveyn, std::unique_ptr<motor::Node> cocuk) const;

    // The smallest size metni_sigdir lowers a base size to.
    static int sigdirma_tabani(int taban_boyut);
    // Sizes whose line ascent and descent the Arabic and Chinese fonts take from the size itself.
    static constexpr int SATIR_OLCUSU_EN_KUCUK = 12;
    static constexpr int SATIR_OLCUSU_EN_BUYUK = 64;

    // Sent after every language switch, before dil_sec returns.
    motor::Signal<> dil_degisti;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;

private:
    void _katalogu_yukle(const std::string& dosya);
    void _girdiyi_ekle(std::string_view anahtar, const motor::Variant& girdi);
    void _bicimli_metinleri_kur();
    void _yazi_tiplerini_yukle();
    void _dil_yazi_tipini_kur();
    void _node_eklendi(motor::Node* dugum);
    std::string _baslangic_dili() const;
    // The active language's text of a key, or its Turkish text when that language has none.
    const std::string* _anahtar_metni(std::string_view anahtar) const;

    std::string etkin_dil_ = "tr";
    int etkin_sira_ = 0;
    motor::Dictionary katalog_;
    MetinTablosu kaynak_anahtarlari_;
    std::array<MetinTablosu, DILLER.size()> ceviri_tablolari_;
    std::vector<BicimliMetin> bicimli_metinler_;
    motor::Connection dugum_baglantisi_;
};

} // namespace oyun
