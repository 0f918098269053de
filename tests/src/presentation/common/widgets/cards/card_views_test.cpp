/*
 * Exercises the card widgets on real layouts: a scrolling grid that builds its rows as they near
 * the view, KPI grids and cards, section card colours, the stats card with its items, and a dashed
 * outline. The grid tests share a fixture that counts the cards built and names each by its index,
 * so a test can tell which cards exist and whether one was built twice. Layouts and row building
 * partly happen in queued events, so tests run that work, or activate layouts by hand, before they
 * read any geometry.
 */
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"
#include "presentation/common/widgets/dashed_border_box.h"
#include "presentation/common/widgets/labels/fitted_label.h"

#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"

#include "ui/theme.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cardviewstest {

struct ColumnsCase {
    int width;
    int columns;
};

class CardGridColumns : public testing::TestWithParam<ColumnsCase> { };

TEST_P(CardGridColumns, OneColumnPerMinimumWidthUpToFive)
{
    // A column needs 380 pixels: 1139 gives 2 and 1140 gives 3. Width 0 still gives one column,
    // and 3000, with room for seven, stops at the limit of 5.
    EXPECT_EQ(responsiveColumns(GetParam().width, 380, 5), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Widths, CardGridColumns,
    testing::Values(ColumnsCase { 0, 1 }, ColumnsCase { 759, 1 }, ColumnsCase { 760, 2 },
        ColumnsCase { 1139, 2 }, ColumnsCase { 1140, 3 }, ColumnsCase { 1520, 4 },
        ColumnsCase { 1900, 5 }, ColumnsCase { 3000, 5 }));

// Shows a grid inside a plain window and counts the builder's calls in `built`. That count also
// includes cards built just to be measured, so it can exceed the cards on show.
class CardGrid : public testing::Test {
protected:
    /// Every fourth card is taller, when `kinds` tells the grid so.
    static int cardHeight(int index) { return index % 4 == 0 ? 150 : 100; }

    // Makes the grid as a child of `window`, which deletes it, then shows it and runs the queued
    // work so that the first rows stand on return. A second call in one test adds another grid to
    // the same window and does not reset `built`.
    ResponsiveCardGrid *grid(int items, int width, int height = 600, bool kinds = false)
    {
        ResponsiveCardGridOptions options;
        options.itemCount = items;
        options.itemBuilder = [this, kinds](int index) {
            ++built;
            auto *card = new QLabel(QString::number(index));
            card->setObjectName(u"card%1"_s.arg(index));
            card->setFixedHeight(kinds ? cardHeight(index) : 100);
            return card;
        };
        // The kind is the card's height as text, so there are two kinds, "150" and "100", and
        // cards of one kind have equal heights. Without kinds the grid has nothing to tell it a
        // card's height in advance.
        if (kinds)
            options.itemKind = [](int index, int) { return QString::number(cardHeight(index)); };
        options.mobilePadding = QMargins(4, 4, 4, 4);
        auto *made = new ResponsiveCardGrid(options, &window);
        made->resize(width, height);
        window.resize(width, height);
        window.show();
        testsupport::runQueuedWork();
        return made;
    }

    QWidget window;
    int built = 0;
};

TEST_F(CardGrid, PaddingFollowsTheColumnCount)
{
    // At 759 there is one column and the mobile padding of 4 applies; at 760 the second column
    // brings the padding of 16.
    EXPECT_EQ(grid(3, 759)->currentPadding(), QMargins(4, 4, 4, 4));
    EXPECT_EQ(grid(3, 760)->currentPadding(), QMargins(16, 16, 16, 16));
}

TEST_F(CardGrid, SevenItemsInThreeColumnsLeaveTwoEmptyCellsOfTheSameWidth)
{
    ResponsiveCardGrid *made = grid(7, 1200);
    ASSERT_EQ(made->columns(), 3);
    // Seven items fill rows of 3, 3 and 1.
    EXPECT_EQ(made->builtRows(), 3);
    auto *first = made->findChild<QLabel *>(u"card0"_s);
    auto *last = made->findChild<QLabel *>(u"card6"_s);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->width(), last->width());
    // Positions are mapped into the grid because a card's own x and y are relative to its direct
    // parent.
    EXPECT_EQ(last->mapTo(made, QPoint()).x(), first->mapTo(made, QPoint()).x());
    EXPECT_GT(last->mapTo(made, QPoint()).y(), first->mapTo(made, QPoint()).y());
}

TEST_F(CardGrid, BuildsOnlyTheRowsNearTheView)
{
    ResponsiveCardGrid *made = grid(1000, 400, 300);
    // A view 300 tall shows about three rows of 108, so 20 leaves room for rows built ahead while
    // staying far below 1000.
    EXPECT_LT(made->builtRows(), 20);
    // With one card to a row, equal counts also show that no card was built twice.
    EXPECT_EQ(built, made->builtRows());
}

TEST_F(CardGrid, AGrowingViewShowsItsNewRowsFirstAndBuildsThoseBelowOnceItIsPainted)
{
    // One column of cards 100 tall, 8 apart, from 4 down: the rows start at 4, 112, ... 652.
    ResponsiveCardGrid *made = grid(1000, 400, 300);
    ASSERT_EQ(made->columns(), 1);
    // No queued work is run after this resize, so the next two checks see just what the resize
    // itself built. Card 5 starts at 4 + 5 * 108 = 544, inside the 600; card 6 starts at 652.
    made->resize(400, 600);
    EXPECT_NE(made->findChild<QLabel *>(u"card5"_s), nullptr) << "the last row in view";
    EXPECT_EQ(made->findChild<QLabel *>(u"card6"_s), nullptr) << "below the view, not yet";
    EXPECT_TRUE(testsupport::waitUntil([&] { return made->findChild<QLabel *>(u"card6"_s); }));
}

TEST_F(CardGrid, CardsOfKindsArePlacedByTheirMeasuredHeightsBeforeTheyAreBuilt)
{
    // One column: each row is one card, 250 tall ones and 750 short ones.
    ResponsiveCardGrid *made = grid(1000, 400, 300, true);
    ASSERT_EQ(made->columns(), 1);
    EXPECT_EQ(made->scrollArea()->widget()->height(), 4 + 250 * 150 + 750 * 100 + 999 * 8 + 4);
    // One card of each kind is built to measure it at each width the view took: without and
    // with its scroll bar.
    EXPECT_LE(built, made->builtRows() + 4);

    // The top of card 500: of the 500 cards before it 125 are tall and 375 short, each followed by
    // a gap of 8, which makes 60254.
    const int middle = 4 + 125 * 150 + 375 * 100 + 500 * 8;
    made->scrollArea()->verticalScrollBar()->setValue(middle);
    testsupport::runQueuedWork();
    auto *card = made->findChild<QLabel *>(u"card500"_s);
    ASSERT_NE(card, nullptr);
    // The card was not built before the jump, so landing exactly here shows that the measured
    // heights placed it.
    EXPECT_EQ(card->mapTo(made->scrollArea()->widget(), QPoint()).y(), middle);
    EXPECT_EQ(made->findChild<QLabel *>(u"card0"_s), nullptr) << "rows far away are removed";
    EXPECT_LT(made->builtRows(), 20);
}

TEST_F(CardGrid, RowsWithoutKindsTakeTheirPlacesOnceBuilt)
{
    // The view is 2000 tall and the content needs 16 + 10 * 100 + 9 * 8 + 16 = 1104, so all ten
    // rows are in view and built.
    ResponsiveCardGrid *made = grid(30, 1200, 2000);
    ASSERT_EQ(made->columns(), 3);
    // Ten rows of 100, 8 apart, between paddings of 16, whatever was guessed before they were
    // built.
    auto *last = made->findChild<QLabel *>(u"card29"_s);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mapTo(made->scrollArea()->widget(), QPoint()).y(), 16 + 9 * (100 + 8));
    // The rows take less than the view: the content still reaches the view's bottom, where a
    // button floating inside it stands, and there is nothing to scroll.
    EXPECT_EQ(made->scrollArea()->widget()->height(), made->scrollArea()->viewport()->height());
    EXPECT_EQ(made->scrollArea()->verticalScrollBar()->maximum(), 0);
}

TEST_F(CardGrid, MoreItemsKeepTheBuiltCardsAndFillTheShortRow)
{
    // The tall view keeps all rows built, so `built` changes below just because of the item count.
    ResponsiveCardGrid *made = grid(7, 1200, 2000);
    ASSERT_EQ(made->columns(), 3);
    ASSERT_EQ(built, 7);
    QLabel *kept = made->findChild<QLabel *>(u"card5"_s);

    // Ten items make rows of 3, 3, 3 and 1. Cards 6 to 9 are built, four on top of the first
    // seven.
    made->setItemCount(10);
    testsupport::runQueuedWork();
    // Delivers the pending deferred deletions, so that a replaced card 6 is gone before the cards
    // of that name are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the short third row is built again, now with its three cards, and the fourth row.
    EXPECT_EQ(built, 11);
    EXPECT_EQ(made->builtRows(), 4);
    // The same pointer shows that the card in a full row was kept, not replaced by an equal one.
    EXPECT_EQ(made->findChild<QLabel *>(u"card5"_s), kept);
    QLabel *seventh = made->findChild<QLabel *>(u"card6"_s);
    QLabel *eighth = made->findChild<QLabel *>(u"card7"_s);
    ASSERT_TRUE(seventh && eighth);
    EXPECT_EQ(eighth->mapTo(made, QPoint()).y(), seventh->mapTo(made, QPoint()).y());
    EXPECT_EQ(made->findChildren<QLabel *>(u"card6"_s).size(), 1);

    // Shrinking cuts into a full row too: the first row drops from three cards to two.
    made->setItemCount(2);
    testsupport::runQueuedWork();
    EXPECT_EQ(made->builtRows(), 1);
    EXPECT_EQ(made->findChild<QLabel *>(u"card2"_s), nullptr);
}

TEST_F(CardGrid, AScrollPaintsOnlyWhatComesIntoViewAndShowsWhatAFreshPaintShows)
{
    ResponsiveCardGrid *made = grid(1000, 1200, 600);
    // A shade laid over the grid's left edge, as the shell lays one beside its navigation.
    auto *shade = new QWidget(&window);
    shade->setGeometry(0, 0, 6, 600);
    shade->show();
    // The scroll check depends on real paints, which need the window on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::expectScrollsPaintOnlyWhatComesIntoView(
        window, *made->scrollArea()->verticalScrollBar(), *made->scrollArea()->widget());
}

TEST_F(CardGrid, AWheelTurnedOverTheSidePaddingScrollsTheCards)
{
    QScrollArea *area = grid(1000, 1200, 600)->scrollArea();
    const QRect view = area->viewport()->geometry();
    // Both points lie just outside the viewport, one on each side, in the scroll area's own
    // coordinates.
    for (const QPoint at : { QPoint(view.left() - 4, 300), QPoint(view.right() + 4, 300) }) {
        SCOPED_TRACE(at.x());
        ASSERT_EQ(area->childAt(at), nullptr) << "the padding lies outside the view";
        const int before = area->verticalScrollBar()->value();
        // An angle delta of -120 is one notch of a common wheel, turned down.
        QWheelEvent down(at, area->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &down);
        EXPECT_GT(area->verticalScrollBar()->value(), before);
    }
}

TEST(KpiGrid, FiveCardsMakeRowsOfTwoOrFourWithEqualCells)
{
    // The form changes at 600: five cards take three rows of two at 599, and two rows of four at
    // 600.
    for (const auto &[width, columns, rows] : { std::tuple { 599, 2, 3 }, { 600, 4, 2 } }) {
        QList<QWidget *> cards;
        for (int i = 0; i < 5; ++i)
            cards << new KpiCard({ .icon = u"paid"_s, .label = u"Revenue"_s, .value = u"$1"_s });
        KpiCardGrid kpis(cards);
        kpis.resize(width, kpis.heightForWidth(width));
        kpis.show();
        EXPECT_EQ(kpis.columns(), columns);
        // Cards of one row share their y, so the number of distinct tops is the number of rows.
        QSet<int> tops;
        for (QWidget *card : cards) {
            tops << card->y();
            EXPECT_EQ(card->width(), cards.first()->width());
        }
        EXPECT_EQ(tops.size(), rows) << width;
        // QRect::right() is the last pixel inside the card, hence the extra 1 to get the true gap
        // of 12.
        EXPECT_EQ(cards[1]->x() - cards[0]->geometry().right() - 1, 12);
    }
}

// A card whose contents grow once the grid stands (its figures built again, say) gets the height
// they need, and the page makes room for the taller grid.
TEST(KpiGrid, ACardThatGrowsAfterItIsShownTakesItsNewHeight)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *card = new QWidget;
    auto *lines = new QVBoxLayout(card);
    lines->addWidget(new QLabel(u"Revenue"_s));
    auto *grid = new KpiCardGrid({ card,
        new KpiCard({ .icon = u"paid"_s, .label = u"Expenses"_s, .value = u"$6,495.08"_s }) });
    column->addWidget(grid);
    // The stretch takes the page's spare height. Without it the grid could be tall from the start
    // and hide a failure to grow.
    column->addStretch(1);
    page.resize(400, 700);
    page.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return card->height() > 0; }));
    const int before = card->height();

    for (const QString &figure : { u"$21,141.30"_s, u"since 1 January"_s, u"11 invoices"_s,
             u"4 paid"_s, u"2 partly paid"_s, u"5 open"_s })
        lines->addWidget(new QLabel(figure));
    // The new lines show once the events queued by their adding have run.
    ASSERT_TRUE(testsupport::waitUntil([&] { return card->sizeHint().height() > before; }));
    // The wait above has to come first: until the size hint has grown, the old heights already
    // meet this condition. The grid must also reach the card's bottom edge, or the taller card
    // would be cut off.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return card->height() >= card->sizeHint().height()
            && grid->height() >= card->y() + card->height();
    })) << card->height()
        << " of " << card->sizeHint().height() << " in " << grid->height();
}

TEST(KpiCardForm, RowLayoutFallsBackToTheColumnFormWhenNarrow)
{
    KpiCard card({ .icon = u"paid"_s,
        .label = u"Revenue"_s,
        .value = u"$12,400"_s,
        .layout = KpiCardLayout::row });
    card.resize(150, 120);
    card.show();
    testsupport::runQueuedWork();
    EXPECT_FALSE(card.showsRowForm());
    // The same card is widened in place, so the form has to follow each resize and not be settled
    // once at construction.
    card.resize(260, 120);
    testsupport::runQueuedWork();
    EXPECT_TRUE(card.showsRowForm());
}

TEST(SectionCardColours, ADarkBackgroundLightensTitleAndAccentUntilReadable)
{
    SectionCardOptions options;
    options.title = u"Payments"_s;
    options.accentColor = QColor(0xFF1A237E);
    options.backgroundColor = QColor(0xFF101820);
    const SectionCardColors colors = sectionCardColors(options);
    // Contrast is measured against the background as it shows, laid over the theme's surface.
    const QColor background = colorOver(options.backgroundColor, ui::theme().colors.surface);
    EXPECT_GE(ReadableColor::contrastRatio(colors.title, background), 4.5);
    EXPECT_GE(ReadableColor::contrastRatio(colors.accent, background), 3.0);
    // The accent needs 3.0, less than the title's 4.5. The upper bound shows that it is lightened
    // no further than to a ratio below the title's minimum.
    EXPECT_LT(ReadableColor::contrastRatio(colors.accent, background), 4.5);

    // An invalid QColor stands for no background of the card's own, and the accent then stays as
    // given.
    options.backgroundColor = QColor();
    EXPECT_EQ(sectionCardColors(options).accent, options.accentColor);
}

TEST(StatsCard, NarrowWidthsHoldTwoChildrenALine)
{
    // Below the wide form two children share a line with a gap of 12: (500 - 12) / 2 = 244. At 600
    // a child may take the full width. For 8 the same sum would be negative, so the result stops
    // at 0.
    EXPECT_EQ(statsChildMaxWidth(500), 244);
    EXPECT_EQ(statsChildMaxWidth(600), 600);
    EXPECT_EQ(statsChildMaxWidth(8), 0);
}

// With a null parent the box belongs to nobody until the caller hands it to a widget that adopts
// it.
QWidget *fixedBox(QWidget *parent, int width, int height)
{
    auto *box = new QWidget(parent);
    box->setFixedSize(width, height);
    return box;
}

TEST(StatsCard, ChildrenAreSpreadAroundTheirLineAndCentredOnIt)
{
    // Two lines in a 260-wide flow: 100 + 12 + 100 fits, the third child wraps 16 below.
    QWidget host;
    QList<QWidget *> boxes { fixedBox(nullptr, 100, 20), fixedBox(nullptr, 100, 40),
        fixedBox(nullptr, 100, 20) };
    auto *card = new StatsSummaryCard(boxes, &host);
    // The card keeps 64 of its width for itself, which leaves the flow the 260 that the figures
    // below rely on.
    card->setGeometry(0, 0, 260 + 64, 400);
    // The host is never shown, so no layout runs by itself; the card's is forced here and the
    // flow's own below.
    card->layout()->activate();
    QWidget *flow = boxes[0]->parentWidget();
    ASSERT_EQ(flow->width(), 260);
    flow->layout()->setGeometry(flow->rect());
    // The free 48 of the first line is shared: 12 before, 24 between (plus the gap), 12 after.
    EXPECT_EQ(boxes[0]->geometry(), QRect(12, 10, 100, 20));
    // The 40-tall box sets the height of the line, so its 20-tall neighbours are centred at y 10
    // while it starts at 0.
    EXPECT_EQ(boxes[1]->geometry(), QRect(12 + 100 + 12 + 24, 0, 100, 40));
    // A line of one child centres it; lines are 16 apart.
    EXPECT_EQ(boxes[2]->geometry(), QRect(80, 40 + 16, 100, 20));
}

// A received amount beside a short label: with room the figure is drawn at its font's size;
// in a narrow card it shrinks, whole, to the width the item is given.
TEST(StatsCard, AFigureKeepsItsSizeWhereThereIsRoomAndShrinksWholeWhereNot)
{
    for (const int cardWidth : { 1000, 200 }) {
        QWidget host;
        auto *amount = new StatItem({ .value = u"$12,345,678.90"_s, .label = u"Received"_s });
        auto *count = new StatItem({ .value = u"14"_s, .label = u"Payments"_s });
        auto *card = new StatsSummaryCard({ amount, count }, &host);
        card->setGeometry(0, 0, cardWidth, 300);
        host.show();
        ASSERT_TRUE(testsupport::waitUntil([&] { return amount->isVisible(); }));
        // The layouts are run from the outside in: the card sizes the flow, the flow sizes the
        // item, and the item sizes its label. In another order an inner layout would work with an
        // outdated width.
        card->layout()->activate();
        QWidget *flow = amount->parentWidget();
        flow->layout()->setGeometry(flow->rect());
        amount->layout()->activate();
        auto *value = amount->findChild<FittedLabel *>(u"statValue"_s);
        const QFont font = ui::theme().font(ui::theme().text.headlineSmall.withWeight(700));
        // QFont::pixelSize() is -1 for a font sized in points, so the comparison uses the unit the
        // theme's font was given in.
        const qreal fontSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
        SCOPED_TRACE(cardWidth);
        if (cardWidth == 1000) {
            EXPECT_EQ(value->fittedPixelSize(), fontSize);
        } else {
            EXPECT_LT(value->fittedPixelSize(), fontSize);
            EXPECT_GT(value->width(), 0);
            // Drawn whole: the shrunken text fits the width it has.
            QFont shrunk = font;
            // setPixelSize takes a whole number above 0, so the fitted size is cut down to an
            // integer and held at 1 or more.
            if (font.pixelSize() > 0)
                shrunk.setPixelSize(qMax(1, int(value->fittedPixelSize())));
            else
                shrunk.setPointSizeF(value->fittedPixelSize());
            EXPECT_LE(QFontMetricsF(shrunk).horizontalAdvance(value->text()), value->width());
            // The item must also stay inside the flow; a figure that fits an item reaching past
            // the edge would still be cut off.
            EXPECT_LE(amount->geometry().right(), flow->width());
        }
    }
}

TEST(StatItemLayouts, CompactShowsNeitherLabelNorSublabel)
{
    // Label and sublabel are both given, so their absence comes from the compact layout and not
    // from empty text. The full item below shows that the sublabel's name is the right one to look
    // for.
    StatItem compact({ .value = u"12"_s,
        .label = u"Open"_s,
        .icon = u"work"_s,
        .sublabel = u"this week"_s,
        .layout = StatItemLayout::compact });
    EXPECT_EQ(compact.findChild<QLabel *>(u"statLabel"_s), nullptr);
    EXPECT_EQ(compact.findChild<QLabel *>(u"statSublabel"_s), nullptr);
    StatItem full({ .value = u"12"_s, .label = u"Open"_s, .sublabel = u"this week"_s });
    EXPECT_NE(full.findChild<QLabel *>(u"statSublabel"_s), nullptr);
}

// The outline as drawn: along the box's straight top edge, runs of ink and of nothing, each
// about four pixels long.
TEST(DashedOutline, DashesOfFourWithGapsOfFourAlongTheEdge)
{
    QImage image(80, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The half-pixel inset puts the top edge on the centre line of pixel row 0, the row that is
    // sampled below.
    paintDashedOutline(painter, QRectF(0.5, 0.5, 79, 29), QColor(0xFF5D4037));
    painter.end();
    QList<int> runs;
    // Sampling runs from 12 to 67 to stay on the straight part, clear of both ends of the edge. An
    // alpha above 96 counts as ink, so faint antialiased pixels count as gap.
    bool inked = qAlpha(image.pixel(12, 0)) > 96;
    int length = 0;
    for (int x = 12; x < 68; ++x) {
        const bool now = qAlpha(image.pixel(x, 0)) > 96;
        // A run is recorded when ink and gap change over, so the last one, cut off by the end of
        // the sampling, is left out.
        if (now != inked) {
            runs << length;
            length = 0;
            inked = now;
        }
        ++length;
    }
    ASSERT_GE(runs.size(), 8) << "a dashed line, not a solid one";
    // Starts at 1 because sampling may begin in the middle of a dash or gap, which makes the first
    // run too short to judge.
    for (qsizetype i = 1; i < runs.size(); ++i)
        EXPECT_NEAR(runs[i], 4, 1) << "run " << i;
}

} // namespace cardviewstest
