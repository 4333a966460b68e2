// The reset steps every battle loader shares.
#include "savas/yukleyici_ortak.hpp"

#include "sahne/zarvenik.hpp"

namespace oyun {

// Does nothing when no layer exists, and resetting the handle makes a second call harmless.
void menu_katmanini_kapat(Zarvenik& oyun)
{
    if (motor::ColorRect* katman = oyun.bolum_secim_katmani.get()) {
        katman->set_visible(false);
        katman->queue_free();
    }
    oyun.bolum_secim_katmani.reset();
}

// Clears values first and refreshes after: the queue view is redrawn only once
// bekleyen_pve_tur_sayisi is 0. Loaders must set their own waves and modes after this call, or
// they would be wiped.
void savas_durumunu_sifirla(Zarvenik& oyun)
{
    oyun.bot_turu = 0;
    oyun.oyun_bitti = false;
    oyun.tur_isleniyor = false;
    oyun.pvp_savasi_aktif = false;
    oyun.bekleyen_pve_tur_sayisi = 0;
    // -1 rather than 0, since 0 could be read as a start time.
    oyun.aktif_tur_baslangic_ms = -1;
    // New containers, so that nothing still holding the old queue or report sees them change.
    oyun.bot_dalga_kuyrugu = motor::Array();
    oyun.savas_raporu = motor::Dictionary();
    if (motor::Button* devam = oyun.sonuc_devam_butonu.get())
        devam->set_visible(false);
    if (motor::Button* buton = oyun.tur_butonu.get())
        buton->set_disabled(false);
    oyun._tur_kuyrugu_gorunumunu_guncelle();
    oyun.slota_secilecek_asker = motor::Dictionary();
    oyun._savas_askerlerini_temizle();
}

void yildiz_ve_ozel_dalga_turlarini_bosalt(Zarvenik& oyun)
{
    // Each list gets its own new array, so no two share contents.
    oyun.iki_yildizli_dalga_turlari = motor::Array();
    oyun.uc_yildizli_dalga_turlari = motor::Array();
    oyun.akinci_dalga_turlari = motor::Array();
    oyun.tokatci_dalga_turlari = motor::Array();
    oyun.atli_okcu_dalga_turlari = motor::Array();
}

// Reads the battle's current values, so it belongs after the loader has set them.
void savas_gorunumlerini_yenile(Zarvenik& oyun)
{
    if (motor::RichTextLabel* sonuc = oyun.sonuc_label.get())
        sonuc->set_visible(false);
    oyun._slot_gorunumunu_guncelle();
    oyun._kale_canlarini_guncelle();
    oyun._enerji_gorunumunu_guncelle();
}

} // namespace oyun
