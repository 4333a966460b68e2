// The reset steps every battle loader shares: turn bookkeeping, queue, report, battlefield and views.
#pragma once

namespace oyun {

class Zarvenik;

// Frees the one menu layer when it exists; it disappears at the end of the frame, so it is hidden at once.
void menu_katmanini_kapat(Zarvenik& oyun);

// Turn bookkeeping, the wave queue, the report, the turn button, the lane choices and the battlefield.
// Leaves pvp_savasi_aktif false; the competition loader sets it afterwards.
void savas_durumunu_sifirla(Zarvenik& oyun);

// Empties the star-2, star-3 and one-kind wave-turn lists (each loader sets the wave turns themselves).
void yildiz_ve_ozel_dalga_turlarini_bosalt(Zarvenik& oyun);

// The views every loader redraws once the battle's values are set (the result text hidden).
void savas_gorunumlerini_yenile(Zarvenik& oyun);

} // namespace oyun
