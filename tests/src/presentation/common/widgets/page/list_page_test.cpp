/*
 * Drives the header, search panel, filter chips, rows body, bulk bar and floating button of a list
 * page inside one English window. Tests put their widgets in the fixture's column, show the window
 * where visibility or geometry matters, then click, type or call setters and read back what is
 * shown. Effects that may need the event loop, such as a removed widget's deletion or a new
 * layout, are polled with waitUntil; the rest are checked right after the call. QPointers tell
 * when a replaced widget is really gone.
 */
#include "presentation/common/widgets/page/filter_chips.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"

#include "l10n/localization_scope.h"
#include "l10n/page_texts.h"

#include "support/wait.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace listpagetest {

using testsupport::waitUntil;

// A shown English page that the parts under test are laid out in.
class ListPage : public testing::Test {
protected:
    ListPage()
    {
        page.resize(720, 480);
        // Installed as the page's layout, so widgets added to the column become the page's
        // children and are deleted with it.
        column = new QVBoxLayout(&page);
    }

    // A child reports isVisible() only while its window is shown too, so tests that check
    // visibility call this first. The assertion returns from this function alone: if the window is
    // not exposed, the failure is recorded and the calling test still goes on.
    void showPage()
    {
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Stands before `scope` because members are built in the order declared and destroyed in
    // reverse: the scope gets a finished page and is gone before it.
    QWidget page;
    LocalizationScope scope { &page, QLocale(QLocale::English) };
    QVBoxLayout *column = nullptr;
};

TEST_F(ListPage, TheHeaderSwapsItsActionsForTheSelectionsAndKeepsThoseLast)
{
    auto *header = new ListPageHeader(u"rows"_s, u"Rows"_s);
    column->addWidget(header);
    auto *close = new QPushButton(u"Close"_s);
    // Added ahead of the refresh action, so plain append order would put it first; the index check
    // below therefore tells real placement from the order of the calls.
    header->addSelectionWidget(close);
    ui::IconButton *refresh = header->addAction(u"refresh"_s, u"rowsRefresh"_s, u"Refresh"_s);
    showPage();
    EXPECT_EQ(header->objectName(), u"rowsHeader"_s);
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_FALSE(close->isVisible());
    EXPECT_LT(header->layout()->indexOf(refresh), header->layout()->indexOf(close))
        << "an action added later still comes before the selection's";

    header->setSelecting(true);
    EXPECT_FALSE(refresh->isVisible());
    EXPECT_TRUE(close->isVisible());
    header->setSelecting(false);
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_FALSE(close->isVisible());
}

TEST_F(ListPage, TheSearchToggleOpensThePanelAndAClosedSearchForgetsItsText)
{
    auto *header = new ListPageHeader(u"rows"_s, u"Rows"_s);
    // addSearch hands the panel back and the caller lays it out, here straight under the header.
    SearchFilterPanel *panel = header->addSearch(pageTexts(&page), u"Search rows"_s, {});
    column->addWidget(header);
    column->addWidget(panel);
    showPage();
    QSignalSpy toggled(header, &ListPageHeader::searchToggled);
    auto *toggle = header->findChild<ui::IconButton *>(u"rowsSearchToggle"_s);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(panel->isVisible());

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(header->searchOpen());
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClicks(panel->searchBox(), u"oak"_s);

    header->setSearchOpen(false, false);
    header->setSearchOpen(true);
    EXPECT_EQ(panel->searchBox()->text(), u"oak"_s) << "closed without clearing, as asked";

    // Closing from the toggle empties the box, unlike the call above that passed false and kept
    // "oak".
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->searchBox()->text(), QString());
    // Two clicks and two setSearchOpen calls make four signals: open, closed, open, closed. The
    // setter thus reports a change just as the button does, and the last signal carries false.
    ASSERT_EQ(toggled.size(), 4);
    EXPECT_FALSE(toggled.last().first().toBool());
}

// What the list is handed: the text as typed, and none once the search closes, so that a list
// filtered by a search the user closed shows every row again.
TEST_F(ListPage, TheListIsHandedTheSearchTextAndNoneOnceTheSearchCloses)
{
    auto *header = new ListPageHeader(u"rows"_s, u"Rows"_s);
    SearchFilterPanel *panel = header->addSearch(pageTexts(&page), u"Search rows"_s, {});
    // An optional keeps "no search" (nullopt) apart from a text, even an empty one.
    QList<std::optional<QString>> handed;
    header->searchesWith([&handed](std::optional<QString> text) { handed.append(text); });
    column->addWidget(header);
    column->addWidget(panel);
    showPage();
    header->setSearchOpen(true);
    QTest::keyClicks(panel->searchBox(), u"oak"_s);
    // The text may arrive after the key strokes, with or without "o" and "oa" before it, so only
    // the last entry is compared. The isEmpty() check comes first because last() needs an entry.
    ASSERT_TRUE(waitUntil([&] { return !handed.isEmpty() && handed.last() == u"oak"_s; }));

    // The box keeps its text here, yet the list must get nullopt: being closed counts, not being
    // empty. There is no wait, so the hand-over has to happen within the call.
    header->setSearchOpen(false, false);
    ASSERT_FALSE(handed.isEmpty());
    EXPECT_EQ(handed.last(), std::nullopt);
}

// The page builds its chips again from a chip's own press, as a filter page does.
TEST_F(ListPage, AChipMayRebuildTheChipsFromItsOwnPress)
{
    auto *chips = new FilterChips(u"rows"_s);
    column->addWidget(chips);
    QString filter;
    // A std::function rather than `auto`, because the lambda calls itself through the chips'
    // handlers. Those hold `build` and `filter` by reference but copy `value`, since the loop's
    // list is gone by the time a chip is pressed.
    std::function<void()> build = [&] {
        // On a rebuild this runs inside the press of a chip that is being cleared, so that chip
        // has to outlive its own handler.
        chips->clear();
        chips->addGroup(u"toggle_on"_s);
        for (const QString &value : { u"active"_s, u"inactive"_s })
            chips->addChip(u"status_"_s + value, value, filter == value, [&, value] {
                // Pressing the value already set unsets it: with "active" set, a press on active
                // gives an empty filter and a press on inactive gives "inactive".
                filter = filter == value ? QString() : value;
                build();
            });
        // The chip that clears exists only while a filter is set, which the last check of this
        // test relies on.
        if (!filter.isEmpty())
            chips->addClearAll(u"Clear all"_s, [&] {
                filter.clear();
                build();
            });
    };
    build();
    showPage();

    QTest::mouseClick(chips->findChild<ui::Chip *>(u"status_active"_s), Qt::LeftButton);
    EXPECT_EQ(filter, u"active"_s);
    // The pressed chip can remain a child under the same name until the event loop deletes it, so
    // the count is polled until only its checked successor is left.
    ASSERT_TRUE(waitUntil([&] {
        const auto found = chips->findChildren<ui::Chip *>(u"status_active"_s);
        return found.size() == 1 && found.first()->isChecked();
    })) << "one chip of each name stays, showing the filter set";
    auto *clear = chips->findChild<ui::Chip *>(u"rowsClearFilters"_s);
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(filter, QString());
    // This chip also removes itself: its press empties the filter, and the rebuild then leaves it
    // out.
    ASSERT_TRUE(waitUntil([&] { return !chips->findChild<ui::Chip *>(u"rowsClearFilters"_s); }));
}

// A page that lets its user take nothing away offers no menu on the bar, only the count.
TEST_F(ListPage, TheBulkBarOffersItsMenuOnlyWithSomethingToChoose)
{
    for (const bool offered : { true, false }) {
        QList<BulkActionMenuItem> items;
        if (offered)
            items.append({ u"delete"_s, u"Delete Selected"_s, u"delete"_s, true });
        QPointer<QWidget> bar
            = ListPageBody::bulkBar(pageTexts(&page), u"rows"_s, items, 3, [](const QString &) {});
        column->addWidget(bar);
        EXPECT_EQ(bar->objectName(), u"rowsBulkBar"_s);
        EXPECT_EQ(bar->findChild<QWidget *>(u"rowsBulkMenu"_s) != nullptr, offered) << offered;
        bool counted = false;
        // Looks through all labels by text, so the check does not depend on which label holds the
        // count.
        for (const QLabel *label : bar->findChildren<QLabel *>())
            counted = counted || label->text() == u"3 items selected"_s;
        EXPECT_TRUE(counted) << offered;
        // Deleted at once, so the bar of the first round is out of the column before the second is
        // added.
        delete bar;
    }
}

// One switch of the body from its first rows, which are cards with a bulk bar, to the rows the
// case asks for.
struct RowsCase {
    const char *name;
    RowsShownAs shownAs;
    // Whether the new rows come with a bulk bar; without one, nullptr is passed and bulkBar() must
    // be null.
    bool selected;
    // Object name expected on the rows after the switch.
    const char *rows;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ListPage has.
class ListPageRows : public ListPage, public testing::WithParamInterface<RowsCase> { };

// Rows shown before, and their bulk bar, go once new ones are shown, even from their own click.
TEST_P(ListPageRows, ShowsTheRowsTheModeAsksForWithTheBulkBarUnder)
{
    auto *body = new ListPageBody(u"rows"_s);
    column->addWidget(body, 1);
    int built = 0;
    // Makes a builder for rows of a given name. The builder copies the name, as it runs after this
    // call has returned, and counts its runs in `built`.
    const auto named = [&built](const QString &name) {
        return [&built, name]() -> QWidget * {
            ++built;
            auto *rows = new QPushButton(name);
            rows->setObjectName(name);
            return rows;
        };
    };
    const ListPageBody::Rows rows { .cards = named(u"rowsCards"_s),
        .table = named(u"rowsTable"_s) };
    body->show(RowsShownAs::cards, rows, new QLabel(u"2 selected"_s));
    showPage();
    QPointer<QWidget> before = body->rows();
    QPointer<QWidget> bar = body->bulkBar();
    // The handler replaces the rows while their own clicked signal is still being delivered, so
    // they may not be deleted before it returns. The cast holds because both builders make push
    // buttons.
    QObject::connect(qobject_cast<QPushButton *>(before.data()), &QPushButton::clicked, body,
        [&] { body->show(GetParam().shownAs, rows, GetParam().selected ? new QLabel : nullptr); });
    QTest::mouseClick(before, Qt::LeftButton);

    // Two shows with one builder each give 2; building cards and table each time would give 4.
    EXPECT_EQ(built, 2) << "only the rows the mode asks for are built";
    ASSERT_NE(body->rows(), nullptr);
    EXPECT_EQ(body->rows()->objectName(), QString::fromUtf8(GetParam().rows));
    EXPECT_EQ(body->bulkBar() != nullptr, GetParam().selected);
    // The new widgets get their places when the layout runs, so the positions are polled.
    if (body->bulkBar())
        EXPECT_TRUE(waitUntil([&] { return body->bulkBar()->y() > body->rows()->y(); }));
    // In the cardsAgain case the new rows bear the old name, so it is this check that shows the
    // old ones were dropped and not left beside them.
    ASSERT_TRUE(waitUntil([&] { return !before && !bar; }));
}

// The first case shows the same mode again and drops the bar; the second changes the mode and
// replaces the bar.
INSTANTIATE_TEST_SUITE_P(ListPage, ListPageRows,
    testing::Values(RowsCase { "cardsAgain", RowsShownAs::cards, false, "rowsCards" },
        RowsCase { "tableWithASelection", RowsShownAs::table, true, "rowsTable" }),
    [](const testing::TestParamInfo<RowsCase> &info) { return info.param.name; });

TEST_F(ListPage, TheFloatingButtonKeepsToTheCornerAndAboveWhatThePageBuildsLater)
{
    auto *content = new QLabel(u"rows"_s);
    column->addWidget(content);
    auto *floating = new FloatingPageButton(page, u"add"_s, u"New row"_s, u"rowsNew"_s);
    showPage();
    // QRect::right() is the last pixel inside, so each difference is the gap plus one. On the 720
    // wide page, a button ending at pixel 703 gives 17, a gap of 16. Equal values mean equal gaps,
    // and more than 1 means there is a gap at all.
    const auto atCorner = [&] {
        const QRect shown = floating->button()->geometry();
        return page.width() - shown.right() == page.height() - shown.bottom()
            && page.width() - shown.right() > 1;
    };
    EXPECT_TRUE(atCorner());
    page.resize(900, 640);
    ASSERT_TRUE(waitUntil(atCorner)) << "the button follows the page's corner";

    // Covers the whole page and, as the younger sibling, is stacked above the button until place()
    // is called.
    auto *later = new QLabel(u"later"_s, &page);
    later->setGeometry(page.rect());
    later->show();
    floating->place();
    // childAt() returns the topmost child at a point, so this fails if the label still covers the
    // button.
    EXPECT_EQ(page.childAt(floating->button()->geometry().center()), floating->button());
}

} // namespace listpagetest
