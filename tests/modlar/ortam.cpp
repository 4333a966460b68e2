// Test environment of the lobby and duel tests: the per-user data directory goes to a temporary folder.
#include "ortak/veri_dizini_ortami.hpp"

namespace {
const auto* const ortam = motor_test::veri_dizini_ortamini_kaydet();
} // namespace
