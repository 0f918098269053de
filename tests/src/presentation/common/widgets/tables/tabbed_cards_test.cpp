/*
 * Checks two cards, one with tabs chosen through segments and one with a list, at narrow and wide
 * window sizes. The tests build a card in a plain window, change the selection, the tabs or the
 * width, then look up child widgets by object name or compare grabbed pixels. Tab contents are
 * labels named after their tab, so a visible label tells which tab is shown. Layout and tab
 * changes may settle later, so the tests wait or run queued work before they read.
 */
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"

#include "support/wait.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "ui/buttons/segmented_button.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tabbedcardstest {

// The contents have no parent here; the card that receives the tabs takes them in. The last field
// of each tab stays null.
QList<TabbedSectionTab> tabsNamed(const QStringList &labels)
{
    QList<TabbedSectionTab> tabs;
    for (const QString &label : labels) {
        auto *content = new QLabel(label + u" content"_s);
        content->setObjectName(label);
        tabs.append({ label, u"list"_s, content, nullptr });
    }
    return tabs;
}

TEST(TabbedSectionCardTabs, AShorterListKeepsTheSelectionInRange)
{
    QWidget window;
    auto *card = new TabbedSectionCard(tabsNamed({ u"Notes"_s, u"Files"_s, u"Tasks"_s }), &window);
    window.resize(800, 400);
    window.show();
    card->select(2);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<QLabel *>(u"Tasks"_s)->isVisible(); }));
    card->setTabs(tabsNamed({ u"Notes"_s, u"Files"_s }));
    // Both lists have a "Files" label, so the lookup is repeated at every poll and finds the new
    // one once the old is gone.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<QLabel *>(u"Files"_s)->isVisible(); }));
    // Index 2 no longer exists among two tabs, so the selection falls back to the last one, 1.
    EXPECT_EQ(card->selectedIndex(), 1);
}

TEST(TabbedSectionCardTabs, ChoosingASegmentShowsItsTab)
{
    QWidget window;
    auto *card = new TabbedSectionCard(tabsNamed({ u"Notes"_s, u"Files"_s }), &window);
    window.resize(800, 400);
    window.show();
    auto *segments = window.findChild<ui::SegmentedButton *>(u"tabbedSectionSegments"_s);
    // The choice is made without a click: the state is set first, then the signal is emitted by
    // hand, so the card finds both in agreement.
    segments->setSelected({ 1 });
    emit segments->selectionChanged({ 1 });
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<QLabel *>(u"Files"_s)->isVisible(); }));
    EXPECT_EQ(card->selectedIndex(), 1);
    EXPECT_FALSE(window.findChild<QLabel *>(u"Notes"_s)->isVisible());
}

// The chosen segment is drawn with its tab's icon: two cards that differ only in the first tab's
// icon draw their chosen first segments differently.
TEST(TabbedSectionCardTabs, TheChosenSegmentShowsItsTabsIconNotACheckMark)
{
    // Builds a fresh window of the same size for each icon and grabs only the rectangle of the
    // first segment, chosen by default. Any difference between the two images then comes from the
    // icon; a common check mark would make them equal.
    const auto chosenSegment = [](const QString &firstIcon) {
        QWidget window;
        QList<TabbedSectionTab> tabs = tabsNamed({ u"Notes"_s, u"Files"_s });
        tabs[0].icon = firstIcon;
        new TabbedSectionCard(tabs, &window);
        window.resize(800, 400);
        window.show();
        testsupport::settleLayouts();
        auto *segments = window.findChild<ui::SegmentedButton *>(u"tabbedSectionSegments"_s);
        return segments->grab(segments->itemRect(0)).toImage();
    };
    EXPECT_NE(chosenSegment(u"payments"_s), chosenSegment(u"receipt"_s));
}

// Narrow, the strip beside the segments is drawn in the card's own colour, not in a box of its
// own.
TEST(TabbedSectionCardTabs, TheNarrowStripShowsTheCardAroundTheSegments)
{
    testsupport::applyAppTheme(false);
    QWidget window;
    auto *card = new TabbedSectionCard(tabsNamed({ u"Notes"_s, u"Files"_s }), &window);
    window.resize(500, 400);
    card->resize(500, 400);
    window.show();
    testsupport::settleLayouts();
    auto *strip = window.findChild<QScrollArea *>(u"tabbedSectionStrip"_s);
    ASSERT_TRUE(strip);
    auto *segments = strip->findChild<ui::SegmentedButton *>(u"tabbedSectionSegments"_s);
    // The whole card is grabbed, so every point compared below is mapped into the card's
    // coordinates.
    const QImage drawn = card->grab().toImage();
    // Four pixels above the strip lies bare card surface, which serves as the reference colour.
    const QPoint above = strip->mapTo(card, QPoint(strip->width() - 4, -4));
    // The corner outside the segments' rounded outline, and the strip past their end.
    for (const QPoint &inside : { segments->mapTo(card, QPoint(1, 1)),
             strip->mapTo(card, QPoint(strip->width() - 4, strip->height() / 2)) })
        EXPECT_EQ(drawn.pixelColor(inside), drawn.pixelColor(above));
    // The theme is shared by the application, so the light one is put back for later tests.
    ui::applyTheme(ui::Theme::light());
}

// A segment shows its tab's icon alone: hovering it names the tab, whichever is chosen.
TEST(TabbedSectionCardTabs, HoveringASegmentNamesItsTab)
{
    QWidget window;
    new TabbedSectionCard(tabsNamed({ u"Notes"_s, u"Files"_s }), &window);
    window.resize(800, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *segments = window.findChild<ui::SegmentedButton *>(u"tabbedSectionSegments"_s);
    ASSERT_NE(segments, nullptr);
    // The unchosen tab comes first, then the chosen one. The names differ, so the tooltip has to
    // change in each pass and a leftover text cannot satisfy the wait.
    for (const auto &[index, tab] : { std::pair { 1, u"Files"_s }, { 0, u"Notes"_s } }) {
        const QString name = tab;
        const QPoint at = segments->itemRect(index).center();
        // A tooltip event sent directly needs neither a real pointer nor the usual hover delay.
        QHelpEvent hover(QEvent::ToolTip, at, segments->mapToGlobal(at));
        QCoreApplication::sendEvent(segments, &hover);
        EXPECT_TRUE(testsupport::waitUntil([&] { return QToolTip::text() == name; }))
            << QToolTip::text().toStdString();
    }
}

TEST(TabbedCardsWidth, NarrowWindowsPutTheSegmentsInAStripAndTheListEdgeToEdge)
{
    // The two sides of the breakpoint: 599 is still narrow, 600 already wide.
    for (const auto &[width, wide] : { std::pair { 599, false }, { 600, true } }) {
        QWidget window;
        auto *card = new TabbedSectionCard(tabsNamed({ u"Notes"_s, u"Files"_s }), &window);
        auto *list = new TabbedListCard(new QLabel(u"Header"_s), new QLabel(u"Rows"_s), &window);
        window.resize(width, 600);
        window.show();
        // Shown at its size, and what the showing queued has run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::runQueuedWork();
        EXPECT_EQ(card->isWide(), wide);
        EXPECT_EQ(window.findChild<QScrollArea *>(u"tabbedSectionStrip"_s) != nullptr, !wide);
        EXPECT_EQ(list->isWide(), wide);
        // Narrow, the list runs to the edge with a left margin of 0; wide, it must have some
        // margin.
        EXPECT_EQ(list->layout()->contentsMargins().left() == 0, !wide);
    }
}

} // namespace tabbedcardstest
