// The test screen: shapes, pictures and a moving part, so a window or a screenshot shows the renderer at work.
#include "deneme_ekrani.hpp"

#include "motor/canvas.hpp"
#include "motor/sprite.hpp"

#include <cmath>

using namespace motor;

namespace {

// A small picture made in memory: a gradient with a frame, so scaling and tints are easy to see.
ImagePtr desen(int w, int h)
{
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img->pixel(x, y);
            // The frame is two pixels wide on each side and white, as all three colour channels
            // are set to 255 there.
            bool kenar = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Red grows with x and green with y. For w = 96 the last column inside the frame, x =
            // 93, gives 93 * 255 / 96 = 247; x stays below w, so the result always fits a byte.
            p[0] = kenar ? 255 : static_cast<std::uint8_t>(x * 255 / w);
            p[1] = kenar ? 255 : static_cast<std::uint8_t>(y * 255 / h);
            p[2] = kenar ? 255 : 128;
            p[3] = 255;
        }
    return img;
}

} // namespace

// The caller owns the returned root; the raw pointers inside serve only to set up its nodes.
std::unique_ptr<Node> deneme_ekrani_olustur()
{
    auto sahne = std::make_unique<Node2D>("DenemeEkrani");
    auto* arka = sahne->add<DrawNode>("Arka", [](Canvas& c) {
        c.draw_rect(Rect2(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT), Color::rgba8(30, 34, 44));
        // Seventeen vertical lines, 100 units apart, from x = 0 to x = 1600.
        for (int i = 0; i <= 16; ++i)
            c.draw_dashed_line(Vec2(i * 100.0, 0), Vec2(i * 100.0, CANVAS_HEIGHT), Color(1, 1, 1, 0.08f), 1, 6, 6);
    });
    arka->set_z_index(0);

    auto* sekiller = sahne->add<DrawNode>("Sekiller", [](Canvas& c) {
        c.draw_circle(Vec2(100, 100), 60, Color::rgba8(220, 80, 60));
        c.draw_arc(Vec2(260, 100), 55, 0, TAU * 0.75, Color::rgba8(240, 200, 80), 8);
        std::vector<Vec2> yildiz;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 60 and 25, which makes a
            // five-pointed star. The first angle is a quarter turn back, so the first tip lies at
            // (420, 40).
            double a = -TAU / 4 + i * TAU / 10, r = i % 2 ? 25.0 : 60.0;
            yildiz.emplace_back(420 + std::cos(a) * r, 100 + std::sin(a) * r);
        }
        c.draw_polygon(yildiz, Color::rgba8(120, 200, 255));
        c.draw_line(Vec2(520, 50), Vec2(700, 150), Color(1, 1, 1), 5);
        c.draw_dashed_line(Vec2(520, 150), Vec2(700, 50), Color::rgba8(120, 255, 140), 3, 12, 6);
        c.draw_rect(Rect2(730, 45, 120, 110), Color::rgba8(255, 255, 255), false, 3);
    });
    sekiller->set_position(Vec2(40, 40));
    sekiller->set_z_index(10);

    ImagePtr resim = desen(96, 96);
    const double x0 = 80;
    for (int i = 0; i < 4; ++i) {
        auto* s = sahne->add<Sprite2D>("Resim" + std::to_string(i), resim);
        s->set_position(Vec2(x0 + i * 140, 360));
        s->set_z_index(10);
        // The four factors are 0.7, 0.85, 1.0 and 1.15.
        float t = 0.7f + 0.15f * i; // the last ones are brightened above 1.0
        s->set_modulate(Color(t, t, t));
    }
    // Closes the row at x = 640 and shares the one image with the four sprites before it.
    auto* ayna = sahne->add<Sprite2D>("Ayna", resim);
    ayna->set_position(Vec2(x0 + 4 * 140, 360));
    ayna->set_flip_h(true);
    ayna->set_scale(Vec2(1.3, 1.3));

    return sahne;
}
