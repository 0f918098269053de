/*
 * Shows two identical faulty rows in a window 320 wide and measures the first one once it is
 * visible. The title must be elided with its full text kept in the tooltip, and each issue label
 * must end inside the row.
 */
#include "presentation/features/catalog/import/review_list.h"

#include "presentation/common/audit/elided_line.h"

#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reviewrowtest {

using testsupport::waitUntil;

// In a narrow window a row's long description is cut with an ellipsis and its issues wrap
// instead of widening the row past the window.
TEST(ReviewRow, ALongTitleIsCutAndTheIssuesWrapWithinANarrowRow)
{
    QWidget window;
    window.resize(320, 500);
    ImportRow row;
    row.description = u"Sink base with two doors, a false front and a tip-out tray"_s;
    // Four issues come from this one row: sku and listPrice stay unset, the kind is not a known
    // one, and guessed is true.
    row.kind = u"drawer"_s;
    row.guessed = true;
    QList<ImportRow> rows { row, row };
    auto *list = new ReviewList([] {}, &window);
    list->resize(window.size());
    list->showRows(rows, reviewRows(rows), {}, QList<qsizetype> { 0, 1 });
    window.show();
    QWidget *shown = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        shown = list->findChild<QWidget *>(u"review-row-0"_s);
        return shown && shown->isVisible();
    }));
    auto *title = shown->findChild<ElidedLine *>(u"review-title"_s);
    ASSERT_TRUE(title);
    ASSERT_TRUE(waitUntil([&] { return title->text().endsWith(u'…'); }))
        << title->text().toStdString();
    EXPECT_EQ(title->toolTip(), *row.description);
    const QList<QLabel *> issues = shown->findChildren<QLabel *>();
    int named = 0;
    for (QLabel *issue : issues) {
        if (!issue->objectName().startsWith(u"review-issue-"_s))
            continue;
        ++named;
        // Labels may sit in nested widgets, so the corner is mapped into the row's coordinates
        // before its right edge is compared with the row's width.
        const QRect inRow(issue->mapTo(shown, QPoint()), issue->size());
        EXPECT_LE(inRow.right(), shown->width()) << issue->objectName().toStdString();
    }
    EXPECT_EQ(named, 4) << "no SKU, no price, an unknown kind and a guessed kind";
}

} // namespace reviewrowtest
