// A process killed in the middle of writing the identity, pending-command or settings file leaves the old or
// the new file whole.
#include "ag/BekleyenKomut.hpp"
#include "ag/KimlikDosyasi.hpp"
#include "ag/SunucuAyarlari.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using motor::Dictionary;

struct Yazici
{
    const char* ad;
    // Writes version `surum` (0 or 1); true when it was stored.
    std::function<bool(int surum)> yaz;
    // Which version is on disk: 0, 1, or -1 when it is neither whole.
    std::function<int()> oku;
};

// Kills a child that rewrites the file without pause, at random moments, and checks the file after each.
void kesintileri_dene(const Yazici& y)
{
    ASSERT_TRUE(y.yaz(0)) << y.ad;
    std::mt19937 rastgele(12345);
    for (int deneme = 0; deneme < 30; ++deneme) {
        const pid_t cocuk = fork();
        ASSERT_GE(cocuk, 0);
        if (cocuk == 0) {
            const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (int i = 1; std::chrono::steady_clock::now() < son; ++i)
                y.yaz(i % 2);
            _exit(0);
        }
        usleep(500 + rastgele() % 4000);
        kill(cocuk, SIGKILL);
        int durum = 0;
        waitpid(cocuk, &durum, 0);
        EXPECT_NE(y.oku(), -1) << y.ad << ", deneme " << deneme;
    }
}

class YazmaKesintisi : public ::testing::Test
{
protected:
    void SetUp() override { motor::set_credential_store(&depo_); }
    void TearDown() override { motor::set_credential_store(nullptr); }
    std::string yol(const std::string& ad) const { return dizin_ / ad; }

    motor_test::TempDir dizin_;
    motor::EncryptedFileStore depo_;
};

// Large enough that a write takes several system calls.
std::string uzun(int surum)
{
    return std::string(200000, static_cast<char>('a' + surum));
}

TEST_F(YazmaKesintisi, TheIdentityRecord)
{
    const std::string p = yol("phone_cloud_identity.json");
    kesintileri_dene(
        {"kimlik",
         [&](int s) {
             return oyun::kimlik_yaz(p, Dictionary{{"device_secret", uzun(s)}, {"guest_registered", s == 1}});
         },
         [&] {
             oyun::KimlikOkumasi k = oyun::kimlik_oku(p);
             const std::string sir = k.kayit.get_string("device_secret");
             return k.durum == oyun::KimlikOkumasi::Durum::tamam && (sir == uzun(0) || sir == uzun(1))
                        ? (sir == uzun(1) ? 1 : 0)
                        : -1;
         }});
}

TEST_F(YazmaKesintisi, ThePendingCommand)
{
    const std::string p = yol("tam_oyun_bekleyen.json");
    auto kayit = [](int s) {
        return Dictionary{{"world", "dunya-1"},
                          {"request_id", "ab"},
                          {"revision", s},
                          {"action", "story"},
                          {"args", motor::Array{uzun(s)}}};
    };
    kesintileri_dene({"bekleyen", [&](int s) { return oyun::bekleyen_yaz(p, kayit(s)); },
                      [&] {
                          Dictionary d = oyun::bekleyen_oku(p, 0);
                          return d == kayit(0) ? 0 : d == kayit(1) ? 1 : -1;
                      }});
}

TEST_F(YazmaKesintisi, TheSettingsAndTheInviteCode)
{
    const std::string p = yol("sunucu_ayarlar.cfg");
    kesintileri_dene({"ayarlar",
                      [&](int s) {
                          oyun::SunucuAyarlari a;
                          a.yukle(p, 0);
                          return a.belge.set_value("cloud", "world", uzun(s)) &&
                                 a.belge.set_value("cloud", "access", "DAVET-" + std::to_string(s)) &&
                                 a.kaydet();
                      },
                      [&] {
                          oyun::SunucuAyarlari a;
                          a.yukle(p, 0);
                          const std::string dunya = a.belge.get_string("cloud", "world");
                          if (a.belge.has_errors() || (dunya != uzun(0) && dunya != uzun(1)))
                              return -1;
                          // The code is stored first, then the file: it may be ahead by one write, never
                          // half.
                          const std::string davet = a.belge.get_string("cloud", "access");
                          return davet == "DAVET-0" || davet == "DAVET-1" ? (dunya == uzun(1) ? 1 : 0) : -1;
                      }});
}

} // namespace
