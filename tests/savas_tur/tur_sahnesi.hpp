// Test scenes of the turn loop: a battle scene without its start-up that logs every hook it reaches.
#pragma once

#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace oyun_test {

using oyun::Asker;

// A unit placed by hand (not through the spawn), tagged by its icon for the logs.
inline std::shared_ptr<Asker> birim(const std::string& etiket, const std::string& taraf, int slot, int konum,
                                    int can = 20, int hasar = 4, int zirh = 0, int menzil = 1,
                                    int hareket = 1)
{
    auto a = std::make_shared<Asker>();
    a->ikon = etiket;
    // The type carries a prefix that the tag lacks: birim("a", ...) has ikon "a" and tur "test_a".
    // A map keyed by this type needs "test_a", while kirilan_kancalar is matched against the bare
    // "a".
    a->tur = "test_" + etiket;
    a->taraf = taraf;
    a->slot = slot;
    a->konum = konum;
    // Facing depends on the exact text of the side: "portal" gives -1, and whatever else is
    // passed, a misspelling included, gives 1.
    a->yon = taraf == "portal" ? -1 : 1;
    // The unit starts at full health; a test that needs a wounded one lowers can afterwards and
    // leaves max_can alone.
    a->can = a->max_can = can;
    a->hasar = hasar;
    a->zirh = zirh;
    a->menzil = menzil;
    a->hareket = hareket;
    return a;
}

// A battle scene for tests: no start-up sequence, stars and costs given by the test, and a log of the hooks.
class KayitciSahne : public oyun::Zarvenik
{
public:
    // Entries stand in the order in which the hooks ran. Nothing in this class empties the list,
    // so a test that plays several turns finds the earlier ones still in it unless it clears them
    // itself.
    std::vector<std::string> kayit;
    std::map<std::string, int> yildizlar;  // player's stars by type (1 when not listed)
    std::map<std::string, int> maliyetler; // energy costs by type (1 when not listed)
    // The key is the full method name with its leading underscore, because KAYITCI_BOOL looks it
    // up as #AD; the value is compared with the unit's ikon. A hook holds one tag at a time, so a
    // second assignment to the same key replaces the first.
    std::map<std::string, std::string>
        kirilan_kancalar; // hook name to the unit tag for which it answers true

    void yaz(const std::string& olay) { kayit.push_back(olay); }
    void yaz(const std::string& kanca, const std::shared_ptr<Asker>& a)
    {
        // A null unit is logged as "-" instead of being dereferenced, so the entry is
        // "_boss_ozel_tur_baslat:a" for unit a and "_boss_ozel_tur_baslat:-" for none.
        yaz(kanca + ":" + (a ? a->ikon : "-"));
    }
    bool kirilsin_mi(const std::string& kanca, const std::shared_ptr<Asker>& a) const
    {
        auto it = kirilan_kancalar.find(kanca);
        // The order of the tests matters: the iterator is checked before it is read, and the
        // pointer before its ikon. An unlisted hook, a null unit or another tag gives false, while
        // units that share a tag all get true.
        return it != kirilan_kancalar.end() && a && it->second == a->ikon;
    }
    // Log entries that start with `on`.
    std::vector<std::string> suzulmus(const std::string& on) const
    {
        std::vector<std::string> s;
        // rfind with position 0 can match at the very start only, so this is a prefix test. Short
        // prefixes catch more than one hook: "elf_aurasi" also selects "elf_aurasi_tur_etkisi" and
        // "elf_aurasini_aktif_et:2".
        for (const std::string& k : kayit)
            if (k.rfind(on, 0) == 0)
                s.push_back(k);
        return s;
    }

    int _asker_yildizi_al(const std::string& t) override
    {
        // Looking up with find keeps an unlisted type out of the map and lets it fall back to 1,
        // where operator[] would insert a 0. A listed 0 is returned as it is.
        auto it = yildizlar.find(t);
        return it == yildizlar.end() ? 1 : it->second;
    }
    int _asker_enerji_maliyetini_al(const std::string& t) override
    {
        auto it = maliyetler.find(t);
        return it == maliyetler.end() ? 1 : it->second;
    }

    void _elf_aurasi_tur_baslat(const std::string& taraf) override { yaz("elf_aurasi_tur_baslat:" + taraf); }
    void _asi_elf_aurasini_uygula() override { yaz("asi_elf_aurasi"); }
    motor::Task<void> _nekromansir_tur_baslat(std::string taraf) override
    {
        // The entry is written inside the coroutine body, so it shows that the body ran and not
        // merely that the call was made. The base version is not called.
        yaz("nekromansir:" + taraf);
        co_return;
    }

// Defines a coroutine override that logs its own name and unit, then answers from kirilan_kancalar
// without running the base effect. The coroutine frame holds just a reference to the caller's
// shared_ptr, so that pointer must stay alive until the body has run.
#define KAYITCI_BOOL(AD)                                                                                     \
    motor::Task<bool> AD(const std::shared_ptr<Asker>& a) override                                           \
    {                                                                                                        \
        yaz(#AD, a);                                                                                         \
        co_return kirilsin_mi(#AD, a);                                                                       \
    }
// The variant for hooks without an answer: it logs and finishes, so an entry in kirilan_kancalar
// under such a name has no effect.
#define KAYITCI_BOS(AD)                                                                                      \
    motor::Task<void> AD(const std::shared_ptr<Asker>& a) override                                           \
    {                                                                                                        \
        yaz(#AD, a);                                                                                         \
        co_return;                                                                                           \
    }
    // These log names keep the underscore, as in "_tokatci_ozel_tur_baslat:a", unlike the shorter
    // names typed by hand further down. A filter passed to suzulmus has to follow the same
    // spelling.
    KAYITCI_BOOL(_kobra_zehir_hasarini_uygula)
    KAYITCI_BOOL(_kul_yanigi_hasarini_uygula)
    KAYITCI_BOOL(_dehset_altinda_rastgele_saldir)
    KAYITCI_BOS(_olu_saman_tur_etkisini_uygula)
    KAYITCI_BOS(_ruh_emici_tur_etkisini_uygula)
    KAYITCI_BOS(_dehset_lordu_ozel_tur_baslat)
    KAYITCI_BOS(_azap_lordu_ozel_tur_baslat)
    KAYITCI_BOOL(_boss_ozel_tur_baslat)
    KAYITCI_BOOL(_atli_ork_ozel_tur_baslat)
    KAYITCI_BOS(_tecrubeli_ork_ozel_tur_baslat)
    KAYITCI_BOOL(_atli_okcu_ozel_tur_baslat)
    KAYITCI_BOOL(_tokatci_ozel_tur_baslat)
    KAYITCI_BOOL(_uc_yildiz_ozel_tur_baslat)
    KAYITCI_BOS(_uc_yildiz_ozel_tur_bitir)
    KAYITCI_BOOL(_yasli_agac_ozel_tur_baslat)
#undef KAYITCI_BOOL
#undef KAYITCI_BOS

    void _zirhli_ork_tur_sayaci_arttir(Asker& a) override
    {
        // Logging comes before the base call, so entries caused by the real counter step would
        // follow this one.
        yaz("zirhli_sayac:" + a.ikon);
        Zarvenik::_zirhli_ork_tur_sayaci_arttir(a);
    }
    bool _asker_korku_altinda_mi(Asker& a) override
    {
        yaz("korku:" + a.ikon);
        // The answer is read straight from the unit's counter and leaves it unchanged: 2 gives
        // true, 0 gives false. A test controls fear by setting korku_turu.
        return a.korku_turu > 0;
    }
    bool _asker_hareket_kilitli_mi(Asker& a) override
    {
        yaz("kilit:" + a.ikon);
        return a.hareket_kilit_turu > 0;
    }
    void _zirhli_ork_tur_sonu_iyilesme_kontrol_et(const std::shared_ptr<Asker>& a) override
    {
        yaz("zirhli_iyilesme", a);
        Zarvenik::_zirhli_ork_tur_sonu_iyilesme_kontrol_et(a);
    }

    void _kale_tekrar_kaydet() override
    {
        yaz("kale_tekrar_kaydet");
    }
    void _test_bot_askerlerini_cikar(const std::string& taraf) override
    {
        yaz("test_bot_askerleri:" + taraf);
    }
    void _test_bot_enerjilerini_arttir() override
    {
        yaz("test_bot_enerjileri");
    }
    void _viking_ofke_sayacini_azalt(const std::string& taraf) override
    {
        yaz("viking_ofke:" + taraf);
    }
    motor::Task<void> _fransiz_kaos_tur_baslat(std::string taraf) override
    {
        yaz("fransiz_kaos:" + taraf);
        co_return;
    }
    void _elf_aurasini_aktif_et(int yildiz) override
    {
        yaz("elf_aurasini_aktif_et:" + std::to_string(yildiz));
    }
    void _elf_aurasi_tur_etkisini_uygula() override
    {
        yaz("elf_aurasi_tur_etkisi");
    }
    void _slot_gorunumunu_guncelle() override
    {
        yaz("slot_gorunumu");
    }
    void _asker_cikar(const std::string& t, int slot, const std::string& taraf, int yildiz, int ozel) override
    {
        // The entry reads type@slot*stars, for example "asker_cikar:test_a@2*3". Side and ozel are
        // left out, so spawns that differ only in those look alike in the log. The real spawn then
        // runs.
        yaz("asker_cikar:" + t + "@" + std::to_string(slot) + "*" + std::to_string(yildiz));
        Zarvenik::_asker_cikar(t, slot, taraf, yildiz, ozel);
    }
    void _bot_dalgasini_cikar() override
    {
        yaz("bot_dalgasi");
        Zarvenik::_bot_dalgasini_cikar();
    }
    void _enerji_arttir(int miktar) override
    {
        // This records the amount asked for, before the base method handles it, and not the energy
        // that results.
        yaz("enerji_arttir:" + std::to_string(miktar));
        Zarvenik::_enerji_arttir(miktar);
    }
    bool _enerji_tukenmesi_savas_sonucunu_kontrol_et() override
    {
        // The entry means that the check was made; whether it ended the battle is told by the
        // returned value alone.
        yaz("enerji_tukenmesi");
        return Zarvenik::_enerji_tukenmesi_savas_sonucunu_kontrol_et();
    }
    void _kale_duello_bitir(const std::string& kazanan, const std::string& neden) override
    {
        yaz("kale_duello_bitir:" + kazanan + ":" + neden);
        // The base ending is replaced by these two flags, so the scene counts as finished with no
        // turn in progress, and the winner and reason can be read from the log.
        oyun_bitti = true;
        tur_isleniyor = false;
    }

protected:
    // The start-up sequence would build menus and play music; the turn tests need the bare battle.
    void _baslangic() override {}
};

} // namespace oyun_test
