// Helpers shared by the race abilities: the report sources of effects that have no unit, the volley's targets.
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace oyun::yetenek {

const Asker& rapor_kaynagi(std::string_view taraf, std::string_view tur)
{
    // A handful of kinds ever exist (two sides times the aura, the burn and the rain); each is built once, so
    // the hot path never builds a record just to name a report row.
    static std::vector<std::unique_ptr<Asker>> kaynaklar;
    for (const std::unique_ptr<Asker>& k : kaynaklar) {
        if (k->taraf == taraf && k->tur == tur)
            return *k;
    }
    auto yeni = std::make_unique<Asker>();
    yeni->taraf = std::string(taraf);
    yeni->tur = std::string(tur);
    kaynaklar.push_back(std::move(yeni));
    return *kaynaklar.back();
}

std::vector<std::shared_ptr<Asker>> en_yakin_dusmanlar(const std::vector<std::shared_ptr<Asker>>& askerler,
                                                       const Asker& asker, std::size_t adet)
{
    std::vector<std::shared_ptr<Asker>> hedefler;
    if (asker.menzil < 1)
        return hedefler;
    struct Aday
    {
        int uzaklik;
        bool baska_serit;
        std::shared_ptr<Asker> asker;
    };
    std::vector<Aday> adaylar;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a->taraf == asker.taraf || a->oluyor)
            continue;
        // Cells only, ahead or behind, in any lane.
        const int uzaklik = std::abs(a->konum - asker.konum);
        if (uzaklik <= asker.menzil)
            adaylar.push_back({uzaklik, a->slot != asker.slot, a});
    }
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& x, const Aday& y) {
        return x.uzaklik != y.uzaklik ? x.uzaklik < y.uzaklik : (!x.baska_serit && y.baska_serit);
    });
    for (std::size_t i = 0; i < adaylar.size() && i < adet; ++i)
        hedefler.push_back(std::move(adaylar[i].asker));
    return hedefler;
}

} // namespace oyun::yetenek
