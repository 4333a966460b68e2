// A test-program environment that points the per-user data directory at a temporary folder for the whole run.
#pragma once

#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace motor_test {

// Game defaults (the profile path among them) live in the data directory; keep tests out of the developer's own.
class VeriDiziniOrtami : public ::testing::Environment
{
public:
    void SetUp() override
    {
        dizin_ = std::make_unique<TempDir>();
        motor::set_user_data_dir(dizin_->path().string());
    }
    void TearDown() override
    {
        motor::set_user_data_dir({});
        dizin_.reset();
    }

private:
    std::unique_ptr<TempDir> dizin_;
};

// Registers the environment; one translation unit of each test program calls it at namespace scope.
inline const ::testing::Environment* veri_dizini_ortamini_kaydet()
{
    return ::testing::AddGlobalTestEnvironment(new VeriDiziniOrtami);
}

} // namespace motor_test
