// Picture loader: name folding, the folded-name search and its one-time index, the cache, failures, frames.
#include "gorsel/resim_yukleyici.hpp"
#include "gorsel_ortami.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

using oyun_test::GeciciKaynaklar;

TEST(DosyaAdiKatlama, TurkceHarflerVeBuyukKucukHarf)
{
    struct Durum
    {
        const char* a;
        const char* b;
        bool eslesir;
    };
    // All four forms of the letter i fold to a plain i, so ıIiİ gives iiii. Marks are dropped only
    // for letters of the folded set: Ş becomes s, while Ä only turns into ä. The extension is part
    // of the key.
    const Durum durumlar[] = {
        {"OKÇU Yürüme1.PNG", "okcu yurume1.png", true},
        {"İBLİS", "iblis", true},
        {"ILK", "ilk", true},
        {"ıIiİ", "iiii", true},
        {"ŞĞÜÖÇ", "sguoc", true},
        {"ÇİZİM.png", "cizim.png", true},
        {"Ärger", "ärger", true}, // lower-casing is not limited to ASCII
        {"âlem", "alem", false},  // a letter outside the folded set keeps its mark
        {"cizim.png", "cizim.jpg", false},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(dosya_adi_eslestirme_anahtari(d.a) == dosya_adi_eslestirme_anahtari(d.b), d.eslesir)
            << d.a << " / " << d.b;
    }
    EXPECT_EQ(dosya_adi_eslestirme_anahtari("OKÇU Yürüme1.PNG"), "okcu yurume1.png");
    // Bytes that are not UTF-8 pass through unchanged.
    EXPECT_EQ(dosya_adi_eslestirme_anahtari("a\xff"), "a\xff");
}

TEST(PngYukle, YanlisKlasordekiDosyaKatlanmisAdiylaBulunur)
{
    GeciciKaynaklar k;
    k.png("cizimler/eski/ÇİZİM.png", 5, 7);
    k.hazir();

    motor::ConsoleCapture konsol;
    // The folder asked for does not exist, and only the file name counts in the search: cizim.png
    // and ÇİZİM.png share the key cizim.png.
    motor::ImagePtr resim = png_yukle("ASKER HAREKETLERİ/yeni/cizim.png");
    ASSERT_TRUE(resim);
    EXPECT_EQ(resim->width, 5);
    EXPECT_EQ(resim->height, 7);
    EXPECT_TRUE(konsol.contains("PNG yolu otomatik düzeltildi: ASKER HAREKETLERİ/yeni/cizim.png -> "
                                "cizimler/eski/ÇİZİM.png"));
    EXPECT_EQ(res_icinde_dosya_bul("başka/yer/CIZIM.PNG"), "cizimler/eski/ÇİZİM.png");

    // Every way to the file gives the one picture, decoded once.
    const std::size_t cozme = png_cozme_sayisi();
    EXPECT_EQ(png_yukle("ASKER HAREKETLERİ/yeni/cizim.png"), resim);
    EXPECT_EQ(png_yukle("cizimler/eski/ÇİZİM.png"), resim);
    EXPECT_EQ(png_yukle("res://cizimler//eski/./ÇİZİM.png"), resim);
    EXPECT_EQ(png_cozme_sayisi(), cozme);
}

TEST(PngYukle, KatlanmisAdDiziniBirKezKurulur)
{
    GeciciKaynaklar k;
    k.png("a/b/c/bir.png");
    k.png("d/iki.png");
    k.hazir();

    // Counted from here, since the counter may already have moved in earlier tests of the same
    // process.
    const std::size_t once = katlanmis_ad_dizini_kurulum_sayisi();
    EXPECT_EQ(res_icinde_dosya_bul("yok1.png"), "");
    EXPECT_EQ(res_icinde_dosya_bul("yok2.png"), "");
    EXPECT_EQ(res_icinde_dosya_bul("BİR.png"), "a/b/c/bir.png");
    EXPECT_TRUE(png_yukle("x/IKI.png"));
    // Two misses and two hits have cost one build: a name that is not found must not start a new
    // scan.
    EXPECT_EQ(katlanmis_ad_dizini_kurulum_sayisi(), once + 1);

    // A file added later is found once the resources are announced as changed.
    k.png("yeni/uc.png");
    // Writing the file does not refresh the index, so the lookup still misses until hazir() drops
    // it.
    EXPECT_EQ(res_icinde_dosya_bul("uc.png"), "");
    k.hazir();
    EXPECT_EQ(res_icinde_dosya_bul("uc.png"), "yeni/uc.png");
    EXPECT_EQ(katlanmis_ad_dizini_kurulum_sayisi(), once + 2);
}

TEST(PngYukle, IlkEslesmeKazanirGizliGirdilerAtlanir)
{
    GeciciKaynaklar k;
    k.png(".gizli/ayni.png", 1, 1);
    k.png("b/AYNI.png", 2, 2);
    k.png("c/ayni.png", 3, 3);
    k.hazir();
    // All three names fold to ayni.png. The hidden folder sorts ahead of b and would win if it
    // were not skipped; of the two left, b is taken before c.
    EXPECT_EQ(res_icinde_dosya_bul("Aynı.png"), "b/AYNI.png");
}

TEST(PngYukle, BulunamayanResimBirKezBildirilirVeBosDoner)
{
    GeciciKaynaklar k;
    k.yaz("bozuk/resim.png", "bu bir PNG değil");
    k.hazir();

    motor::ConsoleCapture konsol;
    EXPECT_FALSE(png_yukle("hic/yok.png"));
    EXPECT_TRUE(konsol.contains("Proje içinde dosya adı bulunamadı: hic/yok.png"));
    EXPECT_TRUE(konsol.contains("PNG yüklenemedi: hic/yok.png Hata kodu: 1"));

    // Here the name is found but the content cannot be decoded, which ends in a different error
    // code from a missing file.
    EXPECT_FALSE(png_yukle("bozuk/resim.png"));
    EXPECT_TRUE(konsol.contains("Resim dosyası PNG değil: "));
    EXPECT_TRUE(konsol.contains("PNG yüklenemedi: bozuk/resim.png Hata kodu: 5"));

    // Cleared so that the last check sees only the repeated requests, which must be silent because
    // failures are remembered too.
    konsol.clear();
    EXPECT_FALSE(png_yukle("hic/yok.png"));
    EXPECT_FALSE(png_yukle("bozuk/resim.png"));
    EXPECT_TRUE(konsol.lines().empty());
}

TEST(PngYukle, KaynakDisindakiMutlakYolDogrudanCozulur)
{
    GeciciKaynaklar k;
    motor_test::TempDir baska;
    motor::Image resim(3, 2);
    ASSERT_TRUE(motor::save_png(resim, baska / "avatar.png"));
    motor::ImagePtr yuklenen = png_yukle(baska / "avatar.png");
    ASSERT_TRUE(yuklenen);
    EXPECT_EQ(yuklenen->width, 3);

    // A relative path is a resource path: one that climbs out of the resources is refused, never opened
    // from the working directory.
    const std::string goreli = "../" + baska.path().filename().string() + "/avatar.png";
    const std::filesystem::path calisma = std::filesystem::current_path();
    // From inside the resource folder the relative path would really open the avatar when both
    // temporary folders share a parent, so an empty result shows that the path was refused and not
    // merely wrong.
    std::filesystem::current_path(std::filesystem::path(motor::resource_path("")));
    motor::ConsoleCapture konsol;
    EXPECT_FALSE(png_yukle(goreli));
    // The working directory belongs to the whole process, so it goes back before the next check; a
    // failed EXPECT does not leave the test early.
    std::filesystem::current_path(calisma);
    EXPECT_TRUE(konsol.contains("PNG yolu kaynak klasörünün dışını gösteriyor, yüklenmedi: " + goreli));
}

TEST(SpriteFrames, EksikKareAtlanirVeBirKezBildirilir)
{
    GeciciKaynaklar k;
    k.png("birim/yurume_1.png");
    k.hazir();

    motor::ConsoleCapture konsol;
    auto set = sprite_frames_pnglerden_olustur({"birim/yurume_1.png", "birim/yurume_2.png"}, 4.0, true);
    ASSERT_TRUE(set->has_animation("default"));
    EXPECT_EQ(set->frame_count("default"), 1);
    EXPECT_EQ(set->frame("default", 0), png_yukle("birim/yurume_1.png"));
    EXPECT_DOUBLE_EQ(set->animation("default")->fps, 4.0);
    EXPECT_TRUE(set->animation("default")->loop);
    auto atlanan = [&] {
        int n = 0;
        for (const std::string& satir : konsol.lines())
            n += satir == "Sprite frame eklenemedi: birim/yurume_2.png";
        return n;
    };
    EXPECT_EQ(atlanan(), 1);

    // No picture at all: an empty animation, still a set.
    auto bos = sprite_frames_pnglerden_olustur({"birim/yurume_2.png"}, 6.0, false);
    EXPECT_EQ(bos->frame_count("default"), 0);
    EXPECT_FALSE(bos->animation("default")->loop);
    // The failure of yurume_2.png was remembered, so the second set adds no message and the count
    // stays at 1.
    EXPECT_EQ(atlanan(), 1);
}

} // namespace
} // namespace oyun
