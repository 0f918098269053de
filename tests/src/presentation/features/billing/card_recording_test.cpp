// Card payments from the recording page and the quick payment page against the backend stand-in
// with its card sandbox; the tokens address leads to the stand-in too. Their card sections go to
// build/ui-renders/card-recording-*.png and card-receipt-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/config/outside_services.h"
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/accounting/payment_card.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "http/interceptor.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"

#include "support/dropped_payment_methods.h"
#include "support/typed_field.h"
#include "support/wait.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace cardrecordingtest {

using authtest::Json;
using testsupport::waitUntil;

// The card sandbox charges the first number and declines the second. One is written with blanks
// and the other without, so the card fields meet both ways of typing.
const QString kApproved = u"4111 1111 1111 1111"_s;
const QString kDeclined = u"4000000000000002"_s;

// Counts what the application asks of the card processor and the backend's charge paths.
class ChargeSpy : public http::Interceptor {
public:
    // The counter is kept by reference: several spies can add to one number, and the fixture reads
    // it directly.
    explicit ChargeSpy(int &charges)
        : _charges(charges)
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // Counts by path and before the request goes out, so a request that is refused later is
        // counted too. It is then handed on unchanged.
        if (options.path.contains(u"/charge"_s) || options.path.contains(u"/tokens"_s))
            ++_charges;
        co_return http::RequestStep::next(std::move(options));
    }

private:
    int &_charges;
};

class CardRecordingTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the backend and the sign-in come first because the later calls need them,
    // and the payments repository is replaced before a page opens, so that the page charges
    // through the clients being watched.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend({ u"--payments-sandbox"_s }));
        signInAsCompanyOwner();
        auto tokenizer = std::make_shared<http::Client>();
        // Tokens are asked for through a client of their own and charges through the application's
        // client. Each gets a spy on the same counter, so neither kind of request goes unnoticed.
        tokenizer->addInterceptor(std::make_shared<ChargeSpy>(charges));
        const auto live = container.read(httpClientProvider);
        live->addInterceptor(std::make_shared<ChargeSpy>(charges));
        container.overrideWithValue(qbPaymentsRepositoryProvider,
            std::make_shared<QbPaymentsRepository>(
                live, tokenizer, 5s, OutsideServices::quickBooksPaymentsHost()));
        // The id stays Json because it may be a number or a text; later requests and comparisons
        // then use it in the form in which the backend gave it.
        clientId = call("POST", u"/clients"_s, Json { { "name", "Marta Lima" } })["id"];
        // A method is tied only to a gateway the company has configured.
        call("PUT", u"/payment-gateways/quickbooks"_s,
            Json { { "credentials", { { "client_id", "qb-sandbox-client" } } } });
        // The shop's methods are a card and cash, in place of those it was made with.
        testsupport::dropPaymentMethods(*container.read(apiClientProvider));
        // The tests wait for the card fields without choosing a method, so they rely on the card
        // method being the one preselected. It is made with the lower sequence for that.
        call("POST", u"/payment-methods"_s,
            Json { { "name", "Card" }, { "is_active", true }, { "sequence", 1 },
                { "payment_gateway_id", "quickbooks" } });
        call("POST", u"/payment-methods"_s,
            Json { { "name", "Cash" }, { "is_active", true }, { "sequence", 2 } });
    }

    // Sends a request as the signed-in user and returns what stands under "data" in the answer.
    // Any method other than POST and PUT is sent as a GET, and the body is then left out. The
    // names are compared through QByteArrayView because == on two char pointers would compare
    // addresses.
    Json call(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto api = container.read(apiClientProvider);
        if (QByteArrayView(method) == "POST")
            return testsupport::awaitTask(api->post(path, body)).data["data"];
        if (QByteArrayView(method) == "PUT")
            return testsupport::awaitTask(api->put(path, body)).data["data"];
        return testsupport::awaitTask(api->get(path)).data["data"];
    }

    // Makes a sent invoice of one line, 1 x 120 = 120.00 dollars, and returns its id. With a plan
    // the sum is split into two monthly instalments of 60.00. The id has to be a text, as the
    // conversion to std::string throws for a number.
    std::string invoice(bool withPlan = false)
    {
        const Json made = call("POST", u"/invoices"_s,
            Json { { "status", "sent" }, { "currency", "USD" }, { "client_id", clientId },
                { "client_name", "Marta Lima" }, { "issue_date", "2026-03-01" },
                { "due_date", "2099-03-31" },
                { "line_items",
                    Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 1 },
                        { "unit_price", 120 } } }) } });
        const std::string id = made["id"];
        if (withPlan)
            call("POST", u"/payment-plans"_s,
                Json { { "invoice_id", id }, { "frequency", "monthly" },
                    { "start_date", "2099-01-31" }, { "total_installments", 2 } });
        return id;
    }

    // Several widgets may bear the same name, some of them hidden, so the first visible one is
    // taken. The answer is null when none is visible.
    QWidget *shownNamed(const QString &name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(name)) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    bool appears(const QString &name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    // A failed ASSERT leaves only this helper and not the test that called it; the caller goes on
    // unless it wraps the call in ASSERT_NO_FATAL_FAILURE. The same holds for the other helpers
    // with assertions.
    void click(const QString &name)
    {
        ASSERT_TRUE(appears(name)) << name.toStdString();
        QWidget *target = shownNamed(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    // The name has to belong to a ui::TextField, as the result of the cast is used without a
    // check.
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(appears(field)) << field.toStdString();
        testsupport::typeInto(*qobject_cast<ui::TextField *>(shownNamed(field)), text);
    }

    // Fills in a complete card that differs between tests only in its number. A test that needs
    // another wrong part types over that field afterwards. The security code comes last and is the
    // field the tests read to see whether the form was kept.
    void typeCard(const QString &number)
    {
        type(u"cardEntryName"_s, u"Marta Lima"_s);
        type(u"cardEntryNumber"_s, number);
        type(u"cardEntryMonth"_s, u"04"_s);
        type(u"cardEntryYear"_s, u"2031"_s);
        type(u"cardEntryCvv"_s, u"737"_s);
    }

    // 120.00 for Marta Lima on a new card, charged from the receipt page.
    void chargeANewCardOnTheReceiptPage()
    {
        open(u"/quick-payment"_s, QLocale(QLocale::English), QSize(1280, 900));
        // The card fields belong to the chosen method, so nothing is typed before the method has
        // arrived.
        ASSERT_TRUE(methodChosen(u"quickPaymentMethod"_s));
        type(u"quickPaymentAmount"_s, u"120"_s);
        // Stops here when the client could not be picked, since a charge without the client would
        // fail later with a less telling message.
        ASSERT_NO_FATAL_FAILURE(pickTheClient());
        typeCard(kApproved);
        click(u"quickPaymentSave"_s);
    }

    // The field may be visible before the methods are loaded, so the wait asks for a value and not
    // only for the widget. The cast gives null while no such field is shown, which counts as not
    // yet chosen.
    bool methodChosen(const QString &field) const
    {
        return waitUntil([&] {
            auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed(field));
            return method && method->value().has_value();
        });
    }

    // Waits in the order in which the page fills: the page itself, its preselected method, then
    // the card section that depends on that method. After it returns without a failure the card
    // can be typed.
    void openRecording(const std::string &id, const QLocale &language, QSize size)
    {
        open(u"/payment/"_s + QString::fromStdString(id), language, size);
        ASSERT_TRUE(appears(u"paymentScreen"_s));
        ASSERT_TRUE(methodChosen(u"paymentMethod"_s));
        ASSERT_TRUE(appears(u"cardEntrySection"_s));
    }

    // Picks Marta Lima in the receipt's client field, with the mouse.
    void pickTheClient()
    {
        auto *field = shownNamed(u"quickPaymentClient"_s)->findChild<SearchableDropdownField *>();
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(60, 20));
        // The sheet with the clients is there only after the click, so its list cannot be fetched
        // earlier.
        ASSERT_TRUE(waitUntil([&] { return field->sheet() != nullptr; }));
        QListWidget *list = field->sheet()->list();
        int row = -1;
        // The rows may come in after the sheet has opened, so the whole list is searched again on
        // each try until the client is found.
        ASSERT_TRUE(waitUntil([&] {
            for (int i = 0; i < list->count(); ++i) {
                QWidget *shown = list->itemWidget(list->item(i));
                // A row with a widget of its own carries its text in that widget's labels; a plain
                // row carries it in the item.
                const bool named = shown
                    ? std::ranges::any_of(shown->findChildren<QLabel *>(),
                        [](QLabel *label) { return label->text().contains(u"Marta"_s); })
                    : list->item(i)->text().contains(u"Marta"_s);
                if (named)
                    row = i;
            }
            return row >= 0;
        }));
        // visualItemRect answers in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        // The saved cards belong to the client, so their section appearing shows that the choice
        // was taken over.
        ASSERT_TRUE(appears(u"quickPaymentSavedCards"_s));
    }

    void chooseSaved()
    {
        // The choice between saved and new is available only once a client is picked, so
        // pickTheClient has to come first.
        auto *choice = qobject_cast<ui::SegmentedButton *>(shownNamed(u"quickPaymentSavedOrNew"_s));
        ASSERT_NE(choice, nullptr);
        // "Saved" is the first of the two segments.
        QTest::mouseClick(
            choice, Qt::LeftButton, {}, QPoint(choice->width() / 4, choice->height() / 2));
        ASSERT_TRUE(appears(u"savedPaymentMethodsList"_s));
    }

    // GoogleTest makes a new fixture for each test, so the count starts at zero every time. It
    // covers token requests as well as charges.
    int charges = 0;
    Json clientId;
};

// An approved card settles the invoice and the page goes back to it; a declined card's message
// is shown, the page stays with the card as typed and nothing is recorded.
TEST_F(CardRecordingTest, AnApprovedCardSettlesTheInvoiceAndADeclinedOneKeepsThePage)
{
    // The two halves use separate invoices, so that the declined charge cannot influence the one
    // that is approved.
    const std::string declinedId = invoice();
    openRecording(declinedId, QLocale(QLocale::English), QSize(1280, 900));
    typeCard(kDeclined);
    click(u"paymentScreenSave"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"The card issuer declined the charge."_s; }))
        << notice().toStdString();
    EXPECT_TRUE(location().startsWith(u"/payment/"_s));
    EXPECT_EQ(qobject_cast<ui::TextField *>(shownNamed(u"cardEntryCvv"_s))->text(), u"737"_s);
    // The status is read from the backend and not from the page: "sent" shows that the declined
    // charge left no trace on the invoice.
    EXPECT_EQ(call("GET", u"/invoices/"_s + QString::fromStdString(declinedId))["status"], "sent");

    const std::string id = invoice();
    openRecording(id, QLocale(QLocale::English), QSize(1280, 900));
    typeCard(kApproved);
    click(u"paymentScreenSave"_s);
    // Leaving for the invoice's page is the sign of success; the notice is printed if it does not
    // happen, as it holds the reason for a refusal.
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << notice().toStdString();
    EXPECT_EQ(call("GET", u"/invoices/"_s + QString::fromStdString(id))["status"], "paid");
}

// A card charged for one chosen instalment is linked to it as a payment by hand is: the plan
// shows that instalment paid and the other still open.
TEST_F(CardRecordingTest, AnInstalmentPaidByCardIsMarkedPaidOnThePlan)
{
    const std::string id = invoice(true);
    openRecording(id, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears(u"paymentInstallmentOption"_s));
    const QList<QWidget *> options = window->findChildren<QWidget *>(u"paymentInstallmentOption"_s);
    // Both instalments have to be listed before the first is taken, as first() needs a list that
    // is not empty.
    ASSERT_EQ(options.size(), 2);
    auto *radio = options.first()->findChild<QAbstractButton *>(u"paymentInstallmentRadio"_s);
    ASSERT_NE(radio, nullptr);
    // The click lands near the left edge, where the radio begins, and not in the middle of a
    // button that may be much wider.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    auto *amount = qobject_cast<ui::TextField *>(shownNamed(u"paymentAmount"_s));
    ASSERT_NE(amount, nullptr);
    // Choosing the instalment changes the amount from the whole invoice to its half, 120 / 2 =
    // 60.00. The card is charged only after that change has arrived.
    ASSERT_TRUE(waitUntil([&] { return amount->text() == u"60.00"_s; }))
        << amount->text().toStdString();
    typeCard(kApproved);
    click(u"paymentScreenSave"_s);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << notice().toStdString();

    const Json stored = call("GET", u"/invoices/"_s + QString::fromStdString(id));
    const Json instalments = stored["payment_plan"]["installments"];
    // Guards the two indexes below and prints the whole invoice if the plan looks different.
    ASSERT_EQ(instalments.size(), 2u) << stored.dump();
    EXPECT_EQ(instalments[0]["status"], "paid") << stored.dump();
    EXPECT_FALSE(instalments[0]["payment_id"].is_null());
    EXPECT_NE(instalments[1]["status"], "paid");
    const Json payments = call("GET", u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u);
    // A plan marked as paid is not enough: the charge has to be for one instalment, and the
    // payment's id has to be the one the instalment refers to.
    EXPECT_EQ(payments[0]["amount"], 60.0);
    // Ids are written as numbers by some paths and as texts by others.
    const auto idText
        = [](const Json &id) { return id.is_string() ? id.get<std::string>() : id.dump(); };
    // Both ids are brought into the same form first: the number 7 is dumped as 7 and so equals the
    // text "7".
    EXPECT_EQ(idText(payments[0]["id"]), idText(instalments[0]["payment_id"]));
}

// An invoice of euros is shown and charged in euros: the sandbox, which charges dollars only,
// refuses the charge, the page says so in the user's language, keeps the card as typed and
// nothing is paid.
TEST_F(CardRecordingTest, AnInvoiceOfEurosIsChargedInEurosOrRefused)
{
    // The lines add up to a round sum: 4 x 187.45 = 749.80 and 12 x 20.85 = 250.20, together
    // 1,000.00 euros. The two amounts read from the page below have to show exactly that.
    const Json made = call("POST", u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "EUR" }, { "client_id", clientId },
            { "client_name", "Marta Lima" }, { "issue_date", "2026-03-01" },
            { "due_date", "2099-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 4 },
                                  { "unit_price", 187.45 } },
                    Json { { "description", "Hinges" }, { "quantity", 12 },
                        { "unit_price", 20.85 } } }) } });
    const std::string id = made["id"];
    openRecording(id, QLocale(QLocale::English), QSize(1280, 900));
    auto *total = shownNamed(u"paymentTotalRow"_s)->findChild<QLabel *>(u"priceValue"_s);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), u"€1,000.00"_s);
    auto *entered = shownNamed(u"paymentEnteredRow"_s)->findChild<QLabel *>(u"priceValue"_s);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->text(), u"€1,000.00"_s);
    typeCard(kApproved);
    click(u"paymentScreenSave"_s);
    // Waits for any notice and compares it afterwards, so a different message shows up as a
    // difference in texts and not as a wait that ran out.
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"The card cannot be charged in EUR, the currency of this payment."_s);
    EXPECT_TRUE(location().startsWith(u"/payment/"_s));
    EXPECT_EQ(qobject_cast<ui::TextField *>(shownNamed(u"cardEntryCvv"_s))->text(), u"737"_s);
    render(u"card-recording-euro-invoice"_s);

    const std::pair<QLocale, QString> others[] = {
        { QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"O cartão não pode ser cobrado em EUR, a moeda deste pagamento."_s },
        { QLocale(QLocale::Spanish),
            u"La tarjeta no se puede cobrar en EUR, la moneda de este pago."_s },
    };
    // The same invoice can be opened again because the refused charge left it unpaid.
    for (const auto &other : others) {
        const QLocale &language = other.first;
        const QString &refusal = other.second;
        openRecording(id, language, QSize(500, 900));
        typeCard(kApproved);
        click(u"paymentScreenSave"_s);
        // Waits for the message in the page's own language, so a notice in another one does not
        // end the wait.
        ASSERT_TRUE(waitUntil([&] { return notice() == refusal; })) << notice().toStdString();
        render(u"card-recording-euro-invoice-"_s + language.name());
    }
    // Read once after all three attempts, so it covers the refusals in every language together.
    const Json stored = call("GET", u"/invoices/"_s + QString::fromStdString(id));
    EXPECT_EQ(stored["status"], "sent");
    EXPECT_EQ(stored["total_paid"], 0.0);
    EXPECT_EQ(call("GET", u"/payments"_s).size(), 0u);
}

// The recording page refuses a card that fails the checks before anything is sent.
TEST_F(CardRecordingTest, ACardFailingTheChecksIsNotSent)
{
    openRecording(invoice(), QLocale(QLocale::English), QSize(1280, 900));
    // Two parts are wrong, a number of only 12 digits and the month 13. The notice names the
    // number, so it is checked before the month.
    typeCard(u"4111 1111 1111"_s);
    type(u"cardEntryMonth"_s, u"13"_s);
    click(u"paymentScreenSave"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"Please enter a valid card number."_s);
    // Zero means that not even a token was asked for, as the spies count those requests too.
    EXPECT_EQ(charges, 0);
}

// "Saved" charges only a picked saved card: without one the page asks for it and sends nothing,
// whatever was typed in the new card's fields before.
TEST_F(CardRecordingTest, SavedWithoutAPickedCardAsksForOneAndSendsNothing)
{
    open(u"/quick-payment"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(methodChosen(u"quickPaymentMethod"_s));
    type(u"quickPaymentAmount"_s, u"120"_s);
    pickTheClient();
    // A complete and valid card is typed before switching to "Saved", so the page would have
    // something to charge if it wrongly fell back on the hidden fields.
    typeCard(kApproved);
    chooseSaved();
    // Null here means that no card section is visible; shownNamed passes over a hidden one.
    EXPECT_EQ(shownNamed(u"cardEntrySection"_s), nullptr);
    click(u"quickPaymentSave"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"Pick a saved card, or choose New to enter a card."_s);
    EXPECT_EQ(charges, 0);
    EXPECT_TRUE(location().startsWith(u"/quick-payment"_s));
    EXPECT_EQ(call("GET", u"/payments"_s).size(), 0u);
}

// A new card charged from the receipt page names the client and goes through.
TEST_F(CardRecordingTest, ANewCardOnTheReceiptPageIsChargedForTheClient)
{
    // A failure inside the helper would otherwise end only the helper, and the test would go on
    // with a half-filled page.
    ASSERT_NO_FATAL_FAILURE(chargeANewCardOnTheReceiptPage());
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/payments"_s); }))
        << notice().toStdString();
    const Json payments = call("GET", u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["amount"], 120.0);
    // Compares the two values as Json, so the client has to come back in the same form in which
    // the backend first gave its id.
    EXPECT_EQ(payments[0]["client_id"], clientId);
}

// A saved card picked on the receipt page is charged by its token: the payment is the client's,
// and the card's number is not asked for again.
TEST_F(CardRecordingTest, APickedSavedCardIsChargedOnTheReceiptPage)
{
    const auto cards = container.read(qbPaymentsRepositoryProvider);
    const QString client = QString::fromStdString(
        clientId.is_string() ? clientId.get<std::string>() : clientId.dump());
    // The card is saved through the repository the pages use, so its token is known to the backend
    // before the page lists the client's cards.
    const QbPaymentToken saved = testsupport::awaitTask(cards->saveCardDirect(client,
        PaymentCard { .number = kApproved,
            .expMonth = u"04"_s,
            .expYear = u"2031"_s,
            .securityCode = u"737"_s },
        true));
    // Saving the card has already been counted, so the count so far is remembered and only what
    // the page adds is judged.
    const int tokenising = charges;
    open(u"/quick-payment"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(methodChosen(u"quickPaymentMethod"_s));
    type(u"quickPaymentAmount"_s, u"120"_s);
    pickTheClient();
    chooseSaved();
    click(u"savedMethod_"_s + saved.id);
    click(u"quickPaymentSave"_s);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/payments"_s); }))
        << notice().toStdString();
    EXPECT_EQ(charges, tokenising + 1); // the charge of the saved card, no new token
    const Json payments = call("GET", u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["amount"], 120.0);
    EXPECT_EQ(payments[0]["client_id"], clientId);
    // An absent transaction id is read as null by the default value, so both an absent and a null
    // id fail here.
    EXPECT_FALSE(payments[0].value("transaction_id", Json()).is_null()) << payments[0].dump();
}

// A user who writes amounts in euros is charged in euros on the card pages outside an invoice:
// the receipt page and the charge page show and ask euros, and the sandbox, which charges dollars
// only, refuses with the page saying so; nothing is paid.
TEST_F(CardRecordingTest, AUserOfEurosIsChargedInEurosOrRefused)
{
    // The settings have to be loaded before the currency is changed; the check after the change
    // then confirms that the pages opened below will read euros.
    ASSERT_TRUE(waitUntil([&] { return container.read(userSettingsProvider).hasValue(); }));
    testsupport::awaitTask(container.notifier(userSettingsProvider)->updateCurrency(u"EUR"_s));
    ASSERT_EQ(container.read(userSettingsProvider).valueOrNull()->currency, u"EUR"_s);
    const QString refusal = u"The card cannot be charged in EUR, the currency of this payment."_s;

    ASSERT_NO_FATAL_FAILURE(chargeANewCardOnTheReceiptPage());
    ASSERT_TRUE(waitUntil([&] { return notice() == refusal; })) << notice().toStdString();
    EXPECT_TRUE(location().startsWith(u"/quick-payment"_s));

    const auto idText = [](const Json &id) {
        return QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
    };
    const Json project = call(
        "POST", u"/projects"_s, Json { { "title", "Lima kitchen" }, { "client_id", clientId } });
    // The charge page needs both a client and a project in its address, or it leads away to the
    // payments, so a project is made for it. The address names an amount but no currency; the
    // euros come from the user's settings.
    open(locationOf(routeids::paymentCharge) + u"?amount=120&clientId="_s + idText(clientId)
            + u"&projectId="_s + idText(project["id"]),
        QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears(u"cardPaymentNumber"_s));
    EXPECT_EQ(qobject_cast<QLabel *>(shownNamed(u"cardPaymentAmount"_s))->text(), u"€120.00"_s);
    EXPECT_EQ(
        qobject_cast<ui::Button *>(shownNamed(u"cardPaymentPay"_s))->text(), u"Pay €120.00"_s);
    type(u"cardPaymentNumber"_s, kApproved);
    type(u"cardPaymentMonth"_s, u"04"_s);
    type(u"cardPaymentYear"_s, u"2031"_s);
    type(u"cardPaymentCvv"_s, u"737"_s);
    render(u"card-payment-euro-user"_s);
    click(u"cardPaymentPay"_s);
    ASSERT_TRUE(waitUntil([&] {
        // This page tells a refusal in its own banner and not as a notice. The banner may not be
        // shown yet, in which case the cast gives null and the wait goes on.
        auto *banner = qobject_cast<ui::InlineMessage *>(shownNamed(u"cardPaymentError"_s));
        return banner && banner->message() == refusal;
    }));
    // The empty list covers both attempts, the one on the receipt page and the one on the charge
    // page.
    EXPECT_EQ(call("GET", u"/payments"_s).size(), 0u);
}

struct LookCase {
    int width;
    const char *language;
};

class CardSectionsLook : public CardRecordingTest, public testing::WithParamInterface<LookCase> { };

// Takes a picture of the recording page and of the receipt page for each width and language. The
// card is typed but never submitted, so these runs show the forms in their filled state.
TEST_P(CardSectionsLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    const QLocale language(QString::fromLatin1(c.language));
    const QString suffix = u"%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language));
    openRecording(invoice(), language, QSize(c.width, 900));
    typeCard(kApproved);
    // Layout and repainting that are still queued are finished first, as both the scroll bar's
    // visibility and the picture depend on them.
    testsupport::runQueuedWork();
    // The card form fits the page's width at every size: nothing is reached by scrolling sideways.
    auto *scroll = qobject_cast<QScrollArea *>(shownNamed(u"paymentScreenScroll"_s));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    render(u"card-recording-"_s + suffix);

    // The second page is opened in the same window size and language, and shows the client's saved
    // cards instead of the fields for a new one.
    open(u"/quick-payment"_s, language, QSize(c.width, 900));
    ASSERT_TRUE(methodChosen(u"quickPaymentMethod"_s));
    pickTheClient();
    chooseSaved();
    testsupport::runQueuedWork();
    auto *receipt = qobject_cast<QScrollArea *>(shownNamed(u"quickPaymentScroll"_s));
    ASSERT_NE(receipt, nullptr);
    EXPECT_FALSE(receipt->horizontalScrollBar()->isVisible());
    render(u"card-receipt-"_s + suffix);
}

// The narrow width of 390 is the hard case for the check of the horizontal scroll bar, above all
// with the longer translated texts. The names come out as 390_pt_BR, in characters that GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(Looks, CardSectionsLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 390, "en" }, LookCase { 390, "pt_BR" }, LookCase { 390, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace cardrecordingtest
