// The billing card's payments against the stand-in: who may see payments reads what was paid;
// a member who sees the project's orders and invoices but not its payments sees the refusal
// with a retry, never a total of nothing.

#include "project_page_fixture.h"

#include "presentation/common/clients/client_documents_providers.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/projects/project_children_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "document_figures/document_figures.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace projectbillingpaymentstest {

using authtest::Json;

class BillingPayments : public projectpagetest::ProjectPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProjectPageTest::SetUp());
        quote = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() },
                { "client_id", projectClient().toStdString() }, { "status", "sent" },
                { "line_items",
                    Json::array(
                        { Json { { "name", "Cabinets" }, { "qty", 1 }, { "unit_price", 1000 },
                            { "tax_rate", 0 }, { "is_taxable", false } } }) } }));
        post(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
        post(u"/quotes/"_s + quote + u"/record-deposit"_s,
            Json { { "payment_method", "cash" }, { "payment_date", "2026-03-05" },
                { "amount", 300 } });
    }

    /// Adds Fay to the owner's company in `role` with `permissions` changed, and signs her in in
    /// place of the owner.
    void signInAsMember(const char *role, const Json &permissions)
    {
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", role }, { "facility_ids", Json::array() },
                { "permissions", permissions } });
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    }

    // The text of the billing tree's row of `key` ("order:12"), once it shows one.
    QString billingRow(const QString &key)
    {
        QWidget *item = nullptr;
        testsupport::waitUntil([&] {
            QWidget *row = shown<QWidget>(u"billingRow_"_s + key);
            return (item = row ? row->findChild<QWidget *>(u"billingDocument"_s) : nullptr);
        });
        return item ? item->accessibleName() : QString();
    }

    QString quote;

    QString projectClient()
    {
        const Json project = testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/projects/"_s + projectId))
                                 .data["data"];
        return QString::fromStdString(project["client_id"].dump()).remove(u'"');
    }

    /// An invoice of the project and its client paid in 101 payments of 2.37: more than the
    /// stand-in gives in one page (100).
    void payInMorePiecesThanAPage()
    {
        const QString invoice = idText(post(u"/invoices"_s,
            Json { { "project_id", projectId.toStdString() },
                { "client_id", projectClient().toStdString() }, { "status", "sent" },
                { "issue_date", "2026-03-01" }, { "due_date", "2099-03-31" },
                { "line_items",
                    Json::array({ Json { { "description", "Drawer boxes" }, { "quantity", 6 },
                        { "unit_price", 87.49 } } }) } }));
        for (int i = 0; i < 101; ++i)
            post(u"/payments"_s,
                Json { { "invoice_id", invoice.toStdString() }, { "amount", 2.37 },
                    { "payment_method", "Cash" }, { "payment_date", "2026-03-06" } });
    }
};

TEST_F(BillingPayments, WhoMaySeePaymentsReadsWhatWasPaid)
{
    openProject(projectId, 1280, 1400);
    QLabel *paid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return paid = shown<QLabel>(u"billingPaid"_s); }));
    EXPECT_EQ(paid->text(), u"$300.00"_s);
    EXPECT_FALSE(shown<QWidget>(u"billingLoadError"_s));
}

// More payments than the stand-in gives in one page (100): every page is read and totalled.
TEST_F(BillingPayments, MoreThanAPageOfPaymentsIsTotalledWhole)
{
    payInMorePiecesThanAPage();
    openProject(projectId, 1280, 1400);
    QLabel *paid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return paid = shown<QLabel>(u"billingPaid"_s); }));
    // The deposit of 300 and 101 x 2.37.
    EXPECT_EQ(paid->text(), u"$539.37"_s);
    EXPECT_EQ(container.read(projectPaymentsProvider(projectId)).value().size(), 102);
}

// The client's page reads its payments page after page as well: every one, the whole sum.
TEST_F(BillingPayments, MoreThanAPageOfAClientsPaymentsIsReadWhole)
{
    payInMorePiecesThanAPage();
    const QString client = projectClient();
    open(u"/clients/detail/"_s + client, QLocale(QLocale::English));
    const auto payments = [&] { return container.read(clientPaymentsProvider(client)); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return !payments().isLoading(); }));
    ASSERT_TRUE(payments().hasValue());
    documentfigures::Cents paid = 0;
    for (const Payment &payment : payments().value())
        paid += documentfigures::toCents(payment.amount);
    EXPECT_EQ(payments().value().size(), 102);
    EXPECT_EQ(paid, 53937);
}

// The deposit was applied to the order's invoice and the rest paid on it: the order under the
// paid invoice is paid too, not partly.
TEST_F(BillingPayments, TheOrderOfAPaidInvoiceIsPaidInTheTree)
{
    const Json made = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }))
                          .data;
    const Json invoice = made["invoice"];
    post(u"/payments"_s,
        Json { { "invoice_id", invoice["id"] }, { "amount", invoice["balance_due"] },
            { "payment_method", "Cash" }, { "payment_date", "2026-03-06" } });
    openProject(projectId, 1280, 1400);
    const QString order = billingRow(u"order:"_s + idText(made["data"]));
    const QString paid = billingRow(u"invoice:"_s + idText(invoice));
    EXPECT_TRUE(order.contains(u" · Paid · "_s)) << order.toStdString();
    EXPECT_TRUE(paid.contains(u" · Paid · "_s)) << paid.toStdString();
    QLabel *total = shown<QLabel>(u"billingPaid"_s);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), u"$1,000.00"_s);
}

TEST_F(BillingPayments, AMemberRefusedThePaymentsSeesTheRefusalNotAZero)
{
    ASSERT_NO_FATAL_FAILURE(signInAsMember("finance", Json { { "payments.view", false } }));
    openProject(projectId, 1280, 1400);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"billingLoadError"_s) != nullptr; }));
    testsupport::runQueuedWork();
    EXPECT_FALSE(shown<QWidget>(u"billingTotals"_s));
    EXPECT_FALSE(shown<QLabel>(u"billingPaid"_s));
    // The orders and invoices were read: it is the payments that were refused.
    EXPECT_TRUE(container.read(projectOrdersProvider(projectId)).hasValue());
    EXPECT_TRUE(container.read(projectInvoicesProvider(projectId)).hasValue());
}

} // namespace projectbillingpaymentstest
