// The profile's file steps: backup recovery in its order, and a replace that keeps P whole on every failure.
#include "sistem/ProfilDosyasi.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = motor::fs;
namespace pd = oyun::profil_dosyasi;

// IYI and YEDEK differ only in bolum, so a test can tell from the content which of the two ended
// up in a file. BOZUK stops in the middle of a key, as a half-written file would.
const std::string IYI = "{\"surum\": 5, \"bolum\": 3}";
const std::string YEDEK = "{\"surum\": 5, \"bolum\": 2}";
const std::string BOZUK = "{\"surum\": 5, \"bol";

// ASSERT_TRUE leaves only this helper when the write fails; the calling test goes on with the
// failure recorded.
void yaz(const std::string& yol, const std::string& icerik)
{
    ASSERT_TRUE(fs::write_atomic(yol, icerik));
}

TEST(ProfilDosyasi, OkumaDurumlari)
{
    motor_test::TempDir dizin;
    const std::string p = dizin / "oyuncu_profili.json";
    EXPECT_EQ(pd::oku(p).durum, pd::OkumaDurumu::yok);
    // Valid JSON that is not an object counts as broken too, as do an empty file, two documents in
    // a row and a stray byte before the object.
    for (const char* nesne_degil : {"[1, 2]", "42", "", "{} {}", "\xff{}"}) {
        yaz(p, nesne_degil);
        // A new capture for each text, so a line logged for an earlier one cannot satisfy the
        // check.
        motor::ConsoleCapture konsol;
        EXPECT_EQ(pd::oku(p).durum, pd::OkumaDurumu::bozuk) << nesne_degil;
        EXPECT_TRUE(konsol.contains(p)) << "the line names the file";
        EXPECT_FALSE(pd::json_nesnesi_mi(p));
    }
    yaz(p, IYI);
    pd::Okuma o = pd::oku(p);
    ASSERT_EQ(o.durum, pd::OkumaDurumu::tamam);
    EXPECT_EQ(o.belge.get_int("bolum"), 3);
    // The raw text is returned beside the parsed document.
    EXPECT_EQ(o.icerik, IYI);
    // A directory in P's place exists but cannot be read as a file.
    std::filesystem::remove(p);
    std::filesystem::create_directory(p);
    // This state must stay apart from yok: a caller that took an unreadable profile for a missing
    // one would treat its owner as a new player.
    EXPECT_EQ(pd::oku(p).durum, pd::OkumaDurumu::acilamadi);
}

// The result is true exactly when P holds a readable object at the end. A broken P is copied aside
// only when a good backup is about to take its place; without one it stays where it is and no copy
// is made.
TEST(ProfilDosyasi, YedektenKurtarma)
{
    struct Durum
    {
        const char* ad;
        const std::string* p;   // null: missing
        const std::string* bak; // null: missing
        bool sonuc;
        const std::string* p_sonra; // null: still missing
        bool corrupt;
    } durumlar[] = {
        {"iyi P dokunulmaz", &IYI, &YEDEK, true, &IYI, false},
        {"P yok, yedek yok", nullptr, nullptr, false, nullptr, false},
        {"P yok, iyi yedek", nullptr, &YEDEK, true, &YEDEK, false},
        {"bozuk P, iyi yedek", &BOZUK, &YEDEK, true, &YEDEK, true},
        {"bozuk P, bozuk yedek", &BOZUK, &BOZUK, false, &BOZUK, false},
        {"bozuk P, yedek yok", &BOZUK, nullptr, false, &BOZUK, false},
        {"P yok, bozuk yedek", nullptr, &BOZUK, false, nullptr, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        motor_test::TempDir dizin;
        const std::string p = dizin / "oyuncu_profili.json";
        if (d.p)
            yaz(p, *d.p);
        if (d.bak)
            yaz(p + ".bak", *d.bak);
        // The second argument becomes the suffix of the set-aside file, which is why the name
        // checked below is fixed.
        EXPECT_EQ(pd::yedekten_kurtar(p, 1767225600), d.sonuc);
        if (d.p_sonra) {
            EXPECT_EQ(fs::read_file(p), *d.p_sonra);
        } else {
            EXPECT_FALSE(fs::exists(p));
        }
        if (d.bak) {
            EXPECT_EQ(fs::read_file(p + ".bak"), *d.bak) << "the backup itself is never changed";
        }
        // read_file gives an empty optional for a file that is not there, so one comparison covers
        // both the content and the absence of the copy.
        EXPECT_EQ(fs::read_file(p + ".corrupt.1767225600"),
                  d.corrupt ? std::optional<std::string>(BOZUK) : std::nullopt);
        // Nothing else is left behind (no temporary files).
        EXPECT_EQ(fs::list_dir(dizin.path()).size(),
                  static_cast<std::size_t>(d.p_sonra != nullptr) + (d.bak != nullptr) + d.corrupt);
    }
}

// Restoring over P before its broken text is stored elsewhere would destroy the only copy of it,
// so a failed copy has to cancel the recovery.
TEST(ProfilDosyasi, KenaraAlmaBasarisizsaPDokunulmaz)
{
    motor_test::TempDir dizin;
    const std::string p = dizin / "oyuncu_profili.json";
    yaz(p, BOZUK);
    yaz(p + ".bak", YEDEK);
    // Armed after the set-up writes, so the single failure falls on the first write of the
    // recovery, the set-aside copy.
    fs::testing::fail_writes(1, fs::testing::FailAt::write);
    EXPECT_FALSE(pd::yedekten_kurtar(p, 99));
    fs::testing::fail_writes(0);
    EXPECT_EQ(fs::read_file(p), BOZUK);
    EXPECT_FALSE(fs::exists(p + ".corrupt.99"));
}

TEST(ProfilDosyasi, YerineYazmaSirasi)
{
    motor_test::TempDir dizin;
    const std::string p = dizin / "oyuncu_profili.json";
    // First save: no P, so no backup.
    ASSERT_TRUE(pd::belgeyi_yerine_yaz(p, IYI, nullptr));
    EXPECT_EQ(fs::read_file(p), IYI);
    EXPECT_FALSE(fs::exists(p + ".bak"));
    // Later saves keep the previous P as the one backup generation.
    ASSERT_TRUE(pd::belgeyi_yerine_yaz(p, "{\"b\": 2}", &IYI));
    // The backup is taken from the third argument, not read from disk: P holds {"b": 2} at this
    // point, yet .bak ends up as YEDEK.
    ASSERT_TRUE(pd::belgeyi_yerine_yaz(p, "{\"b\": 3}", &YEDEK));
    EXPECT_EQ(fs::read_file(p), "{\"b\": 3}");
    EXPECT_EQ(fs::read_file(p + ".bak"), YEDEK);
    EXPECT_EQ(fs::list_dir(dizin.path()).size(), 2u) << "no temporary file is left after a success";

    // A stale temporary file from a crash is replaced, not appended to.
    yaz(p + ".tmp", std::string(5000, 'x'));
    ASSERT_TRUE(pd::belgeyi_yerine_yaz(p, "{}", &IYI));
    EXPECT_EQ(fs::read_file(p), "{}");
}

// Breaks one step of the save at a time. Whichever it is, the call must return false, leave P and
// the backup as they were, log a line and clear up its own temporary files.
TEST(ProfilDosyasi, BasarisizYazmadaPVeYedekKorunur)
{
    using fs::testing::FailAt;
    enum class Bozan { yazma, esitleme, yedek_yeri_dizin, gecici_yeri_dizin, yedek_gecici_yeri_dizin };
    for (Bozan bozan : {Bozan::yazma, Bozan::esitleme, Bozan::yedek_yeri_dizin, Bozan::gecici_yeri_dizin,
                        Bozan::yedek_gecici_yeri_dizin}) {
        // The trace shows the enum's position, 0 for yazma up to 4 for yedek_gecici_yeri_dizin.
        SCOPED_TRACE(static_cast<int>(bozan));
        motor_test::TempDir dizin;
        const std::string p = dizin / "oyuncu_profili.json";
        yaz(p, IYI);
        if (bozan != Bozan::yedek_yeri_dizin)
            yaz(p + ".bak", YEDEK);
        // A non-empty directory where a file must go makes that step fail even for root.
        std::set<std::string> kalacaklar = {"oyuncu_profili.json", "oyuncu_profili.json.bak"};
        // The blocking directory is expected to survive, so its name joins the set. For .bak the
        // name is already there and the set stays at two; for .tmp and .bak.tmp it grows to three.
        auto dizin_koy = [&](const std::string& yol) {
            std::filesystem::create_directories(yol + "/dolu");
            kalacaklar.insert(std::filesystem::path(yol).filename().string());
        };
        switch (bozan) {
        case Bozan::yazma:
            fs::testing::fail_writes(1, FailAt::write);
            break;
        case Bozan::esitleme:
            fs::testing::fail_writes(1, FailAt::sync);
            break;
        case Bozan::yedek_yeri_dizin:
            dizin_koy(p + ".bak");
            break;
        case Bozan::gecici_yeri_dizin:
            dizin_koy(p + ".tmp");
            break;
        case Bozan::yedek_gecici_yeri_dizin:
            dizin_koy(p + ".bak.tmp");
            break;
        }
        motor::ConsoleCapture konsol;
        EXPECT_FALSE(pd::belgeyi_yerine_yaz(p, "{\"yeni\": true}", &IYI));
        // Disarms the failure, which would otherwise carry over into the next pass if it had not
        // been used up.
        fs::testing::fail_writes(0);
        // P must keep its old text even when only the backup step is blocked, so a save may not
        // replace P without having its backup in place.
        EXPECT_EQ(fs::read_file(p), IYI);
        if (bozan != Bozan::yedek_yeri_dizin) {
            EXPECT_EQ(fs::read_file(p + ".bak"), YEDEK);
        }
        EXPECT_FALSE(konsol.errors().empty()) << "a failure leaves a console line";
        const std::vector<std::string> kalan = fs::list_dir(dizin.path());
        // Compared as sets because the order of a directory listing does not matter here.
        EXPECT_EQ(std::set<std::string>(kalan.begin(), kalan.end()), kalacaklar)
            << "no temporary file outlives a failed save";
    }
}

} // namespace
