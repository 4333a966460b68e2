// The game's version text, shown in the console at start-up.
namespace oyun {
const char* surum_yazisi() { return "zarvenik 0.1"; }
} // namespace oyun
