// The order page opened through the application's route table against the backend stand-in,
// used with the mouse; its pictures go to build/ui-renders/order-page-*.png.

#include "../../auth/screens/auth_screen_fixture.h"
#include "../../integrations/quickbooks/quickbooks_consent.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/orders/order_page/order_cancel_dialog.h"
#include "presentation/features/orders/order_page/order_detail_screen.h"
#include "presentation/features/orders/order_page/order_email_dialog.h"
#include "presentation/features/orders/order_page/order_payment_dialog.h"
#include "presentation/features/orders/order_page/order_plan_card.h"
#include "presentation/features/orders/order_page/order_plan_dialog.h"
#include "presentation/features/orders/order_page/order_quickbooks_dialog.h"
#include "presentation/features/orders/order_page/order_share_link.h"
#include "presentation/features/orders/order_page/order_share_link_dialog.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/segmented_button.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"

#include "ui/buttons/button.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace orderdetailscreentest {

using authtest::Json;
using testsupport::waitUntil;
using testsupport::whenShown;

// Gives each test a backend holding a signed-in company owner, one posted payment method, a client
// and a project. The usual path is order() to make the data over HTTP, openOrder() to show it,
// appears() to wait for a card, then mouse clicks; results are read back with get(), so a test
// sees what was stored and not just what the page paints. Whatever answers a dialog or menu has to
// be armed with whenShown before the click that opens it.
class OrderPageTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and googletest then skips the test body, so no test
        // runs on without its backend.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        // Tests take the first entry of /payment-methods as the method to pay with, and one of
        // them expects its name to read "Cash".
        post(u"/payment-methods"_s, Json { { "name", "Cash" }, { "is_active", true } });
        const Json client = post(
            u"/clients"_s, Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } });
        clientId = client["id"];
        const Json project
            = post(u"/projects"_s, Json { { "title", "Lima kitchen" }, { "client_id", clientId } });
        projectId = project["id"];
    }

    // Sends through the container's own API client, so the call runs as whoever is signed in at
    // that moment, and blocks until the answer is there. The result is what lies under the
    // answer's "data" key, not the whole answer.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    // The reading counterpart of post(), with the same session and the same unwrapping. After a
    // test signs in as somebody else, this shows what that member is given.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // An accepted quote of 1,000 turned into an order; gives the order. `quoteFields` go into
    // the quote.
    Json order(const Json &quoteFields = Json::object())
    {
        // update() overwrites the defaults key by key: passing a subtotal and a total of 1234.5
        // keeps the project, the client, the zero tax and the currency. Passing a project_id moves
        // the quote to another project.
        Json fields { { "project_id", projectId }, { "client_id", clientId }, { "subtotal", 1000 },
            { "tax", 0 }, { "total", 1000 }, { "currency", "USD" } };
        fields.update(quoteFields);
        const Json quote = post(u"/quotes"_s, fields);
        const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
        // The quote is accepted first and only then turned into an order.
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        // The order is always asked for without a deposit, even when `quoteFields` put one on the
        // quote. That is enough for the page's deposit card; a test that needs the deposit on the
        // order as well posts the quote and the order itself.
        return post(u"/orders/from-quote/"_s + quoteId,
            Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
    }

    // Goes through the route a user would reach, using nothing of `made` but its id, so the page
    // reads the order afresh from the backend or the provider. The locale is that of the opened
    // window and is independent of the language stored in the user's settings.
    QWidget *openOrder(const Json &made, QSize size = QSize(1280, 800),
        const QLocale &locale = QLocale(QLocale::English))
    {
        return open(u"/orders/detail/"_s + QString::fromStdString(made["id"].get<std::string>()),
            locale, size);
    }

    // Several widgets may carry the same object name, some of them hidden, so the first visible
    // one is taken and null is given when none is. The search goes down through all descendants of
    // the window, dialogs parented to it included, which is how the share dialog's parts are
    // found. Needs an open window.
    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Waits for the widget instead of looking once, because the page fills only after its reads
    // have answered. Call it before a click on a named widget, and before checking that another
    // one is absent.
    bool appears(const char *name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    // Picks the menu entry `value` at the next opening of the page's menu.
    static void pickNextMenuEntry(const QString &value)
    {
        // Entries are recognised by their data and not by their text, so the choice does not
        // depend on the language. The entry is made the active one and Return then triggers it, as
        // a user at the keyboard would. Call this before the click that opens the menu.
        whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Opens the page's menu only to read it: the data of each entry in order, with "|" standing
    // for a separator, after which the menu is closed without a choice.
    QStringList menuEntries()
    {
        QStringList entries;
        whenShown<ui::PopupMenu>([&entries](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                entries << (action->isSeparator() ? u"|"_s : action->data().toString());
            menu->close();
        });
        QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
        // The list is filled by the callback, so it is waited for before being returned. A menu
        // without entries would use up the whole wait and give an empty list.
        waitUntil([&] { return !entries.isEmpty(); });
        return entries;
    }

    // Arms the answer to a yes-or-no question; like the menu helper it must be called before the
    // click that raises the question.
    static void confirmNextDialog()
    {
        whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    // The link the share dialog shows, without the breaks it is written with.
    QString shownLink() const
    {
        // U+200B is the zero-width space: invisible in the label, but part of its text, so a link
        // left with it would neither open nor compare equal. An empty result means that no link is
        // shown yet, which generateLink() relies on.
        auto *text = qobject_cast<QLabel *>(shownNamed("orderShareLinkText"));
        return text ? QString(text->text()).remove(QChar(0x200B)) : QString();
    }

    // Presses Generate in the open share dialog and waits for the link it makes.
    QString generateLink()
    {
        // Waits for any link to be shown, so it must be pressed while the chosen kind has none;
        // with one already there it would return that one at once. The minute allows for the
        // document kind, where a PDF is built and uploaded before the link exists.
        QTest::mouseClick(shownNamed("shareLinkGenerate"), Qt::LeftButton);
        waitUntil([&] { return !shownLink().isEmpty(); }, std::chrono::seconds(60));
        return shownLink();
    }

    // What whoever holds `link` gets, without a session.
    static QByteArray openAsVisitor(const QString &link)
    {
        // A network manager of its own shares neither cookies nor headers with the container's API
        // client, so the answer is what a stranger with the link would get. The status is not
        // checked here: callers look for expected content in the bytes.
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(link)));
        waitUntil([reply] { return reply->isFinished(); });
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    // The text of a document that must pass qpdf's check.
    static QString checkedPdfText(const QByteArray &bytes)
    {
        // Both programs read the document from a path, so the folder has to live until the second
        // one has finished.
        const testsupport::TemporaryDataFolder folder;
        const QString path = folder.write(u"quote.pdf"_s, bytes);
        // EXPECT and not ASSERT, since googletest's ASSERT macros return without a value and so
        // cannot be used in a function that returns the text. A document that fails the check is
        // still read, which helps the failure message.
        EXPECT_EQ(testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode, 0);
        // "-" sends the text to standard output, where runProgram collects it; "-layout" keeps the
        // words placed roughly as on the page.
        return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out;
    }

    // The company raises an order's invoice only when asked, so that an order starts with none.
    void deferInvoices()
    {
        // Has to run before the order is made and while a member of the company is signed in,
        // because the company's id comes from the session. Without it an order made here already
        // has its invoice, as the first test below expects.
        const QString company = container.read(authProvider).user->company->id;
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/companies/"_s + company + u"/settings/invoice"_s,
                                       Json { { "defer_invoice_until_completion", true } }));
    }

    // The ids stay Json so that they go back into request bodies in the very type the backend
    // gave; only where a path is built are they turned into text.
    Json clientId;
    Json projectId;
};

TEST_F(OrderPageTest, AnAcceptedQuotesOrderOpensWithItsMoneyAndInvoice)
{
    const Json made = order();
    openOrder(made);
    ASSERT_TRUE(appears("orderHeaderCard"));
    auto *title = qobject_cast<QLabel *>(shownNamed("orderTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QString::fromStdString(made["number"].get<std::string>()));
    auto *balance = qobject_cast<QLabel *>(shownNamed("orderBalance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(), u"$1,000.00"_s);
    // No invoice was asked for here: with the company's settings untouched, the order arrives with
    // one already made.
    EXPECT_NE(shownNamed("orderInvoiceItem"), nullptr);
    EXPECT_NE(shownNamed("orderRecordPayment"), nullptr);
}

// A quote whose deposit is still owed shows the deposit card, from which the e-mail dialog
// opens; the information card names the project (a click opens it) and who made the order.
TEST_F(OrderPageTest, TheDepositStillOwedAndWhereTheOrderComesFromAreShown)
{
    // The deposit is on the quote alone, as order() makes the order itself with deposit_required
    // false. The card therefore has to follow the quote.
    const Json made = order(Json { { "deposit_required", true }, { "deposit_amount", 300 } });
    openOrder(made, QSize(1280, 900));
    ASSERT_TRUE(appears("quoteDepositPendingCard"));
    auto *amount = qobject_cast<QLabel *>(shownNamed("depositPendingAmount"));
    ASSERT_NE(amount, nullptr);
    // Only the end of the label is compared, so the words or signs before the amount are free to
    // change.
    EXPECT_TRUE(amount->text().endsWith(u"$300.00"_s)) << amount->text().toStdString();
    // The flag proves that the click opened the e-mail dialog. The dialog is rejected straight
    // away, so nothing is sent and the page can be clicked again.
    bool asked = false;
    whenShown<OrderEmailDialog>([&asked](OrderEmailDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    QTest::mouseClick(shownNamed("depositSendEmailButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return asked; }));

    ASSERT_TRUE(appears("orderInformationCard"));
    auto *created = qobject_cast<ui::ListTile *>(shownNamed("orderInfoCreated"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->text(), u"Ana Souza"_s);
    QWidget *project = shownNamed("orderInfoProject");
    ASSERT_NE(project, nullptr);
    auto *projectTitle = project->findChild<QLabel *>(u"orderInfoProjectTitle"_s);
    ASSERT_NE(projectTitle, nullptr);
    EXPECT_EQ(projectTitle->text(), u"Lima kitchen"_s);
    // The click goes to the middle of the whole row, not to the title label inside it, so the row
    // itself has to be what opens the project.
    QTest::mouseClick(project, Qt::LeftButton);
    const QString projectPath
        = u"/projects/detail/"_s + QString::fromStdString(projectId.get<std::string>());
    // Only the start of the address is compared, which leaves room for anything the route may
    // append after the project's id.
    EXPECT_TRUE(waitUntil([&] { return location().startsWith(projectPath); }))
        << location().toStdString();
}

// An order whose quote asked no deposit has no deposit card, at either width.
TEST_F(OrderPageTest, AQuoteWithoutADepositBringsNoDepositCard)
{
    const Json made = order();
    for (const QSize size : { QSize(1280, 900), QSize(500, 900) }) {
        openOrder(made, size);
        // Waiting for a card that does come makes the next check mean something: on a page still
        // loading, the deposit card would be missing anyway.
        ASSERT_TRUE(appears("orderInformationCard"));
        EXPECT_EQ(shownNamed("quoteDepositPendingCard"), nullptr);
        // The window of this round is destroyed before the next size is opened, and the pointer
        // cleared so that nothing later reaches the deleted widget.
        delete window;
        window = nullptr;
    }
}

TEST_F(OrderPageTest, NotesAndTheDueDateAreSavedFromThePage)
{
    const Json made = order();
    openOrder(made);
    ASSERT_TRUE(appears("orderNotesEdit"));
    // The note holds markup on purpose: the backend must store the characters as typed, tags
    // included, and that same text is compared below.
    whenShown<ui::Dialog>([](ui::Dialog *dialog) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(u"<b>Gate</b> code 42"_s);
        dialog->findChild<ui::Button *>(u"orderNotesSave"_s)->click();
    });
    // "Add notes" itself opens the editor, as the pencil does.
    QTest::mouseClick(shownNamed("orderNotesEmpty"), Qt::LeftButton);
    const QString path = u"/orders/"_s + QString::fromStdString(made["id"].get<std::string>());
    // The stored order is asked rather than the label, so the wait ends once the save has arrived;
    // the page's own text is checked after it.
    ASSERT_TRUE(waitUntil([&] { return get(path)["notes"] == "<b>Gate</b> code 42"; }));
    ASSERT_TRUE(appears("orderNotesText"));

    // The due date's own text opens the picker, which keeps to 2020 through 2100.
    QDate first;
    QDate last;
    // Reads the picker's limits before choosing a day in it. They are kept in locals and compared
    // at the end, once the save has shown that the callback ran.
    whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
        first = picker->calendar()->minimumDate();
        last = picker->calendar()->maximumDate();
        picker->calendar()->setSelectedDate(QDate(2027, 2, 15));
        picker->accept();
    });
    QTest::mouseClick(shownNamed("orderDueDate"), Qt::LeftButton);
    // The day is looked for inside the dumped value, which works when a time follows it and also
    // while the field is still missing or null, where value() falls back to null and the search
    // finds nothing.
    ASSERT_TRUE(waitUntil([&] {
        return get(path).value("payment_due_date", Json()).dump().find("2027-02-15")
            != std::string::npos;
    }));
    EXPECT_EQ(first, QDate(2020, 1, 1));
    EXPECT_EQ(last, QDate(2100, 1, 1));
}

// What the page reads answering again as before (the order, the QuickBooks connection) leaves
// the page standing: a page of many payments is not built again for every notice. An order
// changed meanwhile builds it with the change.
TEST_F(OrderPageTest, ReadsAnsweringAgainUnchangedKeepThePageAndAChangeBuildsItAnew)
{
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    // Made before the page is opened, so that it also records windows shown while the page is
    // being built; its list is checked at the end.
    const testsupport::WindowsShown windows;
    openOrder(made);
    ASSERT_TRUE(appears("orderHeaderCard"));
    // Both reads must have settled before the header is remembered. A first answer arriving later
    // could rebuild the page and look like a needless rebuild; processEvents() below lets work
    // already queued finish for the same reason.
    ASSERT_TRUE(waitUntil([&] {
        return !container.read(quickBooksConnectionProvider).isLoading()
            && !container.read(orderDetailProvider(id)).isLoading();
    }));
    QCoreApplication::processEvents();
    // The widget's address stands for the build of the page: the same address means the page was
    // kept, another one that it was built anew. After the change it is only compared, never
    // followed, since the widget may be gone by then.
    QWidget *const header = shownNamed("orderHeaderCard");
    // Drops both cached answers and waits until the two have been read again. The result is false
    // when a read does not settle in time, which the callers assert on.
    const auto readAgain = [&] {
        container.invalidate(quickBooksConnectionProvider);
        container.invalidate(orderDetailProvider(id));
        return waitUntil([&] {
            return !container.read(quickBooksConnectionProvider).isLoading()
                && !container.read(orderDetailProvider(id)).isLoading();
        });
    };

    ASSERT_TRUE(readAgain());
    QCoreApplication::processEvents();
    // Same data, same widget: a fresh answer equal to the former one must not replace the cards.
    EXPECT_EQ(shownNamed("orderHeaderCard"), header);

    // The note is changed through the API and not on the page, so the page can learn of it only by
    // the next read.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->patch(u"/orders/"_s + id, Json { { "notes", "Side gate" } }));
    ASSERT_TRUE(readAgain());
    EXPECT_TRUE(waitUntil([&] {
        auto *notes = qobject_cast<QLabel *>(shownNamed("orderNotesText"));
        return notes && notes->text().contains(u"Side gate"_s);
    }));
    EXPECT_NE(shownNamed("orderHeaderCard"), header);
    // Built anew, every card shows in its place, the manufacturer's too: none as a window.
    EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << "only the test's window";
}

// A paid order asks twice, and the stand-in still refuses it with the reason while the payment
// holds money: the last question stays open with it. Once the payment is refunded the order is
// cancelled, then deleted into the trash.
TEST_F(OrderPageTest, APaidOrderIsRefusedThroughBothStepsThenCancelledOnceRefundedAndDeleted)
{
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    const Json methods = get(u"/payment-methods"_s);
    // The whole order is 1,000, so it is partly paid; any money held by a payment is enough for
    // the refusal tested here.
    post(u"/orders/"_s + id + u"/record-payment"_s,
        Json { { "amount", 400 }, { "method", methods[0]["id"] } });
    openOrder(made);
    ASSERT_TRUE(appears("orderDetailMenu"));
    pickNextMenuEntry(u"cancel"_s);
    // A guarded pointer turns null if the dialog is deleted, so the polling below can test it
    // before each use.
    QPointer<OrderCancelDialog> refused;
    // The second watcher is armed inside the first, before the click on Confirm that brings the
    // second dialog. The order of events is thus fixed: question, confirmation, last question,
    // yes.
    whenShown<ConfirmationDialogView>([&refused](ConfirmationDialogView *first) {
        whenShown<OrderCancelDialog>([&refused](OrderCancelDialog *last) {
            refused = last;
            last->findChild<ui::Button *>(u"orderCancelYes"_s)->click();
        });
        QTest::mouseClick(
            first->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    // The message is looked up on the dialog itself, not on the page: finding it there shows both
    // that the refusal was told and that the dialog is still open.
    ASSERT_TRUE(waitUntil([&] {
        const ui::SnackBar *bar = refused ? ui::SnackBar::current(refused) : nullptr;
        return bar && bar->message().contains(u"refund the payments"_s);
    }));
    EXPECT_EQ(get(u"/orders/"_s + id)["status"], "active");
    // The dialog is closed by its own "no" button, and the test waits until it is gone, because
    // the same type of dialog is awaited again further down.
    refused->findChild<ui::Button *>(u"orderCancelNo"_s)->click();
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<OrderCancelDialog>(); }));

    const std::string payment = get(u"/orders/"_s + id)["payments"][0]["id"];
    post(u"/payments/"_s + QString::fromStdString(payment) + u"/refund"_s,
        Json { { "amount", 400 } });
    // Refunded behind the page's back: it reads the order afresh, asking only once now.
    container.invalidate(orderDetailProvider(id));
    openOrder(made);
    // The menu is used only after the page shows the refund. On the earlier figures the page would
    // still ask the first question, and nothing here would answer it.
    ASSERT_TRUE(waitUntil([&] {
        auto *status = qobject_cast<QLabel *>(shownNamed("orderPaymentStatus"));
        return status && status->text() == u"Refunded"_s;
    }));
    pickNextMenuEntry(u"cancel"_s);
    // Only the last dialog is watched for this time, so a page that still asked twice would stop
    // at the unanswered question and the wait would run out.
    whenShown<OrderCancelDialog>([](OrderCancelDialog *last) {
        last->findChild<ui::Button *>(u"orderCancelYes"_s)->click();
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return get(u"/orders/"_s + id)["status"] == "cancelled"; }));

    // The page is opened again on the cancelled order, whose menu must now offer the deletion.
    openOrder(made);
    ASSERT_TRUE(appears("orderDetailMenu"));
    EXPECT_TRUE(menuEntries().contains(u"delete"_s));
    pickNextMenuEntry(u"delete"_s);
    confirmNextDialog();
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    // The id is searched for together with its JSON quotes, so that it cannot match as a part of
    // some longer value.
    const std::string quoted = "\"" + id.toStdString() + "\"";
    ASSERT_TRUE(waitUntil([&] {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/trash/orders"_s))
                   .data.dump()
                   .find(quoted)
            != std::string::npos;
    }));
}

TEST_F(OrderPageTest, ThePlanIsRedistributedIntoANewScheduleInOneSave)
{
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    // Invoices are not deferred in this test, so the order already has the single invoice that the
    // plan is attached to.
    const Json invoices = get(u"/invoices?order_id="_s + id);
    ASSERT_EQ(invoices.size(), 1u);
    const QString invoice = QString::fromStdString(invoices[0]["id"].get<std::string>());
    // The invoice is issued before the plan is made for it: one made from an order starts as a
    // draft.
    post(u"/invoices/"_s + invoice + u"/activate"_s, Json::object());
    post(u"/payment-plans"_s,
        Json { { "invoice_id", invoice.toStdString() }, { "frequency", "monthly" },
            { "start_date", "2099-01-31" }, { "total_installments", 3 } });
    openOrder(made);
    ASSERT_TRUE(appears("orderPlanRedistribute"));
    // Three installments become four by the added row, and Spread then divides the 1,000 evenly:
    // 1000 / 4 = 250 each. The four rows reach the backend by a single press of Save.
    whenShown<OrderPlanDialog>([](OrderPlanDialog *dialog) {
        dialog->addRow();
        dialog->findChild<ui::Button *>(u"orderPlanSpread"_s)->click();
        auto *save = dialog->findChild<ui::Button *>(u"orderPlanSave"_s);
        // An assertion that fails inside a callback leaves only the callback. The test goes on and
        // is stopped by the wait for four installments below.
        ASSERT_TRUE(save->isEnabled());
        save->click();
    });
    QTest::mouseClick(shownNamed("orderPlanRedistribute"), Qt::LeftButton);
    // value() gives null for an invoice without a plan, and is_object() keeps the count from being
    // read off that null.
    ASSERT_TRUE(waitUntil([&] {
        const Json plan = get(u"/invoices/"_s + invoice).value("payment_plan", Json());
        return plan.is_object() && plan["installments"].size() == 4u;
    }));
    const Json plan = get(u"/invoices/"_s + invoice)["payment_plan"];
    for (const Json &installment : plan["installments"]) {
        const Json &amount = installment["amount"];
        // The amount is accepted as a JSON number or as text such as "250.00", so the test does
        // not hang on how the backend writes money.
        EXPECT_DOUBLE_EQ(
            amount.is_string() ? std::stod(amount.get<std::string>()) : amount.get<double>(), 250.0)
            << plan.dump();
    }
    // The page is checked last: the painted schedule must follow the save without the page being
    // opened again.
    ASSERT_TRUE(waitUntil([&] {
        const auto *rows = window->findChild<OrderInstallmentRows *>(u"orderInstallmentRows"_s);
        return rows && rows->rowCount() == 4;
    }));
}

// A company that invoices once an order is done: the payment goes on the order itself, and the
// invoice is generated from the menu.
TEST_F(OrderPageTest, APaymentIsRecordedOnTheOrderAndItsInvoiceGeneratedFromTheMenu)
{
    const std::string company
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/auth/user"_s))
              .data["data"]["user"]["company"]["id"];
    // The setting is stored before the order is made, so that the order starts without an invoice
    // and the payment has only the order to go to.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + QString::fromStdString(company) + u"/settings/invoice"_s,
                Json { { "defer_invoice_until_completion", true } }));
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    const PaymentMethod cash = PaymentMethod::fromJson(get(u"/payment-methods"_s)[0]);
    openOrder(made);
    ASSERT_TRUE(appears("orderRecordPayment"));
    // Fills the fields through the widgets' setters; how typed keys are read is left to the
    // payment dialog's own test.
    whenShown<OrderPaymentDialog>([&cash](OrderPaymentDialog *dialog) {
        dialog->findChild<ui::TextField *>(u"orderPaymentAmount"_s)->setText(u"400.00"_s);
        dialog->findChild<PaymentMethodSelectorField *>()->setValue(cash);
        dialog->findChild<ui::Button *>(u"orderPaymentSave"_s)->click();
    });
    QTest::mouseClick(shownNamed("orderRecordPayment"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return get(u"/orders/"_s + id)["amount_paid"] == 400.0; }));
    EXPECT_EQ(get(u"/orders/"_s + id)["payments"][0]["method"], "Cash");

    // 1,000 less the 400 just paid leaves 600. Waiting for it on the page also makes sure the menu
    // is opened on the refreshed order.
    ASSERT_TRUE(waitUntil([&] {
        auto *balance = qobject_cast<QLabel *>(shownNamed("orderBalance"));
        return balance && balance->text() == u"$600.00"_s;
    }));
    // Two watchers are armed for one click: the first picks the entry in the menu, the second
    // answers the dialog which that entry opens.
    pickNextMenuEntry(u"generate_invoice"_s);
    whenShown<GenerateOrderInvoiceDialog>([](GenerateOrderInvoiceDialog *dialog) {
        // No deposit is required: nothing to choose.
        EXPECT_EQ(dialog->findChild<QWidget *>(u"invoiceModeDepositFirst"_s), nullptr);
        QTest::mouseClick(
            dialog->findChild<QWidget *>(u"generateOrderInvoiceConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return get(u"/invoices?order_id="_s + id).size() == 1u; }));
    // The 400 was paid before this invoice existed, so the new invoice must count the order's
    // earlier payment as its own.
    EXPECT_EQ(get(u"/invoices?order_id="_s + id)[0]["total_paid"], 400.0);

    // The payment is painted as the one row of the history, and a click on it opens it.
    const QString payment
        = QString::fromStdString(get(u"/orders/"_s + id)["payments"][0]["id"].get<std::string>());
    openOrder(made);
    OrderPaymentRows *rows = nullptr;
    // More than one widget may bear this name, so each poll starts again from null and takes one
    // that is visible, holds the payment and already has a width. Without a width, the row's
    // rectangle used for the click would be empty.
    ASSERT_TRUE(waitUntil([&] {
        rows = nullptr;
        for (auto *shown : window->findChildren<OrderPaymentRows *>(u"orderPaymentRows"_s)) {
            if (shown->isVisible() && shown->rowCount() == 1 && shown->width() > 0)
                rows = shown;
        }
        return rows != nullptr;
    }));
    EXPECT_EQ(rows->amountText(0), u"$400.00"_s);
    EXPECT_EQ(rows->payment(0).id, payment);
    // The rows are painted by one widget and are no widgets themselves, so the click is aimed at
    // the centre of the first row's rectangle.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(0).center());
    EXPECT_TRUE(waitUntil([&] { return location().contains(payment); }))
        << location().toStdString();
}

// The payment history writes each payment's day in the user's language, as the rest of the page
// does: it showed the backend's "2027-01-05" in every language.
TEST_F(OrderPageTest, ThePaymentHistoryWritesItsDaysInTheUsersLanguage)
{
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    // No date is sent, so the day is the one the backend chooses. It is read back below and the
    // expected year and month are taken from it.
    post(u"/orders/"_s + id + u"/record-payment"_s,
        Json { { "amount", 412.5 }, { "method", get(u"/payment-methods"_s)[0]["id"] } });
    const QString stored
        = QString::fromStdString(get(u"/orders/"_s + id)["payments"][0]["date"].get<std::string>());
    // Ten characters are the ISO day, as in "2027-01-05"; a time that follows it is cut off.
    const QDate day = QDate::fromString(stored.left(10), Qt::ISODate);
    ASSERT_TRUE(day.isValid()) << stored.toStdString();
    for (const QLocale &locale : { QLocale(QLocale::Portuguese, QLocale::Brazil),
             QLocale(QLocale::Spanish, QLocale::Spain) }) {
        // The user's language, as the preferences page saves it.
        const auto settings = container.notifier(userSettingsProvider);
        // The settings must have been loaded before one of them is changed.
        ASSERT_TRUE(waitUntil([&] { return container.read(userSettingsProvider).hasValue(); }));
        // QLocale writes the name as "pt_BR" while the setting is stored with a hyphen, as
        // "pt-BR".
        testsupport::awaitTask(settings->updateLocale(locale.name().replace(u'_', u'-')));
        openOrder(made, QSize(1280, 800), locale);
        OrderPaymentRows *rows = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            rows = window->findChild<OrderPaymentRows *>(u"orderPaymentRows"_s);
            return rows && rows->isVisible() && rows->rowCount() == 1;
        }));
        const QString shown = rows->dateText(0);
        // A hyphen would mean that the backend's ISO form has come through unformatted.
        EXPECT_FALSE(shown.contains(u'-')) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::number(day.year()))) << shown.toStdString();
        // Three letters of the short month name are enough to recognise the language, and they
        // leave out a closing dot where the locale's abbreviation has one.
        EXPECT_TRUE(shown.contains(locale.monthName(day.month(), QLocale::ShortFormat).left(3)))
            << shown.toStdString();
    }
}

// An office manager whose role holds no payment rights opens the order with its figures but
// without its Payment History: no card, no card reference, and none of the payments' rows.
TEST_F(OrderPageTest, AMemberWithoutPaymentRightsSeesNoPaymentHistory)
{
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    // Paid by the owner, while the rights are still there, with a reference distinctive enough to
    // be searched for in every label later.
    post(u"/orders/"_s + id + u"/record-payment"_s,
        Json { { "amount", 412.5 }, { "method", get(u"/payment-methods"_s)[0]["id"] },
            { "reference", "VISA-4242" } });
    const Json office = addSignedInMember(u"Olive Park"_s, u"olive@shop.com"_s, "admin");
    // dump() followed by removing the quotes gives the bare id whether the backend sends it as a
    // number or as text.
    const QString officeId
        = QString::fromStdString(office["data"]["user"]["id"].dump()).remove(u'"');
    const QString company = container.read(authProvider).user->company->id;
    // Each payment right is refused by name, so that the member's role cannot grant it by default.
    Json withheld = Json::object();
    for (const char *key :
        { "payments.view", "payments.create", "payments.refund", "payments.manage_plans" })
        withheld[key] = false;
    // Still sent as the owner. The company's id is taken from the session above, before the logout
    // ends it.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/team/"_s + officeId,
                                   Json { { "permissions", withheld } }));
    // From here on the container's API client carries the member's session, which also holds for
    // get() at the end of the test.
    testsupport::awaitTask(container.notifier(authProvider)->logout());
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"olive@shop.com"_s, u"long enough 1"_s)));

    openOrder(made);
    // The financial card proves that the page is built and that its figures are still shown; only
    // then does the missing payments card count.
    ASSERT_TRUE(appears("orderFinancialCard"));
    EXPECT_EQ(shownNamed("orderPaymentsCard"), nullptr);
    // findChildren() also returns hidden labels, so a reference that was filled in but merely not
    // displayed would be caught too.
    for (const QLabel *label : window->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(u"VISA-4242"_s)) << label->text().toStdString();
    // Hiding the card is not enough: the backend itself must leave the payments out of what it
    // sends to this member.
    EXPECT_FALSE(get(u"/orders/"_s + id).contains("payments"));
}

// The amount starts at the balance written as the user writes money and is typed as written; an
// amount of nothing or no method sends nothing, and a reference of blanks is sent as none.
TEST_F(OrderPageTest, ThePaymentDialogSendsOnlyAnAmountWithAMethod)
{
    deferInvoices();
    // 1234.5 has both a thousands group and decimals, so in Brazilian writing, "1.234,50", each
    // separator can be told from the other.
    const Json made = order({ { "subtotal", 1234.5 }, { "total", 1234.5 } });
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    const PaymentMethod cash = PaymentMethod::fromJson(get(u"/payment-methods"_s)[0]);
    openOrder(made, QSize(1280, 800), QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(appears("orderRecordPayment"));
    QString shownFirst;
    // Notes after each refused press whether the dialog is still open. The values are compared
    // outside the callback, once the payment has arrived.
    std::vector<bool> savedEach;
    whenShown<OrderPaymentDialog>([&](OrderPaymentDialog *dialog) {
        auto *amount = dialog->findChild<ui::TextField *>(u"orderPaymentAmount"_s);
        auto *save = dialog->findChild<ui::Button *>(u"orderPaymentSave"_s);
        shownFirst = amount->text();
        // Selecting everything first makes the keys replace the amount instead of being added to
        // it. Real key presses are used so that the field's own reading of typed text takes part.
        const auto type = [&](const QString &digits) {
            amount->lineEdit()->selectAll();
            QTest::keyClicks(amount->lineEdit(), digits);
        };
        save->click(); // no method yet
        savedEach.push_back(dialog->isVisible());
        dialog->findChild<PaymentMethodSelectorField *>()->setValue(cash);
        // With a method now chosen, the zero amount is the only thing left that can stop this
        // press.
        type(u"0"_s);
        save->click();
        savedEach.push_back(dialog->isVisible());
        // The comma is the decimal sign of this locale: "400,50" must arrive as 400.5.
        type(u"400,50"_s);
        QTest::keyClicks(
            dialog->findChild<ui::TextField *>(u"orderPaymentReference"_s)->lineEdit(), u"   "_s);
        save->click();
    });
    QTest::mouseClick(shownNamed("orderRecordPayment"), Qt::LeftButton);
    // Only the third press may send anything, so the amount paid is 400.5 and the list checked
    // below holds exactly one payment.
    ASSERT_TRUE(waitUntil([&] { return get(u"/orders/"_s + id)["amount_paid"] == 400.5; }));
    EXPECT_EQ(shownFirst, u"1.234,50"_s);
    EXPECT_EQ(savedEach, (std::vector<bool> { true, true }));
    const Json payments = get(u"/orders/"_s + id)["payments"];
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    // No reference may be told as a missing key, as null or as an empty text; the three blanks
    // that were typed must not come through.
    EXPECT_TRUE(!payments[0].contains("reference") || payments[0]["reference"].is_null()
        || payments[0]["reference"] == "")
        << payments[0].dump();
}

// A payment the stand-in refuses is told, and the dialog comes back with what was typed.
TEST_F(OrderPageTest, ARefusedPaymentReopensTheDialogWithWhatWasTyped)
{
    deferInvoices();
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    const PaymentMethod cash = PaymentMethod::fromJson(get(u"/payment-methods"_s)[0]);
    openOrder(made);
    ASSERT_TRUE(appears("orderRecordPayment"));
    // The order is deleted behind the page's back. The page still shows it and offers the payment,
    // and the backend then has to refuse it.
    sendElsewhere("DELETE", u"/orders/"_s + id);
    std::optional<OrderPaymentInput> reopened;
    // The watcher for the second dialog is armed inside the callback of the first, after its
    // fields are filled and just before Save. Both dialogs are of the same type, so this nesting
    // is what tells the first from the reopened one.
    whenShown<OrderPaymentDialog>([&](OrderPaymentDialog *dialog) {
        QLineEdit *amount = dialog->findChild<ui::TextField *>(u"orderPaymentAmount"_s)->lineEdit();
        amount->selectAll();
        QTest::keyClicks(amount, u"250.75"_s);
        dialog->findChild<PaymentMethodSelectorField *>()->setValue(cash);
        QTest::keyClicks(dialog->findChild<ui::TextField *>(u"orderPaymentReference"_s)->lineEdit(),
            u"Check 1042"_s);
        whenShown<OrderPaymentDialog>([&](OrderPaymentDialog *again) {
            reopened = again->input();
            again->reject();
        });
        dialog->findChild<ui::Button *>(u"orderPaymentSave"_s)->click();
    });
    QTest::mouseClick(shownNamed("orderRecordPayment"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return reopened.has_value(); }));
    // The amount comes back as the text that was typed, not as a number written anew.
    EXPECT_EQ(reopened->amount, u"250.75"_s);
    ASSERT_TRUE(reopened->method);
    EXPECT_EQ(reopened->method->id, cash.id);
    EXPECT_EQ(reopened->reference, u"Check 1042"_s);
    EXPECT_EQ(notice(), u"Resource not found"_s);
}

// An invoice made meanwhile elsewhere is the one the page goes on to, told as already there;
// a refusal leaves the dialog open with its buttons working.
TEST_F(OrderPageTest, AnInvoiceAlreadyMadeOpensAndARefusalKeepsTheDialog)
{
    deferInvoices();
    const Json made = order();
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    openOrder(made);
    ASSERT_TRUE(appears("orderDetailMenu"));
    // The page has already read the order without an invoice, so it still offers to generate one.
    // The answer is kept whole here, with its "data" key, unlike that of post().
    const Json invoice
        = sendElsewhere("POST", u"/invoices/from-order/"_s + id, Json { { "mode", "full" } });
    ASSERT_TRUE(invoice.contains("data")) << invoice.dump();
    const QString existing = QString::fromStdString(invoice["data"]["id"].get<std::string>());
    pickNextMenuEntry(u"generate_invoice"_s);
    whenShown<GenerateOrderInvoiceDialog>([](GenerateOrderInvoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QWidget *>(u"generateOrderInvoiceConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    // The address must hold the id of the invoice made elsewhere, so the page has gone on to that
    // one; the count below shows that no second one was made.
    ASSERT_TRUE(waitUntil([&] { return location().contains(existing); }))
        << location().toStdString();
    EXPECT_EQ(notice(), u"An invoice already exists for this order"_s);
    EXPECT_EQ(get(u"/invoices?order_id="_s + id).size(), 1u);

    // The second order gets a project of its own, given through order()'s `quoteFields`, and
    // everything else stays as the helper sets it.
    const Json pantry
        = post(u"/projects"_s, Json { { "title", "Lima pantry" }, { "client_id", clientId } });
    const Json other = order({ { "project_id", pantry["id"] } });
    const QString otherId = QString::fromStdString(other["id"].get<std::string>());
    openOrder(other);
    ASSERT_TRUE(appears("orderDetailMenu"));
    // Deleted only after the page has come up, so that the menu can still be opened and the
    // refusal comes from the confirm button's request.
    sendElsewhere("DELETE", u"/orders/"_s + otherId);
    // The dialog is followed beyond its callback, and the guarded pointer tells whether it still
    // exists each time it is polled.
    QPointer<GenerateOrderInvoiceDialog> shown;
    pickNextMenuEntry(u"generate_invoice"_s);
    whenShown<GenerateOrderInvoiceDialog>([&shown](GenerateOrderInvoiceDialog *dialog) {
        shown = dialog;
        QTest::mouseClick(
            dialog->findChild<QWidget *>(u"generateOrderInvoiceConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    // The failure is told over the dialog, which stays.
    const auto told = [&] {
        ui::SnackBar *bar = shown ? ui::SnackBar::current(shown) : nullptr;
        return bar ? bar->message() : QString();
    };
    // Three things are waited for together: the dialog exists, its request is over and a message
    // is shown. The buttons would otherwise be looked at while the dialog is still busy.
    ASSERT_TRUE(waitUntil([&] { return shown && !shown->busy() && !told().isEmpty(); }));
    EXPECT_EQ(told(), u"Resource not found"_s);
    EXPECT_TRUE(shown->isVisible());
    // A dialog that stays has to be usable again: the button back to its "Generate" text and
    // enabled, the loader hidden, Cancel enabled as well.
    auto *confirm = shown->findChild<ui::Button *>(u"generateOrderInvoiceConfirm"_s);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(confirm->text(), u"Generate"_s);
    EXPECT_FALSE(shown->findChild<QWidget *>(u"generateOrderInvoiceLoader"_s)->isVisible());
    EXPECT_TRUE(shown->findChild<QWidget *>(u"generateOrderInvoiceCancel"_s)->isEnabled());
    shown->reject();
}

// An order whose quote asks a 30 % deposit is invoiced deposit first from the page's menu: the
// stand-in makes the deposit invoice alone.
TEST_F(OrderPageTest, ADepositFirstInvoiceIsGeneratedFromTheMenu)
{
    // The invoice is deferred here too: the choice of a deposit invoice is offered only as long as
    // the order has none.
    const std::string company
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/auth/user"_s))
              .data["data"]["user"]["company"]["id"];
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + QString::fromStdString(company) + u"/settings/invoice"_s,
                Json { { "defer_invoice_until_completion", true } }));
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", projectId }, { "client_id", clientId }, { "subtotal", 1000 },
            { "tax", 0 }, { "total", 1000 }, { "currency", "USD" }, { "deposit_required", true },
            { "deposit_percentage", 30 } });
    const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    // The deposit is given again for the order. The order() helper would ask for one without a
    // deposit, hence the quote and the order are posted by hand.
    const Json made = post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", true },
            { "deposit_percentage", 30 } });
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    openOrder(made);
    ASSERT_TRUE(appears("orderDetailMenu"));
    bool hintShown = false;
    pickNextMenuEntry(u"generate_invoice"_s);
    whenShown<GenerateOrderInvoiceDialog>([&hintShown](GenerateOrderInvoiceDialog *dialog) {
        auto *first = dialog->findChild<QAbstractButton *>(u"invoiceModeDepositFirst"_s);
        // Leaving the callback here means that Confirm is never pressed, and the wait for the
        // invoice below then fails as well.
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        // The hint is read after the choice is clicked and before the confirmation closes the
        // dialog.
        hintShown = dialog->findChild<QWidget *>(u"invoiceModeDepositFirstHint"_s)->isVisible();
        QTest::mouseClick(
            dialog->findChild<QWidget *>(u"generateOrderInvoiceConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return get(u"/invoices?order_id="_s + id).size() == 1u; }));
    EXPECT_TRUE(hintShown);
    const Json invoice = get(u"/invoices?order_id="_s + id)[0];
    EXPECT_EQ(invoice["invoice_type"], "deposit");
    // 30 % of the 1,000 is 300, and the single invoice found shows that the final one was not made
    // along with it.
    EXPECT_EQ(invoice["total"], 300.0) << invoice.dump();
}

// A kitchen ordered with a 30 % deposit, billed in a deposit invoice and then the final one:
// once both are paid the order is paid, owes nothing and offers no payment, as the stand-in
// works its figures out from the invoices' payments.
TEST_F(OrderPageTest, AnOrderWhoseInvoicesArePaidIsPaidAndOffersNoPayment)
{
    deferInvoices();
    // One line of the quote, with its tax rate. The three lines used below come to 2,700 + 900 +
    // 569.97 = 4,169.97 before discount and tax, so the amounts to be paid are no round figures
    // and rounding takes part.
    const auto line = [](const char *name, double qty, double price) {
        return Json { { "type", "cabinet" }, { "name", name }, { "sku", "B24" }, { "qty", qty },
            { "unit_price", price }, { "tax_rate", 8.25 } };
    };
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", projectId }, { "client_id", clientId }, { "currency", "USD" },
            { "discount_type", "percentage" }, { "discount_value", 10 },
            { "deposit_required", true }, { "deposit_percentage", 30 },
            { "line_items",
                Json::array({ line("Base 24 run", 6, 450), line("Base 24 island", 2, 450),
                    line("Wall 30x30", 3, 189.99) }) } });
    const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    const Json made = post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", true },
            { "deposit_percentage", 30 } });
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    // The order of the modes matters: the deposit is billed and paid first, and the second invoice
    // is made only after that. Each invoice is issued before its payment is posted.
    for (const char *mode : { "deposit_first", "full" }) {
        const Json invoice = post(u"/invoices/from-order/"_s + id, Json { { "mode", mode } });
        // An invoice made from an order is a draft until it is issued.
        post(u"/invoices/"_s + QString::fromStdString(invoice["id"].get<std::string>())
                + u"/activate"_s,
            Json::object());
        // The amount is the invoice's own balance_due, so the test need not work out discount, tax
        // and rounding a second time.
        post(u"/payments"_s,
            Json { { "invoice_id", invoice["id"] }, { "amount", invoice["balance_due"] },
                { "payment_method", "Cash" }, { "payment_date", "2027-01-02" },
                { "status", "completed" } });
    }

    openOrder(made);
    ASSERT_TRUE(appears("orderHeaderCard"));
    // A label that is not shown gives an empty text, which fails the comparisons with "Paid" and
    // "$0.00".
    const auto text = [&](const char *name) {
        auto *label = qobject_cast<QLabel *>(shownNamed(name));
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text("orderPaymentStatus"), u"Paid"_s);
    EXPECT_EQ(text("orderBalance"), u"$0.00"_s);
    // Paid and total are compared with each other rather than with a written amount: the two sums
    // must agree to the cent as they are displayed.
    EXPECT_EQ(text("orderPaid"), text("orderTotal"));
    EXPECT_EQ(shownNamed("orderRecordPayment"), nullptr);
}

TEST_F(OrderPageTest, ADepositRequestIsLoggedForTheClient)
{
    // This quote asks for no deposit, and the page's e-mail button opens the dialog all the same.
    const Json made = order();
    openOrder(made);
    ASSERT_TRUE(appears("orderSendEmailButton"));
    whenShown<OrderEmailDialog>([](OrderEmailDialog *dialog) {
        // The address comes with the preview, from the quote's client.
        ASSERT_TRUE(
            waitUntil([dialog] { return dialog->recipients().address == u"marta@example.com"_s; }));
        dialog->findChild<ui::Button *>(u"orderEmailSend"_s)->click();
    });
    QTest::mouseClick(shownNamed("orderSendEmailButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        // The log may hold other entries, so each is tried; value() gives an empty text for an
        // entry that lacks one of the keys.
        for (const Json &entry : get(u"/email-logs"_s)) {
            if (entry.value("type", std::string()) == "deposit_request"
                && entry.value("recipient_email", std::string()) == "marta@example.com")
                return true;
        }
        return false;
    }));
}

// The approval link is made from the page with the mouse and opens for a visitor; Share puts the
// ready-made message on the clipboard; the document link is a valid PDF of the quote.
TEST_F(OrderPageTest, TheShareDialogMakesLinksThatOpenWithoutASession)
{
    const Json made = order();
    // The quote's number and not the order's: both the message and the shared pages speak of the
    // quote.
    const std::string number = made["quote"]["number"].get<std::string>();
    openOrder(made);
    ASSERT_TRUE(appears("orderShareLinkButton"));
    QTest::mouseClick(shownNamed("orderShareLinkButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("shareLinkGenerate"));
    const QString approval = generateLink();
    ASSERT_TRUE(approval.contains(u"/quote-links/view/"_s)) << approval.toStdString();
    QTest::mouseClick(shownNamed("shareLinkShare"), Qt::LeftButton);
    // Both values are filled in by one arg() call, which replaces the markers in a single pass, so
    // a percent sign inside the link cannot be mistaken for another marker.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        u"Hi! Here is quote #%1 from Oak Kitchens. Approve or decline directly from this link:\n%2"_s
            .arg(QString::fromStdString(number), approval));
    EXPECT_TRUE(openAsVisitor(approval).contains(number));

    auto *kind = qobject_cast<ui::SegmentedButton *>(shownNamed("orderShareLinkKind"));
    // The segments are parts of one widget, so the click is aimed at the rectangle of the one
    // wanted: 0 is the approval link, 1 the document.
    QTest::mouseClick(kind, Qt::LeftButton, {}, kind->itemRect(1).center());
    // The valid-until field belongs to the document kind. Waiting for it makes sure the switch has
    // happened before Generate is pressed; otherwise generateLink() could return the approval link
    // that is still shown.
    ASSERT_TRUE(appears("orderShareValidUntil"));
    const QString pdfLink = generateLink();
    ASSERT_TRUE(pdfLink.contains(u"/quote-links/pdf/"_s)) << pdfLink.toStdString();
    const QString text = checkedPdfText(openAsVisitor(pdfLink));
    for (const QString &shown : { QString::fromStdString(number), u"1,000.00"_s })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
    // The approval link is kept beside the document's.
    QTest::mouseClick(kind, Qt::LeftButton, {}, kind->itemRect(0).center());
    ASSERT_TRUE(waitUntil([&] { return shownLink() == approval; }));
}

// Export PDF opens the export dialog of the order's document: the quote's lines and figures
// under the order's title and number, saved as the order's file.
TEST_F(OrderPageTest, TheExportedDocumentIsTheOrdersOwn)
{
    const Json made = order();
    // Both numbers are kept: the order's must be in the document and the quote's must not.
    const QString quoteNumber = QString::fromStdString(made["quote"]["number"].get<std::string>());
    const QString number = QString::fromStdString(made["number"].get<std::string>());
    openOrder(made);
    ASSERT_TRUE(appears("orderExportPdfButton"));
    const testsupport::TemporaryDataFolder folder;
    const QString saved = folder.path() + u"/order.pdf"_s;
    QString offeredName;
    bool closed = false;
    // Runs while the export dialog is open, waiting inside the callback until the preview has
    // bytes and is no longer building. Only then is there a finished document to save.
    whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        LivePdfPreview *preview = dialog->preview();
        EXPECT_TRUE(waitUntil([&] { return preview->bytes().has_value() && !preview->building(); },
            std::chrono::seconds(60)));
        // Stands in for the system's file dialog, which a test could not answer: it notes the name
        // that is offered and returns a path in the temporary folder.
        dialog->setSaveLocation([&](QWidget *, const QString &name) {
            offeredName = name;
            return saved;
        });
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"pdfExportShare"_s), Qt::LeftButton);
        dialog->reject();
        closed = true;
    });
    QTest::mouseClick(shownNamed("orderExportPdfButton"), Qt::LeftButton);
    // Longer than the minute the callback may spend on the preview, so that a slow build is
    // reported there and not here.
    ASSERT_TRUE(waitUntil([&] { return closed; }, std::chrono::seconds(90)));
    EXPECT_EQ(offeredName, u"order_"_s + number + u".pdf"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = checkedPdfText(file.readAll());
    for (const QString &shown : { number, u"ORDER"_s, u"1,000.00"_s })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
    EXPECT_FALSE(text.contains(quoteNumber)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"QUOTE"_s)) << text.toStdString();
}

// The print template set as the default starts the order's export as it starts a quote's: the
// dialog opens on its choices and the document is made in its whole look.
TEST_F(OrderPageTest, TheExportStartsFromTheDefaultPrintTemplate)
{
    const QString company = container.read(authProvider).user->company->id;
    // The template is of the "quote" type and is stored before the order is made and opened, so
    // that it is already the default when the export dialog starts.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/companies/"_s + company + u"/document-templates"_s,
                Json { { "name", "Work order" }, { "doc_type", "quote" }, { "is_default", true },
                    { "settings",
                        { { "default_pricing_mode", "detailed" }, { "show_signature", true },
                            { "footer_text", "Oak Kitchens work order footer" } } } }));
    openOrder(order());
    ASSERT_TRUE(appears("orderExportPdfButton"));
    std::optional<PdfExportChoices> started;
    QString text;
    whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
        // The choices are read first, before anything is touched or waited for, as they are what
        // the dialog started with.
        started = dialog->choices();
        LivePdfPreview *preview = dialog->preview();
        // The text is taken only from a finished preview. If none comes in time it stays empty,
        // and the wait after the click fails the test.
        if (waitUntil([&] { return preview->bytes().has_value() && !preview->building(); },
                std::chrono::seconds(60)))
            text = checkedPdfText(*preview->bytes());
        dialog->reject();
    });
    QTest::mouseClick(shownNamed("orderExportPdfButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !text.isEmpty(); }, std::chrono::seconds(90)));
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->pricingMode, u"detailed"_s);
    EXPECT_TRUE(started->showSignature);
    // The look is optional, so it is asserted before its footer is read; the footer is then looked
    // for in the built document too, as the choice alone does not prove that it was used.
    ASSERT_TRUE(started->look.has_value());
    EXPECT_EQ(started->look->footerText, std::optional(u"Oak Kitchens work order footer"_s));
    EXPECT_TRUE(text.contains(u"Oak Kitchens work order footer"_s)) << text.toStdString();
}

// The document link an order shares is made in the default print template's look, as its
// export is.
TEST_F(OrderPageTest, TheSharedDocumentIsMadeInTheDefaultPrintTemplate)
{
    const QString company = container.read(authProvider).user->company->id;
    // The title and the footer are texts found nowhere else in this test's data, so seeing them in
    // the PDF means the template was applied.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/companies/"_s + company + u"/document-templates"_s,
                Json { { "name", "Work order" }, { "doc_type", "quote" }, { "is_default", true },
                    { "settings",
                        { { "document_title", "WORK ORDER" },
                            { "footer_text", "Oak Kitchens work order footer" } } } }));
    openOrder(order());
    ASSERT_TRUE(appears("orderShareLinkButton"));
    QTest::mouseClick(shownNamed("orderShareLinkButton"), Qt::LeftButton);
    ASSERT_TRUE(appears("shareLinkGenerate"));
    auto *kind = qobject_cast<ui::SegmentedButton *>(shownNamed("orderShareLinkKind"));
    // Switches to the document kind; the dialog opens on the approval link, which is no PDF.
    QTest::mouseClick(kind, Qt::LeftButton, {}, kind->itemRect(1).center());
    ASSERT_TRUE(appears("orderShareValidUntil"));
    const QString pdfLink = generateLink();
    ASSERT_TRUE(pdfLink.contains(u"/quote-links/pdf/"_s)) << pdfLink.toStdString();
    const QString text = checkedPdfText(openAsVisitor(pdfLink));
    for (const QString &shown : { u"WORK ORDER"_s, u"Oak Kitchens work order footer"_s })
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in:\n" << text.toStdString();
}

// A document that cannot be built ends the generation as failed: the day is saved, nothing is
// uploaded and the dialog's links stay as they were.
TEST_F(OrderPageTest, ABuildThatFailsInsideTheUploadEndsTheGeneration)
{
    const Json made = order();
    const QString quoteId = QString::fromStdString(made["quote_id"].get<std::string>());
    openOrder(made);
    ASSERT_TRUE(appears("orderHeaderCard"));
    bool built = false;
    // The unreachable co_return is what makes this lambda a coroutine. Without it the exception
    // would be thrown by the call itself; with it, it is carried in the task and comes out where
    // the task is awaited, as from a real build.
    const auto failingBuild = [&built](Quote, QString) -> QCoro::Task<QuotePdfBuildResult> {
        built = true;
        throw AppException(u"no fonts"_s);
        co_return QuotePdfBuildResult {};
    };
    // The dialog starts with an earlier approval link and no document link, so it can be seen
    // afterwards that the failure neither set the one nor lost the other.
    OrderShareLinkState state;
    state.quoteNumber = u"Q-1"_s;
    state.validUntil = QDate(2099, 5, 1);
    state.pricingMode = u"total_only"_s;
    state.approvalLink = u"https://earlier.example/link"_s;
    // Everything but the build is the page's real function: it saves the day and would upload the
    // document, with only the builder replaced.
    OrderShareLinkFetch fetch = [this, failingBuild](OrderShareRequest request) {
        return fetchOrderShareLink(container, window, std::move(request), failingBuild);
    };
    // The dialog is made directly instead of through the page, since only so can the state and the
    // fetch be handed to it. The window is its parent and owns it.
    auto *dialog = new OrderShareLinkDialog(container, quoteId, state, fetch, window);
    dialog->show();
    dialog->findChild<ui::SegmentedButton *>(u"orderShareLinkKind"_s)->setSelected({ 1 });
    // Lets the work queued by the change of kind run before Generate is pressed.
    testsupport::runQueuedWork();
    QTest::mouseClick(dialog->findChild<QWidget *>(u"shareLinkGenerate"_s), Qt::LeftButton);
    // Both conditions are needed: before the build has run, a dialog that is not generating may
    // simply not have started.
    ASSERT_TRUE(waitUntil([&] { return built && !dialog->isGenerating(); }));
    EXPECT_FALSE(dialog->linkState().pdfLink.has_value());
    EXPECT_EQ(dialog->linkState().approvalLink, u"https://earlier.example/link"_s);
    EXPECT_TRUE(dialog->findChild<QWidget *>(u"shareLinkGenerate"_s)->isEnabled());
    // The day is stored before the document is built, so it stays saved although the build failed.
    // Ten characters cut off any time after it.
    EXPECT_EQ(
        get(u"/quotes/"_s + quoteId)["valid_until"].get<std::string>().substr(0, 10), "2099-05-01");
    dialog->reject();
}

// One picture to take: the window's width, the theme and the language as a locale name such as
// "pt_BR".
struct PageLook {
    int width;
    bool dark;
    const char *language;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OrderPageRender : public OrderPageTest, public testing::WithParamInterface<PageLook> { };

TEST_P(OrderPageRender, IntoAPngFileWithReadableTexts)
{
    const PageLook &c = GetParam();
    // Set before the page is opened, so that its widgets are made in the theme under test.
    testsupport::applyAppTheme(c.dark);
    // A deposit still owed brings the deposit card; the page is tall enough to show every card.
    const Json made = order(Json { { "deposit_required", true }, { "deposit_amount", 300 } });
    openOrder(made, QSize(c.width, 1700), QLocale(QString::fromLatin1(c.language)));
    ASSERT_TRUE(appears("orderInformationCard"));
    // The layouts must have come to rest before the picture is taken and the contrast is measured
    // on the same window.
    testsupport::settleLayouts();
    // Gives names like order-page-900-pt_BR-dark.png, a different one for each case, so that no
    // picture overwrites another.
    const QString name = u"order-page-%1-%2-%3.png"_s.arg(c.width)
                             .arg(QString::fromLatin1(c.language))
                             .arg(c.dark ? u"dark"_s : u"light"_s);
    ASSERT_TRUE(window->grab().toImage().save(testsupport::renderFolder() + u'/' + name));
    const QStringList unreadable = testsupport::unreadableTexts(window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    // The theme belongs to the whole application, so the light one is put back for the tests that
    // follow in the same process.
    testsupport::applyAppTheme(false);
}

// Six looks instead of all twelve combinations: each language is taken at both widths and in both
// themes, for example English light at 900 and dark at 500.
INSTANTIATE_TEST_SUITE_P(Looks, OrderPageRender,
    testing::Values(PageLook { 900, false, "en" }, PageLook { 900, true, "pt_BR" },
        PageLook { 900, false, "es" }, PageLook { 500, true, "en" },
        PageLook { 500, false, "pt_BR" }, PageLook { 500, true, "es" }),
    [](const auto &info) {
        // Test names allow letters, digits and underscores, which holds for a result like
        // 900_pt_BR_dark.
        return std::to_string(info.param.width) + "_" + info.param.language
            + (info.param.dark ? "_dark" : "_light");
    });

// The export's message names the id QuickBooks gave the order, as the order is then stored.
TEST_F(OrderPageTest, AnExportToQuickBooksSaysTheIdItWasGiven)
{
    // A fatal failure inside the helper would leave only the helper; the macro makes it end this
    // test as well. The connection has to stand before the page is opened, as the export depends
    // on it.
    ASSERT_NO_FATAL_FAILURE(quickbookstest::allowQuickBooksConsent(
        *container.read(apiClientProvider), backend->baseUrl()));
    const Json made = order();
    openOrder(made);
    ASSERT_TRUE(appears("orderDetailMenu"));
    // Confirms the export with the dialog's defaults. It is armed along with the menu choice,
    // before the one click that sets both off.
    whenShown<OrderQuickBooksDialog>([](OrderQuickBooksDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"orderQuickBooksConfirm"_s), Qt::LeftButton);
    });
    pickNextMenuEntry(u"export_qb"_s);
    QTest::mouseClick(shownNamed("orderDetailMenu"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return notice().startsWith(u"Exported to QuickBooks"_s); }))
        << notice().toStdString();
    // Read after the success message, so the id must be stored by then; it is compared with the
    // one the message names.
    const Json stored = get(u"/orders/"_s + QString::fromStdString(made["id"].get<std::string>()));
    ASSERT_TRUE(stored["quickbooks_id"].is_string()) << stored.dump();
    EXPECT_EQ(notice(),
        u"Exported to QuickBooks successfully! ID: "_s
            + QString::fromStdString(stored["quickbooks_id"].get<std::string>()));
}

} // namespace orderdetailscreentest
