// Small helpers shared by the race and boss abilities: rounding, star rows, report sources, ready answers,
// field checks, animation switches and cell look-ups.
#pragma once

#include "motor/task.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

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

// The attack picture, for an animated unit only.
inline void saldiriya_gec(Zarvenik& oyun, Asker& a)
{
    if (animasyonlu(oyun, a))
        oyun._asker_animasyonunu_degistir(a, "saldiri");
}

// Back to walking at once, for a listed animated unit.
inline void yuruyuse_don(Zarvenik& oyun, Asker& a)
{
    if (oyun.askerler_icinde_mi(&a) && animasyonlu(oyun, a))
        oyun._asker_animasyonunu_degistir(a, "yurume");
}

// Whether a cell number lies on the board.
inline bool hucrede_mi(int konum)
{
    return konum >= 1 && konum <= SLOT_KONUM_SAYISI;
}

// A living enemy of `taraf` on that lane and cell (a dying one there does not count), or null.
inline std::shared_ptr<Asker> hucredeki_dusman(const Zarvenik& oyun, int slot, int konum, std::string_view taraf)
{
    for (const std::shared_ptr<Asker>& a : oyun.askerler) {
        if (a && a->slot == slot && a->konum == konum && !a->oluyor && a->taraf != taraf)
            return a;
    }
    return nullptr;
}

// Up to `adet` living enemies of `asker` within its range in cells, in any lane: nearest first, its own lane
// first at equal distance, then spawn order.
std::vector<std::shared_ptr<Asker>> en_yakin_dusmanlar(const std::vector<std::shared_ptr<Asker>>& askerler,
                                                       const Asker& asker, std::size_t adet);

// The other side's key.
inline std::string_view karsi_taraf(std::string_view taraf)
{
    return taraf == "kale" ? std::string_view("portal") : std::string_view("kale");
}

} // namespace oyun::yetenek
