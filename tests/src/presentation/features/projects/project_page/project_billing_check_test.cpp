#include "presentation/features/projects/project_page/project_billing_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"

#include "../../../common/payments/payment_fixture.h"

#include "presentation/common/quickbooks/quickbooks_check_badge.h"
#include "presentation/common/quickbooks/quickbooks_only_section.h"
#include "presentation/common/quickbooks/quickbooks_open_button.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectbillingchecktest {

using paymentfixture::Json;

// Invoice 4 of project 9, of which 300 of 500 are paid.
Json paidInvoice()
{
    Invoice invoice;
    invoice.id = u"4"_s;
    invoice.projectId = u"9"_s;
    invoice.total = 500;
    invoice.status = InvoiceStatus::Sent;
    invoice.totalPaid = 300;
    invoice.balanceDueRaw = 200;
    return Json::array({ invoice.toJson() });
}

// Payment 4, which paid the 300 of invoice 4.
Json itsPayment()
{
    Payment payment;
    payment.id = u"4"_s;
    payment.invoiceId = u"4"_s;
    payment.projectId = u"9"_s;
    payment.amount = 300;
    payment.status = PaymentStatus::Completed;
    payment.paymentMethod = u"Cash"_s;
    payment.paymentDate = payment.createdAt = payment.updatedAt
        = *DateTime::parse(u"2026-03-01T10:00:00Z");
    return Json::array({ payment.toJson() });
}

// The billing card of project 9, whose invoice 4 was paid by payment 4, over a scripted server
// whose check differs on the invoice alone. A fixture whose payments are first refused scripts
// that before the list that follows.
class BillingCheck : public paymentfixture::PaymentViewTest {
protected:
    /// `paymentsRefusedFirst`: the status of a refusal of the first payments read, none when 0.
    explicit BillingCheck(int paymentsRefusedFirst = 0)
    {
        container.overrideWith(signedInCompanyProvider, [](state::Ref &) {
            AuthCompany company;
            company.userRole = u"owner"_s;
            company.userPermissions = PermissionMap { { u"pricing.view_prices"_s, true } };
            return std::optional(company);
        });
        answer("GET", u"/quickbooks/status"_s, Json { { "connected", false } });
        answer("GET", u"/invoices"_s, paidInvoice());
        if (paymentsRefusedFirst)
            refuse("GET", u"/payments"_s, paymentsRefusedFirst, "Payments are down");
        answer("GET", u"/payments"_s, itsPayment());
        answer("GET", u"/orders"_s, Json::array());
    }

    void answerCheck(const Json &reconciliation)
    {
        answer("GET", u"/projects/9/quickbooks/reconciliation"_s, reconciliation);
    }
    ProjectBillingCard *openCard()
    {
        auto *card = new ProjectBillingCard(container, { .projectId = u"9"_s }, &window);
        card->show();
        return card;
    }
    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(window, name);
    }
};

Json differingInvoice()
{
    return Json { { "connected", true }, { "checked_at", "2026-03-02T09:30:00Z" },
        { "counts", Json { { "in_sync", 1 }, { "warning", 0 }, { "error", 1 } } },
        { "rows",
            Json::array({ { { "entity", "payment" }, { "local_id", "4" }, { "quickbooks_id", "81" },
                              { "status", "in_sync" }, { "severity", "in_sync" } },
                { { "entity", "invoice" }, { "local_id", "4" }, { "quickbooks_id", "80" },
                    { "status", "balance_mismatch" }, { "severity", "error" },
                    { "local_balance", 200 }, { "quickbooks_balance", 500 } } }) },
        { "quickbooks_only",
            Json::array({ { { "qb_entity", "Payment" }, { "quickbooks_id", "90" },
                { "amount", 75 } } }) } };
}

// The invoice and its payment share the id 4: each row finds its own kind's check.
TEST_F(BillingCheck, EachDocumentShowsItsOwnCheck)
{
    answerCheck(differingInvoice());
    openCard();
    QWidget *invoiceRow = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        invoiceRow = shown<QWidget>(u"billingRow_invoice:4"_s);
        return invoiceRow && invoiceRow->findChild<QbOpenButton *>()
            && shown<QWidget>(u"billingRow_payment:4"_s);
    }));
    const auto badges = window.findChildren<QbCheckBadge *>();
    QStringList texts;
    for (const QbCheckBadge *badge : badges)
        if (auto *text = badge->findChild<QLabel *>(u"qbCheckBadgeText"_s))
            texts.append(text->text());
    EXPECT_EQ(texts, QStringList { u"Balance differs · App $200.00 · QuickBooks $500.00"_s });
    EXPECT_TRUE(shown<QWidget>(u"billingRow_payment:4"_s)->findChild<QbOpenButton *>()->opens());
    EXPECT_EQ(shown<QLabel>(u"qbCheckSummaryText"_s)->text(), u"1 off · 1 only in QuickBooks"_s);
    EXPECT_TRUE(shown<QbOnlySection>(u"qbOnlySection"_s));
    EXPECT_TRUE(shown<QWidget>(u"billingQuickBooksDocuments"_s));
}

TEST_F(BillingCheck, WithoutQuickBooksTheCardShowsNoCheck)
{
    answerCheck(Json { { "connected", false } });
    openCard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"billingRow_payment:4"_s); }));
    testsupport::runQueuedWork();
    EXPECT_FALSE(shown<QWidget>(u"qbCheckSummary"_s));
    EXPECT_FALSE(shown<QWidget>(u"billingQuickBooksDocuments"_s));
    EXPECT_TRUE(window.findChildren<QbOpenButton *>().isEmpty());
    EXPECT_FALSE(shown<QbOnlySection>(u"qbOnlySection"_s));
}

// The sync sends the four kinds one after the other and shows what each did; a refusal stops
// it at once with the failure's message.
TEST_F(BillingCheck, SyncingSendsEachKindAndShowsTheirOutcome)
{
    answerCheck(Json { { "connected", false } });
    answer("POST", u"/projects/9/quickbooks/sync"_s,
        Json { { "synced", 2 }, { "failed", 1 }, { "errors", Json::array({ "No customer" }) } });
    openCard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"billingSyncQuickBooks"_s); }));
    QTest::mouseClick(shown<QAbstractButton>(u"billingSyncQuickBooks"_s), Qt::LeftButton);
    QWidget *dialog = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (dialog = shown<QWidget>(u"qbSyncResultDialog"_s)); }));
    EXPECT_EQ(countOf("POST", u"/projects/9/quickbooks/sync"_s), 4);
    EXPECT_TRUE(dialog->property("warns").toBool());
    for (const char *kind : { "quotes", "orders", "invoices", "payments" })
        EXPECT_TRUE(dialog->findChild<QWidget *>(u"qbSyncResult_"_s + QString::fromLatin1(kind)))
            << kind;
    EXPECT_EQ(dialog->findChildren<QLabel *>(u"qbSyncResultError"_s).size(), 4);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"qbSyncResultClose"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !shown<QWidget>(u"qbSyncResultDialog"_s); }));

    refuse("POST", u"/projects/9/quickbooks/sync"_s, 500, "QuickBooks is down");
    // The card reads the documents again after a sync, and offers the sync once they are back.
    QAbstractButton *sync = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (sync = shown<QAbstractButton>(u"billingSyncQuickBooks"_s)); }));
    QTest::mouseClick(sync, Qt::LeftButton);
    // The one failure text of a refused write, the backend's own message, where the card once
    // said only that the sync failed.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto bars = window.findChildren<ui::SnackBar *>();
        return !bars.isEmpty() && bars.last()->message() == u"QuickBooks is down"_s;
    }));
    EXPECT_EQ(countOf("POST", u"/projects/9/quickbooks/sync"_s), 5);
    EXPECT_FALSE(shown<QWidget>(u"qbSyncResultDialog"_s));
}

TEST_F(BillingCheck, SyncIsOfferedOnlyWithTheRightToManageQuickBooks)
{
    container.overrideWith(signedInCompanyProvider, [](state::Ref &) {
        AuthCompany company;
        company.userRole = u"member"_s;
        company.userPermissions = PermissionMap { { u"pricing.view_prices"_s, true } };
        return std::optional(company);
    });
    answerCheck(Json { { "connected", false } });
    openCard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"billingRow_payment:4"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"billingSyncQuickBooks"_s));
}

class BillingWithRefusedPayments : public BillingCheck {
protected:
    BillingWithRefusedPayments()
        : BillingCheck(500)
    { }
};

class BillingWithDeniedPayments : public BillingCheck {
protected:
    BillingWithDeniedPayments()
        : BillingCheck(403)
    { }
};

// Payments the user may not read: their refusal shows in place of the totals, and the card
// offers no payment to record or collect.
TEST_F(BillingWithDeniedPayments, ShowTheRefusalAndOfferNoPayment)
{
    answerCheck(Json { { "connected", false } });
    openCard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(u"billingLoadError"_s); }));
    EXPECT_FALSE(shown<QLabel>(u"billingPaid"_s));
    QStringList offered;
    testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions())
            offered.append(action->data().toString());
        menu->close();
    });
    QTest::mouseClick(shown<QAbstractButton>(u"billingAddMenu"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !offered.isEmpty(); }));
    EXPECT_EQ(offered, QStringList { u"quote"_s });
}

// A payments list that could not be read once showed as no payment at all ("Total Paid $0.00"):
// the card shows the failure with a retry instead, and the retry brings the paid amount.
TEST_F(BillingWithRefusedPayments, AFailedPaymentsReadShowsAnErrorWithRetryNeverAZero)
{
    answerCheck(Json { { "connected", false } });
    openCard();
    QWidget *error = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (error = shown<QWidget>(u"billingLoadError"_s)); }));
    EXPECT_FALSE(shown<QLabel>(u"billingPaid"_s));
    EXPECT_FALSE(shown<QWidget>(u"billingRow_invoice:4"_s));

    QAbstractButton *retry = nullptr;
    for (auto *button : error->findChildren<QAbstractButton *>())
        if (button->isVisible())
            retry = button;
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    QLabel *paid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (paid = shown<QLabel>(u"billingPaid"_s)); }));
    EXPECT_EQ(paid->text(), u"$300.00"_s);
    EXPECT_FALSE(shown<QWidget>(u"billingLoadError"_s));
}

} // namespace projectbillingchecktest
