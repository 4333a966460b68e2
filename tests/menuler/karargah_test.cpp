// The headquarters hub: every tile and what it opens, the counters, the patrol lock, the progress track, the
// online row, the world map tile, the commander portrait by race and avatar, and the fade-in.
#include "arayuz/KarargahMenusu.hpp"
#include "menu_ortami.hpp"
#include "motor/image_io.hpp"

namespace menu_test {
namespace {

// The page takes its values while it is built, so the tests set the scene first, open the page
// through karargah_ac and then read the controls. Changing the scene afterwards needs another
// opening.
class Karargah : public MenuTesti
{
protected:
    // Makes the scene on the first call and reuses it later, so values set on it between calls
    // survive. Race and progress have to be in place before the menu is built, and the record is
    // emptied last, so that it holds only what a test's own presses cause.
    KayitciSahne* karargah_ac(const std::string& irk = "ork", int tamamlanan = 5)
    {
        if (!sahne_)
            sahne_ = baslat();
        sahne_->aktif_oyuncu_irki = irk;
        sahne_->en_yuksek_tamamlanan_bolum = tamamlanan;
        sahne_->_bolum_secim_ekrani_olustur();
        kare();
        sahne_->cagrilar.clear();
        return sahne_;
    }
    // Looked up on each call because every opening replaces the page; a pointer held across
    // karargah_ac would point to the old one. The scene must exist already.
    oyun::KarargahMenusu* sayfa()
    {
        return motor::find_control_as<oyun::KarargahMenusu>(sahne_->bolum_secim_katmani.get(),
                                                            "KARARGAH_MENUSU");
    }
    std::string alt_satir(const char* kutu)
    {
        return motor::label_text(motor::find_control(sayfa(), kutu), "ALT_SATIR");
    }
    motor::Button* kutu(const char* ad) { return motor::find_control_as<motor::Button>(sayfa(), ad); }

    // Empty until the first opening. A test that has to prepare the scene earlier assigns it
    // itself.
    KayitciSahne* sahne_ = nullptr;
};

TEST_F(Karargah, EveryTileOpensItsScreenThroughTheScene)
{
    // Pairs a tile with the one call that pressing it must leave in the scene's record.
    struct Kutu
    {
        const char* ad;
        const char* cagri;
    };
    for (const Kutu& k : {
             // The units tile passes "osmanli" although the player's race here is "ork", so the
             // call does not follow the player's race.
             Kutu{"BIRLIKLER_BUTONU", "birlikler:osmanli"},
             Kutu{"MESAJLAR_BUTONU", "mesajlar:"},
             Kutu{"PROFIL_BUTONU", "profil"},
             Kutu{"HIKAYE_KUTUSU", "hikaye"},
             Kutu{"ASI_KOMUTANLAR_KUTUSU", "asi"},
             Kutu{"HARITA_BOSSLARI_KUTUSU", "harita_bosslari"},
             Kutu{"OSMANLI_DEVRIYESI_KUTUSU", "devriye"},
             Kutu{"TEKNOLOJI_KUTUSU", "teknoloji"},
             Kutu{"ORDU_GELISIMI_KUTUSU", "ordu_gelisimi"},
             Kutu{"KLAN_KUTUSU", "klan"},
             Kutu{"ARENA_KUTUSU", "arena"},
             Kutu{"GIRIS_ODULU_KUTUSU", "giris_odulu"},
         }) {
        // A fresh opening for each tile empties the record, which lets the check demand exactly
        // one call. The default of 5 completed levels is needed too: with fewer, the patrol tile
        // would be locked.
        KayitciSahne* sahne = karargah_ac();
        EXPECT_TRUE(bas(*sahne, k.ad)) << k.ad;
        EXPECT_EQ(sahne->cagrilar, std::vector<std::string>{k.cagri}) << k.ad;
    }
}

TEST_F(Karargah, CountersAreReadWhenThePageIsBuilt)
{
    KayitciSahne* sahne = baslat();
    // Handing the scene over first makes karargah_ac reuse it, so the three values below are there
    // when the page is first built.
    sahne_ = sahne;
    sahne->ortak_asker_parcasi = 12;
    sahne->ortak_komutan_parcasi = 4;
    sahne->giris_odulu_gun_sayisi = 6;
    karargah_ac("ork", 3);
    EXPECT_EQ(alt_satir("HIKAYE_KUTUSU"), "HİKÂYE  /  3 / 50 bölüm tamamlandı");
    EXPECT_EQ(alt_satir("HARITA_BOSSLARI_KUTUSU"), "Günlük deneme hakkı  3/5");
    EXPECT_EQ(alt_satir("GIRIS_ODULU_KUTUSU"), "6 / 30 gün  ·  Ödüllerini gör");
    EXPECT_EQ(motor::label_text(sayfa(), "PARCA_SAYACLARI"),
              "ASKER PARÇASI  12     /     KOMUTAN PARÇASI  4");
    EXPECT_EQ(motor::label_text(sayfa(), "HIKAYE_DENEMESI"), "Hikâye denemesi  9/10");

    // Changed values show only when the main menu is opened again.
    sahne->kalan_haklar["boss"] = 0;
    EXPECT_EQ(alt_satir("HARITA_BOSSLARI_KUTUSU"), "Günlük deneme hakkı  3/5");
    karargah_ac("ork", 3);
    EXPECT_EQ(alt_satir("HARITA_BOSSLARI_KUTUSU"), "Günlük deneme hakkı  0/5");

    // In English the same counters sit between translated pieces.
    oyun::Dil::dil_sec("English");
    karargah_ac("ork", 3);
    EXPECT_EQ(alt_satir("HIKAYE_KUTUSU"), "STORY  /  3 / 50 levels completed");
    EXPECT_EQ(motor::label_text(sayfa(), "HIKAYE_DENEMESI"), "Story attempts  9/10");
}

TEST_F(Karargah, PatrolOpensAtFiveCompletedLevelsAndTheTrackFillsWithProgress)
{
    struct Durum
    {
        int tamamlanan;
        bool devriye_acik;
        const char* devriye_yazisi;
        // The track is 680 wide for 50 levels, so 4 levels fill 680 * 4 / 50 = 54.4 and 25 fill
        // half of it, 340.
        double doluluk; // 0: no accent part
    };
    // The rows for 4 and 5 levels stand on the two sides of the patrol's limit; 0 and 50 are the
    // ends of the track.
    for (const Durum& d : {
             Durum{0, false, "5. hikâye bölümünde açılır", 0.0},
             Durum{4, false, "5. hikâye bölümünde açılır", 680.0 * 4 / 50},
             Durum{5, true, "Günlük deneme hakkı  7/10", 680.0 * 5 / 50},
             Durum{25, true, "Günlük deneme hakkı  7/10", 340.0},
             Durum{50, true, "Günlük deneme hakkı  7/10", 680.0},
         }) {
        SCOPED_TRACE(d.tamamlanan);
        KayitciSahne* sahne = karargah_ac("elf", d.tamamlanan);
        motor::Button* devriye = kutu("OSMANLI_DEVRIYESI_KUTUSU");
        ASSERT_NE(devriye, nullptr);
        EXPECT_EQ(alt_satir("OSMANLI_DEVRIYESI_KUTUSU"), d.devriye_yazisi);
        EXPECT_EQ(devriye->is_disabled(), !d.devriye_acik);
        // The locked tile is dimmed as well as disabled.
        EXPECT_FLOAT_EQ(devriye->modulate().r, d.devriye_acik ? 1.0f : 0.65f);
        // The helper reports whether the press took effect. On a locked tile it must return false
        // and leave the record empty.
        EXPECT_EQ(bas(*sahne, "OSMANLI_DEVRIYESI_KUTUSU"), d.devriye_acik);
        EXPECT_EQ(sahne->cagrilar.size(), d.devriye_acik ? 1u : 0u);

        // Opened again so that the track is read from a page on which nothing has been pressed.
        karargah_ac("elf", d.tamamlanan);
        auto* dolu = motor::find_control(sayfa(), "ILERLEME_DOLULUGU");
        // At 0 levels the filled part is not built at all, so the lookup must find nothing rather
        // than a part of width 0.
        if (d.doluluk == 0.0) {
            EXPECT_EQ(dolu, nullptr);
        } else {
            ASSERT_NE(dolu, nullptr);
            EXPECT_DOUBLE_EQ(dolu->size().x, d.doluluk);
        }
        // The track behind the fill keeps its full width at any progress.
        EXPECT_DOUBLE_EQ(motor::find_control(sayfa(), "ILERLEME_IZI")->size().x, 680.0);
    }
}

TEST_F(Karargah, TheOnlineRowStandsOnlyInASceneThatHasThePlayerList)
{
    karargah_ac();
    EXPECT_EQ(kutu("OYUNCULAR_BUTONU"), nullptr);
    EXPECT_EQ(kutu("ARENA_SIRALAMASI_BUTONU"), nullptr);

    // The row is decided while the page is built, so the flag needs a new opening to show.
    sahne_->cevrimici = true;
    karargah_ac();
    EXPECT_TRUE(bas(*sahne_, "OYUNCULAR_BUTONU"));
    // This opening also clears the record of the first press, so the comparison below sees the
    // ranking call alone.
    karargah_ac();
    EXPECT_TRUE(bas(*sahne_, "ARENA_SIRALAMASI_BUTONU"));
    EXPECT_EQ(sahne_->cagrilar, std::vector<std::string>{"arena_siralamasi"});
}

TEST_F(Karargah, TheMapTileChangesToTheMapSceneOrReopensTheMainMenuWithoutOne)
{
    KayitciSahne* sahne = karargah_ac();
    // Kept only to compare addresses after the press; the old layer itself is not touched again.
    motor::ColorRect* eski = sahne->bolum_secim_katmani.get();
    ASSERT_TRUE(bas(*sahne, "HARITA_KUTUSU"));
    // No map scene is registered yet, so the press builds the main menu anew and the current scene
    // stays the same.
    EXPECT_NE(katman(*sahne), eski);
    EXPECT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");
    EXPECT_EQ(agac_.current_scene(), sahne);

    // From here on the name leads to a scene, and the same tile changes to it.
    agac_.register_scene("HaritaEkrani", [] { return std::make_unique<motor::Node>("HaritaEkrani"); });
    ASSERT_TRUE(bas(*sahne, "HARITA_KUTUSU"));
    ASSERT_NE(agac_.current_scene(), nullptr);
    EXPECT_EQ(agac_.current_scene()->name(), "HaritaEkrani");
    // The map scene has taken the place of the one this pointed to, so the pointer is dropped
    // instead of being left for the helpers.
    sahne_ = nullptr;
}

TEST_F(Karargah, ThePortraitShowsTheRaceCommanderOrTheAvatarOfTheRaceCropped)
{
    // A 40 x 30 picture whose opaque part is 10 x 20.
    motor::Image resim(40, 30);
    // Rows 5 to 24 and columns 10 to 19 are filled. The empty margin is wider on the right than on
    // the left, so the crop has to find the real edges.
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 20; ++x) {
            // Only red and alpha are written. The alpha of 255 is what sets these pixels apart
            // from the transparent rest.
            std::uint8_t* p = resim.pixel(x, y);
            p[0] = 200;
            p[3] = 255;
        }
    const std::string yol = dizin_ / "avatar.png";
    ASSERT_TRUE(motor::save_png(resim, yol));

    // The unit is the one whose picture the page must ask for. A chosen avatar counts only when it
    // belongs to the race: an elf with "ork_okcu" gets the elf commander again. "ejderha" has no
    // commander of its own here and falls back to "zirhli_ork" in gold.
    struct Durum
    {
        const char* irk;
        const char* avatar;
        const char* birlik;
        const char* yazi;
        motor::Color vurgu;
    };
    const motor::Color altin = oyun::KarargahMenusu::ALTIN;
    for (const Durum& d : {
             Durum{"elf", "", "yasli_agac", "—  YAŞLI AĞAÇ  —", motor::Color::rgba8(0x8f, 0xce, 0xc0)},
             Durum{"elf", "okcu_elf", "okcu_elf", "—  OKÇU ELF  —", motor::Color::rgba8(0x8f, 0xce, 0xc0)},
             Durum{"elf", "ork_okcu", "yasli_agac", "—  YAŞLI AĞAÇ  —",
                   motor::Color::rgba8(0x8f, 0xce, 0xc0)},
             Durum{"ork", "", "tecrubeli_ork", "—  TECRÜBELI ORK  —", altin},
             Durum{"nekromans", "", "dehset_lordu", "—  DEHŞET LORDU  —",
                   motor::Color::rgba8(0xb6, 0xa0, 0xde)},
             Durum{"iblis", "", "azap_lordu", "—  AZAP LORDU  —", motor::Color::rgba8(0xec, 0x9a, 0x72)},
             Durum{"ejderha", "", "zirhli_ork", "—  ZIRHLI ORK  —", altin},
         }) {
        SCOPED_TRACE(std::string(d.irk) + " " + d.avatar);
        // The avatar fields are read while the page is built, so the scene has to exist before
        // karargah_ac would make it.
        if (!sahne_)
            sahne_ = baslat();
        sahne_->avatar_resmi = yol;
        sahne_->profil_avatar_askeri = d.avatar;
        karargah_ac(d.irk);
        ASSERT_FALSE(sahne_->avatar_istekleri.empty());
        // The requests pile up over the rounds, so only the latest belongs to this page.
        EXPECT_EQ(sahne_->avatar_istekleri.back(), d.birlik);
        EXPECT_EQ(sayfa()->vurgu, d.vurgu);
        auto* portre = motor::find_control_as<motor::TextureRect>(sayfa(), "KOMUTAN_PORTRESI");
        ASSERT_NE(portre, nullptr);
        ASSERT_NE(portre->texture(), nullptr);
        // The texture has the size of the opaque part, not the 40 x 30 of the file.
        EXPECT_EQ(portre->texture()->width, 10);
        EXPECT_EQ(portre->texture()->height, 20);
        EXPECT_EQ(motor::label_text(sayfa(), "KOMUTAN_ADI"), d.yazi);
    }

    // A unit without a picture: neither portrait nor caption.
    sahne_->avatar_resmi.clear();
    karargah_ac("elf");
    EXPECT_EQ(motor::find_control(sayfa(), "KOMUTAN_PORTRESI"), nullptr);
    EXPECT_EQ(motor::find_control(sayfa(), "KOMUTAN_ADI"), nullptr);
}

// Arabic mirrors the whole page: every place across the canvas, the top bar's order, the track's fill from
// its right end, the foot's outer text, and the scenery and shades with it. Turkish keeps the design.
TEST_F(Karargah, TheWholePageIsMirroredInARightToLeftLanguage)
{
    // The mirrored place is 1600 - x - w on the 1600 wide canvas: the first button, at 892 and 150
    // wide, moves to 1600 - 892 - 150 = 558. Height, width and y stay the same.
    struct Yer
    {
        const char* ad;
        double tr_x, ar_x, y, w, h;
    };
    const std::vector<Yer> yerler = {
        {"BIRLIKLER_BUTONU", 892, 558, 28, 150, 40},
        {"MESAJLAR_BUTONU", 1052, 398, 28, 150, 40},
        {"NASIL_OYNANIR_BUTONU", 1352, 48, 28, 200, 40},
        {"OYUN_ADI", 48, 1252, 24, 300, 34},
        {"IRK_BASLIGI", 46, 850, 190, 704, 146},
        {"HIKAYE_KUTUSU", 872, 48, 140, 680, 130},
        {"ILERLEME_IZI", 872, 48, 280, 680, 3},
        {"ILERLEME_DOLULUGU", 872, 388, 280, 340, 3},
        {"ASI_KOMUTANLAR_KUTUSU", 872, 393, 298, 335, 90},
        {"HARITA_KUTUSU", 1217, 48, 298, 335, 90},
        {"TEKNOLOJI_KUTUSU", 872, 508, 538, 220, 90},
        {"KLAN_KUTUSU", 1332, 48, 538, 220, 90},
        {"PARCA_SAYACLARI", 50, 770, 856, 780, 24},
        {"HIKAYE_DENEMESI", 872, 48, 856, 680, 24},
    };
    for (const char* dil : {"Türkçe", "العربية"}) {
        SCOPED_TRACE(dil);
        oyun::Dil::dil_sec(dil);
        const bool ar = std::string(dil) != "Türkçe";
        // Half of the 50 levels makes the fill shorter than its track, so its direction shows. In
        // Arabic it runs from 388 to 728, the right end of the track that starts at 48.
        karargah_ac("ork", 25);
        for (const Yer& y : yerler) {
            motor::Control* c = motor::find_control(sayfa(), y.ad);
            ASSERT_NE(c, nullptr) << y.ad;
            // Compared on the canvas and not relative to the parent, since a control may sit
            // inside another one.
            EXPECT_EQ(c->global_rect(), motor::Rect2(ar ? y.ar_x : y.tr_x, y.y, y.w, y.h)) << y.ad;
        }
        // The text keeps to the outer edge of the page, which is the right one in Turkish and the
        // left one in Arabic.
        EXPECT_EQ(motor::find_control_as<motor::Label>(sayfa(), "HIKAYE_DENEMESI")->horizontal_alignment(),
                  ar ? motor::HorizontalAlignment::Left : motor::HorizontalAlignment::Right);
        for (const char* resim : {"ARKA_PLAN", "GOLGELER"})
            EXPECT_EQ(motor::find_control_as<motor::TextureRect>(sayfa(), resim)->flip_h(), ar) << resim;
        EXPECT_EQ(sayfa()->duzen.aynali(), ar);
    }
}

TEST_F(Karargah, ThePageFadesInAndItsEmbersRiseThroughTheirBand)
{
    karargah_ac();
    // karargah_ac has already run a frame, so the fade is under way. Building the menu again
    // without a frame gives a page that is still fully transparent.
    sahne_->_bolum_secim_ekrani_olustur();
    oyun::KarargahMenusu* s = sayfa();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->modulate().a, 0.0f);
    // 4 frames of 0.05 s make 0.2 s, where the fade must be half done; after 0.4 s it must be
    // complete.
    for (int i = 0; i < 4; ++i)
        kare(0.05);
    EXPECT_GT(s->modulate().a, 0.0f);
    EXPECT_LT(s->modulate().a, 1.0f);
    for (int i = 0; i < 4; ++i)
        kare(0.05);
    EXPECT_EQ(s->modulate().a, 1.0f);
    // 0.4 s have been added up in small steps, so the limit leaves some room.
    EXPECT_GT(s->zaman, 0.35);

    // An ember's place depends only on its number and the time, so it can be checked without a
    // page. The late times, up to an hour, show that it returns into its band instead of drifting
    // out. The tiny margins allow for rounding.
    for (int i = 0; i < oyun::KarargahMenusu::KOZ_SAYISI; ++i)
        for (double t : {0.0, 7.3, 61.0, 3600.5}) {
            const oyun::Koz koz = oyun::KarargahMenusu::koz_al(i, t);
            EXPECT_GT(koz.konum.y, 360.0 - 1e-9);
            EXPECT_LE(koz.konum.y, 810.0);
            EXPECT_GE(koz.opaklik, -1e-12);
            EXPECT_LE(koz.opaklik, 0.55);
        }
}

// The backdrop sways between its two places and back every 32 s, always on whole pixels (so the still page
// is one unchanged picture between steps); mirrored with the page in Arabic.
TEST_F(Karargah, TheBackdropSwaysToAndFroInWholePixels)
{
    using oyun::KarargahMenusu;
    EXPECT_EQ(KarargahMenusu::arka_plan_konumu_al(0.0), motor::Vec2(-25.0, -15.0));
    EXPECT_EQ(KarargahMenusu::arka_plan_konumu_al(16.0), motor::Vec2(-4.0, -4.0));
    EXPECT_EQ(KarargahMenusu::arka_plan_konumu_al(32.0), motor::Vec2(-25.0, -15.0));
    // Halfway between the ends lies (-14.5, -9.5), which rounds away from zero to (-15, -10).
    EXPECT_EQ(KarargahMenusu::arka_plan_konumu_al(8.0), motor::Vec2(-15.0, -10.0));
    // The step of 0.37 s does not divide the 32 s period, so the samples fall between the even
    // seconds, and the loop runs on into the second sway.
    for (double t = 0.0; t < 40.0; t += 0.37) {
        const motor::Vec2 p = KarargahMenusu::arka_plan_konumu_al(t);
        EXPECT_EQ(p.x, std::round(p.x)) << t;
        EXPECT_EQ(p.y, std::round(p.y)) << t;
        EXPECT_GE(p.x, -25.0);
        EXPECT_LE(p.x, -4.0);
    }
    oyun::Dil::dil_sec("العربية");
    karargah_ac();
    // About 7.5 s move the backdrop away from its starting place, so a picture that stands still
    // would fail.
    for (int i = 0; i < 30; ++i)
        kare(0.25);
    const motor::Control* arka = motor::find_control(sayfa(), "ARKA_PLAN");
    // The expected place is worked out from the page's own time, so the test need not know how
    // many frames ran before.
    const motor::Vec2 p = KarargahMenusu::arka_plan_konumu_al(sayfa()->zaman);
    // The picture is 1650 wide, 50 more than the canvas. At p.x = -25 the mirrored x is 1600 + 25
    // - 1650 = -25, at -4 it is -46, so the canvas stays covered at both ends.
    EXPECT_EQ(arka->position(), motor::Vec2(motor::CANVAS_WIDTH - p.x - 1650.0, p.y));
}

} // namespace
} // namespace menu_test
