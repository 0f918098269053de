// A Brazilian shop set up on the program's own screens takes the first payment of its first
// order by PIX on its Record Payment page: a new company starts with its country's ways of
// being paid.

#include "new_shop_road_fixture.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "support/chosen_payment_method.h"
#include "ui/buttons/button.h"

using namespace Qt::StringLiterals;

namespace newshoproadtest {

TEST_F(NewShopRoad, ABrazilianShopSetUpOnItsScreensTakesAPixPaymentOnItsFirstOrder)
{
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany({ .language = portuguese,
        .typed = u"Avenida Paulista"_s,
        .suggestion = u"br-paulista-1578"_s,
        .city = u"São Paulo"_s }));
    QStringList methods;
    for (const Json &method : get(u"/payment-methods"_s))
        methods.append(QString::fromStdString(method["name"].get<std::string>()));
    EXPECT_TRUE(methods.contains(u"PIX"_s)) << methods.join(u", "_s).toStdString();

    // The shop's first client, an accepted quote of two base cabinets, and its order.
    const QString client = idText(
        post(u"/clients"_s, Json { { "name", "Ana Souza" }, { "email", "ana@souza.br" } }));
    projectId = idText(post(u"/projects"_s,
        Json { { "title", "Cozinha Souza" }, { "client_id", client.toStdString() } }));
    quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "sent" },
            { "currency", "BRL" },
            { "line_items", Json::array({ line("Armário base 60", 2, 1850.75) }) } }));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    const QString orderId = idText(post(u"/orders/from-quote/"_s + quoteId, Json::object()));

    // The order's Record Payment leads to the invoice it billed itself with, whose Record
    // Payment, once the invoice is activated, takes the payment: PIX picked in the list of
    // methods with the mouse.
    open(u"/orders/detail/"_s + orderId, portuguese, QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"orderRecordPayment"_s); }));
    click(u"orderRecordPayment"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/invoices/detail/"_s);
    })) << location().toStdString();
    const QString invoiceId = location().section(u'/', -1);
    // The invoice the order made is a draft until the shop activates it.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    click(u"invoiceActivateButton"_s);
    click(u"invoiceRecordPaymentButton"_s);
    PaymentMethodSelectorField *method = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        method = shown<PaymentMethodSelectorField>(u"paymentMethod"_s);
        return method && shown<ui::TextField>(u"paymentAmount"_s);
    }));
    ASSERT_TRUE(testsupport::choosePaymentMethod(method, u"PIX"_s));
    typeMoney(u"paymentAmount"_s, u"150050"_s);
    click(u"paymentScreenSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/invoices/detail/"_s);
    })) << location().toStdString()
        << " " << notice().toStdString();
    const Json payments = get(u"/invoices/"_s + invoiceId + u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["payment_method"], "PIX") << payments[0].dump();
    EXPECT_EQ(payments[0]["amount"], 1500.5);
}

} // namespace newshoproadtest
