/*
 * Covers a refund from the limits on its amount to the dialog, the requests it sends and the
 * message at the end. Two tables check the plain rules for the amount and the route, and the
 * RefundFlow tests run showRefundPaymentDialog against a scripted server. There start() launches
 * the flow and waits for its dialog, refundTyped() enters an amount and confirms, and outcome()
 * waits for the answer: none if the flow was abandoned, true if the refund was recorded, false if
 * a step failed. On the QuickBooks charge route the money goes back first and the recording
 * follows, so several tests deal with one step passing without the other.
 */
#include "presentation/common/payments/refund_payment_flow.h"

#include "data/models/accounting/qb_payment_transaction.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/payments/refund_rules.h"

#include "payment_fixture.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace refundpaymenttest {

using paymentfixture::Json;

// A refund of nullopt means the typed amount must be refused. The earlier refund comes last with a
// default, so that most cases can leave it out.
struct BoundCase {
    const char *name;
    double paymentAmount;
    QString typed;
    std::optional<double> refund;
    double refundedBefore = 0;
};

class RefundBounds : public testing::TestWithParam<BoundCase> { };

TEST_P(RefundBounds, AcceptsOneCentUpToWhatIsLeftToRefundInWholeCents)
{
    const BoundCase &c = GetParam();
    Payment payment;
    payment.amount = c.paymentAmount;
    payment.refundedAmount = c.refundedBefore;
    // The ceiling is held in whole cents, so the comparison at the limit does not hinge on how a
    // difference such as 80.25 - 20.05 comes out in binary.
    EXPECT_EQ(refundAmountFromText(c.typed, refundCeilingCents(payment)), c.refund);
}

// With 20.05 of 80.25 already refunded, 60.20 is left: that amount is accepted and 60.21 is not. A
// payment of -50 counts by its size, so its ceiling is 50.00. Once everything has been refunded,
// even one cent is refused.
INSTANTIATE_TEST_SUITE_P(Cents, RefundBounds,
    testing::Values(BoundCase { "oneCent", 50, u"0.01"_s, 0.01 },
        BoundCase { "wholeAmount", 50, u"50.00"_s, 50.0 },
        BoundCase { "oneCentMore", 50, u"50.01"_s, std::nullopt },
        BoundCase { "zero", 50, u"0.00"_s, std::nullopt },
        BoundCase { "negativePaymentGivesItsSize", -50, u"50.00"_s, 50.0 },
        BoundCase { "negativePaymentCeiling", -50, u"50.01"_s, std::nullopt },
        BoundCase { "ceilingRoundsHalfCentsUp", 10.005, u"10.01"_s, 10.01 },
        // Held in binary just below 1.005: the half as written still rounds up.
        BoundCase { "ceilingReadsTheAmountAsWritten", 1.005, u"1.01"_s, 1.01 },
        BoundCase { "whatIsLeftAfterAPartRefund", 80.25, u"60.20"_s, 60.2, 20.05 },
        BoundCase { "oneCentMoreThanIsLeft", 80.25, u"60.21"_s, std::nullopt, 20.05 },
        BoundCase { "nothingLeftOfARefundedPayment", 80.25, u"0.01"_s, std::nullopt, 80.25 }),
    [](const auto &info) { return std::string(info.param.name); });

// Builds a completed card payment in which only the gateway, the two ids and the amount vary; the
// first three are what the route is chosen by.
Payment payment(std::optional<QString> gateway, std::optional<QString> transactionId,
    std::optional<QString> quickbooksId, double amount = 50)
{
    Payment p;
    p.id = u"p1"_s;
    p.companyId = u"5"_s;
    p.amount = amount;
    p.paymentMethod = u"card"_s;
    p.status = PaymentStatus::Completed;
    p.gateway = std::move(gateway);
    p.transactionId = std::move(transactionId);
    p.quickbooksPaymentId = std::move(quickbooksId);
    p.paymentDate = *DateTime::parse(u"2026-05-01T10:00:00Z");
    p.createdAt = p.paymentDate;
    p.updatedAt = p.paymentDate;
    return p;
}

struct RouteCase {
    const char *name;
    Payment payment;
    RefundRoute route;
};

class RefundRoutes : public testing::TestWithParam<RouteCase> { };

TEST_P(RefundRoutes, ChoosesMerchantQuickBooksChargeOrRecordOnly)
{
    EXPECT_EQ(refundRouteOf(GetParam().payment), GetParam().route);
}

// A QuickBooks id on a payment from another gateway, or from none, leads to the QuickBooks charge.
// For the QuickBooks gateway the transaction id decides: equal to the QuickBooks id, "qb-9" in
// both places, it means record only, while a charge id of its own goes through payments. An empty
// QuickBooks id counts as no link.
INSTANTIATE_TEST_SUITE_P(Payments, RefundRoutes,
    testing::Values(
        RouteCase { "plain", payment(u"stripe"_s, u"ch_1"_s, {}), RefundRoute::payments },
        RouteCase { "importedFromQuickBooks", payment(u"QuickBooks"_s, u"qb-9"_s, u"qb-9"_s),
            RefundRoute::recordOnly },
        RouteCase { "chargeLinkedToQuickBooks", payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s),
            RefundRoute::quickBooksCharge },
        RouteCase { "noGatewayButLinked", payment({}, u"ch_1"_s, u"qb-9"_s),
            RefundRoute::quickBooksCharge },
        RouteCase { "quickBooksGatewayOwnCharge", payment(u"quickbooks"_s, u"ch_1"_s, u"qb-9"_s),
            RefundRoute::payments },
        RouteCase {
            "emptyQuickBooksId", payment(u"stripe"_s, u"ch_1"_s, u""_s), RefundRoute::payments }),
    [](const auto &info) { return std::string(info.param.name); });

// The refund flow against the scripted server: the QuickBooks charge refund and the recording.
class RefundFlow : public paymentfixture::PaymentViewTest {
protected:
    // The page is a child of the window, so a test can delete it while the window and its snack
    // bars live on.
    RefundFlow() { page = new QWidget(&window); }

    void start(const Payment &p, QWidget *context = nullptr)
    {
        auto outcome = result;
        // The lambda captures nothing on purpose. Parameters are copied into the coroutine's frame
        // and last as long as it does, whereas captures would be gone with this local lambda once
        // start() returns, with the coroutine still suspended.
        auto run
            = [](QCoro::Task<std::optional<bool>> task,
                  std::shared_ptr<std::optional<std::optional<bool>>> out) -> QCoro::Task<void> {
            *out = co_await std::move(task);
        };
        QWidget *owner = context ? context : page;
        running.emplace_back(run(showRefundPaymentDialog(owner, container, p), outcome));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return owner->window()->findChild<RefundPaymentDialog *>() != nullptr; }));
        // Searched from the window, not the owner, as the dialog can outlive the page that asked
        // for it.
        dialog = owner->window()->findChild<RefundPaymentDialog *>();
        testsupport::runQueuedWork();
    }
    // Select-all and Backspace remove the prefilled amount, which the new digits would otherwise
    // join. Digits fill up from the cents, so "5000" stands for 50.00 and "1000" for 10.00.
    void refundTyped(const QString &amount)
    {
        auto *field = dialog->findChild<ui::TextField *>(u"refundAmountField"_s);
        field->lineEdit()->selectAll();
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), amount);
        QTest::mouseClick(dialog->findChild<ui::Button *>(u"refundConfirm"_s), Qt::LeftButton);
    }
    // The outer optional tells whether the flow has ended, the inner one holds its answer. After a
    // timeout this also returns nullopt, the same as an abandoned refund, so the expectation on
    // the wait is what tells the two apart.
    std::optional<bool> outcome()
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return result->has_value(); }));
        return result->value_or(std::nullopt);
    }
    QString snackText() const
    {
        const auto bars = window.findChildren<ui::SnackBar *>();
        return bars.isEmpty() ? QString() : bars.last()->message();
    }
    void answerRecorded(double refunded)
    {
        Payment recorded = payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s);
        recorded.refundedAmount = refunded;
        answer("POST", u"/payments/p1/refund"_s, Json { { "payment", recorded.toJson() } });
    }
    // The transaction is left at its defaults; the test about the card fee scripts its own with
    // the amounts filled in.
    void answerQuickBooksRefunded()
    {
        QbPaymentTransaction transaction;
        answer("POST", u"/quickbooks/payments/refund/ch_1"_s,
            Json { { "transaction", transaction.toJson() } });
    }

    QWidget *page;
    RefundPaymentDialog *dialog = nullptr;
    // Shared with the coroutine, which writes its answer here and keeps the storage alive by
    // itself.
    std::shared_ptr<std::optional<std::optional<bool>>> result
        = std::make_shared<std::optional<std::optional<bool>>>();
    // Holds the started tasks for the length of the test, as start() returns long before they
    // finish.
    std::vector<QCoro::Task<void>> running;
};

TEST_F(RefundFlow, CancelSendsNothingAndAnswersNone)
{
    start(payment(u"stripe"_s, u"ch_1"_s, {}));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"refundCancel"_s), Qt::LeftButton);
    EXPECT_EQ(outcome(), std::nullopt);
    // Looks at requests of every kind: cancelling must not even cause a read.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RefundFlow, PageClosedWhileAskingEndsWithoutAnswerOrRequest)
{
    start(payment(u"stripe"_s, u"ch_1"_s, {}));
    // The dialog stays usable after this, so the refund can still be confirmed. The flow has to
    // notice that its page is gone and stop before it sends anything.
    delete page;
    refundTyped(u"1000"_s);
    EXPECT_EQ(outcome(), std::nullopt);
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), 0);
}

TEST_F(RefundFlow, WindowClosedWhileAskingEndsTheWait)
{
    // Needs a window of its own, because deleting it takes the dialog along and the fixture still
    // needs the other one. The pointer in dialog is dead after that, so only the outcome is
    // checked.
    auto *other = new QWidget;
    new LocalizationScope(other, QLocale(QLocale::English, QLocale::UnitedStates));
    other->resize(800, 600);
    other->show();
    start(payment(u"stripe"_s, u"ch_1"_s, {}), other);
    delete other;
    EXPECT_EQ(outcome(), std::nullopt);
}

TEST_F(RefundFlow, AmountAboveThePaymentIsRefusedInTheDialog)
{
    // The negative amount is offered as 50.00, so "5001", read as 50.01, is one cent too much.
    start(payment(u"stripe"_s, u"ch_1"_s, {}, -50));
    EXPECT_EQ(dialog->findChild<ui::TextField *>(u"refundAmountField"_s)->text(), u"50.00"_s);
    refundTyped(u"5001"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(snackText(), u"Enter a valid amount"_s);
    // The refusal leaves the same dialog open, and the second attempt goes through it. The count
    // of one below shows that the first sent nothing.
    answerRecorded(50);
    refundTyped(u"5000"_s);
    EXPECT_EQ(outcome(), std::optional(true));
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), 1);
    EXPECT_EQ(server.requests().last().json()["amount"], 50.0);
    EXPECT_EQ(snackText(), u"Refund processed"_s);
}

TEST_F(RefundFlow, PartlyRefundedPaymentOffersOnlyWhatIsLeft)
{
    Payment partly = payment(u"stripe"_s, u"ch_1"_s, {}, 80.25);
    partly.refundedAmount = 20.05;
    partly.status = PaymentStatus::PartiallyRefunded;
    start(partly);
    // 80.25 less the 20.05 already refunded; "6021" then asks for one cent more than that.
    EXPECT_EQ(dialog->findChild<ui::TextField *>(u"refundAmountField"_s)->text(), u"60.20"_s);
    refundTyped(u"6021"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), 0);
}

TEST_F(RefundFlow, ImportedPaymentIsOnlyRecordedAndSaysSo)
{
    // Both ids are the same, which makes this a record-only refund: the notice is shown up front,
    // and no request goes to the QuickBooks refund path.
    start(payment(u"quickbooks"_s, u"qb-9"_s, u"qb-9"_s));
    EXPECT_TRUE(dialog->findChild<QLabel *>(u"refundMerchantNotice"_s));
    answerRecorded(20);
    refundTyped(u"2000"_s);
    EXPECT_EQ(outcome(), std::optional(true));
    EXPECT_EQ(countOf("POST", u"/quickbooks/payments/refund/qb-9"_s), 0);
    EXPECT_EQ(snackText(), u"Refund recorded. No money was moved."_s);
}

TEST_F(RefundFlow, QuickBooksChargeIsRefundedFirstThenRecorded)
{
    answerQuickBooksRefunded();
    answerRecorded(50);
    // The blanks around the charge id must not reach the path of the request, which ends in plain
    // ch_1.
    start(payment(u"stripe"_s, u" ch_1 "_s, u"qb-9"_s));
    refundTyped(u"5000"_s);
    EXPECT_EQ(outcome(), std::optional(true));
    QStringList posted;
    // Keeps the posts in the order they arrived, since here the order is what counts.
    for (const auto &request : server.requests()) {
        if (request.method == "POST")
            posted.append(request.path);
    }
    EXPECT_EQ(posted,
        (QStringList {
            u"/api/v1/quickbooks/payments/refund/ch_1"_s, u"/api/v1/payments/p1/refund"_s }))
        << "the charge first, with its id trimmed";
}

// The card was charged the payment and its card fee: the fee went back with the money, which the
// answer says. The payment records what of it was its own, and the user is told of the fee.
TEST_F(RefundFlow, ACardFeeGivenBackIsSaidAndNotRecordedOnThePayment)
{
    QbPaymentTransaction transaction;
    // Of the 51.50 returned, 1.50 is the fee, which leaves the 50.00 that was typed and that the
    // recording must carry.
    transaction.amount = 51.5;
    transaction.feeRefunded = 1.5;
    answer("POST", u"/quickbooks/payments/refund/ch_1"_s,
        Json { { "transaction", transaction.toJson() } });
    answerRecorded(50);
    start(payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s));
    refundTyped(u"5000"_s);
    EXPECT_EQ(outcome(), std::optional(true));
    EXPECT_EQ(server.requests().last().json()["amount"], 50.0);
    EXPECT_EQ(snackText(),
        u"Refund processed: $51.50 went back to the card, $1.50 of it the card fee."_s);
}

// The last field counts the recording requests sent, so a recording the server refused still
// counts as one.
struct FailureCase {
    const char *name;
    std::optional<QString> transactionId;
    int quickBooksStatus; // 0: not scripted
    const char *quickBooksMessage;
    int recordStatus; // 0: not scripted
    QString snack;
    int refundsRecorded;
};

class RefundFailures : public RefundFlow, public testing::WithParamInterface<FailureCase> { };

TEST_P(RefundFailures, StopBeforeRecordingWhatDidNotHappen)
{
    const FailureCase &c = GetParam();
    // A status of 200 scripts a success, any other non-zero status a refusal, and 0 nothing at
    // all, for cases that must never reach this request.
    if (c.quickBooksStatus == 200)
        answerQuickBooksRefunded();
    else if (c.quickBooksStatus)
        refuse(
            "POST", u"/quickbooks/payments/refund/ch_1"_s, c.quickBooksStatus, c.quickBooksMessage);
    if (c.recordStatus)
        refuse("POST", u"/payments/p1/refund"_s, c.recordStatus, "The refund must be above zero.");
    // Without a charge id the QuickBooks id is empty too, which sends the case down the payments
    // route; the other cases take the QuickBooks charge route.
    start(payment(u"stripe"_s, c.transactionId, c.transactionId ? u"qb-9"_s : QString()));
    refundTyped(u"1000"_s);
    EXPECT_EQ(outcome(), std::optional(false));
    EXPECT_EQ(snackText(), c.snack);
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), c.refundsRecorded);
}

// A charge id of blanks is caught before any request. A declined charge shows the server's own
// message and is not recorded. In the last case the QuickBooks step does not apply, so the
// recording is sent and its refusal is what the user sees.
INSTANTIATE_TEST_SUITE_P(Injected, RefundFailures,
    testing::Values(
        FailureCase { "missingChargeId", u"  "_s, 0, "", 0,
            u"This payment cannot be refunded in QuickBooks: it has no charge ID."_s, 0 },
        FailureCase { "declined", u"ch_1"_s, 402, "Card closed", 0, u"Card closed"_s, 0 },
        FailureCase {
            "recordRefused", std::nullopt, 0, "", 422, u"The refund must be above zero."_s, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RefundFlow, RefundPassedRecordingFailedOffersToRecordAgainWithoutRefundingTwice)
{
    answerQuickBooksRefunded();
    // The money has already gone back at this point and only the recording fails, hence a message
    // of its own and a button in place of the plain error.
    refuse("POST", u"/payments/p1/refund"_s, 500, "Server error");
    start(payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s));
    refundTyped(u"5000"_s);
    EXPECT_EQ(outcome(), std::optional(false));
    EXPECT_EQ(snackText(),
        u"The money was returned in QuickBooks, but the refund is not recorded here."_s);
    auto *again = window.findChildren<ui::SnackBar *>().last()->findChild<ui::Button *>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), u"Record again"_s);

    // The payment shows no refund yet: the retry records it, and only it.
    Payment unrefunded = payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s);
    // The retry reads the payment first, to see whether the refund is already on it. Here it is
    // not, so a second recording follows, while the charge refund stays at one.
    answer("GET", u"/payments/p1"_s, unrefunded.toJson());
    answerRecorded(50);
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return snackText() == u"Refund processed"_s; }));
    EXPECT_EQ(countOf("POST", u"/quickbooks/payments/refund/ch_1"_s), 1);
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), 2);
}

TEST_F(RefundFlow, RetryAfterALostAnswerDoesNotRecordTheRefundAgain)
{
    answerQuickBooksRefunded();
    // The connection ends without a reply, so the client cannot tell whether the refund was
    // recorded.
    server.script("POST", u"/api/v1/payments/p1/refund"_s, testsupport::ScriptedReply::drop());
    start(payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s));
    refundTyped(u"5000"_s);
    EXPECT_EQ(outcome(), std::optional(false));
    auto *again = window.findChildren<ui::SnackBar *>().last()->findChild<ui::Button *>();
    ASSERT_TRUE(again);
    // Taken before the retry, so that the later comparison measures what the retry itself sends.
    const int recordingsSent = countOf("POST", u"/payments/p1/refund"_s);

    // The server had recorded it before the connection dropped.
    Payment recorded = payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s);
    // The payment now shows the full 50 as refunded, so the retry reports success after a single
    // read and sends no further recording.
    recorded.refundedAmount = 50;
    answer("GET", u"/payments/p1"_s, recorded.toJson());
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return snackText() == u"Refund processed"_s; }));
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), recordingsSent);
    EXPECT_EQ(countOf("GET", u"/payments/p1"_s), 1);
    EXPECT_EQ(countOf("POST", u"/quickbooks/payments/refund/ch_1"_s), 1);
}

TEST_F(RefundFlow, RefundPassedInQuickBooksIsRecordedEvenWhenThePageClosed)
{
    QbPaymentTransaction transaction;
    // Scripted directly for the sake of the delay, so the full path and the data envelope are
    // written out here.
    server.script("POST", u"/api/v1/quickbooks/payments/refund/ch_1"_s,
        testsupport::ScriptedReply::json(
            200, Json { { "data", { { "transaction", transaction.toJson() } } } })
            .withDelay(300));
    answerRecorded(50);
    start(payment(u"stripe"_s, u"ch_1"_s, u"qb-9"_s));
    refundTyped(u"5000"_s);
    // Once the request has arrived, the 300 ms delay leaves time to delete the page before the
    // reply. Unlike a page closed while the dialog is still asking, the refund is under way by
    // now, so it has to be recorded and answered with true.
    ASSERT_TRUE(server.waitForRequests(1));
    delete page;
    EXPECT_EQ(outcome(), std::optional(true));
    EXPECT_EQ(countOf("POST", u"/payments/p1/refund"_s), 1);
}

} // namespace refundpaymenttest
