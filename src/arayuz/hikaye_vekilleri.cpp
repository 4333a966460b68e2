// Stand-in for the history book page that the story screens open: no effect until the history book lands.
#include "sahne/zarvenik.hpp"

namespace oyun {

void Zarvenik::_tarih_kitabi_sayfasi_ekle(int kitap_no)
{
    // Filled by the history book.
    (void)kitap_no;
}

} // namespace oyun
