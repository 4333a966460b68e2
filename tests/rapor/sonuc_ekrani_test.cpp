// The result screen: title and report as the rich text shows them, outside text shown as written, the two
// tables, the castle duel's look, and the hidden fast-mode runner.
#include "rapor_sahnesi.hpp"

#include "motor/console.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/rich_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rapor_test {
namespace {

// The spans of the shown text that contain `parca`.
std::vector<motor::RichSpan> parcali_spanlar(const motor::RichText& metin, const std::string& parca)
{
    // Matching spans are copied out, so the result does not depend on how long the rich text
    // lives.
    std::vector<motor::RichSpan> sonuc;
    auto bak = [&](const std::vector<motor::RichSpan>& spanlar) {
        for (const motor::RichSpan& s : spanlar)
            if (s.text.find(parca) != std::string::npos)
                sonuc.push_back(s);
    };
    // Running text sits in a block's spans and table text in its cells, so both are searched. The
    // match is made span by span: a phrase split over two spans is not found.
    for (const motor::RichBlock& b : metin.blocks) {
        bak(b.spans);
        for (const motor::RichCell& c : b.cells)
            bak(c.spans);
    }
    return sonuc;
}

std::vector<const motor::RichBlock*> tablolar(const motor::RichText& metin)
{
    // The pointers refer to the blocks of the text passed in, so they hold only while that text
    // lives and its block list is unchanged.
    std::vector<const motor::RichBlock*> t;
    for (const motor::RichBlock& b : metin.blocks)
        if (b.kind == motor::RichBlock::Kind::Table)
            t.push_back(&b);
    return t;
}

std::string hucre(const motor::RichBlock& tablo, std::size_t i)
{
    // A cell's text can be spread over several spans, so they are joined. An index past the last
    // cell makes at() throw, which fails the test instead of reading beyond the table.
    std::string s;
    for (const motor::RichSpan& sp : tablo.cells.at(i).spans)
        s += sp.text;
    return s;
}

TEST(SonucEkrani, OutsideTextIsShownAsWrittenAndOnlyTheScreensOwnTagsAreLive)
{
    EkranOrtami o;
    RaporSahnesi& s = *o.sahne;
    // The kind name itself carries tags, so it tests a table cell, while the message below tests
    // the text under the title.
    s._savas_raporu_askerini_kaydet(kaynak("portal", "[b]Kara[/b] [color=#ff0000]birlik"));
    // The part before the line break becomes the title and the rest is shown under it. Only the
    // title may get the screen's styling.
    s._savas_sonucunu_raporla("BÖLÜM 3 TAMAMLANDI!\n+3 [font_size=90]Parça[/font_size] [lb]");

    motor::RichTextLabel* etiket = s.sonuc_label.get();
    ASSERT_NE(etiket, nullptr);
    EXPECT_TRUE(etiket->is_visible());
    const motor::RichText& metin = etiket->parsed();
    const std::string duz = metin.plain_text();
    // A tag taken as markup would drop out of the plain text, so finding the brackets here proves
    // they were shown as letters.
    EXPECT_NE(duz.find("+3 [font_size=90]Parça[/font_size] [lb]"), std::string::npos) << duz;
    EXPECT_NE(duz.find("[b]Kara[/b] [color=#ff0000]birlik"), std::string::npos) << duz;
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(parcali_spanlar(metin, "Kara").empty());
    for (const motor::RichSpan& sp : parcali_spanlar(metin, "Kara")) {
        EXPECT_FALSE(sp.bold);
        // 90 is the size named in the message's tag, so this also catches a tag from one text
        // leaking into another.
        EXPECT_NE(sp.font_size, 90);
        EXPECT_NE(sp.color, motor::Color::html("#ff0000"));
    }
    // The title is the screen's own: centred, bold, 28; the report heading bold at 30.
    const std::vector<motor::RichSpan> baslik = parcali_spanlar(metin, "BÖLÜM 3 TAMAMLANDI!");
    // Exactly one span means the title is neither split nor repeated, and it makes the index 0
    // below valid.
    ASSERT_EQ(baslik.size(), 1u);
    EXPECT_TRUE(baslik[0].bold);
    EXPECT_EQ(baslik[0].font_size, 28);
    EXPECT_TRUE(metin.blocks.front().centered);
    const std::vector<motor::RichSpan> rapor = parcali_spanlar(metin, "SAVAŞ RAPORU");
    ASSERT_EQ(rapor.size(), 1u);
    EXPECT_TRUE(rapor[0].bold);
    EXPECT_EQ(rapor[0].font_size, 30);

    motor::Button* devam = s.sonuc_devam_butonu.get();
    ASSERT_NE(devam, nullptr);
    EXPECT_TRUE(devam->is_visible());
    EXPECT_EQ(devam->text(), "DEVAM");
}

TEST(SonucEkrani, EachSideHasItsHeadingAndASevenColumnTableInTheOrderKindsEntered)
{
    EkranOrtami o;
    RaporSahnesi& s = *o.sahne;
    // The two sides enter alternately, so a table that mixed the sides or sorted its rows would
    // not match the expected order.
    s._savas_raporu_askerini_kaydet(kaynak("portal", "okcu"));
    s._savas_raporu_askerini_kaydet(kaynak("kale", "ork_okcu"));
    s._savas_raporu_askerini_kaydet(kaynak("portal", "azap"));
    // One blow fills three columns: 9 dealt for the azap, and 9 taken with 2 blocked for the
    // ork_okcu.
    s._savas_raporu_hasar_kaydet(kaynak("portal", "azap"), kaynak("kale", "ork_okcu"), 9, 2);
    s._savas_raporu_deger_ekle(kaynak("kale", "ork_okcu"), "kayip", 1);
    // This kind was never entered as a soldier. The healing record alone gives it a row, with a
    // count of 1 and 4 healed.
    s._savas_raporu_iyilesme_kaydet(kaynak("kale", "elf_aurasi"), 4);
    s._savas_raporu_askerini_kaydet(kaynak("?", "yabanci"));
    s._savas_sonucunu_raporla("KAYBETTİN!");

    const motor::RichText& metin = s.sonuc_label->parsed();
    const std::string duz = metin.plain_text();
    ASSERT_LT(duz.find("SENİN ORDUN"), duz.find("DÜŞMAN ORDUSU"));
    const std::vector<const motor::RichBlock*> t = tablolar(metin);
    ASSERT_EQ(t.size(), 2u);
    const std::vector<std::string> basliklar = {"ASKER",     "ADET",          "KAYIP",           "VERİLEN H.",
                                                "ALINAN H.", "ENGELLENEN H.", "İYİLEŞTİRİLEN C."};
    // Cells are one flat list, seven to a row: 21 cells give rows starting at 0, 7 and 14. The
    // checks are EXPECT because ASSERT needs a function returning void, and this lambda returns
    // the rows.
    auto satirlar = [&](const motor::RichBlock& b) {
        EXPECT_EQ(b.columns, 7);
        EXPECT_TRUE(b.centered);
        // An incomplete last row would send the inner loop past the end of the cells.
        EXPECT_EQ(b.cells.size() % 7, 0u);
        std::vector<std::vector<std::string>> r;
        for (std::size_t i = 0; i < b.cells.size(); i += 7) {
            std::vector<std::string> satir;
            for (std::size_t k = 0; k < 7; ++k)
                satir.push_back(hucre(b, i + k));
            r.push_back(satir);
        }
        return r;
    };
    const auto kale = satirlar(*t[0]);
    const auto portal = satirlar(*t[1]);
    EXPECT_EQ(kale, (std::vector<std::vector<std::string>>{
                        basliklar,
                        {"Ork Okçu", "1", "1", "0", "9", "2", "0"},
                        {"Elf Aurası", "1", "0", "0", "0", "0", "4"},
                    }));
    // A side's rows keep the order its kinds entered; a row of no known side shows in neither table.
    EXPECT_EQ(portal, (std::vector<std::vector<std::string>>{
                          basliklar,
                          {"Osmanlı Okçu", "1", "0", "0", "0", "0", "0"},
                          {"Azap", "1", "0", "9", "0", "0", "0"},
                      }));
    EXPECT_EQ(duz.find("yabanci"), std::string::npos);
    // Header cells are bold, body cells are not.
    EXPECT_TRUE(t[0]->cells[0].spans.at(0).bold);
    // Cell 7 is the first cell of the second row, the name of the first soldier kind.
    EXPECT_FALSE(t[0]->cells[7].spans.at(0).bold);
}

TEST(SonucEkrani, AnEmptyReportStillShowsBothHeadingsAndHeaderRows)
{
    EkranOrtami o;
    o.sahne->_savas_sonucunu_raporla("BERABERE!");
    const std::vector<const motor::RichBlock*> t = tablolar(o.sahne->sonuc_label->parsed());
    ASSERT_EQ(t.size(), 2u);
    // Seven cells are one row, the header alone.
    EXPECT_EQ(t[0]->cells.size(), 7u);
    EXPECT_EQ(t[1]->cells.size(), 7u);
}

TEST(SonucEkrani, TheCastleDuelSetsItSmallerOverOneCurtainAndAHiddenRunnerMakesNoNodes)
{
    EkranOrtami o;
    RaporSahnesi& s = *o.sahne;
    s.kale_duello_modu = true;
    s._savas_sonucunu_raporla("SOL TARAF KAZANDI");
    // The repeated call is deliberate: a curtain added on each report would make the count below
    // 2.
    s._savas_sonucunu_raporla("SOL TARAF KAZANDI");
    EXPECT_EQ(s.sonuc_label->font_size(), 22);
    int perde = 0;
    for (const auto& c : s.children())
        if (c->name() == "KALE_RAPOR_PERDESI") {
            ++perde;
            auto* r = dynamic_cast<motor::ColorRect*>(c.get());
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->rect(), (motor::Rect2{{145.0, 80.0}, {1310.0, 760.0}}));
            EXPECT_EQ(r->z_index(), 299);
            EXPECT_EQ(r->mouse_filter(), motor::MouseFilter::Ignore);
        }
    EXPECT_EQ(perde, 1);
    // The duel's curtain stands in for the report's own backdrop.
    auto* zemin = s.sonuc_label->find_child_as<motor::Panel>("SONUC_ARKA_PLANI", false);
    ASSERT_NE(zemin, nullptr);
    // In the duel the backdrop node exists but is hidden. In the fast mode below it is not made at
    // all.
    EXPECT_FALSE(zemin->is_visible());

    EkranOrtami g;
    g.sahne->kale_duello_modu = true;
    g.sahne->kale_duello_hizli = true;
    // The count is taken after the scene is set up and before the report, so a node added to the
    // scene by the report shows as a difference.
    const std::size_t cocuk = g.sahne->children().size();
    motor::ConsoleCapture konsol;
    g.sahne->_savas_sonucunu_raporla("SOL TARAF KAZANDI");
    EXPECT_EQ(g.sahne->children().size(), cocuk);
    EXPECT_EQ(g.sahne->sonuc_label->find_child("SONUC_ARKA_PLANI", false), nullptr);
    EXPECT_TRUE(konsol.lines().empty());
}

TEST(SonucEkrani, TheReportGoesToTheConsoleAndItsBackdropStaysBehindTheText)
{
    EkranOrtami o;
    motor::ConsoleCapture konsol;
    o.sahne->_savas_sonucunu_raporla("KAYBETTİN!");
    // One report gives one captured entry, however many rows it holds.
    ASSERT_EQ(konsol.lines().size(), 1u);
    EXPECT_NE(konsol.lines()[0].find("SAVAŞ RAPORU"), std::string::npos);
    auto* zemin = o.sahne->sonuc_label->find_child_as<motor::Panel>("SONUC_ARKA_PLANI", false);
    ASSERT_NE(zemin, nullptr);
    EXPECT_TRUE(zemin->is_visible());
    EXPECT_LT(zemin->effective_z_index(), o.sahne->sonuc_label->effective_z_index());
    EXPECT_EQ(zemin->mouse_filter(), motor::MouseFilter::Ignore);
    // "DEVAM" is pressable above everything else on the screen.
    EXPECT_TRUE(motor::is_reachable(o.sahne->sonuc_devam_butonu.get()));
}

// The shown report takes every press over it: nothing reaches the lane buttons, the army bar or the board
// underneath, and a press there before the report opened proves those controls are live.
TEST(SonucEkrani, NoPressOnTheShownReportReachesTheBoard)
{
    EkranOrtami o;
    RaporSahnesi& s = *o.sahne;
    // An open layer could take the presses meant for the board, so it is removed first.
    if (motor::ColorRect* katman = o.katman())
        katman->free();
    s.ilk_savas_ipucu_goruldu = true;
    s._asker_secimlerini_irka_gore_guncelle();
    o.kare();
    motor::Button* alt_slot = s.alt_slot_butonu.get();
    ASSERT_NE(alt_slot, nullptr);
    // The press must work here, or the unchanged orders at the end would prove nothing. It stores
    // the selected kind under lane 2.
    ASSERT_TRUE(motor::press_button(alt_slot));
    ASSERT_EQ(s.slota_secilecek_asker.get_string(2), s.secili_asker_turu);

    s._savas_sonucunu_raporla("KAYBETTİN!");
    o.kare();
    // The copy has to be deep: a shared dictionary would change along with the scene's and always
    // compare equal to it.
    const motor::Dictionary emirler = s.slota_secilecek_asker.duplicate(true);
    const motor::Rect2 rapor = s.sonuc_label->global_rect();
    int basis = 0;
    // Points start 1 inside the edge and stay below the far edge, so each one lies on the report.
    for (double y = rapor.position.y + 1.0; y < rapor.end().y; y += 12.0)
        for (double x = rapor.position.x + 1.0; x < rapor.end().x; x += 12.0) {
            // Mouse and touch are both tried at each point.
            motor::click_at(o.agac, {x, y});
            motor::tap_at(o.agac, {x, y});
            ++basis;
        }
    o.kare();
    // 5000 points on a 12 by 12 grid stand for about 720000 square units, so a label that
    // collapsed to a small area fails here.
    ASSERT_GT(basis, 5000);
    EXPECT_EQ(s.slota_secilecek_asker, emirler);
    EXPECT_EQ(s.asker_yerlestirme_menusu.get(), nullptr);
    EXPECT_FALSE(s.tur_isleniyor);
    EXPECT_TRUE(s.sonuc_label->is_visible());
}

} // namespace
} // namespace rapor_test
