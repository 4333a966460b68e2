// The online commander panel: the castle's label in every text that ends with its id, and each choice sent
// to the server, the control then showing the server's current choice.
#include "cevrimici/SunucuKomutanPaneli.hpp"

#include "ag/OyunSunucusu.hpp"
#include "cevrimici/KaleAdlari.hpp"
#include "motor/scene_tree.hpp"

namespace oyun {

namespace {

void kale_adini_yaz(motor::Node* dugum, const std::string& son_ek, const std::string& etiket)
{
    if (auto* l = dynamic_cast<motor::Label*>(dugum); l && l->text().ends_with(son_ek)) {
        std::string metin = l->text();
        metin.replace(metin.size() - son_ek.size(), son_ek.size(), " · " + etiket);
        l->set_text(metin);
    }
    for (const auto& c : dugum->children())
        kale_adini_yaz(c.get(), son_ek, etiket);
}

} // namespace

void SunucuKomutanPaneli::kur(DenemeDunyasi* dunya_dugumu, std::int64_t gun_no, const std::string& kale,
                              const std::string& irk_adi)
{
    KaleKomutanPaneli::kur(dunya_dugumu, gun_no, kale, irk_adi);
    kale_adini_yaz(this, " · " + kale_id, KaleAdlari::label(kale_id));
}

void SunucuKomutanPaneli::_kaydet(const std::string& oyuncu, const std::string& rakip, motor::Control* kontrol)
{
    // Enabled again by the per-frame step from the commander rule once the answer is in.
    if (auto* b = dynamic_cast<motor::Button*>(kontrol))
        b->set_disabled(true);
    motor::spawn(this, _atamayi_gonder(oyuncu, rakip, motor::Weak<motor::Control>(kontrol)));
}

motor::Task<void> SunucuKomutanPaneli::_atamayi_gonder(std::string oyuncu, std::string rakip,
                                                       motor::Weak<motor::Control> kontrol)
{
    motor::SceneTree* agac = tree();
    auto* s = agac ? dynamic_cast<OyunSunucusu*>(agac->root()->find_child(OyunSunucusu::AD, false)) : nullptr;
    if (!s)
        co_return;
    motor::Weak<OyunSunucusu> sunucu(s);
    // Named first: this compiler rejects a string literal turned into a parameter inside an await.
    std::string eylem = "castle_assignment";
    motor::Array argumanlar{gun, kale_id, oyuncu, rakip};
    const bool tamam = co_await s->komut(std::move(eylem), std::move(argumanlar));
    if (!tamam && sunucu) {
        if (motor::Label* l = durum.get())
            l->set_text(sunucu->hata);
    }
    // Whatever the answer, the control shows what the server's world holds.
    if (motor::Control* k = kontrol.get())
        _secimi_goster(oyuncu, k);
}

} // namespace oyun
