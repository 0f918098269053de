/*
 * Drives the payment methods of the client page against a scripted HTTP server: the list of saved
 * methods, the dialog that adds a card, and what that dialog offers for different gateways. Saving
 * a card takes two requests, first the card to the token service and then its token to the
 * backend. Both clients end at the same scripted server, so its recorded requests show where the
 * card number went. The fixture scripts the common replies, and the page tests script their
 * gateway list before they open the page. Two small suites at the top check the gateway's tag and
 * entry route without a page.
 */
#include "data/repositories/accounting/qb_payments_repository_provider.h"
#include "presentation/features/clients/client_page/add_card_dialog.h"
#include "presentation/features/clients/client_page/saved_payment_methods_card.h"

#include "client_page_fixture.h"
#include "support/to_scripted_server.h"

#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace savedpaymentmethodstest {

using authtest::Json;

struct TagCase {
    const char *gateway;
    const char *tag;
};

class GatewayTag : public testing::TestWithParam<TagCase> { };

// The tag is a display name for the known gateways; adyen has none, so it comes back unchanged.
TEST_P(GatewayTag, NamesTheKnownGatewaysAndKeepsTheRest)
{
    EXPECT_EQ(paymentGatewayTag(QString::fromLatin1(GetParam().gateway)),
        QString::fromLatin1(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(Gateways, GatewayTag,
    testing::Values(TagCase { "stripe", "Stripe" }, TagCase { "quickbooks", "QuickBooks" },
        TagCase { "square", "Square" }, TagCase { "paypal", "PayPal" },
        TagCase { "adyen", "adyen" }),
    [](const auto &info) { return std::string(info.param.gateway); });

TEST(CardEntryRoute, OnlyQuickBooksPaymentsOrNoGatewayTakesACardHere)
{
    EXPECT_EQ(cardEntryRoute(std::nullopt), CardEntryRoute::tokenise);
    EXPECT_EQ(cardEntryRoute(u"quickbooks"_s), CardEntryRoute::tokenise);
    // The route notHere doesn't mean that the dialog turns the card away: for stripe it offers a
    // hosted form, as a test further down shows.
    for (const QString &gateway : { u"stripe"_s, u"helcim"_s, u"square"_s })
        EXPECT_EQ(cardEntryRoute(gateway), CardEntryRoute::notHere) << gateway.toStdString();
}

/// The client page with its payment methods on the scripted server; the card service's
/// https address leads there too.
class SavedPaymentMethods : public clientpagetest::ClientPageCards {
protected:
    void SetUp() override
    {
        // The server, container and client helper used below are inherited, so the base set-up has
        // to run before them.
        ClientPageCards::SetUp();
        auto backend = std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = server.url(u"/api/v1"_s).toString() });
        // This client has no base URL and is separate from the backend's, so the token request
        // goes out without the backend's address.
        auto tokenizer = std::make_shared<http::Client>();
        tokenizer->addInterceptor(std::make_shared<testsupport::ToScriptedServer>(server.url()));
        // The host passed last is the same as in the tokens_url scripted below; change them
        // together.
        container.overrideWithValue(qbPaymentsRepositoryProvider,
            std::make_shared<QbPaymentsRepository>(backend, tokenizer, 5s, u"tokens.test"_s));
        // The client comes first because its id is part of the path scripted next.
        id = createClient(Json { { "name", "Blue Oak" } });
        // The two methods cover both shapes of a row: m1 has an expiry, a gateway and the default
        // mark, and m2 leaves these out.
        answer("GET", u"/quickbooks/payments/methods/"_s + id,
            Json::array(
                { { { "id", "m1" }, { "token_type", "card" }, { "last_four", "4242" },
                      { "card_brand", "visa" }, { "expiry_month", 3 }, { "expiry_year", 2031 },
                      { "gateway", "square" }, { "is_default", true } },
                    { { "id", "m2" }, { "token_type", "bank_account" }, { "last_four", "6789" },
                        { "bank_name", "Oak Bank" }, { "account_type", "SAVINGS" } } }));
        answer("GET", u"/quickbooks/payments/status"_s,
            { { "is_connected", true },
                { "tokens_url", "https://tokens.test/v4/payments/tokens" } });
        // Scripted directly because the token service replies outside /api/v1 and without the
        // success and data wrapper that answer() adds.
        server.script("POST", u"/v4/payments/tokens"_s,
            testsupport::ScriptedReply::json(200, { { "value", "tok-9" } }));
        answer("POST", u"/quickbooks/payments/methods/card"_s,
            { { "id", "m3" }, { "token_type", "card" }, { "last_four", "1111" } });
    }

    // Scripts a backend reply: the path gets the /api/v1 prefix and the data is wrapped with
    // success set to true. A refusal or another service's reply needs server.script itself.
    void answer(const QByteArray &method, const QString &path, const Json &data)
    {
        server.script(method, u"/api/v1"_s + path,
            testsupport::ScriptedReply::json(200, { { "success", true }, { "data", data } }));
    }

    // SetUp scripts no gateway list, so a test calls this before it opens the page.
    void gateways(const Json &list) { answer("GET", u"/quickbooks/payments/gateways"_s, list); }

    // Gives null until the row is shown, which is what the waits poll for.
    QWidget *row(const QString &method) const
    {
        return shownChild<QWidget>(u"savedMethod_"_s + method);
    }

    // A null holder and a missing label both give an empty string, so a test that expects no text
    // waits for the row first.
    QString textIn(QWidget *holder, const char *name) const
    {
        auto *label = holder ? holder->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
        return label ? label->text() : QString();
    }

    // The field must be showing when this is called.
    QString errorOf(const char *field) const
    {
        return shownChild<ui::TextField>(QString::fromLatin1(field))->errorText();
    }

    // The saved methods load asynchronously, so the click waits for a row. A failed assert in here
    // leaves only this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void openDialog()
    {
        openClient(id);
        ASSERT_TRUE(testsupport::waitUntil([&] { return row(u"m1"_s) != nullptr; }));
        click(u"savedMethodsAdd"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return shownChild<AddCardDialog>(u"addCardDialog"_s) != nullptr; }));
    }

    // Both card numbers typed in these tests begin with 4111, so this counts the recorded
    // requests, to either service, that carry one.
    qsizetype requestsWithCard() const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [](const testsupport::RecordedRequest &r) { return r.body.contains("4111"); });
    }

    QString id;
};

TEST_F(SavedPaymentMethods, ListsEachMethodWithItsExpiryGatewayAndDefault)
{
    gateways(Json::array());
    openClient(id);
    ASSERT_TRUE(testsupport::waitUntil([&] { return row(u"m2"_s) != nullptr; }));
    // The brand is raised to capitals, and month 3 with year 2031 is cut and padded to 03/31.
    EXPECT_EQ(textIn(row(u"m1"_s), "savedMethodName"), u"VISA ending in 4242"_s);
    EXPECT_EQ(textIn(row(u"m1"_s), "savedMethodExpiry"), u"Expires: 03/31"_s);
    EXPECT_NE(row(u"m1"_s)->findChild<QWidget *>(u"savedMethodDefault"_s), nullptr);
    EXPECT_EQ(textIn(row(u"m2"_s), "savedMethodName"), u"Oak Bank Savings ending in 6789"_s);
    EXPECT_TRUE(textIn(row(u"m2"_s), "savedMethodExpiry").isEmpty()) << "a bank has no expiry";
    // The scripted m2 has no is_default key, and a missing key counts as not default.
    EXPECT_EQ(row(u"m2"_s)->findChild<QWidget *>(u"savedMethodDefault"_s), nullptr);
}

TEST_F(SavedPaymentMethods, ACardIsCheckedThenTokenisedAndOnlyItsTokenReachesTheBackend)
{
    gateways(Json::array({ { { "gateway", "quickbooks" }, { "display_name", "QuickBooks" } } }));
    ASSERT_NO_FATAL_FAILURE(openDialog());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownChild<QLabel>(u"addCardSavingVia"_s); }));

    // With the last digit 2 the Luhn sum is 31, which isn't a multiple of ten; with 1 it is 30 and
    // the number passes. The expiry is typed without a slash, 12 for the month and 25 for 2025.
    type(u"addCardNumber"_s, u"4111 1111 1111 1112"_s);
    type(u"addCardExpiry"_s, u"1225"_s);
    type(u"addCardCvc"_s, u"12"_s);
    click(u"recordDialogSave"_s);
    EXPECT_EQ(errorOf("addCardNumber"), u"Please enter a valid card number."_s) << "Luhn";
    EXPECT_EQ(errorOf("addCardExpiry"), u"This card has expired"_s);
    EXPECT_EQ(errorOf("addCardCvc"), u"Invalid"_s);
    // A failed check stops the save before the first request, so neither service has seen the
    // number.
    EXPECT_EQ(requestsWithCard(), 0);

    auto *number = shownChild<ui::TextField>(u"addCardNumber"_s);
    number->lineEdit()->clear();
    type(u"addCardNumber"_s, u"4111111111111111"_s);
    EXPECT_EQ(number->text(), u"4111 1111 1111 1111"_s);
    shownChild<ui::TextField>(u"addCardExpiry"_s)->lineEdit()->clear();
    type(u"addCardExpiry"_s, u"1235"_s);
    // The code field isn't cleared like the other two: it still holds 12 from the first try, and
    // the 3 makes it 123.
    type(u"addCardCvc"_s, u"3"_s);
    type(u"addCardName"_s, u"Ana Souza"_s);
    click(u"recordDialogSave"_s);

    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Card saved successfully"_s; }))
        << notice().toStdString();
    // Sorts the recorded requests by path: the token service must get the card exactly once, and
    // no backend request may contain its first digits.
    qsizetype toService = 0;
    for (const testsupport::RecordedRequest &request : server.requests()) {
        if (request.path == u"/v4/payments/tokens"_s) {
            ++toService;
            // The spaces shown in the field are gone from the request, and the typed year 35 is
            // sent as 2035.
            EXPECT_EQ(request.json()["card"]["number"], "4111111111111111");
            EXPECT_EQ(request.json()["card"]["expYear"], "2035");
            // The backend's login must not travel to the token service.
            EXPECT_TRUE(request.header("Authorization").isEmpty());
        } else if (request.path.startsWith(u"/api/v1"_s)) {
            EXPECT_FALSE(request.body.contains("4111")) << request.path.toStdString();
        }
    }
    EXPECT_EQ(toService, 1);
    // The backend gets the value from the token service's reply in place of the card.
    EXPECT_EQ(server.requests().last().json()["card_token"], "tok-9");
}

// The method and path pick which of the two requests is refused, and notice is the exact text the
// user must see.
struct RefusedCardCase {
    const char *name;
    const char *method;
    const char *path;
    int status;
    const char *body;
    const char *notice;
};

class RefusedCard : public SavedPaymentMethods,
                    public testing::WithParamInterface<RefusedCardCase> { };

// A card refused by the payments service or by the backend keeps the dialog open with what was
// typed, and the refusal reaches the user in the one failure text.
TEST_P(RefusedCard, KeepsTheDialogAndItsInputAndSaysWhy)
{
    const RefusedCardCase &refused = GetParam();
    gateways(Json::array({ { { "gateway", "quickbooks" }, { "display_name", "QuickBooks" } } }));
    // The reply scripted first answers the first save; the refusal answers the next one.
    server.script(refused.method, QString::fromLatin1(refused.path),
        testsupport::ScriptedReply::json(refused.status, Json::parse(refused.body)));
    const auto saveCard = [&] {
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return shownChild<QLabel>(u"addCardSavingVia"_s); }));
        type(u"addCardNumber"_s, u"4111111111111111"_s);
        type(u"addCardExpiry"_s, u"1235"_s);
        type(u"addCardCvc"_s, u"123"_s);
        click(u"recordDialogSave"_s);
    };
    ASSERT_NO_FATAL_FAILURE(openDialog());
    ASSERT_NO_FATAL_FAILURE(saveCard());
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Card saved successfully"_s; }))
        << notice().toStdString();

    // The first dialog has to be gone before the button is clicked again, or the next wait would
    // find the old one and the card would be typed into it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shownChild<AddCardDialog>(u"addCardDialog"_s) == nullptr; }));
    click(u"savedMethodsAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shownChild<AddCardDialog>(u"addCardDialog"_s) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(saveCard());
    // The dialog could be deleted while the wait runs events. The guarded pointer then turns null
    // and the text comes back empty, so the wait fails cleanly.
    const QPointer<AddCardDialog> dialog = shownChild<AddCardDialog>(u"addCardDialog"_s);
    const auto shownOnDialog = [&] {
        ui::SnackBar *bar = dialog ? ui::SnackBar::current(dialog) : nullptr;
        return bar ? bar->message() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return shownOnDialog() == QString::fromUtf8(refused.notice);
    })) << shownOnDialog().toStdString();
    ASSERT_NE(shownChild<AddCardDialog>(u"addCardDialog"_s), nullptr);
    EXPECT_EQ(shownChild<ui::TextField>(u"addCardNumber"_s)->text(), u"4111 1111 1111 1111"_s);
}

// The two services word a refusal differently: the first sends a list of errors and its message
// gets a prefix, while the backend's message is shown as it is.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCard,
    testing::Values(RefusedCardCase { "byThePaymentsService", "POST", "/v4/payments/tokens", 400,
                        R"({"errors":[{"message":"Card number is not valid"}]})",
                        "Payment could not be processed: Card number is not valid" },
        RefusedCardCase { "byTheBackend", "POST", "/api/v1/quickbooks/payments/methods/card", 422,
            R"({"message":"This card is already on file."})", "This card is already on file." }),
    [](const testing::TestParamInfo<RefusedCardCase> &info) {
        return std::string(info.param.name);
    });

// Stripe's card is typed into Stripe's own page, opened in the embedded browser.
TEST_F(SavedPaymentMethods, AStripeCardIsTakenOnStripesOwnPage)
{
    gateways(Json::array({ { { "gateway", "stripe" }, { "display_name", "Stripe" } } }));
    ASSERT_NO_FATAL_FAILURE(openDialog());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shownChild<QAbstractButton>(u"addCardHostedForm"_s) != nullptr; }));
    EXPECT_EQ(shownChild<QLabel>(u"addCardNotHere"_s), nullptr);
    // The card isn't entered in this dialog, so its own save button stays off.
    EXPECT_FALSE(shownChild<QAbstractButton>(u"recordDialogSave"_s)->isEnabled());
}

// Helcim's page gives no token this backend can keep: its notice stays.
TEST_F(SavedPaymentMethods, AHelcimCardIsNotTakenHere)
{
    gateways(Json::array({ { { "gateway", "helcim" }, { "display_name", "Helcim" } } }));
    ASSERT_NO_FATAL_FAILURE(openDialog());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownChild<QLabel>(u"addCardNotHere"_s); }));
    EXPECT_EQ(shownChild<QLabel>(u"addCardNotHere"_s)->text(),
        u"The Helcim card form is only available on mobile devices."_s);
    EXPECT_EQ(shownChild<QAbstractButton>(u"addCardHostedForm"_s), nullptr);
    EXPECT_FALSE(shownChild<QAbstractButton>(u"recordDialogSave"_s)->isEnabled());
}

TEST_F(SavedPaymentMethods, TheDialogReadsInBothThemesAndEachLanguage)
{
    // Two gateways are scripted here, and the wait below looks for addCardGateway so that the
    // rendered pictures include it.
    gateways(Json::array({ { { "gateway", "quickbooks" }, { "display_name", "QuickBooks" } },
        { { "gateway", "square" }, { "display_name", "Square" } } }));
    for (const char *language : { "en", "pt_BR", "es" }) {
        // The locale is given when the window opens, so a new language needs a new window.
        delete window;
        open(u"/clients/detail/"_s + id, QLocale(QString::fromLatin1(language)));
        window->resize(1000, 1400);
        ASSERT_TRUE(testsupport::waitUntil([&] { return row(u"m1"_s) != nullptr; }));
        click(u"savedMethodsAdd"_s);
        AddCardDialog *dialog = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            dialog = shownChild<AddCardDialog>(u"addCardDialog"_s);
            return dialog && shownChild<QWidget>(u"addCardGateway"_s);
        }));
        type(u"addCardNumber"_s, u"4111111111111111"_s);
        type(u"addCardName"_s, u"Ana Souza"_s);
        renderDialog(dialog, u"add-card-"_s + QString::fromLatin1(language));
        // Closes the dialog before the next pass deletes the window.
        dialog->reject();
    }
}

} // namespace savedpaymentmethodstest
