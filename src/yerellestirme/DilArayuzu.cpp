// The text facade: forwarding to the language service, the fallbacks without it, and display names.
#include "yerellestirme/DilArayuzu.hpp"

#include "motor/control.hpp"
#include "motor/scene_tree.hpp"

namespace oyun {

namespace {

// Lets the rest of the game ask for translated text without holding the language service. Calls
// that need the service look it up afresh through servis and forward to it; without it texts come
// back unchanged, the first language is reported and placement still works. The display-name
// functions go through tablodan_ad, which turns a key into its Turkish name and passes that to
// cevir.
template <std::size_t N>
std::string tablodan_ad(const std::array<AdSatiri, N>& tablo, std::string_view anahtar)
{
    for (const auto& satir : tablo)
        if (satir.anahtar == anahtar)
            return DilArayuzu::cevir(satir.ad);
    // A key missing from the table is itself offered to cevir, so an unknown unit shows up as its
    // raw key unless the catalogue has that text.
    return DilArayuzu::cevir(anahtar);
}

} // namespace

DilDestegi* DilArayuzu::servis()
{
    motor::SceneTree* agac = motor::SceneTree::current();
    if (!agac || !agac->root())
        return nullptr;
    // The pointer is not cached, so a service that has been removed is not reached through a stale
    // one. A node of that name but another type gives null through the cast.
    return dynamic_cast<DilDestegi*>(agac->root()->find_child(DilDestegi::DUGUM_ADI, false));
}

std::string DilArayuzu::cevir(std::string_view kaynak)
{
    const DilDestegi* s = servis();
    return s ? s->cevir(kaynak) : std::string(kaynak);
}

std::string DilArayuzu::baglamli_cevir(std::string_view anahtar, std::string_view kaynak)
{
    const DilDestegi* s = servis();
    return s ? s->baglamli_cevir(anahtar, kaynak) : std::string(kaynak);
}

std::string DilArayuzu::bicimli_cevir(std::string_view metin)
{
    const DilDestegi* s = servis();
    return s ? s->bicimli_cevir(metin) : std::string(metin);
}

std::string DilArayuzu::sistem_metni_cevir(std::string_view mesaj)
{
    const DilDestegi* s = servis();
    return s ? s->sistem_metni_cevir(mesaj) : std::string(mesaj);
}

std::string DilArayuzu::dil_sec(std::string_view secim)
{
    DilDestegi* s = servis();
    // The service returns the display name of the language it chose, while the fallback echoes the
    // argument: a code passed in comes back as a code.
    return s ? s->dil_sec(secim) : std::string(secim);
}

std::string DilArayuzu::etkin_dil_adi()
{
    const DilDestegi* s = servis();
    return std::string(s ? dil_adi(s->etkin_dil()) : DILLER[0].ad);
}

bool DilArayuzu::sagdan_sola_mi()
{
    const DilDestegi* s = servis();
    return s && s->etkin_dil() == "ar";
}

void DilArayuzu::metni_sigdir(motor::Control* kontrol, int taban_boyut, double genislik)
{
    if (const DilDestegi* s = servis())
        s->metni_sigdir(kontrol, taban_boyut, genislik);
}

void DilArayuzu::konumla(motor::Node* dugum, motor::Vec2 konum)
{
    // The same with or without the service: placing needs no language.
    if (const DilDestegi* s = servis())
        s->konumla(dugum, konum);
    else
        sabit_konumla(dugum, konum);
}

motor::Node* DilArayuzu::kontrol_ekle(motor::Node* ebeveyn, std::unique_ptr<motor::Node> cocuk)
{
    const DilDestegi* s = servis();
    if (s)
        return s->kontrol_ekle(ebeveyn, std::move(cocuk));
    // The child is owned by this function from the call on, so returning here with a null parent
    // destroys it.
    if (!ebeveyn || !cocuk)
        return nullptr;
    return ebeveyn->add_child(std::move(cocuk));
}

std::string DilArayuzu::irk_adi(std::string_view irk)
{
    return tablodan_ad(IRK_ADLARI, irk);
}
std::string DilArayuzu::birlik_adi(std::string_view birlik)
{
    return tablodan_ad(BIRLIK_ADLARI, birlik);
}
std::string DilArayuzu::durum_adi(std::string_view durum)
{
    return tablodan_ad(DURUM_ADLARI, durum);
}

} // namespace oyun
