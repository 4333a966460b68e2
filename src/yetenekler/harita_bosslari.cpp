// Map bosses: the cobra with its small cobras, outbreak and poison, the lion pack's roar and hunting heal, the
// boar herd's damage window and reflection, the gorilla troop's three-lane attack and monkeys, and the ant
// colony's reinforcements and death transfer.
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace oyun {

// Type tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;
using yetenek::bu_tur_sahada;
using yetenek::hala_sahada;
using yetenek::hucrede_mi;
using yetenek::saldiriya_gec;

namespace {

// Periods are counted on the cobra's own counter: small cobras on 7, 14, 21, the outbreak on 10,
// 20, 30, and both on 70.
constexpr int KOBRA_KUCUK_KOBRA_PERIYODU = 7;
constexpr int KOBRA_SALGIN_PERIYODU = 10;
// Used twice: as the hit the outbreak deals at once and as the amount each later poison tick
// takes.
constexpr int KOBRA_ZEHIR_HASARI = 4;
constexpr int KUCUK_KOBRA_OLUM_HASARI = 5;
// The lane the cobra stands on; the portal shooter prefers lanes near it.
constexpr int KOBRA_SERIDI = 3;
// Measured against the battle's turn number, bot_turu, not a counter on the lion.
constexpr int ASLAN_KUKREME_PERIYODU = 7;
constexpr int DOMUZ_YANSITMA_MESAFESI = 2;
constexpr int GORIL_MAYMUN_MESAFESI = 3;

constexpr double BOSS_VURUS_BEKLEMESI = 0.12;

// Split from the poison check so that only a death pays for a coroutine frame. The pointer is
// taken by value, so the unit stays alive across the wait.
motor::Task<bool> zehir_olumu(Zarvenik& oyun, std::shared_ptr<Asker> asker)
{
    co_await oyun._askeri_oldur(asker, "Kobra zehrinden asker öldü:");
    co_return true;
}

// Health taken straight, past armour, guard and aura, unseen by the report and the damage records.
motor::Task<void> dogrudan_hasar(Zarvenik& oyun, std::shared_ptr<Asker> hedef, int miktar, const char* olum_yazisi)
{
    // Health may drop below zero here. Anything at or under zero goes to the death path, and only
    // a survivor gets its text refreshed.
    hedef->can -= miktar;
    if (hedef->can <= 0)
        co_await oyun._askeri_oldur(hedef, olum_yazisi);
    else
        oyun._asker_yazisini_guncelle(*hedef);
}

// Runs only on outbreak counts. On count 70 the small cobras enter first, and the outbreak passes
// them by because it strikes the "kale" side alone.
motor::Task<void> kobra_ozel_turu(Zarvenik& oyun, std::shared_ptr<Asker> kobra, bool kucuk_kobralar)
{
    // Small cobras come first when both fall on one count.
    if (kucuk_kobralar)
        oyun._kobra_kucuk_kobralari_cikar();
    co_await oyun._kobra_haritaya_zehir_salgini_yap(kobra);
}

// The target list is owned by value because it must outlive the caller across the waits. Each
// target takes the full miktar; it is not shared out among them.
motor::Task<bool> domuz_yansitmasi(Zarvenik& oyun, std::shared_ptr<Asker> domuz,
                                   std::vector<std::shared_ptr<Asker>> hedefler, int miktar)
{
    saldiriya_gec(oyun, *domuz);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        // Every hit and pause lets the battle go on, so the end of the game and the boar's
        // presence are tested again before each target.
        if (oyun.oyun_bitti || !oyun.askerler_icinde_mi(domuz.get()))
            co_return true;
        co_await oyun._kizilkan_domuz_yansitma_hasarini_uygula(domuz, hedef, miktar);
        co_await oyun._tur_bekle(BOSS_VURUS_BEKLEMESI);
    }
    // The boar may have left the field during the last wait; a removed unit must not be sent back
    // to walking.
    if (oyun.askerler_icinde_mi(domuz.get())) {
        oyun._yurumeye_don_baslat(domuz);
        oyun._asker_yazisini_guncelle(*domuz);
    }
    co_return true;
}

// The flag alone only says that some map boss is active, so the type is tested too.
bool karinca_savasi_mi(const Zarvenik& oyun)
{
    return oyun.harita_bossu_aktif && oyun.aktif_harita_boss_turu == "kizilkan_karinca";
}

} // namespace

// ---- Finders of the map-boss battle ----

std::shared_ptr<Asker> Zarvenik::_harita_boss_hedef_bul(const std::shared_ptr<Asker>& boss)
{
    if (!boss)
        return nullptr;
    const int menzil = boss->menzil;
    std::shared_ptr<Asker> en_iyi;
    int en_iyi_uzaklik = 0, en_iyi_serit_farki = 0;
    // Nearest to the portal first, then nearest to the cobra's lane; equals keep list order.
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a->oluyor || a->taraf != "kale"sv)
            continue;
        // Distance is measured from the portal edge, not from the boss's own cell: a unit on the
        // last cell is at 1, one on the cell before it at 2.
        const int uzaklik = SLOT_KONUM_SAYISI + 1 - a->konum;
        if (uzaklik > menzil)
            continue;
        const int serit_farki = std::abs(a->slot - KOBRA_SERIDI);
        // At equal distance, units on lanes 1 and 4 differ from lane 3 by 2 and 1, so lane 4 wins.
        // Lanes 2 and 4 both differ by 1, and the >= keeps the one found first.
        if (en_iyi && (uzaklik > en_iyi_uzaklik || (uzaklik == en_iyi_uzaklik && serit_farki >= en_iyi_serit_farki)))
            continue;
        en_iyi = a;
        en_iyi_uzaklik = uzaklik;
        en_iyi_serit_farki = serit_farki;
    }
    return en_iyi;
}

// Searches from the portal end towards cell 1, so the result is the free cell nearest the portal,
// or -1 when the lane is full. Callers must test for that before spawning.
int Zarvenik::_harita_boss_portal_spawn_konumu_bul(int slot_no)
{
    for (int konum = SLOT_KONUM_SAYISI; konum >= 1; --konum) {
        if (!_slot_dolu_mu(slot_no, konum))
            return konum;
    }
    return -1;
}

// ---- Cobra ----

motor::Task<void> Zarvenik::_kizilkan_kobra_ozel_tur_baslat(const std::shared_ptr<Asker>& kobra)
{
    if (!bu_tur_sahada(*this, kobra, "kizilkan_kobra_yilani"sv))
        return {};
    // Raised before the tests, so the first turn counts as 1. A count of 0 would divide evenly by
    // both periods and set off both abilities at once.
    const int n = ++kobra->kobra_tur_sayaci;
    const bool kucuk_kobralar = n % KOBRA_KUCUK_KOBRA_PERIYODU == 0;
    if (n % KOBRA_SALGIN_PERIYODU == 0)
        return kobra_ozel_turu(*this, kobra, kucuk_kobralar);
    // Spawning waits for nothing, so a count such as 7 is handled here without a coroutine. On 70
    // the branch above has already taken over, and the small cobras are not spawned twice.
    if (kucuk_kobralar)
        _kobra_kucuk_kobralari_cikar();
    return {};
}

void Zarvenik::_kobra_kucuk_kobralari_cikar()
{
    for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
        const int konum = _harita_boss_portal_spawn_konumu_bul(slot);
        // A full lane is skipped without holding back the others.
        if (konum > 0)
            _asker_cikar("kucuk_kobra", slot, "portal", 1, konum);
    }
}

motor::Task<void> Zarvenik::_kobra_haritaya_zehir_salgini_yap(std::shared_ptr<Asker> kobra)
{
    if (!kobra)
        co_return;
    // Deaths inside the loop can change askerler while this coroutine waits, which would break
    // iteration over the live list. The copy also keeps each unit alive until its turn comes, when
    // its presence is tested afresh.
    const std::vector<std::shared_ptr<Asker>> kopya = askerler;
    for (const std::shared_ptr<Asker>& a : kopya) {
        if (!a || a->taraf != "kale"sv || !hala_sahada(*this, *a))
            continue;
        // Poison does not stack: a second outbreak sets it to the same amount.
        a->kobra_zehirli = true;
        a->kobra_zehir_hasari = KOBRA_ZEHIR_HASARI;
        // The outbreak hurts at once as well as poisoning: a unit with 10 health drops to 6 now
        // and loses 4 more at its next poison check.
        co_await dogrudan_hasar(*this, a, KOBRA_ZEHIR_HASARI, "Kobra salgınında asker öldü:");
    }
}

motor::Task<bool> Zarvenik::_kobra_zehir_hasarini_uygula(const std::shared_ptr<Asker>& asker)
{
    // Asked of every unit at the start of its place in every pass: a unit that survives needs no frame.
    if (!asker || !asker->kobra_zehirli || asker->oluyor)
        return {};
    // A poisoned unit loses at least 1, even if its stored amount is zero or negative.
    asker->can -= std::max(1, asker->kobra_zehir_hasari);
    if (asker->can > 0) {
        _asker_yazisini_guncelle(*asker);
        return {};
    }
    // Reached only at zero health or less: with 4 health and 4 poison the unit dies, with 5 it
    // lives on with 1.
    return zehir_olumu(*this, asker);
}

motor::Task<> Zarvenik::_kucuk_kobra_olum_hasarini_ver(std::shared_ptr<Asker> olen_kobra)
{
    // The dead cobra's lane and cell are the centre of the blast, so they must still hold their
    // values when this is called.
    if (!olen_kobra || olen_kobra->slot <= 0 || olen_kobra->konum <= 0 || olen_kobra->taraf.empty())
        co_return;
    // The lane above, its own lane (behind, then in front, in cell order), the lane below.
    for (int ds = -1; ds <= 1; ++ds) {
        const int slot = olen_kobra->slot + ds;
        if (slot < 1 || slot > aktif_savas_slot_sayisi)
            continue;
        for (int dk = -1; dk <= 1; ++dk) {
            const int konum = olen_kobra->konum + dk;
            // Skips the cobra's own cell and cells off the lane's ends. A cobra on lane 1, cell 4
            // has no lane 0, which leaves cells 3 and 5 of its own lane and 3, 4 and 5 of lane 2.
            if ((ds == 0 && dk == 0) || !hucrede_mi(konum))
                continue;
            // Looked up cell by cell just before the hit, because an earlier death in this loop
            // may have changed who stands where.
            std::shared_ptr<Asker> komsu = _asker_bul(slot, konum);
            if (!komsu || komsu->taraf == olen_kobra->taraf || !hala_sahada(*this, *komsu))
                continue;
            co_await dogrudan_hasar(*this, komsu, KUCUK_KOBRA_OLUM_HASARI, "Küçük kobra zehrinden asker öldü:");
        }
    }
}

// ---- Lion pack ----

bool Zarvenik::_kizilkan_aslan_ana_aslan_mi(const Asker& aslan)
{
    if (aslan.tur != "kizilkan_aslan"sv)
        return false;
    // The main lion is the living one on the lowest lane, worked out afresh on each call. When it
    // dies, the next lowest takes the role without any handover.
    return std::none_of(askerler.begin(), askerler.end(), [&](const std::shared_ptr<Asker>& a) {
        return a && a.get() != &aslan && !a->oluyor && a->tur == "kizilkan_aslan"sv && a->slot < aslan.slot;
    });
}

void Zarvenik::_kizilkan_aslan_kukreme_turunu_kontrol_et(const std::shared_ptr<Asker>& aslan)
{
    // Only the main lion roars, so a pack does not repeat the marking once per lion.
    if (!bu_tur_sahada(*this, aslan, "kizilkan_aslan"sv) || !_kizilkan_aslan_ana_aslan_mi(*aslan))
        return;
    if (bot_turu <= 0 || bot_turu % ASLAN_KUKREME_PERIYODU != 0)
        return;
    // The next two enemy turns; units that enter later are not hunted.
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a->oluyor || a->taraf != "kale"sv)
            continue;
        // A roar on turn 7 marks turns 8 and 9; the one on turn 14 overwrites them with 15 and 16.
        a->aslan_av_hali_baslama_turu = bot_turu + 1;
        a->aslan_av_hali_bitis_turu = bot_turu + 2;
    }
}

bool Zarvenik::_aslan_av_hali_aktif_mi(const Asker& hedef) const
{
    // Both ends are inclusive. A zero start or end means the unit was never marked, so it cannot
    // match any turn.
    return hedef.aslan_av_hali_baslama_turu > 0 && hedef.aslan_av_hali_bitis_turu > 0 &&
           hedef.aslan_av_hali_baslama_turu <= bot_turu && bot_turu <= hedef.aslan_av_hali_bitis_turu;
}

void Zarvenik::_kizilkan_aslan_av_oldurduyse_can_yenile(Asker& aslan, Asker& hedef)
{
    // Asked on every kill: the type test settles nearly all of them.
    if (aslan.tur != "kizilkan_aslan"sv || !hala_sahada(*this, aslan) || !_aslan_av_hali_aktif_mi(hedef))
        return;
    // The heal is based on the victim's full health, since its current health may already be spent
    // by the kill. Current health is only a fallback when no maximum is set.
    const int taban = hedef.max_can > 0 ? hedef.max_can : hedef.can;
    if (taban <= 0)
        return;
    const int onceki = aslan.can;
    // A victim with 30 maximum health is worth 15. A lion at 90 of 100 stops at 100, and the
    // report below gets the 10 really gained, not 15.
    aslan.can = std::min(aslan.max_can, aslan.can + yetenek::tavan(taban / 2.0));
    if (aslan.can > onceki)
        _savas_raporu_iyilesme_kaydet(aslan, aslan.can - onceki);
    _asker_yazisini_guncelle(aslan);
}

// ---- Boar herd ----

void Zarvenik::_kizilkan_domuz_hasar_kaydi_yap(Asker& hedef, int miktar)
{
    // Damage counts only while the boar's recording flag is up; hits outside that window leave the
    // total alone.
    if (miktar > 0 && hedef.domuz_yansitma_hasari_kaydet && hedef.tur == "kizilkan_domuz"sv)
        hedef.domuz_5_tur_hasari += miktar;
}

std::vector<std::shared_ptr<Asker>> Zarvenik::_kizilkan_domuz_yansitma_hedefleri_bul(const std::shared_ptr<Asker>& domuz)
{
    std::vector<std::shared_ptr<Asker>> hedefler;
    if (!domuz)
        return hedefler;
    for (int d = 1; d <= DOMUZ_YANSITMA_MESAFESI; ++d) {
        // Cells are taken along the facing, nearest first: from cell 6 with yon -1 these are 5 and
        // 4.
        const int konum = domuz->konum + domuz->yon * d;
        if (!hucrede_mi(konum))
            continue;
        if (std::shared_ptr<Asker> hedef = yetenek::hucredeki_dusman(*this, domuz->slot, konum, domuz->taraf))
            hedefler.push_back(std::move(hedef));
    }
    return hedefler;
}

motor::Task<bool> Zarvenik::_kizilkan_domuz_5_tur_hasari_yansit(std::shared_ptr<Asker> domuz)
{
    if (!bu_tur_sahada(*this, domuz, "kizilkan_domuz"sv))
        return {};
    // The total is read before it is cleared, and the window closes before any early return, so
    // old damage cannot leak into the next one.
    const int toplam = domuz->domuz_5_tur_hasari;
    domuz->domuz_5_tur_hasari = 0;
    domuz->domuz_yansitma_hasari_kaydet = false;
    if (toplam <= 0)
        return {};
    std::vector<std::shared_ptr<Asker>> hedefler = _kizilkan_domuz_yansitma_hedefleri_bul(domuz);
    // Nobody in front: the recorded damage is lost.
    if (hedefler.empty())
        return {};
    // Half of the total goes to each target: 40 recorded means 20 for one enemy, and 20 each for
    // two.
    return domuz_yansitmasi(*this, std::move(domuz), std::move(hedefler), yetenek::tavan(toplam / 2.0));
}

motor::Task<void> Zarvenik::_kizilkan_domuz_yansitma_hasarini_uygula(std::shared_ptr<Asker> domuz,
                                                                     std::shared_ptr<Asker> hedef, int hasar_miktari)
{
    if (!domuz || !hedef || hasar_miktari <= 0 || !askerler_icinde_mi(domuz.get()) || !hala_sahada(*this, *hedef))
        return {};
    // The direct damage below bypasses the damage records, so this one is written by hand while
    // the target is still on the field.
    _zirhli_ork_hasar_kaydi_yap(*hedef, hasar_miktari);
    return dogrudan_hasar(*this, std::move(hedef), hasar_miktari, "Kızılkan Domuz yansıtmasında asker öldü:");
}

// ---- Gorilla troop ----

std::vector<std::shared_ptr<Asker>> Zarvenik::_kizilkan_goril_hedefleri_bul(const std::shared_ptr<Asker>& goril)
{
    std::vector<std::shared_ptr<Asker>> hedefler;
    if (!goril)
        return hedefler;
    // Only the cell directly ahead counts, on the gorilla's lane and the two beside it. If it lies
    // off the lane, no lane can have a target.
    const int konum = goril->konum + goril->yon;
    if (!hucrede_mi(konum))
        return hedefler;
    for (int slot = goril->slot - 1; slot <= goril->slot + 1; ++slot) {
        if (slot < 1 || slot > aktif_savas_slot_sayisi)
            continue;
        std::shared_ptr<Asker> hedef = yetenek::hucredeki_dusman(*this, slot, konum, goril->taraf);
        // A unit returned for more than one lane is listed once, so it is not struck twice in the
        // same attack.
        if (hedef && std::find(hedefler.begin(), hedefler.end(), hedef) == hedefler.end())
            hedefler.push_back(std::move(hedef));
    }
    return hedefler;
}

motor::Task<bool> Zarvenik::_kizilkan_goril_uc_slot_saldirisi_yap(std::shared_ptr<Asker> goril)
{
    if (!bu_tur_sahada(*this, goril, "kizilkan_goril"sv))
        co_return false;
    // Targets are fixed before the first blow; units that step into reach during the attack are
    // not added.
    const std::vector<std::shared_ptr<Asker>> hedefler = _kizilkan_goril_hedefleri_bul(goril);
    if (hedefler.empty())
        co_return false;
    saldiriya_gec(*this, *goril);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun_bitti || !askerler_icinde_mi(goril.get()))
            co_return true;
        // An earlier blow or counter-attack may have removed this target in the meantime.
        if (!askerler_icinde_mi(hedef.get()))
            continue;
        const int hasar = co_await _askere_duz_hasar_uygula(goril, hedef, "Kızılkan Goril saldırısında asker öldü:");
        if (!askerler_icinde_mi(goril.get()))
            co_return true;
        // A target gone from the list counts as killed and brings a monkey. A survivor may strike
        // back with the damage it took, and that can remove the gorilla, which the tests at the
        // loop's head and after it catch.
        if (!askerler_icinde_mi(hedef.get()))
            _kizilkan_goril_oldurduyse_maymun_cikar(goril);
        else
            co_await _karsi_saldiri_kontrol_et(hedef, goril, hasar);
        co_await _tur_bekle(BOSS_VURUS_BEKLEMESI);
    }
    if (askerler_icinde_mi(goril.get()))
        _yurumeye_don_baslat(goril);
    co_return true;
}

int Zarvenik::_kizilkan_goril_maymun_spawn_konumu_bul(const Asker& goril)
{
    for (int k = 1; k <= GORIL_MAYMUN_MESAFESI; ++k) {
        // Counts backwards from the facing: at cell 5 with yon -1 it tries 6, 7 and 8 and takes
        // the first free one. With none free the kill brings no monkey.
        const int konum = goril.konum - goril.yon * k;
        if (hucrede_mi(konum) && !_slot_dolu_mu(goril.slot, konum))
            return konum;
    }
    return -1;
}

void Zarvenik::_kizilkan_goril_oldurduyse_maymun_cikar(const std::shared_ptr<Asker>& goril)
{
    if (!goril || goril->tur != "kizilkan_goril"sv || !askerler_icinde_mi(goril.get()))
        return;
    const int konum = _kizilkan_goril_maymun_spawn_konumu_bul(*goril);
    // A gorilla without a side gets its monkey on the portal's.
    if (konum > 0)
        _asker_cikar("kucuk_maymun", goril->slot, goril->taraf.empty() ? "portal" : goril->taraf, 1, konum);
}

// ---- Ant colony ----

bool Zarvenik::_kizilkan_karinca_slotta_yeni_karinca_cikar(int slot_no)
{
    if (!karinca_savasi_mi(*this) || slot_no < 1 || slot_no > aktif_savas_slot_sayisi)
        return false;
    // Counts the ants spawned on this lane, not those alive: a death frees no place under the cap.
    const std::int64_t cikan = karinca_slot_cikan_sayilari.get_int(slot_no, 0);
    if (cikan >= KIZILKAN_KARINCA_SLOT_BASINA_TOPLAM || _slot_dolu_mu(slot_no, SLOT_KONUM_SAYISI))
        return false;
    karinca_slot_cikan_sayilari.set(slot_no, cikan + 1);
    _asker_cikar("kizilkan_karinca", slot_no, "portal", 1, SLOT_KONUM_SAYISI);
    return true;
}

void Zarvenik::_kizilkan_karinca_takviye_kontrol_et()
{
    if (!karinca_savasi_mi(*this))
        return;
    // Each call adds at most one ant per lane, since all of them enter through the same portal
    // cell.
    for (int slot = 1; slot <= aktif_savas_slot_sayisi; ++slot)
        _kizilkan_karinca_slotta_yeni_karinca_cikar(slot);
}

motor::Task<void> Zarvenik::_kizilkan_karinca_olum_aktarimini_yap(std::shared_ptr<Asker> olen_karinca)
{
    // Asked on every kill by an ordinary hit; nothing here waits, so no frame is made.
    if (!olen_karinca || olen_karinca->tur != "kizilkan_karinca"sv)
        return {};
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a == olen_karinca || a->oluyor || a->slot != olen_karinca->slot || a->tur != "kizilkan_karinca"sv)
            continue;
        // The bonus is added for good and piles up: of three ants on a lane, the last one left has
        // received it twice.
        a->hasar += KIZILKAN_KARINCA_OLUM_HASAR_ARTISI;
        _asker_yazisini_guncelle(*a);
    }
    _slot_gorunumunu_guncelle();
    return {};
}

} // namespace oyun
