// The test screen: every control kind, pictures, shapes and an animation, for a window or a screenshot.
#include "programlar/deneme_ekrani.hpp"

#include "motor/canvas.hpp"
#include "motor/controls.hpp"
#include "motor/sprite.hpp"

#include <cmath>

using namespace motor;

namespace {

// A small picture made in memory: a gradient with a frame, so scaling, mirroring and tints are easy to see.
ImagePtr desen(int w, int h, int ton = 0)
{
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img->pixel(x, y);
            // Two pixels on every side are white; a picture four pixels wide or less would be all
            // frame.
            bool kenar = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Red grows to the right and green grows downward, so a flipped or stretched copy is
            // easy to tell. At w = 64, x = 32 gives 32 * 255 / 64 = 127.
            p[0] = kenar ? 255 : static_cast<std::uint8_t>(x * 255 / w);
            p[1] = kenar ? 255 : static_cast<std::uint8_t>(y * 255 / h);
            // Blue is the same over the whole inside. The sum must stay within 0 to 255, so ton
            // may run from -128 to 127 before the byte wraps.
            p[2] = kenar ? 255 : static_cast<std::uint8_t>(128 + ton);
            p[3] = 255;
        }
    return img;
}

// A disc picture for the animation's frames: the disc grows frame by frame.
ImagePtr daire(int boyut, int yaricap, Color c)
{
    auto img = std::make_shared<Image>(boyut, boyut);
    double m = boyut / 2.0;
    for (int y = 0; y < boyut; ++y)
        for (int x = 0; x < boyut; ++x) {
            // Measured from the pixel's middle, hence the 0.5, so the disc is symmetric for even
            // and odd sizes.
            double d = std::hypot(x + 0.5 - m, y + 0.5 - m);
            // Gives the edge a soft ramp one pixel wide. With a radius of 12, a distance of 11.5
            // is fully opaque, 12 is half and 12.5 is clear.
            double a = std::clamp(yaricap - d + 0.5, 0.0, 1.0);
            std::uint8_t* p = img->pixel(x, y);
            // The colour is written even where alpha is 0, so only alpha shapes the disc. Channels
            // are expected between 0 and 1 and are cut, not rounded: 0.85 becomes 216.
            p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return img;
}

// Adds a label to the given parent and returns it for further settings. The rectangle is set while
// the label may still grow to its text, so callers that turn on wrapping, fitting or clipping must
// set it again afterwards.
Label* yazi(Node* ebeveyn, const std::string& metin, Rect2 r, int boyut = 18)
{
    auto* l = ebeveyn->add<Label>("Yazi", metin);
    l->set_font_size(boyut);
    l->set_rect(r);
    return l;
}

// The common look of panels, buttons and text fields: a flat fill with rounded corners and a
// border, all with the same 8.0 passed to flat().
StyleBox kutu(Color arka, double kose, double kenar, Color kenar_rengi)
{
    StyleBox s = StyleBox::flat(arka, kose, 8.0);
    s.with_border(kenar, kenar_rengi);
    return s;
}

} // namespace

// Builds the whole tree in one pass and hands its root to the caller. The raw pointers from add()
// serve only to set nodes up here, apart from the counter label that a button's handler keeps.
// Rectangles are relative to the parent: a label at (16, 12) in the panel at (20, 20) appears at
// (36, 32).
std::unique_ptr<Node> deneme_ekrani_olustur()
{
    auto sahne = std::make_unique<Control>("DenemeEkrani");
    sahne->set_rect(Rect2(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT));
    // The root covers the whole canvas, so it must not take pointer input for itself.
    sahne->set_mouse_filter(MouseFilter::Ignore);
    sahne->add<ColorRect>("Arka", Color::rgba8(30, 34, 44))
        ->set_rect(Rect2(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT));

    // Labels: alignment, wrapping, outline and shadow, fit-to-width, clipping, three scripts.
    auto* sutun = sahne->add<Panel>("Yazilar");
    sutun->set_style(kutu(Color::rgba8(44, 48, 60), 10, 2, Color::rgba8(90, 100, 130)));
    sutun->set_rect(Rect2(20, 20, 500, 420));
    yazi(sutun, "Sola dayalı başlık", Rect2(16, 12, 468, 30), 24);
    auto* orta = yazi(sutun, "Ortalanmış", Rect2(16, 48, 468, 30), 20);
    // The centred and right-aligned labels keep the full 468 width, which leaves the text room to
    // move; in a rectangle as narrow as the text, alignment would not show.
    orta->set_horizontal_alignment(HorizontalAlignment::Center);
    auto* sag = yazi(sutun, "Sağa dayalı", Rect2(16, 80, 468, 30), 20);
    sag->set_horizontal_alignment(HorizontalAlignment::Right);
    auto* kaydir = yazi(sutun, "Uzun bir metin satır sonunda alt satıra geçer ve kutunun genişliğini aşmaz.",
                        Rect2(16, 112, 300, 70), 16);
    kaydir->set_autowrap(true);
    // A label grows to its text's width until wrapping, fitting or clipping lets it be narrower.
    kaydir->set_rect(Rect2(16, 112, 300, 70));
    auto* kontur = yazi(sutun, "KONTUR VE GÖLGE", Rect2(16, 186, 468, 36), 26);
    kontur->set_outline(3, Color::rgba8(120, 20, 20));
    kontur->set_shadow(Color(0, 0, 0, 0.7f), Vec2(3, 3));
    kontur->set_font_color(Color::rgba8(255, 220, 120));
    auto* sigdir = yazi(sutun, "Bu yazı kutusuna sığmak için küçülür", Rect2(16, 228, 240, 30), 24);
    sigdir->set_fit_to_width(true, 10);
    // Repeated for the same reason as the wrapped label: at size 24 the text could have widened
    // the label before fitting was on.
    sigdir->set_rect(Rect2(16, 228, 240, 30));
    auto* kirp = yazi(sutun, "Kırpılan yazı kutunun dışına taşmaz, kesilir", Rect2(16, 262, 200, 26), 18);
    kirp->set_clip_text(true);
    // Without this second call the label could keep its grown width, and nothing would be cut.
    kirp->set_rect(Rect2(16, 262, 200, 26));
    yazi(sutun, "Türkçe: Çalışkan öğrenci ığdır şehrinde", Rect2(16, 296, 468, 28), 18);
    auto* arapca = yazi(sutun, "العربية: مرحبا بالعالم، المستوى 12 من 50", Rect2(16, 328, 468, 28), 18);
    // Direction and alignment are separate settings, so both are given. The digits inside the
    // Arabic text also exercise mixed-direction layout.
    arapca->set_text_direction(TextDirection::RTL);
    arapca->set_horizontal_alignment(HorizontalAlignment::Right);
    yazi(sutun, "中文：你好，世界", Rect2(16, 360, 468, 28), 18);

    // Buttons in each state, with an icon, toggles, a check box and a drop-down.
    auto* dugmeler = sahne->add<Panel>("Dugmeler");
    dugmeler->set_style(kutu(Color::rgba8(44, 48, 60), 10, 2, Color::rgba8(90, 100, 130)));
    dugmeler->set_rect(Rect2(540, 20, 500, 420));
    StyleBox normal = kutu(Color::rgba8(70, 110, 170), 12, 2, Color::rgba8(150, 190, 240));
    StyleBox basili = kutu(Color::rgba8(40, 70, 120), 12, 2, Color::rgba8(150, 190, 240));
    StyleBox uzerinde = kutu(Color::rgba8(90, 135, 200), 12, 2, Color::rgba8(200, 225, 255));
    StyleBox kapali = kutu(Color::rgba8(70, 75, 85), 12, 2, Color::rgba8(110, 115, 125));
    // Captures the four boxes by reference, which is fine only because it is called while this
    // function runs. It must not be stored in a signal or a callback.
    auto stil = [&](Button* b) {
        b->set_style(ButtonStyle::Normal, normal);
        b->set_style(ButtonStyle::Hover, uzerinde);
        b->set_style(ButtonStyle::Pressed, basili);
        b->set_style(ButtonStyle::Disabled, kapali);
        b->set_font_size(20);
    };
    auto* b1 = dugmeler->add<Button>("Normal", "BAŞLA");
    stil(b1);
    b1->set_rect(Rect2(20, 20, 200, 52));
    auto* b2 = dugmeler->add<Button>("Basili", "BASILI");
    stil(b2);
    b2->set_toggle_mode(true);
    // Starts the button in its pressed look without telling listeners, as no user pressed it.
    b2->set_pressed_no_signal(true);
    b2->set_rect(Rect2(240, 20, 200, 52));
    auto* b3 = dugmeler->add<Button>("Kapali", "KAPALI");
    stil(b3);
    b3->set_disabled(true);
    b3->set_rect(Rect2(20, 86, 200, 52));
    auto* b4 = dugmeler->add<Button>("Simgeli", "SİMGE");
    stil(b4);
    // A radius of 12 in a 28 pixel picture leaves a clear margin of 2 pixels, so the soft edge is
    // not cut off.
    b4->set_icon(daire(28, 12, Color(1.0f, 0.85f, 0.3f)));
    b4->set_rect(Rect2(240, 86, 200, 52));
    auto* sayac = yazi(dugmeler, "Basılma: 0", Rect2(20, 150, 200, 30), 18);
    // The count lives inside the lambda, which is why it is mutable; it starts at 0 and the first
    // press shows 1. The lambda holds a raw pointer to the label, so the label must exist whenever
    // it runs.
    b1->pressed.connect(sayac,
                        [sayac, n = 0]() mutable { sayac->set_text("Basılma: " + std::to_string(++n)); });

    auto* onay = dugmeler->add<CheckBox>("Onay", "Sesi aç");
    onay->set_pressed_no_signal(true);
    onay->set_rect(Rect2(20, 190, 200, 36));
    auto* onay2 = dugmeler->add<CheckBox>("Onay2", "Tam ekran");
    onay2->set_rect(Rect2(240, 190, 200, 36));
    auto* secim = dugmeler->add<OptionButton>("Secim");
    stil(secim);
    secim->add_item("Türkçe");
    secim->add_item("English");
    secim->add_item("العربية");
    // Selects by zero-based index, so the items have to be added first; 0 is the first one added.
    secim->select(0);
    secim->set_rect(Rect2(20, 240, 200, 44));

    // Text fields: text with the caret, the placeholder, a secret one.
    StyleBox alan = kutu(Color::rgba8(20, 22, 28), 6, 1, Color::rgba8(120, 130, 150));
    auto* ad = dugmeler->add<LineEdit>("Ad", "Oyuncu adı");
    ad->set_style(alan);
    // Same fill and corners as the normal style, with a thicker yellow border, so gaining focus
    // changes only the outline.
    ad->set_focus_style(kutu(Color::rgba8(20, 22, 28), 6, 2, Color::rgba8(240, 200, 90)));
    ad->set_rect(Rect2(20, 300, 220, 40));
    auto* bos = dugmeler->add<LineEdit>("Bos");
    bos->set_style(alan);
    // This field is created without text, so the placeholder has its place.
    bos->set_placeholder("Sunucu adresi");
    bos->set_rect(Rect2(250, 300, 220, 40));
    auto* sifre = dugmeler->add<LineEdit>("Sifre", "gizli123");
    sifre->set_style(alan);
    sifre->set_secret(true);
    sifre->set_rect(Rect2(20, 350, 220, 40));

    // Rich text with the markup subset, and a scrolling read-only text.
    auto* zengin = sahne->add<RichTextLabel>(
        "Zengin",
        "[center][font_size=24][b]Savaş Raporu[/b][/font_size][/center]\n"
        "Kazanan: [color=#80ff80]Orklar[/color], kayıp: [color=#ff8080]12[/color] asker.\n"
        "[table=3][cell][b]Birim[/b][/cell][cell][b]Sayı[/b][/cell][cell][b]Can[/b][/cell]"
        "[cell]Okçu[/cell][cell]8[/cell][cell]120[/cell][cell]Şövalye[/cell][cell]3[/cell][cell]450[/cell]"
        "[/table]");
    zengin->set_rect(Rect2(1060, 20, 520, 200));
    auto* gorunum = sahne->add<TextView>("Gorunum");
    gorunum->set_style(alan);
    std::string uzun;
    for (int i = 1; i <= 20; ++i)
        uzun += "Tur " + std::to_string(i) + ": birlikler ilerledi.\n";
    gorunum->set_text(uzun);
    gorunum->set_rect(Rect2(1060, 230, 520, 210));
    // Scrolled once the text and the size are known, so the view opens partway down the twenty
    // lines.
    gorunum->set_scroll(60);

    // Scroll container with a list that overflows, so the bar shows.
    auto* kaydirma = sahne->add<ScrollContainer>("Kaydirma");
    kaydirma->set_rect(Rect2(20, 460, 300, 220));
    auto* liste = kaydirma->add<VBoxContainer>("Liste");
    for (int i = 1; i <= 12; ++i) {
        auto* satir = liste->add<Button>("Satir", "Kale " + std::to_string(i));
        stil(satir);
        // Only the height is demanded; the width is left to the list. Twelve rows of at least 40
        // need 480 or more, against a container height of 220, so the list must overflow.
        satir->set_custom_minimum_size(Vec2(0, 40));
    }
    // Comes after the rows are added, since an empty list has nothing to scroll.
    kaydirma->set_scroll_vertical(90);

    // Pictures in each stretch mode.
    ImagePtr resim = desen(64, 48);
    const StretchMode kipler[] = {StretchMode::Scale, StretchMode::Tile, StretchMode::KeepCentered,
                                  StretchMode::KeepAspectCentered, StretchMode::KeepAspectCovered};
    // The limit must match the number of entries in kipler. Frames 120 wide are placed 130 apart
    // from x = 340, so the fifth ends at 980, just left of the drawing that starts at 1000.
    for (int i = 0; i < 5; ++i) {
        auto* cerceve = sahne->add<ColorRect>("Cerceve", Color::rgba8(60, 60, 70));
        cerceve->set_rect(Rect2(340 + i * 130, 460, 120, 90));
        auto* t = cerceve->add<TextureRect>("Resim");
        t->set_texture(resim);
        t->set_stretch_mode(kipler[i]);
        t->set_rect(Rect2(0, 0, 120, 90));
    }

    // Sprites: tints below and above 1.0, a mirrored one, and an animation.
    for (int i = 0; i < 4; ++i) {
        auto* s = sahne->add<Sprite2D>("Resim" + std::to_string(i), resim);
        s->set_position(Vec2(380 + i * 90, 610));
        // Gives about 0.7, 0.85, 1.0 and 1.15: two darkened, one unchanged and one brightened.
        float t = 0.7f + 0.15f * i;
        s->set_modulate(Color(t, t, t));
    }
    auto* ayna = sahne->add<Sprite2D>("Ayna", resim);
    ayna->set_position(Vec2(740, 610));
    // Uses the same picture as its neighbours, so the red gradient running the other way shows the
    // mirroring.
    ayna->set_flip_h(true);
    auto kareler = std::make_shared<SpriteFrames>();
    std::vector<ImagePtr> daireler;
    // The radii run 8, 11, 14, 17, 20, 23. The largest still fits the 48 pixel picture, whose
    // middle is 24 from each side; more frames or a bigger step would need a larger picture.
    for (int i = 0; i < 6; ++i)
        daireler.push_back(daire(48, 8 + i * 3, Color(0.4f, 0.9f, 0.6f)));
    kareler->add_animation("nabiz", daireler, 8.0, true);
    auto* anim = sahne->add<AnimatedSprite2D>("Animasyon");
    anim->set_sprite_frames(kareler);
    anim->set_position(Vec2(830, 610));
    // The name must be the one given to add_animation(), and the frames are attached first so that
    // it can be found.
    anim->play("nabiz");

    // Custom drawing: circles, arcs, polygons, lines, dashes and a picture region.
    auto* cizim = sahne->add<DrawControl>("Cizim");
    cizim->set_rect(Rect2(1000, 460, 580, 220));
    // The picture is captured by value: the shared pointer keeps it alive after this function
    // returns, when the drawing actually happens. Coordinates are local to the control, so (0, 0,
    // 580, 220) fills it exactly.
    cizim->set_draw([resim](Canvas& c) {
        c.draw_style_box(Rect2(0, 0, 580, 220),
                         kutu(Color::rgba8(44, 48, 60), 10, 2, Color::rgba8(90, 100, 130)));
        c.draw_circle(Vec2(70, 70), 45, Color::rgba8(220, 80, 60));
        // Three quarters of a turn, which leaves a gap that sets the arc apart from a full ring.
        c.draw_arc(Vec2(180, 70), 42, 0, TAU * 0.75, Color::rgba8(240, 200, 80), 8);
        std::vector<Vec2> yildiz;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, switching between radius 45 and 18, make a five-pointed
            // star. It starts at -TAU / 4, which is straight up since y grows downward: i = 0
            // gives (290, 25) and i = 1 about (300.6, 55.4).
            double a = -TAU / 4 + i * TAU / 10, r = i % 2 ? 18.0 : 45.0;
            yildiz.emplace_back(290 + std::cos(a) * r, 70 + std::sin(a) * r);
        }
        c.draw_polygon(yildiz, Color::rgba8(120, 200, 255));
        c.draw_line(Vec2(360, 30), Vec2(540, 110), Color(1, 1, 1), 5);
        c.draw_dashed_line(Vec2(360, 110), Vec2(540, 30), Color::rgba8(120, 255, 140), 3, 12, 6);
        // The middle 32 x 24 part of the 64 x 48 picture is drawn into 128 x 64, so it is
        // stretched 4 times across but only about 2.7 times down.
        c.draw_image_region(resim, Rect2(30, 140, 128, 64), Rect2(16, 12, 32, 24));
        c.draw_rect(Rect2(180, 140, 120, 64), Color(1, 1, 1), false, 3);
    });

    // A dialog with its shadow, over everything.
    auto* pencere = sahne->add<AcceptDialog>("Ileti");
    pencere->set_title("Bilgi");
    pencere->set_text("Bu bir deneme iletisidir.");
    pencere->popup_centered(Vec2(420, 0));
    // Set after popup_centered(), which chooses a position of its own; in the other order this one
    // would be lost.
    pencere->set_position(Vec2(1120, 700));

    return sahne;
}
