// The command line both game programs take.
#include "programlar/program_secenekleri.hpp"

#include "motor/console.hpp"
#include "motor/paths.hpp"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace programlar {

namespace {

// Accepts only a whole string that is a positive number. "12a" fails because parsing stops at the
// a, "0" and "-3" fail the sign test, and a number too big for int fails through ec. out may
// already be changed when the result is false.
bool sayi_oku(std::string_view s, int& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out > 0;
}

} // namespace

// Values are stored as they are read, so after a false result s may be partly filled and should
// not be used.
bool secenekleri_oku(int argc, char** argv, Secenekler& s, const char* program, bool deneme_ekrani_var)
{
    // The environment asks for the verbose console as the option does (for runs started by other tools).
    if (const char* ortam = std::getenv("ZARVENIK_AYRINTILI");
        ortam && *ortam && std::string_view(ortam) != "0")
        s.ayrintili = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // An option that needs a value but comes last fails the i + 1 test and ends up as unknown.
        // Whatever follows is taken as the value: in "--ekran-goruntusu --kare 5" the path becomes
        // "--kare", and then "5" is rejected.
        if (a == "--ekran-goruntusu" && i + 1 < argc) {
            s.ekran_goruntusu = argv[++i];
        } else if (a == "--kare" && i + 1 < argc) {
            if (!sayi_oku(argv[++i], s.kare)) {
                motor::console_error(std::string("Geçersiz kare sayısı: ") + argv[i]);
                return false;
            }
        } else if (a == "--yazilim-cizici") {
            s.yazilim = true;
        } else if (a == "--veri-dizini" && i + 1 < argc) {
            s.veri_dizini = argv[++i];
            // Refused here because secenekleri_uygula() reads an empty string as not given.
            if (s.veri_dizini.empty()) {
                motor::console_error("Veri dizini boş olamaz.");
                return false;
            }
        } else if (a == "--deneme-ekrani" && deneme_ekrani_var) {
            s.deneme_ekrani = true;
        } else if (a == "--ayrintili") {
            s.ayrintili = true;
        } else {
            motor::console_error(std::string("Bilinmeyen seçenek: ") + argv[i]);
            motor::console_error(
                std::string("Kullanım: ") + program +
                " [--ekran-goruntusu YOL] [--kare N] [--yazilim-cizici] [--veri-dizini YOL]" +
                (deneme_ekrani_var ? " [--deneme-ekrani]" : ""));
            return false;
        }
    }
    return true;
}

// Only switches things on: an option left out keeps the console and data folder settings as they
// were.
void secenekleri_uygula(const Secenekler& s)
{
    if (s.ayrintili)
        motor::set_console_verbose(true);
    if (!s.veri_dizini.empty())
        motor::set_user_data_dir(s.veri_dizini);
}

motor::AppOptions pencere_secenekleri(const Secenekler& s)
{
    motor::AppOptions o;
    // The path doubles as the switch, so an empty one opens a normal window.
    o.headless = !s.ekran_goruntusu.empty();
    o.software = s.yazilim;
    return o;
}

} // namespace programlar
