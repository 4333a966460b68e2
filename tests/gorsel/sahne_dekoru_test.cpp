// Battle scenery: background by race and map boss with its fallbacks, the two buildings by race, the level
// title, the battlefield boxes, and nothing at all in the fast mode.
#include "gorsel/gorsel_yollari.hpp"
#include "gorsel/yer_tutucu.hpp"
#include "gorsel_ortami.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "ortak/png_parcalari.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

using motor::Vec2;
using oyun_test::GeciciKaynaklar;

// Paths alone: hepsini_koy() writes a valid picture to each of them, while the damaged-picture
// test writes broken bytes to the same ones. A scenery picture missing from these lists would be
// absent in both tests and show its fallback.
const std::string_view ARKA_PLANLAR[] = {
    ORK_DIYARI_ARKA_PLAN_DOSYASI,       KARANLIK_ELF_ARKA_PLAN_DOSYASI,
    NEKROMANSIR_ARKA_PLAN_DOSYASI,      IBLIS_ARKA_PLAN_YOLU,
    KIZILKAN_KOBRA_ARKA_PLAN_DOSYASI,   KIZILKAN_ASLAN_ARKA_PLAN_DOSYASI,
    KIZILKAN_DOMUZ_ARKA_PLAN_DOSYASI,   KIZILKAN_GORIL_ARKA_PLAN_DOSYASI,
    KIZILKAN_KARINCA_ARKA_PLAN_DOSYASI,
};
const std::string_view BINALAR[] = {ORK_KALE_ARKAPLAN_DOSYASI, ELF_KALESI_YOLU, NEKROMANSIR_KALESI_YOLU,
                                    IBLIS_KALESI_YOLU, OSMANLI_PORTAL_ARKAPLAN_DOSYASI};

// Position and size as one value, so a single comparison catches a box that moved as well as one
// that changed size.
motor::Rect2 kutu(const motor::Control* c)
{
    return {c->position(), c->size()};
}

// Googletest builds a new fixture for each test, so the scene starts with its own default race,
// level and flags. The scenery waits for kur(), which leaves a test room to place pictures or set
// flags first.
class SahneDekoru : public ::testing::Test
{
protected:
    // Every background and building picture, each a different shade so the tests can tell them apart.
    void hepsini_koy()
    {
        // Raised before each use: the nine backgrounds get 20 to 100 and the five buildings 110 to
        // 150, which still fits in eight bits.
        std::uint8_t ton = 10;
        for (std::string_view yol : ARKA_PLANLAR)
            kaynaklar.png(std::string(yol), 4, 4, ton += 10);
        for (std::string_view yol : BINALAR)
            kaynaklar.png(std::string(yol), 20, 24, ton += 10);
        // Comes after the last file. A test that writes another one later calls it again before
        // the scene loads that picture.
        kaynaklar.hazir();
    }
    // Goes through the scene's own loader, so the texture checks rely on two loads of one path
    // giving images that compare equal.
    motor::ImagePtr resim(std::string_view yol) { return sahne->_png_texture_yukle(std::string(yol)); }
    motor::Control* en_arka() { return sahne->find_child_as<motor::Control>("EN ARKA PLAN", false); }
    // The steps see the race, the fast-mode flag and the files as they are at this moment, so
    // whatever a test wants at build time must be set before the call.
    void kur()
    {
        sahne->_savas_arkaplanini_olustur();
        sahne->_oyuncu_ana_kale_gorselini_guncelle();
        sahne->_kale_portal_kutularini_seffaflastir();
        sahne->_bolum_ui_olustur();
    }

    // Declared before the scene, hence constructed first and destroyed last: the scene is torn
    // down while these resources still stand.
    GeciciKaynaklar kaynaklar;
    std::unique_ptr<Zarvenik> sahne = zarvenik_sahnesi_olustur();
};

TEST_F(SahneDekoru, BaslangictaOrkDiyariOrkKalesiVePortal)
{
    hepsini_koy();
    kur();

    motor::TextureRect* arka = sahne->ork_diyari_arka_plan.get();
    ASSERT_TRUE(arka);
    EXPECT_EQ(arka->name(), "SAVAS_ARKA_PLAN");
    EXPECT_EQ(en_arka()->child(0), arka);
    EXPECT_EQ(arka->texture(), resim(ORK_DIYARI_ARKA_PLAN_DOSYASI));
    EXPECT_EQ(kutu(arka), motor::Rect2({0, 0}, {1600, 900}));
    EXPECT_EQ(arka->stretch_mode(), motor::StretchMode::Scale);
    EXPECT_EQ(arka->z_index(), 0);
    EXPECT_EQ(arka->modulate(), motor::Color(0.75f, 0.75f, 0.75f, 1.0f));

    motor::Control* katman = sahne->irk_arkaplan_katmani.get();
    ASSERT_TRUE(katman);
    EXPECT_EQ(katman->name(), "IRK_ARKAPLAN_KATMANI");
    // The layer is the last child with z 2 and the backdrop the first child with z 0, so both tree
    // order and z keep the buildings in front.
    EXPECT_EQ(en_arka()->child(en_arka()->child_count() - 1), katman);
    EXPECT_EQ(katman->z_index(), 2);

    // The member can hold either a picture node or a plain colour box, so the cast is itself a
    // check: it succeeds only if the castle picture was loaded.
    auto* kale = motor::cast_to<motor::TextureRect>(sahne->ork_kale_arkaplan.get());
    ASSERT_TRUE(kale);
    EXPECT_EQ(kale->parent(), katman);
    EXPECT_EQ(kale->texture(), resim(ORK_KALE_ARKAPLAN_DOSYASI));
    EXPECT_EQ(kutu(kale), motor::Rect2({195, 235}, {130, 145}));
    // The castle keeps its proportions: a 20 by 24 test picture in a 130 by 145 box is limited by
    // height and comes out about 121 wide. The portal below is stretched to fill its box instead.
    EXPECT_EQ(kale->stretch_mode(), motor::StretchMode::KeepAspectCentered);
    EXPECT_EQ(kale->modulate(), motor::Color(1.15f, 1.15f, 1.15f, 1.0f));
    EXPECT_EQ(kale->z_index(), 2);

    auto* portal = motor::cast_to<motor::TextureRect>(sahne->osmanli_portal_arkaplan.get());
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->texture(), resim(OSMANLI_PORTAL_ARKAPLAN_DOSYASI));
    EXPECT_EQ(kutu(portal), motor::Rect2({1430, 230}, {105, 155}));
    EXPECT_EQ(portal->stretch_mode(), motor::StretchMode::Scale);

    motor::Label* baslik = sahne->bolum_label.get();
    ASSERT_TRUE(baslik);
    EXPECT_EQ(baslik->text(), "BÖLÜM 1");
    // The box runs from x 690 to 950, so the centred text has its middle at 820, not at 800, the
    // middle of the 1600 wide backdrop.
    EXPECT_EQ(kutu(baslik), motor::Rect2({690, 35}, {260, 45}));
    EXPECT_EQ(baslik->font_size(), 30);
    EXPECT_EQ(baslik->horizontal_alignment(), motor::HorizontalAlignment::Center);

    // Nothing of the scenery takes the pointer; the battlefield boxes let the buildings show through.
    for (motor::Control* c : {static_cast<motor::Control*>(arka), katman, static_cast<motor::Control*>(kale),
                              static_cast<motor::Control*>(portal), static_cast<motor::Control*>(baslik)})
        EXPECT_EQ(c->mouse_filter(), motor::MouseFilter::Ignore) << c->name();
    for (const char* ad : {"KALE", "PORTAL"}) {
        // These are the scene's own boxes found by name, separate from the building nodes held in
        // ork_kale_arkaplan and osmanli_portal_arkaplan.
        auto* k = sahne->find_child_as<motor::ColorRect>(ad);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->color(), motor::Color(0.05f, 0.05f, 0.05f, 0.25f));
        EXPECT_EQ(k->mouse_filter(), motor::MouseFilter::Ignore);
    }
}

TEST_F(SahneDekoru, IrkaGoreKaleVeArkaPlan)
{
    hepsini_koy();
    kur();
    struct Durum
    {
        const char* irk;
        std::string_view kale;
        motor::Rect2 yer;
        std::string_view arka;
    };
    // Castle and backdrop are listed separately because the race is matched differently for each:
    // "Elf" gets the elf castle but the orc land. "İBLİSLER" matches neither the iblis castle nor
    // its land and ends with the orc pair. One scene runs through all rows, so each row must also
    // undo the picture and box left by the one before.
    const Durum durumlar[] = {
        {"nekromans", NEKROMANSIR_KALESI_YOLU, {{225, 245}, {105, 105}}, NEKROMANSIR_ARKA_PLAN_DOSYASI},
        {"iblis", IBLIS_KALESI_YOLU, {{232, 251}, {102, 108}}, IBLIS_ARKA_PLAN_YOLU},
        {"elf", ELF_KALESI_YOLU, {{225, 245}, {105, 105}}, KARANLIK_ELF_ARKA_PLAN_DOSYASI},
        // Only the castle test lower-cases and takes plurals.
        {"elfler", ELF_KALESI_YOLU, {{225, 245}, {105, 105}}, ORK_DIYARI_ARKA_PLAN_DOSYASI},
        {"Elf", ELF_KALESI_YOLU, {{225, 245}, {105, 105}}, ORK_DIYARI_ARKA_PLAN_DOSYASI},
        {"İBLİSLER", ORK_KALE_ARKAPLAN_DOSYASI, {{195, 235}, {130, 145}}, ORK_DIYARI_ARKA_PLAN_DOSYASI},
        {"ork", ORK_KALE_ARKAPLAN_DOSYASI, {{195, 235}, {130, 145}}, ORK_DIYARI_ARKA_PLAN_DOSYASI},
    };
    for (const Durum& d : durumlar) {
        sahne->aktif_oyuncu_irki = d.irk;
        // A new capture per row, since the text is searched as a part: "Irk: elf" also occurs in
        // "Irk: elfler". It also shows that the line is printed again when the castle stays the
        // same, as from "elfler" to "Elf", with the race spelled as it was set.
        motor::ConsoleCapture konsol;
        sahne->_savas_arka_planini_guncelle();
        sahne->_oyuncu_ana_kale_gorselini_guncelle();
        auto* kale = motor::cast_to<motor::TextureRect>(sahne->ork_kale_arkaplan.get());
        ASSERT_TRUE(kale);
        EXPECT_EQ(kale->texture(), resim(d.kale)) << d.irk;
        EXPECT_EQ(kutu(kale), d.yer) << d.irk;
        EXPECT_EQ(sahne->ork_diyari_arka_plan->texture(), resim(d.arka)) << d.irk;
        EXPECT_TRUE(konsol.contains("Oyuncu ana kale görseli değişti. Irk: " + std::string(d.irk)));
    }
}

TEST_F(SahneDekoru, HaritaBossuArenasiVePortalGizlenir)
{
    hepsini_koy();
    kur();
    // A race whose land is not the default one, so a boss fallback that went straight to the orc
    // land would be noticed below.
    sahne->aktif_oyuncu_irki = "elf";
    sahne->harita_bossu_aktif = true;
    sahne->aktif_harita_boss_turu = "kizilkan_goril";
    EXPECT_EQ(sahne->_savas_arka_plan_dosyasi_al(), KIZILKAN_GORIL_ARKA_PLAN_DOSYASI);
    sahne->_savas_arka_planini_guncelle();
    EXPECT_EQ(sahne->ork_diyari_arka_plan->texture(), resim(KIZILKAN_GORIL_ARKA_PLAN_DOSYASI));
    // Hiding the portal is a step of its own, apart from changing the backdrop. The same call
    // brings it back once the boss flag is off.
    sahne->_harita_boss_mekan_gorselini_guncelle();
    EXPECT_FALSE(sahne->osmanli_portal_arkaplan->is_visible());

    // A boss type without an arena, or none: the race's background.
    for (const char* tur : {"", "kizilkan_azap", "viking_savasci"}) {
        sahne->aktif_harita_boss_turu = tur;
        EXPECT_EQ(sahne->_savas_arka_plan_dosyasi_al(), KARANLIK_ELF_ARKA_PLAN_DOSYASI) << tur;
    }
    // The arena needs both the flag and a known type: a type left over from an earlier boss must
    // not choose the backdrop.
    sahne->harita_bossu_aktif = false;
    sahne->aktif_harita_boss_turu = "kizilkan_goril";
    EXPECT_EQ(sahne->_savas_arka_plan_dosyasi_al(), KARANLIK_ELF_ARKA_PLAN_DOSYASI);
    sahne->_harita_boss_mekan_gorselini_guncelle();
    EXPECT_TRUE(sahne->osmanli_portal_arkaplan->is_visible());
}

TEST_F(SahneDekoru, ArkaPlanYedekZinciri)
{
    // Only the orc land: a missing race background falls back to it, with a line naming the path.
    kaynaklar.png(std::string(ORK_DIYARI_ARKA_PLAN_DOSYASI));
    kaynaklar.hazir();
    kur();
    sahne->aktif_oyuncu_irki = "elf";
    {
        motor::ConsoleCapture konsol;
        sahne->_savas_arka_planini_guncelle();
        EXPECT_TRUE(konsol.contains("Savaş arka planı bulunamadı, Ork arka planına dönülüyor: " +
                                    std::string(KARANLIK_ELF_ARKA_PLAN_DOSYASI)));
        EXPECT_EQ(sahne->ork_diyari_arka_plan->texture(), resim(ORK_DIYARI_ARKA_PLAN_DOSYASI));
    }

    // Nothing at all: a painted backdrop in the colours of the place asked for, never an empty screen.
    GeciciKaynaklar bos;
    // While the empty set stands, even the orc land that was on show a moment ago must count as
    // missing, so an earlier load may not answer for it.
    sahne->aktif_oyuncu_irki = "iblis";
    motor::ConsoleCapture konsol;
    sahne->_savas_arka_planini_guncelle();
    // The line names the path first asked for, here the iblis land, and not the orc picture that
    // failed last.
    EXPECT_TRUE(konsol.contains("Ork arka planı da bulunamadı, çizilmiş arka plan gösteriliyor: " +
                                std::string(IBLIS_ARKA_PLAN_YOLU)));
    const motor::ImagePtr cizilen = sahne->ork_diyari_arka_plan->texture();
    ASSERT_TRUE(cizilen);
    // The painted backdrop depends on the path: asking again for the same one gives an equal
    // image, and another place gives a different one.
    EXPECT_EQ(cizilen, arka_plan_yer_tutucusu(IBLIS_ARKA_PLAN_YOLU));
    EXPECT_NE(cizilen, arka_plan_yer_tutucusu(ORK_DIYARI_ARKA_PLAN_DOSYASI));
    EXPECT_EQ(cizilen->pixel(10, 10)[3], 255); // opaque: the scene's own nodes do not show through
}

TEST_F(SahneDekoru, EksikBinaResimleriRenkKutusuOlurVeKalir)
{
    // The start race needs the orc castle, which is missing, so kur() makes a colour box. The elf
    // castle is there so that the later race change has a loadable picture to refuse.
    kaynaklar.png(std::string(ELF_KALESI_YOLU)); // only the elf castle
    kaynaklar.hazir();
    kur();
    auto* sol = motor::cast_to<motor::ColorRect>(sahne->ork_kale_arkaplan.get());
    auto* sag = motor::cast_to<motor::ColorRect>(sahne->osmanli_portal_arkaplan.get());
    ASSERT_TRUE(sol);
    ASSERT_TRUE(sag);
    EXPECT_EQ(sol->color(), motor::Color(0.22f, 0.18f, 0.14f, 0.45f));
    // The fallback takes the same box as the picture would, so the layout does not depend on which
    // files exist.
    EXPECT_EQ(kutu(sol), motor::Rect2({195, 235}, {130, 145}));
    EXPECT_EQ(sag->color(), motor::Color(0.16f, 0.2f, 0.28f, 0.35f));
    EXPECT_EQ(kutu(sag), motor::Rect2({1430, 230}, {105, 155}));

    // A colour box never takes a castle later; the portal box is only shown and hidden.
    sahne->aktif_oyuncu_irki = "elf";
    sahne->_oyuncu_ana_kale_gorselini_guncelle();
    EXPECT_EQ(sahne->ork_kale_arkaplan.get(), sol);
    // Still the orc box. Had the elf castle been applied, it would have moved to {225, 245} with
    // size {105, 105}.
    EXPECT_EQ(kutu(sol), motor::Rect2({195, 235}, {130, 145}));
    sahne->_osmanli_portal_gorselini_goster(false);
    EXPECT_FALSE(sag->is_visible());
    sahne->_osmanli_portal_gorselini_goster(true);
    EXPECT_TRUE(sag->is_visible());
}

// Damaged pictures fail at once and the scenery falls back as for missing ones: colour boxes for the
// buildings, the painted backdrop for the battlefield.
TEST_F(SahneDekoru, BozukResimlerHemenYedegeDuser)
{
    const std::pair<const char*, std::string> bozuklar[] = {
        {"sisik pHYs", png_parcalari::sisik_physli()},
        {"katmanli resim", png_parcalari::katmanli_resim()},
    };
    for (const auto& [ad, bayt] : bozuklar) {
        SCOPED_TRACE(ad);
        GeciciKaynaklar bozuk;
        for (std::string_view yol : ARKA_PLANLAR)
            bozuk.yaz(std::string(yol), bayt);
        for (std::string_view yol : BINALAR)
            bozuk.yaz(std::string(yol), bayt);
        bozuk.hazir();
        // A new scene for each kind of damage; otherwise the second round would find the colour
        // boxes left by the first.
        sahne = zarvenik_sahnesi_olustur();
        // Opened before kur(), because the failed load is reported while the backdrop is being
        // built.
        motor::ConsoleCapture konsol;
        kur();
        sahne->_osmanli_portal_gorselini_goster(true);
        EXPECT_TRUE(motor::cast_to<motor::ColorRect>(sahne->ork_kale_arkaplan.get()));
        EXPECT_TRUE(motor::cast_to<motor::ColorRect>(sahne->osmanli_portal_arkaplan.get()));
        EXPECT_EQ(sahne->ork_diyari_arka_plan->texture(), arka_plan_yer_tutucusu(ORK_DIYARI_ARKA_PLAN_DOSYASI));
        EXPECT_TRUE(konsol.contains("PNG yüklenemedi: " + std::string(ORK_DIYARI_ARKA_PLAN_DOSYASI)));
    }
}

TEST_F(SahneDekoru, YuklenemeyenKaleResmiEskisiniKorur)
{
    hepsini_koy();
    kur();
    // Spoils one castle that kur() had no reason to load, since the scene started with the orc
    // one. The failure therefore comes with the race change below.
    kaynaklar.yaz(std::string(IBLIS_KALESI_YOLU), "bozuk");
    kaynaklar.hazir();
    auto* kale = motor::cast_to<motor::TextureRect>(sahne->ork_kale_arkaplan.get());
    const motor::ImagePtr onceki = kale->texture();
    sahne->aktif_oyuncu_irki = "iblis";
    motor::ConsoleCapture konsol;
    sahne->_oyuncu_ana_kale_gorselini_guncelle();
    EXPECT_TRUE(konsol.contains("Oyuncu ana kale görseli yüklenemedi: " + std::string(IBLIS_KALESI_YOLU)));
    EXPECT_EQ(kale->texture(), onceki);
    // Picture and box must change together or not at all: moving the box before the load succeeds
    // would leave the orc castle in the iblis box at {232, 251}.
    EXPECT_EQ(kutu(kale), motor::Rect2({195, 235}, {130, 145}));
}

TEST_F(SahneDekoru, BolumBasligiAsiVeHikaye)
{
    // No pictures are placed, as the title does not need them.
    kur();
    sahne->bolum_no = 12;
    sahne->_bolum_label_guncelle();
    EXPECT_EQ(sahne->bolum_label->text(), "BÖLÜM 12");
    // Any check on the race's name would miss the point here: the title takes its other form
    // because the field is filled, keeps the level number and leaves the race out.
    sahne->aktif_asi_komutan_irki = "ork";
    sahne->_bolum_label_guncelle();
    EXPECT_EQ(sahne->bolum_label->text(), "ASİ • 12");
}

TEST_F(SahneDekoru, YenidenKurulincaEskisiGider)
{
    hepsini_koy();
    kur();
    const int cocuk = en_arka()->child_count();
    // Counted again with no frame in between, so the old nodes must leave the parent within the
    // call. One that lingered until the frame's end would raise the count and could still be found
    // under the name.
    sahne->_savas_arkaplanini_olustur();
    sahne->_bolum_ui_olustur();
    EXPECT_EQ(en_arka()->child_count(), cocuk);
    EXPECT_EQ(en_arka()->child(0)->name(), "SAVAS_ARKA_PLAN");
    EXPECT_EQ(sahne->find_child("BOLUM_LABEL", false), sahne->bolum_label.get());
}

TEST_F(SahneDekoru, HizliModdaDugumYokResimYok)
{
    hepsini_koy();
    // Set before kur(), with all pictures in place, so the missing nodes come from the mode and
    // not from missing files.
    sahne->kale_duello_hizli = true;
    const int arka_cocuk = en_arka()->child_count();
    const int sahne_cocuk = sahne->child_count();
    // The decode counter is not reset for the test, so only the difference across the calls
    // counts.
    const std::size_t cozme = png_cozme_sayisi();
    kur();
    // These later calls find no nodes to work on and must neither fail nor create any.
    sahne->_savas_arka_planini_guncelle();
    sahne->_osmanli_portal_gorselini_goster(true);
    EXPECT_EQ(en_arka()->child_count(), arka_cocuk);
    EXPECT_EQ(sahne->child_count(), sahne_cocuk);
    EXPECT_FALSE(sahne->ork_diyari_arka_plan);
    EXPECT_FALSE(sahne->ork_kale_arkaplan);
    EXPECT_FALSE(sahne->bolum_label);
    EXPECT_EQ(png_cozme_sayisi(), cozme);
}

} // namespace
} // namespace oyun
