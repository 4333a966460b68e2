// The unit encyclopedia: tabs, roles by their first matching rule, the detail panel's cards and the
// special-power texts, with the real content file and catalogue.
#include "menu_ortami.hpp"

namespace menu_test {
namespace {

// Drives the unit encyclopedia as a player would and reads back what it shows. The fixture starts
// a Zarvenik scene; a test then opens the screen on a category or asks for one unit's detail, runs
// kare(), and compares tab tints, list buttons and the texts of the detail panel. Role and
// special-power texts are also asked for directly, which needs no open screen. Expected texts are
// Turkish until a test changes the language through Dil.
class Ansiklopedi : public MenuTesti
{
protected:
    // A non-owning pointer: the scene is handed to baslat as a unique_ptr, and the pointer is set
    // again for each test in SetUp.
    oyun::Zarvenik* sahne = nullptr;
    void SetUp() override
    {
        MenuTesti::SetUp();
        sahne = baslat(std::make_unique<oyun::Zarvenik>());
        // The player's race is "ork", yet the first test expects the Osmanli tab, so the opening
        // tab does not follow the race.
        sahne->aktif_oyuncu_irki = "ork";
    }
    // Goes through bolum_secim_katmani, so a screen must be open when this is called.
    motor::Node* bul(std::string_view ad) { return sahne->bolum_secim_katmani->find_child(std::string(ad)); }
    // Null once the screen has been left; the last test relies on that.
    motor::VBoxContainer* detay() { return sahne->birlik_ansiklopedi_detay.get(); }
    // The texts of the detail panel's items now shown, a card's three lines joined by " | ".
    std::vector<std::string> detay_yazilari()
    {
        std::vector<std::string> yazilar;
        for (int i = 0; i < detay()->child_count(); ++i) {
            motor::Node* oge = detay()->child(i);
            // Items replaced by a refill can remain children until they are really deleted.
            // Without this skip, the old unit's texts would be mixed with the new ones.
            if (oge->is_queued_for_deletion())
                continue;
            // A label directly in the panel is a heading or note. Anything else is taken as a card
            // whose first child holds the text lines.
            if (auto* etiket = dynamic_cast<motor::Label*>(oge)) {
                yazilar.push_back(etiket->text());
                continue;
            }
            std::string kart;
            motor::Node* grup = oge->child(0);
            // Every child of the group must be a Label. The separator is put before each line but
            // the first.
            for (int j = 0; j < grup->child_count(); ++j)
                kart += (j ? " | " : "") + dynamic_cast<motor::Label*>(grup->child(j))->text();
            yazilar.push_back(kart);
        }
        return yazilar;
    }
    std::string rol(const char* tur, const char* kategori) { return sahne->_birlik_ansiklopedisi_rol_al(tur, kategori); }
};

TEST_F(Ansiklopedi, OpensOnTheOsmanliTabWithAzapInTheDetailPanel)
{
    sahne->_birlik_ansiklopedisi_ac();
    kare();
    EXPECT_EQ(katman_adi(*sahne), "BIRLIK_ANSIKLOPEDISI_KATMANI");
    // The open tab is tinted orange; plain white is the neutral tint of the others.
    EXPECT_EQ(dynamic_cast<motor::Button*>(bul("SEKME_OSMANLI"))->modulate(), motor::Color(1.0f, 0.72f, 0.32f, 1.0f));
    EXPECT_EQ(dynamic_cast<motor::Button*>(bul("SEKME_ORK"))->modulate(), motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(dynamic_cast<motor::Button*>(bul("BIRLIK_AZAP"))->text(), "  ⚔️  Azap\n      ASKER");
    EXPECT_EQ(dynamic_cast<motor::Button*>(bul("BIRLIK_AKINCI"))->text(), "  🐎  Akıncı\n      KAHRAMAN");
    const auto yazilar = detay_yazilari();
    // The six items are name, role, description and one card for each of the three stars, so the
    // cards are at indexes 3 to 5. The check is fatal because the lines below index into the list.
    ASSERT_EQ(yazilar.size(), 6u);
    EXPECT_EQ(yazilar[0], "AZAP");
    EXPECT_EQ(yazilar[1], "ASKER");
    EXPECT_EQ(yazilar[3], "★ 1 YILDIZ | CAN  25     HASAR  3     ZIRH  0     MENZİL  1     HAREKET  1     KARŞI SALDIRI  0"
                          " | ÖZEL GÜÇ  •  Yalnızca temel saldırı.");
    // Only the tail from the last "ÖZEL GÜÇ" is compared, so this line does not depend on the star
    // 3 stat values.
    EXPECT_EQ(yazilar[5].substr(yazilar[5].rfind("ÖZEL GÜÇ")), "ÖZEL GÜÇ  •  5 turda bir 15 can yeniler.");

    // A list press refills the detail panel on the same screen.
    motor::ColorRect* katman = sahne->bolum_secim_katmani.get();
    ASSERT_TRUE(motor::press_button(katman, "BIRLIK_TOKATCI"));
    kare();
    EXPECT_EQ(sahne->bolum_secim_katmani.get(), katman);
    EXPECT_EQ(detay_yazilari()[0], "TOKATÇI");
    // child_count() also counts items waiting for deletion, so 6 here shows that the first unit's
    // items are really gone after the frame.
    EXPECT_EQ(detay()->child_count(), 6);
}

TEST_F(Ansiklopedi, RolesFollowTheFirstMatchingRule)
{
    struct Durum
    {
        const char* tur;
        const char* kategori;
        const char* rol;
    };
    // The order of the rules shows in units that fit several: kucuk_kobra is a helper even under
    // "boss", and kucuk_maymun even under "ork". The category can also decide alone, as azap is a
    // soldier under "osmanli" but a story boss under "kizilkan".
    for (const Durum& d : {
             Durum{"azap", "osmanli", "ASKER"}, Durum{"okcu", "osmanli", "ASKER"},
             Durum{"akinci", "osmanli", "KAHRAMAN"}, Durum{"atli_okcu", "osmanli", "KAHRAMAN"},
             Durum{"zirhli_ork", "ork", "KAHRAMAN / KOMUTAN"}, Durum{"ork_okcu", "ork", "ASKER"},
             Durum{"elf_aurasi", "elf", "KAHRAMAN / KOMUTAN"}, Durum{"kucuk_kobra", "boss", "YARDIMCI BİRLİK"},
             Durum{"kucuk_maymun", "ork", "YARDIMCI BİRLİK"}, Durum{"kizilkan_aslan", "boss", "HARİTA BOSSU"},
             Durum{"kizilkan_azap", "boss", "HİKÂYE BOSSU"}, Durum{"azap", "kizilkan", "HİKÂYE BOSSU"},
             // Outside the tables: the race lists decide, then the plain role.
             Durum{"kul_aticisi", "yok", "KAHRAMAN / KOMUTAN"}, Durum{"ork_milisi", "", "ASKER"},
             Durum{"ingiliz_okcusu", "osmanli", "ASKER"}, Durum{"ejderha", "yok", "BİRLİK"},
         })
        EXPECT_EQ(rol(d.tur, d.kategori), d.rol) << d.tur << " / " << d.kategori;

    // The role "ASKER" is a soldier; the same Turkish word heads the report's unit column.
    oyun::Dil::dil_sec("English");
    // The language changes only after the loop, whose expected roles are Turkish.
    EXPECT_EQ(rol("azap", "osmanli"), "SOLDIER");
    EXPECT_EQ(oyun::Dil::cevir("ASKER"), "UNIT");
}

TEST_F(Ansiklopedi, CounterAttackersGetTheirValueInTheSpecialPowerLine)
{
    sahne->_birlik_ansiklopedisi_ac("ork");
    kare();
    const auto yazilar = detay_yazilari();
    ASSERT_EQ(yazilar.size(), 6u);
    // The counter-attack value appears twice, in the stat line and in the sentence added after the
    // star's own power text; both must be 3 at star 1.
    EXPECT_EQ(yazilar[3],
              "★ 1 YILDIZ | CAN  20     HASAR  4     ZIRH  2     MENZİL  1     HAREKET  1     KARŞI SALDIRI  3 | ÖZEL "
              "GÜÇ  •  Yalnızca temel saldırı. Hayattaysa ve korku altında değilse, 1 nokta uzaktaki saldırana 3 "
              "gerçek karşı saldırı hasarı verir. Bu hasar düşmanın zırhını yok sayar; doğrudan canını azaltır.");
    // At star 3 the same two places must show 13, here after a power text of its own.
    EXPECT_NE(yazilar[5].find("KARŞI SALDIRI  13 | ÖZEL GÜÇ  •  4 turda bir, üst ve alt şeritte"), std::string::npos);
    EXPECT_NE(yazilar[5].find(" 13 gerçek karşı saldırı hasarı"), std::string::npos);
}

TEST_F(Ansiklopedi, ChapterBossesShowOneBaseCardSummonedUnitsThreeStarCards)
{
    sahne->_birlik_ansiklopedisi_ac("kizilkan");
    kare();
    auto yazilar = detay_yazilari();
    // One item fewer than for a starred unit: a single base card and a closing note on scaling
    // take the place of three star cards.
    ASSERT_EQ(yazilar.size(), 5u);
    EXPECT_EQ(yazilar[0], "KIZILKAN AZAP");
    EXPECT_EQ(yazilar[1], "HİKÂYE BOSSU");
    EXPECT_EQ(yazilar[3], "BOSS TEMEL DEĞERLERİ | CAN  300     HASAR  20     ZIRH  0     MENZİL  1     HAREKET  1     "
                          "KARŞI SALDIRI  0 | ÖZEL GÜÇ  •  Sıradan saldırısıyla her öldürdüğünde arkasındaki 3 "
                          "hücreden boş birine 1 yıldızlı bir Osmanlı okçu çağırır.");
    EXPECT_EQ(yazilar[4], "Boss gücü seçilen zorluğa ve takım savaşındaki denge çarpanına göre ayrıca ölçeklenir.");

    // The detail call takes its own category, so it can show a "boss" unit while the "kizilkan"
    // tab is open.
    sahne->_birlik_ansiklopedisi_detay_goster("kucuk_kobra", "boss");
    kare();
    yazilar = detay_yazilari();
    ASSERT_EQ(yazilar.size(), 6u);
    EXPECT_EQ(yazilar[1], "YARDIMCI BİRLİK");
    // Cuts a card down to its special-power part, leaving out the star title and the stats.
    auto guc = [](const std::string& kart) { return kart.substr(kart.rfind("ÖZEL GÜÇ")); };
    EXPECT_EQ(guc(yazilar[3]), "ÖZEL GÜÇ  •  Kobra Boss tarafından çağrılan yardımcı; temel saldırı yapar.");
    EXPECT_EQ(guc(yazilar[4]), "ÖZEL GÜÇ  •  Kobra Boss tarafından çağrılan yardımcı.");
    EXPECT_EQ(guc(yazilar[5]), guc(yazilar[4]));
}

TEST_F(Ansiklopedi, SpecialPowerTextsTheirFallbacksAndTheFormattedAntRow)
{
    auto guc = [&](const char* tur, int yildiz, const char* kategori) {
        return sahne->_birlik_ansiklopedisi_ozel_guc_metni_al(tur, yildiz, kategori);
    };
    EXPECT_EQ(guc("kizilkan_karinca", 1, "boss"),
              "Hat sonu boşaldıkça takviye çıkarır (hat başına en fazla 15 karınca). Öldüğünde aynı hattaki yaşayan "
              "her karıncaya kalıcı +4 hasar verir.");
    // "%" signs of the other texts are plain characters, never a format.
    EXPECT_EQ(guc("kizilkan_tokatci", 2, "kizilkan"),
              "7 turda bir hedef 600 veya daha az candaysa doğrudan öldürür; üstündeyse mevcut canının %80'ini siler.");
    EXPECT_EQ(guc("kan_pencesi", 2, "iblis"), "Öldürmede azami canının %15'ini yeniler.");
    // Stars are brought into 1..3 here: 9 reads the star 3 text with 20 %, and 0 below reads the
    // star 1 text with 10 %.
    EXPECT_EQ(guc("kan_pencesi", 9, "iblis"), "Öldürmede azami canının %20'sini yeniler.");
    EXPECT_EQ(guc("kan_pencesi", 0, "iblis"), "Öldürmede azami canının %10'unu yeniler.");
    // A key without a power text gets a default that depends on the category: this one under
    // "boss", another under "osmanli" below.
    EXPECT_EQ(guc("kizilkan_ejder", 1, "boss"), "Bossun özel gücü savaş koşuluna göre tetiklenir.");
    // A chapter boss outside the boss tabs reads the star table, where it has no row.
    EXPECT_EQ(guc("kizilkan_azap", 1, "osmanli"), "Bu yıldızda yalnızca temel savaş değerlerini kullanır.");

    oyun::Dil::dil_sec("简体中文");
    // The translated sentence must carry the same two numbers as the Turkish one, 15 ants per lane
    // and +4 damage.
    EXPECT_EQ(guc("kizilkan_karinca", 1, "boss"), "线路末端空出时派出增援（每条线路最多15只蚂蚁）。每死一只蚂蚁，同线路每只存活的蚂蚁永久获得+4伤害。");
    oyun::Dil::dil_sec("English");
    EXPECT_EQ(guc("elf_aurasi", 3, "elf"),
              "All allies get +10 armour, +20 health per turn and a 20% chance to block a ranged attack completely.");
}

TEST_F(Ansiklopedi, AnUnknownCategoryMarksNoTabAndListsNothing)
{
    sahne->_birlik_ansiklopedisi_ac("ejderhalar");
    kare();
    for (const char* sekme : {"SEKME_OSMANLI", "SEKME_ORK", "SEKME_ELF", "SEKME_NEKROMANS", "SEKME_IBLIS",
                              "SEKME_KIZILKAN", "SEKME_BOSS"})
        EXPECT_EQ(dynamic_cast<motor::Button*>(bul(sekme))->modulate(), motor::Color(1.0f, 1.0f, 1.0f, 1.0f)) << sekme;
    // With no unit listed there is none to select, so the detail panel stays empty as well.
    EXPECT_EQ(bul("BIRLIK_LISTESI")->child_count(), 0);
    EXPECT_EQ(detay()->child_count(), 0);
    // A detail asked for a unit without a description still shows its name and the default text.
    sahne->_birlik_ansiklopedisi_detay_goster("ingiliz_okcusu", "ejderhalar");
    kare();
    EXPECT_EQ(detay_yazilari()[2], "Bu birliğin özel bilgisi keşfedilmeyi bekliyor.");
    // Once the screen is left its detail list is gone, and the detail operation does nothing.
    sahne->_bolum_secim_ekrani_olustur();
    kare();
    // The panel handle must read as null after the frame that removes the old screen, not point at
    // a deleted node.
    EXPECT_EQ(detay(), nullptr);
    // Nothing is asserted after this call: the test passes if it returns without touching the
    // missing panel.
    sahne->_birlik_ansiklopedisi_detay_goster("azap", "osmanli");
}

} // namespace
} // namespace menu_test
