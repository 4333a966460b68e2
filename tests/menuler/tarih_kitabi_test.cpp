// The history book over the story screens: which book opens, the single-page book, clamped turning, tab
// marking, the scroll step by visible lines, the reading direction, and closing.
#include "arayuz/TarihKitabi.hpp"
#include "arayuz/TarihVerisi.hpp"
#include "menu_ortami.hpp"

namespace menu_test {
namespace {

// Runs the book on a started scene and reads it back through the layer it is added to. The tests
// open a folder or chapter page, run a frame with kare(), bring up the book and then check its
// fields, buttons and text. Presses go through kitapta_bas, where a disabled button refuses;
// limits that the buttons hide are reached by calling the book's own methods.
class TarihKitabiTesti : public MenuTesti
{
protected:
    oyun::Zarvenik* sahne = nullptr;
    void SetUp() override
    {
        MenuTesti::SetUp();
        sahne = baslat(std::make_unique<oyun::Zarvenik>());
        sahne->aktif_oyuncu_irki = "elf";
        sahne->en_yuksek_acik_bolum = 50;
    }
    // Looks the book up again on each call, so a closed book gives null instead of an old pointer.
    // A missing layer gives null as well.
    oyun::TarihKitabi* kitap()
    {
        motor::ColorRect* k = sahne->bolum_secim_katmani.get();
        return k ? dynamic_cast<oyun::TarihKitabi*>(k->find_child("TARIH_KITABI", false)) : nullptr;
    }
    // Keeps the result of the press before running the frame, so the caller learns whether the
    // button took it and then sees the book as the press left it.
    bool kitapta_bas(std::string_view ad)
    {
        const bool b = motor::press_button(kitap(), ad);
        kare();
        return b;
    }
    // Needs an open book that holds a button of this name.
    bool pasif(std::string_view ad)
    {
        return dynamic_cast<motor::Button*>(kitap()->find_child(std::string(ad)))->is_disabled();
    }
};

TEST_F(TarihKitabiTesti, TheFolderOpensTheSingleTimelinePageOverItsLayer)
{
    sahne->_hikaye_klasoru_ekrani_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "TARIH_KITABI_BUTONU"));
    oyun::TarihKitabi* k = kitap();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(katman_adi(*sahne), "HIKAYE_KLASORU_KATMANI");
    EXPECT_EQ(k->rect(), motor::Rect2({0.0, 0.0}, {1600.0, 900.0}));
    EXPECT_EQ(k->mouse_filter(), motor::MouseFilter::Stop);
    EXPECT_EQ(k->z_index(), 10);
    EXPECT_EQ(k->kitap_no, 0);
    EXPECT_EQ(k->bolumler->item_count(), 1);
    EXPECT_EQ(k->bolumler->item(0).text, "1 — Beş Halkın Takvimi");
    // A book of one page is on its first and its last page at once, so both turning buttons are
    // off.
    EXPECT_TRUE(pasif("ONCEKI"));
    EXPECT_TRUE(pasif("SONRAKI"));
    EXPECT_TRUE(pasif("SEKME_0"));
    EXPECT_FALSE(pasif("SEKME_5"));
    EXPECT_EQ(k->sayac->text(), "Ortak Takvim  •  1 / 1");
    ASSERT_EQ(k->sekmeler.size(), 6u);

    // Closing shows the folder again as it was.
    ASSERT_TRUE(kitapta_bas("KAPAT"));
    EXPECT_EQ(kitap(), nullptr);
    EXPECT_EQ(katman_adi(*sahne), "HIKAYE_KLASORU_KATMANI");
}

TEST_F(TarihKitabiTesti, AStorysChapterPageOpensItsOwnBook)
{
    // Pairs of story and book number. The two differ, story 1 opening book 5, so the story's
    // number cannot simply be passed on.
    for (auto [hikaye, kitap_no] : {std::pair{1, 5}, std::pair{2, 1}, std::pair{5, 4}}) {
        sahne->_hikaye_bolum_ekrani_ac(hikaye);
        kare();
        ASSERT_TRUE(bas(*sahne, "TARIH_DEVAM_BUTONU"));
        ASSERT_NE(kitap(), nullptr) << hikaye;
        EXPECT_EQ(kitap()->kitap_no, kitap_no) << hikaye;
        EXPECT_EQ(kitap()->sayfa_no, 0);
        EXPECT_TRUE(pasif("SEKME_" + std::to_string(kitap_no)));
    }
}

TEST_F(TarihKitabiTesti, TurningStaysInsideTheBookAndATabOpensItsFirstPage)
{
    sahne->_hikaye_klasoru_ekrani_ac();
    kare();
    sahne->_tarih_kitabi_sayfasi_ekle(1);
    kare();
    oyun::TarihKitabi* k = kitap();
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(kitapta_bas("ONCEKI") == false); // disabled on the first page
    EXPECT_EQ(k->sayfa_no, 0);
    // From page 0, 21 turns reach the last of 22 pages, so the other four must be held at 21. The
    // method is called directly because the button is disabled there.
    for (int i = 0; i < 25; ++i)
        k->_sayfa_cevir(1);
    EXPECT_EQ(k->sayfa_no, 21);
    EXPECT_TRUE(pasif("SONRAKI"));
    EXPECT_FALSE(pasif("ONCEKI"));
    EXPECT_EQ(k->sayac->text(), "Orklar  •  22 / 22");
    EXPECT_EQ(k->bolumler->selected(), 21);
    EXPECT_EQ(k->baslik->text(), "Bugün • Asi Komutanlar");

    // The tab changes the same book object, so k stays in use. Page 21 does not exist in the ten
    // pages of book 3, hence the return to page 0.
    ASSERT_TRUE(kitapta_bas("SEKME_3"));
    EXPECT_EQ(k->kitap_no, 3);
    EXPECT_EQ(k->sayfa_no, 0);
    EXPECT_EQ(k->bolumler->item_count(), 10);
    EXPECT_TRUE(pasif("SEKME_3"));
    EXPECT_FALSE(pasif("SEKME_1"));
    EXPECT_EQ(k->sayac->text(), "Nekromanslar  •  1 / 10");
}

TEST_F(TarihKitabiTesti, ScrollingMovesByTheShownLinesLessTwo)
{
    sahne->_hikaye_klasoru_ekrani_ac();
    kare();
    sahne->_tarih_kitabi_sayfasi_ekle(0);
    kare();
    motor::TextView* m = kitap()->metin.get();
    ASSERT_NE(m, nullptr);
    const double satir = m->line_height() + m->look().line_spacing;
    // A view of five lines moves by three.
    m->set_size({m->size().x, m->style().content_margin.vertical() + satir * 5});
    ASSERT_EQ(m->visible_line_count(), 5);
    // With less than three lines left to scroll, the end of the text would cut the step and hide
    // its size.
    ASSERT_GT(m->max_scroll(), satir * 3) << "the timeline page is longer than one view";
    ASSERT_TRUE(kitapta_bas("METIN_ASAGI"));
    EXPECT_DOUBLE_EQ(m->scroll(), satir * 3);
    ASSERT_TRUE(kitapta_bas("METIN_YUKARI"));
    EXPECT_EQ(m->scroll(), 0.0);

    // A view that shows two lines or fewer moves by one.
    m->set_size({m->size().x, m->style().content_margin.vertical() + satir * 2});
    // Two lines less two would be a step of zero and the text would not move, so one line is the
    // least step.
    ASSERT_LE(m->visible_line_count(), 2);
    kitap()->_metni_kaydir(1);
    EXPECT_DOUBLE_EQ(m->scroll(), satir);
}

TEST_F(TarihKitabiTesti, TheBodyReadsRightToLeftOnlyInArabic)
{
    for (const char* dil : {"العربية", "English", "Türkçe"}) {
        oyun::Dil::dil_sec(dil);
        sahne->_hikaye_klasoru_ekrani_ac();
        kare();
        sahne->_tarih_kitabi_sayfasi_ekle(2);
        kare();
        motor::TextView* m = kitap()->metin.get();
        const bool arapca = std::string(dil) == "العربية";
        EXPECT_EQ(m->look().direction, arapca ? motor::TextDirection::RTL : motor::TextDirection::LTR) << dil;
        EXPECT_EQ(m->alignment(), arapca ? motor::HorizontalAlignment::Right : motor::HorizontalAlignment::Left);
        // The body is the page's text in the reader's language.
        const std::string& kaynak = oyun::tarih_verisi().KITAPLAR[2].pages[0].text;
        // Turkish is the language of the source text. The other two must differ from it, so a page
        // left untranslated fails here.
        if (std::string(dil) == "Türkçe")
            EXPECT_EQ(m->text(), kaynak);
        else
            EXPECT_NE(m->text(), kaynak);
    }
}

} // namespace
} // namespace menu_test
