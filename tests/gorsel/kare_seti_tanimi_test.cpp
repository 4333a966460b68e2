// Frame-set description files: parsing, broken files and their fallback, paths, reading once.
#include "gorsel/kare_seti_tanimi.hpp"
#include "gorsel_ortami.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace oyun {
namespace {

using oyun_test::GeciciKaynaklar;

TEST(KareSetiTanimi, GecerliTanimCozulur)
{
    std::string hata;
    // The "not" key is unknown and must be skipped without refusing the file; "bekle" leaves out
    // rate and loop so that the defaults of 5 and true show.
    auto tanim = kare_seti_tanimini_coz(R"({"animasyonlar": {
        "default": {"hiz": 7.5, "dongu": false, "kareler": ["a_1.png", "a_2.png"], "not": "yok sayılır"},
        "bekle": {"kareler": ["b.png"]}}})",
                                        &hata);
    ASSERT_TRUE(tanim) << hata;
    ASSERT_EQ(tanim->animasyonlar.size(), 2u);
    const auto* d = tanim->animasyon("default");
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->hiz, 7.5);
    EXPECT_FALSE(d->dongu);
    EXPECT_EQ(d->kareler, (std::vector<std::string>{"a_1.png", "a_2.png"}));
    const auto* b = tanim->animasyon("bekle");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->hiz, 5.0); // defaults
    EXPECT_TRUE(b->dongu);
}

TEST(KareSetiTanimi, BozukTanimlarGerekcesiyleReddedilir)
{
    struct Durum
    {
        const char* metin;
        const char* gerekce;
    };
    // An empty frame list is allowed, so the rows with an empty "kareler" can only be refused for
    // their rate or loop value. [1, 2] is valid JSON but not an object, and gets the JSON reason
    // too.
    const Durum durumlar[] = {
        {"{bozuk", "JSON"},
        {"[1, 2]", "JSON"},
        {R"({"kareler": ["a.png"]})", "animasyonlar"},
        {R"({"animasyonlar": {}})", "animasyonlar"},
        {R"({"animasyonlar": {"default": 3}})", "nesne değil"},
        {R"({"animasyonlar": {"default": {"hiz": 5}}})", "kare listesi yok"},
        {R"({"animasyonlar": {"default": {"kareler": "a.png"}}})", "kare listesi yok"},
        {R"({"animasyonlar": {"default": {"kareler": ["a.png", 4]}}})", "yazı olmayan"},
        {R"({"animasyonlar": {"default": {"kareler": [""]}}})", "boş"},
        {R"({"animasyonlar": {"default": {"hiz": 0, "kareler": []}}})", "hızı pozitif"},
        {R"({"animasyonlar": {"default": {"hiz": "6", "kareler": []}}})", "hızı pozitif"},
        {R"({"animasyonlar": {"default": {"dongu": 1, "kareler": []}}})", "döngü"},
    };
    for (const Durum& d : durumlar) {
        // A fresh string per row, so a reason left by the row before cannot satisfy the search
        // below.
        std::string hata;
        EXPECT_FALSE(kare_seti_tanimini_coz(d.metin, &hata)) << d.metin;
        EXPECT_NE(hata.find(d.gerekce), std::string::npos) << d.metin << " -> " << hata;
    }
}

TEST(KareSetiTanimi, ResimYollariTaniminKlasorundenCozulur)
{
    EXPECT_EQ(kare_seti_resim_yolu("A/B/yurume.kareler.json", "yurume_1.png"), "A/B/yurume_1.png");
    // The description's folder is joined first: A/B/../ortak/x.png comes down to A/ortak/x.png.
    // The description's own file name plays no part.
    EXPECT_EQ(kare_seti_resim_yolu("A/B/yurume.kareler.json", "../ortak/x.png"), "A/ortak/x.png");
    EXPECT_EQ(kare_seti_resim_yolu("A/B/yurume.kareler.json", "res://C/x.png"), "C/x.png");
    EXPECT_EQ(kare_seti_resim_yolu("tek.kareler.json", "x.png"), "x.png");
    // A leading slash leads neither to the file system's root nor to the resource root; the name
    // stays under the description's folder.
    EXPECT_EQ(kare_seti_resim_yolu("A/B/yurume.kareler.json", "/x.png"), "A/B/x.png");
    // Nothing outside the resources, however it is written.
    for (const char* disari : {"../../../x.png", "../../../../etc/passwd", "res://../x.png", "../../.."}) {
        EXPECT_EQ(kare_seti_resim_yolu("A/B/yurume.kareler.json", disari), std::nullopt) << disari;
    }
}

TEST(KareSetiTanimi, KaynaklarinDisinaCikanKareAtlanir)
{
    // A picture beside the resource folder, where a climbing path would reach it from the description.
    const std::string ad = "disari_" + std::to_string(getpid()) + ".png";
    GeciciKaynaklar k;
    k.png("milis/walk/yurume_1.png", 4, 6, 10);
    k.yaz("milis/walk/yurume.kareler.json", R"({"animasyonlar": {"default": {"kareler": ["yurume_1.png", )"
                                            R"("../../../)" +
                                                ad + R"("]}}})");
    k.hazir();
    // Climbing three levels from milis/walk passes walk, milis and the resource folder itself,
    // which is where this file is put. It must really exist there, otherwise the frame would be
    // missing for the wrong reason.
    const std::string disarida = motor::resource_path("") + "/../" + ad;
    motor::Image resim(3, 3);
    ASSERT_TRUE(motor::save_png(resim, disarida));

    motor::ConsoleCapture konsol;
    auto set = kare_seti_tanimini_yukle("milis/walk/yurume.kareler.json", 4.0, true);
    // Removed before the checks, because it lies outside the test's own folder.
    std::filesystem::remove(disarida);
    EXPECT_EQ(set->frame_count("default"), 1);
    EXPECT_TRUE(konsol.contains("Kare seti kaynak klasörünün dışını gösteriyor, kare atlandı: "
                                "milis/walk/yurume.kareler.json -> ../../../" +
                                ad));
}

TEST(KareSetiTanimi, DosyadanBirKezOkunurVeKurulur)
{
    GeciciKaynaklar k;
    k.png("milis/walk/yurume_1.png", 4, 6, 10);
    k.png("milis/walk/yurume_2.png", 4, 6, 20);
    k.yaz("milis/walk/yurume.kareler.json", R"({"animasyonlar": {"default": {
              "hiz": 9, "kareler": ["yurume_1.png", "yurume_2.png", "yok.png"]}}})");
    k.hazir();

    motor::ConsoleCapture konsol;
    // The 4.0 is only the rate for a fallback; the file's 9 wins. Of the three listed pictures
    // yok.png is missing, so two frames remain.
    auto set = kare_seti_tanimini_yukle("milis/walk/yurume.kareler.json", 4.0, true);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->frame_count("default"), 2);
    // The red value of 10 marks yurume_1.png, so this pins the frame order.
    EXPECT_EQ(set->frame("default", 0)->pixel(0, 0)[0], 10);
    EXPECT_DOUBLE_EQ(set->animation("default")->fps, 9.0);
    EXPECT_TRUE(konsol.contains("Sprite frame eklenemedi: milis/walk/yok.png"));

    // Read once: a later change of the file is not seen, and every caller shares the one set.
    k.yaz("milis/walk/yurume.kareler.json", R"({"animasyonlar": {"default": {"hiz": 2, "kareler": []}}})");
    // There is no hazir() between the rewrite and this call, as it would drop the cache; a second
    // reading would give an empty set at rate 2.
    EXPECT_EQ(kare_seti_tanimini_yukle("milis/walk/yurume.kareler.json", 4.0, true), set);
}

TEST(KareSetiTanimi, EksikYaDaBozukDosyaYedegeDonerVeBildirilir)
{
    GeciciKaynaklar k;
    k.yaz("bozuk.kareler.json", "{\"animasyonlar\": ");
    k.yaz("varsayilansiz.kareler.json", R"({"animasyonlar": {"yurume": {"kareler": []}}})");
    k.hazir();

    struct Durum
    {
        const char* yol;
        const char* gerekce;
    };
    for (const Durum& d : {Durum{"yok.kareler.json", "dosya yok"}, Durum{"bozuk.kareler.json", "JSON"},
                           Durum{"varsayilansiz.kareler.json", "\"default\" animasyonu yok"}}) {
        // One capture per case, so that the single error counted below belongs to this file.
        motor::ConsoleCapture konsol;
        // 6.0 and false differ from the parser's defaults of 5 and true, so the values found below
        // can only come from these arguments.
        auto set = kare_seti_tanimini_yukle(d.yol, 6.0, false);
        ASSERT_TRUE(set) << d.yol;
        EXPECT_EQ(set->frame_count("default"), 0) << d.yol;
        EXPECT_DOUBLE_EQ(set->animation("default")->fps, 6.0);
        EXPECT_FALSE(set->animation("default")->loop);
        ASSERT_EQ(konsol.errors().size(), 1u) << d.yol;
        EXPECT_NE(konsol.errors()[0].find(
                      std::string("Kare seti tanımı kullanılamadı, yedek kullanılıyor: ") + d.yol),
                  std::string::npos);
        EXPECT_NE(konsol.errors()[0].find(d.gerekce), std::string::npos) << konsol.errors()[0];
    }
}

} // namespace
} // namespace oyun
