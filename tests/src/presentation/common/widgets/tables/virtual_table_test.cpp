/*
 * Checks a select-all checkbox, the sharing of a row's width among columns, and a table that
 * builds widgets just for the rows in or near its view. The two table fixtures put a real table in
 * their own window, and its builders and callbacks write row numbers into lists that the tests
 * compare after a scroll, a resize, a growth or a click. The table leaves part of its work to the
 * event queue, so table() and the tests run that queue before they read rows; one test reads its
 * list earlier to see what was built at once. The last tests look at the client name cell alone.
 */
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/buttons/checkbox.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace virtualtabletest {

// ---- select all ----

struct SelectAllCase {
    int selected;
    int total;
    Qt::CheckState shown;
    bool enabled;
    // Empty means the callback must not run at all, which a plain bool could not tell from a call
    // with false.
    std::optional<bool> clickSends;
};

class SelectAll : public testing::TestWithParam<SelectAllCase> { };

TEST_P(SelectAll, ShowsTheSelectionAndAsksForTheOppositeOfAllSelected)
{
    const SelectAllCase c = GetParam();
    // Starts empty, so after the click it tells three outcomes apart: no call, a call with true
    // and a call with false.
    std::optional<bool> sent;
    SelectAllCheckbox box(c.selected, c.total, [&sent](bool all) { sent = all; });
    box.show();
    EXPECT_EQ(box.box()->checkState(), c.shown);
    EXPECT_EQ(box.box()->isEnabled(), c.enabled);
    // A disabled widget gets no mouse input, so with 0 of 0 rows `sent` stays empty.
    QTest::mouseClick(box.box(), Qt::LeftButton);
    EXPECT_EQ(sent, c.clickSends);
    EXPECT_EQ(box.box()->checkState(), c.shown); // the owner redraws it, not the click
}

// Only a full selection asks to clear: 5 of 5 sends false, while 2 of 5 shows the partial mark and
// sends true, so a click there completes the selection first.
INSTANTIATE_TEST_SUITE_P(Cases, SelectAll,
    testing::Values(SelectAllCase { 0, 0, Qt::Unchecked, false, std::nullopt },
        SelectAllCase { 0, 5, Qt::Unchecked, true, true },
        SelectAllCase { 2, 5, Qt::PartiallyChecked, true, true },
        SelectAllCase { 5, 5, Qt::Checked, true, false }));

// ---- column widths ----

TEST(VirtualTableWidths, FixedColumnsKeepTheirWidthAndFlexSharesTheRest)
{
    // A column gives its header, its fixed width if it has one, and its share. The fixed ones take
    // 48 + 100 = 148 here, and their share of 1 counts for nothing.
    const QList<VirtualTableColumn> columns { { nullptr, 48, 1 }, { nullptr, std::nullopt, 3 },
        { nullptr, std::nullopt, 1 }, { nullptr, 100, 1 } };
    // 548 - 148 leaves 400, split 3 to 1 into 300 and 100; 1148 leaves 1000, split into 750 and
    // 250.
    EXPECT_EQ(virtualTableColumnWidths(columns, 548), (QList<int> { 48, 300, 100, 100 }));
    EXPECT_EQ(virtualTableColumnWidths(columns, 1148), (QList<int> { 48, 750, 250, 100 }));
    // Too narrow for the fixed ones: the flexible columns get nothing, never a negative width.
    EXPECT_EQ(virtualTableColumnWidths(columns, 100), (QList<int> { 48, 0, 0, 100 }));
    // Rounding never loses a pixel.
    const QList<int> odd = virtualTableColumnWidths(columns, 549);
    // 549 - 148 = 401 does not divide by 4, so the sum is checked and it stays open which column
    // takes the odd pixel.
    EXPECT_EQ(odd[1] + odd[2], 401);
}

// The fourth value is a column's least width. The fixed columns take 148 and the least widths 250,
// so a row of 398 or more holds them all. At 548 the 150 beyond that is split by the equal shares
// of 2 into 50 each.
TEST(VirtualTableWidths, AFlexibleColumnKeepsItsLeastWhileTheRowHoldsEveryLeast)
{
    // An order's number (at least 110) and its client (at least 140) beside its project.
    const QList<VirtualTableColumn> columns { { nullptr, 48, 0 }, { nullptr, std::nullopt, 2, 110 },
        { nullptr, std::nullopt, 2, 140 }, { nullptr, std::nullopt, 2 }, { nullptr, 100, 0 } };
    // Room for more than the least widths: each gets its least and a share of what is left.
    EXPECT_EQ(
        virtualTableColumnWidths(columns, 548), (QList<int> { 48, 110 + 50, 140 + 50, 50, 100 }));
    // Room for the least widths alone: the project gets nothing until they are held.
    EXPECT_EQ(virtualTableColumnWidths(columns, 398), (QList<int> { 48, 110, 140, 0, 100 }));
    // Less: shared in proportion to the least widths, the whole row and no more.
    const QList<int> squeezed = virtualTableColumnWidths(columns, 273);
    // 273 - 148 = 125 is half of the 250 the least widths want, so 110 becomes 55 and 140 becomes
    // 70. The fixed columns are not squeezed.
    EXPECT_EQ(squeezed, (QList<int> { 48, 55, 70, 0, 100 }));
}

// The fifth value is a column's turn to give way; columns without one stay. A column goes whole,
// down to 0, when the fixed and least widths together exceed the row, and the sum is then taken
// again without it.
TEST(VirtualTableWidths, ColumnsGiveWayInTheirOrderWhileTheRowCannotHoldTheRest)
{
    // A number at least 110, a client, a date (first to go) and a status (next).
    const QList<VirtualTableColumn> columns { { nullptr, std::nullopt, 1, 110 },
        { nullptr, std::nullopt, 1 }, { nullptr, 120, 0, 0, 1 }, { nullptr, 100, 0, 0, 2 } };
    // Fixed 220 and least 110 need 330, so 400 leaves 70 to halve: 110 + 35 and 35.
    EXPECT_EQ(virtualTableColumnWidths(columns, 400), (QList<int> { 145, 35, 120, 100 }));
    // 300 is under 330, so the date goes. The need falls to 210, and the 90 to spare gives 110 +
    // 45 and 45.
    EXPECT_EQ(virtualTableColumnWidths(columns, 300), (QList<int> { 155, 45, 0, 100 }));
    // 150 is under 210 as well, so the status follows, and 150 - 110 = 40 gives 110 + 20 and 20.
    EXPECT_EQ(virtualTableColumnWidths(columns, 150), (QList<int> { 130, 20, 0, 0 }));
    // Nothing left to give way: the rest shares what there is.
    EXPECT_EQ(virtualTableColumnWidths(columns, 100), (QList<int> { 100, 0, 0, 0 }));
}

// ---- the table ----

class Table : public testing::Test {
protected:
    // Returns with the queued work done, so the rows in view are built. The window owns the table;
    // a test that makes several deletes each one before the next, or they would lie over each
    // other in the same window.
    VirtualTable *table(int rows)
    {
        VirtualTableOptions options;
        options.columns
            = { { new QLabel(u"Name"_s), std::nullopt, 3 }, { new QLabel(u"Type"_s), 100, 1 } };
        options.rowCount = rows;
        options.cellsBuilder = [this](int row) {
            // Logs each request, so a test that clears `asked` before a change sees which rows
            // that change made the table build.
            asked << row;
            return QList<QWidget *> { new QLabel(u"Client %1"_s.arg(row)), new QLabel(u"Lead"_s),
                new QLabel(u"one cell too many"_s) };
        };
        options.onRowTap = [this](int row) { tapped << row; };
        // Read only here, so a test sets `withMenu` before it calls table(). Otherwise the
        // callback stays unset, which is how a table has no menu.
        if (withMenu)
            options.onRowContextMenu = [this](int row, const QPoint &) { menus << row; };
        options.isRowSelected = [this](int row) { return selected.contains(row); };
        auto *made = new VirtualTable(options, &window);
        window.resize(700, 500);
        made->resize(700, 500);
        window.show();
        testsupport::runQueuedWork();
        return made;
    }

    QWidget window;
    bool withMenu = false;
    QSet<int> selected;
    QList<int> asked;
    QList<int> tapped;
    QList<int> menus;
};

TEST_F(Table, NoRowsShowsTheHeaderAlone)
{
    VirtualTable *made = table(0);
    EXPECT_TRUE(made->builtRows().isEmpty());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_NE(made->findChild<QWidget *>(u"virtualTableHeader"_s), nullptr);
}

TEST_F(Table, TenThousandRowsBuildOnlyThoseInView)
{
    VirtualTable *made = table(10000);
    // The bounds are loose: a modest change to the row height or the margin passes, while building
    // a large part of the list fails.
    EXPECT_GT(made->builtRows().size(), 5);
    EXPECT_LT(made->builtRows().size(), 30);
    QScrollBar *bar = made->body()->verticalScrollBar();
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    EXPECT_TRUE(made->builtRows().contains(9999));
    EXPECT_FALSE(made->builtRows().contains(0));
    // The number goes straight to the owner's builder, so a margin that ran past either end of the
    // list would ask for a row that does not exist.
    for (const int row : asked) {
        EXPECT_TRUE(row >= 0 && row < 10000) << row;
    }
    // The list ends with 80 of space under the last row.
    QWidget *last = made->rowWidget(9999);
    // QRect::bottom() is the last pixel inside, one less than top + height, hence the extra 1: a
    // view 400 high whose last row has bottom() 319 leaves 400 - 319 - 1 = 80.
    EXPECT_EQ(made->body()->viewport()->height() - last->geometry().bottom() - 1, 80);
}

TEST_F(Table, RowsAddedAfterTheLastLeaveTheBuiltRowsAndFewerStartOver)
{
    VirtualTable *made = table(20);
    QScrollBar *bar = made->body()->verticalScrollBar();
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    // A QPointer turns null when its widget is deleted, so it tells a kept row from one built
    // anew, even if the new widget got the same address.
    const QPointer<QWidget> lastShown(made->rowWidget(19));
    ASSERT_FALSE(lastShown.isNull());
    const int scrolled = bar->value();
    asked.clear();

    made->grow(70);
    testsupport::runQueuedWork();
    EXPECT_EQ(made->rowWidget(19), lastShown.data()) << "a shown row was built again";
    EXPECT_EQ(bar->value(), scrolled);
    for (const int row : asked)
        EXPECT_GE(row, 20) << "only the added rows are built";
    EXPECT_FALSE(asked.isEmpty()) << "the added rows in view are built";

    // Row 19 is past the end of a list of 10, so its widget must be deleted and not just hidden.
    made->grow(10);
    testsupport::runQueuedWork();
    EXPECT_TRUE(lastShown.isNull()) << "a list grown shorter kept the rows it no longer has";
    for (const int row : made->builtRows())
        EXPECT_LT(row, 10);
}

TEST_F(Table, RowsAddedUnderTheViewBuildThoseInViewAndTheNextScrollTheMargin)
{
    VirtualTable *made = table(20);
    QScrollBar *bar = made->body()->verticalScrollBar();
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    asked.clear();

    made->grow(70);
    // Copied before the queue runs, so it holds just what grow() built during the call itself.
    const QList<int> atOnce = asked;
    ASSERT_FALSE(atOnce.isEmpty()) << "the added rows in view wait for a later turn";
    for (const int row : atOnce)
        EXPECT_LT(made->rowWidget(row)->geometry().top(), made->body()->viewport()->height())
            << "row " << row << " is under the view and was built with the page";
    testsupport::runQueuedWork();
    EXPECT_EQ(asked, atOnce) << "the rows under the view were built without a scroll";
    // One pixel is enough, because the scroll itself and not its distance makes the table fill the
    // margin.
    bar->setValue(bar->value() + 1);
    testsupport::runQueuedWork();
    EXPECT_GT(asked.size(), atOnce.size()) << "the margin under the view was never built";
    for (const int row : asked)
        EXPECT_GE(row, 20);
}

// A line shown or hidden under the table while a page loads changes its height alone.
TEST_F(Table, AChangeOfHeightAloneBuildsOnlyTheRowsThatComeIntoView)
{
    // A small growth, a shrink and a larger growth, each on a table of its own so that one resize
    // does not colour the next.
    for (const int change : { 20, -20, 120 }) {
        SCOPED_TRACE(change);
        VirtualTable *made = table(20);
        QScrollBar *bar = made->body()->verticalScrollBar();
        bar->setValue(bar->maximum());
        testsupport::runQueuedWork();
        made->grow(70);
        testsupport::runQueuedWork();
        // These must all survive the resize, also at -20, where rows at the lower edge may slide
        // out of view.
        const QList<int> before = made->builtRows();
        asked.clear();

        made->resize(made->width(), made->height() + change);
        testsupport::runQueuedWork();
        const int viewHeight = made->body()->viewport()->height();
        for (const int row : asked)
            EXPECT_LT(made->rowWidget(row)->geometry().top(), viewHeight)
                << "row " << row << " is under the view and was built with the new height";
        for (const int row : before)
            EXPECT_NE(made->rowWidget(row), nullptr) << "row " << row << " was let go";
        delete made;
    }
}

TEST_F(Table, ANewWidthMeasuresTheRowsAgainWithTheirMargin)
{
    VirtualTable *made = table(200);
    asked.clear();
    made->resize(made->width() - 100, made->height());
    testsupport::runQueuedWork();
    // Adds 1 for each requested row whose top lies at or past the lower edge of the view. Unlike a
    // new height, a new width must bring such rows at once, without a scroll.
    int under = 0;
    for (const int row : asked)
        under += made->rowWidget(row)->geometry().top() >= made->body()->viewport()->height();
    EXPECT_GT(under, 0) << "the margin under the view was not built again";
}

TEST_F(Table, OddRowsAreShadedAndSelectionWins)
{
    // Row 3 is odd and would be shaded if it were not selected, which is what lets it show that
    // selection wins over shading.
    selected = { 3 };
    const ui::Theme &theme = ui::theme();
    EXPECT_EQ(virtualTableRowColor(0, false, theme).alpha(), 0);
    EXPECT_EQ(virtualTableRowColor(1, false, theme), ui::withAlpha(theme.colors.onSurface, 0.035));
    EXPECT_EQ(
        virtualTableRowColor(3, true, theme), ui::withAlpha(theme.colors.primaryContainer, 0.30));

    VirtualTable *made = table(10);
    const QImage picture = made->grab().toImage();
    // Samples a point 4 in from the row's right edge and 2 down, away from the cells' text, so the
    // colour is that of the row's background.
    const auto colourOf = [&](int row) {
        QWidget *widget = made->rowWidget(row);
        return picture.pixelColor(widget->mapTo(made, QPoint(widget->width() - 4, 2)));
    };
    EXPECT_NE(colourOf(0), colourOf(1));
    EXPECT_EQ(colourOf(1), colourOf(5));
    // Compared with an odd row, since a difference from an even one could come from the shading
    // alone.
    EXPECT_NE(colourOf(3), colourOf(1));
}

TEST_F(Table, ATapReportsTheRowAndExtraCellsAreDropped)
{
    VirtualTable *made = table(10);
    QWidget *row = made->rowWidget(2);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 20, 10));
    EXPECT_EQ(tapped, QList<int> { 2 });
    // The builder returns three labels for two columns; counting the row's labels shows that the
    // third is not left behind as a stray child.
    EXPECT_EQ(row->findChildren<QLabel *>().size(), 2);
}

TEST_F(Table, ASecondaryClickOpensTheMenuOnlyWhenTheTableHasOne)
{
    for (const bool menu : { false, true }) {
        withMenu = menu;
        menus.clear();
        VirtualTable *made = table(10);
        QWidget *row = made->rowWidget(1);
        QTest::mouseClick(row, Qt::RightButton, {}, QPoint(row->width() - 20, 10));
        EXPECT_EQ(menus, menu ? QList<int> { 1 } : QList<int> {});
        // `tapped` is not cleared between the turns, so a right click taken for a tap in either of
        // them would show here.
        EXPECT_TRUE(tapped.isEmpty());
        delete made;
    }
}

TEST_F(Table, AScrollPaintsOnlyWhatComesIntoViewAndShowsWhatAFreshPaintShows)
{
    VirtualTable *made = table(10000);
    // What gets painted can be judged only once the window system has shown the window, so the
    // test stops here if it never does.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::expectScrollsPaintOnlyWhatComesIntoView(
        window, *made->body()->verticalScrollBar(), *made->body()->viewport());
}

TEST_F(Table, TheRowsStayAboveTheRoundedCornersOfTheThemeInForce)
{
    VirtualTable *made = table(100);
    QWidget *viewport = made->body()->viewport();
    // The gap between the lower edges of the viewport and the table. The point is one past the
    // viewport's last pixel, so a viewport that reached the very bottom would give 0.
    const auto roomUnderRows
        = [&] { return made->height() - viewport->mapTo(made, QPoint(0, viewport->height())).y(); };
    const int before = roomUnderRows();
    // A copy and not a reference, since it must still hold the old theme after applyTheme() has
    // replaced the one in force.
    const ui::Theme shown = ui::theme();
    ui::Theme rounder = shown;
    rounder.extensions.set(RadiusScaleTheme { 2.0 });
    ui::applyTheme(rounder);
    testsupport::settleLayouts();
    const int after = roomUnderRows();
    // The theme is shared by the whole program, so it is put back for later tests, and before the
    // checks so that virtualTableCornerRadius() is read under the same theme as `before`.
    ui::applyTheme(shown);
    EXPECT_GE(before, virtualTableCornerRadius());
    EXPECT_GE(after, before + 16);
}

// ---- painted cells ----

// A table whose name and amount the rows paint, beside a button that stays a widget.
class PaintedTable : public testing::Test {
protected:
    // The fixed 120 and 60 leave at most 320 of the 500 for the name. `name` is copied into the
    // builder because the table calls it again for rows that scroll into view after this function
    // has returned.
    VirtualTable *table(int rows, const std::function<VirtualTableText(int)> &name)
    {
        VirtualTableOptions options;
        options.columns = { { new QLabel(u"Name"_s), std::nullopt, 1 },
            { new QLabel(u"Total"_s), 120, 0 }, { new QLabel, 60, 0 } };
        options.rowCount = rows;
        options.paintedCellsBuilder = [name](int row) {
            // A cell given as text is painted by its row, while one given as a widget stays a
            // widget. The amount of row 7 reads 7.00.
            VirtualTableCell amount { .text
                = { .text = u"%1.00"_s.arg(row), .semiBold = true, .alignment = Qt::AlignRight } };
            return QList<VirtualTableCell> { { .text = name(row) }, amount,
                { new QPushButton(u"Go"_s) } };
        };
        options.onRowTap = [this](int row) { tapped << row; };
        auto *made = new VirtualTable(options, &window);
        window.resize(500, 400);
        made->resize(500, 400);
        window.show();
        testsupport::runQueuedWork();
        return made;
    }

    static VirtualTableRow *row(VirtualTable *table, int index)
    {
        return qobject_cast<VirtualTableRow *>(table->rowWidget(index));
    }

    // The first and last columns of the row's picture inside `box` that differ from its
    // background, or {-1, -1} for none.
    static std::pair<int, int> inkBetween(VirtualTableRow *row, const QRect &box)
    {
        const QImage picture = row->grab().toImage();
        // Read from the top line of the picture at the cell's left edge, so the scan relies on no
        // text reaching that pixel.
        const QColor background = picture.pixelColor(box.left(), 0);
        int first = -1;
        int last = -1;
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                // One differing pixel settles a column, so the scan moves on to the next. `first`
                // is set once and `last` follows each hit.
                if (picture.pixelColor(x, y) != background) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return { first, last };
    }

    QWidget window;
    QList<int> tapped;
};

struct PaintedTextCase {
    // Becomes part of the test's name, so it must be unique and hold only characters a test name
    // allows.
    const char *what;
    QString text;
    Qt::Alignment alignment;
    bool cut;
};

// The parameter comes through WithParamInterface, since TestWithParam would bring in a second
// testing::Test beside the one in PaintedTable.
class PaintedText : public PaintedTable, public testing::WithParamInterface<PaintedTextCase> { };

TEST_P(PaintedText, IsCutToItsColumnAndReadWholeByAssistiveTools)
{
    const PaintedTextCase &c = GetParam();
    VirtualTable *made = table(
        3, [&](int) { return VirtualTableText { .text = c.text, .alignment = c.alignment }; });
    VirtualTableRow *first = row(made, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->paintsCell(0));
    EXPECT_FALSE(first->paintsCell(2)) << "the button became a painted cell";
    const QString shown = first->shownCellText(0);
    if (c.cut) {
        EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
        // The ellipsis is a single QChar, so chopped(1) leaves the part that was kept, which must
        // be an exact beginning of the text.
        EXPECT_TRUE(c.text.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LE(QFontMetrics(first->font()).horizontalAdvance(shown), first->cellRect(0).width());
    } else {
        EXPECT_EQ(shown, c.text);
    }

    // The ink starts at the cell's start, or ends at its end for a text aligned right.
    const QRect box = first->cellRect(0);
    // The checks below allow 3 pixels of slack, since a glyph's ink need not touch the edge of the
    // space it takes.
    const auto [inkStart, inkEnd] = inkBetween(first, box);
    ASSERT_GE(inkStart, 0) << "nothing painted";
    if (c.alignment & Qt::AlignRight)
        EXPECT_GE(inkEnd, box.right() - 3);
    else
        EXPECT_LE(inkStart, box.left() + 3);

    // Assistive tools read each cell in column order: the whole text, the amount, the button.
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(first);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->childCount(), 3);
    EXPECT_EQ(item->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(item->child(0)->text(QAccessible::Name), c.text);
    EXPECT_EQ(item->child(1)->text(QAccessible::Name), u"0.00"_s);
    // A painted cell has no widget to describe it, so the row offers a child of its own for it;
    // the button's child leads to the real button.
    EXPECT_EQ(item->child(2)->object(), first->cellWidget(2));
    EXPECT_EQ(item->indexOfChild(item->child(0)), 0);
    // Assistive tools work in screen coordinates, so the corner is mapped while the size stays.
    EXPECT_EQ(item->child(0)->rect(), QRect(first->mapToGlobal(box.topLeft()), box.size()));

    // A text cut short is whole in its tooltip.
    QHelpEvent help(QEvent::ToolTip, box.center(), first->mapToGlobal(box.center()));
    QApplication::sendEvent(first, &help);
    // Both sides are an empty string when no tooltip is due, so one comparison covers the whole
    // text shown and nothing shown.
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.cut ? c.text : QString());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintedText,
    testing::Values(PaintedTextCase { "fits", u"Ana Souza"_s, Qt::AlignLeft, false },
        PaintedTextCase {
            "cut", u"A name far too long for its column "_s.repeated(4), Qt::AlignLeft, true },
        PaintedTextCase { "right", u"1,250.00"_s, Qt::AlignRight, false },
        PaintedTextCase { "rightCut", u"9"_s.repeated(120), Qt::AlignRight, true }),
    [](const auto &info) { return std::string(info.param.what); });

// After a scroll, a press on a painted cell opens the row whose text is painted there, and
// assistive tools read that text there.
TEST_F(PaintedTable, APressAfterAScrollOpensTheRowShownUnderIt)
{
    VirtualTable *made
        = table(500, [](int row) { return VirtualTableText { .text = u"Client %1"_s.arg(row) }; });
    QWidget *viewport = made->body()->viewport();
    QScrollBar *bar = made->body()->verticalScrollBar();
    QList<int> opened;
    for (const int scrolled : { 0, 1234, 15007, bar->maximum() }) {
        bar->setValue(scrolled);
        testsupport::runQueuedWork();
        const QPoint at(40, viewport->height() / 2);
        // QWidget::childAt() gives the deepest child. Painted text is no widget, so over the name
        // column that is the row itself; a label there would make the cast null.
        auto *hit = qobject_cast<VirtualTableRow *>(viewport->childAt(at));
        ASSERT_NE(hit, nullptr) << scrolled;
        const QString shown = hit->shownCellText(0);
        tapped.clear();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(viewport, at));
        ASSERT_EQ(tapped.size(), 1) << scrolled;
        EXPECT_EQ(shown, u"Client %1"_s.arg(tapped.first())) << scrolled;
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(hit)->childAt(
            viewport->mapToGlobal(at).x(), viewport->mapToGlobal(at).y());
        ASSERT_NE(cell, nullptr) << scrolled;
        EXPECT_EQ(cell->text(QAccessible::Name), shown) << scrolled;
        opened << tapped.first();
    }
    // Each scroll brought other rows under the point, the last of them at the list's end.
    EXPECT_TRUE(std::is_sorted(opened.begin(), opened.end()));
    // Sorted and without duplicates together mean that each scroll position opened a strictly
    // later row.
    EXPECT_EQ(QSet<int>(opened.begin(), opened.end()).size(), opened.size());
    // The point is halfway down the view, so even at the end it falls some rows short of 499.
    EXPECT_GT(opened.last(), 480);
}

TEST(ClientNameCellLook, AnEmptyNameShowsTheFallbackWithoutAvatar)
{
    ClientNameCell empty({}, {}, u"—"_s);
    EXPECT_EQ(empty.findChild<QLabel *>(u"clientNameFallback"_s)->text(), u"—"_s);
    // With no name there is nothing to take initials from, so no avatar is made at all.
    EXPECT_EQ(empty.findChild<UserAvatar *>(), nullptr);
    ClientNameCell named(u"Ana Souza"_s, {}, u"—"_s);
    EXPECT_NE(named.findChild<UserAvatar *>(), nullptr);
    EXPECT_EQ(named.findChild<QLabel *>(u"clientName"_s)->text(), u"Ana Souza"_s);
}

TEST(ClientNameCellLook, TheAvatarsTwoInitialsAreReadable)
{
    ClientNameCell named(u"Maria da Silva"_s, {}, u"—"_s);
    const auto *avatar = named.findChild<UserAvatar *>();
    ASSERT_NE(avatar, nullptr);
    // Half the avatar's preferred width goes in, and the size must reach 9.5. The initials are
    // passed by hand, so this checks their size and not how they are picked from the name.
    EXPECT_GE(UserAvatar::initialsFontSize(u"MS"_s, avatar->sizeHint().width() / 2.0), 9.5);
}

} // namespace virtualtabletest
