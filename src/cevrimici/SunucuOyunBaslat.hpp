// The battle trial launcher: signs a guest in to a local game server, checks a character in, writes its
// profile and starts the offline battle scene on it; in self-test mode it checks the result and exits.
#pragma once

#include "motor/node.hpp"
#include "motor/task.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace oyun {

class Zarvenik;

// What the launcher is told by its environment.
struct DenemeOrtami
{
    std::string dunya;
    std::string port;
    std::string kimlik_yolu;
    bool test_modu = false;
    std::string beklenen_irk;
    std::string ekran_goruntusu;

    // From MORVATH_GAME_WORLD, MORVATH_TEST_SERVER_PORT, MORVATH_GAME_IDENTITY, MORVATH_GAME_BRIDGE_TEST ("1"
    // only), MORVATH_EXPECTED_RACE and MORVATH_BRIDGE_SCREENSHOT.
    static DenemeOrtami oku();
};

class SunucuOyunBaslat : public motor::Node
{
public:
    // The per-user data directory name the launcher's own project is configured with.
    static constexpr const char* PROJE_VERI_DIZINI = "ZarvenikSunucuOyunDenemesi";
    static constexpr const char* GORUNEN_AD = "Sunucu Oyun Denemesi";

    explicit SunucuOyunBaslat(DenemeOrtami ortam);

    motor::Task<void> baslat();
    void sorun(const std::string& metin);

    // Tests read these: the window title set, and the self-test's failed-check count once it ran.
    std::string pencere_basligi;
    std::optional<int> hata_sayisi;

protected:
    void _ready() override;

private:
    // The failed checks of the self-test, one each.
    int _denetle(Zarvenik& sahne) const;
    // The window's image once the frame is drawn; false with a console line when there is no window.
    motor::Task<bool> _ekran_goruntusu_al();

    DenemeOrtami ortam_;
    std::int64_t cuzdan_teknoloji_puani_ = 0;
};

} // namespace oyun
