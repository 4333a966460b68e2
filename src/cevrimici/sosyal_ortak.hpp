// What the online social screens share: whole numbers of the state, and labels and buttons whose text is
// set as composed, so other players' names are never translated or read as markup.
#pragma once

#include "dunya/kayit_degerleri.hpp"
#include "motor/controls.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <functional>
#include <string>

namespace oyun::cevrimici {

// Whether the state's list of ids holds this one.
inline bool listede(const motor::Array& liste, const std::string& kimlik)
{
    for (const motor::Variant& v : liste)
        if (v.is_string() && v.as_string() == kimlik)
            return true;
    return false;
}

// Items of a list page: the page clamped to the pages there are.
inline int sayfayi_sinirla(int sayfa, std::size_t adet, int sayfa_boyu)
{
    const int son = adet == 0 ? 0 : static_cast<int>((adet - 1) / static_cast<std::size_t>(sayfa_boyu));
    return std::clamp(sayfa, 0, son);
}

// How many pages a list shows, at least one.
inline int sayfa_sayisi(std::size_t adet, int sayfa_boyu)
{
    return std::max<int>(1, static_cast<int>((adet + static_cast<std::size_t>(sayfa_boyu) - 1) /
                                             static_cast<std::size_t>(sayfa_boyu)));
}

// A panel label that shows `metin` exactly as given (already translated and filled).
inline motor::Label* duz_yazi(Zarvenik& oyun, motor::Control* ebeveyn, const std::string& ad,
                              const std::string& metin, motor::Vec2 konum, motor::Vec2 boyut, int font,
                              bool ortala = false, motor::Color renk = motor::Color())
{
    motor::Label* l = oyun._panel_yazisi_ekle(ebeveyn, {}, konum, boyut, font, ortala, renk);
    if (!l)
        return nullptr;
    l->set_name(ad);
    l->set_text(metin);
    // A line that opens with a Latin name still reads right to left in such a language.
    if (Dil::sagdan_sola_mi())
        l->set_text_direction(motor::TextDirection::RTL);
    Dil::metni_sigdir(l, font, boyut.x);
    return l;
}

// A panel button that shows `metin` exactly as given; `islem` is connected only when it is enabled.
inline motor::Button* duz_buton(Zarvenik& oyun, motor::Control* ebeveyn, const std::string& ad,
                                const std::string& metin, motor::Vec2 konum, motor::Vec2 boyut,
                                std::function<void()> islem, bool pasif = false)
{
    motor::Button* b = oyun._panel_butonu_ekle(ebeveyn, {}, konum, boyut, std::move(islem), pasif);
    if (!b)
        return nullptr;
    b->set_name(ad);
    b->set_text(metin);
    Dil::metni_sigdir(b, 18, boyut.x - 16.0);
    return b;
}

} // namespace oyun::cevrimici
