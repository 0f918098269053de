/*
 * Feeds a review of 3000 generated rows to the list, scrolls deep into it, then hands over the
 * same rows with one unticked and expects the scroll bar not to move. The index list passed as the
 * last argument names every row, so both calls show the full set.
 */
#include "presentation/features/catalog/import/review_list.h"

#include "support/wait.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reviewlisttest {

using testsupport::waitUntil;

QList<ImportRow> manyRows(int count)
{
    QList<ImportRow> rows;
    for (int i = 0; i < count; ++i) {
        ImportRow row;
        row.sku = u"B"_s + QString::number(i);
        row.kind = u"base"_s;
        row.listPrice = 100 + i;
        row.lineNo = i + 2;
        rows.append(row);
    }
    return rows;
}

QList<qsizetype> everyRow(const QList<ImportRow> &rows)
{
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < rows.size(); ++i)
        shown.append(i);
    return shown;
}

// A row unticked far down a long price list leaves the review where the user was.
TEST(ReviewList, ShowingTheRowsAgainKeepsTheListWhereItWasScrolled)
{
    QWidget window;
    window.resize(600, 700);
    QList<ImportRow> rows = manyRows(3000);
    auto *list = new ReviewList([] {}, &window);
    list->resize(window.size());
    list->showRows(rows, reviewRows(rows), {}, everyRow(rows));
    window.show();
    QScrollBar *bar = list->verticalScrollBar();
    // A scroll bar clamps a value to its current maximum, so 40000 is set again on each poll until
    // the range has grown far enough to hold it.
    ASSERT_TRUE(waitUntil([&] {
        bar->setValue(40000);
        return bar->value() == 40000;
    }));
    ASSERT_TRUE(
        waitUntil([&] { return list->findChild<QWidget *>(u"review-row-0"_s) == nullptr; }));
    // The bound of 60 price labels against 3000 rows fails if widgets are built for rows far from
    // the view.
    EXPECT_LT(list->findChildren<QLabel *>(u"review-price"_s).size(), 60);

    rows[600].included = false;
    list->showRows(rows, reviewRows(rows), {}, everyRow(rows));
    EXPECT_EQ(bar->value(), 40000);
}

} // namespace reviewlisttest
