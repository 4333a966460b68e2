// Test surroundings of the online world: the online scene's fixture with the online world node at the root,
// the battle scene and the online map in the scene registry, and the commands the client sent.
#pragma once

#include "cevrimici_ortami.hpp"

#include "cevrimici/SunucuDunyasi.hpp"
#include "cevrimici/TamSunucuHarita.hpp"
#include "motor/scene_tree.hpp"

#include <string>
#include <vector>

namespace cevrimici_test {

class SunucuDunyasiTesti : public CevrimiciTesti
{
protected:
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        dunya_ = static_cast<oyun::SunucuDunyasi*>(agac_.add_root_child(std::make_unique<oyun::SunucuDunyasi>()));
        agac_.register_scene("zarvenik", [] {
            auto sahne = std::make_unique<CevrimiciSahne>();
            oyun::ana_sahne_dugumlerini_kur(*sahne);
            return std::unique_ptr<motor::Node>(std::move(sahne));
        });
        agac_.register_scene(std::string(oyun::HaritaEkrani::SAHNE_ADI),
                             [] { return std::unique_ptr<motor::Node>(std::make_unique<oyun::TamSunucuHarita>()); });
    }
    void TearDown() override
    {
        agac_.set_current_scene(nullptr);
        sahne_ = nullptr;
        dunya_->free();
        CevrimiciTesti::TearDown();
    }
    // The commands the client sent with this action, in order.
    std::vector<json> komutlar(const std::string& eylem)
    {
        std::vector<json> sonuc;
        for (const deneme_sunucusu::Istek& i : sunucu_.gunluk())
            if (const json g = i.json(); i.yol == "/v2/worlds/dunya-1/game/command" && g.is_object() &&
                                         g.value("action", "") == eylem)
                sonuc.push_back(g);
        return sonuc;
    }
    // The scene on screen now is a new battle scene: the fixture follows it.
    bool savas_sahnesine_gecildi(motor::ObjectId eski)
    {
        if (!bekle([&] { return agac_.current_scene() && agac_.current_scene()->object_id() != eski; }))
            return false;
        sahne_ = dynamic_cast<CevrimiciSahne*>(agac_.current_scene());
        return sahne_ != nullptr;
    }

    oyun::SunucuDunyasi* dunya_ = nullptr;
};

} // namespace cevrimici_test
