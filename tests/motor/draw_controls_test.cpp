// How built-in controls come out on the canvas: style boxes, text, button states, scrolling, pop-ups, caches.
#include "motor/controls.hpp"
#include "motor/renderer.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"

#include "motor/scene_tree.hpp"

#include <gtest/gtest.h>

#include <array>

using namespace motor;

namespace {

using Rgb = std::array<int, 3>;

// Drops the alpha channel, so the checks compare colour only. The position is passed on as it is
// and must lie inside the image.
Rgb rgb_at(const Image& img, int x, int y)
{
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Adding a half before the cut rounds to the nearest step: 0.2 * 255 is 51 and 0.8 * 255 is 204,
// even if the float product falls slightly short.
Rgb rgb(Color c)
{
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
}

// Each test builds controls under scene_, then calls frame() to render the whole tree without a
// window and reads pixels from the returned image. The tree owns the scene, so scene_ is only a
// borrowed pointer. The renderer is declared after the tree and is therefore destroyed before it.
class DrawControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderer_ = Renderer::create_headless();
        ASSERT_TRUE(renderer_);
        scene_ = tree_.set_current_scene(std::make_unique<Control>("Sahne"));
    }
    Image frame()
    {
        renderer_->render(tree_.root());
        return renderer_->capture();
    }

    SceneTree tree_;
    Node* scene_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// The two colours differ in all three channels, so a mixed or swapped pixel cannot pass for
// either.
const Color BG = Color::rgba8(40, 80, 160), EDGE = Color::rgba8(250, 200, 40);

TEST_F(DrawControlsTest, StyleBoxDrawsBorderAtTheEdgeAndBackgroundInside)
{
    struct Case
    {
        double radius;
        Sides border;
    };
    // Square and round corners, even and uneven borders.
    const Case cases[] = {{0, Sides::all(4)}, {12, Sides::all(4)}, {0, {2, 6, 10, 3}}, {20, {2, 6, 10, 3}}};
    // Panels are 200 wide and placed 240 apart, which leaves a gap of 40 undrawn pixels. The
    // second loop has to walk the cases with the same step to find each panel again.
    int x0 = 20;
    for (const Case& c : cases) {
        auto* p = scene_->add<Panel>("Panel");
        StyleBox s = StyleBox::flat(BG, c.radius);
        s.border_width = c.border;
        s.border_color = EDGE;
        p->set_style(s);
        p->set_rect(Rect2(x0, 20, 200, 120));
        x0 += 240;
    }
    Image img = frame();
    x0 = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " border " << c.border.left);
        const Sides& b = c.border;
        // Middle of each side, just inside the edge: the border colour; the centre: the background.
        EXPECT_EQ(rgb_at(img, x0 + 100, 20), rgb(EDGE));
        // The last border row is at top - 1 and the row at top is left unchecked, so a blended
        // pixel on the boundary does no harm. With a border of 4, row 23 must be border and row 25
        // background.
        EXPECT_EQ(rgb_at(img, x0 + 100, 20 + int(b.top) - 1), rgb(EDGE));
        EXPECT_EQ(rgb_at(img, x0 + 100, 20 + int(b.top) + 1), rgb(BG));
        EXPECT_EQ(rgb_at(img, x0 + 199, 80), rgb(EDGE));
        // The panel ends before x0 + 200. With a right border of 4, column 196 is the first border
        // column and 194 is already background.
        EXPECT_EQ(rgb_at(img, x0 + 200 - int(b.right), 80), rgb(EDGE));
        EXPECT_EQ(rgb_at(img, x0 + 200 - int(b.right) - 2, 80), rgb(BG));
        EXPECT_EQ(rgb_at(img, x0 + int(b.left) - 1, 80), rgb(EDGE));
        EXPECT_EQ(rgb_at(img, x0 + 100, 139), rgb(EDGE));
        EXPECT_EQ(rgb_at(img, x0 + 100, 70), rgb(BG));
        // Round corners leave the very corner pixel undrawn; square ones fill it with the border.
        EXPECT_EQ(rgb_at(img, x0, 20), c.radius > 0 ? (Rgb{0, 0, 0}) : rgb(EDGE));
        // Two pixels past the last column lies in the gap, so a panel drawn too wide shows up
        // here.
        EXPECT_EQ(rgb_at(img, x0 + 201, 80), (Rgb{0, 0, 0}));
        x0 += 240;
    }
}

TEST_F(DrawControlsTest, LabelTextHasItsColourOutlineAndClip)
{
    // The placeholder painter draws a box per character from 20% to 80% of the line height.
    auto* l = scene_->add<Label>("Yazi", "AB CD");
    l->set_font_size(20); // 12 pixels a character, 24 a line
    l->set_font_color(Color(0, 1, 0));
    l->set_outline(2, Color(1, 0, 0));
    l->set_position(Vec2(100, 100));
    auto* clipped = scene_->add<Label>("Kirpik", "XXXXXXXXXX");
    clipped->set_font_size(20);
    clipped->set_clip_text(true);
    // Ten characters need 120 pixels and the box has 60, so the clip falls after the fifth one.
    clipped->set_rect(Rect2(100, 200, 60, 24));

    Image img = frame();
    // Character i covers x from 100 + 12i to 112 + 12i, so its middle is at 106 + 12i: 106 for
    // "A", 130 for the space at index 2 and 142 for "C" at index 3. Row 112 is the middle of the
    // 24 pixel line.
    EXPECT_EQ(rgb_at(img, 106, 112), (Rgb{0, 255, 0})); // inside "A"
    EXPECT_EQ(rgb_at(img, 100, 112), (Rgb{255, 0, 0})); // outline left of "A"
    EXPECT_EQ(rgb_at(img, 130, 112), (Rgb{0, 0, 0}));   // the space
    EXPECT_EQ(rgb_at(img, 142, 112), (Rgb{0, 255, 0})); // "C"
    EXPECT_EQ(rgb_at(img, 106, 99), (Rgb{0, 0, 0}));    // above the line
    EXPECT_EQ(rgb_at(img, 150, 212), (Rgb{255, 255, 255}));
    // Without the clip this pixel would fall in the sixth character, which covers 160 to 172.
    EXPECT_EQ(rgb_at(img, 170, 212), (Rgb{0, 0, 0})); // past the clip
}

TEST_F(DrawControlsTest, UnchangedTextIsNotLaidOutOrPaintedAgain)
{
    // A painter of its own gives the test a counter that starts at zero. It is installed for the
    // whole program, so the last line must take it out before it goes out of scope.
    PlaceholderTextPainter painter;
    set_text_painter(&painter);
    std::vector<Label*> labels;
    for (int i = 0; i < 20; ++i) {
        auto* l = scene_->add<Label>("Yazi", "Satır " + std::to_string(i));
        l->set_position(Vec2(10, 10 + i * 30));
        labels.push_back(l);
    }
    auto* b = scene_->add<Button>("Dugme", "BAŞLA");
    b->set_rect(Rect2(400, 10, 200, 50));
    frame();
    // The first frame paints everything once: 20 labels and the button text make 21.
    std::uint64_t painted = painter.painted(), layouts = renderer_->draw_cache().layouts();
    EXPECT_EQ(painted, 21u);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(painter.painted(), painted);
    EXPECT_EQ(renderer_->draw_cache().layouts(), layouts);
    EXPECT_EQ(renderer_->stats().texture_uploads, 0);

    // A change lays out that one item again; a freed item's entry goes at the end of the frame.
    labels[3]->set_text("Değişti");
    frame();
    EXPECT_EQ(painter.painted(), painted + 1);
    EXPECT_EQ(renderer_->draw_cache().layouts(), layouts + 1);
    // The count is taken after the changed label was drawn again, so the drop by one can only come
    // from the freed label.
    std::size_t entries = renderer_->draw_cache().entries();
    // labels[4] dangles from here on and must not be used again.
    labels[4]->free();
    frame();
    EXPECT_EQ(renderer_->draw_cache().entries(), entries - 1);
    set_text_painter(nullptr);
}

TEST_F(DrawControlsTest, RealTextIsShapedAndDrawnOnceNotEveryFrame)
{
    TextEngine engine;
    // Measuring and painting share one engine, so layout and drawing work from the same shaped
    // text. Both hold on to the engine and are declared after it, so they are destroyed first.
    TextEngineMeasurer measurer(engine);
    EngineTextPainter painter(engine);
    set_text_measurer(&measurer);
    set_text_painter(&painter);
    // Turkish letters, joined right-to-left Arabic and Chinese ask for different glyphs and
    // shaping.
    const char* texts[] = {"Çalışkan öğrenci ığdır", "مرحبا بالعالم", "你好，世界"};
    std::vector<Label*> labels;
    for (int i = 0; i < 3; ++i) {
        auto* l = scene_->add<Label>("Yazi", texts[i]);
        l->set_font_size(24);
        l->set_position(Vec2(20, 20 + i * 60));
        labels.push_back(l);
    }
    auto* b = scene_->add<Button>("Dugme", "BAŞLA");
    b->set_rect(Rect2(400, 20, 200, 50));
    Image img = frame();
    TextEngine::CacheStats first = engine.cache_stats();
    for (int i = 0; i < 5; ++i)
        frame();
    TextEngine::CacheStats later = engine.cache_stats();
    // Misses are compared because hits may grow with every frame; a new miss would mean that
    // unchanged text was shaped or drawn again.
    EXPECT_EQ(later.line_misses, first.line_misses);
    EXPECT_EQ(later.image_misses, first.image_misses);

    // Every script left ink inside its label's box and none just below it.
    for (Label* l : labels) {
        // The text is white on black, so the red channel alone tells ink from background. More
        // than 50 bright pixels rules out an empty label, and the row 4 pixels below the box must
        // be fully black, which catches text that hangs out of its box.
        Rect2 r = l->global_rect();
        int ink = 0, below = 0;
        for (int y = int(r.position.y); y < int(r.end().y); ++y)
            for (int x = int(r.position.x); x < int(r.end().x); ++x)
                ink += rgb_at(img, x, y)[0] > 128;
        for (int x = int(r.position.x); x < int(r.end().x); ++x)
            below += rgb_at(img, x, int(r.end().y) + 4)[0] > 0;
        EXPECT_GT(ink, 50) << l->text();
        EXPECT_EQ(below, 0) << l->text();
    }
    // Both point to local objects, so they have to be reset before the test ends.
    set_text_measurer(nullptr);
    set_text_painter(nullptr);
}

TEST_F(DrawControlsTest, ButtonDrawsTheStyleOfItsState)
{
    const Color normal(0.2f, 0.2f, 0.8f), hover(0.2f, 0.8f, 0.2f), pressed(0.8f, 0.2f, 0.2f),
        disabled(0.5f, 0.5f, 0.5f);
    auto make = [&](const std::string& name, double x) {
        auto* b = scene_->add<Button>(name);
        b->set_style(ButtonStyle::Normal, StyleBox::flat(normal));
        b->set_style(ButtonStyle::Hover, StyleBox::flat(hover));
        b->set_style(ButtonStyle::Pressed, StyleBox::flat(pressed));
        b->set_style(ButtonStyle::Disabled, StyleBox::flat(disabled));
        b->set_rect(Rect2(x, 10, 100, 40));
        return b;
    };
    make("Normal", 10);
    // This button spans x 120 to 220 and y 10 to 50, so the pointer sent to (170, 30) meets its
    // centre and no other button.
    make("Ustunde", 120);
    Button* held = make("Basili", 230);
    // Toggle mode lets the button stay down without a pointer on it, so the pressed and hover
    // states can appear in one frame.
    held->set_toggle_mode(true);
    held->set_pressed_no_signal(true);
    make("Kapali", 340)->set_disabled(true);
    // The pointer over the second button, through the GUI service as the window would send it.
    tree_.service<Gui>().dispatch(InputEvent::mouse_motion(Vec2(170, 30)));

    Image img = frame();
    EXPECT_EQ(rgb_at(img, 15, 15), rgb(normal));
    EXPECT_EQ(rgb_at(img, 125, 15), rgb(hover));
    EXPECT_EQ(rgb_at(img, 235, 15), rgb(pressed));
    EXPECT_EQ(rgb_at(img, 345, 15), rgb(disabled));
}

TEST_F(DrawControlsTest, ScrollContainerClipsItsContentAndDrawsTheBarOverIt)
{
    auto* sc = scene_->add<ScrollContainer>("Kaydirma");
    sc->set_rect(Rect2(100, 100, 200, 100));
    auto* list = sc->add<VBoxContainer>("Liste");
    // Without gaps, row i starts at exactly 50i, and the six rows make 300 pixels of content for a
    // view of 100.
    list->set_separation(0);
    for (int i = 0; i < 6; ++i) {
        auto* row = list->add<ColorRect>("Satir", i % 2 ? Color(0, 1, 0) : Color(0, 0, 1));
        // Only the height is asked for; the width of the rows is left to the containers.
        row->set_custom_minimum_size(Vec2(0, 50));
    }
    sc->set_scroll_vertical(50);
    ASSERT_TRUE(sc->vertical_bar_visible());
    Rect2 grab = sc->vertical_grabber_rect();

    Image img = frame();
    // A pixel at y shows content at y - 100 + 50. So 110 shows 60, in the green row 1, and 160
    // shows 110, in the blue row 2. At 205 it would be 155, in the green row 3, if the view did
    // not cut it off.
    EXPECT_EQ(rgb_at(img, 150, 110), (Rgb{0, 255, 0})); // the second row at the top after scrolling
    EXPECT_EQ(rgb_at(img, 150, 160), (Rgb{0, 0, 255}));
    EXPECT_EQ(rgb_at(img, 150, 205), (Rgb{0, 0, 0})); // below the view: cut off
    // The grabber is drawn over the rows, not under them.
    Vec2 g = sc->to_global(grab.position + grab.size * 0.5);
    Rgb bar = rgb_at(img, int(g.x), int(g.y));
    // The bar's own colour is left open: the check only asks that neither row colour shows through
    // unchanged.
    EXPECT_NE(bar, (Rgb{0, 255, 0}));
    EXPECT_NE(bar, (Rgb{0, 0, 255}));
}

TEST_F(DrawControlsTest, PopUpListIsNotCutByTheClipAroundItsButton)
{
    auto* box = scene_->add<Control>("Kutu");
    // The box ends at y 160 and the button inside it covers 110 to 150, so a list opening below
    // the button has to cross the clip edge.
    box->set_rect(Rect2(100, 100, 300, 60));
    box->set_clip_contents(true);
    auto* opt = box->add<OptionButton>("Secim");
    opt->add_item("Bir");
    opt->add_item("İki");
    opt->set_popup_style(StyleBox::flat(Color(1, 0, 1)));
    opt->set_rect(Rect2(0, 10, 200, 40));
    opt->show_popup();
    ASSERT_TRUE(opt->is_popup_open());
    Rect2 list = opt->popup()->list()->global_rect();
    ASSERT_GT(list.end().y, 160); // the list reaches below the clipping box

    Image img = frame();
    // The pixel is just inside the lower left corner of the list, its part furthest from the box.
    // Magenta is used nowhere else in the scene.
    EXPECT_EQ(rgb_at(img, int(list.position.x) + 2, int(list.end().y) - 2), (Rgb{255, 0, 255}));
}

} // namespace
