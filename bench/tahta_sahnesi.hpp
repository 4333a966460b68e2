// What the battle drawing benchmarks share: a battle scene with only what the board stands on, and the text
// engine's measurer and painter in place.
#pragma once

#include "motor/text.hpp"
#include "motor/text_draw.hpp"
#include "sahne/zarvenik.hpp"

namespace bench_ortak {

// The scene `Taban` with the main nodes, the army bar, lanes and energy; no start-up of its own.
template <class Taban> class TahtaSahnesi : public Taban
{
public:
    TahtaSahnesi() { oyun::ana_sahne_dugumlerini_kur(*this); }

protected:
    void _baslangic() override
    {
        this->intro_aktif = false;
        this->slot_secim_butonlari[1] = this->ust_slot_butonu;
        this->slot_secim_butonlari[2] = this->alt_slot_butonu;
        this->_asker_secim_ui_olustur();
        this->_enerji_ui_olustur();
        this->_kale_canlarini_guncelle();
        this->_slot_numaralarini_gizle();
        this->_normal_slot_pozisyonlarini_kaydet();
        this->_ekstra_slot_butonlarini_olustur();
        this->_normal_savas_slotlarini_goster();
    }
};

// The text engine's measurer and painter in place for as long as the tree lives.
struct MetinMotoru
{
    motor::TextEngineMeasurer olcer{motor::TextEngine::shared()};
    motor::EngineTextPainter boyayici{motor::TextEngine::shared()};
    MetinMotoru()
    {
        motor::set_text_measurer(&olcer);
        motor::set_text_painter(&boyayici);
    }
    ~MetinMotoru()
    {
        motor::set_text_measurer(nullptr);
        motor::set_text_painter(nullptr);
    }
    MetinMotoru(const MetinMotoru&) = delete;
    MetinMotoru& operator=(const MetinMotoru&) = delete;
};

} // namespace bench_ortak
