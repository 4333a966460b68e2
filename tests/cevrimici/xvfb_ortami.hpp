// Child processes for the tests that run a program in a real window on a virtual X server: a process with
// its own environment, short commands, waiting for a condition, and the X server itself.
#pragma once

#include <gtest/gtest.h>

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

} // namespace xvfb_test
