// The invoices list opened through the application's route table against the backend
// stand-in; its pictures go to build/ui-renders/invoices-list-*.png.

#include "../../common/widgets/tables/table_row_showing.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/providers/platform_providers.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_list/invoice_list_card.h"
#include "presentation/features/billing/invoice_list/invoice_status_tile.h"
#include "presentation/features/billing/invoice_list/invoice_totals_strip.h"
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "ui/buttons/button.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoiceslistscreentest {

using authtest::Json;
using testsupport::waitUntil;

// Starts each test with three invoices of one client: a sent one of 12 x 180 = 2160 dollars, a
// draft of 2400.50 dollars and a cancelled one of 300 euros. The row counts in the tests build on
// these three, so another invoice added here would shift them.
class InvoicesListTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The launcher is replaced by one that records addresses and opens no browser. The
        // override comes ahead of the sign-in and of the pages the tests open. The container gets
        // a pointer, so the registry has to be a member and not a local of SetUp.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto client = container.read(apiClientProvider);
        const Json client1 = testsupport::awaitTask(
            client->post(
                u"/clients"_s, Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } }))
                                 .data["data"];
        // Takes the fields by value, so that it can add the one shared client to each invoice
        // without changing the caller's object.
        const auto post = [&](Json fields) {
            fields["client_id"] = client1["id"];
            fields["client_name"] = "Marta Lima";
            return testsupport::awaitTask(client->post(u"/invoices"_s, fields)).data["data"];
        };
        post(Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-03-01" },
            { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 12 },
                    { "unit_price", 180 } } }) } });
        post(Json { { "status", "draft" }, { "currency", "USD" }, { "issue_date", "2026-03-05" },
            { "line_items",
                Json::array({ Json { { "description", "Quartz top" }, { "quantity", 1 },
                    { "unit_price", 2400.5 } } }) } });
        // A new invoice is a draft or sent: this one is cancelled after.
        const Json cancelled
            = post(Json { { "status", "sent" }, { "currency", "EUR" }, { "total", 300 } });
        // The third invoice becomes cancelled in a second request, once its id is known. It is the
        // only one in euros, which several checks below rely on.
        testsupport::awaitTask(client->put(
            u"/invoices/"_s + QString::fromStdString(cancelled["id"].get<std::string>()),
            Json { { "status", "cancelled" } }));
    }

    // The entries of the next popup menu, its separators as "|", closed without a choice
    // unless `choose` names one.
    void nextMenu(const QString &choose = {})
    {
        // Each call makes a list of its own, owned by the handler and by `menuEntries` together. A
        // later call then points `menuEntries` to a new list and does not disturb what an earlier
        // handler fills.
        auto entries = std::make_shared<QStringList>();
        menuEntries = entries;
        // This only registers a handler, so it must be called before the click that opens the
        // menu. The tests read the entries right after that click, which counts on the menu having
        // been shown and closed by then.
        testsupport::whenShown<ui::PopupMenu>([entries, choose](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                *entries << (action->isSeparator() ? u"|"_s : action->data().toString());
                // The entry is only made active here; the key comes after the loop, so the entries
                // behind the chosen one are recorded too.
                if (!choose.isEmpty() && action->data().toString() == choose)
                    menu->setActiveAction(action);
            }
            // Return would trigger whichever entry is active, so it is pressed only if that is the
            // named one.
            if (!choose.isEmpty() && menu->activeAction()
                && menu->activeAction()->data().toString() == choose) {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            // A menu without the entry to choose is closed, so that the test fails on what it
            // offered instead of waiting on it.
            EXPECT_TRUE(choose.isEmpty()) << choose.toStdString() << " is not offered";
            // Reached when nothing was to be chosen, or when the wanted entry is not on offer.
            // Closing the menu lets the click that opened it go on.
            menu->close();
        });
    }

    // Finds the widget of that name which is on screen. A plain findChild could return a hidden
    // one, as when the header has folded its actions away; null here means not visible, and the
    // tests compare with that.
    QWidget *shown(const char *name) const
    {
        for (auto *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    plugins::Registry registry;
    // The addresses passed to the launcher, in order. The launcher's handler reports success for
    // each, so the page behaves as if a browser had opened.
    QList<QUrl> opened;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
    std::shared_ptr<QStringList> menuEntries;

    // Looked up at each call, since opening the page again may put another table in place of the
    // last; null until one is there.
    VirtualTable *table() const { return window->findChild<VirtualTable *>(u"invoicesTable"_s); }

    // The selection box of a built row (the row holds its menu button too).
    QAbstractButton *rowCheck(int row) const
    {
        // The row must be built already, as its widget is used without a check. Null means that
        // the row offers no selection box.
        QWidget *cell = table()->rowWidget(row)->findChild<QWidget *>(u"invoiceRowCheck"_s);
        return cell ? cell->findChild<QAbstractButton *>() : nullptr;
    }

    // Counts the rows that are built, not those the list holds. The two agree only while the whole
    // list fits into the window, as the five rows at most in these tests do. The outcome is
    // returned, so that a test can choose between stopping and going on.
    bool tableRows(int rows) const
    {
        return waitUntil([&] { return table() && table()->builtRows().size() == rows; });
    }

    // Finds a tile by the text it shows, so the label has to be in the language the page was
    // opened in. Hidden tiles are passed over.
    InvoiceStatusTile *tile(const QString &label) const
    {
        for (auto *each : window->findChildren<InvoiceStatusTile *>()) {
            auto *text = each->findChild<QLabel *>(u"invoiceStatusTileLabel"_s);
            if (text && text->text() == label && each->isVisible())
                return each;
        }
        return nullptr;
    }
};

TEST_F(InvoicesListTest, ATileListsItsStatusAndChosenAgainListsThemAll)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    auto *screen = find<InvoicesListScreen>("invoicesListScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tableRows(3));
    ASSERT_TRUE(waitUntil([&] { return tile(u"Draft"_s) != nullptr; }));
    // Cancelled invoices owe nothing, and two currencies are never added together.
    auto *strip = find<InvoiceTotalsStrip>("invoiceTotalsStrip");
    ASSERT_NE(strip, nullptr);
    // The count takes in the cancelled invoice as well. The euro sign can come from that one
    // alone, so it proves that the strip gives euros a figure apart from the dollars.
    EXPECT_TRUE(strip->text().contains(u"3 invoices"_s)) << strip->text().toStdString();
    EXPECT_TRUE(strip->text().contains(u"€"_s)) << strip->text().toStdString();

    QTest::mouseClick(tile(u"Draft"_s), Qt::LeftButton);
    EXPECT_EQ(screen->status(), std::optional(u"draft"_s));
    ASSERT_TRUE(tableRows(1));
    // The tile is looked up again before the second click, as the narrowed list may have come with
    // new tiles.
    ASSERT_TRUE(waitUntil([&] { return tile(u"Draft"_s) != nullptr; }));
    QTest::mouseClick(tile(u"Draft"_s), Qt::LeftButton);
    // The second click on the same tile clears the filter: the status becomes nullopt, and all
    // three rows return.
    EXPECT_EQ(screen->status(), std::nullopt);
    ASSERT_TRUE(tableRows(3));
}

// A company that writes its invoices in euros sees its tiles in euros, though its user reads
// amounts in dollars: the figures are summed in the company's currency.
TEST_F(InvoicesListTest, TheTilesShowTheCompanysCurrency)
{
    const auto client = container.read(apiClientProvider);
    // The currency is set before the page is opened, so that the first figures loaded are already
    // in euros.
    testsupport::awaitTask(client->put(
        u"/companies/"_s + container.read(authProvider).user->company->id + u"/settings/pricing"_s,
        Json { { "currency", "EUR" } }));
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return tile(u"Cancelled"_s) != nullptr; }));
    // The cancelled invoice is the only one in euros, so its tile must read exactly its total of
    // 300.
    EXPECT_EQ(tile(u"Cancelled"_s)->findChild<QLabel *>(u"invoiceStatusTileAmount"_s)->text(),
        u"€300.00"_s);
    render(u"invoice-list-euro-company-tiles"_s);
}

TEST_F(InvoicesListTest, TheSearchNarrowsTheList)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    // The search field is looked for only after this click, as the toggle is what brings it up.
    QTest::mouseClick(find<QAbstractButton>("invoicesSearchToggle"), Qt::LeftButton);
    auto *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    // The three invoices have the same client, so a name would not narrow the list. These digits
    // belong to the number of just one of them.
    QTest::keyClicks(box, u"0002"_s);
    EXPECT_TRUE(tableRows(1));
}

// The client page's way in: that client's invoices only, without the company's figures.
TEST_F(InvoicesListTest, OneClientsListHoldsItsInvoicesAlone)
{
    const auto client = container.read(apiClientProvider);
    const Json other
        = testsupport::awaitTask(client->post(u"/clients"_s, Json { { "name", "Rui Costa" } }))
              .data["data"];
    // The new invoice goes to a second client, so the list opened for that client must hold one
    // row out of the four invoices there are.
    testsupport::awaitTask(client->post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_id", other["id"] }, { "total", 90 } }));
    open(u"/invoices?clientId="_s + QString::fromStdString(other["id"].get<std::string>()),
        QLocale(QLocale::English), QSize(1280, 720));
    EXPECT_TRUE(tableRows(1));
    // The search covers hidden tiles too, so this says that none were built, and not merely that
    // none are in view.
    EXPECT_TRUE(window->findChildren<InvoiceStatusTile *>().isEmpty());
}

// An invoice that names its client and project by id alone is listed with their names, as the
// stand-in serves them.
TEST_F(InvoicesListTest, ARowNamesTheClientAndTheProjectItsInvoiceNamesById)
{
    const auto client = container.read(apiClientProvider);
    const auto post = [&](const QString &path, const Json &body) {
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    };
    const Json rui = post(u"/clients"_s, Json { { "name", "Rui Costa" } });
    const Json project
        = post(u"/projects"_s, Json { { "title", "Costa bath" }, { "client_id", rui["id"] } });
    // The invoice is posted without a client name or a project title. The names on its row can
    // therefore only come from looking up the two ids.
    post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_id", rui["id"] }, { "project_id", project["id"] },
            { "total", 90 } });
    open(u"/invoices?clientId="_s + QString::fromStdString(rui["id"].get<std::string>()),
        QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(1));
    // The list holds one row, so row 0 is this invoice; all its labels are gathered, which keeps
    // the test free of the order of the columns.
    QStringList texts;
    for (const QLabel *label : table()->rowWidget(0)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(u"Rui Costa"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"Costa bath"_s)) << texts.join(u'|').toStdString();
}

// A deleted invoice leaves the list at once and lies in the trash afterwards.
TEST_F(InvoicesListTest, ARowsMenuMovesTheInvoiceToTheTrash)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    // Both handlers are registered before the right click. Choosing "delete" leads to the
    // confirmation, which may open before the click returns, too late to register for it.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QWidget *row = table()->rowWidget(0);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::RightButton);
    EXPECT_TRUE(tableRows(2));
    // The trash answers with a page, so the list lies one level deeper than in other answers: the
    // outer "data" is the page, the inner one its entries.
    const Json trashed
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/trash/invoices"_s))
              .data["data"]["data"];
    EXPECT_EQ(trashed.size(), 1u) << trashed.dump();
}

// Cards or table: the switch shows the other and the choice outlives the page.
TEST_F(InvoicesListTest, TheViewSwitchShowsCardsAndTheChoiceIsKept)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    QTest::mouseClick(find<QAbstractButton>("invoicesViewMode"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->findChildren<InvoiceListCard *>().size() == 3; }));
    // The page is opened afresh without touching the switch, so the cards can only come from the
    // kept choice.
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return window->findChildren<InvoiceListCard *>().size() == 3; }));
    EXPECT_EQ(find<InvoicesListScreen>("invoicesListScreen")->mode(), ListViewMode::cards);
    // Switching back shows that the button works both ways, and that a kept choice can be changed.
    QTest::mouseClick(find<QAbstractButton>("invoicesViewMode"), Qt::LeftButton);
    EXPECT_TRUE(tableRows(3));
}

// A sort away from the default offers "Clear all", which puts it back and goes.
TEST_F(InvoicesListTest, ClearAllPutsTheSortBackAndGoes)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    // The sort controls are reached through the search toggle, so it has to be opened first.
    QTest::mouseClick(find<QAbstractButton>("invoicesSearchToggle"), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QAbstractButton *>(u"invoiceSortDirection"_s); }));
    // The button must be absent while the order is the default one; otherwise finding it after the
    // click would prove nothing.
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"invoiceClearAll"_s), nullptr);
    QTest::mouseClick(find<QAbstractButton>("invoiceSortDirection"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        auto *clear = window->findChild<QAbstractButton *>(u"invoiceClearAll"_s);
        return clear && clear->isVisible();
    }));
    // The default order is descending. The provider's state is read as well, so that the button's
    // coming and going is tied to the sort itself.
    EXPECT_TRUE(container.read(invoicesFilterProvider).sortAscending);
    QTest::mouseClick(find<QAbstractButton>("invoiceClearAll"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        auto *clear = window->findChild<QAbstractButton *>(u"invoiceClearAll"_s);
        return !clear || !clear->isVisible();
    }));
    EXPECT_FALSE(container.read(invoicesFilterProvider).sortAscending);
}

// Two rows ticked go in one deletion behind the progress dialog, into the trash.
TEST_F(InvoicesListTest, TickedRowsGoInOneBulkDeletion)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    for (int row = 0; row < 2; ++row) {
        // The row is waited for in each round, since ticking the first one may rebuild the table.
        ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(row) != nullptr; }));
        auto *box = rowCheck(row);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        // The selection must hold one invoice after row 0 and two after row 1. Waiting for that
        // count keeps the second click from running ahead of the first.
        ASSERT_TRUE(waitUntil([&] {
            return find<InvoicesListScreen>("invoicesListScreen")->selection().ids.size()
                == row + 1;
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"invoicesBulkMenu"_s); }));
    // The handlers for the menu and for the confirmation have to be in place before the click
    // below, which sets off the whole chain.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    auto *menu = find<QWidget>("invoicesBulkMenu");
    auto *button = menu->findChild<QAbstractButton *>();
    // The name may belong to the button itself or to a widget around it, so the click goes to an
    // inner button where there is one and to the named widget otherwise.
    QTest::mouseClick(button ? static_cast<QWidget *>(button) : menu, Qt::LeftButton);
    // The notice marks the end of the deletion and gives its count. The rows and the trash are
    // checked only after it, when three less two leaves one row.
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"2 invoices deleted"_s; }, std::chrono::seconds(20)))
        << notice().toStdString();
    EXPECT_TRUE(tableRows(1));
    const Json trashed
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/trash/invoices"_s))
              .data["data"]["data"];
    EXPECT_EQ(trashed.size(), 2u) << trashed.dump();
}

// A status that lists nothing offers to clear the filters, which lists everything again.
TEST_F(InvoicesListTest, AnEmptyStatusOffersToClearTheFilters)
{
    // None of the three invoices is paid, so the filter taken from the address leaves the list
    // empty.
    open(u"/invoices?status=paid"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] {
        auto *action = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
        return action && action->isVisible();
    }));
    auto *message = find<QLabel>("emptyStateMessage");
    EXPECT_EQ(message->text(), u"Try adjusting the filters"_s);
    QTest::mouseClick(find<QAbstractButton>("emptyStateAction"), Qt::LeftButton);
    EXPECT_TRUE(tableRows(3));
    // The rows coming back is not enough: the status taken from the address must be cleared as
    // well.
    EXPECT_EQ(find<InvoicesListScreen>("invoicesListScreen")->status(), std::nullopt);
}

// From 600 wide the header holds the view switch, the export, the refresh and the trash;
// narrower, one options menu holds the view switch, the export and the trash, and there is
// no refresh.
TEST_F(InvoicesListTest, ANarrowHeaderFoldsItsActionsIntoTheOptionsMenu)
{
    // The widths lie on either side of the threshold: 600 still counts as wide and 599 is the
    // first narrow one.
    for (const int width : { 600, 599 }) {
        open(u"/invoices"_s, QLocale(QLocale::English), QSize(width, 720));
        // The add button is there at both widths, so it serves as the sign that the header has
        // been built before the others are looked for.
        ASSERT_TRUE(waitUntil([&] { return shown("invoicesAdd") != nullptr; })) << width;
        const bool roomy = width == 600;
        for (const char *name :
            { "invoicesViewMode", "invoicesExport", "invoicesRefresh", "invoicesViewTrash" })
            EXPECT_EQ(shown(name) != nullptr, roomy) << name << " at " << width;
        EXPECT_EQ(shown("invoicesOptions") != nullptr, !roomy) << width;
    }
    // The last round leaves the page at 599 wide, so the options menu is at hand. The list
    // compared below is the whole menu, which proves that it has no refresh.
    nextMenu(u"trash"_s);
    QTest::mouseClick(shown("invoicesOptions"), Qt::LeftButton);
    EXPECT_EQ(*menuEntries, (QStringList { u"view"_s, u"export"_s, u"trash"_s }));
    EXPECT_TRUE(waitUntil([&] { return location() == u"/settings/trash?tab=invoices"_s; }))
        << location().toStdString();
}

TEST_F(InvoicesListTest, TheTrashActionOpensTheInvoicesTabOfTheTrash)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    // The name belongs to the labelled action as a whole, so the click is sent to the button
    // inside it if it has one.
    auto *trash = find<LabeledIconAction>("invoicesViewTrash");
    auto *button = trash->findChild<QAbstractButton *>();
    QTest::mouseClick(button ? static_cast<QWidget *>(button) : trash, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/settings/trash?tab=invoices"_s; }))
        << location().toStdString();
}

// The refresh asks the stand-in again: an invoice made meanwhile appears.
TEST_F(InvoicesListTest, TheRefreshButtonListsWhatTheStandInHoldsNow)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    // The invoice is posted past the page, which shows three rows until it is asked to load again;
    // the refresh then has to show four.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/invoices"_s, Json { { "status", "sent" }, { "total", 5 } }));
    QTest::mouseClick(find<QAbstractButton>("invoicesRefresh"), Qt::LeftButton);
    EXPECT_TRUE(tableRows(4));
}

// "Select all" takes every listed invoice; once they all are, "Deselect all" empties the
// selection and the selection goes on.
TEST_F(InvoicesListTest, TheHeadersSelectAllTakesEveryListedInvoiceAndThenNone)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    auto *screen = find<InvoicesListScreen>("invoicesListScreen");
    auto *box = rowCheck(0);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("invoicesSelectAllAction") != nullptr; }));
    auto *toggle = static_cast<ui::Button *>(shown("invoicesSelectAllAction"));
    EXPECT_EQ(toggle->text(), u"Deselect all"_s);
    // While invoices are being selected, the header's usual actions make way for those of the
    // selection.
    EXPECT_EQ(shown("invoicesViewMode"), nullptr);
    // What the click does depends on how many are ticked: with one of three it takes all three,
    // and with all three, as in the next click, it empties the selection.
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->selection().ids.size() == 3; }));
    EXPECT_TRUE(screen->selection().selectionMode);
    QTest::mouseClick(shown("invoicesSelectAllAction"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->selection().ids.isEmpty(); }));
    // An empty selection does not end the selection mode; it is the close button below that ends
    // it and brings the usual header back.
    EXPECT_TRUE(screen->selection().selectionMode);
    EXPECT_TRUE(waitUntil([&] {
        auto *again = static_cast<ui::Button *>(shown("invoicesSelectAllAction"));
        return again && again->text() == u"Select all"_s;
    }));
    QTest::mouseClick(shown("invoicesCloseSelection"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return shown("invoicesViewMode") != nullptr; }));
    EXPECT_FALSE(screen->selection().selectionMode);
}

// The menu's preview and download lead to the invoice's page; only an invoice synced to
// QuickBooks offers to open it there, at its QuickBooks id.
TEST_F(InvoicesListTest, TheRowMenuOffersQuickBooksOnlyForASyncedInvoice)
{
    const auto client = container.read(apiClientProvider);
    // The two invoices carry the same QuickBooks id and differ in sync status alone, so the id by
    // itself must not bring up the entry. The status doubles as the client's name, by which the
    // rows are found.
    for (const char *status : { "synced", "failed" }) {
        testsupport::awaitTask(client->post(u"/invoices"_s,
            Json { { "status", "sent" }, { "total", 9 }, { "client_name", status },
                { "quickbooks_invoice_id", "77" }, { "quickbooks_sync_status", status } }));
    }
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(5));
    // The two were made within one instant: their rows are found by their payers.
    const int failed = testsupport::tableRowShowing(*table(), u"failed"_s);
    const int synced = testsupport::tableRowShowing(*table(), u"synced"_s);
    // A negative row would mean that no row shows the text, and rowWidget must not be asked for
    // it.
    ASSERT_GE(failed, 0);
    ASSERT_GE(synced, 0);
    // No entry is named, so the menu is only read and closed, and the page stays on the list for
    // the next menu.
    nextMenu();
    QTest::mouseClick(table()->rowWidget(failed), Qt::RightButton);
    EXPECT_EQ(*menuEntries,
        (QStringList { u"open"_s, u"preview"_s, u"download"_s, u"|"_s, u"delete"_s }));
    nextMenu(u"quickbooks"_s);
    QTest::mouseClick(table()->rowWidget(synced), Qt::RightButton);
    EXPECT_EQ(*menuEntries,
        (QStringList { u"open"_s, u"preview"_s, u"download"_s, u"|"_s, u"quickbooks"_s, u"|"_s,
            u"delete"_s }));
    // Exactly one address has been recorded, so the failed invoice's menu opened nothing. The
    // scheme and the end of the address, with the invoice's id, are checked and the host is left
    // open.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), u"https"_s);
    EXPECT_TRUE(opened.front().toString().endsWith(u"/app/invoice?txnId=77"_s))
        << opened.front().toString().toStdString();
    nextMenu(u"download"_s);
    QTest::mouseClick(table()->rowWidget(synced), Qt::RightButton);
    EXPECT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << location().toStdString();
}

// Against the stand-in: an invoice long past its due date is marked overdue, one whose payment
// page the client opened carries the eye with its views, each row gives its menu from its own
// button, and the rows keep their creation day.
TEST_F(InvoicesListTest, RowsAndCardsMarkTheOverdueAndTheOpenedInvoices)
{
    const auto client = container.read(apiClientProvider);
    const Json project
        = testsupport::awaitTask(client->post(u"/projects"_s, Json { { "title", "Lima kitchen" } }))
              .data["data"];
    // The fields in `more` are merged last, so they can add to the common ones or replace them.
    const auto post = [&](const char *payer, const char *due, Json more = Json::object()) {
        Json fields { { "status", "sent" }, { "client_name", payer },
            { "issue_date", "2019-12-01" }, { "due_date", due }, { "currency", "USD" },
            { "total", 80 } };
        fields.update(more);
        return testsupport::awaitTask(client->post(u"/invoices"_s, fields)).data["data"];
    };
    // The due dates are years away from any day the test is likely to run, one in the past and one
    // far ahead, so being overdue does not hang on the clock. The late invoice alone belongs to a
    // project.
    post("Late Cabinets", "2020-01-31", Json { { "project_id", project["id"] } });
    const Json opened = post("Viewed Kitchens", "2099-12-31");
    const Json link = testsupport::awaitTask(
        client->post(u"/invoices/"_s + QString::fromStdString(opened["id"].get<std::string>())
                + u"/payment-link"_s,
            Json::object()))
                          .data["data"];
    // The client's browser opens the page twice, without the shop's session.
    const QString token = QString::fromStdString(link["url"].get<std::string>()).section(u'/', -1);
    // A network manager of its own shares no cookies or headers with the app's client, so the
    // backend sees a visitor and not the shop.
    QNetworkAccessManager browser;
    for (int views = 0; views < 2; ++views) {
        QNetworkReply *reply = browser.get(
            QNetworkRequest(QUrl(backend->baseUrl() + u"/invoice-links/pay/"_s + token)));
        // The reply is asynchronous, so each visit is finished before the next begins, and the
        // status read below is the final one.
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // Qt leaves the reply to the caller to delete; deleteLater does so once control is back in
        // the event loop.
        reply->deleteLater();
    }
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(5));
    const int late = testsupport::tableRowShowing(*table(), u"Late Cabinets"_s);
    const int viewed = testsupport::tableRowShowing(*table(), u"Viewed Kitchens"_s);
    ASSERT_GE(late, 0);
    ASSERT_GE(viewed, 0);
    // The same mark is looked for on both rows, so that one put on every row would be caught as
    // well.
    EXPECT_NE(table()->rowWidget(late)->findChild<QWidget *>(u"invoiceRowOverdue"_s), nullptr);
    EXPECT_EQ(table()->rowWidget(viewed)->findChild<QWidget *>(u"invoiceRowOverdue"_s), nullptr);
    // The project's stage as the stand-in has it now, on the row of the project's invoice only.
    const QString stage
        = QString::fromStdString(project["kanban_stage"]["name"].get<std::string>());
    const auto *lateStage
        = table()->rowWidget(late)->findChild<StatusBadge *>(u"invoiceProjectStage"_s);
    ASSERT_NE(lateStage, nullptr);
    // Both sides are put in lower case, so the check holds whatever capitals the badge uses.
    EXPECT_EQ(lateStage->text().toLower(), stage.toLower());
    EXPECT_EQ(
        table()->rowWidget(viewed)->findChild<StatusBadge *>(u"invoiceProjectStage"_s), nullptr);
    // The menu comes from a left click on the row's own button here, where the other tests use a
    // right click on the row; its entries must be the same as for any invoice not synced to
    // QuickBooks.
    nextMenu(u"open"_s);
    QTest::mouseClick(
        table()->rowWidget(viewed)->findChild<QWidget *>(u"invoiceRowMore"_s), Qt::LeftButton);
    EXPECT_EQ(*menuEntries,
        (QStringList { u"open"_s, u"preview"_s, u"download"_s, u"|"_s, u"delete"_s }));
    EXPECT_TRUE(waitUntil([&] {
        return location()
            == u"/invoices/detail/"_s + QString::fromStdString(opened["id"].get<std::string>());
    })) << location().toStdString();

    // Choosing "open" has left the list for the invoice's page, so the list is opened again before
    // it is switched to cards.
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(5));
    QTest::mouseClick(find<QAbstractButton>("invoicesViewMode"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->findChildren<InvoiceListCard *>().size() == 5; }));
    // Finds a card by its payer's full text, as the drawn line may be shortened to fit. The return
    // type is spelled out because the lambda returns both a card and nullptr.
    const auto cardOf = [&](const QString &payer) -> InvoiceListCard * {
        for (auto *card : window->findChildren<InvoiceListCard *>()) {
            auto *name = card->findChild<ElidedLine *>(u"invoiceCardPayer"_s);
            if (name && name->fullText() == payer)
                return card;
        }
        return nullptr;
    };
    ASSERT_NE(cardOf(u"Late Cabinets"_s), nullptr);
    ASSERT_NE(cardOf(u"Viewed Kitchens"_s), nullptr);
    EXPECT_NE(cardOf(u"Late Cabinets"_s)->findChild<QWidget *>(u"invoiceCardOverdue"_s), nullptr);
    auto *eye = cardOf(u"Viewed Kitchens"_s)->findChild<StatusBadge *>(u"invoiceViewMark"_s);
    ASSERT_NE(eye, nullptr);
    EXPECT_NE(
        cardOf(u"Late Cabinets"_s)->findChild<StatusBadge *>(u"invoiceProjectStage"_s), nullptr);
    // The two visits made above appear as "2" on the chip and in words in its tooltip.
    EXPECT_EQ(eye->toolTip(), u"Payment page opened · 2 views"_s);
    EXPECT_EQ(eye->text(), u"2"_s);
    // Never e-mailed: nothing to have opened.
    EXPECT_EQ(cardOf(u"Late Cabinets"_s)->findChild<StatusBadge *>(u"invoiceViewMark"_s), nullptr);
    testsupport::runQueuedWork();
    render(u"invoices-cards-1280-en"_s);
}

// One sync state with what the card may do. A nullopt leaves the member out of the JSON
// altogether, which is not the same as sending a null. `badge` is whether the state is shown,
// `tappable` whether it leads to QuickBooks.
struct QuickBooksCardCase {
    const char *name;
    std::optional<const char *> syncStatus;
    std::optional<const char *> quickBooksId;
    bool badge;
    bool tappable;
};

class InvoiceCardQuickBooks : public testing::TestWithParam<QuickBooksCardCase> { };

// The wide card's badge shows whatever QuickBooks state the invoice has and opens QuickBooks
// only for a synced one (a tap elsewhere opens the invoice); the phone card has a cloud.
TEST_P(InvoiceCardQuickBooks, ShowsTheBadgeAndOpensQuickBooksOnlyWhenSynced)
{
    const QuickBooksCardCase &c = GetParam();
    // The card is built straight from JSON, with no backend or page, so the object has to bring
    // whatever the invoice and the card read.
    Json fields { { "id", "1" }, { "company_id", "1" }, { "invoice_number", "INV-1" },
        { "status", "sent" }, { "total", 10 }, { "issue_date", "2026-03-01" },
        { "due_date", "2026-03-31" }, { "created_at", "2026-03-01T10:00:00Z" },
        { "updated_at", "2026-03-01T10:00:00Z" }, { "currency", "USD" },
        { "line_items", Json::array() } };
    if (c.syncStatus)
        fields["quickbooks_sync_status"] = *c.syncStatus;
    if (c.quickBooksId)
        fields["quickbooks_invoice_id"] = *c.quickBooksId;
    const Invoice invoice = Invoice::fromJson(fields);
    const AppLocalizations l10n(u"en"_s);
    // The last two arguments are whether the invoice is overdue and whether this is the phone's
    // card.
    InvoiceListCard wide(l10n, invoice, {}, false, false);
    // The card needs a size and has to be shown before the click, since the badge's position is
    // taken from the layout.
    wide.resize(400, 160);
    wide.show();
    auto *badge = wide.findChild<QWidget *>(u"invoiceCardQuickBooks"_s);
    EXPECT_EQ(badge != nullptr, c.badge);
    EXPECT_EQ(wide.quickBooksBadge() != nullptr, c.tappable);
    int toQuickBooks = 0;
    int toInvoice = 0;
    QObject::connect(&wide, &InvoiceListCard::quickBooksOpened, [&] { ++toQuickBooks; });
    QObject::connect(&wide, &InvoiceListCard::opened, [&] { ++toInvoice; });
    if (badge) {
        // The click goes to the card at the badge's place, and not to the badge, so the card
        // itself has to tell a tap on the badge from one beside it.
        QTest::mouseClick(&wide, Qt::LeftButton, {}, badge->mapTo(&wide, badge->rect().center()));
        // One tap sends exactly one of the two signals: QuickBooks if the badge can be tapped,
        // otherwise the invoice, as anywhere else on the card.
        EXPECT_EQ(toQuickBooks, c.tappable ? 1 : 0);
        EXPECT_EQ(toInvoice, c.tappable ? 0 : 1);
    }
    InvoiceListCard phone(l10n, invoice, {}, false, true);
    EXPECT_EQ(phone.findChild<QWidget *>(u"invoiceCardQuickBooksCloud"_s) != nullptr, c.badge);
    // The phone's cloud only shows the state, so there is no badge to tap even for a synced
    // invoice.
    EXPECT_EQ(phone.quickBooksBadge(), nullptr);
}

// Opening QuickBooks takes both the synced status and an id: "failed" has the id alone and
// "syncedWithoutId" the status alone, and neither can be tapped.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceCardQuickBooks,
    testing::Values(QuickBooksCardCase { "synced", "synced", "77", true, true },
        QuickBooksCardCase { "failed", "failed", "77", true, false },
        QuickBooksCardCase { "pendingWithoutId", "pending", std::nullopt, true, false },
        QuickBooksCardCase { "syncedWithoutId", "synced", std::nullopt, true, false },
        QuickBooksCardCase { "unknown", std::nullopt, std::nullopt, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct DeleteRightCase {
    const char *name;
    const char *role;
    bool mayDelete; // the role's default right to delete invoices; both may edit them
};

// The base fixture has already made the three invoices as the owner, so each role finds the same
// list and only its rights differ.
class InvoicesDeleteRight : public InvoicesListTest,
                            public testing::WithParamInterface<DeleteRightCase> { };

TEST_P(InvoicesDeleteRight, OffersSelectionAndBulkDeletionOnlyWithTheRightToDelete)
{
    const DeleteRightCase &c = GetParam();
    const QString company = container.read(authProvider).user->company->id;
    // The owner adds the member while still signed in; the login that follows replaces the owner's
    // session, so the page opens with the member's rights.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
                                   Json { { "name", "Fay" }, { "email", "fay@shop.com" },
                                       { "password", "fay-secret-1" }, { "role", c.role },
                                       { "facility_ids", Json::array() } }));
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(0) != nullptr; }));
    // Queued work runs first, so that a select-all control that is late to come or go does not
    // mislead the check for the role without it.
    testsupport::runQueuedWork();
    EXPECT_EQ(shown("invoicesSelectAll") != nullptr, c.mayDelete);
    QWidget *check = table()->rowWidget(0)->findChild<QWidget *>(u"invoiceRowCheck"_s);
    EXPECT_EQ(check != nullptr, c.mayDelete);
    // Without the right there is no box to tick, so the role's test ends here; the rest shows that
    // for the other role a ticked row brings up the bulk menu.
    if (!check)
        return;
    auto *box = check->findChild<QAbstractButton *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return shown("invoicesBulkMenu") != nullptr; }));
}

// The broader-sounding role is the one without the right: admin may not delete invoices by
// default, while finance may.
INSTANTIATE_TEST_SUITE_P(Roles, InvoicesDeleteRight,
    testing::Values(DeleteRightCase { "admin", "admin", false },
        DeleteRightCase { "finance", "finance", true }),
    [](const auto &info) { return std::string(info.param.name); });

// One invoice and what both forms of its card must say of it. A null member means that the card
// must not have that mark at all.
struct CardMarksCase {
    const char *name;
    // Members added to a sent invoice of Marta Lima's, due 2026-03-31.
    const char *fields;
    // Handed to the card as it is and not worked out from the due date, so a case can be overdue
    // on any day the test runs.
    bool overdue;
    // The view mark's tooltip; none when the card has no mark.
    const char *viewTip;
    // What the wide card's view chip reads beside its eye.
    const char *viewCount;
    // The project stage badge of the wide card; none when it has none.
    const char *stage;
    // The icon comes with a stage of the pipeline. A stage known by its stored label alone still
    // gets a badge, though without an icon.
    const char *stageIcon;
    // A payer without a name is given by id, cut to its first eight characters: 0c1d2e3f4a5b reads
    // "Client: 0c1d2e3f", while the short c7f2 stays whole.
    const char *widePayer;
    // The phone tells more than the stored status: a sent invoice reads "Sent" if it has a sending
    // time and "Issued" if it has none, and "Overdue" takes the place of both.
    const char *phoneStatus;
    // The parts are joined in the order due date, project code, stage, payer, and a part that is
    // missing is left out with its dot. A payer known by id only is not repeated here, though an
    // account's name is.
    const char *phoneSubtitle;
    // The phone's "Balance: ..." and the wide card's paid and owed lines.
    bool partPayment;
};

class InvoiceCardMarks : public testing::TestWithParam<CardMarksCase> { };

// What a card says of an invoice beside its number and total: overdue, opened by the client
// or not, its project's stage, who pays and what is left to pay, on a wide card and a phone's.
TEST_P(InvoiceCardMarks, TellTheStateOfTheInvoiceOnBothForms)
{
    const CardMarksCase &c = GetParam();
    Json fields { { "id", "1" }, { "company_id", "1" }, { "invoice_number", "INV-1" },
        { "status", "sent" }, { "total", 1200.5 }, { "issue_date", "2026-03-01" },
        { "due_date", "2026-03-31" }, { "created_at", "2026-03-01T10:00:00Z" },
        { "updated_at", "2026-03-01T10:00:00Z" }, { "currency", "USD" },
        { "client_name", "Marta Lima" }, { "line_items", Json::array() } };
    // The case's members are laid over the common ones. A null among them replaces the value, so
    // "client_name":null takes Marta Lima's name away.
    fields.update(Json::parse(c.fields));
    const Invoice invoice = Invoice::fromJson(fields);
    const AppLocalizations l10n(u"en"_s);
    // The money format is fixed to American English, so the amounts do not depend on the machine's
    // own locale.
    const InvoiceListFormats formats { .money
        = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s)) };
    InvoiceListCard wide(l10n, invoice, formats, c.overdue, false);
    InvoiceListCard phone(l10n, invoice, formats, c.overdue, true);
    // Both forms get the same size, so the differences checked below come from the form asked for
    // and not from the width.
    for (InvoiceListCard *card : { &wide, &phone }) {
        card->resize(420, 200);
        card->show();
    }
    // Both forms use the same object name for the mark, but on the wide card it is a badge with a
    // text and on the phone a plain label, so each is looked up by its own type.
    const auto *chip = wide.findChild<StatusBadge *>(u"invoiceViewMark"_s);
    const auto *eye = phone.findChild<QLabel *>(u"invoiceViewMark"_s);
    // These comparisons stop the test, since the block below reads both widgets as soon as the
    // case expects a mark.
    ASSERT_EQ(chip != nullptr, c.viewTip != nullptr);
    ASSERT_EQ(eye != nullptr, c.viewTip != nullptr);
    if (c.viewTip) {
        EXPECT_EQ(chip->toolTip(), QString::fromUtf8(c.viewTip));
        EXPECT_EQ(eye->toolTip(), QString::fromUtf8(c.viewTip));
        EXPECT_EQ(chip->text(), QString::fromUtf8(c.viewCount));
    }
    const auto *overdue = wide.findChild<StatusBadge *>(u"invoiceCardOverdue"_s);
    EXPECT_EQ(overdue != nullptr, c.overdue);
    if (overdue)
        EXPECT_EQ(overdue->text(), u"OVERDUE"_s);
    const auto *status = phone.findChild<QLabel *>(u"invoiceCardStatus"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QString::fromUtf8(c.phoneStatus));
    const auto *stage = wide.findChild<StatusBadge *>(u"invoiceProjectStage"_s);
    // Stops the test if the badge is there without being expected, as the lines below would then
    // read the case's null texts.
    ASSERT_EQ(stage != nullptr, c.stage != nullptr);
    if (stage) {
        EXPECT_EQ(stage->text(), QString::fromUtf8(c.stage));
        EXPECT_EQ(stage->options().icon, QString::fromUtf8(c.stageIcon));
    }
    EXPECT_EQ(wide.findChild<ElidedLine *>(u"invoiceCardPayer"_s)->fullText(),
        QString::fromUtf8(c.widePayer));
    EXPECT_EQ(phone.findChild<ElidedLine *>(u"invoiceCardSubtitle"_s)->fullText(),
        QString::fromUtf8(c.phoneSubtitle));
    // The balance line needs some money to have been paid: 1200.50 less 500 leaves $700.50, while
    // a part-paid invoice with nothing paid yet shows none. Only one case expects the line, so its
    // text can be written out here.
    const auto *balance = phone.findChild<QLabel *>(u"invoiceCardBalance"_s);
    EXPECT_EQ(balance != nullptr, c.partPayment);
    if (balance)
        EXPECT_EQ(balance->text(), u"Balance: $700.50"_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoiceCardMarks,
    testing::Values(
        CardMarksCase { "viewedThreeTimes",
            R"({"sent_at":"2026-03-02T09:00:00Z","first_viewed_at":"2026-03-03T09:00:00Z",
                "view_count":3})",
            false, "Payment page opened · 3 views", "3", nullptr, nullptr, "Marta Lima", "Sent",
            "Due: Mar 31, 2026 · Marta Lima", false },
        CardMarksCase { "viewedOnce",
            R"({"sent_at":"2026-03-02T09:00:00Z","first_viewed_at":"2026-03-03T09:00:00Z",
                "view_count":1})",
            false, "Payment page opened · 1 view", "", nullptr, nullptr, "Marta Lima", "Sent",
            "Due: Mar 31, 2026 · Marta Lima", false },
        CardMarksCase { "sentNeverOpened", R"({"sent_at":"2026-03-02T09:00:00Z"})", true,
            "Not yet viewed", "", nullptr, nullptr, "Marta Lima", "Overdue",
            "Due: Mar 31, 2026 · Marta Lima", false },
        CardMarksCase { "neverSent", R"({"status":"draft"})", false, nullptr, "", nullptr, nullptr,
            "Marta Lima", "Draft", "Due: Mar 31, 2026 · Marta Lima", false },
        CardMarksCase { "stageOfThePipeline",
            R"({"project_code":"P-0042","project_name":"Lima kitchen",
                "project_kanban_stage":{"id":"9","company_id":"1","name":"Cutting",
                "slug":"cutting","color_hex":"#8E24AA","icon_name":"build"}})",
            false, nullptr, "", "Cutting", "build", "Marta Lima", "Issued",
            "Due: Mar 31, 2026 · P-0042 · Cutting · Marta Lima", false },
        CardMarksCase { "storedStageLabelHasNoIcon",
            R"({"project_name":"Lima kitchen","project_stage_label":"Install"})", false, nullptr,
            "", "Install", "", "Marta Lima", "Issued", "Due: Mar 31, 2026 · Install · Marta Lima",
            false },
        CardMarksCase { "partPaid",
            R"({"status":"partially_paid","total_paid":500,"balance_due":700.5})", false, nullptr,
            "", nullptr, nullptr, "Marta Lima", "Partially Paid", "Due: Mar 31, 2026 · Marta Lima",
            true },
        CardMarksCase { "partPaidWithNothingPaid",
            R"({"status":"partially_paid","total_paid":0,"balance_due":1200.5})", false, nullptr,
            "", nullptr, nullptr, "Marta Lima", "Partially Paid", "Due: Mar 31, 2026 · Marta Lima",
            false },
        CardMarksCase { "payerKnownByAShortIdOnly", R"({"client_name":null,"client_id":"c7f2"})",
            false, nullptr, "", nullptr, nullptr, "Client: c7f2", "Issued", "Due: Mar 31, 2026",
            false },
        CardMarksCase { "payerKnownByALongId",
            R"({"client_name":null,"client_id":"0c1d2e3f4a5b","account_name":"Lima & Filhos"})",
            false, nullptr, "", nullptr, nullptr, "Client: 0c1d2e3f", "Issued",
            "Due: Mar 31, 2026 · Lima & Filhos", false }),
    [](const auto &info) { return std::string(info.param.name); });

// One picture of the list, by the window's width and the language of its texts.
struct LookCase {
    int width;
    const char *language;
};

// Builds on the fixture's three invoices, so each picture shows a sent, a draft and a cancelled
// one.
class InvoicesListLook : public InvoicesListTest, public testing::WithParamInterface<LookCase> { };

TEST_P(InvoicesListLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    open(u"/invoices"_s, QLocale(QString::fromLatin1(c.language)), QSize(c.width, 720));
    // A phone shows cards unless a table was chosen.
    if (c.width < 600)
        ASSERT_TRUE(
            waitUntil([&] { return window->findChildren<InvoiceListCard *>().size() == 3; }));
    else
        ASSERT_TRUE(tableRows(3));
    // The rows or cards are there by now; queued work still gets its turn before the picture is
    // taken.
    testsupport::runQueuedWork();
    // The width and the language both go into the file's name, as in invoices-list-500-pt_BR, so
    // no picture overwrites another.
    render(u"invoices-list-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

// Each language is taken at a wide and at a phone's width; 500 lies below the limit of 600 and so
// takes the branch that waits for cards.
INSTANTIATE_TEST_SUITE_P(Looks, InvoicesListLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        // Joined with an underscore, as googletest does not take a hyphen in a test's name: 500
        // and pt_BR give 500_pt_BR.
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace invoiceslistscreentest
