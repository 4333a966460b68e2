// Shared set-up of the online tests: a scene tree, a private data directory, an in-memory credential store,
// the stand-in server on loopback and a helper that steps frames until a task finished.
#pragma once

#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "motor/credentials.hpp"
#include "motor/http.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace ag_test {

using deneme_sunucusu::Cevap;
using deneme_sunucusu::Istek;

// Steps frames (each waiting briefly for network activity) until `done` holds or `saniye` of real time
// passed.
template <class Kosul> bool kareleri_calistir(motor::SceneTree& agac, Kosul done, double saniye = 10.0)
{
    const auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(saniye);
    while (!done()) {
        if (std::chrono::steady_clock::now() > son)
            return false;
        agac.process_frame(1.0 / 60.0);
        if (auto* h = agac.find_service<motor::HttpService>())
            h->wait(2);
    }
    return true;
}

template <class T> T bitir(motor::SceneTree& agac, motor::Task<T>& gorev, double saniye = 10.0)
{
    EXPECT_TRUE(kareleri_calistir(
        agac, [&] { return gorev.done(); }, saniye))
        << "görev bitmedi";
    if (!gorev.done())
        return T{};
    return gorev.result();
}

class AgOrtami : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_user_data_dir(dizin_.path().string());
        motor::set_credential_store(&depo_);
        ASSERT_GT(sunucu_.baslat(), 0);
    }
    // The server stops in its destructor, after the tree (and with it the client's open connections) is gone:
    // a connection kept alive would hold a server thread until its keep-alive time ran out.
    void TearDown() override
    {
        motor::set_credential_store(nullptr);
        motor::set_user_data_dir({});
    }

    std::string veri_yolu(const std::string& ad) const { return dizin_ / ad; }

    motor_test::TempDir dizin_;
    motor::MemoryCredentialStore depo_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    motor::SceneTree agac_;
};

} // namespace ag_test
