// The ability tests' battle: a bare battle scene in fast mode with no waves, units placed through the spawn
// with their real stats, and turns played to the end within the call.
#pragma once

#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace yetenek_test {

using oyun::Asker;

class YetenekSahnesi : public oyun::Zarvenik
{
public:
    YetenekSahnesi(bool hizli = true)
    {
        kale_duello_hizli = hizli;
        aktif_oyuncu_irki = "ork";
    }

    // Draws of real numbers given by the test, in order; once they run out, the battle's own source.
    std::deque<double> olasiliklar;
    int olasilik_cekilisi = 0;
    double _kale_duello_olasilik() override
    {
        ++olasilik_cekilisi;
        if (olasiliklar.empty())
            return Zarvenik::_kale_duello_olasilik();
        const double d = olasiliklar.front();
        olasiliklar.pop_front();
        return d;
    }

    // A unit of that type through the spawn, standing still (it walks 0 cells) unless told otherwise.
    std::shared_ptr<Asker> koy(const std::string& tur, const std::string& taraf, int slot, int konum,
                               int yildiz = 1, int hareket = 0)
    {
        const std::size_t once = askerler.size();
        _asker_cikar(tur, slot, taraf, yildiz, konum);
        EXPECT_EQ(askerler.size(), once + 1) << tur << " @" << slot << "-" << konum;
        std::shared_ptr<Asker> a = askerler.back();
        a->hareket = hareket;
        return a;
    }
    // A unit that neither walks nor finds anything to strike, nor strikes back: a target only.
    std::shared_ptr<Asker> kukla(const std::string& taraf, int slot, int konum, int can = 1000, int zirh = 0)
    {
        std::shared_ptr<Asker> a = koy("azap", taraf, slot, konum);
        a->menzil = 0;
        a->karsi_saldiri = 0;
        a->can = a->max_can = can;
        a->zirh = zirh;
        return a;
    }

    void tur_oyna(int kac = 1)
    {
        for (int i = 0; i < kac; ++i) {
            motor::Task<void> t = tur_bitir();
            ASSERT_TRUE(t.done());
        }
    }

    // The living units of that type, in spawn order.
    std::vector<std::shared_ptr<Asker>> turdekiler(const std::string& tur) const
    {
        std::vector<std::shared_ptr<Asker>> bulunan;
        for (const auto& a : askerler)
            if (a->tur == tur && !a->oluyor)
                bulunan.push_back(a);
        return bulunan;
    }

    // A report row's counter ("kale:elf_aurasi", "iyilesme").
    std::int64_t rapor(const std::string& satir, const std::string& alan) const
    {
        return savas_raporu.get_dictionary(satir).get_int(alan, 0);
    }

protected:
    // The start-up would build menus and play music: these tests need the bare battle.
    void _baslangic() override {}
};

} // namespace yetenek_test
