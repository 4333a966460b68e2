// Test environment of the turn-loop tests: the per-user data directory goes to a temporary folder.
#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TurOrtami : public ::testing::Environment
{
public:
    void SetUp() override
    {
        dizin_ = std::make_unique<motor_test::TempDir>();
        motor::set_user_data_dir(dizin_->path().string());
    }
    void TearDown() override
    {
        motor::set_user_data_dir({});
        dizin_.reset();
    }

private:
    std::unique_ptr<motor_test::TempDir> dizin_;
};

const auto* const ortam = ::testing::AddGlobalTestEnvironment(new TurOrtami);

} // namespace
