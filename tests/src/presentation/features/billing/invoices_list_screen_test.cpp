// The invoices list opened through the application's route table against the backend
// stand-in; its pictures go to build/ui-renders/invoices-list-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_list/invoice_list_card.h"
#include "presentation/features/billing/invoice_list/invoice_status_tile.h"
#include "presentation/features/billing/invoice_list/invoice_totals_strip.h"
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoiceslistscreentest {

using authtest::Json;
using testsupport::waitUntil;

class InvoicesListTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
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
