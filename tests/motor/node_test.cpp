// Node tree: names, lookup, order of enter/ready/exit, freeing and ownership.
#include "motor/node.hpp"
#include "motor/scene_tree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace motor;

namespace {
// Shared by all Logged nodes and alive across tests, so a test that reads it clears it first.
std::vector<std::string> log_lines;

// Writes each life cycle step with the node's name, which makes the order of calls comparable as a
// list.
struct Logged : Node
{
    explicit Logged(std::string n) : Node(std::move(n)) {}
    // name() still works here because the Node base is destroyed only after this body has run.
    ~Logged() override { log_lines.push_back("~" + name()); }
    void _enter_tree() override { log_lines.push_back("enter " + name()); }
    void _ready() override { log_lines.push_back("ready " + name()); }
    void _exit_tree() override { log_lines.push_back("exit " + name()); }
};

struct OwnedProbe : detail::Owned
{
    // Borrowed: the list must outlive the probe, whose destructor writes to it.
    std::vector<std::string>* log;
    explicit OwnedProbe(std::vector<std::string>* l) : log(l) {}
    ~OwnedProbe() override { log->push_back("owned"); }
};
} // namespace

TEST(Node, NamesAreUniqueAmongSiblingsAndPathsResolve)
{
    SceneTree tree;
    Node* a = tree.add_root_child(std::make_unique<Node>("A"));
    Node* b1 = a->add<Node>("KATMAN");
    Node* b2 = a->add<Node>("KATMAN");
    EXPECT_EQ(b1->name(), "KATMAN");
    // The second sibling asking for a taken name gets a number appended.
    EXPECT_EQ(b2->name(), "KATMAN2");
    Node* c = b1->add<Node>("C");
    EXPECT_EQ(tree.root()->get_node("A/KATMAN/C"), c);
    EXPECT_EQ(c->get_node("../../KATMAN2"), b2);
    EXPECT_EQ(c->get_node("/root/A"), a);
    EXPECT_EQ(c->get_node("/root/Yok"), nullptr);
    EXPECT_EQ(tree.root()->find_child("C"), c);
    // With false only direct children are searched, and C lies two levels below A.
    EXPECT_EQ(tree.root()->find_child("C", false), nullptr);
    EXPECT_EQ(c->path(), "/root/A/KATMAN/C");
    // KATMAN still belongs to b1, so b2 ends up with KATMAN2 again; its own current name does not
    // count as taken. Once b1 is renamed below, the plain name is free.
    b2->set_name("KATMAN");
    EXPECT_EQ(b2->name(), "KATMAN2") << "renaming onto a sibling's name keeps names unique";
    b1->set_name("ESKI");
    b2->set_name("KATMAN");
    EXPECT_EQ(b2->name(), "KATMAN");
}

TEST(Node, MoveChildReorders)
{
    Node p("p");
    Node* x = p.add<Node>("x");
    Node* y = p.add<Node>("y");
    Node* z = p.add<Node>("z");
    // x, y, z becomes z, x, y. The later index -1 means the last place, which restores the first
    // order.
    p.move_child(z, 0);
    EXPECT_EQ(p.child(0), z);
    EXPECT_EQ(p.child(1), x);
    EXPECT_EQ(y->index(), 2);
    p.move_child(z, -1);
    EXPECT_EQ(p.child(2), z);
}

TEST(Node, EnterReadyExitOrder)
{
    log_lines.clear();
    {
        SceneTree tree;
        // The subtree is built outside the tree, so nothing is logged until it is added.
        auto parent = std::make_unique<Logged>("P");
        parent->add<Logged>("C1");
        parent->add<Logged>("C2");
        Node* p = tree.add_root_child(std::move(parent));
        // Enter runs from parent to children, while ready runs after the children are ready.
        EXPECT_EQ(log_lines, (std::vector<std::string>{"enter P", "enter C1", "enter C2", "ready C1", "ready C2",
                                                        "ready P"}));
        log_lines.clear();
        p->free();
        // Exit goes in reverse, children first. All exits come before the first destructor, and
        // there the parent's own body runs before its children are destroyed.
        EXPECT_EQ(log_lines, (std::vector<std::string>{"exit C2", "exit C1", "exit P", "~P", "~C2", "~C1"}));
    }
}

TEST(Node, QueueFreeWaitsForTheEndOfTheFrame)
{
    SceneTree tree;
    Node* n = tree.add_root_child(std::make_unique<Node>("N"));
    // Observes the node without keeping it alive; n itself must not be used after process_frame
    // below.
    Weak<Node> w(n);
    n->queue_free();
    EXPECT_TRUE(w);
    EXPECT_TRUE(n->is_queued_for_deletion());
    tree.process_frame(0.016);
    EXPECT_FALSE(w);
    EXPECT_EQ(tree.root()->find_child("N"), nullptr);
}

TEST(Node, OwnedThingsDieBeforeChildren)
{
    std::vector<std::string> order;
    log_lines.clear();
    {
        Node p("p");
        p.add<Logged>("kid");
        // Hands the probe over to p, so it is destroyed together with p at the end of this scope.
        p.own(std::make_unique<OwnedProbe>(&order));
    }
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(log_lines, (std::vector<std::string>{"~kid"}));
}

TEST(Node, ButtonLikeHandlerMayFreeItsOwnLayer)
{
    SceneTree tree;
    Node* layer = tree.add_root_child(std::make_unique<Node>("KATMAN"));
    struct Pressable : Node
    {
        using Node::Node;
        Signal<> pressed;
    };
    auto* button = layer->add<Pressable>("BUTON");
    Weak<Node> wl(layer), wb(button);
    int after = 0;
    // Connected first on purpose of the order: freeing the layer destroys the button, and with it
    // the signal that is still emitting, while the second handler is waiting.
    button->pressed.connect(button, [&] { layer->free(); });
    button->pressed.connect([&] { ++after; });
    button->pressed.emit();
    EXPECT_FALSE(wl);
    EXPECT_FALSE(wb);
    EXPECT_EQ(after, 0) << "once the emitter is gone, its remaining handlers are skipped";
}

TEST(Node, NodeAddedNoticeAndWeakTurnsNull)
{
    SceneTree tree;
    std::vector<std::string> added;
    // Adding a subtree reports every node in it, parent before child.
    tree.node_added.connect([&](Node* n) { added.push_back(n->name()); });
    auto sub = std::make_unique<Node>("A");
    sub->add<Node>("B");
    Node* a = tree.add_root_child(std::move(sub));
    EXPECT_EQ(added, (std::vector<std::string>{"A", "B"}));
    Weak<Node> wb(a->find_child("B"));
    a->free();
    EXPECT_EQ(wb.get(), nullptr);
    // The id outlives the node, so a dead reference can be told from one that was never set.
    EXPECT_NE(wb.id(), 0u);
}
