// The commission report and the payment plan screen opened through the application's route
// table against the backend stand-in, driven with the mouse; their pictures go to
// build/ui-renders/commission-*.png and payment-plan-*.png.

#include "../../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/commissions/commission_details_sheet.h"
#include "presentation/features/billing/commissions/commission_payment_dialog.h"
#include "presentation/features/billing/commissions/commission_report_screen.h"
#include "presentation/features/billing/commissions/create_commission_sheet.h"
#include "presentation/features/billing/payment_plan/payment_plan_screen.h"

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "http/failure.h"
#include "ui/buttons/button.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include "support/wait.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace commissionreportscreentest {

using authtest::Json;
using testsupport::waitUntil;

// Each test drives the window with the mouse while `send` talks to the same backend directly
// through the container's API client. Data is therefore seeded and checked at the backend without
// relying on the screens under test. `openFirstRow` and `payThroughTheDialog` build on the lookup
// helpers, and `CommissionBulkPages` and `CommissionRenders` reuse them all. Clicks start
// asynchronous work, so results are polled with `waitUntil` rather than read straight after a
// click.
class CommissionPages : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no test runs without a backend. The order
        // matters: the signed-in user exists only after the sign-in, and `annId` is read from it.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        annId = container.read(authProvider).user->id.toStdString();
    }

    // Blocks until the call is finished and gives the `data` member of the reply's envelope. A GET
    // ignores `body`, and any verb other than GET or PUT goes out as a POST. A failure thrown by
    // the client is not caught here, so it ends the calling test.
    Json send(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        const QByteArray verb(method);
        if (verb == "GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        if (verb == "PUT")
            return testsupport::awaitTask(client->put(path, body)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    // Seeds a commission for the signed-in user at a fixed rate of 5 per cent and returns its id.
    // A base of 800 gives a commission of 40.00, the figure the payment tests count down from.
    std::string commission(double base, const char *notes)
    {
        return send("POST", u"/commissions"_s,
            Json { { "recipient_type", "team_member" }, { "recipient_id", annId },
                { "commission_type", "deductive" }, { "commission_rate_type", "percentage" },
                { "base_amount", base }, { "commission_percentage", 5 },
                { "notes", notes } })["id"];
    }

    Json storedCommission(const std::string &id)
    {
        // Asks the backend anew on every call, so it can be polled inside `waitUntil` to see a
        // change land.
        return send("GET", u"/commissions/"_s + QString::fromStdString(id));
    }

    // Gives the first visible widget of that name, or null. Looking up by name alone is not
    // enough, because a hidden or replaced widget can still be in the tree under the same name.
    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Only reports whether the widget came up in time. It records no failure itself, so the caller
    // has to assert the result.
    bool appears(const char *name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    // Takes the first table of that name whether it is visible or not, and null when there is
    // none. `shownTable` in the bulk tests is the stricter lookup.
    VirtualTable *table() const { return window->findChild<VirtualTable *>(u"commissionsTable"_s); }

    // Opens the details of the table's first row once it shows `status`, and gives the sheet.
    CommissionDetailsSheet *openFirstRow(const QString &status = {})
    {
        // Waiting for the badge keeps the click from landing on a row that still shows the status
        // from before the last action. An empty `status` accepts any badge. `EXPECT_TRUE` is used
        // because googletest's fatal assertions need a function returning void; callers check the
        // returned sheet for null instead.
        EXPECT_TRUE(waitUntil([&] {
            QWidget *row = table() ? table()->rowWidget(0) : nullptr;
            auto *badge = row ? row->findChild<StatusBadge *>() : nullptr;
            return badge && (status.isEmpty() || badge->options().label == status);
        })) << status.toStdString();
        QTest::mouseClick(table()->rowWidget(0), Qt::LeftButton, {}, QPoint(200, 20));
        CommissionDetailsSheet *sheet = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            // A sheet opened earlier may still be among the window's children, so only a visible
            // one is taken.
            for (auto *each : window->findChildren<CommissionDetailsSheet *>()) {
                if (each->isVisible())
                    sheet = each;
            }
            return sheet != nullptr;
        }));
        return sheet;
    }

    // Pays `amount` of the commission whose sheet is open.
    void payThroughTheDialog(CommissionDetailsSheet *sheet, const QString &amount)
    {
        // Registered before the click further down, because the dialog that click brings up is
        // handled entirely in this callback.
        testsupport::whenShown<CommissionPaymentDialog>([amount](CommissionPaymentDialog *dialog) {
            // Selecting all makes the typed amount replace the one already in the field. With an
            // empty `amount` no key is typed, so the prefilled value stays and is what gets paid.
            dialog->amountField()->lineEdit()->selectAll();
            QTest::keyClicks(dialog->amountField()->lineEdit(), amount);
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"commissionPaymentConfirm"_s),
                Qt::LeftButton);
        });
        auto *markPaid = sheet->findChild<QAbstractButton *>(u"commissionMarkPaid"_s);
        // A fatal assertion leaves only this helper, not the test that called it. The caller
        // notices through its own wait for the stored status.
        ASSERT_NE(markPaid, nullptr);
        QTest::mouseClick(markPaid, Qt::LeftButton);
    }

    std::string annId;
};

// Approved from its sheet, then paid 10.00 and the remaining 30.00 in two payments.
TEST_F(CommissionPages, ACommissionIsApprovedAndPaidInTwoParts)
{
    // Five per cent of 800 makes 40.00 due, which the two payments below split into 10.00 and
    // 30.00.
    const std::string id = commission(800, "Shaker kitchen");
    open(u"/commissions"_s, QLocale(QLocale::English), QSize(1280, 800));
    CommissionDetailsSheet *sheet = openFirstRow();
    ASSERT_NE(sheet, nullptr);
    auto *approve = sheet->findChild<QAbstractButton *>(u"commissionApprove"_s);
    ASSERT_NE(approve, nullptr);
    QTest::mouseClick(approve, Qt::LeftButton);
    // The click returns before the request is answered, so the stored status is polled. The notice
    // is awaited separately, since it is shown by the window and not by the backend.
    ASSERT_TRUE(waitUntil([&] { return storedCommission(id)["status"] == "approved"; }));
    EXPECT_TRUE(waitUntil([&] { return notice() == u"Commission approved"_s; }));

    // One round of the payment loop: what the report must show first, what is typed, and what the
    // backend must hold afterwards. `paid` is the running total, not the amount of this payment.
    struct Part {
        QString shown; // the status the report shows before the payment
        QString typed; // empty: the whole balance
        const char *status;
        double paid;
    };
    // Round one types 10 over the prefilled amount: 10.00 of 40.00 is paid and the status becomes
    // partial. Round two types nothing, so the remaining 30.00 is paid, the total reaches 40.00
    // and the status becomes paid. The rounds depend on each other and cannot be swapped.
    for (const Part &part : { Part { u"Approved"_s, u"10"_s, "partial", 10.0 },
             Part { u"Partial"_s, {}, "paid", 40.0 } }) {
        sheet = openFirstRow(part.shown);
        ASSERT_NE(sheet, nullptr);
        payThroughTheDialog(sheet, part.typed);
        ASSERT_TRUE(waitUntil([&] { return storedCommission(id)["status"] == part.status; }))
            << storedCommission(id).dump();
        EXPECT_EQ(storedCommission(id)["amount_paid"], part.paid);
    }
    EXPECT_EQ(storedCommission(id)["balance_due"], 0.0);
}

// Covers the sheet in three steps: refused while empty, previewing as figures are typed, and
// creating once a recipient is chosen. It starts from an empty report, so the single commission
// listed at the end can only come from the last click.
TEST_F(CommissionPages, TheManualSheetPreviewsAndCreatesTheCommission)
{
    open(u"/commissions"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears("commissionsEmpty"));
    // Must exist before the click that builds the sheet, so that a window shown for a moment
    // during the building is noticed.
    const testsupport::WindowsShown windows;
    QTest::mouseClick(find<QAbstractButton>("commissionsAdd"), Qt::LeftButton);
    CreateCommissionSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<CreateCommissionSheet *>();
        return sheet && sheet->isVisible();
    }));
    // Its pieces, the recipient's among them, show in the sheet, never before as windows.
    EXPECT_EQ(windows.names(), QStringList());
    // Nothing chosen: the recipient is asked for and nothing is sent.
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"commissionCreate"_s), Qt::LeftButton);
    // Read straight after the click with no wait, so the sheet has to validate its fields within
    // the click itself.
    EXPECT_FALSE(
        sheet->findChild<ui::FieldFrame *>(u"commissionRecipient"_s)->errorText().isEmpty());
    QTest::keyClicks(sheet->findChild<ui::TextField *>(u"commissionBase"_s)->lineEdit(), u"800"_s);
    QTest::keyClicks(
        sheet->findChild<ui::TextField *>(u"commissionPercentage"_s)->lineEdit(), u"5"_s);
    // The preview is also read without waiting, so it has to follow the typing directly: 800 at 5
    // per cent is $40.00.
    EXPECT_EQ(sheet->findChild<QLabel *>(u"commissionPreview"_s)->text(), u"$40.00"_s);
    // The earlier click on create ran while the base was empty; once an amount is typed, no error
    // may remain on the field.
    EXPECT_TRUE(sheet->findChild<ui::TextField *>(u"commissionBase"_s)->errorText().isEmpty());
    render(u"commission-manual-filled-1280-en"_s, sheet);

    auto *recipient = sheet->findChild<AppDropdownField *>(u"commissionRecipient"_s);
    // The recipients arrive asynchronously, and a list opened before then would have no first
    // entry to click.
    ASSERT_TRUE(waitUntil([&] { return !recipient->items().isEmpty(); }));
    recipient->showPopup();
    ASSERT_TRUE(waitUntil([&] { return recipient->overlay() != nullptr; }));
    QListWidget *list = recipient->overlay()->list();
    // List entries are not widgets of their own, so the click goes to the viewport, at the centre
    // of the entry's rectangle, which Qt gives in viewport coordinates.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"commissionCreate"_s), Qt::LeftButton);
    ASSERT_TRUE(appears("commissionsTable"));
    const Json listed = send("GET", u"/commissions"_s);
    // Exactly one also proves that the first click, made without a recipient, created nothing.
    ASSERT_EQ(listed.size(), 1u) << listed.dump();
    EXPECT_EQ(listed[0]["commission_amount"], 40.0);
    EXPECT_EQ(listed[0]["recipient_name"], "Ana Souza");
}

// Ticks the table's rows `rows` with the mouse and runs the bulk menu's entry `action`.
class CommissionBulkPages : public CommissionPages {
protected:
    // The table on screen: a list built again leaves the old one until it is deleted later.
    VirtualTable *shownTable() const
    {
        for (auto *each : window->findChildren<VirtualTable *>(u"commissionsTable"_s)) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Counts its ticks from zero and compares them with the size of the whole selection, so the
    // selection must be empty when this is called. The second call in the test below relies on the
    // bulk approval having cleared it.
    void tick(std::initializer_list<int> rows)
    {
        auto *screen = find<CommissionReportScreen>("commissionReportScreen");
        int ticked = 0;
        for (const int row : rows) {
            ASSERT_TRUE(
                waitUntil([&] { return shownTable() && shownTable()->rowWidget(row) != nullptr; }));
            ++ticked;
            // The list is built again as its reloads land; a click on a row being replaced is
            // lost, so the row on screen now is clicked until the tick is taken.
            ASSERT_TRUE(waitUntil([&] {
                // Checked before each new click, because clicking a box that is already ticked
                // would untick it. For rows 0 and 1 the selection has to grow to 1, then to 2,
                // before the helper goes on.
                if (screen->selection().ids.size() == ticked)
                    return true;
                QWidget *shown = shownTable() ? shownTable()->rowWidget(row) : nullptr;
                // Looked up again on every attempt, as the row found a moment ago may have been
                // replaced. A missing row or box just means another attempt.
                auto *check
                    = shown ? shown->findChild<QWidget *>(u"commissionRowCheck"_s) : nullptr;
                auto *box = check ? check->findChild<QAbstractButton *>() : nullptr;
                if (box)
                    QTest::mouseClick(box, Qt::LeftButton);
                return screen->selection().ids.size() == ticked;
            }));
        }
    }

    void runBulk(const QString &action)
    {
        ASSERT_TRUE(appears("commissionsBulkMenu"));
        // Set up before the menu is opened. The entry is matched by the action's data rather than
        // its label, so the helper does not depend on the wording, and Return then triggers the
        // active entry.
        testsupport::whenShown<ui::PopupMenu>([action](ui::PopupMenu *menu) {
            for (QAction *each : menu->actions()) {
                if (each->data().toString() == action)
                    menu->setActiveAction(each);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        auto *menu = shownNamed("commissionsBulkMenu");
        // The name may belong to a wrapper around the button or to the clickable widget itself;
        // without an inner button the named widget is clicked.
        auto *button = menu->findChild<QAbstractButton *>();
        QTest::mouseClick(button ? static_cast<QWidget *>(button) : menu, Qt::LeftButton);
    }

    // Tallies the stored commissions by status. A status nobody has gets no entry, so comparing
    // the whole map also shows that no commission is in an unexpected state.
    std::map<std::string, int> statuses()
    {
        std::map<std::string, int> counted;
        for (const Json &each : send("GET", u"/commissions"_s))
            ++counted[each["status"].get<std::string>()];
        return counted;
    }
};

// Two of three ticked rows are approved together, then two ticked rows deleted together; the
// row left unticked is untouched by either.
TEST_F(CommissionBulkPages, TickedRowsAreApprovedThenDeletedTogether)
{
    commission(800, "Shaker kitchen");
    commission(400, "Vanity");
    commission(200, "Pantry");
    open(u"/commissions"_s, QLocale(QLocale::English), QSize(1280, 900));
    tick({ 0, 1 });
    runBulk(u"approve"_s);
    // Only the start of the notice is compared, enough to show that both rows went through. The
    // wait is given twenty seconds because several rows are processed.
    ASSERT_TRUE(waitUntil([&] { return notice().startsWith(u"2 ✓"_s); }, std::chrono::seconds(20)))
        << notice().toStdString();
    EXPECT_EQ(statuses(), (std::map<std::string, int> { { "approved", 2 }, { "pending", 1 } }));
    auto *screen = find<CommissionReportScreen>("commissionReportScreen");
    // The finished action has to empty the selection and leave selection mode; otherwise the next
    // `tick` would start from a count other than zero.
    EXPECT_TRUE(screen->selection().ids.isEmpty());
    EXPECT_FALSE(screen->selection().selectionMode);

    tick({ 0, 1 });
    // Registered ahead of `runBulk`, since choosing delete brings up a confirmation that has to be
    // answered before anything is deleted.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    runBulk(u"delete"_s);
    // The backend is checked first, then the table, which must also drop the two rows: 3
    // commissions less 2 leaves 1.
    ASSERT_TRUE(waitUntil(
        [&] { return send("GET", u"/commissions"_s).size() == 1; }, std::chrono::seconds(20)));
    ASSERT_TRUE(waitUntil([&] { return shownTable() && shownTable()->builtRows().size() == 1; }));
}

// A member who may read commissions but not manage them sees the report and a commission's
// details without a single action, and the stand-in refuses what the screens do not offer.
TEST_F(CommissionPages, WithoutTheManageRightNothingIsOfferedAndNothingIsTaken)
{
    // Created while the owner is still signed in, as the member added next could not do it.
    const std::string id = commission(800, "Shaker kitchen");
    const QString company = container.read(authProvider).user->company->id;
    send("POST", u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Sol" }, { "email", "sol@shop.com" }, { "password", "sol-secret-1" },
            { "role", "sales" }, { "facility_ids", Json::array() } });
    // This signs the same container in as the new member, so the screens and the direct client
    // calls below both run with that member's rights.
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"sol@shop.com"_s, u"sol-secret-1"_s)));
    open(u"/commissions"_s, QLocale(QLocale::English), QSize(1280, 800));
    CommissionDetailsSheet *sheet = openFirstRow();
    ASSERT_NE(sheet, nullptr);
    // `findChild` ignores visibility, so these actions must not even be built, hidden or disabled.
    // The checks with `shownNamed` below only demand that nothing is on screen.
    for (const char *action :
        { "commissionApprove", "commissionMarkPaid", "commissionCancel", "commissionDelete" })
        EXPECT_EQ(sheet->findChild<QWidget *>(QString::fromLatin1(action)), nullptr) << action;
    sheet->close();
    EXPECT_EQ(shownNamed("commissionsAdd"), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"commissionRowCheck"_s), nullptr);
    EXPECT_EQ(shownNamed("commissionsSelectAll"), nullptr);

    const auto client = container.read(apiClientProvider);
    const QString path = u"/commissions/"_s + QString::fromStdString(id);
    // `write` is a function and not a ready task, so each request starts only when the loop
    // reaches it and its failure is caught in that round.
    struct Refused {
        const char *name;
        std::function<QCoro::Task<>()> write;
    };
    // Bodies and calls are made before each co_await: this compiler mishandles braced lists and
    // temporaries inside a co_await expression.
    const Json none = Json::object();
    const Json payment { { "amount", 10 } };
    // The path and body are taken by value because a coroutine keeps its parameters in its own
    // frame, while the string joined at the call is gone once the call returns. Captures are not
    // copied into that frame, so the lambda has to outlive the task, as it does here.
    const auto put = [&](QString to, Json body) -> QCoro::Task<> {
        auto running = client->put(std::move(to), std::move(body));
        co_await std::move(running);
    };
    const auto remove = [&]() -> QCoro::Task<> {
        auto running = client->deleteRequest(path);
        co_await std::move(running);
    };
    for (const Refused &c :
        { Refused { "approve", [&] { return put(path + u"/approve"_s, none); } },
            Refused { "pay", [&] { return put(path + u"/mark-paid"_s, payment); } },
            Refused { "delete", remove } }) {
        // Zero stands for no refusal: it stays if the write succeeds or if it fails without a
        // response. Both then miss the expected 403, so neither can pass as a refusal.
        int status = 0;
        try {
            testsupport::awaitTask(c.write());
        } catch (const http::Failure &failure) {
            status = failure.response() ? failure.response()->statusCode : 0;
        }
        EXPECT_EQ(status, 403) << c.name;
    }
    // Reading is still allowed to this member, and the record shows that none of the three refused
    // writes changed anything: it exists, is pending and has nothing paid.
    const Json kept = storedCommission(id);
    EXPECT_EQ(kept["status"], "pending");
    EXPECT_EQ(kept["amount_paid"], 0.0);
}

// The manual sheet over a scripted backend whose first answer for the team fails.
class ManualCommissionLists : public authtest::AuthScreenTest { };

// A recipient list that could not be read says so with a retry, and the retry reads it again:
// the members then answered are offered.
TEST_F(ManualCommissionLists, AFailedRecipientListOffersARetryThatReadsAgain)
{
    // Two replies are scripted for the same path and used in the order they are added: the first
    // read gets the 403, the second the list with one member. Swapping them would leave no error
    // to retry from.
    server.script("GET", u"/api/v1/companies/3/team"_s,
        testsupport::ScriptedReply::json(
            403, Json { { "success", false }, { "message", "Not allowed right now" } }));
    server.script("GET", u"/api/v1/companies/3/team"_s,
        testsupport::ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array({ Json { { "id", "7" }, { "user_id", "11" }, { "company_id", "3" },
                        { "role", "sales" }, { "is_active", true }, { "is_blocked", false },
                        { "user",
                            { { "id", "11" }, { "name", "Cleo Reis" },
                                { "email", "cleo@shop.com" } } } } }) } }));
    connectTo(server.url(u"/api/v1"_s).toString());
    QWidget host;
    new LocalizationScope(&host, QLocale(QLocale::English)); // the host owns it
    host.resize(1280, 900);
    host.show();
    // The company id given here has to match the one in the scripted path, or the sheet would ask
    // for a team that has no scripted answer.
    auto *sheet = new CreateCommissionSheet(container, CommissionFormats {}, u"3"_s, &host);
    sheet->open();
    auto *area = sheet->findChild<QWidget *>(u"commissionRecipientArea"_s);
    ASSERT_NE(area, nullptr);
    QAbstractButton *retry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        retry = area->findChild<QAbstractButton *>(u"errorStateRetry"_s);
        return retry && retry->isVisible();
    }));
    render(u"commission-manual-recipients-failed-en"_s, sheet);
    QTest::mouseClick(retry, Qt::LeftButton);
    auto *recipient = sheet->findChild<AppDropdownField *>(u"commissionRecipient"_s);
    // Waits for the dropdown to be visible as well as filled, since the error with its retry was
    // on screen until now.
    ASSERT_TRUE(
        waitUntil([&] { return recipient->isVisible() && recipient->items().size() == 1; }));
    EXPECT_EQ(recipient->items().first().text, u"Cleo Reis"_s);
    // Exactly two reads: the one that failed and the one the click caused. A further automatic
    // read would break this count.
    EXPECT_EQ(requestsFor(u"/companies/3/team"_s), 2);
}

// One picture run. `width` also decides whether the details sheet is opened, and both values go
// into the picture names.
struct RenderCase {
    int width;
    const char *language;
};

class CommissionRenders : public CommissionPages, public testing::WithParamInterface<RenderCase> {
protected:
    // Keeps the pictures of the runs apart: width 500 in Brazilian Portuguese gives `-500-pt_BR`.
    QString suffix() const
    {
        return u"-%1-%2"_s.arg(GetParam().width).arg(QString::fromLatin1(GetParam().language));
    }
};

TEST_P(CommissionRenders, TheReportItsSheetsAndThePlanScreenReadWell)
{
    const RenderCase &c = GetParam();
    // The three rows vary what the report has to lay out: a plain one, one with cents and a long
    // note, and one that is approved. Five per cent of 12500.50 is 625.025, which falls between
    // two cents.
    commission(800, "Shaker kitchen");
    commission(12500.5, "Walnut island, referral from the Lima family");
    const std::string third = commission(300, "Vanity");
    send("PUT", u"/commissions/"_s + QString::fromStdString(third) + u"/approve"_s);
    open(u"/commissions"_s, QLocale(QString::fromLatin1(c.language)), QSize(c.width, 800));
    // Either layout will do, table or cards, so the same wait serves both widths.
    ASSERT_TRUE(waitUntil([&] {
        return shownNamed("commissionSummaryCard")
            && (shownNamed("commissionsTable") || shownNamed("commissionsCards"));
    }));
    render(u"commission-report"_s + suffix());
    // `openFirstRow` works on a row of the table, so the runs at width 500 skip the details
    // picture.
    if (c.width >= 600) {
        CommissionDetailsSheet *sheet = openFirstRow();
        ASSERT_NE(sheet, nullptr);
        render(u"commission-details"_s + suffix(), sheet);
        sheet->close();
        ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    }
    auto *screen = window->findChild<CommissionReportScreen *>();
    ASSERT_NE(screen, nullptr);
    // Called directly rather than by clicking the add button, so this step does not depend on how
    // the report offers it at the given width.
    screen->openCreate();
    CreateCommissionSheet *manual = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        manual = window->findChild<CreateCommissionSheet *>();
        return manual && manual->isVisible();
    }));
    render(u"commission-manual"_s + suffix(), manual);

    const Json invoice = send("POST", u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-03-01" },
            { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Cabinets" }, { "quantity", 1 },
                    { "unit_price", 1000 } } }) } });
    open(u"/payment-plan/"_s + QString::fromStdString(invoice["id"].get<std::string>()),
        QLocale(QString::fromLatin1(c.language)), QSize(c.width, 900));
    ASSERT_TRUE(appears("paymentPlanInstallment"));
    render(u"payment-plan"_s + suffix());
}

INSTANTIATE_TEST_SUITE_P(Languages, CommissionRenders,
    testing::Values(RenderCase { 1280, "en" }, RenderCase { 1280, "pt_BR" },
        RenderCase { 1280, "es" }, RenderCase { 500, "en" }, RenderCase { 500, "pt_BR" },
        RenderCase { 500, "es" }),
    [](const auto &info) {
        // Googletest allows only letters, digits and underscores in these names, hence
        // `1280_pt_BR` here and not the hyphens used in the picture names.
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

// From the invoice page: the plan is made at the stand-in and the page shows it.
TEST_F(CommissionPages, APlanIsCreatedFromTheInvoicePage)
{
    const Json invoice = send("POST", u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-03-01" },
            { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Cabinets" }, { "quantity", 1 },
                    { "unit_price", 1000 } } }) } });
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    open(u"/invoices/detail/"_s + id, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears("invoiceCreatePlanButton"));
    QTest::mouseClick(shownNamed("invoiceCreatePlanButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("paymentPlanInstallment"));
    auto *screen = window->findChild<PaymentPlanScreen *>();
    ASSERT_NE(screen, nullptr);
    // Nothing is changed on the plan screen, so this is its default of three instalments. 1000.00
    // does not divide evenly: two of 333.33 leave 333.34 for the last.
    ASSERT_EQ(screen->preview().size(), 3);
    EXPECT_DOUBLE_EQ(screen->preview().last().amount, 333.34);
    QTest::mouseClick(find<QAbstractButton>("paymentPlanCreate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }));
    ASSERT_TRUE(appears("invoicePlanCard"));
    const Json stored = send("GET", u"/invoices/"_s + id);
    // The plan is checked to be an object first, so an invoice without one fails here with its
    // contents printed instead of in the lookups below.
    ASSERT_TRUE(stored["payment_plan"].is_object()) << stored.dump();
    EXPECT_EQ(stored["payment_plan"]["total_installments"], 3);
    EXPECT_EQ(stored["payment_plan"]["frequency"], "monthly");
}

// A custom plan's instalments keep the dates given to them: the plan is made, then its
// instalments are saved with those dates.
TEST_F(CommissionPages, ACustomPlanSavesTheDatesGiven)
{
    const Json invoice = send("POST", u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-03-01" },
            { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Cabinets" }, { "quantity", 1 },
                    { "unit_price", 600 } } }) } });
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    open(u"/payment-plan/"_s + id, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears("paymentPlanInstallment"));
    auto *screen = window->findChild<PaymentPlanScreen *>();
    auto *count = find<ui::TextField>("paymentPlanCount");
    // Without the selection the 2 would be added to the count already in the field instead of
    // replacing it.
    count->lineEdit()->selectAll();
    QTest::keyClicks(count->lineEdit(), u"2"_s);
    const QDate later = QDate::currentDate().addDays(100);
    // Instalments are numbered from 1 here, so 2 is the last of the two. The frequency is not
    // custom yet, and the date must be ignored.
    screen->setDueDate(2, later);
    EXPECT_NE(screen->preview().last().dueDate, later) << "only a custom plan takes given dates";
    auto *frequency = find<AppDropdownField>("paymentPlanFrequency");
    QTest::mouseClick(frequency, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return frequency->overlay() != nullptr; }));
    QListWidget *list = frequency->overlay()->list();
    // Index 3 is the fourth entry, taken by position. A change in the order of the options would
    // pick another frequency, which the last check of this test would reveal.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    // Given again because the first attempt was ignored; switching to custom does not bring that
    // date back.
    screen->setDueDate(2, later);
    ASSERT_EQ(screen->preview().last().dueDate, later);
    QTest::mouseClick(find<QAbstractButton>("paymentPlanCreate"), Qt::LeftButton);
    // The plan can already be stored while its instalments still have their old dates, so the wait
    // covers the date too. The JSON array counts from 0, making index 1 the second instalment, and
    // the first ten characters keep only the day of the stored date.
    ASSERT_TRUE(waitUntil([&] {
        const Json plan = send("GET", u"/invoices/"_s + id)["payment_plan"];
        return plan.is_object() && plan["installments"].size() == 2
            && plan["installments"][1]["due_date"].get<std::string>().substr(0, 10)
            == later.toString(Qt::ISODate).toStdString();
    })) << send("GET", u"/invoices/"_s + id)["payment_plan"].dump();
    EXPECT_EQ(send("GET", u"/invoices/"_s + id)["payment_plan"]["frequency"], "custom");
}

// A plan of a balance that does not share evenly, typed on the plan screen: the instalments it
// previews are those the stand-in then stores, to the cent, and none is below 0.
TEST_F(CommissionPages, ThePreviewedInstalmentsAreTheStoredOnes)
{
    // 3 × 85.35 and 1.5 × 29.40: 300.15, taxed 24.76, of which 24.76 is paid.
    const Json invoice = send("POST", u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-03-01" },
            { "due_date", "2026-03-31" }, { "tax", 24.76 },
            { "line_items",
                Json::array({ Json { { "description", "Wall cabinet" }, { "quantity", 3 },
                                  { "unit_price", 85.35 }, { "is_taxable", true } },
                    Json { { "description", "Crown moulding" }, { "quantity", 1.5 },
                        { "unit_price", 29.4 }, { "is_taxable", true } } }) } });
    const QString id = QString::fromStdString(invoice["id"].get<std::string>());
    // Goods and tax come to 324.91, and this payment brings the balance back to 300.15, the amount
    // to be shared. It has to be recorded before the plan screen is opened.
    send("POST", u"/payments"_s,
        Json { { "invoice_id", invoice["id"] }, { "amount", 24.76 }, { "payment_method", "Cash" },
            { "payment_date", "2026-03-02" }, { "status", "completed" } });
    open(u"/payment-plan/"_s + id, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(appears("paymentPlanInstallment"));
    auto *count = find<ui::TextField>("paymentPlanCount");
    count->lineEdit()->selectAll();
    QTest::keyClicks(count->lineEdit(), u"7"_s);
    QStringList previewed;
    // Retyping the count replaces the instalments, so the labels are collected afresh on each
    // attempt until there are exactly seven.
    ASSERT_TRUE(waitUntil([&] {
        previewed.clear();
        for (auto *amount : window->findChildren<QLabel *>(u"installmentAmount"_s))
            previewed << amount->text();
        return previewed.size() == 7;
    }));
    // 300.15 in 7: 42.87 once, then 42.88.
    EXPECT_EQ(previewed.first(), u"$42.87"_s);
    // 30015 cents over 7 is 4287 with 6 left over, so six instalments carry one cent more than the
    // first.
    EXPECT_EQ(previewed.last(), u"$42.88"_s);
    QTest::mouseClick(find<QAbstractButton>("paymentPlanCreate"), Qt::LeftButton);
    // Declared outside the wait so that the last answer is there for the failure message and for
    // the comparison below.
    Json plan;
    ASSERT_TRUE(waitUntil([&] {
        plan = send("GET", u"/invoices/"_s + id)["payment_plan"];
        return plan.is_object() && plan["installments"].size() == 7;
    })) << plan.dump();
    QStringList stored;
    std::int64_t cents = 0;
    for (const Json &installment : plan["installments"]) {
        const double amount = installment["amount"].get<double>();
        EXPECT_GE(amount, 0) << plan.dump();
        // An amount such as 42.87 has no exact binary form, so it is rounded to whole cents;
        // cutting off the fraction could lose a cent, and adding doubles could drift.
        cents += std::llround(amount * 100);
        // Written the way the English labels show it, so the texts can be compared directly; at
        // these sizes no thousands separator comes into play.
        stored << u"$"_s + QString::number(amount, 'f', 2);
    }
    // Compares the order as well as the amounts, so the smaller instalment has to be in the same
    // place in both lists.
    EXPECT_EQ(stored, previewed);
    // Once 4287 and six times 4288 make 30015, so the stored instalments add up to the balance
    // with no cent lost or added.
    EXPECT_EQ(cents, 30015);
}

} // namespace commissionreportscreentest
