/*
 * Checks how payments of an order are put into words and rows. A table test compares the details
 * line and the icon for several payment methods. The second test builds the rows widget without
 * showing it, reads its texts and geometry, sends it context menu events directly, and then builds
 * another with amounts visible.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/orders/order_payment_tile.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace orderpaymenttiletest {

// Fills the fields under test from the arguments and fixes id, amount and date; a test needing two
// distinct payments overwrites those afterwards.
PaymentRecord orderPayment(const char *method, std::optional<QString> reference,
    std::optional<qint64> instalment, bool viaQuickBooks)
{
    PaymentRecord payment;
    payment.id = u"pay1"_s;
    payment.amount = 250;
    payment.method = QString::fromLatin1(method);
    payment.reference = std::move(reference);
    payment.installmentNumber = instalment;
    payment.viaQuickBooks = viaQuickBooks;
    payment.date = u"2026-05-04"_s;
    return payment;
}

struct DetailsCase {
    const char *name;
    PaymentRecord payment;
    // Read as UTF-8 because the bullet between the parts is not a Latin-1 character; the icon name
    // is plain ASCII.
    const char *details;
    const char *icon;
};

class OrderPaymentDetails : public testing::TestWithParam<DetailsCase> { };

TEST_P(OrderPaymentDetails, JoinMethodReferenceAndInstalment)
{
    const AppLocalizations en(u"en"_s);
    EXPECT_EQ(orderPaymentDetails(GetParam().payment, en), QString::fromUtf8(GetParam().details));
    EXPECT_EQ(
        orderPaymentMethodIcon(GetParam().payment.method), QString::fromLatin1(GetParam().icon));
}

// Parts that are absent leave no bullet behind. The empty reference of the last case is dropped
// just like a missing one, so "wire" stands alone; as an unknown method it keeps its raw name and
// gets the general "payment" icon.
INSTANTIATE_TEST_SUITE_P(Table, OrderPaymentDetails,
    testing::Values(DetailsCase { "pixThroughQuickBooks", orderPayment("pix", u"A1"_s, 2, true),
                        "PIX • via QuickBooks • A1 • Installment 2", "qr_code" },
        DetailsCase { "withoutReference", orderPayment("check", std::nullopt, std::nullopt, false),
            "Check", "receipt" },
        DetailsCase { "debitCard", orderPayment("debit_card", std::nullopt, 1, false),
            "Debit Card • Installment 1", "credit_card" },
        DetailsCase {
            "unknownMethod", orderPayment("wire", u""_s, std::nullopt, false), "wire", "payment" }),
    [](const auto &info) { return std::string(info.param.name); });

// Two payments in one widget: each row reads its own amount, details, deposit mark and date, and
// a right click holds the payment under the pointer.
TEST(OrderPaymentRowsView, EachRowShowsAndHoldsItsOwnPayment)
{
    PaymentRecord deposit = orderPayment("cash", std::nullopt, std::nullopt, false);
    deposit.isDeposit = true;
    PaymentRecord second = orderPayment("pix", u"A1"_s, 2, true);
    second.id = u"pay2"_s;
    second.amount = 75;
    second.date = u"2026-06-01"_s;
    // Collects the ids passed to onHold; it is declared before the widget whose callback refers to
    // it, so it outlives that widget.
    QStringList held;
    // A money formatter is given although amounts are hidden, so the "***" below proves that
    // showMoney wins over it.
    OrderPaymentRows hidden({ deposit, second },
        { .money = [](double) { return u"$250.00"_s; },
            .showMoney = false,
            .onHold = [&held](const PaymentRecord &payment) { held.append(payment.id); } });
    // The widget is never shown, so no layout sizes it; the row rectangles used below need a real
    // width and height.
    hidden.resize(480, hidden.sizeHint().height());
    ASSERT_EQ(hidden.rowCount(), 2);
    EXPECT_EQ(hidden.amountText(0), u"***"_s);
    EXPECT_EQ(hidden.depositText(0), u"Deposit"_s);
    EXPECT_EQ(hidden.depositText(1), QString());
    EXPECT_EQ(hidden.detailsText(1), u"PIX • via QuickBooks • A1 • Installment 2"_s);
    // The description joins details, deposit mark and date, and leaves out the amount, which is
    // the row's accessible name.
    EXPECT_EQ(hidden.paintedRowText(0, QAccessible::Description), u"Cash, Deposit, 2026-05-04"_s);
    EXPECT_EQ(hidden.paintedRowText(1, QAccessible::Description),
        u"PIX • via QuickBooks • A1 • Installment 2, 2026-06-01"_s);
    EXPECT_LT(hidden.rowRect(0).bottom(), hidden.rowRect(1).top());
    EXPECT_EQ(hidden.rowAt(hidden.rowRect(1).center()), 1);
    // The rows have a gap between them, and the first pixel below row 0 belongs to neither, which
    // gives -1.
    EXPECT_EQ(hidden.rowAt(QPoint(10, hidden.rowRect(0).bottom() + 1)), -1);

    QContextMenuEvent onSecond(QContextMenuEvent::Mouse, hidden.rowRect(1).center());
    QCoreApplication::sendEvent(&hidden, &onSecond);
    // A click in the gap must hold nothing: after both events the list contains the second
    // payment's id once and no more.
    QContextMenuEvent between(QContextMenuEvent::Mouse, QPoint(10, hidden.rowRect(0).bottom() + 1));
    QCoreApplication::sendEvent(&hidden, &between);
    EXPECT_EQ(held, QStringList { u"pay2"_s });

    // Neither showMoney nor onHold is given, so this one runs on the defaults, with amounts
    // visible: 75 with two decimals becomes "$75.00".
    OrderPaymentRows shown({ second },
        { .money = [](double value) { return u"$"_s + QString::number(value, 'f', 2); } });
    EXPECT_EQ(shown.amountText(0), u"$75.00"_s);
    EXPECT_EQ(shown.paintedRowText(0, QAccessible::Name), u"$75.00"_s);
}

} // namespace orderpaymenttiletest
