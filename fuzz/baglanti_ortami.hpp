// What the online-scene fuzz targets share: a scratch data folder, a credential store in memory and a server
// connection that never goes out, made once per run.
#pragma once

#include "ag/OyunSunucusu.hpp"
#include "hedef_ortami.hpp"
#include "motor/credentials.hpp"
#include "motor/paths.hpp"

#include <memory>

namespace fuzz {

struct BaglantiOrtami
{
    motor::MemoryCredentialStore depo;
    std::unique_ptr<oyun::OyunSunucusu> baglanti;
    BaglantiOrtami()
    {
        motor::set_user_data_dir(gecici_klasor().yol().string());
        motor::set_credential_store(&depo);
        baglanti = std::make_unique<oyun::OyunSunucusu>();
    }
};

} // namespace fuzz
