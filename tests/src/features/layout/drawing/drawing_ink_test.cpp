/*
 * Checks the text, line and label drawing that DrawingInk offers to the drawings. Text rules are
 * tested on measured sizes, while marks are painted into a small image and judged by the colour of
 * single pixels or by counting pixels near a colour. Painting happens at two device pixels per
 * logical one, so areas passed to countNear are in doubled coordinates, whereas probe does the
 * doubling itself.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/drawing_ink.h"

#include "core/theme/tv_colors.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::drawinginktest {

constexpr double kRatio = 2;

QImage painted(QSizeF size, const std::function<void(QPainter &)> &paint)
{
    return paintToImage([&paint](QPainter &painter, QSizeF) { paint(painter); }, size, kRatio);
}

class DrawingInkTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so ink has to stay above the two
    // colours read from it.
    DrawingInk ink { TvColors::light() };
    QColor drawing = ink.color(u"drawing");
    QColor ground = ink.color(u"ground");
};

TEST_F(DrawingInkTest, FiguresTakeOneAdvanceAndCalloutsAreSpacedWider)
{
    EXPECT_DOUBLE_EQ(ink.text(u"111"_s).width(), ink.text(u"888"_s).width());
    EXPECT_GT(ink.text(u"B24"_s).width(), ink.text(u"B24"_s, { .callout = false }).width());
    // One pixel more than the first word leaves no room for the second, which forces a break at
    // the space.
    const InkText wrapped
        = ink.text(u"SINK BASE"_s, { .maxWidth = ink.text(u"SINK"_s).width() + 1 });
    EXPECT_EQ(wrapped.lines(), (QStringList { u"SINK"_s, u"BASE"_s }));
    EXPECT_DOUBLE_EQ(wrapped.height(), 2 * ink.text(u"SINK"_s).height());
}

TEST_F(DrawingInkTest, OnFillPicksTheDarkInkOnlyOnLightFills)
{
    EXPECT_EQ(DrawingInk::onFill(QColor::fromRgba(0xFFF4E7C6)).rgba(), 0xFF22384Fu);
    EXPECT_EQ(DrawingInk::onFill(QColor::fromRgba(0xFF22384F)).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(DrawingInk::onFill(QColor::fromRgba(0xFFFFFFFF)).rgba(), 0xFF22384Fu);
    // Mid grey still takes white, so the change to dark ink happens on a lighter fill than this.
    EXPECT_EQ(DrawingInk::onFill(QColor::fromRgba(0xFF767676)).rgba(), 0xFFFFFFFFu);
}

TEST_F(DrawingInkTest, CodeFitsNeedsEveryWordNarrowerAndTheWrappedBlockLower)
{
    const double word = ink.text(u"B24"_s).width();
    const double inf = std::numeric_limits<double>::infinity();
    // The code is measured in capitals although it is passed in small letters. The word needs more
    // than 10 px of extra width, and exactly 10 is refused; the infinite height keeps the second
    // condition out of play.
    EXPECT_FALSE(ink.codeFits(u"b24"_s, word + 10, inf));
    EXPECT_TRUE(ink.codeFits(u"b24"_s, word + 10.5, inf));
    const double line = ink.text(u"B24"_s).height();
    // In height the margin is 2 px, again exclusive. Both margins equal what tag adds around its
    // text.
    EXPECT_FALSE(ink.codeFits(u"b24"_s, word + 11, line + 2));
    EXPECT_TRUE(ink.codeFits(u"b24"_s, word + 11, line + 2.5));

    const double widest = std::max(ink.text(u"SINK"_s).width(), ink.text(u"BASE36"_s).width()) + 11;
    // Makes sure that the code really has to wrap at this width. Otherwise the last check, which
    // refuses the height of a single line, would prove nothing.
    ASSERT_LT(widest, ink.text(u"SINK BASE36"_s).width() + 10);
    EXPECT_TRUE(ink.codeFits(u"sink base36"_s, widest, 2 * line + 3));
    EXPECT_FALSE(ink.codeFits(u"sink base36"_s, widest, line + 3));
}

TEST_F(DrawingInkTest, DashedLinesStartWithAStrokeAndCutTheLastOne)
{
    const QImage image = painted({ 20, 4 }, [this](QPainter &painter) {
        DrawingInk::dashedLine(painter, { 0, 2 }, { 10, 2 }, ink.stroke(2), 4);
    });
    // The first stroke covers 0 to 4 and 6 falls into the gap. The next stroke has begun by 9, and
    // 12 lies past the end of the line at 10, where nothing may be drawn.
    for (const auto &[x, inked] : { std::pair(1.0, true), std::pair(3.5, true),
             std::pair(6.0, false), std::pair(9.0, true), std::pair(12.0, false) }) {
        SCOPED_TRACE(x);
        EXPECT_EQ(near(probe(image, { x, 2 }, kRatio), drawing), inked);
    }
}

TEST_F(DrawingInkTest, DimensionLabelsReadUprightAndSitOnTheChosenSide)
{
    const auto dimension = [this](QPointF from, QPointF to, bool above) {
        return painted({ 200, 60 }, [&](QPainter &painter) {
            // The red ground makes the patch behind the label countable, as the patch is painted
            // in the ground colour of the palette.
            painter.fillRect(QRectF(0, 0, 200, 60), Qt::red);
            ink.dimension(painter, from, to, u"10′ 6½″"_s, above);
        });
    };
    const QImage forwards = dimension({ 20, 30 }, { 180, 30 }, true);
    EXPECT_EQ(forwards, dimension({ 180, 30 }, { 20, 30 }, true));
    const auto patchPixels = [this](const QImage &image, bool above) {
        // The line runs at logical y = 30, which is device row 60. One area ends at row 55 and the
        // other starts at row 64, so the line itself touches neither.
        const QRect area = above ? QRect(180, 20, 40, 36) : QRect(180, 64, 40, 36);
        return countNear(image, ground, area, 8);
    };
    EXPECT_GT(patchPixels(forwards, true), 200);
    EXPECT_EQ(patchPixels(forwards, false), 0);
    const QImage below = dimension({ 20, 30 }, { 180, 30 }, false);
    EXPECT_EQ(patchPixels(below, true), 0);
    EXPECT_GT(patchPixels(below, false), 200);

    // The margins of 3 and 5 px below are counted from this width, so these text options must
    // match the ones dimension uses for its label. At 3 px the line is drawn without a label, at 5
    // px with one.
    const double label = ink.text(u"10′ 6½″"_s, { .callout = false, .size = 11 }).width();
    const QImage tooShort
        = dimension({ 100 - (label + 3) / 2, 30 }, { 100 + (label + 3) / 2, 30 }, true);
    EXPECT_EQ(countNear(tooShort, ground, QRect(0, 0, 400, 120), 8), 0);
    EXPECT_TRUE(near(probe(tooShort, { 100, 30.2 }, kRatio), drawing, 60));
    const QImage longEnough
        = dimension({ 100 - (label + 5) / 2, 30 }, { 100 + (label + 5) / 2, 30 }, true);
    EXPECT_GT(countNear(longEnough, ground, QRect(0, 0, 400, 120), 8), 100);

    // Two equal ends give no direction to draw along, so each pixel must stay exactly red.
    const QImage coincident = dimension({ 100, 30 }, { 100, 30 }, true);
    EXPECT_EQ(countNear(coincident, Qt::red, QRect(0, 0, 400, 120), 0), 400 * 120);
}

TEST_F(DrawingInkTest, TagsTakeTheFillAndTheReadableInk)
{
    struct TagCase {
        const char *name;
        std::optional<QColor> fill;
        QColor box;
    };
    const QList<TagCase> cases {
        { "no fill", std::nullopt, ground },
        { "light fill", QColor::fromRgba(0xFFF4E7C6), QColor::fromRgba(0xFFF4E7C6) },
        { "dark fill", QColor::fromRgba(0xFF22384F), QColor::fromRgba(0xFF22384F) },
    };
    for (const TagCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        QRectF box;
        const QImage image = painted({ 120, 40 }, [&](QPainter &painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            box = ink.tag(painter, u"b24"_s, { 60, 20 }, entry.fill);
        });
        const InkText text = ink.text(u"B24"_s);
        EXPECT_NEAR(box.width(), text.width() + 10, 1e-9);
        EXPECT_NEAR(box.height(), text.height() + 2, 1e-9);
        EXPECT_EQ(box.center(), QPointF(60, 20));
        // The text has 5 px of padding on either side, so 3 px from the left edge only the fill
        // shows.
        EXPECT_TRUE(near(probe(image, { box.left() + 3, 20 }, kRatio), entry.box, 4));
        const QColor expectedInk = entry.fill ? DrawingInk::onFill(*entry.fill) : drawing;
        // The counted area lies within the returned box, so ink found there belongs to the text.
        // Ten pixels are enough to show which ink was chosen without depending on the exact
        // glyphs.
        EXPECT_GT(countNear(image, expectedInk,
                      QRect(box.left() * kRatio + 12, box.top() * kRatio + 4, text.width() * kRatio,
                          text.height() * kRatio),
                      40),
            10);
    }
}

TEST_F(DrawingInkTest, NoteMarkersAreAccentDiscs)
{
    const QImage image = painted({ 40, 40 }, [this](QPainter &painter) {
        ink.noteMarker(painter, { 20, 20 }, 3);
    });
    // The first point is 6 px from the centre, beside the number, and must be solid accent. The
    // second is 9 px away and already white, so the disc ends between the two.
    EXPECT_TRUE(near(probe(image, { 14, 20 }, kRatio), ink.color(u"accent"), 4));
    EXPECT_TRUE(near(probe(image, { 20, 29 }, kRatio), Qt::white, 0));
}

} // namespace layout::testing_support::drawinginktest
