/*
 * Drives the dialogs, pickers and cards for deposits as a user would and checks the requests they
 * send, the messages they show and the answers they give. Replies are set up first, then a handler
 * for the dialog that is about to open, and only then is the picker started, because its answer
 * comes only once the dialog closes. Other tests look at widgets directly: which buttons are
 * enabled, stacked or left out. QuickBooks connections are replaced through provider overrides,
 * which must be in place before a widget reads them.
 */
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/payments/payment_choice_dialog.h"
#include "presentation/common/payments/payment_link_pickers.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"
#include "presentation/common/quotes/quote_deposit_payment_tile.h"
#include "presentation/common/quotes/quote_deposit_pending_card.h"

#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"

#include "payment_fixture.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/dialog.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace depositviewstest {

using paymentfixture::Json;

// `candidate` is JSON text, parsed in the test, so a case can leave out any field it likes.
struct CandidateCase {
    const char *name;
    const char *candidate;
    QString title;
    QString detail;
};

class Candidate : public testing::TestWithParam<CandidateCase> { };

TEST_P(Candidate, TitleAndDetailLine)
{
    // The detail line writes dates by the default locale; "Mar 5, 2024" is the form for US
    // English. The setting holds for the whole process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Json candidate = Json::parse(GetParam().candidate);
    EXPECT_EQ(qbCandidateTitle(candidate), GetParam().title);
    EXPECT_EQ(qbCandidateDetail(candidate), GetParam().detail);
}

// The title is the currency and the amount with two decimals, or "0.00" when both are missing. The
// detail joins only the parts that hold text, so a blank method leaves no stray dot. A date that
// cannot be read, such as "last week", is shown as it stands.
INSTANTIATE_TEST_SUITE_P(QuickBooks, Candidate,
    testing::Values(CandidateCase { "bare", R"({"quickbooks_payment_id":"1"})", u"0.00"_s, u""_s },
        CandidateCase { "full",
            R"({"quickbooks_payment_id":"1","currency":"USD","amount":1250,
                "payment_date":"2024-03-05","payment_method":" Check ","doc_number":"77"})",
            u"USD 1250.00"_s, u"Mar 5, 2024 \u00B7 Check \u00B7 #77"_s },
        CandidateCase { "freeTextDateAndBlankMethod",
            R"({"quickbooks_payment_id":"1","payment_date":"last week","payment_method":"  "})",
            u"0.00"_s, u"last week"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CandidateLink, BlankMethodIsNotSent)
{
    // The blank method and the missing document number both end as no value, while the whole
    // number 5 is read as the amount 5.0.
    const auto link = qbCandidateLink(
        Json::parse(R"({"quickbooks_payment_id":"1","payment_method":"  ","amount":5})"));
    EXPECT_EQ(link.paymentMethod, std::nullopt);
    EXPECT_EQ(link.amount, std::optional(5.0));
    EXPECT_EQ(link.docNumber, std::nullopt);
}

// Adds what the picker tests share: a way to answer a dialog that opens later, and a reader for
// the message shown last.
class DepositViews : public paymentfixture::PaymentViewTest {
protected:
    // Runs `act` on the first choice dialog that opens.
    void whenChoiceOpens(std::function<void(PaymentChoiceDialog *)> act)
    {
        // A timer is used because the dialog does not exist yet when this is called; it ticks once
        // the picker lets events run.
        auto poll = std::make_shared<QTimer>();
        poll->setInterval(20);
        QObject::connect(poll.get(), &QTimer::timeout, [this, poll, act] {
            // The visibility check skips a dialog that was closed earlier but still hangs under
            // the window, and one that has not been shown yet.
            if (auto *dialog = window.findChild<PaymentChoiceDialog *>();
                dialog && dialog->isVisible()) {
                // Stopped before acting, since `act` may let events run and a further tick would
                // act on the dialog a second time.
                poll->stop();
                act(dialog);
            }
        });
        poll->start();
        polls.push_back(poll);
    }
    // Tells three endings apart: true for linked, false for nothing linked, and no value when the
    // task threw. A test that expects false therefore also shows that no exception came out.
    std::optional<bool> runPicker()
    {
        auto task = showLinkQbPaymentPicker(&window, container, u"p1"_s);
        try {
            return testsupport::awaitTask(std::move(task));
        } catch (...) {
            return std::nullopt;
        }
    }
    // Several messages may be present after several steps, so the last in the list is taken; with
    // none the text is empty.
    QString snackText() const
    {
        const auto bars = window.findChildren<ui::SnackBar *>();
        return bars.isEmpty() ? QString() : bars.last()->message();
    }
    std::vector<std::shared_ptr<QTimer>> polls;
};

TEST_F(DepositViews, QuickBooksPickerEmptyDismissedAndLinked)
{
    const QString candidates = u"/payments/p1/quickbooks/candidate-payments"_s;
    answer("GET", candidates, Json::array());
    EXPECT_EQ(runPicker(), std::optional(false));
    EXPECT_EQ(snackText(), u"No unlinked QuickBooks payments found"_s);

    // Takes the place of the empty list above for the same path. The first candidate has a blank
    // method on purpose, for the check at the end.
    answer("GET", candidates,
        Json::array({ { { "quickbooks_payment_id", "qb-1" }, { "amount", 300 },
                          { "payment_method", "  " }, { "note", "Deposit" } },
            { { "quickbooks_payment_id", "qb-2" }, { "amount", 120 } } }));
    // Set before `runPicker`, which does not return until the dialog has been closed.
    whenChoiceOpens([](PaymentChoiceDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(runPicker(), std::optional(false));
    EXPECT_EQ(countOf("POST", u"/quickbooks/mappings/payments"_s), 0) << "dismissed sends nothing";

    answer("POST", u"/quickbooks/mappings/payments"_s,
        Json { { "id", "m1" }, { "company_id", "5" }, { "payment_id", "p1" },
            { "quickbooks_payment_id", "qb-1" } });
    // Choices are named by their position from zero, so this picks "qb-1".
    whenChoiceOpens([](PaymentChoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentChoice_0"_s), Qt::LeftButton);
    });
    EXPECT_EQ(runPicker(), std::optional(true));
    EXPECT_EQ(snackText(), u"Payment linked to QuickBooks"_s);
    // An assertion, because the lines below read the last request and would mislead if no link had
    // been posted. The link must also be the last thing sent.
    ASSERT_EQ(countOf("POST", u"/quickbooks/mappings/payments"_s), 1);
    const Json sent = server.requests().last().json();
    EXPECT_EQ(sent["payment_id"], "p1");
    EXPECT_EQ(sent["quickbooks_payment_id"], "qb-1");
    EXPECT_EQ(sent["amount"], 300.0);
    // The candidate's method was only blanks, so the key is left out instead of being sent empty.
    EXPECT_FALSE(sent.contains("payment_method"));
}

TEST_F(DepositViews, InstalmentIsSettledWithTheChosenQuickBooksPayment)
{
    // This candidate has no amount, and the request below must not invent one.
    answer("GET", u"/installments/i7/quickbooks/candidate-payments"_s,
        Json::array({ { { "quickbooks_payment_id", "qb-5" }, { "doc_number", "1001" },
            { "payment_date", "2024-03-05" }, { "payment_method", "Check" } } }));
    answer("POST", u"/installments/i7/quickbooks/link"_s, Json::object());
    whenChoiceOpens([](PaymentChoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentChoice_0"_s), Qt::LeftButton);
    });
    EXPECT_TRUE(
        testsupport::awaitTask(showLinkQbInstallmentPaymentPicker(&window, container, u"i7"_s)));
    ASSERT_EQ(countOf("POST", u"/installments/i7/quickbooks/link"_s), 1);
    const Json sent = server.requests().last().json();
    EXPECT_EQ(sent["quickbooks_payment_id"], "qb-5");
    // The instalment request calls the number "quickbooks_doc_number", while the candidate lists
    // it as "doc_number".
    EXPECT_EQ(sent["quickbooks_doc_number"], "1001");
    EXPECT_EQ(sent["payment_date"], "2024-03-05");
    EXPECT_EQ(sent["payment_method"], "Check");
    EXPECT_FALSE(sent.contains("amount"));
    EXPECT_EQ(snackText(), u"Payment linked to QuickBooks"_s);
}

TEST_F(DepositViews, ExistingPaymentPickerOffersTheGivenPayments)
{
    // The caller supplies how amounts and dates are written, so the picker needs no currency or
    // locale of its own.
    const auto amount = [](double value) { return QString::number(value, 'f', 2); };
    const auto date = [](const DateTime &moment) { return moment.toIsoDate(); };
    // With nothing to choose from, the picker answers at once with a message and opens no dialog;
    // no handler is set for one.
    EXPECT_EQ(showLinkExistingPaymentPicker(&window, amount, date, {}), std::nullopt);
    EXPECT_EQ(snackText(), u"No recorded payment available to link"_s);

    Payment first;
    first.id = u"p1"_s;
    first.amount = 120;
    first.paymentMethod = u"check"_s;
    first.referenceNumber = u"88"_s;
    // A copy that differs only in its id and its empty reference, so the id alone tells which
    // payment was picked.
    Payment second = first;
    second.id = u"p2"_s;
    second.referenceNumber = u""_s;
    // Position 1 is the second payment; a picker that always answered with the first would fail
    // here.
    whenChoiceOpens([](PaymentChoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentChoice_1"_s), Qt::LeftButton);
    });
    const auto chosen = showLinkExistingPaymentPicker(&window, amount, date, { first, second });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, u"p2"_s);
    EXPECT_TRUE(server.requests().isEmpty()) << "the caller does the linking";
}

TEST_F(DepositViews, QuickBooksOutsideServiceFailureShowsTheErrorAndAnswersFalse)
{
    refuse("GET", u"/payments/p1/quickbooks/candidate-payments"_s, 501,
        "The local backend does not reach this outside service");
    // False and not an empty optional: the picker deals with the failed request itself, and
    // nothing is thrown to its caller.
    EXPECT_EQ(runPicker(), std::optional(false));
    EXPECT_FALSE(snackText().isEmpty());
}

TEST_F(DepositViews, LinkActionsStackBelow400AndAreDisabledWithoutALink)
{
    QuoteDepositPaymentLinkActions withLink(
        u"q1"_s, u"https://portal.example.com/pay/q1"_s, &window);
    // One unit below the limit, where the buttons are stacked whatever the length of their labels.
    withLink.resize(399, 100);
    withLink.show();
    EXPECT_TRUE(withLink.isStacked());
    // From 400 on, side by side once both labels fit whole: in English a few pixels more.
    withLink.resize(405, 100);
    EXPECT_TRUE(withLink.isStacked()) << "a label would be cut";
    withLink.resize(420, 100);
    EXPECT_FALSE(withLink.isStacked());
    EXPECT_TRUE(withLink.findChild<ui::Button *>(u"openDepositPaymentLink"_s)->isEnabled());

    // The refused address leaves `link()` empty, and both buttons follow from that: it can be
    // neither opened nor copied here.
    QuoteDepositPaymentLinkActions unsafe(u"q1"_s, u"javascript:alert(1)"_s, &window);
    EXPECT_TRUE(unsafe.link().isEmpty()) << "only web addresses become a link";
    EXPECT_FALSE(unsafe.findChild<ui::Button *>(u"copyDepositPaymentLink"_s)->isEnabled());
    EXPECT_FALSE(unsafe.findChild<ui::Button *>(u"openDepositPaymentLink"_s)->isEnabled());
}

TEST_F(DepositViews, PendingTileWithoutNumberOrUrl)
{
    // Only the id is set, so the title has no number to show and the link button has no address to
    // work with.
    QuoteDepositPayment payment;
    payment.id = u"d1"_s;
    // An amount is passed in although `showAmount` is off, to show that the tile masks it instead
    // of printing it.
    QuoteDepositPaymentTile tile(payment, u"q1"_s, u"$300.00"_s, { .showAmount = false }, &window);
    EXPECT_EQ(tile.findChild<QLabel *>(u"quoteDepositTileTitle"_s)->text(), u"Deposit pending"_s);
    EXPECT_EQ(tile.findChild<QLabel *>(u"quoteDepositTileAmount"_s)->text(), u"***"_s);
    EXPECT_FALSE(tile.findChild<ui::Button *>(u"copyDepositPaymentLink"_s)->isEnabled());
}

TEST_F(DepositViews, PendingCardWithoutUrlOrQuickBooksOffersTheSetUp)
{
    // No value means that the company has no QuickBooks connection. The override comes before the
    // card is built, since the card reads this provider.
    container.overrideWith(quickBooksConnectionProvider,
        [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
            co_return std::nullopt;
        });
    QuoteDepositPendingCard card(container,
        { .quoteId = u"q1"_s,
            .depositAmount = 0,
            .currency = u"USD"_s,
            .quoteNumber = u"Q-1"_s,
            .depositPaymentId = u"d1"_s,
            .showAmount = true },
        &window);
    // The card can only react once the connection has been read, and its reaction may be queued,
    // so both are waited for before looking.
    testsupport::waitUntil([&] { return container.read(quickBooksConnectionProvider).hasValue(); });
    testsupport::runQueuedWork();
    // The card itself is never shown, so `isVisible` would be false for any child. `isVisibleTo`
    // asks whether the button would appear if the card did.
    EXPECT_FALSE(card.quickBooksButton()->isVisibleTo(&card)) << "no QuickBooks connection";
    // This and the checks below ask whether a widget exists at all: a null pointer means that it
    // was not built.
    EXPECT_FALSE(card.findChild<QLabel *>(u"depositPendingAmount"_s)) << "a zero deposit";
    EXPECT_TRUE(card.findChild<QWidget *>(u"onlinePaymentsNotConfigured"_s));
    EXPECT_TRUE(card.findChild<ui::Button *>(u"setUpOnlinePaymentsButton"_s));
    EXPECT_FALSE(card.findChild<QuoteDepositPaymentLinkActions *>());
}

TEST_F(DepositViews, LinkingTheDepositToQuickBooksReloadsTheQuoteAndItsOrder)
{
    // A connection with default values: it exists but is not active, which must be enough to offer
    // the link.
    container.overrideWith(quickBooksConnectionProvider,
        [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
            co_return QuickBooksConnection {};
        });
    answer("GET", u"/orders/o1"_s, Json { { "id", "o1" }, { "quote_id", "q1" } });
    // Held for the whole test: quote and order must have a listener, so that a reload leads to a
    // new request that can be counted.
    auto keepQuote
        = container.listen(quoteDetailProvider(u"q1"_s), [](const auto &, const auto &) {});
    auto keepOrder
        = container.listen(orderDetailProvider(u"o1"_s), [](const auto &, const auto &) {});
    // The order page's card: the order's page shows what the link changed without its poll.
    QuoteDepositPendingCard card(container,
        { .quoteId = u"q1"_s,
            .depositAmount = 300,
            .currency = u"USD"_s,
            .quoteNumber = u"Q-1"_s,
            .orderId = u"o1"_s,
            .depositPaymentId = u"d1"_s,
            .showAmount = true,
            .showPaymentLink = false,
            .asCard = true },
        &window);
    card.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return card.quickBooksButton()->isVisible(); }))
        << "an inactive connection still offers the link";
    // Both first reads have to be counted before the link is made, or a late one could pass for
    // the reload.
    testsupport::waitUntil([&] {
        return countOf("GET", u"/quotes/q1"_s) == 1 && countOf("GET", u"/orders/o1"_s) == 1;
    });

    answer("GET", u"/payments/d1/quickbooks/candidate-payments"_s,
        Json::array({ { { "quickbooks_payment_id", "qb-1" }, { "amount", 300 } } }));
    answer("POST", u"/quickbooks/mappings/payments"_s,
        Json { { "id", "m1" }, { "company_id", "5" }, { "payment_id", "d1" },
            { "quickbooks_payment_id", "qb-1" } });
    // Prepared before the click below, which opens the dialog.
    whenChoiceOpens([](PaymentChoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentChoice_0"_s), Qt::LeftButton);
    });
    QTest::mouseClick(card.quickBooksButton(), Qt::LeftButton);
    // One read from the start and one after the link give 2 for each; a card that reloaded only
    // the quote would leave the order at 1.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return countOf("GET", u"/quotes/q1"_s) == 2 && countOf("GET", u"/orders/o1"_s) == 2;
    })) << "quote read "
        << countOf("GET", u"/quotes/q1"_s) << ", order read " << countOf("GET", u"/orders/o1"_s);
}

// A deposit recorded by hand: refused, the dialog stays with what was typed; recorded, blank
// texts are left out and no QuickBooks export is asked without a connection.
TEST_F(DepositViews, ManualDepositKeepsItsInputOnARefusalAndSendsOnlyWhatWasTyped)
{
    // Without a connection the export must be off, which the request below states as false.
    container.overrideWith(quickBooksConnectionProvider,
        [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
            co_return std::nullopt;
        });
    // The company has a single method, so the dialog can choose it without a click.
    container.overrideWith(
        activePaymentMethodsProvider, [](state::Ref &) -> QCoro::Task<QList<PaymentMethod>> {
            PaymentMethod check;
            check.id = u"3"_s;
            check.name = u"Check"_s;
            co_return QList<PaymentMethod> { check };
        });
    const QString path = u"/quotes/q1/record-deposit"_s;
    refuse("POST", path, 422, "The amount is above what is still due of the deposit.");
    // Started but not yet awaited: the task ends only when the dialog closes, and the test has to
    // work with the dialog until then.
    auto task = showRecordManualDepositDialog(&window, container,
        { .quoteId = u"q1"_s, .requestedAmount = 567.25, .currency = u"USD"_s });
    RecordManualDepositDialog *dialog = nullptr;
    // The payment methods are loaded after the dialog opens, so the wait goes on until `deposit()`
    // has a value and not just until the dialog is visible.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window.findChild<RecordManualDepositDialog *>();
        return dialog && dialog->isVisible() && dialog->deposit().has_value();
    })) << "the first of the company's methods is chosen by itself";
    auto *record = dialog->findChild<ui::Button *>(u"manualDepositRecord"_s);
    auto *reference = dialog->findChild<ui::TextField *>(u"manualDepositReference"_s);
    // Blanks serve two checks: they must still be there after the refusal, and they must be
    // missing from the request that is accepted.
    QTest::keyClicks(reference->lineEdit(), u"   "_s);
    QTest::mouseClick(record, Qt::LeftButton);
    // Waiting for the button as well as the request makes sure the refusal has been handled and
    // not merely sent.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return countOf("POST", path) == 1 && record->isEnabled(); }));
    EXPECT_TRUE(dialog->isVisible()) << "a refusal keeps the dialog";
    EXPECT_EQ(reference->text(), u"   "_s);
    EXPECT_EQ(snackText(), u"The amount is above what is still due of the deposit."_s);

    // Replaces the refusal for the same path. The second click follows without typing anything
    // again, so it sends what the dialog kept.
    answer("POST", path,
        Json { { "quote", { { "id", "q1" }, { "company_id", "5" }, { "project_id", "9" } } } });
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return countOf("POST", path) == 2; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog->isVisible(); }))
        << snackText().toStdString();
    // Awaited only now that the dialog is gone; true tells the caller that a deposit was recorded.
    EXPECT_TRUE(testsupport::awaitTask(std::move(task)));
    const Json sent = server.requests().last().json();
    // Nobody typed an amount: 567.25 is the requested amount the dialog began with. The method
    // goes by its name, "Check", and not by its id.
    EXPECT_EQ(sent["amount"], 567.25);
    EXPECT_EQ(sent["payment_method"], "Check");
    EXPECT_EQ(sent["export_quickbooks"], false);
    EXPECT_FALSE(sent.contains("reference_number"));
    EXPECT_FALSE(sent.contains("notes"));
}

// `answer` has three meanings: true deletes in QuickBooks too, false deletes only here, and no
// value means that the user cancelled. `tick` may be set only in a case whose QuickBooks id makes
// the dialog offer the checkbox.
struct DeleteCase {
    const char *name;
    std::optional<QString> quickbooksId;
    bool tick;
    const char *press;
    std::optional<bool> answer;
};

class DeletePayment : public DepositViews, public testing::WithParamInterface<DeleteCase> { };

TEST_P(DeletePayment, AnswersWhetherToDeleteInQuickBooksToo)
{
    const DeleteCase &c = GetParam();
    // Registered before the dialog is opened below, since the task ends only after one of its
    // buttons is pressed.
    testsupport::whenShown<ui::Dialog>([&](ui::Dialog *dialog) {
        if (c.tick)
            dialog->findChild<ui::Checkbox *>(u"deleteAlsoInQuickBooks"_s)->click();
        // The button is found by its caption, so `press` must match the English text exactly.
        for (auto *button : dialog->findChildren<ui::Button *>()) {
            if (button->text() == QString::fromLatin1(c.press))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    EXPECT_EQ(testsupport::awaitTask(showDeletePaymentDialog(&window, u"$50.00"_s, c.quickbooksId)),
        c.answer);
}

// Cancelling gives no value even with the box ticked, so a tick alone never deletes anything. An
// empty QuickBooks id is treated like none and gives the plain answer false.
INSTANTIATE_TEST_SUITE_P(Choices, DeletePayment,
    testing::Values(DeleteCase { "syncedTicked", u"qb-1"_s, true, "Delete", true },
        DeleteCase { "syncedUnticked", u"qb-1"_s, false, "Delete", false },
        DeleteCase { "syncedCancelled", u"qb-1"_s, true, "Cancel", std::nullopt },
        DeleteCase { "emptyIdIsPlain", u""_s, false, "Delete", false },
        DeleteCase { "plainCancelled", std::nullopt, false, "Cancel", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace depositviewstest
