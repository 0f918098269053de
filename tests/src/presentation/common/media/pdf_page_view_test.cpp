/*
 * Checks how the PDF view lays out its pages, using a two-page document written in memory. Pages
 * are either fitted into a box or given a fixed width, and their rectangles are compared with
 * sizes worked out from A4 proportions. One more test renders the view on white to see that a
 * page's border stays visible.
 */
#include "presentation/common/media/pdf_page_view.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace pdfpageviewtest {

// Two A4 pages (595 by 842 points), portrait or landscape.
QByteArray twoPages(QPageLayout::Orientation orientation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer, so the document is complete
        // before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(orientation);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("One"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Two"));
    }
    return buffer.data();
}

struct FitCase {
    QPageLayout::Orientation orientation;
    QSize box;
    QRect firstPage;
};

class PdfPageFit : public testing::TestWithParam<FitCase> { };

TEST_P(PdfPageFit, EachPageFitsInsideTheBoxCentredAcrossIt)
{
    const FitCase c = GetParam();
    // The width of 200 is a starting value that fitPagesInto replaces.
    PdfPageView view(twoPages(c.orientation), 200);
    ASSERT_EQ(view.pageCount(), 2);
    view.fitPagesInto(c.box);
    EXPECT_EQ(view.pageRect(0), c.firstPage);
    EXPECT_EQ(view.pageRect(1).size(), c.firstPage.size());
    // QRect::bottom() is the last row inside the page, hence the 1; the 8 is the gap between
    // pages. A first page 600 high ends at row 599 and the second starts at 608.
    EXPECT_EQ(view.pageRect(1).top(), c.firstPage.bottom() + 1 + 8);
    EXPECT_EQ(view.size(), QSize(c.box.width(), view.pageRect(1).bottom() + 1));
}

// Portrait in 1200 by 600: 600 × 595 / 842 gives a width of 424, and (1200 − 424) / 2 gives the
// left edge, 388. Landscape in the same box is 849 wide, and the odd 351 pixels left over put it
// at 175.
INSTANTIATE_TEST_SUITE_P(Boxes, PdfPageFit,
    testing::Values(
        // A wide window: the page's height decides.
        FitCase { QPageLayout::Portrait, QSize(1200, 600), QRect(388, 0, 424, 600) },
        // A tall narrow one: its width.
        FitCase { QPageLayout::Portrait, QSize(400, 1000), QRect(0, 0, 400, 566) },
        FitCase { QPageLayout::Landscape, QSize(1200, 600), QRect(175, 0, 849, 600) },
        FitCase { QPageLayout::Landscape, QSize(600, 600), QRect(0, 0, 600, 424) }));

TEST(PdfPageView, AFixedWidthGivesEveryPageThatWidthFromTheLeft)
{
    PdfPageView view(twoPages(QPageLayout::Portrait), 300);
    EXPECT_EQ(view.pageRect(0), QRect(0, 0, 300, 425));
    EXPECT_EQ(view.sizeHint(), QSize(300, 425 + 8 + 425));
}

TEST(PdfPageView, AWhitePageKeepsAVisibleEdgeOnAWhiteBackground)
{
    PdfPageView view(twoPages(QPageLayout::Portrait), 300);
    view.resize(view.sizeHint());
    QImage shown(view.size(), QImage::Format_RGB32);
    // Starting from white means that a darker edge can only come from the view's own drawing.
    shown.fill(Qt::white);
    view.render(&shown);
    const QRect page = view.pageRect(0);
    EXPECT_EQ(shown.pixelColor(page.center()), QColor(Qt::white));
    for (const QPoint edge : { QPoint(page.left(), page.center().y()),
             QPoint(page.right(), page.center().y()), QPoint(page.center().x(), page.bottom()) })
        EXPECT_LT(shown.pixelColor(edge).lightness(), 240) << edge.x() << "," << edge.y();
}

} // namespace pdfpageviewtest
