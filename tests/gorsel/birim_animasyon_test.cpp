// Unit animations: the kind decisions per type, the picture table, a bare scene object's sprites, stand-ins
// for missing pictures, and the fast mode.
#include "gorsel/birim_animasyon_tablosu.hpp"
#include "gorsel/yer_tutucu.hpp"
#include "gorsel_ortami.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

using oyun_test::GeciciKaynaklar;

// Ends in a slash because the tests append the rest of a path with plain +. The results are
// compared with the table's paths and name the files the fixture writes, so the spelling must
// match the table byte for byte.
const std::string AH = "ASKER HAREKETLERİ/";

TEST(AnimasyonPlani, UyumaOlumGibiBilinmeyenTurYurumeGibiHerTurde)
{
    for (const BirimAnimasyonSatiri& s : birim_animasyon_satirlari()) {
        const AnimasyonPlani olum = birim_animasyon_plani(s.tur, "olum");
        const AnimasyonPlani uyuma = birim_animasyon_plani(s.tur, "uyuma");
        const AnimasyonPlani yurume = birim_animasyon_plani(s.tur, "yurume");
        for (const char* bilinmeyen : {"dans", "", "YURUME"}) {
            const AnimasyonPlani p = birim_animasyon_plani(s.tur, bilinmeyen);
            EXPECT_EQ(p.resimler, yurume.resimler) << s.tur << " " << bilinmeyen;
            EXPECT_EQ(p.hazir_set, yurume.hazir_set) << s.tur;
            EXPECT_TRUE(p.dongu) << s.tur;
        }
        EXPECT_EQ(uyuma.resimler, olum.resimler) << s.tur;
        EXPECT_EQ(uyuma.hazir_set, olum.hazir_set) << s.tur;
        EXPECT_EQ(uyuma.hiz, olum.hiz) << s.tur;
        // This group has one still for all kinds, so the check in the other branch that death
        // differs from walking would fail for it.
        if (s.grup == AnimasyonGrubu::KobraBoss) {
            EXPECT_EQ(olum.resimler, yurume.resimler); // the still for every kind
            EXPECT_TRUE(olum.dongu);
        } else {
            // A plan names its frames either as a picture list or as a ready set's path, so the
            // first picture stands for the plan, or the set's path when the list is empty. Two
            // plans with neither would compare as equal empty strings and fail here, which also
            // catches a row without a source.
            EXPECT_NE(olum.resimler.empty() ? std::string(olum.hazir_set) : olum.resimler[0],
                      yurume.resimler.empty() ? std::string(yurume.hazir_set) : yurume.resimler[0])
                << s.tur;
            EXPECT_DOUBLE_EQ(olum.hiz, 1.0);
            EXPECT_FALSE(olum.dongu);
        }
    }
}

// Literal values from the table, since the test above only holds plans against each other and
// would miss a wrong path or rate that they share.
TEST(AnimasyonPlani, TablodakiOrnekler)
{
    const AnimasyonPlani okcu = birim_animasyon_plani("kizilkan_okcu", "yurume");
    EXPECT_EQ(okcu.resimler, (std::vector<std::string>{AH + "osmanlı yaya okçu/yürüme/okcu yürüme1.png",
                                                       AH + "osmanlı yaya okçu/yürüme/okcu yürüme2.png"}));
    EXPECT_DOUBLE_EQ(okcu.hiz, 8.0);
    EXPECT_TRUE(okcu.dongu);
    EXPECT_TRUE(okcu.yone_gore_aynala);

    // File names count from 1 and the list from 0, so index 1 must hold the picture ending in _2.
    const AnimasyonPlani lord = birim_animasyon_plani("azap_lordu", "saldiri");
    EXPECT_EQ(lord.resimler[1], AH + "dehset_lordu_oyun_hazir(1)/dehset_lordu_oyun_hazir/saldiri/"
                                     "dehset_lordu_saldiri_2.png");
    EXPECT_DOUBLE_EQ(lord.hiz, 6.0);
    EXPECT_FALSE(lord.dongu);

    const AnimasyonPlani zirhli = birim_animasyon_plani("zirhli_ork", "olum");
    EXPECT_EQ(zirhli.resimler,
              (std::vector<std::string>{AH + "zirhli_ork_oyun_hazir_png/ölme/zirhli_ork_olme.png"}));

    const AnimasyonPlani kobra = birim_animasyon_plani("kizilkan_kobra_yilani", "saldiri");
    EXPECT_EQ(kobra.resimler, (std::vector<std::string>{"ARKA PLAN - KALE/kizilkan_kobra_yilani_oyun_hazir/"
                                                        "kizilkan_kobra_yilani_boss_h768.png"}));
    EXPECT_FALSE(kobra.yone_gore_aynala);

    const AnimasyonPlani goril = birim_animasyon_plani("kizilkan_goril", "saldiri");
    EXPECT_DOUBLE_EQ(goril.hiz, 5.0);
    EXPECT_TRUE(goril.hayvan_gorunumu);
    EXPECT_FALSE(goril.yone_gore_aynala);

    EXPECT_EQ(birim_animasyon_plani("ork_milisi", "uyuma").hazir_set,
              AH + "BALTALI ORK ASKERİ/death/olum.kareler.json");
    EXPECT_EQ(birim_animasyon_plani("okcu_elf", "olum").resimler[0], AH + "okcu_elf/olum/okcu_elf_uyuma.png");
    // A false satir means the table has no row for the type; the sprite is then left as it was, as
    // ResmiOlmayanTurVeUygunsuzEtiketDokunulmaz shows.
    EXPECT_FALSE(birim_animasyon_plani("viking_savasci", "yurume").satir);
    EXPECT_FALSE(birim_animasyon_plani("elf_aurasi", "yurume").satir);
}

class BirimAnimasyonu : public ::testing::Test
{
protected:
    // A record on a new sprite, as the replay panel makes them.
    Asker kayit(const std::string& tur, int yon)
    {
        // The fixture owns the sprite and the record only borrows it. Assigning here destroys the
        // sprite of the previous call, so an earlier record must not be used after a second call.
        sprite = std::make_unique<motor::AnimatedSprite2D>();
        Asker a;
        a.tur = tur;
        a.yon = yon;
        a.label = sprite.get();
        return a;
    }

    // Declared first so that the temporary folder is in place and the caches are empty before the
    // scene object is built. Members are destroyed in reverse order, so the sprite and the scene
    // object are gone before the resource folder is reset.
    GeciciKaynaklar kaynaklar;
    Zarvenik oyun; // bare: never in a tree, no start-up
    std::unique_ptr<motor::AnimatedSprite2D> sprite;
};

TEST_F(BirimAnimasyonu, ResimleriOlanTurGercekKareleriGosterir)
{
    kaynaklar.png(AH + "osmanlı yaya okçu/yürüme/okcu yürüme1.png", 8, 10, 1);
    kaynaklar.png(AH + "osmanlı yaya okçu/yürüme/okcu yürüme2.png", 8, 10, 2);
    kaynaklar.hazir();

    Asker a = kayit("kizilkan_okcu", -1);
    oyun._asker_animasyonunu_degistir(a, "yurume");
    const auto& set = sprite->sprite_frames();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->frame_count("default"), 2);
    // Compares pointers: the set must hold the same cached picture the loader returns, not a
    // second decoding.
    EXPECT_EQ(set->frame("default", 1),
              oyun._png_texture_yukle(AH + "osmanlı yaya okçu/yürüme/okcu yürüme2.png"));
    EXPECT_DOUBLE_EQ(set->animation("default")->fps, 8.0);
    EXPECT_TRUE(set->animation("default")->loop);
    EXPECT_TRUE(sprite->flip_h());
    EXPECT_TRUE(sprite->is_playing());
    EXPECT_EQ(sprite->animation(), "default");
    EXPECT_EQ(a.tur, "kizilkan_okcu");

    // A kind with every picture missing shows the drawn stand-in instead of nothing.
    oyun._asker_animasyonunu_degistir(a, "olum");
    ASSERT_EQ(sprite->sprite_frames()->frame_count("default"), 1);
    EXPECT_FALSE(sprite->sprite_frames()->animation("default")->loop);
}

TEST_F(BirimAnimasyonu, YedekKareleriCiziliVeSanatOlcegineUyar)
{
    Asker a = kayit("azap", 1);
    oyun._asker_animasyonunu_degistir(a, "saldiri");
    const auto& set = sprite->sprite_frames();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->frame_count("default"), 2);
    EXPECT_DOUBLE_EQ(set->animation("default")->fps, 6.0);
    EXPECT_FALSE(set->animation("default")->loop);
    EXPECT_FALSE(sprite->flip_h());
    // At the spawn's scale of 0.105 the stand-in stands about 60 x 76 on the canvas, like the art would.
    const motor::ImagePtr kare = set->frame("default", 0);
    // 60 / 0.105 is about 571, and the tolerance of 1 allows widths from 562 to 580 pixels;
    // heights may run from 715 to 733.
    EXPECT_NEAR(kare->width * 0.105, 60.0, 1.0);
    EXPECT_NEAR(kare->height * 0.105, 76.0, 1.0);
    // Drawn once, then shared by every later request.
    Asker b = kayit("azap", -1);
    oyun._asker_animasyonunu_degistir(b, "saldiri");
    // The second record faces the other way yet gets the same picture, because mirroring is set on
    // the sprite and the shared pixels stay untouched.
    EXPECT_EQ(sprite->sprite_frames()->frame("default", 0), kare);
    EXPECT_TRUE(sprite->flip_h());
}

TEST_F(BirimAnimasyonu, HayvanBosslariGorunurBeyazVeUstteAynalanmaz)
{
    // Starts hidden and grey, so being visible and white afterwards must come from the call. The
    // facing of -1 would flip a type that is mirrored by direction.
    Asker a = kayit("kizilkan_karinca", -1);
    sprite->hide();
    sprite->set_modulate(motor::Color(0.3f, 0.3f, 0.3f, 1.0f));
    sprite->set_scale({0.055, 0.055});
    sprite->set_speed_scale(1.7);
    oyun._asker_animasyonunu_degistir(a, "yurume");
    EXPECT_TRUE(sprite->is_visible());
    EXPECT_EQ(sprite->modulate(), motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(sprite->z_index(), 25);
    EXPECT_FALSE(sprite->flip_h());
    // Scale and playback speed belong to the caller.
    EXPECT_EQ(sprite->scale(), motor::Vec2(0.055, 0.055));
    EXPECT_DOUBLE_EQ(sprite->speed_scale(), 1.7);
}

TEST_F(BirimAnimasyonu, ResmiOlmayanTurVeUygunsuzEtiketDokunulmaz)
{
    Asker viking = kayit("viking_savasci", 1);
    oyun._asker_animasyonunu_degistir(viking, "yurume");
    EXPECT_FALSE(sprite->sprite_frames());
    EXPECT_FALSE(oyun._asker_kare_seti_al("elf_aurasi", "yurume"));

    // An icon unit's label is a text label: nothing happens.
    motor::Label ikon;
    Asker etiketli;
    etiketli.tur = "azap";
    etiketli.label = &ikon;
    // No expectation follows this call or the one for bos: returning normally with a label of
    // another type, or with none set, is the whole check.
    oyun._asker_animasyonunu_degistir(etiketli, "saldiri");
    Asker bos;
    bos.tur = "azap";
    oyun._asker_animasyonunu_degistir(bos, "saldiri");
}

TEST_F(BirimAnimasyonu, MilisHazirSetleriPaylasilir)
{
    kaynaklar.png(AH + "BALTALI ORK ASKERİ/walk/y1.png");
    kaynaklar.yaz(AH + "BALTALI ORK ASKERİ/walk/yurume.kareler.json",
                  R"({"animasyonlar": {"default": {"hiz": 10, "kareler": ["y1.png"]}}})");
    kaynaklar.hazir();

    auto yurume = oyun._asker_kare_seti_al("ork_milisi", "yurume");
    ASSERT_TRUE(yurume);
    EXPECT_EQ(oyun._asker_kare_seti_al("ork_milisi", "yurume"), yurume);
    EXPECT_EQ(yurume->frame_count("default"), 1);
    EXPECT_DOUBLE_EQ(yurume->animation("default")->fps, 10.0);
    // The attack set's description is missing: its fallback rates, with the stand-in frames.
    auto saldiri = oyun._asker_kare_seti_al("ork_milisi", "saldiri");
    EXPECT_EQ(saldiri->frame_count("default"), 2);
    EXPECT_FALSE(saldiri->animation("default")->loop);
    // The death description is not written either, so this also shows that a fallback set is
    // shared between requests.
    EXPECT_EQ(oyun._asker_kare_seti_al("ork_milisi", "uyuma"),
              oyun._asker_kare_seti_al("ork_milisi", "olum"));
}

TEST_F(BirimAnimasyonu, HizliModHicbirSeyYuklemezVeDegistirmez)
{
    kaynaklar.png(AH + "osmanlı yaya okçu/yürüme/okcu yürüme1.png");
    kaynaklar.hazir();
    oyun.kale_duello_hizli = true;
    // The picture exists on disk and the counter is read before any request, so the empty texture
    // below comes from the fast flag and not from a missing file.
    const std::size_t cozme = png_cozme_sayisi();
    Asker a = kayit("okcu", -1);
    oyun._asker_animasyonunu_degistir(a, "yurume");
    EXPECT_FALSE(sprite->sprite_frames());
    EXPECT_FALSE(sprite->flip_h());
    EXPECT_FALSE(oyun._png_texture_yukle(AH + "osmanlı yaya okçu/yürüme/okcu yürüme1.png"));
    EXPECT_FALSE(oyun._asker_kare_seti_al("okcu", "yurume"));
    EXPECT_EQ(png_cozme_sayisi(), cozme);
}

TEST(YerTutucu, HerTurVeTipIcinCizilir)
{
    for (const BirimAnimasyonSatiri& s : birim_animasyon_satirlari()) {
        for (AnimasyonTipi tip : {AnimasyonTipi::Yurume, AnimasyonTipi::Saldiri, AnimasyonTipi::Olum}) {
            const auto kareler = birim_yer_tutucu_kareleri(s, tip);
            ASSERT_FALSE(kareler.empty()) << s.tur;
            for (const motor::ImagePtr& k : kareler) {
                ASSERT_TRUE(k && !k->empty()) << s.tur;
                // A good part of the picture is ink; its corners stay transparent.
                std::size_t dolu = 0;
                // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits
                // only the alpha values.
                for (std::size_t i = 3; i < k->rgba.size(); i += 4)
                    dolu += k->rgba[i] > 128;
                // rgba.size() / 4 is the pixel count, so more than a tenth must be mostly opaque:
                // a 100 x 100 picture needs at least 1001 such pixels.
                EXPECT_GT(dolu * 10, k->rgba.size() / 4) << s.tur;
                EXPECT_EQ(k->pixel(0, 0)[3], 0) << s.tur;
            }
        }
    }
}

} // namespace
} // namespace oyun
