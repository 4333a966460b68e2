// GUI input routing: picking in draw order, filters, clipping, hover, capture, focus and unhandled input.
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/sdl_input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace motor;

namespace {
// A control that records what reached it and may consume it.
struct Probe : Control
{
    std::vector<std::string>* log;
    bool consume = false;
    Probe(std::string n, std::vector<std::string>* l, Rect2 r, MouseFilter f = MouseFilter::Stop)
        : Control(std::move(n)), log(l)
    {
        set_rect(r);
        set_mouse_filter(f);
    }
    void gui_input(InputEvent& e) override
    {
        if (e.kind == InputKind::MouseButton)
            log->push_back(name() + (e.pressed ? " down" : " up"));
        if (e.kind == InputKind::MouseMotion)
            log->push_back(name() + " move");
        if (e.kind == InputKind::Touch)
            log->push_back(name() + " finger" + std::to_string(e.finger));
        if (consume)
            e.accept();
    }
};

struct Listener : Node
{
    std::vector<std::string>* log;
    Listener(std::vector<std::string>* l) : Node("DINLEYICI"), log(l) {}
    void _input(InputEvent& e) override
    {
        if (e.kind == InputKind::MouseButton && e.pressed) {
            log->push_back("node input");
            e.accept();
        }
    }
};

struct GuiFixture : ::testing::Test
{
    SceneTree tree;
    Control* scene = nullptr;
    std::vector<std::string> log;
    Gui& gui() { return tree.service<Gui>(); }
    void SetUp() override
    {
        scene = static_cast<Control*>(tree.set_current_scene(std::make_unique<Control>("SAHNE")));
        static_cast<Control*>(scene)->set_mouse_filter(MouseFilter::Ignore);
    }
    Probe* probe(Node* parent, std::string n, Rect2 r, MouseFilter f = MouseFilter::Stop)
    {
        return parent->add<Probe>(std::move(n), &log, r, f);
    }
    void press(Vec2 p) { gui().dispatch(InputEvent::mouse_button(p, MouseButton::Left, true)); }
    void release(Vec2 p) { gui().dispatch(InputEvent::mouse_button(p, MouseButton::Left, false)); }
};
} // namespace

TEST_F(GuiFixture, TopmostInDrawOrderTakesThePress)
{
    // Earlier in the tree but at z 10: above the later sibling at z 0.
    Probe* high = probe(scene, "YUKSEK", {0, 0, 100, 100});
    high->set_z_index(10);
    probe(scene, "ALCAK", {0, 0, 100, 100});
    EXPECT_EQ(gui().control_at({50, 50}), high);
    // Same z: the later sibling is above; a child is above its parent.
    Probe* a = probe(scene, "A", {200, 0, 100, 100});
    Probe* b = probe(scene, "B", {200, 0, 100, 100});
    EXPECT_EQ(gui().control_at({250, 50}), b);
    Probe* child = probe(a, "COCUK", {0, 0, 50, 50});
    EXPECT_EQ(gui().control_at({210, 10}), b) << "a child cannot rise above its parent's later sibling";
    a->set_z_index(1);
    EXPECT_EQ(gui().control_at({210, 10}), child);
    // A relative z adds up: the child of a z 1 parent at z -5 goes below everything at z 0.
    child->set_z_index(-5);
    EXPECT_EQ(gui().control_at({210, 10}), a);
    child->set_z_as_relative(false);
    child->set_z_index(2);
    EXPECT_EQ(gui().control_at({210, 10}), child);

    press({50, 50});
    release({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"YUKSEK down", "YUKSEK up"}));
}

TEST_F(GuiFixture, IgnoreInvisibleAndPassLetEventsThrough)
{
    Probe* bottom = probe(scene, "ALT", {0, 0, 100, 100});
    Probe* pass = probe(scene, "GECIR", {0, 0, 100, 100}, MouseFilter::Pass);
    probe(scene, "YOKSAY", {0, 0, 100, 100}, MouseFilter::Ignore);
    Probe* hidden = probe(scene, "GIZLI", {0, 0, 100, 100});
    hidden->hide();
    // A visible control under a hidden parent is hidden too.
    auto* hidden_parent = scene->add<Control>("GIZLI_KAP");
    hidden_parent->hide();
    probe(hidden_parent, "GIZLI_COCUK", {0, 0, 100, 100});

    EXPECT_EQ(gui().controls_at({50, 50}), (std::vector<Control*>{pass, bottom}));
    press({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"GECIR down", "ALT down"}));

    // A Pass control that consumes the event ends it.
    log.clear();
    pass->consume = true;
    release({50, 50});
    press({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"ALT up", "GECIR down"})) << "the release belongs to the holder";
}

TEST_F(GuiFixture, RichTextStopsThePointerAndPlainLabelsIgnoreIt)
{
    Probe* bottom = probe(scene, "ALT", {0, 0, 400, 100});
    auto* etiket = scene->add<Label>("ETIKET", "yazı");
    etiket->set_rect({0, 0, 100, 100});
    auto* zengin = scene->add<RichTextLabel>("ZENGIN", "[b]yazı[/b]");
    zengin->set_rect({200, 0, 100, 100});
    EXPECT_EQ(gui().control_at({50, 50}), bottom);
    EXPECT_EQ(gui().controls_at({250, 50}), (std::vector<Control*>{zengin}));
    press({250, 50});
    release({250, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(GuiFixture, ClippingAncestorCutsTheHitArea)
{
    Probe* under = probe(scene, "ALT", {0, 0, 400, 400});
    auto* clip = scene->add<Control>("KIRP");
    clip->set_rect({0, 0, 100, 100});
    clip->set_mouse_filter(MouseFilter::Ignore);
    clip->set_clip_contents(true);
    Probe* wide = probe(clip, "GENIS", {0, 0, 300, 300});
    EXPECT_EQ(gui().control_at({50, 50}), wide);
    EXPECT_EQ(gui().control_at({150, 150}), under);
    // A top-level control escapes its ancestors' clipping and places itself on the canvas.
    wide->set_top_level(true);
    wide->set_position({100, 100});
    EXPECT_EQ(gui().control_at({150, 150}), wide);
}

TEST_F(GuiFixture, HoverAndCaptureFollowThePointer)
{
    Probe* a = probe(scene, "A", {0, 0, 100, 100});
    Probe* b = probe(scene, "B", {200, 0, 100, 100});
    int entered = 0, exited = 0;
    a->mouse_entered.connect([&] { ++entered; });
    a->mouse_exited.connect([&] { ++exited; });
    gui().dispatch(InputEvent::mouse_motion({50, 50}));
    EXPECT_TRUE(a->is_hovered());
    gui().dispatch(InputEvent::mouse_motion({60, 50}));
    EXPECT_EQ(entered, 1);
    press({50, 50});
    log.clear();
    // Held: motion and release go to A even over B.
    gui().dispatch(InputEvent::mouse_motion({250, 50}, {}, MOUSE_MASK_LEFT));
    release({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"A move", "A up"}));
    EXPECT_EQ(exited, 1);
    EXPECT_TRUE(b->is_hovered());
    log.clear();
    gui().dispatch(InputEvent::mouse_motion({251, 50}));
    EXPECT_EQ(log, (std::vector<std::string>{"B move"})) << "capture ends with the release";

    // A control appearing under a still mouse is hovered from the next frame.
    Probe* cover = probe(scene, "C", {200, 0, 100, 100});
    tree.process_frame(0.016);
    EXPECT_TRUE(cover->is_hovered());
    EXPECT_FALSE(b->is_hovered());
}

TEST_F(GuiFixture, FingersAreIndependentPointers)
{
    Probe* a = probe(scene, "A", {0, 0, 100, 100});
    Probe* b = probe(scene, "B", {200, 0, 100, 100});
    gui().dispatch(InputEvent::touch(0, {50, 50}, true));
    gui().dispatch(InputEvent::touch(1, {250, 50}, true));
    EXPECT_EQ(gui().capturer(0), a);
    EXPECT_EQ(gui().capturer(1), b);
    EXPECT_EQ(gui().touches().size(), 2u);
    gui().dispatch(InputEvent::touch(1, {50, 50}, false));
    gui().dispatch(InputEvent::touch(0, {250, 50}, false));
    EXPECT_EQ(log, (std::vector<std::string>{"A finger0", "B finger1", "B finger1", "A finger0"}));
    EXPECT_TRUE(gui().touches().empty());
}

TEST_F(GuiFixture, UnhandledEventsReachNodeInput)
{
    scene->add<Listener>(&log);
    // Nothing under the point: the node hears it.
    EXPECT_TRUE(gui().dispatch(InputEvent::mouse_button({800, 800}, MouseButton::Left, true)));
    // A Stop control takes it first.
    probe(scene, "A", {0, 0, 100, 100});
    gui().dispatch(InputEvent::mouse_button({800, 800}, MouseButton::Left, false));
    press({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"node input", "A down"}));
}

TEST_F(GuiFixture, QueuedEventsRunInTheFrame)
{
    probe(scene, "A", {0, 0, 100, 100});
    gui().push_event(InputEvent::mouse_button({50, 50}, MouseButton::Left, true));
    gui().push_event(InputEvent::mouse_button({50, 50}, MouseButton::Left, false));
    EXPECT_TRUE(log.empty());
    tree.process_frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up"}));
    EXPECT_EQ(gui().pending_events(), 0u);
}

TEST_F(GuiFixture, FocusTakesKeysAndClicksMoveIt)
{
    auto* first = scene->add<LineEdit>("AD");
    first->set_rect({0, 0, 200, 40});
    auto* second = scene->add<LineEdit>("SIFRE");
    second->set_rect({0, 100, 200, 40});
    click_at(tree, {10, 10});
    EXPECT_TRUE(first->has_focus());
    gui().dispatch(InputEvent::text_input("ab"));
    press_key(tree, Key::Tab);
    EXPECT_TRUE(second->has_focus());
    gui().dispatch(InputEvent::text_input("c"));
    EXPECT_EQ(first->text(), "ab");
    EXPECT_EQ(second->text(), "c");
    // A press on nothing that takes focus drops it.
    click_at(tree, {800, 800});
    EXPECT_EQ(gui().focus_owner(), nullptr);
    EXPECT_FALSE(gui().dispatch(InputEvent::text_input("x")));
    // Freeing the focused control leaves no dangling focus.
    second->grab_focus();
    second->free();
    EXPECT_EQ(gui().focus_owner(), nullptr);
    EXPECT_FALSE(gui().dispatch(InputEvent::key_event(Key::Backspace)));
}

TEST_F(GuiFixture, HandlersMayFreeAnythingDuringRouting)
{
    // A Pass control whose handler frees the whole scene: the routing stops cleanly.
    auto* layer = scene->add<Control>("KATMAN");
    layer->set_rect({0, 0, 400, 400});
    Probe* below = probe(layer, "ALT", {0, 0, 100, 100});
    Probe* top = probe(layer, "UST", {0, 0, 100, 100}, MouseFilter::Pass);
    top->gui_event.connect([&](InputEvent&) { tree.set_current_scene(nullptr); });
    Weak<Control> wb(below);
    press({50, 50});
    EXPECT_FALSE(wb);
    EXPECT_TRUE(log.empty()) << "the freed top control's virtual and the freed control below never ran";
    release({50, 50});
    gui().dispatch(InputEvent::mouse_motion({51, 50}));
}

TEST(InputTranslator, MapsWindowPointsAndNumbersFingers)
{
    InputTranslator t;
    // A 3200 x 2000 window: the canvas is scaled by 2 with bars of 100 above and below.
    t.set_window({3200, 2000}, Letterbox::fit({3200, 2000}));
    InputEvent m = t.mouse_motion({200, 300}, {20, -10}, MOUSE_MASK_LEFT);
    EXPECT_EQ(m.position, Vec2(100, 100));
    EXPECT_EQ(m.relative, Vec2(10, -5));
    EXPECT_EQ(t.mouse_wheel({0, 1}).position, Vec2(100, 100)) << "the wheel acts where the mouse is";
    EXPECT_TRUE(t.mouse_button({200, 300}, MouseButton::Left, true, 2).double_click);

    // Fingers get the smallest free index, whatever SDL's ids are.
    InputEvent a = t.finger_down(9001, {0.5, 0.5});
    EXPECT_EQ(a.finger, 0);
    EXPECT_EQ(a.position, Vec2(800, 450));
    EXPECT_EQ(t.finger_down(77, {0.25, 0.5}).finger, 1);
    EXPECT_EQ(t.finger_up(9001, {0.5, 0.5}).finger, 0);
    EXPECT_EQ(t.finger_down(5, {0.5, 0.5}).finger, 0);
    InputEvent d = t.finger_motion(77, {0.25, 0.55}, {0.0, 0.05});
    EXPECT_EQ(d.kind, InputKind::Drag);
    EXPECT_EQ(d.finger, 1);
    EXPECT_DOUBLE_EQ(d.relative.y, 50.0);
    EXPECT_EQ(t.translate(nullptr), std::nullopt);
}

TEST_F(GuiFixture, FiltersHearEventsBeforeControlsAndMayKeepThem)
{
    Probe* button = probe(scene, "DUGME", {0, 0, 100, 100});
    std::vector<std::string> heard;
    auto* owner = scene->add<Node>("SAHIP");
    bool keep = false;
    gui().add_input_filter(owner, [&](InputEvent& e) {
        heard.push_back(e.kind == InputKind::Touch ? "finger" + std::to_string(e.finger) : "other");
        if (keep)
            e.accept();
    });

    // Heard first, then routed on as usual.
    gui().dispatch(InputEvent::touch(0, {50, 50}, true));
    EXPECT_EQ(heard, (std::vector<std::string>{"finger0"}));
    EXPECT_EQ(log, (std::vector<std::string>{"DUGME finger0"}));
    EXPECT_EQ(gui().capturer(0), button);

    // A kept event reaches no control, the fingers are still counted, and the hold of a kept release ends.
    keep = true;
    EXPECT_TRUE(gui().dispatch(InputEvent::touch(1, {60, 60}, true)));
    EXPECT_EQ(gui().touches().size(), 2u);
    EXPECT_TRUE(gui().dispatch(InputEvent::touch(0, {50, 50}, false)));
    EXPECT_EQ(gui().capturer(0), nullptr);
    EXPECT_EQ(gui().touches().size(), 1u);
    EXPECT_EQ(log.size(), 1u);

    // Outside the tree the filter is silent; once its owner is gone it is dropped.
    keep = false;
    std::unique_ptr<Node> away = scene->remove_child(owner);
    gui().dispatch(InputEvent::touch(1, {60, 60}, false));
    EXPECT_EQ(heard.size(), 3u);
    scene->add_child(std::move(away));
    gui().dispatch(InputEvent::touch(2, {60, 60}, true));
    EXPECT_EQ(heard.size(), 4u);
    owner->free();
    gui().dispatch(InputEvent::touch(2, {60, 60}, false));
    EXPECT_EQ(heard.size(), 4u);
}
