// The online world map: start-up only while connected, the profile from the game state, the castle action
// through "castle_interact" and its four outcomes, the 3-second reload, the castle name labels and the panel
// headers naming the castle.
#include "cevrimici/TamSunucuHarita.hpp"

#include "ag/OyunSunucusu.hpp"
#include "cevrimici/KaleAdlari.hpp"
#include "cevrimici/SunucuKomutanPaneli.hpp"
#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>

namespace oyun {

namespace {

constexpr const char* INTROYU_ATLA = "introyu_atla";
constexpr const char* SUNUCU_MENU = "sunucu_menu";
const motor::Color KALE_ADI_RENGI = motor::Color::html("f4e6c7");
const motor::Color KALE_ADI_CERCEVESI = motor::Color::html("17120d");

} // namespace

void TamSunucuHarita::_baslangic()
{
    motor::SceneTree* agac = tree();
    // The other methods reach the server through cloud, so it is looked up before anything else.
    // It stays empty if the node is not found.
    if (agac)
        cloud = dynamic_cast<OyunSunucusu*>(agac->root()->find_child(OyunSunucusu::AD, false));
    OyunSunucusu* s = cloud.get();
    // Returns before the base start-up, so without a connection no map is built and the battle
    // scene takes over.
    if (!s || !s->bagli) {
        if (agac)
            agac->change_scene(std::string(SAVAS_SAHNESI));
        return;
    }
    HaritaEkrani::_baslangic();
    _kale_isimlerini_ekle();
}

motor::Dictionary TamSunucuHarita::_yerel_profili_sozluk_olarak_al()
{
    const OyunSunucusu* s = cloud.get();
    // A deep copy: what the map changes in its profile does not reach the server state. Without a
    // server the profile is empty.
    return s ? s->durum.get_dictionary("profile").duplicate(true) : motor::Dictionary();
}

bool TamSunucuHarita::_hala_ekranda() const
{
    const motor::SceneTree* agac = tree();
    // A map that is still alive may already be on its way out, with a scene change pending or its
    // deletion queued. Work resumed after an await must not open panels or change scenes from it.
    return agac && agac->current_scene() == this && !agac->scene_change_pending() && !is_queued_for_deletion();
}

// ---- The castle action ----

void TamSunucuHarita::_oyuncuyu_kale_savasina_kaydet(const HaritaKalesi& kale)
{
    // Only the id is passed, and by value, because the coroutine outlives this call and the
    // reference may not.
    motor::spawn(this, _kale_etkilesimi(kale.id));
}

motor::Task<void> TamSunucuHarita::_kale_etkilesimi(std::string kale_id)
{
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return;
    // Named first: this compiler rejects a string literal turned into a parameter inside an await.
    std::string eylem = "castle_interact";
    motor::Array argumanlar{kale_id};
    const bool tamam = co_await s->komut(std::move(eylem), std::move(argumanlar));
    // The map was replaced meanwhile (or is about to be): the answer belongs to no screen.
    s = cloud.get();
    if (!s || !_hala_ekranda())
        co_return;
    if (!tamam) {
        // A refusal leaves the map open: the server's error becomes the notice, and the castle
        // text is refreshed to show it.
        deneme_kayit_bildirimi = s->hata;
        _deneme_kale_metnini_yenile();
        co_return;
    }
    // Read after the await, because the state held after the command decides which of the outcomes
    // below applies.
    const std::string gorunum = s->durum.get_string("view");
    if (gorunum == "battle") {
        tree()->change_scene(std::string(SAVAS_SAHNESI));
        co_return;
    }
    if (gorunum == "castle_assignment") {
        // The positions are fixed: 0 is the day, 1 the castle id, 2 the race. A castle or race
        // that is not a string becomes "".
        const motor::Array a = s->durum.get_array("view_args");
        const std::int64_t gun = kayit::tam(a.get(0));
        const std::string kale = a.get(1).is_string() ? a.get(1).as_string() : std::string();
        const std::string irk = a.get(2).is_string() ? a.get(2).as_string() : std::string();
        auto panel = std::make_unique<SunucuKomutanPaneli>();
        panel->set_z_index(KOMUTAN_KATMANI);
        // add_child takes ownership, so eklenen only points at the panel, and kur runs once it is
        // attached to the map.
        auto* eklenen = static_cast<SunucuKomutanPaneli*>(add_child(std::move(panel)));
        eklenen->kur(_deneme_dunyasi_al(), gun, kale, irk);
        co_return;
    }
    // Any other view means that the player stays on the map. The castle is looked up again by id
    // after the refresh, and the panel gets a copy that does not depend on the model's own entry.
    _deneme_haritayi_yenile();
    if (const HaritaKalesi* k = model.kale_al(kale_id))
        _deneme_kale_paneli(HaritaKalesi(*k));
}

// ---- Panels ----

void TamSunucuHarita::_basliklari_degistir(motor::Node* panel, const std::string& onek, const std::string& kale_id)
{
    if (!panel)
        return;
    // The whole text is replaced, not just the prefix: "KALE SEFERİ · k1" becomes the label of k1
    // alone. Labels with another beginning stay as they are.
    if (auto* l = dynamic_cast<motor::Label*>(panel); l && l->text().starts_with(onek))
        l->set_text(KaleAdlari::label(kale_id));
    for (const auto& c : panel->children())
        _basliklari_degistir(c.get(), onek, kale_id);
}

void TamSunucuHarita::_deneme_kale_paneli(const HaritaKalesi& kale)
{
    HaritaEkrani::_deneme_kale_paneli(kale);
    // Runs after the base has built the panel. The prefix is translated too, as the match is made
    // against the text in the current language.
    _basliklari_degistir(kale_bilgi_paneli.get(), Dil::cevir("KALE SEFERİ · "), kale.id);
}

void TamSunucuHarita::_deneme_savas_raporu_ac(const std::string& kale_id)
{
    HaritaEkrani::_deneme_savas_raporu_ac(kale_id);
    _basliklari_degistir(kale_bilgi_paneli.get(), Dil::cevir("KALE SAVAŞ RAPORU · "), kale_id);
}

void TamSunucuHarita::_bosslar_diyari_butonu_basildi()
{
    motor::SceneTree* agac = tree();
    if (!agac)
        return;
    // Both values are stored on the tree, which outlives this map, and before the change, so that
    // the next scene can find them.
    agac->set_meta(INTROYU_ATLA, true);
    agac->set_meta(SUNUCU_MENU, "boss");
    agac->change_scene(std::string(SAVAS_SAHNESI));
}

// ---- Reload ----

void TamSunucuHarita::_kare_adimi(double sure)
{
    HaritaEkrani::_kare_adimi(sure);
    yenileme += sure;
    OyunSunucusu* s = cloud.get();
    // While the server is busy the time keeps adding up and is not reset. If 3 seconds are reached
    // during a command that ends at 4.2, the reload starts in the first free frame after that.
    if (yenileme < YENILEME_ARALIGI || !s || s->mesgul)
        return;
    // Set to zero rather than reduced by the interval, so a long wait leads to one reload and not
    // to several in a row.
    yenileme = 0.0;
    motor::spawn(this, _yeniden_yukle());
}

motor::Task<void> TamSunucuHarita::_yeniden_yukle()
{
    OyunSunucusu* s = cloud.get();
    if (!s)
        co_return;
    const bool tamam = co_await s->yukle();
    // A failed reload is simply tried again at the next interval.
    if (tamam && _hala_ekranda())
        _deneme_haritayi_yenile();
}

// ---- Castle names ----

motor::Vec2 TamSunucuHarita::_kale_adi_konumu(const HaritaKalesi& kale)
{
    const motor::Vec2 p = _harita_hucresi_pozisyonu_al(kale.x, kale.y) + KALE_ADI_KAYMASI;
    // x is held between two limits, y only from below the map's lower edge limit. std::clamp needs
    // KALE_ADI_EN_AZ_X to be no greater than KALE_ADI_EN_COK_X.
    return {std::clamp(p.x, KALE_ADI_EN_AZ_X, KALE_ADI_EN_COK_X), std::min(p.y, KALE_ADI_EN_COK_Y)};
}

void TamSunucuHarita::_kale_isimlerini_ekle()
{
    for (const HaritaKalesi& kale : HARITA_KALELERI()) {
        // The id in the node name keeps the labels apart. They are made once at start-up; the
        // reload does not call this method.
        auto l = std::make_unique<motor::Label>("KALE_ADI_" + kale.id, KaleAdlari::label(kale.id));
        l->set_layout_direction(motor::LayoutDirection::LTR);
        l->set_rect({_kale_adi_konumu(kale), KALE_ADI_BOYUTU});
        l->set_horizontal_alignment(motor::HorizontalAlignment::Center);
        l->set_vertical_alignment(motor::VerticalAlignment::Center);
        l->set_font_size(14);
        l->set_font_color(KALE_ADI_RENGI);
        l->set_outline(5, KALE_ADI_CERCEVESI);
        // The label lies near its castle, so it lets the mouse through and does not take clicks
        // meant for the map.
        l->set_mouse_filter(motor::MouseFilter::Ignore);
        Dil::kontrol_ekle(this, std::move(l));
    }
}

} // namespace oyun
