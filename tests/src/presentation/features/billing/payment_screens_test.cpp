// The payments list and a payment's page, opened through the application's route table against
// the backend stand-in and driven with the mouse; their pictures go to
// build/ui-renders/payments-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/config/outside_services.h"
#include "core/network/api_client.h"
#include "core/providers/platform_providers.h"
#include "presentation/common/payments/payment_detail_sheet.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/payment_detail/payment_detail_screen.h"
#include "presentation/features/billing/payments_list/payment_list_card.h"
#include "presentation/features/billing/payments_list/payments_filter_notifier.h"
#include "presentation/features/billing/payments_list/payments_list_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include "http/failure.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace paymentscreenstest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The tests count on exactly three payments, seeded before each test and all paying one USD
// invoice: 500 by check, 250 in cash and 100 in cash still pending. Row counts of 3, or 2 and 1
// after deletions, and the $750.00 received all follow from them, so a change to the seed changes
// those expectations too.
class PaymentScreensTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs its clicks without a backend.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        container.notifier(paymentsFilterProvider)->clearAll();
        const auto api = container.read(apiClientProvider);
        const Json client
            = awaitTask(api->post(u"/clients"_s, Json { { "name", "Marta Lima" } })).data["data"];
        // The payments carry no currency of their own; the dollar signs the tests read rest on
        // this invoice. Its total of 2000 also leaves room for the seeded 500 + 250 + 100 = 850.
        invoiceId = QString::fromStdString(
            awaitTask(api->post(u"/invoices"_s,
                          Json { { "status", "sent" }, { "currency", "USD" }, { "total", 2000 },
                              { "client_id", client["id"] }, { "client_name", "Marta Lima" } }))
                .data["data"]["id"]
                .get<std::string>());
        // This is the only seeded payment with a reference number, which lets a search single it
        // out. It is posted without a status and is treated as completed: it counts as received
        // and can be exported.
        check = pay(Json { { "amount", 500 }, { "payment_method", "check" },
            { "reference_number", "CHK-101" }, { "payment_date", "2026-03-02" } });
        pay(Json {
            { "amount", 250 }, { "payment_method", "cash" }, { "payment_date", "2026-03-04" } });
        // The pending status matters in three places: the payment is the one row of the status
        // filter, it is left out of the total received, and its page offers no export to
        // QuickBooks.
        pendingCash = pay(Json { { "amount", 100 }, { "payment_method", "cash" },
            { "status", "pending" }, { "payment_date", "2026-03-05" } });
    }

    // A payment of the invoice, unless it names the quote it pays.
    QString pay(Json body)
    {
        if (!body.contains("quote_id"))
            body["invoice_id"] = invoiceId.toStdString();
        const auto api = container.read(apiClientProvider);
        return QString::fromStdString(
            awaitTask(api->post(u"/payments"_s, body)).data["data"]["id"].get<std::string>());
    }

    // Reads the payment back from the backend, so a test can tell what was saved from what the
    // page merely shows. The read is made as the user signed in at that moment.
    Json stored(const QString &id)
    {
        return awaitTask(container.read(apiClientProvider)->get(u"/payments/"_s + id)).data["data"];
    }

    // Null while no table is in the window, as before the list is built or when its read failed,
    // so callers wait for it or check it first.
    VirtualTable *table() const { return window->findChild<VirtualTable *>(u"paymentsTable"_s); }

    // The table is looked up again at each poll, so one built anew while waiting does no harm. The
    // count must match exactly, and false comes back only once the wait has run out.
    bool tableRows(int rows) const
    {
        return waitUntil([&] { return table() && table()->builtRows().size() == rows; });
    }

    // Several buttons may carry one name, so the hidden ones are passed over. Null means that none
    // is on screen, which the tests read as the action not being offered. There is no waiting
    // here: wait for the page first, or poll this call.
    QAbstractButton *visibleButton(const char *name) const
    {
        for (auto *each : window->findChildren<QAbstractButton *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // The text of the label of that name on screen now (a page built again leaves the old one
    // until control returns to the event loop).
    QString shownText(const char *name) const
    {
        for (auto *each : window->findChildren<QLabel *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each->text();
        }
        // An empty text, when no such label is visible, lets a caller polling for a given text
        // simply go on waiting.
        return {};
    }

    // Opens the payment's page and waits for its actions.
    void openPayment(const QString &id, QSize size = QSize(1280, 900))
    {
        // The wait ends when the page's header exists. A failed ASSERT in a helper leaves only the
        // helper, so a test that must stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
        open(u"/payments/detail/"_s + id, QLocale(QLocale::English), size);
        ASSERT_TRUE(
            waitUntil([&] { return window->findChild<QWidget *>(u"paymentPageHeader"_s); }));
    }

    QString invoiceId;
    QString check;
    QString pendingCash;
};

TEST_F(PaymentScreensTest, ThePagesCorrectionsReachTheStandIn)
{
    openPayment(check);
    EXPECT_EQ(shownText("paymentPageAmount"), u"$500.00"_s);

    // The handler is registered before the click that brings the dialog up, since it is what fills
    // the dialog in and saves it. The same order holds for every dialog and menu in these tests.
    testsupport::whenShown<ui::Dialog>([](ui::Dialog *dialog) {
        auto *field = dialog->findChild<ui::TextField *>(u"correctAmountField"_s);
        // Selecting everything first makes the typed digits replace what the field holds instead
        // of joining it. The digits 45000 then read as 450.00.
        field->lineEdit()->selectAll();
        // Money is typed from the cents up.
        QTest::keyClicks(field->lineEdit(), u"45000"_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"correctAmountSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(visibleButton("paymentCorrectAmount"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Payment amount updated"_s; }));
    ASSERT_TRUE(waitUntil([&] { return shownText("paymentPageAmount") == u"$450.00"_s; }));
    // Read only after the page shows the new amount, so the correction has been through the
    // backend by now.
    const Json corrected = stored(check);
    EXPECT_EQ(corrected["amount"], 450.0);
    // Nothing but the amount was sent: what the payment held stays.
    EXPECT_EQ(corrected["reference_number"], "CHK-101");
    EXPECT_EQ(corrected["payment_method"], "check");

    QTest::mouseClick(visibleButton("paymentToggleDeposit"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Payment marked as the deposit"_s; }));
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QLabel *>(u"paymentPageDepositChip"_s); }));
    // The chip shows only that the page changed; this read shows that the backend holds the flag
    // as well.
    EXPECT_EQ(stored(check)["is_deposit"], true);

    testsupport::whenShown<RefundPaymentDialog>([](RefundPaymentDialog *dialog) {
        auto *field = dialog->findChild<ui::TextField *>(u"refundAmountField"_s);
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), u"5000"_s);
        QTest::mouseClick(dialog->findChild<ui::Button *>(u"refundConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(visibleButton("paymentRefund"), Qt::LeftButton);
    // The backend itself is polled here, one request at each try, until the refund is recorded:
    // the typed 5000 is 50.00. The last stored state is printed if it never arrives.
    ASSERT_TRUE(waitUntil([&] { return stored(check)["refunded_amount"] == 50.0; }))
        << stored(check).dump();
    ASSERT_TRUE(
        waitUntil([&] { return shownText("paymentStatusPill") == u"Partially Refunded"_s; }));
    // A partly refunded payment is no longer corrected.
    EXPECT_EQ(visibleButton("paymentCorrectAmount"), nullptr);
    // Refunding stays on offer because 450 - 50 = 400 of the payment has not been given back yet.
    EXPECT_NE(visibleButton("paymentRefund"), nullptr);
}

TEST_F(PaymentScreensTest, DeletingFromThePageGoesBackToTheList)
{
    openPayment(check);
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("paymentDetailDelete"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Payment deleted"_s; }));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/payments"_s; }))
        << location().toStdString();
    // Three payments were seeded and one is deleted, so the list must have dropped it without
    // being opened again by the test.
    EXPECT_TRUE(tableRows(2));
}

TEST_F(PaymentScreensTest, WithoutTheRefundRightNoRefundIsOfferedAndNoneIsTaken)
{
    // The company's id is read while the owner is still signed in, and the owner's session is also
    // the one that creates the second user below.
    const QString company = container.read(authProvider).user->company->id;
    awaitTask(container.read(apiClientProvider)
                  ->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
                      Json { { "name", "Fay" }, { "email", "fay@shop.com" },
                          { "password", "fay-secret-1" }, { "role", "admin" },
                          { "facility_ids", Json::array() } }));
    // From this login on, the container's API client speaks for Fay, so the page, the refund
    // attempt and the final read all run with an admin's rights.
    ASSERT_TRUE(
        awaitTask(container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    openPayment(check);
    // Correcting is still offered, which shows that the page has its actions and that the refund
    // alone is held back.
    EXPECT_NE(visibleButton("paymentCorrectAmount"), nullptr);
    EXPECT_EQ(visibleButton("paymentRefund"), nullptr);
    // Stays empty if the refund goes through or fails without any response. Either way the
    // comparison with 403 fails, so only a refusal by the backend passes.
    std::optional<int> status;
    try {
        // The refund is posted around the page, since a missing button alone would not show that
        // the backend refuses it.
        awaitTask(container.read(apiClientProvider)
                      ->post(u"/payments/"_s + check + u"/refund"_s, Json { { "amount", 10 } }));
    } catch (const http::Failure &failure) {
        if (failure.response())
            status = failure.response()->statusCode;
    }
    EXPECT_EQ(status, 403);
    EXPECT_EQ(stored(check)["refunded_amount"], 0.0);
}

TEST_F(PaymentScreensTest, TheListReadsEveryPageAndARowOpensThePayment)
{
    // More payments than one page of the backend's list holds.
    for (int i = 0; i < 101; ++i)
        pay(Json {
            { "amount", 1 }, { "payment_method", "cash" }, { "payment_date", "2026-01-01" } });
    // The list now stands for 101 + 3 = 104 payments. The 101 have no reference number, so the
    // search below can leave only the check.
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return table() != nullptr; }));
    auto *screen = find<PaymentsListScreen>("paymentsListScreen");
    QTest::mouseClick(find<QAbstractButton>("paymentsSearchToggle"), Qt::LeftButton);
    // The field is found by type alone, as the first line edit in the window, so it is looked up
    // only after the toggle has opened the search.
    QLineEdit *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    // Lower case and cut short on purpose: "chk-1" has to find "CHK-101", so the search ignores
    // case and matches part of a reference.
    QTest::keyClicks(box, u"chk-1"_s);
    ASSERT_TRUE(tableRows(1));
    // A counted row may not have its widget yet, so the widget is awaited before it is clicked.
    ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(0) != nullptr; }));
    QTest::mouseClick(table()->rowWidget(0), Qt::LeftButton, {}, QPoint(200, 10));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/payments/detail/"_s + check; }))
        << location().toStdString();
    Q_UNUSED(screen);
}

// A payment of an invoice of a project is listed with the invoice's client and the project by
// name, as the stand-in serves them: the payment itself names neither.
TEST_F(PaymentScreensTest, ARowNamesTheClientAndTheProjectOfItsInvoice)
{
    const auto api = container.read(apiClientProvider);
    const auto post = [&](const QString &path, const Json &body) {
        return awaitTask(api->post(path, body)).data["data"];
    };
    const Json rui = post(u"/clients"_s, Json { { "name", "Rui Costa" } });
    const Json project
        = post(u"/projects"_s, Json { { "title", "Costa bath" }, { "client_id", rui["id"] } });
    // The invoice gives only the ids of its client and project, no names. The names expected in
    // the row can therefore come only from following payment to invoice, and invoice to client and
    // project.
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "total", 640.25 },
            { "client_id", rui["id"] }, { "project_id", project["id"] } });
    post(u"/payments"_s,
        Json { { "invoice_id", invoice["id"] }, { "amount", 120.5 }, { "payment_method", "cash" },
            { "reference_number", "RC-7" }, { "payment_date", "2026-03-06" } });
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return table() != nullptr; }));
    QTest::mouseClick(find<QAbstractButton>("paymentsSearchToggle"), Qt::LeftButton);
    QLineEdit *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, u"rc-7"_s);
    ASSERT_TRUE(tableRows(1));
    ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(0) != nullptr; }));
    // The row's labels are gathered as whole texts, so a name passes only if one label reads
    // exactly that. On failure they are printed joined by bars.
    QStringList texts;
    for (const QLabel *label : table()->rowWidget(0)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(u"Rui Costa"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"Costa bath"_s)) << texts.join(u'|').toStdString();
}

// A payment of an invoice in euros reads in euros on the list, its page and the list's sheet,
// to a user who reads dollars; it read "$1,000.50" beside an invoice in euros.
TEST_F(PaymentScreensTest, APaymentReadsInTheCurrencyOfWhatItPays)
{
    const auto api = container.read(apiClientProvider);
    const Json invoice = awaitTask(api->post(u"/invoices"_s,
                                       Json { { "status", "sent" }, { "currency", "EUR" },
                                           { "total", 5329.28 }, { "client_name", "Rui Costa" } }))
                             .data["data"];
    // No currency is sent with the payment, so the euro sign has to come from the invoice it pays.
    const QString euros = QString::fromStdString(
        awaitTask(api->post(u"/payments"_s,
                      Json { { "invoice_id", invoice["id"] }, { "amount", 1000.5 },
                          { "payment_method", "cash" }, { "reference_number", "EU-1" },
                          { "payment_date", "2026-03-07" } }))
            .data["data"]["id"]
            .get<std::string>());
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return table() != nullptr; }));
    QTest::mouseClick(find<QAbstractButton>("paymentsSearchToggle"), Qt::LeftButton);
    QLineEdit *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, u"eu-1"_s);
    ASSERT_TRUE(tableRows(1));
    ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(0) != nullptr; }));
    QStringList texts;
    for (const QLabel *label : table()->rowWidget(0)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(u"€1,000.50"_s)) << texts.join(u'|').toStdString();
    // The total received counts the dollars alone, the euros apart.
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"paymentStatsCard"_s); }));
    QStringList stats;
    for (const FittedLabel *figure :
        window->findChild<QWidget *>(u"paymentStatsCard"_s)->findChildren<FittedLabel *>())
        stats << figure->text();
    // The dollars are 500 + 250 = 750; the pending 100 is not counted. The search for "eu-1" is
    // still in place and leaves one row, yet the card still counts the payments it hides.
    EXPECT_TRUE(stats.contains(u"$750.00 \u00b7 €1,000.50"_s)) << stats.join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(openPayment(euros));
    ASSERT_TRUE(waitUntil([&] { return shownText("paymentPageAmount") == u"€1,000.50"_s; }))
        << shownText("paymentPageAmount").toStdString();
}

TEST_F(PaymentScreensTest, TheSidebarsPaymentsOpenTheList)
{
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    QWidget *tile = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The tile is named after the route it leads to. It is stored by the poll itself, so the
        // click below lands on the very widget that was found visible.
        tile = window->findChild<QWidget *>(u"sidebarTile:/payments"_s);
        return tile && tile->isVisible();
    }));
    QTest::mouseClick(tile, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/payments"_s; }))
        << location().toStdString();
    EXPECT_TRUE(tableRows(3));
}

TEST_F(PaymentScreensTest, TheStatusOfTheRouteAsksTheStandInForThatStatus)
{
    open(u"/payments?status=pending"_s, QLocale(QLocale::English), QSize(1280, 900));
    // Of the three seeded payments only the 100 in cash is pending.
    ASSERT_TRUE(tableRows(1));
    EXPECT_EQ(
        find<PaymentsListScreen>("paymentsListScreen")->status(), std::optional(u"pending"_s));
}

TEST_F(PaymentScreensTest, AFailedReadShowsTheErrorWithARetry)
{
    // The backend goes away only after SetUp has signed in and seeded through it, and before the
    // list is opened, so the list's first read is the one that fails.
    backend.reset();
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil(
        [&] {
            return window->findChild<QWidget *>(u"paymentsError"_s) != nullptr
                && window->findChild<QWidget *>(u"paymentsError"_s)->isVisible();
        },
        std::chrono::seconds(20)));
    // The error stands alone: neither an empty table nor a card of totals may appear beside it and
    // pass for a company without payments.
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"paymentStatsCard"_s), nullptr);
}

TEST_F(PaymentScreensTest, TickedRowsAreDeletedTogether)
{
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(tableRows(3));
    // Rows are ticked one at a time, and each tick must reach the selection before the next: 1 id
    // after row 0, 2 after row 1. The row widget is fetched anew each time, as a tick may build
    // the rows again.
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(row) != nullptr; }));
        // The row's first button is taken for its tick box; the wait on the selection below fails
        // if it is not.
        auto *box = table()->rowWidget(row)->findChild<QAbstractButton *>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] {
            return find<PaymentsListScreen>("paymentsListScreen")->selection().ids.size()
                == row + 1;
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"paymentsBulkMenu"_s); }));
    // Two handlers wait in turn: the menu's picks the delete, and the confirmation that follows is
    // accepted by the next one. Both must be in place before the click on the bulk menu.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            // The action is known by its data, not its text, so a change of wording or language
            // does not matter. Return then triggers the active action.
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    auto *menu = find<QWidget>("paymentsBulkMenu");
    auto *button = menu->findChild<QAbstractButton *>();
    // The named widget may hold a button or be the thing to click itself. The cast gives both
    // branches one type.
    QTest::mouseClick(button ? static_cast<QWidget *>(button) : menu, Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"2 payments deleted"_s; }, std::chrono::seconds(20)))
        << notice().toStdString();
    EXPECT_TRUE(tableRows(1));
    // The backend is asked too, since rows may leave the table without the payments being deleted:
    // 3 - 2 = 1 must be left.
    const Json left
        = awaitTask(container.read(apiClientProvider)->get(u"/payments"_s)).data["data"];
    EXPECT_EQ(left.size(), 1u) << left.dump();
}

// A delete from a card's sheet that does not reach the backend leaves the sheet open on the
// payment, says why, and never claims the payment was deleted.
TEST_F(PaymentScreensTest, AFailedDeleteFromTheSheetKeepsItAndTells)
{
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(tableRows(3));
    // At this width the list starts as a table, which the row count above has just proved, so one
    // click on the toggle brings the cards.
    QTest::mouseClick(find<QAbstractButton>("paymentsViewMode"), Qt::LeftButton);
    QWidget *card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Any visible card will do, and the last one found is used: the test does not depend on
        // which payment it is.
        for (QWidget *each : window->findChildren<QWidget *>(u"paymentCard"_s)) {
            if (each->isVisible())
                card = each;
        }
        return card != nullptr;
    }));
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(40, 20));
    PaymentDetailSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<PaymentDetailSheet *>(u"paymentDetailSheet"_s);
        return sheet && sheet->isVisible();
    }));
    auto *remove = sheet->findChild<QAbstractButton *>(u"paymentDelete"_s);
    ASSERT_NE(remove, nullptr);
    // The backend is dropped only once the sheet is open and its button found, so the delete is
    // the request that fails and not the reading of the payment.
    backend.reset();
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(remove, Qt::LeftButton);
    // The sheet is a window of its own: it tells over itself.
    const auto told = [&] {
        ui::SnackBar *bar = ui::SnackBar::current(sheet);
        return bar ? bar->message() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !told().isEmpty(); }, std::chrono::seconds(20)));
    EXPECT_NE(told(), u"Payment deleted"_s);
    // The main window is checked as well as the sheet, so a false success cannot pass by being
    // told in the other place.
    EXPECT_NE(notice(), u"Payment deleted"_s);
    EXPECT_TRUE(sheet->isVisible());
    // The button works again after the failure, so the user can retry from the same sheet.
    EXPECT_TRUE(remove->isEnabled());
}

// The page against a company connected to QuickBooks, with the system's browser replaced by a
// list of the addresses handed to it.
class PaymentQuickBooksTest : public PaymentScreensTest {
protected:
    void SetUp() override
    {
        // The registry is given the launcher's address, so the launcher must live as long as the
        // registry is used; both are members of the fixture.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        // The connection is answered at once without asking the backend. The overrides come before
        // the base SetUp, which signs in and reads from the container, so that nothing is built on
        // the real providers first.
        container.overrideWith(quickBooksConnectionProvider,
            [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
                QuickBooksConnection connection;
                connection.isActive = true;
                connection.connected = true;
                // An expiry this far off keeps the connection from reading as lapsed whenever the
                // tests run. The parsed value is used unchecked, so the text must stay a valid
                // date.
                connection.refreshTokenExpiresAt = *DateTime::parse(u"2999-01-01T00:00:00Z");
                co_return connection;
            });
        PaymentScreensTest::SetUp();
    }

    // Waits for the widget to exist and be visible, unlike visibleButton, which looks once.
    bool shown(const char *name) const
    {
        return waitUntil([&] {
            auto *found = window->findChild<QWidget *>(QString::fromLatin1(name));
            return found && found->isVisible();
        });
    }

    plugins::Registry registry;
    QList<QUrl> opened;
    // Records the address and reports success, so the page behaves as if a browser had opened
    // while none does.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
};

// A payment in the books says so and opens itself in QuickBooks Online over https; one not yet
// there offers the export (completed only) and the link to an existing QuickBooks payment.
TEST_F(PaymentQuickBooksTest, TheCardTellsWhetherThePaymentIsInTheBooks)
{
    // On 6 March New York is still on winter time, five hours behind UTC, so 15:30 UTC must read
    // 10:30. Two days later the clocks change and the same hour would read 11:30.
    const QString synced = pay(Json { { "amount", 80 }, { "payment_method", "cash" },
        { "payment_date", "2026-03-06" }, { "quickbooks_payment_id", "QB-77" },
        { "quickbooks_synced_at", "2026-03-06T15:30:00Z" } });
    // The last synchronisation on the user's clock: New York's winter hour, 24 hours.
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/auth/settings"_s,
                      Json { { "timezone", "America/New_York" }, { "time_format", "24h" } }));
    // The settings were saved through the API directly, so the provider is told to read them again
    // before the page formats a time.
    awaitTask(container.notifier(userSettingsProvider)->refresh());
    openPayment(synced);
    ASSERT_TRUE(shown("paymentQuickBooksSynced"));
    const auto labels = find<QWidget>("paymentQuickBooksCard")->findChildren<QLabel *>();
    EXPECT_TRUE(std::ranges::any_of(
        labels, [](QLabel *label) { return label->text() == u"Mar 6, 2026 10:30"_s; }));
    EXPECT_EQ(visibleButton("paymentSyncToQuickBooks"), nullptr);
    EXPECT_EQ(visibleButton("paymentLinkQuickBooks"), nullptr);
    QTest::mouseClick(visibleButton("paymentViewInQuickBooks"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened.first().scheme(), u"https"_s);
    EXPECT_EQ(opened.first().host(), OutsideServices::quickBooksHost());
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue(u"txnId"_s), u"QB-77"_s);

    struct NotSynced {
        QString payment;
        bool exportOffered;
    };
    // Both payments are missing from the books, but only the completed check may be exported; the
    // pending one can still be linked.
    for (const NotSynced &c : { NotSynced { check, true }, NotSynced { pendingCash, false } }) {
        openPayment(c.payment);
        ASSERT_TRUE(shown("paymentQuickBooksNotSynced")) << c.payment.toStdString();
        EXPECT_EQ(visibleButton("paymentSyncToQuickBooks") != nullptr, c.exportOffered);
        EXPECT_NE(visibleButton("paymentLinkQuickBooks"), nullptr);
        EXPECT_EQ(visibleButton("paymentViewInQuickBooks"), nullptr);
    }
}

// The sheet of a synced payment says when it was synced, on the user's clock: New York's summer
// hour on a 12-hour clock.
TEST_F(PaymentQuickBooksTest, TheSheetSaysWhenThePaymentWasSynced)
{
    pay(Json { { "amount", 80 }, { "payment_method", "cash" }, { "payment_date", "2026-03-09" },
        { "quickbooks_payment_id", "QB-78" }, { "quickbooks_synced_at", "2026-07-06T15:30:00Z" } });
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/auth/settings"_s,
                      Json { { "timezone", "America/New_York" }, { "time_format", "12h" } }));
    awaitTask(container.notifier(userSettingsProvider)->refresh());
    open(u"/payments"_s, QLocale(QLocale::English), QSize(1280, 900));
    // The three seeded payments and the synced one.
    ASSERT_TRUE(tableRows(4));
    QTest::mouseClick(find<QAbstractButton>("paymentsViewMode"), Qt::LeftButton);
    // The synced payment is the one whose card reads its amount.
    QWidget *card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto *each : window->findChildren<PaymentListCard *>()) {
            const auto labels = each->findChildren<QLabel *>();
            if (each->isVisible() && std::ranges::any_of(labels, [](QLabel *label) {
                    // The amounts 500, 250, 100 and 80 all differ, so this text picks out one
                    // card.
                    return label->text() == u"$80.00"_s;
                }))
                card = each;
        }
        return card != nullptr;
    }));
    // Must exist before the click, so that it is already watching while the sheet is built.
    const testsupport::WindowsShown windows;
    QTest::mouseClick(card, Qt::LeftButton);
    QLabel *when = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto *sheet = window->findChild<PaymentDetailSheet *>();
        when = sheet ? sheet->findChild<QLabel *>(u"paymentSheetQuickBooksSyncedAt"_s) : nullptr;
        return when != nullptr;
    }));
    // In July New York is four hours behind UTC, so 15:30 UTC reads 11:30. Start and end are
    // checked apart, which leaves open the kind of space that stands before AM.
    EXPECT_TRUE(when->text().startsWith(u"Synced on Jul 6, 2026 11:30"_s))
        << when->text().toStdString();
    EXPECT_TRUE(when->text().endsWith(u"AM"_s)) << when->text().toStdString();
    // Its QuickBooks action shows in the sheet, never before as a window of its own.
    EXPECT_EQ(windows.names(), QStringList());
}

// A deposit's payment link reaches the browser only as a web address: anything else the
// backend holds is left alone.
TEST_F(PaymentQuickBooksTest, ADepositLinkOpensOnlyAsAWebAddress)
{
    struct LinkCase {
        const char *link;
        bool opens;
    };
    const auto api = container.read(apiClientProvider);
    const Json project
        = awaitTask(api->post(u"/projects"_s, Json { { "title", "Lima kitchen" } })).data["data"];
    // The deposit pays this quote, and because the body names it, pay() adds no invoice.
    const Json quote = awaitTask(
        api->post(u"/quotes"_s, Json { { "project_id", project["id"] }, { "name", "First" } }))
                           .data["data"];
    for (const LinkCase &c :
        { LinkCase { "https://pay.example.com/d/41", true },
            LinkCase { "javascript:alert(1)", false }, LinkCase { "file:///etc/passwd", false } }) {
        // Emptied for each case, or the address opened by the first would be counted against the
        // next two.
        opened.clear();
        const QString deposit = pay(Json { { "amount", 300 }, { "payment_method", "deposit" },
            { "status", "pending" }, { "quote_id", quote["id"] }, { "payment_date", "2026-03-07" },
            { "deposit_payment_url", c.link } });
        openPayment(deposit);
        QAbstractButton *open = nullptr;
        // The button is offered for all three links, so the refusal is tested at the click and not
        // by the button's absence. The assignment inside the poll keeps the button it found.
        ASSERT_TRUE(waitUntil([&] { return (open = visibleButton("paymentOpenLink")); })) << c.link;
        QTest::mouseClick(open, Qt::LeftButton);
        if (c.opens) {
            ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; })) << c.link;
            EXPECT_EQ(opened.first(), QUrl(QString::fromLatin1(c.link)));
        } else {
            // Pending events are run first, so that a launch queued by the click would show up in
            // the list before it is checked to be empty.
            QCoreApplication::processEvents();
            EXPECT_TRUE(opened.isEmpty()) << c.link;
        }
    }
}

struct LookCase {
    int width;
    const char *language;
};

class PaymentScreensLook : public PaymentScreensTest,
                           public testing::WithParamInterface<LookCase> { };

TEST_P(PaymentScreensLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    // Width and language go into each picture's name, as in payments-list-table-1280-pt_BR, so the
    // cases do not overwrite one another.
    const QString suffix = u"%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language));
    const QSize size(c.width, 900);
    open(u"/payments"_s, QLocale(QString::fromLatin1(c.language)), size);
    auto *screen = find<PaymentsListScreen>("paymentsListScreen");
    // Both views in turn, from the one a window of this width starts with.
    for (int view = 0; view < 2; ++view) {
        const bool cards = screen->mode() == ListViewMode::cards;
        if (cards)
            ASSERT_TRUE(
                waitUntil([&] { return window->findChildren<PaymentListCard *>().size() == 3; }));
        else
            ASSERT_TRUE(tableRows(3));
        // Work still queued is run before each picture, so that it shows the settled page.
        testsupport::runQueuedWork();
        render(u"payments-list-%1-%2"_s.arg(cards ? u"cards"_s : u"table"_s, suffix));
        // Only the first pass switches the view; the second draws what the switch brought, and the
        // loop ends on the view it did not start with.
        if (view == 0) {
            QTest::mouseClick(find<QAbstractButton>("paymentsViewMode"), Qt::LeftButton);
            ASSERT_TRUE(
                waitUntil([&] { return (screen->mode() == ListViewMode::cards) != cards; }));
        }
    }
    // The sheet is opened from a card. A window that started with the table has ended on the
    // cards, but one that started with the cards is now on the table and must switch back.
    if (screen->mode() != ListViewMode::cards) {
        QTest::mouseClick(find<QAbstractButton>("paymentsViewMode"), Qt::LeftButton);
        ASSERT_TRUE(
            waitUntil([&] { return window->findChildren<PaymentListCard *>().size() == 3; }));
    }
    auto *card = window->findChildren<PaymentListCard *>().first();
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->findChild<PaymentDetailSheet *>() != nullptr; }));
    testsupport::runQueuedWork();
    // The sheet is handed to render by itself, so the picture is of the sheet and not of the
    // list's window.
    render(u"payments-sheet-"_s + suffix, window->findChild<PaymentDetailSheet *>());

    open(u"/payments/detail/"_s + check, QLocale(QString::fromLatin1(c.language)), size);
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"paymentPageActions"_s); }));
    testsupport::runQueuedWork();
    render(u"payments-detail-"_s + suffix);
}

// Two widths by three languages give six cases. GoogleTest takes only letters, digits and
// underscores in a case's name, so the parts are joined as in 1280_pt_BR; a language written with
// a hyphen would be rejected.
INSTANTIATE_TEST_SUITE_P(Looks, PaymentScreensLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

class PaymentQuickBooksLook : public PaymentQuickBooksTest,
                              public testing::WithParamInterface<LookCase> { };

// A payment in the books, on the clock and in the language of a user of each language.
TEST_P(PaymentQuickBooksLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    // Wrapping the language in a QByteArray compares the characters; comparing the bare pointers
    // would compare addresses.
    const bool portuguese = QByteArray(c.language) == "pt_BR";
    const bool spanish = QByteArray(c.language) == "es";
    // The user's saved locale is written with a hyphen and a region, as in pt-BR, while the case's
    // own code goes to QLocale. Both are set, so that texts and times agree on the picture.
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/auth/settings"_s,
                      Json { { "locale",
                                 portuguese    ? "pt-BR"
                                     : spanish ? "es-ES"
                                               : "en-US" },
                          { "timezone",
                              portuguese    ? "America/Sao_Paulo"
                                  : spanish ? "Europe/Madrid"
                                            : "America/New_York" },
                          { "time_format", portuguese || spanish ? "24h" : "12h" } }));
    awaitTask(container.notifier(userSettingsProvider)->refresh());
    // The one moment of 15:30 UTC in July reads differently for each user: 12:30 in Sao Paulo,
    // 17:30 in Madrid and 11:30 AM in New York.
    const QString synced = pay(Json { { "amount", 80 }, { "payment_method", "cash" },
        { "payment_date", "2026-03-06" }, { "quickbooks_payment_id", "QB-77" },
        { "quickbooks_synced_at", "2026-07-06T15:30:00Z" } });
    open(u"/payments/detail/"_s + synced, QLocale(QString::fromLatin1(c.language)),
        QSize(c.width, 900));
    ASSERT_TRUE(shown("paymentQuickBooksSynced"));
    testsupport::runQueuedWork();
    render(u"payments-detail-quickbooks-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

// The prefix Looks can be used again because the suite's name differs, and the pictures have
// "quickbooks" in their names, which keeps them apart from those of the plain payment page.
INSTANTIATE_TEST_SUITE_P(Looks, PaymentQuickBooksLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace paymentscreenstest
