// The online world node: taking the world view, and entering a castle through "castle_interact".
#include "cevrimici/SunucuDunyasi.hpp"

#include "ag/OyunSunucusu.hpp"
#include "motor/dialogs.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

void SunucuDunyasi::_ready()
{
    // No road list, world file, profile or clock: the record comes only from the server.
    set_process(false);
}

void SunucuDunyasi::uygula(const motor::Dictionary& dunya_gorunumu)
{
    // Without roads a race may register only at castles it owns.
    servis.kur(VERI::ORDULAR, VERI::KALELER, {});
    servis.dunya = dunya_gorunumu.duplicate(true);
    hazir = !servis.dunya.empty();
    degisti.emit();
}

OyunSunucusu* SunucuDunyasi::sunucu() const
{
    motor::SceneTree* agac = tree();
    return agac ? dynamic_cast<OyunSunucusu*>(agac->root()->find_child(OyunSunucusu::AD, false)) : nullptr;
}

bool SunucuDunyasi::kale_macina_gir(std::string_view kale_id)
{
    if (motor::SceneTree* agac = tree()) {
        agac->call_deferred([this, kimlik = std::string(kale_id)] { motor::spawn(this, _sunucuda_kaleye_gir(kimlik)); },
                            this);
    }
    return false;
}

bool SunucuDunyasi::aylik_baskina_gir(std::string_view kale_id, std::string_view)
{
    return kale_macina_gir(kale_id);
}

motor::Task<void> SunucuDunyasi::_kale_maclarini_isle()
{
    co_return;
}

motor::Task<void> SunucuDunyasi::_sunucuda_kaleye_gir(std::string kale_id)
{
    OyunSunucusu* s = sunucu();
    if (!s)
        co_return;
    // Named first: this compiler rejects a string literal turned into a parameter inside an await.
    std::string eylem = "castle_interact";
    motor::Array argumanlar{kale_id};
    const bool tamam = co_await s->komut(std::move(eylem), std::move(argumanlar));
    s = sunucu();
    motor::SceneTree* agac = tree();
    if (!s || !agac)
        co_return;
    if (tamam) {
        // The battle scene's start-up opens the server battle.
        if (s->durum.get_string("view") == "battle")
            agac->change_scene(std::string(SAVAS_SAHNESI));
        co_return;
    }
    _hata_goster(s->hata);
}

void SunucuDunyasi::_hata_goster(const std::string& kod)
{
    motor::SceneTree* agac = tree();
    motor::Node* sahne = agac ? agac->current_scene() : nullptr;
    if (!sahne)
        return;
    auto pencere = std::make_unique<motor::AcceptDialog>(std::string(HATA_PENCERESI));
    pencere->set_text(Dil::cevir(ISLEM_TAMAMLANAMADI) + ": " + kod);
    pencere->set_ok_text(Dil::cevir("Tamam"));
    motor::AcceptDialog* p = pencere.get();
    sahne->add_child(std::move(pencere));
    // Confirmed from its own button: it goes after the frame.
    p->confirmed.connect(p, [p] { p->queue_free(); });
    p->canceled.connect(p, [p] { p->queue_free(); });
    p->popup_centered({560.0, 200.0});
}

} // namespace oyun
