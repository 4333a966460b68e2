// Every screen of the story and the battle report built in each of the four languages: no empty text and no
// text left in Turkish.
#include "rapor_sahnesi.hpp"

#include "motor/rich_text.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace rapor_test {
namespace {

// The texts of every label and button under a node, in tree order.
void yazilari_topla(const motor::Node* dugum, std::vector<std::string>& yazilar)
{
    if (const auto* b = dynamic_cast<const motor::Button*>(dugum))
        yazilar.push_back(b->text());
    else if (const auto* l = dynamic_cast<const motor::Label*>(dugum))
        yazilar.push_back(l->text());
    for (const auto& c : dugum->children())
        yazilari_topla(c.get(), yazilar);
}

// The runs of the result text, one per paragraph and one per table cell.
std::vector<std::string> zengin_yazilar(const motor::RichTextLabel& etiket)
{
    std::vector<std::string> yazilar;
    auto birlestir = [](const std::vector<motor::RichSpan>& spanlar) {
        std::string s;
        for (const motor::RichSpan& sp : spanlar)
            s += sp.text;
        return s;
    };
    for (const motor::RichBlock& b : etiket.parsed().blocks) {
        if (b.kind == motor::RichBlock::Kind::Paragraph) {
            const std::string s = birlestir(b.spans);
            if (s.find_first_not_of('\n') != std::string::npos)
                yazilar.push_back(s);
        }
        for (const motor::RichCell& c : b.cells)
            yazilar.push_back(birlestir(c.spans));
    }
    return yazilar;
}

bool harf_var(const std::string& s)
{
    for (unsigned char c : s)
        if (std::isalpha(c) || c >= 0x80)
            return true;
    return false;
}

bool ascii_mi(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

struct Ekran
{
    const char* ad;
    std::function<std::vector<std::string>(EkranOrtami&)> kur;
};

std::vector<std::string> katman_yazilari(EkranOrtami& o)
{
    std::vector<std::string> y;
    yazilari_topla(o.katman(), y);
    return y;
}

std::vector<Ekran> ekranlar()
{
    std::vector<Ekran> e = {
        {"story folder",
         [](EkranOrtami& o) {
             o.sahne->_hikaye_klasoru_ekrani_ac();
             return katman_yazilari(o);
         }},
        {"quick-complete of the story",
         [](EkranOrtami& o) {
             o.sahne->_hizli_tamamla_ekrani_ac("hikaye");
             return katman_yazilari(o);
         }},
        {"quick-complete of the patrol",
         [](EkranOrtami& o) {
             o.sahne->_hizli_tamamla_ekrani_ac("devriye");
             return katman_yazilari(o);
         }},
        {"quick-complete of a rebel army",
         [](EkranOrtami& o) {
             o.sahne->_hizli_tamamla_ekrani_ac("asi", "ork");
             return katman_yazilari(o);
         }},
        {"battle report",
         [](EkranOrtami& o) {
             o.sahne->_savas_raporu_askerini_kaydet(kaynak("kale", "ork_milisi"));
             o.sahne->_savas_raporu_askerini_kaydet(kaynak("portal", "okcu"));
             o.sahne->_savas_raporu_iyilesme_kaydet(kaynak("kale", "elf_aurasi"), 5);
             o.sahne->_savas_sonucunu_raporla(oyun::Dil::cevir("KAYBETTİN!"));
             std::vector<std::string> y = zengin_yazilar(*o.sahne->sonuc_label);
             y.push_back(o.sahne->sonuc_devam_butonu->text());
             return y;
         }},
    };
    for (int hikaye = 1; hikaye <= 5; ++hikaye)
        e.push_back({"chapter page", [hikaye](EkranOrtami& o) {
                         o.sahne->_hikaye_bolum_ekrani_ac(hikaye);
                         return katman_yazilari(o);
                     }});
    return e;
}

std::vector<std::string> kur(const Ekran& ekran, const std::string& dil)
{
    EkranOrtami o(dil);
    // Some stories and levels open, some first wins paid, some rights left: every kind of button text.
    o.sahne->en_yuksek_acik_bolum = 23;
    o.sahne->en_yuksek_tamamlanan_bolum = 22;
    o.sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{1, 2, 11, 12, 21, 22};
    o.sahne->kalan_haklar["hikaye"] = 4;
    return ekran.kur(o);
}

TEST(DortDil, EveryTextOfEveryScreenIsShownTranslated)
{
    for (const Ekran& ekran : ekranlar()) {
        const std::vector<std::string> turkce = kur(ekran, "Türkçe");
        ASSERT_FALSE(turkce.empty()) << ekran.ad;
        for (const std::string& t : turkce)
            EXPECT_FALSE(t.empty()) << ekran.ad;
        for (const char* dil : {"English", "العربية", "简体中文"}) {
            SCOPED_TRACE(std::string(ekran.ad) + " / " + dil);
            const std::vector<std::string> yazilar = kur(ekran, dil);
            ASSERT_EQ(yazilar.size(), turkce.size());
            for (std::size_t i = 0; i < yazilar.size(); ++i) {
                EXPECT_FALSE(yazilar[i].empty()) << i;
                // A text the same as its Turkish one is only right for one without words, or an English
                // one that reads alike (the boss names).
                if (yazilar[i] == turkce[i]) {
                    EXPECT_TRUE(!harf_var(turkce[i]) ||
                                (std::string(dil) == "English" && ascii_mi(turkce[i])))
                        << "\"" << turkce[i] << "\" untranslated";
                }
            }
        }
    }
}

} // namespace
} // namespace rapor_test
