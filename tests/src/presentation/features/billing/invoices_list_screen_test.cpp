// The invoices list opened through the application's route table against the backend
// stand-in; its pictures go to build/ui-renders/invoices-list-*.png.

#include "../../common/widgets/tables/table_row_showing.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/providers/platform_providers.h"
#include "l10n/app_localizations.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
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
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoiceslistscreentest {

using authtest::Json;
using testsupport::waitUntil;

class InvoicesListTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto client = container.read(apiClientProvider);
        const Json client1 = testsupport::awaitTask(
            client->post(
                u"/clients"_s, Json { { "name", "Marta Lima" }, { "email", "marta@example.com" } }))
                                 .data["data"];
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
        testsupport::awaitTask(client->put(
            u"/invoices/"_s + QString::fromStdString(cancelled["id"].get<std::string>()),
            Json { { "status", "cancelled" } }));
    }

    // The entries of the next popup menu, its separators as "|", closed without a choice
    // unless `choose` names one.
    void nextMenu(const QString &choose = {})
    {
        auto entries = std::make_shared<QStringList>();
        menuEntries = entries;
        testsupport::whenShown<ui::PopupMenu>([entries, choose](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                *entries << (action->isSeparator() ? u"|"_s : action->data().toString());
                if (!choose.isEmpty() && action->data().toString() == choose)
                    menu->setActiveAction(action);
            }
            if (!choose.isEmpty() && menu->activeAction()
                && menu->activeAction()->data().toString() == choose) {
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            // A menu without the entry to choose is closed, so that the test fails on what it
            // offered instead of waiting on it.
            EXPECT_TRUE(choose.isEmpty()) << choose.toStdString() << " is not offered";
            menu->close();
        });
    }

    QWidget *shown(const char *name) const
    {
        for (auto *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    plugins::Registry registry;
    QList<QUrl> opened;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
    std::shared_ptr<QStringList> menuEntries;

    VirtualTable *table() const { return window->findChild<VirtualTable *>(u"invoicesTable"_s); }

    bool tableRows(int rows) const
    {
        return waitUntil([&] { return table() && table()->builtRows().size() == rows; });
    }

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
    EXPECT_TRUE(strip->text().contains(u"3 invoices"_s)) << strip->text().toStdString();
    EXPECT_TRUE(strip->text().contains(u"€"_s)) << strip->text().toStdString();

    QTest::mouseClick(tile(u"Draft"_s), Qt::LeftButton);
    EXPECT_EQ(screen->status(), std::optional(u"draft"_s));
    ASSERT_TRUE(tableRows(1));
    ASSERT_TRUE(waitUntil([&] { return tile(u"Draft"_s) != nullptr; }));
    QTest::mouseClick(tile(u"Draft"_s), Qt::LeftButton);
    EXPECT_EQ(screen->status(), std::nullopt);
    ASSERT_TRUE(tableRows(3));
}

// A company that writes its invoices in euros sees its tiles in euros, though its user reads
// amounts in dollars: the figures are summed in the company's currency.
TEST_F(InvoicesListTest, TheTilesShowTheCompanysCurrency)
{
    const auto client = container.read(apiClientProvider);
    testsupport::awaitTask(client->put(
        u"/companies/"_s + container.read(authProvider).user->company->id + u"/settings/pricing"_s,
        Json { { "currency", "EUR" } }));
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return tile(u"Cancelled"_s) != nullptr; }));
    EXPECT_EQ(tile(u"Cancelled"_s)->findChild<QLabel *>(u"invoiceStatusTileAmount"_s)->text(),
        u"€300.00"_s);
    render(u"invoice-list-euro-company-tiles"_s);
}

TEST_F(InvoicesListTest, TheSearchNarrowsTheList)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    QTest::mouseClick(find<QAbstractButton>("invoicesSearchToggle"), Qt::LeftButton);
    auto *box = window->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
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
    testsupport::awaitTask(client->post(u"/invoices"_s,
        Json { { "status", "sent" }, { "client_id", other["id"] }, { "total", 90 } }));
    open(u"/invoices?clientId="_s + QString::fromStdString(other["id"].get<std::string>()),
        QLocale(QLocale::English), QSize(1280, 720));
    EXPECT_TRUE(tableRows(1));
    EXPECT_TRUE(window->findChildren<InvoiceStatusTile *>().isEmpty());
}

// A deleted invoice leaves the list at once and lies in the trash afterwards.
TEST_F(InvoicesListTest, ARowsMenuMovesTheInvoiceToTheTrash)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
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
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return window->findChildren<InvoiceListCard *>().size() == 3; }));
    EXPECT_EQ(find<InvoicesListScreen>("invoicesListScreen")->mode(), ListViewMode::cards);
    QTest::mouseClick(find<QAbstractButton>("invoicesViewMode"), Qt::LeftButton);
    EXPECT_TRUE(tableRows(3));
}

// A sort away from the default offers "Clear all", which puts it back and goes.
TEST_F(InvoicesListTest, ClearAllPutsTheSortBackAndGoes)
{
    open(u"/invoices"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(tableRows(3));
    QTest::mouseClick(find<QAbstractButton>("invoicesSearchToggle"), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QAbstractButton *>(u"invoiceSortDirection"_s); }));
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"invoiceClearAll"_s), nullptr);
    QTest::mouseClick(find<QAbstractButton>("invoiceSortDirection"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        auto *clear = window->findChild<QAbstractButton *>(u"invoiceClearAll"_s);
        return clear && clear->isVisible();
    }));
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
        ASSERT_TRUE(waitUntil([&] { return table()->rowWidget(row) != nullptr; }));
        auto *box = table()->rowWidget(row)->findChild<QAbstractButton *>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] {
            return find<InvoicesListScreen>("invoicesListScreen")->selection().ids.size()
                == row + 1;
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"invoicesBulkMenu"_s); }));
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
    QTest::mouseClick(button ? static_cast<QWidget *>(button) : menu, Qt::LeftButton);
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
    open(u"/invoices?status=paid"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] {
        auto *action = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
        return action && action->isVisible();
    }));
    auto *message = find<QLabel>("emptyStateMessage");
    EXPECT_EQ(message->text(), u"Try adjusting the filters"_s);
    QTest::mouseClick(find<QAbstractButton>("emptyStateAction"), Qt::LeftButton);
    EXPECT_TRUE(tableRows(3));
    EXPECT_EQ(find<InvoicesListScreen>("invoicesListScreen")->status(), std::nullopt);
}

// From 600 wide the header holds the view switch, the export, the refresh and the trash;
// narrower, one options menu holds the view switch, the export and the trash, and there is
// no refresh.
TEST_F(InvoicesListTest, ANarrowHeaderFoldsItsActionsIntoTheOptionsMenu)
{
    for (const int width : { 600, 599 }) {
        open(u"/invoices"_s, QLocale(QLocale::English), QSize(width, 720));
        ASSERT_TRUE(waitUntil([&] { return shown("invoicesAdd") != nullptr; })) << width;
        const bool roomy = width == 600;
        for (const char *name :
            { "invoicesViewMode", "invoicesExport", "invoicesRefresh", "invoicesViewTrash" })
            EXPECT_EQ(shown(name) != nullptr, roomy) << name << " at " << width;
        EXPECT_EQ(shown("invoicesOptions") != nullptr, !roomy) << width;
    }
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
    auto *box = table()->rowWidget(0)->findChild<QAbstractButton *>();
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("invoicesSelectAllAction") != nullptr; }));
    auto *toggle = static_cast<ui::Button *>(shown("invoicesSelectAllAction"));
    EXPECT_EQ(toggle->text(), u"Deselect all"_s);
    EXPECT_EQ(shown("invoicesViewMode"), nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->selection().ids.size() == 3; }));
    EXPECT_TRUE(screen->selection().selectionMode);
    QTest::mouseClick(shown("invoicesSelectAllAction"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->selection().ids.isEmpty(); }));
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
    ASSERT_GE(failed, 0);
    ASSERT_GE(synced, 0);
    nextMenu();
    QTest::mouseClick(table()->rowWidget(failed), Qt::RightButton);
    EXPECT_EQ(*menuEntries,
        (QStringList { u"open"_s, u"preview"_s, u"download"_s, u"|"_s, u"delete"_s }));
    nextMenu(u"quickbooks"_s);
    QTest::mouseClick(table()->rowWidget(synced), Qt::RightButton);
    EXPECT_EQ(*menuEntries,
        (QStringList { u"open"_s, u"preview"_s, u"download"_s, u"|"_s, u"quickbooks"_s, u"|"_s,
            u"delete"_s }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), u"https"_s);
    EXPECT_TRUE(opened.front().toString().endsWith(u"/app/invoice?txnId=77"_s))
        << opened.front().toString().toStdString();
    nextMenu(u"download"_s);
    QTest::mouseClick(table()->rowWidget(synced), Qt::RightButton);
    EXPECT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << location().toStdString();
}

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
    InvoiceListCard wide(l10n, invoice, {}, false);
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
        QTest::mouseClick(&wide, Qt::LeftButton, {}, badge->mapTo(&wide, badge->rect().center()));
        EXPECT_EQ(toQuickBooks, c.tappable ? 1 : 0);
        EXPECT_EQ(toInvoice, c.tappable ? 0 : 1);
    }
    InvoiceListCard phone(l10n, invoice, {}, true);
    EXPECT_EQ(phone.findChild<QWidget *>(u"invoiceCardQuickBooksCloud"_s) != nullptr, c.badge);
    EXPECT_EQ(phone.quickBooksBadge(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoiceCardQuickBooks,
    testing::Values(QuickBooksCardCase { "synced", "synced", "77", true, true },
        QuickBooksCardCase { "failed", "failed", "77", true, false },
        QuickBooksCardCase { "pendingWithoutId", "pending", std::nullopt, true, false },
        QuickBooksCardCase { "syncedWithoutId", "synced", std::nullopt, true, false },
        QuickBooksCardCase { "unknown", std::nullopt, std::nullopt, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct LookCase {
    int width;
    const char *language;
};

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
    testsupport::runQueuedWork();
    render(u"invoices-list-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

INSTANTIATE_TEST_SUITE_P(Looks, InvoicesListLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace invoiceslistscreentest
