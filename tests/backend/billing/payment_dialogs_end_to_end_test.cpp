#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "data/datasources/billing/payment_gateway_datasource_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/quotes/record_quote_manual_deposit.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "support/chosen_payment_method.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The payment dialogs over the application's own client against the stand-in.
namespace paymentdialogsendtoend {

using backendtest::Json;

class PaymentDialogsEndToEnd : public backendtest::LiveClientTest {
protected:
    PaymentDialogsEndToEnd()
    {
        // The overrides come before the first read, so whatever the container builds for the
        // settings already uses the test's client.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        window.resize(1000, 760);
        window.show();
        // The dialogs read the user's settings; the sign-in state that reading starts finds no
        // stored session in this container and drops the token, so the test signs in after it.
        keptSettings = container.listen(userSettingsProvider, [](const auto &, const auto &) {});
        testsupport::waitUntil([&] { return !container.read(userSettingsProvider).isLoading(); });
        signIn(ownerToken);
        // The company's own ways of being paid: Cash, Check, Credit Card and ACH.
        EXPECT_EQ(
            backend.send("POST", u"/payment-methods/reset-defaults"_s, {}, ownerToken).status, 200);
    }

    // Creates a client and then a quote that names it, and gives the quote's id. The deposit is
    // required but not yet paid. A refused quote is reported with its body, though the id is still
    // read afterwards.
    QString quoteWithDeposit(double total, double deposit)
    {
        const Json client
            = backend.json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, ownerToken)
                  .data();
        const Reply quote = backend.json("POST", u"/quotes"_s,
            Json { { "client_id", client["id"] }, { "title", "Oak kitchen" }, { "total", total },
                { "deposit_required", true }, { "deposit_amount", deposit } },
            ownerToken);
        EXPECT_EQ(quote.status, 201) << quote.bytes.toStdString();
        return QString::fromStdString(quote.data()["id"].get<std::string>());
    }
    // Asks the backend directly, past the application's client and its providers, so a stale or
    // cached list can't satisfy a check.
    Json depositsOf(const QString &quoteId)
    {
        return backend.get(u"/payments?quote_id="_s + quoteId, ownerToken).data();
    }
    // Waits because the dialog is opened by a coroutine and need not exist yet. It gives null when
    // the wait runs out, so callers assert on it before use.
    RecordManualDepositDialog *openDialog()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return window.findChild<RecordManualDepositDialog *>() != nullptr; }));
        return window.findChild<RecordManualDepositDialog *>();
    }

    using Reply = backendtest::Reply;
    // A member and not a local of the constructor, so the settings stay listened to for the whole
    // test.
    state::Subscription keptSettings;
    QWidget window;
    // Declared after the window it points to, so it is built later and destroyed first.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

// Walks one dialog through an incomplete form, a failed request and a cancel, checking at each
// stage what it lets through and what it keeps.
TEST_F(
    PaymentDialogsEndToEnd, ManualDepositIsRecordedOnlyWithMethodAndAmountAndKeepsValuesOnFailure)
{
    const QString quoteId = quoteWithDeposit(1000, 300);
    auto recording = recordQuoteManualDeposit(&window, container,
        { .quoteId = quoteId,
            .depositAmount = 300,
            .currency = u"USD"_s,
            .quoteNumber = u"Q-2026-00001"_s,
            .orderId = std::nullopt });
    // Tells three states apart: empty while the dialog is still at work, false when it closed
    // without recording, true when the deposit was recorded.
    auto done = std::make_shared<std::optional<bool>>();
    // The task and the result holder are parameters, not captures, so they live in the coroutine's
    // own frame for as long as it is suspended.
    auto collect = [](QCoro::Task<bool> task,
                       std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
        *out = co_await std::move(task);
    };
    // A QCoro task starts at once and returns here at its first suspension, which leaves the test
    // free to work the dialog. The handle is kept to the end of the test.
    auto running = collect(std::move(recording), done);
    RecordManualDepositDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto *record = dialog->findChild<ui::Button *>(u"manualDepositRecord"_s);
    auto *amount = dialog->findChild<ui::TextField *>(u"manualDepositAmount"_s);
    EXPECT_EQ(amount->text(), u"300.00"_s);

    ASSERT_TRUE(testsupport::choosePaymentMethod(
        dialog->findChild<PaymentMethodSelectorField *>(u"manualDepositMethod"_s), u"Check"_s));
    // The spaces around the reference are trimmed, giving 1042, while notes of nothing but spaces
    // count as no notes at all.
    dialog->findChild<ui::TextField *>(u"manualDepositReference"_s)->setText(u"  1042 "_s);
    // Real key presses empty the field and fill it again, as a user would. The typed 300 stays as
    // typed, unlike the 300.00 the dialog began with, and the check after the failure relies on
    // that difference.
    amount->lineEdit()->selectAll();
    QTest::keyClick(amount->lineEdit(), Qt::Key_Backspace);
    dialog->findChild<ui::TextArea *>(u"manualDepositNotes"_s)->setText(u"   "_s);
    EXPECT_FALSE(dialog->deposit()) << "an empty amount is not above zero";
    QTest::keyClicks(amount->lineEdit(), u"300"_s);
    ASSERT_TRUE(dialog->deposit());
    EXPECT_EQ(dialog->deposit()->referenceNumber, std::optional(u"1042"_s));
    EXPECT_EQ(dialog->deposit()->notes, std::nullopt);
    EXPECT_FALSE(dialog->deposit()->exportToQuickBooks) << "the stand-in has no QuickBooks";

    // The quote is gone on the server: the failure keeps the dialog and what was typed.
    backend.send("DELETE", u"/quotes/"_s + quoteId, {}, ownerToken);
    QTest::mouseClick(record, Qt::LeftButton);
    // No wait has run since the click, so the request can't have been answered yet and the dialog
    // must still be busy.
    EXPECT_TRUE(dialog->isSubmitting());
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible()) << "no closing while the request runs";
    // Waits for the request to end and not for the result: after a failure the dialog stays open
    // and the result stays empty.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog->isSubmitting(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(amount->text(), u"300"_s);
    EXPECT_TRUE(depositsOf(quoteId).empty());
    // The same call that was ignored during the request now closes the dialog, and the coroutine
    // ends with false.
    dialog->reject();
    ASSERT_TRUE(testsupport::waitUntil([&] { return done->has_value(); }));
    EXPECT_EQ(*done, std::optional(false));
}

TEST_F(PaymentDialogsEndToEnd, RecordedDepositReachesTheServerAndRefreshesTheQuote)
{
    const QString quoteId = quoteWithDeposit(1000, 300);
    const auto detail = quoteDetailProvider(quoteId);
    // Keeps the quote's detail listened to while the deposit is recorded, so its refresh can be
    // seen at the end.
    auto keep = container.listen(detail, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] { return container.read(detail).hasValue(); }));
    EXPECT_FALSE(container.read(detail).value().depositPaid);

    auto recording = recordQuoteManualDeposit(&window, container,
        { .quoteId = quoteId,
            .depositAmount = 300,
            .currency = u"USD"_s,
            .quoteNumber = std::nullopt,
            .orderId = std::nullopt });
    auto done = std::make_shared<std::optional<bool>>();
    auto collect = [](QCoro::Task<bool> task,
                       std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
        *out = co_await std::move(task);
    };
    auto running = collect(std::move(recording), done);
    RecordManualDepositDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    testsupport::runQueuedWork();
    // The company's own methods: its ACH, not a fixed list's "Bank Transfer".
    ASSERT_TRUE(testsupport::choosePaymentMethod(
        dialog->findChild<PaymentMethodSelectorField *>(u"manualDepositMethod"_s), u"ACH"_s));
    // A date before the earliest one allowed: 2019-06-01 is expected to be stored as 2020-01-01.
    dialog->setPaymentDate(QDate(2019, 6, 1));
    auto *record = dialog->findChild<ui::Button *>(u"manualDepositRecord"_s);
    // A disabled button swallows the click, and the wait below would then run out without saying
    // why.
    ASSERT_TRUE(record->isEnabled());
    QTest::mouseClick(record, Qt::LeftButton);
    // If the wait fails, the output tells whether the dialog is still submitting and what the
    // snack bar says. There may be no snack bar, hence the null test.
    ASSERT_TRUE(testsupport::waitUntil([&] { return done->has_value(); }))
        << dialog->isSubmitting() << " "
        << (window.findChild<ui::SnackBar *>()
                   ? window.findChild<ui::SnackBar *>()->message().toStdString()
                   : "");
    EXPECT_EQ(*done, std::optional(true));

    const Json deposits = depositsOf(quoteId);
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(deposits[0]["amount"], 300.0);
    EXPECT_EQ(deposits[0]["payment_method"], "ACH");
    EXPECT_EQ(deposits[0]["payment_date"], "2020-01-01") << "no date before 2020";
    // The refresh may end after the dialog has closed, so it is waited for. A value still marked
    // as loading doesn't count, since it may be the one from before the deposit.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto quote = container.read(detail);
        return quote.hasValue() && !quote.isLoading() && quote.value().depositPaid;
    })) << "the quote's state was refreshed";
}

// A Brazilian shop that lays its default methods is paid by PIX: the deposit dialog offers it
// among the company's methods and the deposit is stored as PIX, not as "Other".
TEST_F(PaymentDialogsEndToEnd, ABrazilianShopsDepositByPixIsStoredAsPix)
{
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + companyId,
                      Json { { "country", "BR" }, { "locale", "pt-BR" } }, ownerToken)
                  .status,
        200);
    // The fixture laid the defaults before the country changed, and PIX wasn't among them, so they
    // are laid again. The country has to be set first.
    ASSERT_EQ(
        backend.send("POST", u"/payment-methods/reset-defaults"_s, {}, ownerToken).status, 200);
    // The deposit is 30 percent of the total: 7310 x 0.3 = 2193.
    const QString quoteId = quoteWithDeposit(7310, 2193);
    auto recording = recordQuoteManualDeposit(&window, container,
        { .quoteId = quoteId,
            .depositAmount = 2193,
            .currency = u"BRL"_s,
            .quoteNumber = std::nullopt,
            .orderId = std::nullopt });
    auto done = std::make_shared<std::optional<bool>>();
    auto collect = [](QCoro::Task<bool> task,
                       std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
        *out = co_await std::move(task);
    };
    auto running = collect(std::move(recording), done);
    RecordManualDepositDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    testsupport::runQueuedWork();
    ASSERT_TRUE(testsupport::choosePaymentMethod(
        dialog->findChild<PaymentMethodSelectorField *>(u"manualDepositMethod"_s), u"PIX"_s));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"manualDepositRecord"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return done->has_value(); }));
    EXPECT_EQ(*done, std::optional(true));

    const Json deposits = depositsOf(quoteId);
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(deposits[0]["payment_method"], "PIX");
    EXPECT_EQ(deposits[0]["amount"], 2193.0);
}

TEST_F(PaymentDialogsEndToEnd, CardFeeComesFromTheDefaultSurchargeGateway)
{
    auto keep = container.listen(companyCardFeeDefaultProvider, [](const auto &, const auto &) {});
    // The list must have arrived first; otherwise the empty default below could just mean that
    // nothing was loaded yet.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return container.read(paymentGatewaysProvider).hasValue(); }));
    EXPECT_EQ(container.read(companyCardFeeDefaultProvider), std::nullopt);

    // Through the application's client, which then forgets the list it read.
    const auto gateways = container.read(paymentGatewayDatasourceProvider);
    // Both gateways have a surcharge, but only the second is the default. A choice by order would
    // give 1.5 from the first; the expected 2.75 shows that the default flag decides.
    awaitTask(gateways->configureGateway(u"stripe"_s,
        Json { { "credentials", { { "secret_key", "sk" } } },
            { "settings", { { "surcharge_enabled", true }, { "surcharge_rate", 1.5 } } } }));
    awaitTask(gateways->configureGateway(u"finix"_s,
        Json { { "credentials", { { "api_key", "k" } } }, { "is_default", true },
            { "settings",
                { { "surcharge_enabled", true }, { "surcharge_mode", "dual_pricing" },
                    { "surcharge_rate", 2.75 } } } }));
    container.invalidate(paymentGatewaysProvider);
    // Each write's notice reloads the gateways too: the default shows once the last one has.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // A fee alone isn't enough to stop at, since a reload between the two writes could show
        // another state. The mode is set only on the second gateway, so it marks the final one.
        const auto fee = container.read(companyCardFeeDefaultProvider);
        return fee && fee->mode == u"dual_pricing"_s;
    })) << backend.get(u"/payment-gateways"_s, ownerToken).bytes.toStdString();
    const CardFeeDefault fee = *container.read(companyCardFeeDefaultProvider);
    EXPECT_TRUE(fee.enabled);
    EXPECT_EQ(fee.mode, u"dual_pricing"_s);
    EXPECT_EQ(fee.rate, 2.75);
}

TEST_F(PaymentDialogsEndToEnd, DeletingReportsQuickBooksAsNotReached)
{
    const QString quoteId = quoteWithDeposit(1000, 300);
    // Records the deposit straight on the server, with no dialog, as only the deletion is under
    // test.
    backend.json("POST", u"/quotes/"_s + quoteId + u"/record-deposit"_s,
        Json { { "payment_method", "cash" }, { "payment_date", "2026-05-01" }, { "amount", 300 } },
        ownerToken);
    const std::string paymentId = depositsOf(quoteId)[0]["id"];
    const Reply deleted = backend.send("DELETE",
        u"/payments/"_s + QString::fromStdString(paymentId) + u"?delete_in_quickbooks=1"_s, {},
        ownerToken);
    ASSERT_EQ(deleted.status, 200) << deleted.bytes.toStdString();
    // The request asks for deletion in QuickBooks too, and the answer must say that this did not
    // happen. The payment itself is gone all the same, as the empty list shows.
    EXPECT_EQ(deleted.data()["delete_in_quickbooks"], false);
    EXPECT_TRUE(depositsOf(quoteId).empty());
}

} // namespace paymentdialogsendtoend
