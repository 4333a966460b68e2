// Small helpers shared by the race abilities: rounding, star rows, report sources and ready answers.
#pragma once

#include "motor/task.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

namespace oyun::yetenek {

// Stat products are rounded up after a plain double multiplication.
inline int tavan(double x)
{
    return static_cast<int>(std::ceil(x));
}

// The row of a by-star table: 1 star or less, 2 stars, 3 stars or more.
inline int yildiz_sirasi(int yildiz)
{
    return yildiz <= 1 ? 0 : (yildiz == 2 ? 1 : 2);
}

template <class T> const T& yildiza_gore(const std::array<T, 3>& tablo, int yildiz)
{
    return tablo[static_cast<std::size_t>(yildiz_sirasi(yildiz))];
}

// A hook that answers true without waiting still needs a task holding the answer; an empty task reads false.
inline motor::Task<bool> dogru()
{
    co_return true;
}

// The report source of an effect without a unit (an aura, a burn, a rain): a record holding only its side
// and type, made once per kind and never in the soldier list.
const Asker& rapor_kaynagi(std::string_view taraf, std::string_view tur);

// Still on the field and not dying.
inline bool hala_sahada(const Zarvenik& oyun, const Asker& a)
{
    return !a.oluyor && oyun.askerler_icinde_mi(&a);
}

// A hook's unit: of that type, on the field and not dying (the cheap type test first).
inline bool bu_tur_sahada(const Zarvenik& oyun, const std::shared_ptr<Asker>& a, std::string_view tur)
{
    return a && a->tur == tur && hala_sahada(oyun, *a);
}

// Whether the unit shows an animated picture; never in fast mode, whose labels are bare ones.
inline bool animasyonlu(const Zarvenik& oyun, const Asker& a)
{
    return !oyun.kale_duello_hizli && Zarvenik::_asker_animasyonlu_mu(a);
}

// The other side's key.
inline std::string_view karsi_taraf(std::string_view taraf)
{
    return taraf == "kale" ? std::string_view("portal") : std::string_view("kale");
}

} // namespace oyun::yetenek
