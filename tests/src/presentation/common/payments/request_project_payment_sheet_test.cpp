/*
 * Drives the payment request sheet with mouse clicks over a scripted server, and checks what the
 * user is told and what is sent. The fixture scripts the gateway list and opens the sheet; a test
 * then scripts the reply to the link request, types an amount and presses a button. Replies come
 * in through the event loop, so the tests wait for the sheet to close or for a snack bar before
 * they read the result. Snack bars and the link dialog are looked up from the window, because the
 * sheet may be gone by then.
 */
#include "presentation/common/payments/payment_link_result_dialog.h"
#include "presentation/common/payments/request_project_payment_sheet.h"

#include "payment_fixture.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace requestprojectpaymentsheettest {

using paymentfixture::Json;

// The sheet of project 9 of Ann Lee, over a page of the window.
class PaymentRequest : public paymentfixture::PaymentViewTest {
protected:
    PaymentRequest()
    {
        // Has to be in place before open() below, so that the sheet finds its reply whenever it
        // asks for the gateways.
        answer("GET", u"/payment-gateways"_s, Json::array());
        page = new QWidget(&window);
        sheet = new RequestProjectPaymentSheet(container,
            { .projectId = u"9"_s,
                .clientId = u"3"_s,
                .clientName = u"Ann Lee"_s,
                .mayCharge = true },
            page);
        sheet->open();
    }

    void type(const QString &amount)
    {
        // setText replaces the whole text, so a test can call this again with another amount
        // without clearing the field first.
        auto *field = sheet->findChild<ui::TextField *>(u"requestPaymentAmount"_s);
        field->lineEdit()->setText(amount);
    }
    void press(const QString &name)
    {
        QTest::mouseClick(sheet->findChild<ui::Button *>(name), Qt::LeftButton);
    }
    QString snackText() const
    {
        // Bars of earlier messages may still be children of the window, so the last one in child
        // order is read. With no bar the result is a null string, which compares equal to an empty
        // one.
        const auto bars = window.findChildren<ui::SnackBar *>();
        return bars.isEmpty() ? QString() : bars.last()->message();
    }
    int linkRequests() const { return countOf("POST", u"/projects/9/send-payment-link"_s); }

    QWidget *page;
    // Turns null once the sheet is deleted. The waits therefore test the pointer before
    // isVisible(), and take a deleted sheet as closed just like a hidden one.
    QPointer<RequestProjectPaymentSheet> sheet;
};

struct LinkReplyCase {
    const char *name;
    Json reply;
    const char *snack; // "" when the link dialog shows instead
};

class PaymentLinkReplies : public PaymentRequest,
                           public testing::WithParamInterface<LinkReplyCase> { };

TEST_P(PaymentLinkReplies, CloseTheSheetAndTellWhatWasDone)
{
    const LinkReplyCase &c = GetParam();
    answer("POST", u"/projects/9/send-payment-link"_s, c.reply);
    type(u"150.00"_s);
    press(u"requestPaymentLink"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    const Json body = server.requests().last().json();
    // The whole body is compared as text, so a field beside the amount would fail too. The typed
    // "150.00" has to arrive as a number, not as a string.
    EXPECT_EQ(body.dump(), Json({ { "amount", 150.0 } }).dump());
    // An empty snack text starts with its terminating zero, which is false and leads on to the
    // dialog checks.
    if (*c.snack) {
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return snackText() == QString::fromUtf8(c.snack);
        })) << snackText().toStdString();
        EXPECT_FALSE(window.findChild<PaymentLinkResultDialog *>());
        return;
    }
    PaymentLinkResultDialog *dialog = nullptr;
    // Each poll stores its find in dialog, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (dialog = window.findChild<PaymentLinkResultDialog *>()) != nullptr; }));
    EXPECT_EQ(
        dialog->findChild<QLabel *>(u"paymentLinkText"_s)->text(), u"https://pay.example/i/7"_s);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"paymentLinkSentLine"_s) != nullptr,
        c.reply.value("email_sent", false));
}

// A link takes precedence over the mail: "mailedLink" has both and shows the dialog, while
// "mailedWithoutLink" gets the snack bar. A reply with neither still reports the invoice.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentLinkReplies,
    testing::Values(LinkReplyCase { "mailedWithoutLink", Json { { "email_sent", true } },
                        "Payment link sent to Ann Lee" },
        LinkReplyCase {
            "neither", Json { { "invoice", Json { { "id", "7" } } } }, "Invoice Created" },
        LinkReplyCase { "link", Json { { "pay_link", "https://pay.example/i/7" } }, "" },
        LinkReplyCase { "mailedLink",
            Json { { "pay_link", "https://pay.example/i/7" }, { "email_sent", true } }, "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PaymentRequest, AFailedLinkKeepsTheSheetOpenWithItsInput)
{
    refuse("POST", u"/projects/9/send-payment-link"_s, 422, "The amount is too large.");
    type(u"150.00"_s);
    press(u"requestPaymentLink"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return snackText() == u"The amount is too large."_s;
    })) << snackText().toStdString();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isBusy());
    EXPECT_EQ(sheet->findChild<ui::TextField *>(u"requestPaymentAmount"_s)->text(), u"150.00"_s);
}

TEST_F(PaymentRequest, WhileALinkIsMadeNeitherButtonStartsAgain)
{
    // Scripted on the server itself in order to add a delay, hence the full path and the
    // written-out envelope. The delay keeps the first request pending during the presses below.
    server.script("POST", u"/api/v1/projects/9/send-payment-link"_s,
        testsupport::ScriptedReply::json(
            200, Json { { "success", true }, { "data", Json::object() } })
            .withDelay(300));
    type(u"150.00"_s);
    press(u"requestPaymentLink"_s);
    ASSERT_TRUE(sheet->isBusy());
    press(u"requestPaymentLink"_s);
    press(u"requestPaymentCharge"_s);
    // Calls the method past the buttons, so a disabled button alone would not be enough to keep
    // the count at one.
    sheet->sendPaymentLink();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    EXPECT_EQ(linkRequests(), 1);
}

TEST_F(PaymentRequest, AnEmptyOrZeroAmountAsksAgainAndSendsNothing)
{
    for (const QString &amount : { QString(), u"0.00"_s }) {
        type(amount);
        press(u"requestPaymentLink"_s);
        press(u"requestPaymentCharge"_s);
        EXPECT_FALSE(
            sheet->findChild<ui::TextField *>(u"requestPaymentAmount"_s)->errorText().isEmpty());
    }
    // Lets queued work run first; a request still waiting in the event loop would otherwise be
    // missed by the zero count.
    testsupport::runQueuedWork();
    EXPECT_EQ(linkRequests(), 0);
    EXPECT_TRUE(sheet->isVisible());
}

} // namespace requestprojectpaymentsheettest
