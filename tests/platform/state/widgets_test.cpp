/*
 * Checks what a subscription to a provider does over the life of the widget or plain QObject that
 * owns it. A test changes the counter through its own container, lets the pending work run, and
 * only then looks at what was reported. Once the owner is gone, contains() tells whether the
 * subscription still kept the provider in the container.
 */
#include "state/state.h"

#include "support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {

const auto counterProvider = state::stateProvider([](state::Ref &) { return 0; });

// A widget that renders the counter, as screens do.
class CounterView final : public QWidget {
public:
    explicit CounterView(state::Scope &scope)
    {
        _counter = state::watch(scope, counterProvider, this, [this](int value) {
            shown = value;
            ++renders;
        });
    }
    // The provider starts at 0, so -1 tells "never called" apart from a first render.
    int shown = -1;
    int renders = 0;

private:
    state::Subscription _counter;
};

TEST(WidgetWatch, RendersAtOnceThenOncePerTurnOfChanges)
{
    state::Container container;
    CounterView view(container);
    EXPECT_EQ(view.shown, 0);
    container.set(counterProvider, 1);
    container.set(counterProvider, 2);
    ASSERT_TRUE(waitUntil([&] { return view.shown == 2; }));
    // The constructor rendered 0 and the later turn rendered 2; the value 1 was replaced before
    // any render saw it.
    EXPECT_EQ(view.renders, 2);
}

TEST(WidgetWatch, ADestroyedWidgetReleasesItsSubscriptions)
{
    state::Container container;
    auto *view = new CounterView(container);
    container.settle();
    EXPECT_TRUE(container.contains(counterProvider));
    delete view;
    container.settle();
    EXPECT_FALSE(container.contains(counterProvider));
}

TEST(WidgetListen, HandedToTheOwnerEndsWithIt)
{
    state::Container container;
    std::vector<std::pair<std::optional<int>, int>> told;
    auto *owner = new QObject;
    // The test keeps no handle on the subscription, so deleting the owner is what ends it.
    state::keepUntilDestroyed(owner,
        state::listen(container, counterProvider, owner,
            [&told](const auto &previous, int next) { told.emplace_back(previous, next); }));
    container.set(counterProvider, 5);
    container.settle();
    // The starting 0 is not reported by itself; it appears only as the previous value of the
    // change to 5.
    EXPECT_EQ(told, (std::vector<std::pair<std::optional<int>, int>> { { 0, 5 } }));
    delete owner;
    container.settle();
    EXPECT_FALSE(container.contains(counterProvider));
}

} // namespace
