// The progression screens and the choosers in each of the four languages: built under their screen ids,
// nothing left untranslated, and every one-line text inside its control as the real text engine measures it.
// Pictures in Turkish and Arabic go to the folder named by ZARVENIK_MENU_GORUNTULERI when it is set.
#include "ilerleme_ortami.hpp"
#include "motor/text_measurer.hpp"
#include "motor/window.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace menu_test {
namespace {

struct Ekran
{
    const char* kimlik;
    const char* dosya;
    int z;
    std::function<void(IlerlemeSahnesi&)> ac;
};

const std::vector<Ekran>& ekranlar()
{
    static const std::vector<Ekran> liste = {
        {"ODUL_ENVANTERI_KATMANI", "ordu_gelisimi", 220,
         [](IlerlemeSahnesi& s) { s._odul_envanteri_ekrani_ac(); }},
        {"GIRIS_ODULU_KATMANI", "hediye", 220, [](IlerlemeSahnesi& s) { s._giris_odulu_ekrani_ac(); }},
        {"GIRIS_ODULU_KOMUTAN_SECIMI", "komutan_secimi", 220,
         [](IlerlemeSahnesi& s) { s._giris_odulu_komutan_secim_ekrani_ac(); }},
        {"GIRIS_ODULU_KOMUTAN_ONAYI", "komutan_onayi", 220,
         [](IlerlemeSahnesi& s) { s._giris_odulu_komutan_onayi_ac("dehset_lordu"); }},
        {"KISISSEL_TEKNOLOJI_KATMANI", "teknoloji", 220,
         [](IlerlemeSahnesi& s) { s._teknoloji_ekrani_ac(); }},
        {"KLAN_KATMANI", "klan", 220, [](IlerlemeSahnesi& s) { s._klan_ekrani_ac(); }},
        {"KLAN_TEKNOLOJI_KATMANI", "klan_teknolojileri", 220,
         [](IlerlemeSahnesi& s) { s._klan_teknolojileri_ekrani_ac(); }},
        {"ASI_KOMUTANLAR", "asi_komutanlar", 220, [](IlerlemeSahnesi& s) { s._asi_komutanlar_ekrani_ac(); }},
        {"ASI_KOMUTAN_BOLUMLERI", "asi_bolumleri", 220,
         [](IlerlemeSahnesi& s) { s._asi_komutan_bolumleri_ac("elf", 2); }},
        {"OSMANLI_DEVRIYESI_KATMANI", "devriye", 220,
         [](IlerlemeSahnesi& s) { s._osmanli_devriyesi_ekrani_ac(); }},
        {"HARITA_BOSSLARI_KATMANI", "harita_bosslari", 200,
         [](IlerlemeSahnesi& s) { s._harita_bosslari_ekrani_ac(); }},
        {"HARITA_BOSS_ZORLUK_KATMANI", "boss_zorlugu", 200,
         [](IlerlemeSahnesi& s) { s._harita_boss_zorluk_ekrani_ac("kizilkan_goril"); }},
    };
    return liste;
}

// A profile with something in every corner: locked and raised units, a notice, claimed and open gift days,
// technology levels, rebel progress and patrol levels.
void profili_doldur(IlerlemeSahnesi& s)
{
    s.aktif_oyuncu_irki = "nekromans";
    s._asker_gelisimlerini_hazirla({});
    s.asker_gelisimleri.set("iskelet_okcu", motor::Dictionary{{"parca", 37}, {"ruh", 30}, {"yildiz", 2}});
    s.asker_gelisimleri.set("ruh_emici", motor::Dictionary{{"parca", 3}, {"ruh", 90}, {"yildiz", 3}});
    s.ortak_asker_parcasi = 1240;
    s.ortak_komutan_parcasi = 7;
    s.son_ordu_gelisim_bildirimi =
        s._asker_adi_al("iskelet_okcu") + ": 15" + oyun::Dil::cevir(" parça aktarıldı.");
    s.giris_odulu_gun_sayisi = 22;
    s.giris_odulu_alinan_gunler = motor::Array{1, 2, 3, 7, 14};
    s.oyuncu_teknoloji_puani = 12500;
    s.oyuncu_teknolojileri.set("can", 40);
    s.oyuncu_teknolojileri.set("tur_basi_enerji", 3);
    s.klan_teknolojileri.set("tekno_sure_azaltma", 12);
    s.klan_teknolojileri.set("uye_kapasitesi", 2);
    s.klan_teknolojileri.set("casusluk", 100);
    s.klan_bagis_puani = 150000;
    s.en_yuksek_tamamlanan_bolum = 50;
    motor::Dictionary elf;
    elf.set("tamamlanan", 23);
    elf.set("oduller", motor::Array{21, 22});
    s.asi_komutan_ilerlemeleri.set("elf", elf);
}

const std::string LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::vector<std::string> TURKCE_HARFLER = {"ç", "ğ", "ı", "ö", "ş", "ü", "Ç",
                                                 "Ğ", "İ", "Ö", "Ş", "Ü", "â", "Â"};

// Every text a label or button under `dugum` shows, by its path of names.
void yazilari_topla(motor::Node* dugum, const std::string& yol,
                    std::vector<std::pair<std::string, motor::Control*>>& out)
{
    for (int i = 0; i < dugum->child_count(); ++i) {
        motor::Node* c = dugum->child(i);
        const std::string alt = yol + "/" + c->name();
        if (dynamic_cast<motor::Label*>(c) || dynamic_cast<motor::Button*>(c))
            out.emplace_back(alt, static_cast<motor::Control*>(c));
        yazilari_topla(c, alt, out);
    }
}

class IlerlemeDilleri : public IlerlemeTesti
{
protected:
    static std::string istenen_klasor()
    {
        const char* d = std::getenv("ZARVENIK_MENU_GORUNTULERI");
        return d ? d : "";
    }
};

TEST_F(IlerlemeDilleri, EveryScreenIsBuiltTranslatedAndFitsInEachLanguage)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    // Before the screens are built: the fitting of translated texts measures with the app's text engine.
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    IlerlemeSahnesi* s = hazirla();
    profili_doldur(*s);
    const motor::TextMeasurer& olcer = motor::text_measurer();
    // The real engine, not the headless stand-in that makes every code point 0.6 of the size.
    ASSERT_NE(olcer.measure("iiii", 20, motor::TextDirection::Auto).x,
              olcer.measure("WWWW", 20, motor::TextDirection::Auto).x);

    for (const oyun::DilSatiri& dil : oyun::DILLER) {
        ASSERT_EQ(oyun::Dil::dil_sec(dil.ad), dil.ad);
        for (const Ekran& ekran : ekranlar()) {
            SCOPED_TRACE(std::string(dil.ad) + " " + ekran.kimlik);
            // The notice is made in the language of the action that left it.
            s->son_ordu_gelisim_bildirimi =
                s->_asker_adi_al("iskelet_okcu") + ": 15" + oyun::Dil::cevir(" parça aktarıldı.");
            ekran.ac(*s);
            kare();
            motor::ColorRect* k = katman(*s);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->name(), ekran.kimlik);
            EXPECT_EQ(k->z_index(), ekran.z);

            std::vector<std::pair<std::string, motor::Control*>> yazilar;
            yazilari_topla(k, "", yazilar);
            EXPECT_GE(yazilar.size(), 4u);
            for (const auto& [yol, kontrol] : yazilar) {
                auto* etiket = dynamic_cast<motor::Label*>(kontrol);
                auto* buton = dynamic_cast<motor::Button*>(kontrol);
                const std::string metin = etiket ? etiket->text() : buton->text();
                if (buton && metin.empty())
                    continue; // a card whose text is its label
                EXPECT_FALSE(metin.empty()) << yol;
                if (dil.kod == "ar" || dil.kod == "zh_CN") {
                    EXPECT_EQ(metin.find_first_of(LATIN), std::string::npos) << yol << ": " << metin;
                } else if (dil.kod == "en") {
                    for (const std::string& harf : TURKCE_HARFLER)
                        EXPECT_EQ(metin.find(harf), std::string::npos) << yol << ": " << metin;
                }
                if (etiket && etiket->autowrap())
                    continue;
                // One-line texts stay inside their control (buttons keep room for their edges).
                const int boyut = etiket ? etiket->font_size() : buton->font_size();
                const motor::TextDirection yon = etiket ? etiket->text_direction() : buton->look().direction;
                const double pay = buton ? 8.0 : 0.0;
                for (const std::string& satir : motor::split_lines(metin))
                    EXPECT_LE(olcer.measure(satir, boyut, yon).x, kontrol->size().x - pay + 1.0)
                        << yol << ": \"" << satir << "\" at " << boyut;
            }
        }
    }

    // Pictures to be looked at, in Turkish and Arabic.
    const std::string klasor = istenen_klasor();
    if (klasor.empty())
        return;
    std::filesystem::create_directories(klasor);
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        s->son_ordu_gelisim_bildirimi =
            s->_asker_adi_al("iskelet_okcu") + ": 15" + oyun::Dil::cevir(" parça aktarıldı.");
        for (const Ekran& ekran : ekranlar()) {
            ekran.ac(*s);
            EXPECT_TRUE(uygulama.run_headless(2, klasor + "/" + ekran.dosya + "_" + ek + ".png"))
                << ekran.dosya;
        }
    }
}

} // namespace
} // namespace menu_test
