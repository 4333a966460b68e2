// Scene tree: processing, deferred calls, scene changes and the clock-driven main loop.
#include "motor/clock.hpp"
#include "motor/scene_tree.hpp"
#include "motor/variant.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace motor;

namespace {
// Steps a SceneTree frame by frame and checks what a frame does to nodes, deferred calls, scene
// changes and metadata. Ticker counts its _process calls and sums their deltas, so a test can tell
// how often it ran and with how much time. The tests hand process_frame its delta directly, except
// the iteration test, which moves an installed ManualClock instead. Deferred calls and scene
// changes are only queued when requested and take effect in the next process_frame.
struct Ticker : Node
{
    double total = 0.0;
    int frames = 0;
    Ticker() : Node("Ticker") { set_process(true); }
    void _process(double d) override
    {
        total += d;
        ++frames;
    }
};
} // namespace

TEST(SceneTree, ProcessingRunsOnlyInsideTheTreeWhileEnabled)
{
    SceneTree tree;
    auto t = std::make_unique<Ticker>();
    // Moving the unique_ptr into the tree hands over ownership but not the object, so this pointer
    // stays good while the tree keeps the node.
    Ticker* raw = t.get();
    tree.process_frame(0.1);
    EXPECT_EQ(raw->frames, 0);
    tree.add_root_child(std::move(t));
    tree.process_frame(0.1);
    tree.process_frame(0.2);
    EXPECT_EQ(raw->frames, 2);
    EXPECT_DOUBLE_EQ(raw->total, 0.1 + 0.2);
    raw->set_process(false);
    tree.process_frame(0.1);
    EXPECT_EQ(raw->frames, 2);
}

TEST(SceneTree, DeferredCallsRunInOrderAfterProcessingAndSkipDeadTargets)
{
    SceneTree tree;
    std::vector<int> order;
    auto n = std::make_unique<Node>("n");
    Node* bound = tree.add_root_child(std::move(n));
    tree.call_deferred([&] {
        order.push_back(1);
        // Queued while the queue is being run, so it goes behind 2 and 3 but still runs in the
        // same frame.
        tree.call_deferred([&] { order.push_back(4); });
    });
    // The second argument ties the call to a node. That node is freed before the frame, so 99 must
    // never appear.
    tree.call_deferred([&] { order.push_back(99); }, bound);
    tree.call_deferred([&] { order.push_back(2); });
    tree.call_deferred([&] { order.push_back(3); });
    bound->free();
    EXPECT_TRUE(order.empty());
    tree.process_frame(0.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SceneTree, ChangeSceneByNameReplacesTheSceneAfterTheFrame)
{
    SceneTree tree;
    int made = 0;
    tree.register_scene("harita", [&] {
        ++made;
        return std::make_unique<Node>("HaritaEkrani");
    });
    Node* first = tree.set_current_scene(std::make_unique<Node>("zarvenik"));
    tree.set_meta("introyu_atla", true);
    first->set_meta("sahne_verisi", 5);
    Node* service = tree.add_root_child(std::make_unique<Node>("DilDestegi"));
    Weak<Node> wf(first);
    EXPECT_FALSE(tree.change_scene("yok"));
    EXPECT_TRUE(tree.change_scene("harita"));
    // The request leaves the old scene in place, so code still running in it can finish the frame.
    EXPECT_EQ(tree.current_scene(), first);
    tree.process_frame(0.016);
    EXPECT_FALSE(wf);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "HaritaEkrani");
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(tree.get_meta("introyu_atla", false).as_bool()) << "tree metadata survives the change";
    EXPECT_FALSE(tree.current_scene()->has_meta("sahne_verisi"));
    tree.remove_meta("introyu_atla");
    EXPECT_FALSE(tree.has_meta("introyu_atla"));
    EXPECT_EQ(tree.root()->find_child("DilDestegi", false), service);
}

TEST(SceneTree, IterationUsesTheInjectedClock)
{
    ManualClock clk(1000);
    // The clock is a local installed by pointer, so it has to be uninstalled before the test
    // returns.
    set_clock(&clk);
    SceneTree tree;
    auto* t = static_cast<Ticker*>(tree.add_root_child(std::make_unique<Ticker>()));
    tree.iteration(); // first frame only records the time
    clk.advance_usec(16000);
    tree.iteration();
    clk.advance_seconds(10.0); // a long stall is capped
    tree.iteration();
    set_clock(nullptr);
    EXPECT_EQ(t->frames, 3);
    // The three frames add 0, 0.016 and 0.25: the stall of 10 seconds counts as a quarter second.
    EXPECT_NEAR(t->total, 0.016 + 0.25, 1e-9);
}

TEST(SceneTree, FreeingAProcessingNodeDuringProcessingIsSafe)
{
    SceneTree tree;
    struct Killer : Node
    {
        Weak<Node> victim;
        Killer() : Node("Killer") { set_process(true); }
        void _process(double) override
        {
            if (Node* v = victim.get()) v->free();
        }
    };
    auto* k = static_cast<Killer*>(tree.add_root_child(std::make_unique<Killer>()));
    auto* t = static_cast<Ticker*>(tree.add_root_child(std::make_unique<Ticker>()));
    k->victim = Weak<Node>(t);
    tree.process_frame(0.1);
    // The second frame covers the case where the victim is already gone and the weak reference
    // gives null.
    tree.process_frame(0.1);
    EXPECT_EQ(tree.root()->find_child("Ticker"), nullptr);
}
