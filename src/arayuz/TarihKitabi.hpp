// TarihKitabi: the history book, a full-canvas reading page that the story screens lay over their layer.
#pragma once

#include "motor/controls.hpp"

#include <vector>

namespace oyun {

class TarihKitabi : public motor::Control
{
public:
    static constexpr std::string_view DUGUM_ADI = "TARIH_KITABI";

    TarihKitabi();

    // The book to open; set before the page is added (it then holds the book shown).
    int kitap_no = 0;
    // The page shown, counted from 0.
    int sayfa_no = 0;

    motor::Weak<motor::Label> baslik;
    motor::Weak<motor::TextView> metin;
    motor::Weak<motor::Label> sayac;
    motor::Weak<motor::Button> onceki;
    motor::Weak<motor::Button> sonraki;
    motor::Weak<motor::OptionButton> bolumler;
    std::vector<motor::Weak<motor::Button>> sekmeler;

    void _kitap_sec(int kitap);
    // Turns by -1 or +1, staying within the book.
    void _sayfa_cevir(int adim);
    void _goster();
    // Scrolls by whole lines (-1 up, +1 down), keeping two lines of the previous view in sight.
    void _metni_kaydir(int yon);

protected:
    // Builds the page once it is on the layer.
    void _ready() override;

private:
    void _kur();
    int _sayfa_sayisi() const;
};

} // namespace oyun
