// Hook points of the turn loop, the attack and the single hit that later capabilities fill: each does nothing
// yet. The coroutine hooks return an empty task, awaited without a frame; the pass reads an empty bool
// answer as false.
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

namespace oyun {

// ---- Side-level hooks of a pass ----

void Zarvenik::_asi_elf_aurasini_uygula() {}
void Zarvenik::_elf_aurasi_tur_baslat(const std::string&) {}
motor::Task<void> Zarvenik::_nekromansir_tur_baslat(std::string)
{
    return {};
}

// ---- Per-unit hooks of a pass ----

motor::Task<bool> Zarvenik::_kobra_zehir_hasarini_uygula(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_kul_yanigi_hasarini_uygula(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_dehset_altinda_rastgele_saldir(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_olu_saman_tur_etkisini_uygula(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_ruh_emici_tur_etkisini_uygula(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_dehset_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_azap_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
bool Zarvenik::_asker_korku_altinda_mi(Asker&)
{
    return false;
}
bool Zarvenik::_asker_hareket_kilitli_mi(Asker&)
{
    return false;
}
motor::Task<bool> Zarvenik::_boss_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_atli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_tecrubeli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_atli_okcu_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_tokatci_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_uc_yildiz_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_uc_yildiz_ozel_tur_bitir(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<bool> Zarvenik::_yasli_agac_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}
motor::Task<void> Zarvenik::_kizilkan_kobra_ozel_tur_baslat(const std::shared_ptr<Asker>&)
{
    return {};
}

// ---- Turn-level hooks ----

void Zarvenik::_kale_tekrar_kaydet() {}
void Zarvenik::_test_bot_askerlerini_cikar(const std::string&) {}
void Zarvenik::_test_bot_enerjilerini_arttir() {}
void Zarvenik::_test_bot_savas_durumlarini_hazirla() {}
void Zarvenik::_viking_ofke_sayacini_azalt(const std::string&) {}
motor::Task<void> Zarvenik::_fransiz_kaos_tur_baslat(std::string)
{
    return {};
}
void Zarvenik::_elf_aurasini_aktif_et(int) {}
void Zarvenik::_elf_aurasi_tur_etkisini_uygula() {}
void Zarvenik::_kale_baskini_dalgasini_cikar() {}
void Zarvenik::_kizilkan_karinca_takviye_kontrol_et() {}

// ---- Attack and hit hooks ----

void Zarvenik::_elf_kritik_saldiri_hazirla(Asker&) {}
void Zarvenik::_elf_kritik_saldiri_temizle(Asker&) {}
void Zarvenik::_elf_kritik_sonucunu_isle(Asker&) {}
bool Zarvenik::_elf_cift_vurus_aktif_mi(Asker&)
{
    return false;
}
bool Zarvenik::_elf_aurasi_menzilli_hasari_engelledi(const Asker&, const Asker&)
{
    return false;
}
bool Zarvenik::_uc_yildiz_okcu_cift_ok_aktif_mi(Asker&)
{
    return false;
}
void Zarvenik::_kizilkan_oldurduyse_okcu_cikar(const std::shared_ptr<Asker>&) {}
motor::Task<void> Zarvenik::_kizilkan_akinci_cift_slot_saldiri_yap(std::shared_ptr<Asker>)
{
    return {};
}
motor::Task<bool> Zarvenik::_kizilkan_goril_uc_slot_saldirisi_yap(std::shared_ptr<Asker>)
{
    co_return false;
}
void Zarvenik::_iblis_hasar_can_emmesini_uygula(Asker&, int) {}
void Zarvenik::_kul_aticisi_yanigi_uygula(Asker&, Asker&) {}
void Zarvenik::_kan_pencesi_oldurduyse_can_yenile(Asker&, Asker&) {}
void Zarvenik::_kizilkan_aslan_av_oldurduyse_can_yenile(Asker&, Asker&) {}
void Zarvenik::_kizilkan_domuz_hasar_kaydi_yap(Asker&, int) {}
motor::Task<void> Zarvenik::_kizilkan_karinca_olum_aktarimini_yap(std::shared_ptr<Asker>)
{
    return {};
}
void Zarvenik::_viking_savasci_oldurduyse_ofke_yay(Asker&) {}

} // namespace oyun
