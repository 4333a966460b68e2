// Hook points of the turn loop, the attack and the single hit that later capabilities fill: each does nothing
// yet. The coroutine hooks return an empty task, awaited without a frame; the pass reads an empty bool
// answer as false.
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

namespace oyun {

// ---- Per-unit hooks of a pass ----

motor::Task<bool> Zarvenik::_kobra_zehir_hasarini_uygula(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_boss_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_kizilkan_kobra_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}

// ---- Turn-level hooks ----

void Zarvenik::_viking_ofke_sayacini_azalt(const std::string&) {}
void Zarvenik::_kale_baskini_dalgasini_cikar() {}
void Zarvenik::_kizilkan_karinca_takviye_kontrol_et() {}

// ---- Attack and hit hooks ----

void Zarvenik::_kizilkan_oldurduyse_okcu_cikar(const std::shared_ptr<Asker>&) {}
motor::Task<void> Zarvenik::_kizilkan_akinci_cift_slot_saldiri_yap(std::shared_ptr<Asker>)
{
    return {};
}
motor::Task<bool> Zarvenik::_kizilkan_goril_uc_slot_saldirisi_yap(std::shared_ptr<Asker>)
{
    co_return false;
}
void Zarvenik::_kizilkan_aslan_av_oldurduyse_can_yenile(Asker&, Asker&) {}
void Zarvenik::_kizilkan_domuz_hasar_kaydi_yap(Asker&, int) {}
motor::Task<void> Zarvenik::_kizilkan_karinca_olum_aktarimini_yap(std::shared_ptr<Asker>)
{
    return {};
}
void Zarvenik::_viking_savasci_oldurduyse_ofke_yay(Asker&) {}

} // namespace oyun
