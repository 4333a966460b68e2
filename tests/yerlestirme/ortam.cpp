// Test environment of the deployment and unit display tests: a temporary per-user data directory.
#include "ortak/veri_dizini_ortami.hpp"

namespace {

const auto* const ortam = motor_test::veri_dizini_ortamini_kaydet();

} // namespace
