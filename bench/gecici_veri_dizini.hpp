// A scratch per-user data directory for a benchmark, so no developer profile is read or written.
#pragma once

#include "motor/paths.hpp"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench_ortak {

class GeciciVeriDizini
{
public:
    GeciciVeriDizini()
        : yol_(std::filesystem::temp_directory_path() / ("zarvenik-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(yol_);
        motor::set_user_data_dir(yol_.string());
    }
    ~GeciciVeriDizini()
    {
        motor::set_user_data_dir({});
        std::error_code hata;
        std::filesystem::remove_all(yol_, hata);
    }
    GeciciVeriDizini(const GeciciVeriDizini&) = delete;
    GeciciVeriDizini& operator=(const GeciciVeriDizini&) = delete;

private:
    std::filesystem::path yol_;
};

} // namespace bench_ortak
