// An online battle scene signed in for a benchmark: a scratch data folder, credentials in memory, the
// language service and the server connection at the root, and the scene as the online program makes it.
#pragma once

#include "ag/OyunSunucusu.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "gecici_veri_dizini.hpp"
#include "motor/credentials.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <memory>

namespace bench_ortak {

class CevrimiciSahnesi
{
public:
    CevrimiciSahnesi()
    {
        motor::set_credential_store(&depo_);
        agac = std::make_unique<motor::SceneTree>();
        agac->add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        baglanti =
            static_cast<oyun::OyunSunucusu*>(agac->add_root_child(std::make_unique<oyun::OyunSunucusu>()));
        agac->set_meta("introyu_atla", true);
        sahne = static_cast<oyun::TamSunucuOyunu*>(agac->set_current_scene(oyun::tam_sunucu_sahnesi_olustur()));
        sahne->oturum_acik = true;
    }
    ~CevrimiciSahnesi()
    {
        agac->set_current_scene(nullptr);
        agac.reset();
        motor::set_credential_store(nullptr);
    }
    CevrimiciSahnesi(const CevrimiciSahnesi&) = delete;
    CevrimiciSahnesi& operator=(const CevrimiciSahnesi&) = delete;

    std::unique_ptr<motor::SceneTree> agac;
    oyun::OyunSunucusu* baglanti = nullptr;
    oyun::TamSunucuOyunu* sahne = nullptr;

private:
    // Declared first: the folder and the store outlive the tree.
    GeciciVeriDizini dizin_;
    motor::MemoryCredentialStore depo_;
};

} // namespace bench_ortak
