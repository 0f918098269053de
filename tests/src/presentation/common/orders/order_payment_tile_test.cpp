#include "l10n/app_localizations.h"
#include "presentation/common/orders/order_payment_tile.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace Qt::StringLiterals;

namespace orderpaymenttiletest {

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

TEST(OrderPaymentTileView, HidesTheAmountAndMarksTheDeposit)
{
    PaymentRecord payment = orderPayment("cash", std::nullopt, std::nullopt, false);
    payment.isDeposit = true;
    OrderPaymentTile hidden(
        payment, { .money = [](double) { return u"$250.00"_s; }, .showMoney = false });
    EXPECT_EQ(hidden.findChild<QLabel *>(u"orderPaymentAmount"_s)->text(), u"***"_s);
    EXPECT_TRUE(hidden.findChild<QWidget *>(u"orderPaymentDeposit"_s));
    EXPECT_EQ(hidden.findChild<QLabel *>(u"orderPaymentDate"_s)->text(), u"2026-05-04"_s);
    payment.isDeposit = false;
    OrderPaymentTile shown(payment, { .money = [](double) { return u"$250.00"_s; } });
    EXPECT_EQ(shown.findChild<QLabel *>(u"orderPaymentAmount"_s)->text(), u"$250.00"_s);
    EXPECT_FALSE(shown.findChild<QWidget *>(u"orderPaymentDeposit"_s));
}

} // namespace orderpaymenttiletest
