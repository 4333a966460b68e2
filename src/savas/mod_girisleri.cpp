// Mode entries of the wave battles: story and chapter-boss picks, rebel chapters and their wave units,
// patrols and the map-boss choice.
#include "sahne/zarvenik.hpp"

#include "motor/console.hpp"
#include "savas/dalga_tablolari.hpp"
#include "savas/yukleyici_ortak.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <string>

namespace oyun {

namespace {

int asi_sayfasi(int bolum)
{
    return std::clamp((bolum - 1) / ASI_SAYFA_BOLUM_SAYISI, 0, ASI_SON_SAYFA);
}

} // namespace

// ---- Story and chapter-boss picks ----

void Zarvenik::_bolum_secildi(int secilecek_bolum)
{
    if (secilecek_bolum < 1 || secilecek_bolum > en_yuksek_acik_bolum) {
        motor::console_line("Kilitli hikâye bölümü açılamaz: " + std::to_string(secilecek_bolum));
        return;
    }
    menu_katmanini_kapat(*this);
    _normal_savas_slotlarini_goster();
    _bolumu_yukle(secilecek_bolum, "hikaye");
}

void Zarvenik::_boss_bolumu_secildi()
{
    menu_katmanini_kapat(*this);
    _boss_bolumunu_yukle("kizilkan_azap");
}

void Zarvenik::_kizilkan_okcu_bossu_secildi()
{
    menu_katmanini_kapat(*this);
    _boss_bolumunu_yukle("kizilkan_okcu");
}

void Zarvenik::_kizilkan_akinci_bossu_secildi()
{
    menu_katmanini_kapat(*this);
    _boss_bolumunu_yukle("kizilkan_akinci");
}

void Zarvenik::_kizilkan_tokatci_bossu_secildi()
{
    menu_katmanini_kapat(*this);
    _boss_bolumunu_yukle("kizilkan_tokatci");
}

void Zarvenik::_kizilkan_atli_okcu_bossu_secildi()
{
    menu_katmanini_kapat(*this);
    _boss_bolumunu_yukle("kizilkan_atli_okcu");
}

// ---- Rebel commanders ----

motor::Dictionary Zarvenik::_asi_komutan_ilerlemesi_al(const std::string& irk)
{
    if (const motor::Variant* kayitli = asi_komutan_ilerlemeleri.find(irk);
        kayitli && kayitli->is_dictionary())
        return kayitli->as_dictionary();
    // A missing record, or one of another type, starts over.
    motor::Dictionary yeni{{"tamamlanan", 0}, {"oduller", motor::Array()}};
    asi_komutan_ilerlemeleri.set(irk, yeni);
    return yeni;
}

void Zarvenik::_asi_komutan_bolumu_secildi(const std::string& irk, int bolum)
{
    if (!asi_ordusu_bul(irk) || bolum < 1 || bolum > HIKAYE_BOLUM_SAYISI)
        return;
    if (bolum > _asi_komutan_ilerlemesi_al(irk).get_int("tamamlanan", 0) + 1)
        return;
    if (_gunluk_kalan_hak_al("asi") <= 0) {
        _asi_komutan_bolumleri_ac(irk, asi_sayfasi(bolum));
        return;
    }
    // The army is set before the load: the loader's refusal, the wave builder and the title read it.
    aktif_asi_komutan_irki = irk;
    harita_bossu_aktif = false;
    kale_baskini_aktif = false;
    aktif_harita_boss_turu.clear();
    menu_katmanini_kapat(*this);
    _normal_savas_slotlarini_goster();
    _bolumu_yukle(bolum, "asi");
}

void Zarvenik::_asi_dalga_askerini_cikar(const std::string& asker_turu, int slot, int yildiz)
{
    std::string gonderilecek = asker_turu;
    if (aktif_asi_komutan_irki == "elf" && asker_turu == "elf_aurasi") {
        // The aura is not a unit: a spear elf carries it, and the army's aura keeps its strongest star even
        // when that elf cannot enter.
        asi_elf_aurasi_yildizi = std::max(asi_elf_aurasi_yildizi, std::clamp(yildiz, 1, 3));
        gonderilecek = "mizrakli_elf";
    }
    _asker_cikar(gonderilecek, slot, "portal", yildiz);
}

// ---- Patrol ----

void Zarvenik::_osmanli_devriyesi_savasini_yukle(int devriye_seviyesi)
{
    if (en_yuksek_tamamlanan_bolum < DEVRIYE_MIN_SEVIYE || devriye_seviyesi < DEVRIYE_MIN_SEVIYE ||
        !_gunluk_zafer_hakki_var_mi("devriye")) {
        _osmanli_devriyesi_ekrani_ac();
        return;
    }
    menu_katmanini_kapat(*this);
    aktif_devriye_seviyesi = std::clamp(devriye_seviyesi, DEVRIYE_MIN_SEVIYE, en_yuksek_tamamlanan_bolum);
    // A refused right loaded nothing and opened the main menu: the patrol must not be marked as running.
    if (!_bolumu_yukle(aktif_devriye_seviyesi, "devriye"))
        return;
    osmanli_devriyesi_aktif = true;
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(Dil::cevir("OSMANLI DEVRİYESİ ") + std::to_string(aktif_devriye_seviyesi));
}

// ---- Map boss ----

void Zarvenik::_harita_bossu_secildi(const std::string& boss_turu, int zorluk)
{
    // The day's "boss" right is taken when the lobby's battle is loaded, not here.
    if (!_gunluk_zafer_hakki_var_mi("boss")) {
        _harita_bosslari_ekrani_ac();
        return;
    }
    gercek_harita_boss_lobisi_aktif = true;
    _test_lobisini_ac("boss", boss_turu, zorluk, true);
}

} // namespace oyun
