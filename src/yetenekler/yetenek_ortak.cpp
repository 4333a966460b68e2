// Helpers shared by the race abilities: the report sources of effects that have no unit.
#include "yetenekler/yetenek_ortak.hpp"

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

} // namespace oyun::yetenek
