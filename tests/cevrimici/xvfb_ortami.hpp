// Child processes for the tests that run a program in a real window on a virtual X server: a process with
// its own environment, short commands, waiting for a condition, the X server itself, the program's window
// (clicks and typing through the letterboxed canvas, pictures of the screen) and one player's screen.
#pragma once

#include "motor/image.hpp"
#include "motor/image_io.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace xvfb_test {

using namespace std::chrono_literals;

// A child process with its own environment, ended by signal at the end of the test whatever happened.
class Surec
{
public:
    Surec() = default;
    Surec(const Surec&) = delete;
    Surec& operator=(const Surec&) = delete;
    ~Surec() { bitir(SIGKILL); }

    bool baslat(const std::vector<std::string>& komut, const std::vector<std::string>& ortam_ekleri,
                const std::vector<std::string>& silinecekler, int cikti_fd = -1)
    {
        std::vector<std::string> ortam;
        for (char** e = environ; *e; ++e) {
            const std::string satir = *e;
            const std::string ad = satir.substr(0, satir.find('='));
            bool atla = false;
            for (const std::string& s : silinecekler)
                atla = atla || ad == s;
            for (const std::string& s : ortam_ekleri)
                atla = atla || ad == s.substr(0, s.find('='));
            if (!atla)
                ortam.push_back(satir);
        }
        ortam.insert(ortam.end(), ortam_ekleri.begin(), ortam_ekleri.end());
        std::vector<char*> argv, envp;
        for (const std::string& a : komut)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : ortam)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t eylemler;
        posix_spawn_file_actions_init(&eylemler);
        if (cikti_fd >= 0)
            posix_spawn_file_actions_adddup2(&eylemler, cikti_fd, STDOUT_FILENO);
        const int r = posix_spawn(&pid_, komut[0].c_str(), &eylemler, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&eylemler);
        if (r != 0)
            pid_ = -1;
        return pid_ > 0;
    }
    // The exit code once the process ended within `sure`; nullopt otherwise.
    std::optional<int> bekle(std::chrono::milliseconds sure)
    {
        const auto son = std::chrono::steady_clock::now() + sure;
        while (pid_ > 0) {
            int durum = 0;
            if (waitpid(pid_, &durum, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
            }
            if (std::chrono::steady_clock::now() > son)
                return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }
    void bitir(int sinyal)
    {
        if (pid_ <= 0)
            return;
        kill(pid_, sinyal);
        if (!bekle(5s)) {
            kill(pid_, SIGKILL);
            bekle(5s);
        }
    }
    void sinyal_ver(int s)
    {
        if (pid_ > 0)
            kill(pid_, s);
    }

private:
    pid_t pid_ = -1;
};

// The output of a short command (xdotool), or nullopt when it failed.
inline std::optional<std::string> calistir(const std::string& komut)
{
    FILE* boru = popen(komut.c_str(), "r");
    if (!boru)
        return std::nullopt;
    std::string cikti;
    char tampon[256];
    while (std::fgets(tampon, sizeof tampon, boru))
        cikti += tampon;
    return pclose(boru) == 0 ? std::optional<std::string>(cikti) : std::nullopt;
}

template <class K> bool bekle(K kosul, std::chrono::milliseconds sure = 20s)
{
    const auto son = std::chrono::steady_clock::now() + sure;
    while (!kosul()) {
        if (std::chrono::steady_clock::now() > son)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// A virtual X server on a free display, stopped with the object.
class XEkrani
{
public:
    // Asked to end first, so it removes its lock and socket for the next server that takes the display.
    ~XEkrani() { xvfb_.bitir(SIGTERM); }

    static bool kurulu() { return access("/usr/bin/Xvfb", X_OK) == 0 && access("/usr/bin/xdotool", X_OK) == 0; }
    // The display name (":N"), or empty when the server did not start.
    std::string baslat()
    {
        // Xvfb picks a free display and writes its number to the pipe.
        int boru[2];
        if (pipe(boru) != 0)
            return {};
        if (!xvfb_.baslat({"/usr/bin/Xvfb", "-displayfd", std::to_string(boru[1]), "-screen", "0", "1600x900x24",
                           "-nolisten", "tcp"},
                          {}, {}, -1)) {
            close(boru[0]);
            close(boru[1]);
            return {};
        }
        close(boru[1]);
        std::string numara;
        char c;
        while (read(boru[0], &c, 1) == 1 && c != '\n')
            numara += c;
        close(boru[0]);
        return numara.empty() ? std::string() : ":" + numara;
    }

private:
    Surec xvfb_;
};

// A test with its own X server, skipped where none is installed. The X server outlives what the derived test
// starts on it (base members go last).
class XvfbTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!XEkrani::kurulu())
            GTEST_SKIP() << "Xvfb ya da xdotool kurulu değil (scripts/kur.sh kurar)";
        ekran_ = xvfb_.baslat();
        ASSERT_FALSE(ekran_.empty()) << "Xvfb ekran numarası vermedi";
    }
    // After the base set-up: whether the test goes on.
    bool hazir() const { return !IsSkipped() && !HasFatalFailure(); }

    XEkrani xvfb_;
    std::string ekran_;
};

// The bytes of a 24- or 32-bit ZPixmap window dump as an image; empty when it is not one.
inline motor::Image xwd_resmi(const std::string& b)
{
    auto sayi = [&](std::size_t i) -> std::uint32_t {
        if (i * 4 + 4 > b.size())
            return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + i * 4;
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    };
    const std::uint32_t baslik = sayi(0), bicim = sayi(2), genislik = sayi(4), yukseklik = sayi(5);
    const std::uint32_t sira = sayi(7), bit = sayi(11), satir = sayi(12), renkler = sayi(19);
    if (sayi(1) != 7 || bicim != 2 || bit != 32 || genislik == 0 || yukseklik == 0 || genislik > 8192 ||
        yukseklik > 8192)
        return {};
    const std::size_t veri = std::size_t{baslik} + std::size_t{renkler} * 12;
    if (veri + std::size_t{satir} * yukseklik > b.size() || satir < genislik * 4)
        return {};
    motor::Image resim(static_cast<int>(genislik), static_cast<int>(yukseklik));
    for (std::uint32_t y = 0; y < yukseklik; ++y)
        for (std::uint32_t x = 0; x < genislik; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + veri + std::size_t{y} * satir + x * 4;
            std::uint8_t* q = resim.pixel(static_cast<int>(x), static_cast<int>(y));
            // Least significant byte first: blue, green, red; else the other way round.
            q[0] = sira == 0 ? p[2] : p[1];
            q[1] = sira == 0 ? p[1] : p[2];
            q[2] = sira == 0 ? p[0] : p[3];
            q[3] = 255;
        }
    return resim;
}

// The program's window on one X server: found by its title, clicked and typed into through the letterboxed
// canvas, and the whole screen taken as a picture.
class XvfbPencere
{
public:
    explicit XvfbPencere(std::string ekran = {}) : ekran_(std::move(ekran)) {}
    void ekran_ver(std::string ekran) { ekran_ = std::move(ekran); }
    std::string xdotool(const std::string& arguman) const
    {
        return "DISPLAY=" + ekran_ + " /usr/bin/xdotool " + arguman;
    }
    // Finds the window and how the canvas sits in it.
    bool bul()
    {
        return bekle([&] {
            auto k = calistir(xdotool("search --name Zarvenik"));
            if (!k || k->empty())
                return false;
            pencere_ = k->substr(0, k->find('\n'));
            auto g = calistir(xdotool("getwindowgeometry --shell " + pencere_));
            if (!g)
                return false;
            auto deger = [&](const std::string& ad) {
                const auto i = g->find(ad + "=");
                return i == std::string::npos ? -1.0 : std::stod(g->substr(i + ad.size() + 1));
            };
            x_ = deger("X");
            y_ = deger("Y");
            w_ = deger("WIDTH");
            h_ = deger("HEIGHT");
            return w_ > 0 && h_ > 0;
        });
    }
    // Clicks a canvas point through the letterboxed window.
    bool tikla(double cx, double cy)
    {
        const double olcek = std::min(w_ / 1600.0, h_ / 900.0);
        const double ox = x_ + (w_ - 1600.0 * olcek) / 2.0, oy = y_ + (h_ - 900.0 * olcek) / 2.0;
        const int px = static_cast<int>(ox + cx * olcek), py = static_cast<int>(oy + cy * olcek);
        const bool tamam = calistir(xdotool("mousemove " + std::to_string(px) + " " + std::to_string(py) +
                                            " sleep 0.15 click 1"))
                               .has_value();
        std::this_thread::sleep_for(300ms);
        return tamam;
    }
    bool yaz(const std::string& metin) { return calistir(xdotool("type --delay 30 '" + metin + "'")).has_value(); }
    // Empties the focused field of a short text.
    bool sil()
    {
        return calistir(xdotool("key --delay 20 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace "
                                "BackSpace BackSpace"))
            .has_value();
    }
    // The whole screen as a PNG, through the X server's window dump; false without the dump tool.
    bool ekran_resmi(const std::string& yol) const
    {
        if (access("/usr/bin/xwd", X_OK) != 0)
            return false;
        // Binary output: read whole, not line by line.
        FILE* boru = popen(("/usr/bin/xwd -silent -root -display " + ekran_).c_str(), "r");
        if (!boru)
            return false;
        std::string dokum;
        char tampon[65536];
        for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, boru)) > 0;)
            dokum.append(tampon, n);
        if (pclose(boru) != 0)
            return false;
        const motor::Image resim = xwd_resmi(dokum);
        return !resim.empty() && motor::save_png(resim, yol);
    }

private:
    std::string ekran_;
    std::string pencere_;
    double x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

// One player's screen: a virtual X server of its own and the online program in it.
class XvfbIstemci
{
public:
    bool ekran_ac()
    {
        ekran_ = xvfb_.baslat();
        pencere_.ekran_ver(ekran_);
        return !ekran_.empty();
    }
    // The online program on this screen with its own data folder.
    bool program_baslat(const std::string& veri_dizini, const std::string& sunucu_adresi)
    {
        // No session bus: the credentials go to the sealed files in the data folder, which outlive the run.
        // In a sanitizer build the window system's libraries leave allocations behind at exit; leak checks
        // belong to the in-process tests, so the child's exit code tells only whether it ended cleanly.
        return program_.baslat({CEVRIMICI_PROGRAM, "--veri-dizini", veri_dizini, "--yazilim-cizici"},
                               {"DISPLAY=" + ekran_, "ZARVENIK_SUNUCU_ADRESI=" + sunucu_adresi,
                                "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                               {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "WAYLAND_DISPLAY"});
    }
    Surec& program() { return program_; }
    XvfbPencere& pencere() { return pencere_; }
    bool pencereyi_bul() { return pencere_.bul(); }
    bool tikla(double cx, double cy) { return pencere_.tikla(cx, cy); }
    bool yaz(const std::string& metin) { return pencere_.yaz(metin); }
    bool ekran_resmi(const std::string& yol) const { return pencere_.ekran_resmi(yol); }

private:
    // Declared first: the X server outlives the program on it.
    XEkrani xvfb_;
    std::string ekran_;
    XvfbPencere pencere_;
    Surec program_;
};

} // namespace xvfb_test
