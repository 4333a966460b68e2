// Targeting: a unit's ordinary target ahead of it in its lane, the enemy building's reach and the armoured
// orc that guards a soldier.
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <string_view>

namespace oyun {

// Type and side tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;

namespace {

// The nearest enemy ahead in the unit's own lane within `menzil` cells; allies in between do not block it.
std::shared_ptr<Asker> seritte_hedef_bul(Zarvenik& oyun, const Asker& a)
{
    if (a.taraf.empty() || a.slot <= 0 || a.konum <= 0 || a.yon == 0)
        return nullptr;
    for (int d = 1; d <= a.menzil; ++d) {
        const int hucre = a.konum + a.yon * d;
        if (hucre < 1 || hucre > SLOT_KONUM_SAYISI)
            break;
        std::shared_ptr<Asker> orada = oyun._asker_bul(a.slot, hucre);
        if (orada && orada->taraf != a.taraf)
            return orada;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Asker> Zarvenik::_hedef_bul(const std::shared_ptr<Asker>& asker)
{
    if (!asker)
        return nullptr;
    if (asker->tur == "kizilkan_akinci"sv)
        return _kizilkan_akinci_hedef_bul(asker);
    return seritte_hedef_bul(*this, *asker);
}

bool Zarvenik::_ana_bina_menzilinde_mi(const Asker& asker)
{
    // The left building counts as cell 0 and the right one as cell 14 in every lane.
    if (asker.konum <= 0)
        return false;
    if (asker.taraf == "kale"sv)
        return SLOT_KONUM_SAYISI + 1 - asker.konum <= asker.menzil;
    if (asker.taraf == "portal"sv)
        return asker.konum <= asker.menzil;
    return false;
}

std::shared_ptr<Asker> Zarvenik::_zirhli_ork_koruyucu_bul(const std::shared_ptr<Asker>& hedef)
{
    if (!hedef || hedef->tur == "zirhli_ork"sv)
        return nullptr;
    std::shared_ptr<Asker> en_yakin;
    int en_yakin_uzaklik = 0;
    for (const std::shared_ptr<Asker>& a : askerler) {
        // The cheap whole-number tests first: every hit of the battle asks this.
        if (!a || a->slot != hedef->slot || a->oluyor)
            continue;
        // Ahead of the guarded soldier in its own walking direction.
        const int uzaklik = (a->konum - hedef->konum) * hedef->yon;
        if (uzaklik <= 0 || (en_yakin && uzaklik >= en_yakin_uzaklik))
            continue;
        if (a->tur == "zirhli_ork"sv && a->taraf == hedef->taraf) {
            en_yakin = a;
            en_yakin_uzaklik = uzaklik;
        }
    }
    return en_yakin;
}

} // namespace oyun
