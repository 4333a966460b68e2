// The replay panel: choosing a match, drawing a frame's units with the battle's pictures and names, the
// slider and buttons, and the autoplay.
#include "harita/KaleTekrarPaneli.hpp"

#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>

namespace oyun {

namespace {

// Builds the replay window and redraws its board whenever the shown frame changes. Choosing a
// match loads its frames into the shared model `tekrar`, resets the slider and draws. After that
// the step buttons and the autoplay only move the slider, whose change handler stores the frame
// index and redraws, so the slider and the board stay on the same frame. `kur` has to run first,
// because it creates the child nodes and the picture service that drawing needs.
constexpr double HUCRE_ARALIGI = 102.0;
// Lane pitch: cells are 190 high, so 205 leaves a 15 gap and lane 2 ends at 205 + 190 = 395,
// inside the 420 high board. Across, cell 13 ends at 12 * 102 + 98 = 1322 of 1340.
constexpr double SERIT_ARALIGI = 205.0;

// Shows `metin` as given, so callers translate it first, unlike `buton`, which translates its own.
// The parent owns the label and the returned pointer only borrows it.
motor::Label* etiket(motor::Control* ebeveyn, const std::string& ad, const std::string& metin, motor::Rect2 alan,
                     int boyut)
{
    auto l = std::make_unique<motor::Label>(ad, metin);
    l->set_layout_direction(motor::LayoutDirection::LTR);
    l->set_rect(alan);
    l->set_font_size(boyut);
    l->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    l->set_mouse_filter(motor::MouseFilter::Ignore);
    return static_cast<motor::Label*>(ebeveyn->add_child(std::move(l)));
}

// The text is translated before it is fitted, since the fit depends on the final wording. A 320
// wide button leaves 320 - 16 = 304 for it.
motor::Button* buton(motor::Control* ebeveyn, const std::string& ad, const std::string& metin, motor::Rect2 alan)
{
    auto b = std::make_unique<motor::Button>(ad, Dil::cevir(metin));
    b->set_layout_direction(motor::LayoutDirection::LTR);
    b->set_rect(alan);
    b->set_font_size(18);
    motor::Button* ham = static_cast<motor::Button*>(ebeveyn->add_child(std::move(b)));
    Dil::metni_sigdir(ham, 18, alan.size.x - 16.0);
    return ham;
}

} // namespace

KaleTekrarPaneli::KaleTekrarPaneli() : motor::Panel("KALE_TEKRAR_PANELI") {}

// Defined here and not in the header, where Zarvenik is only forward declared: the unique_ptr
// needs the complete type to delete it.
KaleTekrarPaneli::~KaleTekrarPaneli() = default;

void KaleTekrarPaneli::kur(const motor::Array& maclar)
{
    // Created before the first match is drawn at the end of this method, because `_goster` takes
    // unit pictures and names from it.
    goruntu_servisi = std::make_unique<Zarvenik>();
    set_layout_direction(motor::LayoutDirection::LTR);
    set_rect({100.0, 70.0, 1400.0, 760.0});
    set_style(motor::StyleBox::flat({0.015f, 0.015f, 0.02f, 0.97f}, 12.0, 0.0).with_border(1.5, {0.55f, 0.45f, 0.25f, 1.0f}));
    etiket(this, "TEKRAR_BASLIGI", Dil::cevir("SAVAŞ TEKRARI · Kaydedilmiş tur durumları"), {30.0, 14.0, 1340.0, 40.0}, 26)
        ->set_font_color({1.0f, 0.76f, 0.3f, 1.0f});

    tekrar.kur(maclar);
    auto secim = std::make_unique<motor::OptionButton>("TEKRAR_MAC_SECIMI");
    secim->set_layout_direction(motor::LayoutDirection::LTR);
    secim->set_rect({30.0, 62.0, 1340.0, 44.0});
    secim->set_font_size(18);
    // One item per match in the model's order, so the item number handed to `_mac_sec` is also the
    // index into `tekrar.maclar`.
    for (const motor::Dictionary& mac : tekrar.maclar)
        secim->add_item(KaleTekrarModeli::secenek_yazisi(mac));
    secim->item_selected.connect(this, [this](int n) { _mac_sec(n); });
    secici = static_cast<motor::OptionButton*>(add_child(std::move(secim)));

    bilgi = etiket(this, "TEKRAR_BILGISI", "", {30.0, 114.0, 1340.0, 34.0}, 23);
    auto tahta = std::make_unique<motor::Control>("TEKRAR_ALANI");
    tahta->set_rect({37.0, 156.0, 1340.0, 420.0});
    tahta->set_mouse_filter(motor::MouseFilter::Ignore);
    tahta->set_clip_contents(true);
    alan = static_cast<motor::Control*>(add_child(std::move(tahta)));

    auto surgu = std::make_unique<motor::HSlider>("TEKRAR_KAYDIRICI");
    surgu->set_rect({30.0, 588.0, 1340.0, 32.0});
    surgu->set_step(1.0);
    surgu->set_max(0.0);
    // Every frame change made through the slider ends here, whether dragged, stepped or
    // autoplayed. The index must be stored before drawing, as `_goster` reads the frame from the
    // model.
    surgu->value_changed.connect(this, [this](double deger) {
        tekrar.index = static_cast<int>(deger);
        _goster();
    });
    kaydir = static_cast<motor::HSlider*>(add_child(std::move(surgu)));

    buton(this, "ONCEKI_TUR", "ÖNCEKİ TUR", {30.0, 640.0, 320.0, 54.0})->pressed.connect(this, [this] {
        if (motor::HSlider* s = kaydir.get())
            s->set_value(std::max(0, tekrar.index - 1));
    });
    buton(this, "OYNAT_DURDUR", "OYNAT / DURDUR", {370.0, 640.0, 320.0, 54.0})->pressed.connect(this, [this] {
        tekrar.oynuyor = !tekrar.oynuyor;
    });
    buton(this, "SONRAKI_TUR", "SONRAKİ TUR", {710.0, 640.0, 320.0, 54.0})->pressed.connect(this, [this] {
        if (motor::HSlider* s = kaydir.get())
            s->set_value(std::min(tekrar.kare_sayisi() - 1, tekrar.index + 1));
    });
    buton(this, "TEKRAR_KAPAT", "KAPAT", {1050.0, 640.0, 320.0, 54.0})->pressed.connect(this, [this] {
        // Pressed from inside the panel: it goes at the end of the frame.
        hide();
        queue_free();
    });

    set_process(true);
    if (!tekrar.maclar.empty()) {
        if (motor::OptionButton* s = secici.get())
            s->select(0);
        // Called directly so that the first match is loaded without counting on `select` to raise
        // `item_selected`. The slider, board and info label must already exist by now.
        _mac_sec(0);
    } else if (motor::Label* b = bilgi.get()) {
        b->set_text(Dil::cevir("Henüz kaydedilmiş tur tekrarı yok. Hükmen maçların savaş tekrarı olmaz."));
        Dil::metni_sigdir(b, 23, 1340.0);
    }
}

void KaleTekrarPaneli::_mac_sec(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= tekrar.maclar.size())
        return;
    tekrar.mac_sec(static_cast<std::size_t>(n));
    if (motor::HSlider* s = kaydir.get()) {
        // The slider counts frames from 0, so 8 frames give a maximum of 7. With no frames the
        // maximum is held at 0, not -1.
        s->set_max(std::max(0, tekrar.kare_sayisi() - 1));
        // Set silently so the handler does not draw as well; the call below draws the new match
        // once, even if the slider already stood at 0.
        s->set_value_no_signal(0.0);
    }
    _goster();
}

std::shared_ptr<motor::SpriteFrames> KaleTekrarPaneli::_birim_kareleri(const std::string& tur)
{
    if (auto it = kare_onbellegi.find(tur); it != kare_onbellegi.end())
        return it->second;
    // The battle gives a new sprite the unit's walking frames; the panel keeps them by kind.
    motor::AnimatedSprite2D sprite;
    // A throwaway unit is enough to ask for the pictures: its label points at the local sprite,
    // which receives the frames. Both live only until this method returns, so neither may be kept.
    Asker asker;
    asker.tur = tur;
    asker.yon = 1;
    asker.label = motor::Weak<motor::CanvasItem>(&sprite);
    if (goruntu_servisi)
        goruntu_servisi->_asker_animasyonunu_degistir(asker, "yurume");
    // The shared pointer keeps the frames alive after the local sprite is destroyed. Whatever
    // comes back is cached, a null result too, so a kind is looked up once.
    std::shared_ptr<motor::SpriteFrames> kareler = sprite.sprite_frames();
    kare_onbellegi[tur] = kareler;
    return kareler;
}

void KaleTekrarPaneli::_goster()
{
    motor::Control* tahta = alan.get();
    if (tekrar.kareler.empty() || !tahta)
        return;
    // The board is rebuilt from scratch for each frame. Removing from the end keeps the remaining
    // child indices valid.
    while (tahta->child_count() > 0)
        tahta->remove_child(tahta->child(tahta->child_count() - 1));
    if (motor::Label* b = bilgi.get())
        b->set_text(tekrar.bilgi_yazisi());

    // Cells are added before the units so that pictures and labels come later in the child order.
    for (int serit = 1; serit <= 2; ++serit)
        for (int hucre = 1; hucre <= 13; ++hucre) {
            auto kutu = std::make_unique<motor::ColorRect>("HUCRE", motor::Color(0.12f, 0.15f, 0.19f));
            kutu->set_rect({(hucre - 1) * HUCRE_ARALIGI, (serit - 1) * SERIT_ARALIGI, 98.0, 190.0});
            kutu->set_mouse_filter(motor::MouseFilter::Ignore);
            tahta->add_child(std::move(kutu));
        }

    for (const KaleTekrarModeli::Birim& b : tekrar.birimler()) {
        // Positions and lanes count from 1: a unit at konum 7 in slot 2 starts at x = 6 * 102 =
        // 612, y = 205.
        const double x0 = static_cast<double>(b.konum - 1) * HUCRE_ARALIGI;
        const double y0 = static_cast<double>(b.slot - 1) * SERIT_ARALIGI;
        const std::shared_ptr<motor::SpriteFrames> kareler = _birim_kareleri(b.tur);
        const motor::ImagePtr ilk = kareler ? kareler->frame("default", 0) : nullptr;
        // A picture of no width or height cannot be scaled: the unit shows by its label alone.
        const bool resimli = ilk && ilk->width > 0 && ilk->height > 0;
        if (resimli) {
            auto sprite = std::make_unique<motor::AnimatedSprite2D>("TEKRAR_BIRIMI");
            sprite->set_sprite_frames(kareler);
            // The smaller ratio keeps the proportions and fits both limits. A 200 x 250 picture
            // gives min(0.46, 0.5) = 0.46 and shows at 92 x 115; smaller pictures are enlarged in
            // the same way.
            const double olcek = std::min(92.0 / ilk->width, 125.0 / ilk->height);
            sprite->set_scale({olcek, olcek});
            sprite->set_position({x0 + 49.0, y0 + 80.0});
            sprite->set_flip_h(b.taraf != "kale");
            motor::AnimatedSprite2D* ham = static_cast<motor::AnimatedSprite2D*>(tahta->add_child(std::move(sprite)));
            ham->play("default");
        }
        // Without the service, which is dropped on leaving the tree, the raw kind stands in for
        // the name.
        const std::string ad = goruntu_servisi ? goruntu_servisi->_asker_adi_al(b.tur) : b.tur;
        auto yazi = std::make_unique<motor::Label>("TEKRAR_BIRIM_YAZISI", motor::format(Dil::cevir("%s\nCan: %d"), {ad, b.can}));
        // Below a picture the label fills 130 to 190, exactly the bottom of the cell; without one
        // it moves up to 25.
        yazi->set_rect({x0 + 3.0, y0 + (resimli ? 130.0 : 25.0), 94.0, 60.0});
        yazi->set_font_size(13);
        yazi->set_autowrap(true);
        yazi->set_horizontal_alignment(motor::HorizontalAlignment::Center);
        yazi->set_mouse_filter(motor::MouseFilter::Ignore);
        yazi->set_modulate(b.taraf == "kale" ? motor::Color(0.65f, 0.9f, 1.0f) : motor::Color(1.0f, 0.65f, 0.5f));
        tahta->add_child(std::move(yazi));
    }
}

void KaleTekrarPaneli::_process(double sure)
{
    // A negative result means there is no step to take now. Otherwise moving the slider stores the
    // index and redraws through its handler.
    const int sonraki = tekrar.adim(sure);
    if (sonraki >= 0)
        if (motor::HSlider* s = kaydir.get())
            s->set_value(sonraki);
}

void KaleTekrarPaneli::_exit_tree()
{
    // The service goes when the panel leaves the tree, without waiting for the destructor.
    goruntu_servisi.reset();
}

} // namespace oyun
