// The orders list opened through the application's route table against the backend stand-in;
// its pictures go to build/ui-renders/orders-list-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/orders/orders_filter_notifier.h"
#include "presentation/common/tables/table_cell_text.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/rows/swipe_to_delete_row.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"
#include "presentation/features/orders/orders_list/order_list_card.h"
#include "presentation/features/orders/orders_list/orders_list_screen.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"
#include "ui/progress/pull_to_refresh.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace orderslistscreentest {

using authtest::Json;
using testsupport::waitUntil;

// Fills the backend through the application's own client before each test: one client and three
// orders of 12,500.00, 4,300.50 and 980.00, with 2,500 paid on the first. The tests then work the
// window by mouse and keys. They wait for rows, cards or notices to appear, and compare them with
// the filter held in the container or with what the backend has in its trash.
class OrdersListTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The requests below need a running backend and a signed-in owner, so a backend that
        // doesn't start ends the set-up here.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto client = container.read(apiClientProvider);
        // The client's response holds the body in its own data member, and the body keeps its
        // content under a data key, hence the two steps. The lambda waits for each answer, because
        // the next request needs ids from it.
        const auto data = [&](const QString &path, const Json &body) {
            return testsupport::awaitTask(client->post(path, body)).data["data"];
        };
        const Json marta = data(
            u"/clients"_s, Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } });
        // Three orders, each of a project of its own: the first paid in part.
        for (const auto &[title, total] : { std::pair { "Kitchen remodel", 12500.0 },
                 { "Island", 4300.5 }, { "Pantry", 980.0 } }) {
            // Each order is built up in steps that hang on each other: the project names the
            // client, the quote names the project, and the order is raised from the quote.
            const Json project
                = data(u"/projects"_s, Json { { "title", title }, { "client_id", marta["id"] } });
            const Json quote = data(u"/quotes"_s,
                Json { { "project_id", project["id"] }, { "client_id", marta["id"] },
                    { "total", total }, { "currency", "USD" }, { "name", title } });
            const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
            // The quote is accepted before an order is made from it.
            data(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
            const Json order = data(u"/orders/from-quote/"_s + quoteId,
                Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
            // Ids are added in the sequence of the titles, so at(1) is Island and at(2) is Pantry
            // throughout the tests.
            orderIds.append(QString::fromStdString(order["id"].get<std::string>()));
        }
        // A payment names one of the company's own methods.
        data(u"/payment-methods"_s, Json { { "name", "cash" }, { "is_active", true } });
        // 2,500 of 12,500 leaves the first order partly paid and the other two unpaid, so a filter
        // on partial payment has one order to find.
        data(u"/orders/"_s + orderIds.first() + u"/record-payment"_s,
            Json { { "amount", 2500 }, { "method", "cash" } });
    }

    // Looked up at each call and not kept, since opening the list again can replace the table. It
    // gives null while the window has no table, and callers have to allow for that.
    VirtualTable *table() const { return window->findChild<VirtualTable *>(u"ordersTable"_s); }

    // Rows arrive after a request has been answered, so the count is waited for. The result is
    // false when it isn't reached in time, which lets a test choose between ASSERT and EXPECT.
    bool tableRows(int rows) const
    {
        return waitUntil([&] { return table() && table()->builtRows().size() == rows; });
    }

    // The stored choice of view outlives a test: each test asks for the view it looks at.
    void showAs(ListViewMode mode)
    {
        auto *screen = find<OrdersListScreen>("ordersListScreen");
        ASSERT_TRUE(waitUntil([&] { return screen->isVisible(); }));
        // Queued work is let through before the mode is read. A change of view arriving later
        // would make the comparison stale, and the click could then lead away from the view that
        // is wanted.
        testsupport::runQueuedWork();
        if (screen->mode() != mode)
            QTest::mouseClick(find<QWidget>("ordersViewMode"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return screen->mode() == mode; }));
    }

    // The page is opened first, because the button that changes the view belongs to the screen.
    // Tests get the table unless they ask for the cards.
    QWidget *openList(const QString &location, const QLocale &locale, QSize size,
        ListViewMode mode = ListViewMode::table)
    {
        QWidget *page = open(location, locale, size);
        showAs(mode);
        return page;
    }

    // Asks the backend and not the screen, so a deletion counts once it has been stored. The
    // second data key holds the list of entries inside the answer.
    qsizetype trashed()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/trash/orders"_s))
            .data["data"]["data"]
            .size();
    }

    // Has to be called before the step that opens the menu, since it just registers what happens
    // when one is shown. The entry is found by the value in its data and not by its text, so the
    // choice doesn't depend on the language.
    static void pick(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            // Return triggers the action made active in the loop, as it would for a user at the
            // keyboard.
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Presses the confirming button of the next question. Like pick, it must be set up before the
    // step that asks.
    static void confirm()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    // Takes the button's object name, so that a test can also decline the question.
    static void answerNextQuestion(const char *button)
    {
        testsupport::whenShown<ConfirmationDialogView>([button](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        });
    }

    // Gathers the cards anew on each call, because a reload may have replaced the ones found
    // earlier.
    QList<OrderListCard *> cards() const { return window->findChildren<OrderListCard *>(); }

    // Drags `card` from its end towards its start over most of its width, in steps, as a
    // pointer does.
    static void swipeAway(QWidget *card)
    {
        // Starts 10 pixels inside the right edge, at half the height, so there is room for a drag
        // to the left.
        const QPointF start(card->width() - 10, card->height() / 2.0);
        const auto send = [card](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            // A mouse event carries its place both in the card and on the screen. Both are moved
            // together, so the drag looks the same whichever one the receiver reads.
            QMouseEvent event(
                type, at, card->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(card, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Ten equal steps cover 80 percent of the width: a card 1,000 pixels wide is dragged 80
        // pixels at a time and ends 800 to the left. A single jump would not resemble the movement
        // of a pointer.
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start - QPointF(card->width() * 0.8 * step / 10.0, 0),
                Qt::LeftButton);
        // The last argument gives the buttons still held after the event, and on a release that is
        // none.
        send(QEvent::MouseButtonRelease, start - QPointF(card->width() * 0.8, 0), Qt::NoButton);
    }

    // Fay joins the company in `role` and is signed in in place of its owner; gives her member
    // path.
    QString signInAsMember(const char *role)
    {
        const auto client = container.read(apiClientProvider);
        // The company's id is read while the owner is signed in, since the login further down
        // replaces the current user.
        const QString company = container.read(authProvider).user->company->id;
        const Json member = testsupport::awaitTask(
            client->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
                Json { { "name", "Fay" }, { "email", "fay@shop.com" },
                    { "password", "fay-secret-1" }, { "role", role },
                    { "facility_ids", Json::array() } }))
                                .data["data"];
        EXPECT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
        // The id is written as JSON text, which works for a number as well as for a string. For a
        // string the quotation marks are then removed, as they don't belong in the path.
        return u"/companies/"_s + company + u"/team/"_s
            + QString::fromStdString(member["id"].dump()).remove(u'"');
    }

    // Gives an empty text when the empty state is missing, hidden or without a title. A test can
    // therefore wait for a certain title without checking for null itself.
    QString emptyTitle() const
    {
        auto *empty = window->findChild<QWidget *>(u"ordersEmpty"_s);
        auto *title = empty && empty->isVisible() ? empty->findChild<QLabel *>(u"emptyStateTitle"_s)
                                                  : nullptr;
        return title ? title->text() : QString();
    }

    // The backend's ids of the three orders in the sequence they were made: Kitchen remodel,
    // Island, Pantry.
    QStringList orderIds;
};

TEST_F(OrdersListTest, TheSearchAndTheChipsNarrowTheList)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    auto *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    // The title is stored as Island, so finding it with a small i shows that the search doesn't
    // mind the case.
    QTest::keyClicks(box, u"island"_s);
    ASSERT_TRUE(tableRows(1));
    // The box is emptied as a user would do it, and the three rows must be back before the chip is
    // tried. Otherwise the search could be what leaves a single row.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_TRUE(tableRows(3));
    // Partly paid: the payment chip goes to the backend.
    QTest::mouseClick(find<QWidget>("orderPaymentChip1"), Qt::LeftButton);
    ASSERT_TRUE(tableRows(1));
    // The number of rows alone would not tell which filter was set, so the stored filter is read
    // as well.
    EXPECT_EQ(container.read(ordersFilterProvider).paymentStatus, OrderPaymentStatus::Partial);
}

// A deleted order leaves the list at once and lies in the trash afterwards.
TEST_F(OrdersListTest, ARowsMenuMovesTheOrderToTheTrash)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    // The answers for the menu and for the question are both registered before the right click, as
    // the click is what sets the whole chain going.
    pick(u"delete"_s);
    confirm();
    QWidget *row = table()->rowWidget(0);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::RightButton);
    EXPECT_TRUE(tableRows(2));
    // One entry in the trash shows that the order was moved there and did not just vanish from the
    // list.
    EXPECT_EQ(trashed(), 1);
}

// An order of a company that invoices on completion has none: its menu makes it, and the list
// goes on to it; an invoiced order's menu opens its invoice.
TEST_F(OrdersListTest, AnInvoiceMadeFromTheMenuOpensOnItsPage)
{
    const auto client = container.read(apiClientProvider);
    const QString company = container.read(authProvider).user->company->id;
    // The setting is changed before the order is made. An order made earlier would already have
    // its invoice, and its menu would not offer to generate one.
    testsupport::awaitTask(client->put(u"/companies/"_s + company + u"/settings/invoice"_s,
        Json { { "defer_invoice_until_completion", true } }));
    const Json project
        = testsupport::awaitTask(client->post(u"/projects"_s, Json { { "title", "Laundry" } }))
              .data["data"];
    const Json quote = testsupport::awaitTask(
        client->post(u"/quotes"_s,
            Json { { "project_id", project["id"] }, { "total", 640 }, { "currency", "USD" } }))
                           .data["data"];
    const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
    testsupport::awaitTask(client->post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s));
    testsupport::awaitTask(client->post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } }));

    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    // Three orders come from the set-up and the fourth is the one just made; waiting for four
    // makes sure that it is in the table before row 0 is used.
    ASSERT_TRUE(tableRows(4));
    pick(u"generate_invoice"_s);
    testsupport::whenShown<GenerateOrderInvoiceDialog>([](GenerateOrderInvoiceDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"generateOrderInvoiceConfirm"_s), Qt::LeftButton);
    });
    // Row 0 is expected to be the new order. The menu entry and the dialog's confirmation are
    // answered by the handlers set up above.
    QTest::mouseClick(table()->rowWidget(0), Qt::RightButton);
    // The list moves on to the invoice by itself once it has been made, so the change of location
    // is the sign that the request went through.
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << location().toStdString();
    EXPECT_EQ(notice(), u"Invoice created successfully"_s);
}

// Two rows ticked go in one deletion behind the progress dialog, into the trash.
TEST_F(OrdersListTest, TickedRowsGoInOneBulkDeletion)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    for (int row = 0; row < 2; ++row) {
        // The row is fetched again on each round, since ticking one may rebuild the others.
        ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(row) != nullptr; }));
        auto *box = table()->rowWidget(row)->findChild<QAbstractButton *>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        // The selection has to hold row + 1 orders before the next tick, one after the first and
        // two after the second, so a tick that went missing is noticed at once.
        ASSERT_TRUE(waitUntil([&] {
            return find<OrdersListScreen>("ordersListScreen")->selection().ids.size() == row + 1;
        }));
    }
    // The menu for several orders is waited for, as it follows the selection and need not be there
    // at once.
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"ordersBulkMenu"_s); }));
    pick(u"delete"_s);
    confirm();
    auto *menu = find<QWidget>("ordersBulkMenu");
    auto *button = menu->findChild<QAbstractButton *>();
    // The named widget may contain the button or be the button itself, and the click goes to
    // whichever is there.
    QTest::mouseClick(button ? static_cast<QWidget *>(button) : menu, Qt::LeftButton);
    // The notice comes at the end of the whole deletion, so the wait is given up to twenty
    // seconds.
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"Order deleted!"_s; }, std::chrono::seconds(20)))
        << notice().toStdString();
    EXPECT_TRUE(tableRows(1));
    EXPECT_EQ(trashed(), 2);
    // After the deletion the list must leave the selection mode, as the ticked orders are gone.
    EXPECT_FALSE(find<OrdersListScreen>("ordersListScreen")->selection().selectionMode);
}

// The project's billing card opens one project's orders, named above them; leaving forgets it.
TEST_F(OrdersListTest, AProjectsOrdersAloneAndTheProjectForgottenOnLeaving)
{
    // The project's id is taken from the Island order, because the set-up kept the ids of the
    // orders alone.
    const Json order = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/orders/"_s + orderIds.at(1)))
                           .data["data"];
    const QString project = QString::fromStdString(order["project_id"].get<std::string>());
    openList(locationOf(routeids::orders) + u"?projectId="_s + project + u"&projectTitle=Island"_s,
        QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(1));
    EXPECT_NE(window->findChild<QWidget *>(u"ordersContextChips"_s), nullptr);
    // The same container serves both openings, so a project left in the filter would still narrow
    // the second list. The address without the query has to clear it.
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    EXPECT_FALSE(container.read(ordersFilterProvider).projectId);
    EXPECT_TRUE(tableRows(3));
}

// The rows paint their order's texts: assistive tools read each one whole, and a click on one
// opens that row's order.
TEST_F(OrdersListTest, ThePaintedTextsAreReadAndOpenTheirOrder)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    QStringList totals;
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(table()->rowWidget(row));
        ASSERT_NE(item, nullptr);
        // One child for each of the ten columns, so a column added to the table or removed from it
        // needs a change here and in the indices below.
        ASSERT_EQ(item->childCount(), 10);
        // The total is the sixth column; the actions button stays a button of its cell.
        totals << item->child(5)->text(QAccessible::Name);
        ASSERT_EQ(item->child(9)->childCount(), 1);
        EXPECT_EQ(item->child(9)->child(0)->role(), QAccessible::PushButton);
    }
    // The sequence of the rows is not what this test is about, so the totals are sorted as texts
    // before they are compared; $12,500.00 comes first because 1 sorts before 4 and 9.
    totals.sort();
    EXPECT_EQ(totals, (QStringList { u"$12,500.00"_s, u"$4,300.50"_s, u"$980.00"_s }));

    auto *row = qobject_cast<VirtualTableRow *>(table()->rowWidget(1));
    ASSERT_NE(row, nullptr);
    // The name is read before the click, because the table may be gone once the order's page has
    // opened.
    const QString name = row->cellText(1);
    ASSERT_FALSE(name.isEmpty());
    // The texts are painted and have no widget of their own to click, so the place is worked out
    // from the row's cell rectangle.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->cellRect(1).center());
    ASSERT_TRUE(waitUntil([&] {
        // The slash behind the list's address makes the difference: without it the list itself
        // would match and the wait would end before anything opened.
        return location().startsWith(locationOf(routeids::orders) + u"/"_s);
    })) << location().toStdString();
    // The label is waited for, since the order's page loads its content after the address has
    // changed. A visible label with the name from the row shows that the right order was opened.
    EXPECT_TRUE(waitUntil([&] {
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
            [&](QLabel *label) { return label->isVisible() && label->text().contains(name); });
    })) << name.toStdString();
}

TEST_F(OrdersListTest, AClientNameTooLongForItsCellIsCutWithAnEllipsisAndWholeInItsTip)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    const QString whole = u"Marta Lima"_s;
    // Counts how often the name was cut and how often it fitted. The checks in the loop prove
    // something just when both counts end above 0.
    int cut = 0;
    int fits = 0;
    // From a window where the column holds the name to one too narrow for every column's least
    // width, where it holds a few letters.
    for (int width = 1440; width >= 600; width -= 40) {
        // Adds the window's width to each failure message inside the loop.
        SCOPED_TRACE(width);
        window->resize(width, 800);
        // The layout must have settled before widths are read, or the name would be measured
        // against the column of the window size before.
        testsupport::settleWindow(*window);
        ASSERT_TRUE(table() && table()->rowWidget(0));
        // Looked up after each resize, because the rows may have been built anew for the new
        // width.
        auto *name = table()->rowWidget(0)->findChild<TableCellText *>(u"clientName"_s);
        ASSERT_NE(name, nullptr);
        ASSERT_EQ(name->text(), whole);
        const QString shown = name->shownText();
        const int room = name->contentsRect().width();
        // The expected side is measured with the cell's own font, so the test holds whatever font
        // the machine has and no pixel width is written down.
        if (name->fontMetrics().horizontalAdvance(whole) <= room) {
            ++fits;
            EXPECT_EQ(shown, whole);
            // A tip appears just when part of the name is missing; a name shown whole needs none.
            EXPECT_TRUE(name->toolTip().isEmpty());
        } else {
            ++cut;
            EXPECT_EQ(name->toolTip(), whole);
            // Too narrow for even the ellipsis, the cell shows what it can of it.
            if (name->fontMetrics().horizontalAdvance(u"…"_s) > room) {
                EXPECT_EQ(shown, u"…"_s);
                continue;
            }
            EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), room) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            // The ellipsis is one character, so chopping one off leaves the letters shown, and
            // they must be the start of the name: Marta… leaves Marta.
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }
    EXPECT_GT(fits, 0);
    EXPECT_GT(cut, 0) << "no window narrow enough to cut the name";
}

// A card swiped away asks first: declined it springs back, confirmed it goes to the trash
// without a second question.
TEST_F(OrdersListTest, ASwipedCardIsArchivedOnlyOnceConfirmed)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800),
        ListViewMode::cards);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; }));
    // The part that handles the swipe is the card's direct parent. The cast gives null if the card
    // is no longer wrapped that way.
    auto *row = qobject_cast<SwipeToDeleteRow *>(cards().first()->parentWidget());
    ASSERT_NE(row, nullptr);
    answerNextQuestion("confirmationCancel");
    swipeAway(cards().first());
    // Declined, the row has to be visible again and the trash still empty. Waiting allows for the
    // time the row takes to come back.
    ASSERT_TRUE(waitUntil([&] { return row->isVisible(); }));
    EXPECT_EQ(trashed(), 0);

    // Exactly one answer is registered for the second swipe. A further question would stay open
    // without an answer, and the notice awaited below would not come.
    answerNextQuestion("confirmationConfirm");
    swipeAway(cards().first());
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Order deleted!"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(waitUntil([&] { return cards().size() == 2; }));
    EXPECT_EQ(trashed(), 1);
}

// An admin who lost the right meanwhile is refused: the card swiped away comes back, told why.
TEST_F(OrdersListTest, ARefusedDeletionBringsTheSwipedCardBack)
{
    // Signing in as Fay comes before opening the list, so the cards are built with an admin's
    // rights.
    const QString fay = signInAsMember("admin");
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800),
        ListViewMode::cards);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; }));
    // The role changes after the cards are on the screen. They can still be swiped then, while the
    // backend already judges the deletion by the new role.
    const Json changed = sendElsewhere("PATCH", fay, Json { { "role", "sales" } });
    ASSERT_EQ(changed["success"], true) << changed.dump();
    answerNextQuestion("confirmationConfirm");
    swipeAway(cards().first());
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    // The test asks for some message other than the one for success and leaves the wording of the
    // refusal open.
    EXPECT_NE(notice(), u"Order deleted!"_s);
    EXPECT_TRUE(waitUntil([&] {
        const QList<OrderListCard *> shown = cards();
        // Three cards in the window are not enough, since the swiped one could still be there but
        // hidden; so each must also be visible.
        return shown.size() == 3 && std::all_of(shown.begin(), shown.end(), [](QWidget *card) {
            return card->isVisible();
        });
    }));
}

// The cards are read again when the list is pulled down at its top.
TEST_F(OrdersListTest, PullingTheCardsDownReadsThemAgain)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800),
        ListViewMode::cards);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; }));
    // Pantry is deleted behind the list's back, so the cards on the screen are out of date until
    // they are read again.
    sendElsewhere("DELETE", u"/orders/"_s + orderIds.at(2));
    // Past the moment in which the client answers a read again from what it just read.
    clock->moveAhead(1000);
    auto *area = find<QAbstractScrollArea>("ordersCardsScroll");
    const QPointF at(20, 20);
    // One wheel event stands for the whole pull: it scrolls upwards at the top by 10 pixels more
    // than the threshold, and its phase says that the scrolling has ended, as when the fingers are
    // lifted.
    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at),
        QPoint(0, ui::PullToRefresh::kThreshold + 10), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::ScrollEnd, false);
    // Sent to the viewport and not to the scroll area, since that is the widget a real wheel event
    // reaches.
    QApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_TRUE(waitUntil([&] { return cards().size() == 2; }));
}

// Without orders.edit a card is no row to swipe and its menu offers no deletion.
TEST_F(OrdersListTest, AMemberWhoMayNotEditOrdersCanNeitherSwipeNorDeleteThem)
{
    signInAsMember("sales");
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800),
        ListViewMode::cards);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; }));
    // With no swipe row around the cards there is nothing to drag, so the right is taken into
    // account when the cards are built and not just when a deletion is sent.
    EXPECT_TRUE(window->findChildren<SwipeToDeleteRow *>().isEmpty());
    QStringList entries;
    // Writes down the entries and closes the menu without choosing one, so the test leaves the
    // orders as they are.
    testsupport::whenShown<ui::PopupMenu>([&entries](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions())
            entries << action->data().toString();
        menu->close();
    });
    // The context menu is asked for with an event of its own, which carries the same point in the
    // card's coordinates and in the screen's.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(20, 20), cards().first()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(cards().first(), &event);
    // Waiting for entries proves that a menu was shown. An empty list would also contain no delete
    // and would pass for the wrong reason.
    ASSERT_TRUE(waitUntil([&] { return !entries.isEmpty(); }));
    EXPECT_FALSE(entries.contains(u"delete"_s)) << entries.join(u',').toStdString();
}

// A company without orders sees no figures and how orders come to be; filters that match
// nothing offer to clear them, and clearing empties the fields and forgets the project too.
TEST_F(OrdersListTest, NothingListedSaysWhyAndClearingTheFiltersEmptiesTheirFields)
{
    const auto client = container.read(apiClientProvider);
    const Json island
        = testsupport::awaitTask(client->get(u"/orders/"_s + orderIds.at(1))).data["data"];
    const QString project = QString::fromStdString(island["project_id"].get<std::string>());
    openList(locationOf(routeids::orders) + u"?projectId="_s + project, QLocale(QLocale::English),
        QSize(1280, 800));
    ASSERT_TRUE(tableRows(1));
    // Pantry belongs to another project than Island, so the search and the project together can
    // match nothing.
    QTest::keyClicks(find<SearchFilterPanel>("ordersSearchPanel")->searchBox(), u"pantry"_s);
    auto *maximum = find<QWidget>("orderMaximum")->findChild<QLineEdit *>();
    // A maximum is set as well, so that clearing has a search, an amount and a project to undo at
    // once.
    QTest::keyClicks(maximum, u"5000"_s);
    ASSERT_TRUE(waitUntil([&] { return emptyTitle() == u"No orders found with these filters"_s; }))
        << emptyTitle().toStdString();
    auto *clear = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), u"Clear Filters"_s);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(tableRows(3));
    // Comparing with a default filter covers each of its fields, including the project, for which
    // the panel has no field to look at.
    EXPECT_EQ(container.read(ordersFilterProvider), OrdersFilter {});
    EXPECT_TRUE(find<SearchFilterPanel>("ordersSearchPanel")->searchBox()->text().isEmpty());
    EXPECT_TRUE(maximum->text().isEmpty());

    // The paid order is deleted once its money is refunded.
    const Json paid
        = testsupport::awaitTask(client->get(u"/orders/"_s + orderIds.first())).data["data"];
    // The refund is for the full 2,500 that the set-up recorded and names the order's first
    // payment.
    testsupport::awaitTask(client->post(u"/payments/"_s
            + QString::fromStdString(paid["payments"][0]["id"].get<std::string>()) + u"/refund"_s,
        Json { { "amount", 2500 } }));
    for (const QString &id : orderIds)
        testsupport::awaitTask(client->deleteRequest(u"/orders/"_s + id));
    // The orders were deleted through the client, so the list still has to be told to read again.
    // F5 goes to the widget with the focus, or to the window when none has it, because a key event
    // needs a receiver.
    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return emptyTitle() == u"No orders found"_s; }))
        << emptyTitle().toStdString();
    auto *empty = find<QWidget>("ordersEmpty");
    // No filter is set any more, so there is nothing to clear and the button must be missing.
    EXPECT_EQ(empty->findChild<QWidget *>(u"emptyStateAction"_s), nullptr);
    // The figures disappear after the answer has arrived, which may be later than the title, so
    // this is waited for too.
    EXPECT_TRUE(waitUntil([&] { return !find<QWidget>("orderStatsArea")->isVisible(); }));
}

// Hiding the search, by its button or by Ctrl+F, drops what was searched; it opens empty.
TEST_F(OrdersListTest, HidingTheSearchDropsWhatWasSearched)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    auto *panel = find<SearchFilterPanel>("ordersSearchPanel");
    // The two ways to hide the search run through the same checks. The shortcut is pressed inside
    // the search box, which has to pass it on and not take it as text.
    const std::function<void()> hides[] {
        [&] { QTest::mouseClick(find<QWidget>("ordersSearchToggle"), Qt::LeftButton); },
        [&] { QTest::keyClick(panel->searchBox(), Qt::Key_F, Qt::ControlModifier); },
    };
    for (const auto &hide : hides) {
        QTest::keyClicks(panel->searchBox(), u"island"_s);
        ASSERT_TRUE(tableRows(1));
        hide();
        ASSERT_TRUE(waitUntil([&] { return !panel->isVisible(); }));
        // The stored filter must be free of the search, and not just the box, or the list would
        // stay narrowed with nothing on the screen to show why.
        EXPECT_FALSE(container.read(ordersFilterProvider).search);
        EXPECT_TRUE(tableRows(3));
        // Opens the panel again for the check below and for the next round, which types into the
        // same box and counts on finding it empty.
        QTest::mouseClick(find<QWidget>("ordersSearchToggle"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }));
        EXPECT_TRUE(panel->searchBox()->text().isEmpty());
    }
}

// The range of the total takes digits with one point and two decimals, in the user's currency;
// without QuickBooks its chips are not there.
TEST_F(OrdersListTest, TheAmountFieldsTakeTwoDecimalsAndAnEmptyFieldNoBound)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    EXPECT_TRUE(find<QWidget>("orderPaymentChip0")->isVisible());
    // The chip exists but is hidden, which is why it is asked for its visibility and not looked up
    // for null.
    EXPECT_FALSE(find<QWidget>("orderQuickBooksChip0")->isVisible());
    auto *maximum = find<QWidget>("orderMaximum")->findChild<QLineEdit *>();
    // The comma and the third decimal are refused.
    QTest::keyClicks(maximum, u"4300,.505"_s);
    // From 4300,.505 the comma is dropped, the point and the digits 5 and 0 are taken, and the
    // last 5 would be a third decimal. What remains is 4300.50.
    EXPECT_EQ(maximum->text(), u"4300.50"_s);
    EXPECT_EQ(container.read(ordersFilterProvider).maxAmount, 4300.5);
    // The Island order costs exactly 4,300.50 and is still listed beside the one of 980.00, so the
    // bound itself belongs to the range.
    EXPECT_TRUE(tableRows(2));
    maximum->selectAll();
    QTest::keyClick(maximum, Qt::Key_Backspace);
    // An emptied field means no bound. Read as 0 it would shut out the three orders.
    EXPECT_FALSE(container.read(ordersFilterProvider).maxAmount);
    EXPECT_TRUE(tableRows(3));
}

// "Clear all" puts the chips and the amounts back and keeps what was searched.
TEST_F(OrdersListTest, ClearAllKeepsTheSearchAndEmptiesTheAmounts)
{
    openList(locationOf(routeids::orders), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(tableRows(3));
    auto *panel = find<SearchFilterPanel>("ordersSearchPanel");
    QTest::keyClicks(panel->searchBox(), u"island"_s);
    auto *maximum = find<QWidget>("orderMaximum")->findChild<QLineEdit *>();
    QTest::keyClicks(maximum, u"5000"_s);
    // A sort chip is changed too, so that there is more to put back than the amount.
    QTest::mouseClick(find<QWidget>("orderSort3"), Qt::LeftButton);
    auto *clear = find<QWidget>("orderClearAll");
    ASSERT_TRUE(waitUntil([&] { return clear->isVisible(); }));
    QTest::mouseClick(clear, Qt::LeftButton);
    // Apart from the search the filter must equal a default one, which covers the maximum and the
    // sorting in one comparison.
    EXPECT_EQ(container.read(ordersFilterProvider), OrdersFilter { .search = u"island"_s });
    EXPECT_TRUE(maximum->text().isEmpty());
    EXPECT_EQ(panel->searchBox()->text(), u"island"_s);
    // The button goes away although a search is still set, so the search does not count as
    // something that it could clear.
    EXPECT_TRUE(waitUntil([&] { return !clear->isVisible(); }));
    // The search still applies after the clearing, which leaves the Island order alone.
    EXPECT_TRUE(tableRows(1));
}

// A window width and a language. The width also decides which view is drawn first.
struct LookCase {
    int width;
    const char *language;
};

// Joins the fixture with a parameter, so the orders are set up afresh for each look and the checks
// of the base class are not repeated.
class OrdersListLook : public OrdersListTest, public testing::WithParamInterface<LookCase> { };

TEST_P(OrdersListLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    // Below 600 pixels the page is looked at as a phone would show it, with cards and no table.
    const bool phone = c.width < 600;
    openList(locationOf(routeids::orders), QLocale(QString::fromLatin1(c.language)),
        QSize(c.width, 800), phone ? ListViewMode::cards : ListViewMode::table);
    if (phone)
        ASSERT_TRUE(waitUntil([&] { return window->findChildren<OrderListCard *>().size() == 3; }));
    else
        ASSERT_TRUE(tableRows(3));
    // Work still queued is finished first, so that the picture doesn't catch the page halfway
    // through an update.
    testsupport::runQueuedWork();
    const QString kind = c.width < 600 ? u"cards"_s : u"table"_s;
    // The view, width and language go into the name, as in orders-list-table-1280-en, so the
    // pictures don't overwrite each other.
    render(u"orders-list-%1-%2-%3"_s.arg(kind).arg(c.width).arg(QString::fromLatin1(c.language)));
    // A wide window gives two pictures, the table and then the cards, while a width of 500 has its
    // cards drawn already and stops here.
    if (c.width >= 600) {
        // The same orders as cards.
        showAs(ListViewMode::cards);
        ASSERT_TRUE(waitUntil([&] { return window->findChildren<OrderListCard *>().size() == 3; }));
        testsupport::runQueuedWork();
        render(u"orders-list-cards-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, OrdersListLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        // Width and language together are unique, as in 1280_pt_BR, while either one alone would
        // occur more than once.
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace orderslistscreentest
