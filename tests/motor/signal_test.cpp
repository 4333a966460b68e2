// Signals: bound targets, comparable connections, one-shot, and handlers that tear things down.
#include "motor/node.hpp"
#include "motor/signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace motor;

namespace {
// Checks what an emit reaches when targets die, connections are one-shot or cut, and handlers
// change the signal itself. Listener records each value it receives, so a test can read back which
// emits arrived. Method connections are found again by target and method, while lambdas are cut
// through the Connection that connect returns.
struct Listener : Object
{
    std::vector<int> got;
    void on_value(int v) { got.push_back(v); }
};
} // namespace

TEST(Signal, DeadTargetIsDroppedSilently)
{
    Signal<int> sig;
    auto alive = std::make_unique<Listener>();
    auto doomed = std::make_unique<Listener>();
    sig.connect(alive.get(), &Listener::on_value);
    sig.connect(doomed.get(), &Listener::on_value);
    sig.emit(1);
    doomed.reset();
    sig.emit(2);
    EXPECT_EQ(alive->got, (std::vector<int>{1, 2}));
    // The dead connection is removed, not merely skipped.
    EXPECT_EQ(sig.connection_count(), 1);
}

TEST(Signal, MethodConnectionsAreComparable)
{
    Signal<int> sig;
    Listener l;
    EXPECT_FALSE(sig.is_connected(&l, &Listener::on_value));
    sig.connect(&l, &Listener::on_value);
    EXPECT_TRUE(sig.is_connected(&l, &Listener::on_value));
    // "connect unless connected" keeps one connection.
    if (!sig.is_connected(&l, &Listener::on_value)) sig.connect(&l, &Listener::on_value);
    sig.emit(7);
    EXPECT_EQ(l.got.size(), 1u);
    sig.disconnect(&l, &Listener::on_value);
    sig.emit(8);
    EXPECT_EQ(l.got.size(), 1u);
}

TEST(Signal, OneShotAndConnectionHandles)
{
    Signal<> sig;
    int once = 0, always = 0;
    sig.connect([&] { ++once; }, CONNECT_ONE_SHOT);
    Connection c = sig.connect([&] { ++always; });
    sig.emit();
    sig.emit();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_TRUE(c.connected());
    c.disconnect();
    EXPECT_FALSE(c.connected());
    sig.emit();
    EXPECT_EQ(always, 2);
}

TEST(Signal, HandlerMayDestroyTheEmitterAndLaterTargets)
{
    auto owner = std::make_unique<Node>("sahip");
    auto* sig = new Signal<>();
    auto later = std::make_unique<Listener>();
    int calls = 0;
    sig->connect([&] {
        ++calls;
        later.reset();
        // The handler still writes sig after deleting the signal that holds it, so emit must keep
        // the running callable alive until it returns.
        delete sig;
        sig = nullptr;
    });
    // Bound to later, which the first handler destroys, so it must be skipped in the same emit and
    // calls stays at 1.
    sig->connect(later.get(), [&] { ++calls; });
    sig->emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sig, nullptr);
}

TEST(Signal, ConnectDuringEmitWaitsForTheNextEmit)
{
    Signal<> sig;
    int inner = 0;
    sig.connect([&] { sig.connect([&] { ++inner; }); });
    sig.emit();
    EXPECT_EQ(inner, 0);
    // This emit runs the handler added by the first one and adds another that has to wait, so
    // inner is 1 and not 2.
    sig.emit();
    EXPECT_EQ(inner, 1);
}
