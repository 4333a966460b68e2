// Battle scene: picture loading and unit animations (frame sets per type and kind, stand-ins for missing
// pictures). None of it needs the scene tree, so a bare scene object answers it too.
#include "gorsel/birim_animasyon_tablosu.hpp"
#include "gorsel/kare_seti_tanimi.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "gorsel/yer_tutucu.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <map>

namespace oyun {

namespace {

bool bos_mu(const std::shared_ptr<motor::SpriteFrames>& set)
{
    return !set || set->frame_count("default") == 0;
}

// The militia's ready-made sets, shared by every militia sprite: read once from their descriptions, with
// the stand-in frames in place of pictures that are missing.
std::shared_ptr<motor::SpriteFrames> milis_seti(const AnimasyonPlani& plan,
                                                const std::function<std::string()>& ikon_al)
{
    struct Onbellek
    {
        std::uint64_t kusak = 0;
        std::map<std::string_view, std::shared_ptr<motor::SpriteFrames>> setler;
    };
    static Onbellek onbellek;
    if (onbellek.kusak != gorsel_onbellek_kusagi()) {
        onbellek.setler.clear();
        onbellek.kusak = gorsel_onbellek_kusagi();
    }
    auto& yer = onbellek.setler[plan.hazir_set];
    if (yer)
        return yer;
    std::shared_ptr<motor::SpriteFrames> set = kare_seti_tanimini_yukle(plan.hazir_set, plan.hiz, plan.dongu);
    if (bos_mu(set)) {
        const motor::SpriteFrames::Animation* a = set->animation("default");
        auto dolu = std::make_shared<motor::SpriteFrames>(*set);
        dolu->add_animation("default", birim_yer_tutucu_kareleri(*plan.satir, plan.tip, ikon_al),
                            a ? a->fps : plan.hiz, a ? a->loop : plan.dongu);
        set = std::move(dolu);
    }
    yer = set;
    return yer;
}

} // namespace

motor::ImagePtr Zarvenik::_png_texture_yukle(const std::string& resim_yolu)
{
    if (kale_duello_hizli)
        return nullptr;
    return png_yukle(resim_yolu);
}

std::shared_ptr<motor::SpriteFrames>
Zarvenik::_sprite_frames_pnglerden_olustur(const std::vector<std::string>& resim_yollari, double hiz,
                                           bool dongu)
{
    return sprite_frames_pnglerden_olustur(
        resim_yollari, hiz, dongu, [this](const std::string& yol) { return _png_texture_yukle(yol); });
}

std::string Zarvenik::_res_icinde_dosya_bul(const std::string& dosya_adi)
{
    return res_icinde_dosya_bul(dosya_adi);
}

std::string Zarvenik::_dosya_adi_eslestirme_anahtari_al(const std::string& metin)
{
    return dosya_adi_eslestirme_anahtari(metin);
}

std::vector<std::string> Zarvenik::_iblis_animasyon_resimlerini_al(const std::string& asker_turu,
                                                                   const std::string& animasyon_tipi)
{
    const BirimAnimasyonSatiri* satir = birim_animasyon_satiri(asker_turu);
    if (!satir || satir->grup != AnimasyonGrubu::Iblis)
        return {};
    return birim_resim_yollari(*satir, animasyon_tipini_coz(animasyon_tipi));
}

std::shared_ptr<motor::SpriteFrames> Zarvenik::_asker_kare_seti_al(const std::string& asker_turu,
                                                                   const std::string& animasyon_tipi)
{
    if (kale_duello_hizli)
        return nullptr;
    const AnimasyonPlani plan = birim_animasyon_plani(asker_turu, animasyon_tipi);
    if (!plan.satir)
        return nullptr;
    const std::string kare_turu(plan.satir->tur);
    auto ikon_al = [this, kare_turu]() { return _asker_ozelliklerini_al(kare_turu).get_string("ikon"); };

    if (plan.satir->grup == AnimasyonGrubu::Milis)
        return milis_seti(plan, ikon_al);

    const std::vector<std::string> yollar =
        plan.satir->grup == AnimasyonGrubu::Iblis
            ? _iblis_animasyon_resimlerini_al(kare_turu, std::string(animasyon_tipi_adi(plan.tip)))
            : plan.resimler;
    std::shared_ptr<motor::SpriteFrames> set = _sprite_frames_pnglerden_olustur(yollar, plan.hiz, plan.dongu);
    // A kind with no picture at all shows the drawn stand-in, so the unit stays readable on the board.
    if (bos_mu(set))
        set->add_animation("default", birim_yer_tutucu_kareleri(*plan.satir, plan.tip, ikon_al), plan.hiz,
                           plan.dongu);
    return set;
}

void Zarvenik::_asker_animasyonunu_degistir(Asker& asker, const std::string& animasyon_tipi)
{
    _sprite_animasyonunu_degistir(motor::cast_to<motor::AnimatedSprite2D>(asker.label.get()), asker.tur,
                                  asker.yon, animasyon_tipi);
}

void Zarvenik::_sprite_animasyonunu_degistir(motor::AnimatedSprite2D* sprite, const std::string& asker_turu,
                                             int yon, const std::string& animasyon_tipi)
{
    if (kale_duello_hizli || !sprite || sprite->is_queued_for_deletion())
        return;
    const AnimasyonPlani plan = birim_animasyon_plani(asker_turu, animasyon_tipi);
    // A type without pictures keeps whatever the sprite had (a new sprite: nothing).
    if (!plan.satir)
        return;
    std::shared_ptr<motor::SpriteFrames> set = _asker_kare_seti_al(asker_turu, animasyon_tipi);
    if (!set)
        return;
    sprite->set_sprite_frames(std::move(set));
    if (plan.yone_gore_aynala)
        sprite->set_flip_h(yon < 0);
    if (plan.hayvan_gorunumu) {
        sprite->set_visible(true);
        sprite->set_modulate(motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
        sprite->set_z_index(25);
    }
    // From the first frame, also when "default" was already playing: the kind changed.
    sprite->stop();
    sprite->play("default");
}

} // namespace oyun
