/*
 * Drives the card payment screen and the payment actions against a live backend started with its
 * card sandbox, then checks both the result and where the card data travelled. The fixture's
 * constructor puts two recorded HTTP clients behind the providers, one for the backend and one for
 * the tokens address, signs in, and creates the client, project and accepted quote that charges
 * refer to. The provider overrides have to be in place before the user settings are listened to
 * and a screen is opened. The tests then compare the stored payments with the two request lists.
 */
#include "live_client.h"

#include "core/config/outside_services.h"
#include "core/providers/http_client_provider.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/billing/card_payment/card_payment_screen.h"

#include "../../src/data/datasources/secret_watch.h"

#include "support/wait.h"

#include "http/interceptor.h"
#include "ui/buttons/button.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;

// Card payments from the application against the stand-in's card sandbox.
namespace cardpaymentendtoend {

using backendtest::Json;

// Kept without spaces because the recorded requests and logs are searched for this exact run of
// digits, while the screen is typed the grouped form.
const QString kApproved = u"4111111111111111"_s;
const QString kDeclined = u"4000000000000002"_s;
const QString kCode = u"737"_s;

/// Writes down every request a client sends: where it goes and what it carries.
class RequestSpy : public http::Interceptor {
public:
    explicit RequestSpy(QStringList &seen)
        : _seen(seen)
    { }

    // Builds one line such as `POST /x a=1 {"k":"v"}` and then passes the request on unchanged.
    // Headers are left out, so a session token sent in a header does not show up in the list. The
    // line is written before the request goes on, so a request that fails later is recorded too.
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // The path is taken as the caller gave it; for the tokens client that is a full address,
        // which the first test relies on.
        QString line = QString::fromLatin1(options.method) + u' ' + options.path;
        for (const auto &[key, value] : options.query)
            line += u' ' + key + u'=' + value;
        // The body is a variant, and get_if answers null for a kind it does not hold, so a body
        // that is neither JSON nor bytes adds nothing to the line.
        if (const auto *json = std::get_if<nlohmann::ordered_json>(&options.body))
            line += u' ' + QString::fromStdString(json->dump());
        else if (const auto *bytes = std::get_if<QByteArray>(&options.body))
            line += u' ' + QString::fromUtf8(*bytes);
        _seen << line;
        co_return http::RequestStep::next(std::move(options));
    }

private:
    // A reference to the fixture's list: the list has to outlive the requests sent through the
    // client that holds this spy.
    QStringList &_seen;
};

class CardPaymentEndToEnd : public backendtest::LiveClientTest {
protected:
    CardPaymentEndToEnd()
        : backendtest::LiveClientTest(
            std::make_shared<const AppClock>(), { u"--payments-sandbox"_s })
    {
        // Each client writes to its own list, so that a test can tell what went to the backend
        // from what went to the tokens address.
        live->addInterceptor(std::make_shared<RequestSpy>(backendRequests));
        auto tokenizer = std::make_shared<http::Client>();
        tokenizer->addInterceptor(std::make_shared<RequestSpy>(tokenRequests));
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        container.overrideWithValue(qbPaymentsRepositoryProvider,
            std::make_shared<QbPaymentsRepository>(
                live, tokenizer, 5s, OutsideServices::quickBooksPaymentsHost()));
        window.resize(1000, 900);
        window.show();
        // The callback is empty; the subscription is opened to be held, and is stored in a member
        // so that it lasts as long as the fixture.
        keptSettings = container.listen(userSettingsProvider, [](const auto &, const auto &) {});
        testsupport::waitUntil([&] { return !container.read(userSettingsProvider).isLoading(); });
        signIn(ownerToken);
        client = text(backend.json("POST", u"/clients"_s, Json { { "name", "Lena" } }, ownerToken)
                          .data()["id"]);
        project
            = text(backend
                       .json("POST", u"/projects"_s,
                           Json { { "title", "Oak kitchen" }, { "client_id", client } }, ownerToken)
                       .data()["id"]);
        // The project's sold kitchen, which money charged on the project pays.
        const QString quote = text(backend
                                       .json("POST", u"/quotes"_s,
                                           Json { { "project_id", project.toStdString() },
                                               { "status", "sent" }, { "total", 4820.5 } },
                                           ownerToken)
                                       .data()["id"]);
        backend.json(
            "POST", u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object(), ownerToken);
    }

    // Ids may arrive as strings or numbers: "17" and 17 both become 17 without quotes. A null
    // becomes the word null.
    static QString text(const Json &value)
    {
        return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
    }

    // Opens a deposit of 120 on the project and returns once the number field exists, since the
    // form is not assumed to be there right after show(). The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    QbPaymentScreen *openScreen()
    {
        // The window is the parent and deletes the screen, so callers must not delete it.
        auto *screen = new QbPaymentScreen(container,
            { .amount = 120,
                .clientId = client,
                .projectId = project,
                .description = u"Deposit"_s },
            &window);
        screen->resize(window.size());
        screen->show();
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return screen->findChild<ui::TextField *>(u"cardPaymentNumber"_s); }));
        return screen;
    }
    // The field is found by its object name and used at once, so it must already exist in the
    // given screen. Old text is selected and removed first, which makes the result the same for an
    // empty and a filled field.
    static void type(QWidget *screen, const QString &field, const QString &text)
    {
        auto *edit = screen->findChild<ui::TextField *>(field)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void typeCard(QWidget *screen, const QString &number)
    {
        type(screen, u"cardPaymentName"_s, u"Lena Ruiz"_s);
        type(screen, u"cardPaymentNumber"_s, number);
        // Month and year are typed as 04 and 2031 here, while the invoice test hands over 4 and
        // 31.
        type(screen, u"cardPaymentMonth"_s, u"04"_s);
        type(screen, u"cardPaymentYear"_s, u"2031"_s);
        type(screen, u"cardPaymentCvv"_s, kCode);
    }
    Json projectPayments()
    {
        return backend.get(u"/payments?project_id="_s + project, ownerToken).data();
    }

    QStringList backendRequests;
    QStringList tokenRequests;
    state::Subscription keptSettings;
    QWidget window;
    // Declared after the window because its initialiser takes the window's address; members are
    // built in the order of declaration.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    QString client;
    QString project;
};

TEST_F(CardPaymentEndToEnd, AnApprovedCardIsChargedAndADeclinedOneShowsTheIssuersMessage)
{
    // Made before a card is typed, so that it covers both payments.
    dstest::SecretWatch watch(container);
    QbPaymentScreen *screen = openScreen();
    // Typed in groups of four, yet the token request is expected to carry the bare digits, so the
    // screen has to drop the spaces.
    typeCard(screen, u"4111 1111 1111 1111"_s);
    QTest::mouseClick(screen->findChild<ui::Button *>(u"cardPaymentPay"_s), Qt::LeftButton);
    // The click returns before the charge is through, so the test polls the backend's payments
    // instead of reading them once.
    ASSERT_TRUE(testsupport::waitUntil([&] { return projectPayments().size() == 1; }));
    const Json payment = projectPayments()[0];
    EXPECT_EQ(payment["amount"], 120.0);
    EXPECT_EQ(payment["gateway"], "quickbooks");
    EXPECT_EQ(text(payment["client_id"]), client);
    EXPECT_EQ(payment["description"], "Deposit");

    // The first screen is still a child of the window, so fields are looked up through this screen
    // and not the window, where the same names occur twice.
    QbPaymentScreen *again = openScreen();
    typeCard(again, kDeclined);
    QTest::mouseClick(again->findChild<ui::Button *>(u"cardPaymentPay"_s), Qt::LeftButton);
    // The banner exists while hidden, so waiting for it to become visible is what tells that the
    // decline has arrived.
    auto *banner = again->findChild<ui::InlineMessage *>(u"cardPaymentError"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return banner->isVisible(); }));
    EXPECT_EQ(banner->message(), u"The card issuer declined the charge."_s);
    EXPECT_EQ(again->findChild<ui::TextField *>(u"cardPaymentCvv"_s)->text(), kCode)
        << "the card stays for another try";
    EXPECT_TRUE(again->findChild<ui::Button *>(u"cardPaymentPay"_s)->isEnabled());
    EXPECT_EQ(projectPayments().size(), 1u);

    // The card number and its code went only to the tokens address: not to the backend, not
    // to a log line of the application or of the stand-in.
    ASSERT_EQ(tokenRequests.size(), 2);
    // The lines are in the order sent: the approved card is entry 0 and the declined one entry 1.
    EXPECT_TRUE(tokenRequests[0].contains(kApproved) && tokenRequests[0].contains(kCode));
    EXPECT_TRUE(tokenRequests[0].startsWith(
        u"POST "_s + backend.baseUrl() + u"/payments-sandbox/tokens/"_s));
    for (const QString &number : { kApproved, kDeclined }) {
        EXPECT_FALSE(backendRequests.join(u'\n').contains(number));
        EXPECT_FALSE(watch.leaked(number));
        EXPECT_EQ(backend.log().indexOf(number.toLatin1()), -1);
    }
    // The code is searched for with its quotes, as a JSON string, because three bare digits could
    // also turn up inside an id or an amount.
    EXPECT_FALSE(backendRequests.join(u'\n').contains(u'"' + kCode + u'"'));
    EXPECT_FALSE(watch.leaked(kCode));
    // No session token travels in an address.
    EXPECT_FALSE(backendRequests.join(u'\n').contains(ownerToken));
    EXPECT_FALSE(tokenRequests.join(u'\n').contains(ownerToken));
}

// A charge for an invoice settles it; the change notice of the charge is all that reloads it.
TEST_F(CardPaymentEndToEnd, AChargeForAnInvoiceSettlesIt)
{
    // The total equals the 120 charged below; a smaller charge would leave part of the invoice
    // open.
    const QString invoice = text(backend
                                     .json("POST", u"/invoices"_s,
                                         Json { { "status", "sent" }, { "total", 120 },
                                             { "client_id", client.toStdString() } },
                                         ownerToken)
                                     .data()["id"]);
    const auto actions = container.notifier(qbPaymentActionsProvider);
    // Calls the action without a screen. Only the client and invoice are named, so the payment
    // belongs to the invoice and not to a project.
    const QbPaymentResult result
        = awaitTask(actions->chargeNewCard({ .number = kApproved,
                                               .expMonth = u"4"_s,
                                               .expYear = u"31"_s,
                                               .securityCode = kCode,
                                               .cardholderName = std::nullopt,
                                               .billingStreet = std::nullopt,
                                               .billingZip = std::nullopt },
            120, false,
            { .clientId = client,
                .invoiceId = invoice,
                .projectId = std::nullopt,
                .description = std::nullopt }));
    ASSERT_TRUE(result.success) << result.declineMessage.value_or(QString()).toStdString();
    EXPECT_EQ(backend.get(u"/invoices/"_s + invoice, ownerToken).data()["status"], "paid");
}

} // namespace cardpaymentendtoend
