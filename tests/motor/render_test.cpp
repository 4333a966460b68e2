// Drawing headless with the software renderer: draw order, visibility, clipping, tints, caches, screenshots.
#include "motor/controls.hpp"
#include "motor/gui.hpp"
#include "motor/letterbox.hpp"
#include "motor/renderer.hpp"
#include "motor/sprite.hpp"
#include "motor/video_rect.hpp"
#include "motor/window.hpp"

#include "motor/image_io.hpp"
#include "motor/scene_tree.hpp"
#include "test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

using namespace motor;

namespace {

using Rgb = std::array<int, 3>;

// Takes the first three of the four bytes per pixel; alpha is left out of the comparison.
Rgb rgb_at(const Image& img, int x, int y)
{
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// A control that fills its rectangle with one colour.
DrawControl* add_box(Node* parent, const std::string& name, Rect2 r, Color c)
{
    auto* box = parent->add<DrawControl>(name);
    // Draws in the box's own coordinates, so the rectangle starts at zero. The size is read at
    // draw time, which lets set_rect follow afterwards. The raw box pointer is fine to capture
    // because the callback is given to the box itself.
    box->set_draw([box, c](Canvas& cv) { cv.draw_rect(Rect2(Vec2(), box->size()), c); });
    box->set_rect(r);
    return box;
}

// Returns a shared picture because the tests hand the same one to several sprites and also watch
// what happens when its last owner lets go.
std::shared_ptr<Image> solid_image(int w, int h, Rgb c, int a = 255)
{
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(c[0]);
            p[1] = static_cast<std::uint8_t>(c[1]);
            p[2] = static_cast<std::uint8_t>(c[2]);
            p[3] = static_cast<std::uint8_t>(a);
        }
    return img;
}

// Gives each test a fresh tree, an empty scene and a headless renderer, so counters and cached
// textures start from nothing.
class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderer_ = Renderer::create_headless();
        // A failure here is fatal, which keeps the test body from running with a null renderer.
        ASSERT_TRUE(renderer_);
        scene_ = tree_.set_current_scene(std::make_unique<Node>("Sahne"));
    }
    // Draws the tree as it stands and reads the picture back. No time passes: animation, video and
    // blinking need tree_.process_frame as well.
    Image frame()
    {
        renderer_->render(tree_.root());
        return renderer_->capture();
    }

    // Declared before the renderer, so it is destroyed after it.
    SceneTree tree_;
    // Borrowed; the tree owns the scene.
    Node* scene_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1);

// The boxes overlap in pairs, and each check reads a pixel where the order decides the colour or
// where only one box lies.
TEST_F(RenderTest, HigherZCoversLowerEvenWhenEarlierInTree)
{
    DrawControl* top = add_box(scene_, "Ust", Rect2(100, 100, 200, 200), RED);
    top->set_z_index(10);
    add_box(scene_, "Alt", Rect2(150, 150, 200, 200), GREEN);
    // Same z: later in tree order wins.
    add_box(scene_, "A", Rect2(600, 100, 100, 100), RED);
    add_box(scene_, "B", Rect2(650, 100, 100, 100), BLUE);
    // A child with a relative z adds its parent's; an absolute one does not.
    auto* parent = scene_->add<Control>("Ebeveyn");
    // The children below are placed relative to this point, so they start at canvas x 900, 1000
    // and 1100, all with y from 100 to 150.
    parent->set_position(Vec2(900, 100));
    parent->set_z_index(5);
    add_box(parent, "Goreli", Rect2(0, 0, 50, 50), BLUE)->set_z_index(-3); // 2 in effect
    add_box(parent, "Goreli2", Rect2(100, 0, 50, 50), BLUE);               // 5 in effect
    DrawControl* abs = add_box(parent, "Mutlak", Rect2(200, 0, 50, 50), BLUE);
    abs->set_z_as_relative(false);
    abs->set_z_index(1);
    // Covers the children from y 120 down and leaves their top 20 rows free. With z 3 it falls
    // between the child at 2 and the one at 5.
    add_box(scene_, "Orta", Rect2(900, 120, 400, 100), RED)->set_z_index(3);

    Image img = frame();
    EXPECT_EQ(rgb_at(img, 200, 200), (Rgb{255, 0, 0}));  // overlap: z 10 on top
    EXPECT_EQ(rgb_at(img, 320, 320), (Rgb{0, 255, 0}));  // only the lower one
    EXPECT_EQ(rgb_at(img, 670, 150), (Rgb{0, 0, 255}));  // later sibling on top
    EXPECT_EQ(rgb_at(img, 910, 110), (Rgb{0, 0, 255}));  // the z 2 child where nothing covers it
    EXPECT_EQ(rgb_at(img, 910, 130), (Rgb{255, 0, 0}));  // z 3 over the child at 2
    EXPECT_EQ(rgb_at(img, 1010, 130), (Rgb{0, 0, 255})); // the child at 5 over z 3
    EXPECT_EQ(rgb_at(img, 1110, 130), (Rgb{255, 0, 0})); // z 3 over the absolute child at 1
}

TEST_F(RenderTest, HiddenItemsAndTheirChildrenAreNotDrawn)
{
    DrawControl* hidden = add_box(scene_, "Gizli", Rect2(0, 0, 100, 100), RED);
    // Lies outside its parent's rectangle, so only the parent's visibility can make it disappear.
    add_box(hidden, "Cocuk", Rect2(200, 0, 100, 100), GREEN);
    add_box(scene_, "Gorunur", Rect2(400, 0, 100, 100), BLUE);
    hidden->hide();
    Image img = frame();
    EXPECT_EQ(rgb_at(img, 50, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(img, 250, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(img, 450, 50), (Rgb{0, 0, 255}));
    // A fully transparent subtree is skipped too; showing again draws it.
    hidden->show();
    // Alpha 0 on the parent multiplies into the child, which must vanish although it is itself
    // opaque.
    hidden->set_modulate(Color(1, 1, 1, 0));
    EXPECT_EQ(rgb_at(frame(), 250, 50), (Rgb{0, 0, 0}));
    hidden->set_modulate(Color());
    img = frame();
    EXPECT_EQ(rgb_at(img, 50, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(rgb_at(img, 250, 50), (Rgb{0, 255, 0}));
}

TEST_F(RenderTest, ClipContentsCutsDescendantsAtEveryDepth)
{
    auto* clipper = scene_->add<Control>("Kirpici");
    // On the canvas the clip runs from x 100 to 300 and from y 100 to 200.
    clipper->set_rect(Rect2(100, 100, 200, 100));
    clipper->set_clip_contents(true);
    auto* middle = clipper->add<Control>("Ara");
    // An extra level without clipping of its own, which shows that the clip passes on to
    // grandchildren.
    middle->set_position(Vec2(150, 0));
    // Runs from x 250 to 450 on the canvas; only 250..300 is inside the clip. Its z does not free it.
    DrawControl* child = add_box(middle, "Cocuk", Rect2(0, 0, 200, 50), GREEN);
    child->set_z_index(50);
    Image img = frame();
    EXPECT_EQ(rgb_at(img, 260, 120), (Rgb{0, 255, 0}));
    // 299 is the last column inside the clip and 300 the first outside, since the right edge is
    // exclusive.
    EXPECT_EQ(rgb_at(img, 299, 120), (Rgb{0, 255, 0}));
    EXPECT_EQ(rgb_at(img, 300, 120), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(img, 400, 120), (Rgb{0, 0, 0}));
    // Without the clip the whole child shows.
    clipper->set_clip_contents(false);
    EXPECT_EQ(rgb_at(frame(), 400, 120), (Rgb{0, 255, 0}));
}

TEST_F(RenderTest, ModulateAboveOneBrightensShapesAndPictures)
{
    // Half of 255 is 127.5, which appears as 128, the same value the picture below is filled with.
    // Shapes and pictures can thus be held to the same numbers.
    const Color grey(0.5f, 0.5f, 0.5f);
    add_box(scene_, "Sekil", Rect2(0, 0, 100, 100), grey);
    auto* holder = scene_->add<Node2D>("Tutucu");
    // Applies to everything under this node. A tint cut off at 1 would leave its children at 128.
    holder->set_modulate(Color(1.15f, 1.15f, 1.15f));
    auto* lit = add_box(holder, "AydinlikSekil", Rect2(200, 0, 100, 100), grey);
    auto pic = solid_image(100, 100, {128, 128, 128});
    auto* plain = scene_->add<Sprite2D>("Resim", pic);
    plain->set_centered(false);
    plain->set_position(Vec2(400, 0));
    auto* bright = holder->add<Sprite2D>("AydinlikResim", pic);
    bright->set_centered(false);
    bright->set_position(Vec2(600, 0));
    // self_modulate tints only the item itself, and multiplies in: 1.15 * 1.5 on a grey picture.
    auto* brighter = holder->add<Sprite2D>("CokAydinlik", pic);
    brighter->set_centered(false);
    brighter->set_position(Vec2(800, 0));
    // Only red gets the extra factor; green stays at the holder's 1.15 and serves as the control
    // value, about 147.
    brighter->set_self_modulate(Color(1.5f, 1.0f, 1.0f));
    (void)lit;

    Image img = frame();
    EXPECT_EQ(rgb_at(img, 50, 50), (Rgb{128, 128, 128}));
    EXPECT_EQ(rgb_at(img, 450, 50), (Rgb{128, 128, 128}));
    Rgb shape = rgb_at(img, 250, 50), picture = rgb_at(img, 650, 50), strong = rgb_at(img, 850, 50);
    // Shape and picture may round differently, so a small range is accepted.
    for (int v : {shape[0], picture[0]}) {
        EXPECT_GE(v, 145); // 128 * 1.15 = 147
        EXPECT_LE(v, 149);
    }
    EXPECT_GE(strong[0], 218); // 128 * 1.725 = 221
    EXPECT_LE(strong[0], 223);
    EXPECT_NEAR(strong[1], 147, 2);
}

// Follows one texture through its life using the renderer's counters, which describe the latest
// frame and do not add up.
TEST_F(RenderTest, PicturesUploadOnceAndFollowRevisionAndDeath)
{
    auto pic = solid_image(16, 16, {255, 0, 0});
    auto* sprite = scene_->add<Sprite2D>("Resim", pic);
    sprite->set_centered(false);
    frame();
    EXPECT_EQ(renderer_->stats().texture_uploads, 1);
    EXPECT_EQ(renderer_->stats().textures_cached, 1u);
    // Nothing has changed, so the cached texture serves and no upload is counted.
    frame();
    EXPECT_EQ(renderer_->stats().texture_uploads, 0);

    // Changed pixels with a new revision are uploaded again and show.
    pic->pixel(0, 0)[1] = 255;
    // The renderer notices changed pixels by this number, so whoever writes into a picture has to
    // raise it. Green added to red gives the yellow expected below.
    ++pic->revision;
    Image img = frame();
    EXPECT_EQ(renderer_->stats().texture_uploads, 1);
    EXPECT_EQ(rgb_at(img, 0, 0), (Rgb{255, 255, 0}));

    // Once the picture dies its texture goes; a new picture (maybe at the same address) is uploaded afresh.
    sprite->set_texture(nullptr);
    // Drops the last owner, the sprite having let go just before. The cached texture is cleared
    // during the next frame, which is why one is drawn before the count is read.
    pic.reset();
    frame();
    EXPECT_EQ(renderer_->stats().textures_cached, 0u);
    sprite->set_texture(solid_image(16, 16, {0, 0, 255}));
    img = frame();
    EXPECT_EQ(renderer_->stats().texture_uploads, 1);
    EXPECT_EQ(rgb_at(img, 5, 5), (Rgb{0, 0, 255}));
}

// Drawing and to_global work out positions separately, and input handling and layout go wrong if
// they disagree. The nested uneven scales make a wrong order of the steps visible.
TEST_F(RenderTest, TransformsFollowPositionScaleAndPivotLikeToGlobal)
{
    auto* outer = scene_->add<Control>("Dis");
    outer->set_rect(Rect2(100, 50, 400, 300));
    outer->set_pivot_offset(Vec2(200, 150));
    outer->set_scale(Vec2(1.5, 0.5));
    auto* mid = outer->add<Node2D>("Orta");
    mid->set_position(Vec2(30, 40));
    mid->set_scale(Vec2(2, 2));
    auto* inner = mid->add<Control>("Ic");
    inner->set_rect(Rect2(5, 6, 10, 10));
    std::vector<DrawEntry> list = build_draw_list(tree_.root());
    // Three entries for the two controls and the Node2D; the plain scene node draws nothing and
    // has none.
    ASSERT_EQ(list.size(), 3u);
    // Three points per item, one of them with a negative coordinate, because the origin alone
    // would not reveal a wrong scale.
    for (const DrawEntry& e : list)
        for (Vec2 p : {Vec2(0, 0), Vec2(7, -3), Vec2(100, 20)}) {
            Vec2 want = e.item->to_global(p), got = e.xform.apply(p);
            EXPECT_NEAR(got.x, want.x, 1e-9) << e.item->name();
            EXPECT_NEAR(got.y, want.y, 1e-9) << e.item->name();
        }
    // Drawing follows it: a box under the scaled parents lands where to_global says.
    DrawControl* box = add_box(inner, "Kutu", Rect2(0, 0, 10, 10), RED);
    // Taken from the box itself, so the pixel checks need no numbers worked out by hand: the
    // middle must be red, and two pixels past the right edge must be black.
    Rect2 r = box->global_rect();
    Image img = frame();
    EXPECT_EQ(rgb_at(img, static_cast<int>(r.position.x + r.size.x / 2),
                     static_cast<int>(r.position.y + r.size.y / 2)),
              (Rgb{255, 0, 0}));
    EXPECT_EQ(rgb_at(img, static_cast<int>(r.end().x + 2), static_cast<int>(r.position.y + 1)),
              (Rgb{0, 0, 0}));
}

TEST_F(RenderTest, ShapesCoverWhatTheyShould)
{
    // The corner at (50, 30) points inward. Filling the polygon as a simple fan from one corner
    // could also cover the notch.
    std::vector<Vec2> notch = {{0, 0}, {100, 0}, {100, 100}, {50, 30}, {0, 100}}; // concave at (50, 30)
    // notch is captured by reference and therefore has to live until the last frame is drawn.
    auto* node = scene_->add<DrawNode>("Cizim", [&](Canvas& c) {
        c.draw_polygon(notch, GREEN);
        c.draw_circle(Vec2(300, 50), 40, RED);
        c.draw_line(Vec2(400, 10), Vec2(600, 10), BLUE, 6);
        c.draw_dashed_line(Vec2(400, 50), Vec2(600, 50), BLUE, 4, 10, 10);
        c.draw_arc(Vec2(750, 50), 40, 0, TAU / 2, RED, 4); // the lower half (y grows down)
        c.draw_rect(Rect2(900, 0, 100, 100), GREEN, false, 5);
    });
    // Shifts every shape by 10 in both directions, so the pixels read below are the shape's
    // coordinates plus 10.
    node->set_position(Vec2(10, 10));
    Image img = frame();
    EXPECT_EQ(rgb_at(img, 20, 20), (Rgb{0, 255, 0}));
    // This is (50, 80) in the polygon, below the inward corner. The next check reads (3, 80),
    // which is inside, as the slanted edge is at about x 14 there.
    EXPECT_EQ(rgb_at(img, 60, 90), (Rgb{0, 0, 0})); // inside the notch: not filled
    EXPECT_EQ(rgb_at(img, 13, 90), (Rgb{0, 255, 0}));
    EXPECT_EQ(rgb_at(img, 310, 60), (Rgb{255, 0, 0}));
    // 45 below the centre of a circle with radius 40.
    EXPECT_EQ(rgb_at(img, 310, 105), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(img, 500, 20), (Rgb{0, 0, 255}));
    // The line is 6 wide around y 10, so it ends near 13, and this pixel is at 18.
    EXPECT_EQ(rgb_at(img, 500, 28), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(img, 415, 60), (Rgb{0, 0, 255})); // first dash 0..10
    EXPECT_EQ(rgb_at(img, 425, 60), (Rgb{0, 0, 0}));   // first gap 10..20
    // 25 along the line, in the second dash, which runs from 20 to 30.
    EXPECT_EQ(rgb_at(img, 435, 60), (Rgb{0, 0, 255}));
    // The ring's centre is at (760, 60) on the canvas, so radius 40 puts its lowest part at y 100
    // and its highest at y 20.
    EXPECT_EQ(rgb_at(img, 760, 100), (Rgb{255, 0, 0})); // bottom of the ring
    EXPECT_EQ(rgb_at(img, 760, 20), (Rgb{0, 0, 0}));    // top half not drawn
    EXPECT_EQ(rgb_at(img, 760, 60), (Rgb{0, 0, 0}));    // centre empty
    EXPECT_EQ(rgb_at(img, 912, 50), (Rgb{0, 255, 0}));  // outline edge
    EXPECT_EQ(rgb_at(img, 960, 60), (Rgb{0, 0, 0}));    // outline inside
}

// The canvas is 1600 x 900 and is scaled evenly to fit the window, with bars filling the rest.
TEST(Letterbox, MapsWindowPointsToTheCanvasForOtherAspects)
{
    struct Case
    {
        Vec2 window;
        Vec2 window_point;
        Vec2 canvas_point;
    };
    // Worked through for 2560 x 1080: the scale is 1080 / 900 = 1.2, the canvas takes 1920 of the
    // width and leaves 320 on each side. Window x 100 then maps to (100 - 320) / 1.2 = -183.33.
    const Case cases[] = {
        {{1600, 900}, {800, 450}, {800, 450}}, // same size
        {{800, 450}, {400, 225}, {800, 450}},  // half size
        {{1200, 1200}, {0, 262.5}, {0, 0}},    // square: bars above and below (canvas 1200 x 675)
        {{1200, 1200}, {1200, 937.5}, {1600, 900}},
        {{2560, 1080}, {320, 0}, {0, 0}}, // wide: bars left and right (canvas 1920 x 1080)
        {{2560, 1080}, {1280, 540}, {800, 450}},
        {{2560, 1080}, {100, 540}, {-183.333333, 450}}, // on a bar: outside the canvas
    };
    for (const Case& c : cases) {
        Letterbox b = Letterbox::fit(c.window);
        // Points on a bar are not pulled to the edge; they come out negative or beyond the canvas
        // size, so callers can tell them apart.
        Vec2 p = b.to_canvas(c.window_point);
        EXPECT_NEAR(p.x, c.canvas_point.x, 1e-3) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(p.y, c.canvas_point.y, 1e-3) << c.window.x << "x" << c.window.y;
        // Going back from the unrounded result must reach the starting point, also for the point
        // on a bar.
        Vec2 back = b.to_window(p);
        EXPECT_NEAR(back.x, c.window_point.x, 1e-6);
        EXPECT_NEAR(back.y, c.window_point.y, 1e-6);
    }
}

// Runs the whole way from the tree to a PNG on disk and reads the file back, so the check does not
// depend on the renderer's own capture.
TEST(App, HeadlessRunWritesAScreenshotOfTheCanvasSize)
{
    motor_test::TempDir dir;
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("Sahne"));
    add_box(scene, "Kutu", Rect2(10, 20, 30, 40), GREEN);
    AppOptions o;
    o.headless = true;
    App app(tree, o);
    ASSERT_TRUE(app.ok());
    // The space and the Turkish letters check that the path reaches the file system unchanged.
    std::string path = dir / "ekran görüntüsü.png";
    ASSERT_TRUE(app.run_headless(3, path));
    // The number given to run_headless is the number of frames the tree has gone through.
    EXPECT_EQ(tree.frame_count(), 3u);
    ImageResult r = load_png(path);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.image->width, 1600);
    EXPECT_EQ(r.image->height, 900);
    EXPECT_EQ(rgb_at(*r.image, 15, 25), (Rgb{0, 255, 0}));
    // The box spans x 10 to 40, so 45 is just beside it.
    EXPECT_EQ(rgb_at(*r.image, 45, 25), (Rgb{0, 0, 0}));
    // A path in a missing folder fails without throwing.
    EXPECT_FALSE(app.run_headless(1, dir / "yok/yok.png"));
}

TEST(AnimatedSprite, AdvancesByFpsLoopsAndFinishesOnce)
{
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("Sahne"));
    auto frames = std::make_shared<SpriteFrames>();
    // The pictures differ by one step of red, but the tests tell them apart by pointer and index.
    std::vector<ImagePtr> pics = {solid_image(2, 2, {1, 0, 0}), solid_image(2, 2, {2, 0, 0}),
                                  solid_image(2, 2, {3, 0, 0})};
    // Ten pictures per second means 0.1 s each. The second animation lasts 0.75 s: three pictures
    // at 4 per second, without a loop.
    frames->add_animation("yurume", pics, 10.0, true);
    frames->add_animation("saldiri", pics, 4.0, false);
    auto* s = scene->add<AnimatedSprite2D>("Asker");
    s->set_sprite_frames(frames);
    int finished = 0, looped = 0;
    s->animation_finished.connect([&] { ++finished; });
    s->animation_looped.connect([&] { ++looped; });

    s->play("yurume");
    EXPECT_EQ(s->current_frame(), pics[0]);
    tree.process_frame(0.05);
    EXPECT_EQ(s->frame(), 0);
    tree.process_frame(0.06); // 0.11 s at 10 fps
    EXPECT_EQ(s->frame(), 1);
    // The total is now 0.31 s. Boundaries at 0.2 and 0.3 are crossed in one step, so the index
    // goes 1, 2, 0 and the loop signal fires once.
    tree.process_frame(0.2); // crosses two pictures and wraps
    EXPECT_EQ(s->frame(), 0);
    EXPECT_EQ(looped, 1);
    EXPECT_EQ(finished, 0);

    s->play("saldiri"); // another animation starts from its first picture
    EXPECT_EQ(s->frame(), 0);
    // Two seconds are far more than the 0.75 s needed; the surplus must not trigger the finished
    // signal a second time.
    for (int i = 0; i < 20; ++i)
        tree.process_frame(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->frame(), 2); // stays on the last picture
    // Playing the finished animation again starts it over.
    s->play();
    EXPECT_EQ(s->frame(), 0);
    EXPECT_TRUE(s->is_playing());

    // A handler may free the sprite when the animation ends.
    s->animation_finished.connect([&] { s->free(); });
    // The sprite is freed somewhere inside this loop, and the remaining frames have to run without
    // it. s dangles from then on, so the checks below ask the scene and the counter instead.
    for (int i = 0; i < 20; ++i)
        tree.process_frame(0.1);
    EXPECT_EQ(scene->child_count(), 0);
    // The counting handler was connected first, so it still ran before the one that freed the
    // sprite.
    EXPECT_EQ(finished, 2);
}

} // namespace

namespace {

TEST_F(RenderTest, VideoFramesShareOneTextureAndUploadOnlyWhenTheyChange)
{
    // The clip is not among the resources; the path goes up from the resource directory and into
    // the tests.
    std::string clip =
        (std::filesystem::path(ZARVENIK_KAYNAK_DIZINI).parent_path() / "tests" / "veri" / "test_klip.ogv")
            .string();
    auto* v = scene_->add<VideoRect>("Video");
    v->set_rect(Rect2(0, 0, 1600, 900));
    ASSERT_TRUE(v->open(clip));
    v->play();
    // The picture keeps the video's own aspect ratio inside the control, so this rectangle may be
    // smaller than the one set above.
    Rect2 r = v->video_rect();
    EXPECT_NEAR(r.size.x / r.size.y, double(v->player().width()) / v->player().height(), 0.01);

    frame();
    EXPECT_EQ(renderer_->stats().texture_uploads, 1);
    // A frame whose picture moved on is uploaded once; frames in between upload nothing.
    int changed = 0;
    for (int i = 0; i < 30; ++i) {
        // Read before time advances, so that the comparison after the step shows whether the
        // player decoded a new picture.
        std::uint64_t rev = v->player().frame().revision;
        tree_.process_frame(1.0 / 60.0);
        frame();
        bool moved = v->player().frame().revision != rev;
        changed += moved;
        // The steps are 1/60 s, and a step without a new picture must cost no upload. The cache
        // count stays at 1 because new pictures go into the same texture.
        EXPECT_EQ(renderer_->stats().texture_uploads, moved ? 1 : 0) << i;
        EXPECT_EQ(renderer_->stats().textures_cached, 1u);
    }
    // Without this the loop would also pass for a video that never moves.
    EXPECT_GT(changed, 0);
    Image img = frame();
    Vec2 c = r.position + r.size * 0.5;
    EXPECT_NE(rgb_at(img, int(c.x), int(c.y)), (Rgb{0, 0, 0}));
}

} // namespace

// A frame drawn through the cached layer is the frame a renderer without it draws, whatever changed since
// the layer was made; and a still back part is served from the layer rather than drawn again.
TEST_F(RenderTest, TheCachedLayerAlwaysShowsWhatAFullRedrawShows)
{
    // The scene mixes several kinds of controls, so that each step below can change one of them in
    // a different way.
    auto* zemin = scene_->add<ColorRect>("Zemin", Color(0.1f, 0.1f, 0.2f));
    zemin->set_rect({0, 0, 1600, 900});
    auto* grup = scene_->add<Control>("Grup");
    grup->set_rect({100, 100, 600, 400});
    auto* yazi = grup->add<Label>("Yazi", "ilk");
    yazi->set_rect({10, 10, 200, 40});
    auto* kutu = grup->add<ColorRect>("Kutu", GREEN);
    kutu->set_rect({10, 60, 100, 100});
    auto pic = solid_image(32, 32, {200, 40, 40});
    auto* resim = grup->add<TextureRect>("Resim");
    resim->set_texture(pic);
    resim->set_rect({150, 60, 64, 64});
    auto* buton = grup->add<Button>("Buton", "bas");
    buton->set_rect({250, 60, 120, 40});
    auto* panel = grup->add<Panel>("Panel");
    panel->set_rect({400, 60, 100, 100});
    auto* alan = grup->add<LineEdit>("Alan");
    alan->set_rect({10, 200, 200, 40});
    // Moves every frame, above everything else.
    DrawControl* gezen = add_box(scene_, "Gezen", Rect2(800, 500, 40, 40), RED);
    // The high z keeps the moving box last in the order, so everything before it can stay in the
    // layer while the box changes from frame to frame.
    gezen->set_z_index(10);
    Color temiz(0, 0, 0);

    // The reference: it draws the same tree with the layer switched off.
    auto tam = Renderer::create_headless();
    ASSERT_TRUE(tam);
    tam->set_layer_cache(false);
    Gui& gui = tree_.service<Gui>();
    struct Adim
    {
        const char* ne;
        std::function<void()> yap;
    };
    // The steps run in this order and build on each other. What one changes stays for the next,
    // such as the half-transparent tint, and the child added in one step is looked up by name in
    // the following one.
    const std::vector<Adim> adimlar = {
        {"nothing", [] {}},
        {"a text", [&] { yazi->set_text("ikinci"); }},
        {"a colour", [&] { kutu->set_color(BLUE); }},
        {"one pixel to the side", [&] { kutu->set_position({11, 60}); }},
        {"a size", [&] { panel->set_size({90, 100}); }},
        {"hidden", [&] { kutu->hide(); }},
        {"shown again", [&] { kutu->show(); }},
        {"the parent's tint", [&] { grup->set_modulate({1, 1, 1, 0.5f}); }},
        {"pixels in place", [&] {
             // Changes the picture behind the TextureRect without touching the control, so the
             // raised revision is the only sign that the layer is out of date.
             pic->pixel(3, 3)[1] = 255;
             ++pic->revision;
         }},
        {"a new child", [&] { grup->add<ColorRect>("Yeni", RED)->set_rect({520, 60, 30, 30}); }},
        {"a child gone", [&] { grup->find_child("Yeni", false)->free(); }},
        {"the drawing order", [&] { kutu->set_z_index(5); }},
        {"the pointer over the button", [&] { gui.dispatch(InputEvent::mouse_motion({360, 180})); }},
        {"the pointer away", [&] { gui.dispatch(InputEvent::mouse_motion({1500, 800})); }},
        {"the clear colour", [&] { temiz = Color(0.3f, 0, 0); }},
        {"a field taking the focus", [&] { alan->grab_focus(); }},
        {"its caret blinking off", [&] { tree_.process_frame(0.5); }},
        {"and on again", [&] { tree_.process_frame(0.5); }},
    };
    // Counts on across all steps, so the box stands 7 pixels further in every frame and never
    // repeats a place.
    int gezinti = 0;
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ne);
        a.yap();
        // Comparing each of the three frames covers the one right after the change, when a stale
        // layer would show, and the later ones served from it.
        for (int kare = 0; kare < 3; ++kare) {
            // No time passes in this loop, so the caret keeps the state that its own step gave it.
            gezen->set_position({800.0 + 7.0 * ++gezinti, 500.0});
            renderer_->render(tree_.root(), temiz);
            tam->render(tree_.root(), temiz);
            // Both are captured after both have drawn the same state of the tree.
            const Image onbellekli = renderer_->capture(), yeniden = tam->capture();
            ASSERT_EQ(onbellekli.rgba, yeniden.rgba) << "frame " << kare;
        }
        // By the third frame of a still back part only the moving box is drawn.
        EXPECT_GT(renderer_->stats().items_from_cache, 0);
        // The one item left is the moving box; a higher number would mean the still part was drawn
        // again or the layer was rebuilt each frame.
        EXPECT_EQ(renderer_->stats().items_drawn, 1);
    }
}

// Items under a full opaque cover are skipped and counted. The colours are checked as well, so
// skipping too much shows up as a wrong pixel.
TEST_F(RenderTest, AnOpaqueCoverOfTheWholeCanvasHidesWhatLiesUnderIt)
{
    add_box(scene_, "Alt", Rect2(0, 0, 400, 400), RED);
    add_box(scene_, "Alt2", Rect2(400, 0, 400, 400), GREEN);
    auto* perde = scene_->add<ColorRect>("Perde", Color(0.2f, 0.2f, 0.2f));
    perde->set_rect({0, 0, 1600, 900});
    // Lies above the cover and must stay visible in every case.
    add_box(scene_, "Ust", Rect2(0, 0, 50, 50), BLUE);
    renderer_->set_layer_cache(false);

    struct Durum
    {
        const char* ne;
        std::function<void()> yap;
        // How many items the renderer should report as covered: both lower boxes or none.
        int gizli;
        Rgb alt; // at (200, 200)
    };
    // A channel of 0.2 is 51 of 255. At half alpha the red box shines through, giving roughly (255
    // + 51) / 2, listed as 152. The last cover leaves out one column at x 0, which is enough for
    // nothing to be skipped, though the pixel at (200, 200) is still grey.
    const std::vector<Durum> durumlar = {
        {"an opaque cover", [] {}, 2, {51, 51, 51}},
        {"a see-through cover", [&] { perde->set_color({0.2f, 0.2f, 0.2f, 0.5f}); }, 0, {152, 25, 25}},
        {"a tinted see-through cover",
         [&] {
             perde->set_color({0.2f, 0.2f, 0.2f});
             perde->set_modulate({1, 1, 1, 0.5f});
         },
         0, {152, 25, 25}},
        {"a cover short of the edge",
         [&] {
             perde->set_modulate({1, 1, 1, 1});
             perde->set_rect({1, 0, 1599, 900});
         },
         0, {51, 51, 51}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Each step first undoes what the one before it set, so only one property at a time keeps
        // the cover from hiding things.
        d.yap();
        const Image img = frame();
        EXPECT_EQ(renderer_->stats().items_covered, d.gizli);
        EXPECT_EQ(rgb_at(img, 200, 200), d.alt);
        EXPECT_EQ(rgb_at(img, 10, 10), (Rgb{0, 0, 255}));
    }
}

// Draws the same shapes twice, first with single calls and then through batches, and demands
// identical pixels.
TEST_F(RenderTest, BatchesDrawWhatTheirShapesDrawOneByOne)
{
    // Half transparent, so that a spot painted twice differs from one painted once. The first two
    // rectangles overlap between x 30 and 50, which a batch must blend just as two separate calls
    // do.
    const Color half(0.2f, 0.6f, 1.0f, 0.5f);
    const std::vector<Rect2> rects = {{10, 10, 40, 20}, {30, 20, 40, 20}, {200, 5, 3, 300}};
    auto* node = scene_->add<DrawNode>("Cizim");
    // An uneven factor such as 1.5 puts edges between pixels, where small differences in the
    // transform would show.
    node->set_scale(Vec2(1.5, 1.5));
    const auto one_by_one = [&](Canvas& c) {
        for (const Rect2& r : rects)
            c.draw_rect(r, half);
        c.draw_circle(Vec2(300, 100), 9, half);
        c.draw_line(Vec2(300, 200), Vec2(420, 260), half, 3);
        c.draw_dashed_line(Vec2(20, 300), Vec2(500, 320), half, 2, 7);
    };
    const auto batched = [&](Canvas& c) {
        c.draw_rects(rects, half);
        TriangleBatch b;
        // Asks the canvas for the number of segments it would use for this radius; with another
        // number the outline would differ from draw_circle.
        b.add_circle(Vec2(300, 100), 9, c.circle_segments(9));
        b.add_line(Vec2(300, 200), Vec2(420, 260), 3);
        b.add_dashed_line(Vec2(20, 300), Vec2(500, 320), 2, 7);
        c.draw_batch(b, half);
        // Out-of-range indices are left out, not drawn from stray memory.
        const Vec2 pts[3] = {{0, 0}, {5, 0}, {0, 5}};
        // Index 7 points past the three corners. If the triangle were drawn in spite of that, its
        // red would make the two images differ.
        const int bad[3] = {0, 1, 7};
        c.draw_triangles(pts, bad, RED);
    };
    node->set_draw(one_by_one);
    const Image a = frame();
    node->set_draw(batched);
    // Requests a fresh drawing, since the node's draw function has just been replaced.
    node->queue_redraw();
    const Image b = frame();
    // Compared inside EXPECT_TRUE, so a mismatch does not print several million bytes.
    EXPECT_TRUE(a.rgba == b.rgba);
    // Guards against two equally empty images. Divided by 1.5 the pixel is about (40, 27), inside
    // the overlap of the first two rectangles.
    EXPECT_NE(rgb_at(b, 60, 40), (Rgb{0, 0, 0})) << "the batch drew something";

    // Points light the one canvas pixel under them, through the item's transform.
    const std::vector<Vec2> points = {{100.2, 100.9}, {101, 100}};
    node->set_draw([&](Canvas& c) { c.draw_points(points, GREEN); });
    node->queue_redraw();
    const Image p = frame();
    // (100.2, 100.9) times 1.5 is (150.3, 151.35), which falls in pixel (150, 151). The second
    // point gives (151.5, 150) and lands in column 151, so coordinates are cut down and not
    // rounded up.
    EXPECT_EQ(rgb_at(p, 150, 151), (Rgb{0, 255, 0}));
    EXPECT_EQ(rgb_at(p, 151, 150), (Rgb{0, 255, 0}));
    // The neighbour between the two points stays black, so a point does not spread even though the
    // node is scaled up.
    EXPECT_EQ(rgb_at(p, 150, 150), (Rgb{0, 0, 0}));
}
