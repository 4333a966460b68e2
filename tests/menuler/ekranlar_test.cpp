// Every entry screen and the hub in each of the four languages: built under its screen id at its draw order,
// with no empty text and nothing left in Turkish.
#include "menu_ortami.hpp"

#include <functional>

namespace menu_test {
namespace {

// Opens each screen of a table once per language, collects the text shown by its labels and
// buttons into a map keyed by node path, and compares that map with the one taken in Turkish. A
// row gives the layer's expected name and draw order, the race that goes with it and the call that
// opens it. Turkish has to come first in oyun::DILLER, because its pass fills the reference list
// that the other languages look up by row index.
struct Ekran
{
    const char* kimlik;
    // Empty stands for a player who has not chosen a race yet.
    const char* irk;
    int z;
    std::function<void(oyun::Zarvenik&)> ac;
};

const std::vector<Ekran>& ekranlar()
{
    // Built on the first call and then shared. The same id stands in several rows, so results are
    // matched by row index and not by id; the order must stay fixed during a run.
    static const std::vector<Ekran> liste = {
        {"OYUNCU_GIRIS_KATMANI", "", 220, [](oyun::Zarvenik& s) { s._oyuncu_giris_ekrani_olustur(); }},
        {"OYUNCU_GIRIS_KATMANI", "elf", 220, [](oyun::Zarvenik& s) { s._oyuncu_giris_ekrani_olustur(); }},
        {"IRK_SECIM_KATMANI", "", 250, [](oyun::Zarvenik& s) { s._irk_secim_ekrani_olustur(); }},
        {"NASIL_OYNANIR_KATMANI", "ork", 220, [](oyun::Zarvenik& s) { s._nasil_oynanir_ekrani_ac(true); }},
        {"ANA_SECIM_KATMANI", "ork", 200, [](oyun::Zarvenik& s) { s._bolum_secim_ekrani_olustur(); }},
        {"ANA_SECIM_KATMANI", "elf", 200, [](oyun::Zarvenik& s) { s._bolum_secim_ekrani_olustur(); }},
        {"ANA_SECIM_KATMANI", "nekromans", 200, [](oyun::Zarvenik& s) { s._bolum_secim_ekrani_olustur(); }},
        {"ANA_SECIM_KATMANI", "iblis", 200, [](oyun::Zarvenik& s) { s._bolum_secim_ekrani_olustur(); }},
    };
    return liste;
}

// Texts shown the same in every language: the game's name, and numbers.
bool her_dilde_ayni(const std::string& metin)
{
    if (metin == "ZARVENIK" || metin == "Z A R V E N I K")
        return true;
    // True when no other character occurs: "3 / 10" passes, "3 can" stops at the "c". An empty
    // text passes too, so emptiness has to be checked separately.
    return metin.find_first_not_of("0123456789 /") == std::string::npos;
}

// Path of names below the layer to the text each label and button shows. A button without a text of its
// own (a hub tile) must carry a label that has one.
void yazilari_topla(motor::Node* dugum, const std::string& yol, std::map<std::string, std::string>& yazilar)
{
    // Depth first, in child order. Siblings with the same name would share one key, and the later
    // text would replace the earlier one in the map.
    for (int i = 0; i < dugum->child_count(); ++i) {
        motor::Node* c = dugum->child(i);
        const std::string alt_yol = yol + "/" + c->name();
        if (auto* etiket = dynamic_cast<motor::Label*>(c)) {
            yazilar[alt_yol] = etiket->text();
        } else if (auto* buton = dynamic_cast<motor::Button*>(c)) {
            if (!buton->text().empty()) {
                yazilar[alt_yol] = buton->text();
            } else {
                bool yazili = false;
                // Only direct children count here; a label nested deeper does not make the button
                // pass.
                for (int j = 0; j < buton->child_count(); ++j)
                    if (auto* e = dynamic_cast<motor::Label*>(buton->child(j)))
                        yazili = yazili || !e->text().empty();
                EXPECT_TRUE(yazili) << alt_yol << " shows no text";
            }
        }
        // Runs for labels and buttons as well, so a tile's own label gets an entry below the
        // tile's path.
        yazilari_topla(c, alt_yol, yazilar);
    }
}

class Ekranlar : public MenuTesti
{
};

TEST_F(Ekranlar, EachScreenInEachLanguageIsNamedByItsIdAndFullyTranslated)
{
    KayitciSahne* sahne = baslat();
    // One map per row, in row order, filled during the Turkish pass.
    std::vector<std::map<std::string, std::string>> turkce;
    for (const oyun::DilSatiri& dil : oyun::DILLER) {
        // Stops the test if the language was not taken, since the comparisons below would then be
        // made in the wrong language.
        ASSERT_EQ(oyun::Dil::dil_sec(dil.ad), dil.ad);
        for (std::size_t e = 0; e < ekranlar().size(); ++e) {
            const Ekran& ekran = ekranlar()[e];
            SCOPED_TRACE(std::string(dil.ad) + " " + ekran.kimlik + " " + ekran.irk);
            // Set before the screen is opened: with no race the hub's builder shows the race
            // choice instead, and the name check would fail.
            sahne->aktif_oyuncu_irki = ekran.irk;
            ekran.ac(*sahne);
            kare();
            motor::ColorRect* k = katman(*sahne);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->name(), ekran.kimlik);
            // The lookup must give this very layer. The login card is opened twice in a row under
            // one id, so a leftover from the first opening would show up here.
            EXPECT_EQ(sahne->find_child(ekran.kimlik, false), k);
            EXPECT_EQ(k->z_index(), ekran.z);
            EXPECT_EQ(k->rect(), motor::Rect2({0.0, 0.0}, {1600.0, 900.0}));

            std::map<std::string, std::string> yazilar;
            yazilari_topla(k, "", yazilar);
            // Keeps the loops below from passing on a screen where hardly any text was collected.
            EXPECT_GE(yazilar.size(), 4u);
            for (const auto& [yol, metin] : yazilar)
                EXPECT_FALSE(metin.empty()) << yol << " is empty";
            if (dil.kod == "tr") {
                turkce.push_back(yazilar);
                continue;
            }
            // at() throws when there is no Turkish map for this row, so a wrong language order
            // cannot go unnoticed.
            const auto& kaynak = turkce.at(e);
            // Equal counts, together with each path being found below, mean that both languages
            // show the same set of nodes.
            EXPECT_EQ(yazilar.size(), kaynak.size());
            for (const auto& [yol, metin] : yazilar) {
                auto it = kaynak.find(yol);
                // Has to end the test, because the iterator is dereferenced next.
                ASSERT_NE(it, kaynak.end()) << yol << " is not on the Turkish screen";
                // Fails only when the text equals the Turkish one and is not exempt: a "12" may
                // stay, an unchanged sentence may not.
                EXPECT_FALSE(metin == it->second && !her_dilde_ayni(metin))
                    << yol << " still reads \"" << metin << "\"";
            }
        }
    }
}

// The profile, messages, encyclopedia and history-book screens, which need the scene's own screens rather
// than the recorder's.
TEST_F(Ekranlar, ProfileMessagesEncyclopediaAndBookAreFullyTranslated)
{
    oyun::Zarvenik* sahne = baslat(std::make_unique<oyun::Zarvenik>());
    sahne->aktif_oyuncu_irki = "nekromans";
    const std::vector<Ekran> liste = {
        {"PROFIL_KATMANI", "nekromans", 220, [](oyun::Zarvenik& s) { s._profil_ekrani_ac(); }},
        {"MESAJLASMA_KATMANI", "nekromans", 220, [](oyun::Zarvenik& s) { s._mesajlasma_ekrani_ac("kisisel"); }},
        {"BIRLIK_ANSIKLOPEDISI_KATMANI", "nekromans", 220, [](oyun::Zarvenik& s) { s._birlik_ansiklopedisi_ac("boss"); }},
        {"HIKAYE_KLASORU_KATMANI", "nekromans", 200,
         [](oyun::Zarvenik& s) {
             // The folder is opened first and the book page added to it; the layer checked
             // afterwards is still expected to be the folder's.
             s._hikaye_klasoru_ekrani_ac();
             s._tarih_kitabi_sayfasi_ekle(3);
         }},
    };
    // Shown as they stand everywhere: language names, the book's symbols and the castle named in a heading.
    auto ayni_kalabilir = [](const std::string& metin) {
        // A prefix match, so a language name followed by further text passes as well.
        for (const oyun::DilSatiri& d : oyun::DILLER)
            if (metin.starts_with(d.ad))
                return true;
        return her_dilde_ayni(metin) || metin == "▲" || metin == "▼" || metin.ends_with("Gece Nöbeti") ||
               metin == "ELF" || metin == "KIZILKAN";
    };
    std::vector<std::map<std::string, std::string>> turkce;
    for (const oyun::DilSatiri& dil : oyun::DILLER) {
        oyun::Dil::dil_sec(dil.ad);
        for (std::size_t e = 0; e < liste.size(); ++e) {
            SCOPED_TRACE(std::string(dil.ad) + " " + liste[e].kimlik);
            liste[e].ac(*sahne);
            kare();
            motor::ColorRect* k = katman(*sahne);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->name(), liste[e].kimlik);
            EXPECT_EQ(k->z_index(), liste[e].z);
            std::map<std::string, std::string> yazilar;
            yazilari_topla(k, "", yazilar);
            // An empty text is excused when its path contains BOLUMLER, which also covers nodes
            // below one of that name.
            for (const auto& [yol, metin] : yazilar)
                EXPECT_FALSE(metin.empty() && yol.find("BOLUMLER") == std::string::npos) << yol << " is empty";
            if (dil.kod == "tr") {
                turkce.push_back(yazilar);
                continue;
            }
            for (const auto& [yol, metin] : yazilar) {
                auto it = turkce.at(e).find(yol);
                ASSERT_NE(it, turkce.at(e).end()) << yol << " is not on the Turkish screen";
                EXPECT_FALSE(metin == it->second && !ayni_kalabilir(metin)) << yol << " still reads \"" << metin << "\"";
            }
        }
    }
}

} // namespace
} // namespace menu_test
