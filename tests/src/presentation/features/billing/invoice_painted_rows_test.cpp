// The invoice page's lines and payments, each painted by one widget: what they lay out, what they
// tell assistive tools, and how a payment's row opens it.

#include "presentation/features/billing/invoice_page/invoice_line_rows.h"
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"

#include "ui/theme.h"

#include <QAccessibleActionInterface>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace invoicepaintedrowstest {

const QString kLong = u"Shaker base cabinet with two drawers, soft close hinges and a maple "
                      u"interior finished to match the island"_s;

QList<InvoiceLineRow> lines()
{
    return { { .description = u"Sink base"_s,
                 .quantity = u"12 × $180.00"_s,
                 .price = u"$180.00"_s,
                 .amount = u"$360.00"_s,
                 .taxable = true },
        { .description = kLong,
            .quantity = u"4 × $95.50"_s,
            .price = u"$95.50"_s,
            .amount = u"$95.50"_s,
            .taxable = false } };
}

InvoiceLineLook look(bool narrow, bool indented)
{
    return { .narrow = narrow,
        .indented = indented,
        .taxableTip = u"Taxable"_s,
        .untaxedTip = u"Non-taxable"_s };
}

struct LinesCase {
    const char *name;
    bool narrow;
    bool indented;
    int width;
};

class InvoiceLineRowsLayout : public testing::TestWithParam<LinesCase> { };

// A description too long for its room wraps onto lines that each fit it, every word kept; the
// rows grow with it and stand one under the other; the tax mark stays inside its row.
TEST_P(InvoiceLineRowsLayout, WrapsALongDescriptionWithinItsRoom)
{
    const LinesCase &c = GetParam();
    InvoiceLineRows rows(lines(), look(c.narrow, c.indented));
    rows.resize(c.width, rows.heightForWidth(c.width));
    const QStringList wrapped = rows.descriptionLines(1);
    ASSERT_GT(wrapped.size(), 1);
    EXPECT_EQ(wrapped.join(u' '), kLong);
    const QFontMetrics metrics(ui::theme().font(ui::theme().text.bodyMedium));
    const int room = c.narrow ? rows.width() : rows.taxMarkRect(1).left();
    for (const QString &line : wrapped)
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
    EXPECT_EQ(rows.descriptionLines(0), QStringList { u"Sink base"_s });
    EXPECT_GT(rows.rowRect(1).height(), rows.rowRect(0).height());
    EXPECT_GT(rows.rowRect(1).top(), rows.rowRect(0).bottom());
    EXPECT_EQ(rows.height(), rows.rowRect(1).bottom() + 1);
    EXPECT_GT(rows.heightForWidth(c.width / 2), rows.heightForWidth(c.width));
    // A narrow line's quantity, before its tax mark, shows whole where the row has room for it.
    if (c.narrow) {
        const QFontMetricsF small(ui::theme().font(ui::theme().text.bodySmall));
        for (int index = 0; index < rows.rowCount(); ++index)
            EXPECT_GE(rows.taxMarkRect(index).left() - ui::theme().spacing.xs,
                small.horizontalAdvance(rows.row(index).quantity))
                << rows.row(index).quantity.toStdString();
    }
    for (int index = 0; index < rows.rowCount(); ++index) {
        EXPECT_TRUE(rows.rowRect(index).contains(rows.taxMarkRect(index))) << index;
        EXPECT_EQ(rows.rowAt(rows.rowRect(index).center()), index);
    }
}

INSTANTIATE_TEST_SUITE_P(InvoiceLineRows, InvoiceLineRowsLayout,
    testing::Values(LinesCase { "wide", false, false, 640 },
        LinesCase { "wideUnderAHeading", false, true, 640 },
        LinesCase { "narrow", true, false, 300 }),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

// The tax mark tells in its tip whether the line is taxed; away from it no tip shows.
TEST(InvoiceLineRows, TheTaxMarksTipTellsWhetherTheLineIsTaxed)
{
    InvoiceLineRows rows(lines(), look(false, false));
    rows.resize(640, rows.heightForWidth(640));
    rows.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows));
    // The tip shown there; none where the widget leaves the event to its parent.
    const auto tipAt = [&rows](QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, rows.mapToGlobal(point));
        QApplication::sendEvent(&rows, &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(rows.taxMarkRect(0).center()), u"Taxable"_s);
    EXPECT_EQ(tipAt(rows.taxMarkRect(1).center()), u"Non-taxable"_s);
    EXPECT_EQ(tipAt(QPoint(2, rows.rowRect(0).center().y())), QString());
    QToolTip::hideText();
}

// Each line is an item named by its description, described by its figures and its tax.
TEST(InvoiceLineRows, EachLineIsAnAccessibleItem)
{
    InvoiceLineRows rows(lines(), look(false, false));
    rows.resize(640, rows.heightForWidth(640));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&rows);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface *first = list->child(0);
    EXPECT_EQ(first->text(QAccessible::Name), u"Sink base"_s);
    EXPECT_EQ(first->text(QAccessible::Description), u"12 × $180.00, $180.00, $360.00, Taxable"_s);
    EXPECT_EQ(list->child(1)->text(QAccessible::Description),
        u"4 × $95.50, $95.50, $95.50, Non-taxable"_s);
    EXPECT_EQ(list->indexOfChild(first), 0);
    EXPECT_EQ(list->child(2), nullptr);
}

class InvoicePaymentRowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        QList<InvoicePaymentLine> made;
        for (const char *id : { "p1", "p2", "p3" })
            made << InvoicePaymentLine { .id = QString::fromLatin1(id),
                .method = u"cash"_s,
                .methodText = u"Cash"_s,
                .deposit = QString::fromLatin1(id) == u"p2"_s ? u"Deposit"_s : QString(),
                .date = u"Mar 10, 2026"_s,
                .amount = u"$500.00"_s,
                .status = u"Completed"_s,
                .statusColor = Qt::darkGreen };
        rows = std::make_unique<InvoicePaymentRows>(
            made, [this](const QString &id) { opened << id; });
        rows->resize(480, rows->sizeHint().height());
        rows->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rows.get()));
    }

    void TearDown() override { rows.reset(); }

    std::unique_ptr<InvoicePaymentRows> rows;
    QStringList opened;
};

// A click opens the payment of the row it lands on; a press that leaves its row opens none.
TEST_F(InvoicePaymentRowsTest, AClickOpensThePaymentOfItsRow)
{
    EXPECT_EQ(rows->height(), rows->rowRect(2).bottom() + 1);
    QTest::mouseClick(rows.get(), Qt::LeftButton, {}, rows->rowRect(1).center());
    EXPECT_EQ(opened, QStringList { u"p2"_s });
    QTest::mousePress(rows.get(), Qt::LeftButton, {}, rows->rowRect(0).center());
    QTest::mouseRelease(rows.get(), Qt::LeftButton, {}, rows->rowRect(2).center());
    EXPECT_EQ(opened, QStringList { u"p2"_s });
}

// From the keyboard: Tab reaches the first row and goes on row by row, Shift+Tab back, the arrows
// move too, and Enter or Space opens the row reached.
TEST_F(InvoicePaymentRowsTest, TheKeyboardGoesFromRowToRowAndOpensOne)
{
    rows->activateWindow();
    rows->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows->hasFocus(); }));
    EXPECT_EQ(rows->currentRow(), 0);
    QTest::keyClick(rows.get(), Qt::Key_Tab);
    EXPECT_EQ(rows->currentRow(), 1);
    QTest::keyClick(rows.get(), Qt::Key_Return);
    QTest::keyClick(rows.get(), Qt::Key_Down);
    QTest::keyClick(rows.get(), Qt::Key_Down);
    QTest::keyClick(rows.get(), Qt::Key_Space);
    QTest::keyClick(rows.get(), Qt::Key_Backtab);
    QTest::keyClick(rows.get(), Qt::Key_Up);
    QTest::keyClick(rows.get(), Qt::Key_Enter);
    EXPECT_EQ(opened, (QStringList { u"p2"_s, u"p3"_s, u"p1"_s }));
    QTest::keyClick(rows.get(), Qt::Key_Tab);
    QTest::keyClick(rows.get(), Qt::Key_Tab);
    EXPECT_EQ(rows->currentRow(), 2);
}

// Each row is a button named by its method and deposit mark, described by its date, amount and
// status; pressing it opens its payment.
TEST_F(InvoicePaymentRowsTest, EachRowIsAnAccessibleButtonThatOpensItsPayment)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(rows.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface *second = list->child(1);
    EXPECT_EQ(second->role(), QAccessible::Button);
    EXPECT_EQ(second->text(QAccessible::Name), u"Cash, Deposit"_s);
    EXPECT_EQ(second->text(QAccessible::Description), u"Mar 10, 2026, $500.00, Completed"_s);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), u"Cash"_s);
    EXPECT_EQ(second->rect().size(), rows->rowRect(1).size());
    QAccessibleActionInterface *press = second->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, QStringList { u"p2"_s });
}

} // namespace invoicepaintedrowstest
