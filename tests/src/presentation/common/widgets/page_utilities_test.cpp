/*
 * Checks four helpers that put work off: sections built when scrolled into view, a keep-alive wish
 * raised a turn after settling, tab pages made when first shown, and an area that becomes
 * selectable a turn after navigation. The tests count builds or calls and look both before and
 * after testsupport::runQueuedWork(), which lets the deferred work of a turn run. What happens
 * before that call belongs to the same turn, so moving it changes what a test means.
 */
#include "presentation/common/widgets/cards/lazy_section.h"
#include "presentation/common/widgets/deferred_keep_alive.h"
#include "presentation/common/widgets/tables/kept_tab_pages.h"
#include "presentation/common/widgets/tables/page_selection_area.h"

#include "support/case_call.h"
#include "support/wait.h"

#include "router/router.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pageutilitiestest {

// ---- Lazy sections ----

class LazySectionTest : public testing::Test {
protected:
    // Lays out a 300 pixel high viewport over a section, a 2000 pixel filler and a second section,
    // so the bottom one starts far out of view.
    LazySectionTest()
    {
        scroll.resize(400, 300);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        top = new LazySection(builder(u"top"_s));
        layout->addWidget(top);
        auto *filler = new QWidget;
        filler->setFixedHeight(2000);
        layout->addWidget(filler);
        bottom = new LazySection(builder(u"bottom"_s));
        layout->addWidget(bottom);
        scroll.setWidgetResizable(true);
        // The scroll area takes ownership of the content, and with it of both sections and the
        // filler.
        scroll.setWidget(content);
        scroll.show();
        // The result is not checked here; a top section that never appears fails the first
        // expectation of the test.
        testsupport::waitUntil([this] { return top->isRevealed(); });
    }

    // The returned builder copies the name and notes it in `built` on each run, so a section built
    // twice would be listed twice.
    LazySection::Builder builder(const QString &name)
    {
        return [this, name]() -> QWidget * {
            built.append(name);
            auto *label = new QLabel(name);
            label->setFixedHeight(120);
            return label;
        };
    }

    QScrollArea scroll;
    LazySection *top = nullptr;
    LazySection *bottom = nullptr;
    QStringList built;
};

TEST_F(LazySectionTest, OnlyTheSectionInViewIsBuiltAndABuiltOneStays)
{
    EXPECT_TRUE(top->isRevealed());
    EXPECT_FALSE(bottom->isRevealed());
    EXPECT_EQ(built, (QStringList { u"top"_s }));
    // Until it is built, the section is 4 pixels high instead of the 120 of its label.
    EXPECT_EQ(bottom->height(), 4);

    scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
    ASSERT_TRUE(testsupport::waitUntil([this] { return bottom->isRevealed(); }));
    // Takes the bottom section out of view again. It must stay revealed, and `built` must gain no
    // third entry.
    scroll.verticalScrollBar()->setValue(0);
    testsupport::runQueuedWork();
    EXPECT_TRUE(bottom->isRevealed());
    EXPECT_EQ(built, (QStringList { u"top"_s, u"bottom"_s }));
    EXPECT_EQ(bottom->findChild<QLabel *>()->text(), u"bottom"_s);
}

// ---- Deferred keep-alive ----

struct KeepAliveCase {
    // Also used as the suffix of the test's name.
    const char *name;
    // What the page does before the checks; it may run a turn of its own in between.
    testsupport::CaseCall<void(DeferredKeepAlive &)> steps;
    // Whether keep-alive is wanted once the queued work is done.
    bool wish;
    // How often the callback has run in total by then.
    int asks;
};

class DeferredKeepAliveTest : public testing::TestWithParam<KeepAliveCase> { };

TEST_P(DeferredKeepAliveTest, AsksOneTurnAfterSettlingUnlessThePageLeft)
{
    const KeepAliveCase &c = GetParam();
    QObject page;
    int asks = 0;
    DeferredKeepAlive keepAlive([&asks] { ++asks; }, &page);
    c.steps(keepAlive);
    // The wish may not be up while nobody has been asked. In "settled", a wish already true here
    // with `asks` still 0 fails; a wish that is false passes.
    EXPECT_FALSE(keepAlive.wantsKeepAlive() && asks == 0);
    testsupport::runQueuedWork();
    EXPECT_EQ(keepAlive.wantsKeepAlive(), c.wish);
    EXPECT_EQ(asks, c.asks);
}

INSTANTIATE_TEST_SUITE_P(Steps, DeferredKeepAliveTest,
    testing::Values(KeepAliveCase { "settled", [](DeferredKeepAlive &k) { k.settle(); }, true, 1 },
        KeepAliveCase { "leftInTheSameTurn",
            [](DeferredKeepAlive &k) {
                k.settle();
                k.deactivate();
            },
            false, 0 },
        KeepAliveCase { "shownAgainInTheSameTurnAsksOnce",
            [](DeferredKeepAlive &k) {
                k.settle();
                k.deactivate();
                k.settle();
            },
            true, 1 },
        KeepAliveCase { "leftAfterItAsked",
            [](DeferredKeepAlive &k) {
                k.settle();
                // Lets the ask go through before the page leaves: the count stays at 1 while the
                // wish falls back to false, so leaving neither takes the ask back nor makes
                // another.
                testsupport::runQueuedWork();
                k.deactivate();
            },
            false, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Tab pages ----

TEST(KeptTabPagesTest, MakesAPageWhenFirstShownKeepsItOnceSettledAndDropsOneOnlyPassedOver)
{
    QList<int> built;
    KeptTabPages pages(3, [&built](int index) {
        built.append(index);
        return new QLabel(QString::number(index));
    });
    pages.showPage(0);
    EXPECT_EQ(pages.page(1), nullptr) << "a tab not yet shown is not made";
    // Page 0 is still the current one when this turn runs, which is what settles it.
    testsupport::runQueuedWork();
    const QPointer<QWidget> first = pages.page(0);
    // Tab 1 is passed over on the way to tab 2, within one turn.
    pages.showPage(1);
    const QPointer<QWidget> passed = pages.page(1);
    pages.showPage(2);
    EXPECT_EQ(pages.page(0), first.data()) << "the settled page is kept";
    EXPECT_TRUE(passed.isNull()) << "the page only passed over is dropped";
    // Settles page 2, so the walk back below drops neither it nor page 0.
    testsupport::runQueuedWork();
    pages.showPage(1);
    pages.showPage(0);
    EXPECT_EQ(pages.currentPage(), first.data());
    // Page 1 is made twice, as it was dropped when tab 2 followed in the same turn. Page 0 was
    // kept, so showing it again at the end adds no entry.
    EXPECT_EQ(built, (QList<int> { 0, 1, 2, 1 }));
}

// ---- Selection area ----

TEST(PageSelectionAreaTest, BecomesSelectableOneTurnAfterAPageWithAPathIsShown)
{
    const router::PageBuilder page
        = [](const router::RouteState &state) -> QWidget * { return new QLabel(state.uri.path()); };
    router::RouterOptions options;
    options.initialLocation = u"/a"_s;
    // Declared before the area that is given its address, so it is destroyed after the area.
    router::Router mainRouter({ router::Route { .path = u"/a"_s, .builder = page } }, options);
    auto *child = new QLabel(u"content"_s);
    PageSelectionArea area(nullptr, child);
    EXPECT_FALSE(area.isSelectable()) << "without a router nothing can be read";
    area.setRouter(&mainRouter);
    mainRouter.go(u"/a"_s);
    // Still the same turn as the navigation; only the queued work below may change the answer.
    EXPECT_FALSE(area.isSelectable());
    testsupport::runQueuedWork();
    EXPECT_TRUE(area.isSelectable());
    // The area takes the child in as its own, although the child was made without a parent.
    EXPECT_EQ(child->parentWidget(), &area);
}

} // namespace pageutilitiestest
