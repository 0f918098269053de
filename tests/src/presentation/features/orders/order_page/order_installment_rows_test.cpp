/*
 * Builds two instalment rows, one with an open callback and one without, then sends real mouse
 * clicks and records which callbacks ran.
 */
#include "presentation/features/orders/order_page/order_plan_card.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace orderinstallmentrowstest {

// A paid instalment opens nothing; an unpaid one opens its own edit, and the gap between rows
// opens none.
TEST(OrderInstallmentRowsView, OnlyTheClickedEditableRowOpens)
{
    QStringList opened;
    // No open callback is set, which is what makes this row inert.
    OrderInstallmentLine paid { .mark = u"check_circle"_s,
        .name = u"Installment 1"_s,
        .struck = true,
        .deposit = u"Deposit"_s,
        .due = u"Jan 15, 2027 • Paid via Cash"_s,
        .amount = u"$250.00"_s };
    OrderInstallmentLine unpaid { .mark = u"radio_button_unchecked"_s,
        .name = u"Installment 2"_s,
        .due = u"Feb 15, 2027"_s,
        .amount = u"$250.00"_s,
        .open = [&opened] { opened.append(u"2"_s); } };
    OrderInstallmentRows rows({ paid, unpaid });
    // Full height keeps both rows inside the widget for the clicks.
    rows.resize(400, rows.sizeHint().height());
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.paintedRowText(0, QAccessible::Name), u"Installment 1, Deposit"_s);
    EXPECT_EQ(rows.paintedRowText(1, QAccessible::Description), u"Feb 15, 2027, $250.00"_s);

    QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(0).center());
    // QRect::bottom() is the last row inside the rectangle: with top 0 and height 40 it is 39, so
    // this clicks at 40, just below the first row.
    QTest::mouseClick(&rows, Qt::LeftButton, {}, QPoint(10, rows.rowRect(0).bottom() + 1));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(1).center());
    EXPECT_EQ(opened, QStringList { u"2"_s });
}

} // namespace orderinstallmentrowstest
