/*
 * Puts the QuickBooks badge, open button, document section and customer-documents dialog in front
 * of scripted HTTP replies, and judges them by the requests the server recorded, the snack bar
 * text and the child widgets found by object name. The fixture signs in an owner before the test
 * body runs. A test scripts the replies it needs, builds its widget, acts on it, then waits for a
 * busy flag, a request or a message before it asserts, because the replies come back through the
 * event loop. The dialog's possible answers are covered by a table of cases.
 */
#include "presentation/common/quickbooks/quickbooks_check_badge.h"
#include "presentation/common/quickbooks/quickbooks_customer_documents_dialog.h"
#include "presentation/common/quickbooks/quickbooks_only_section.h"
#include "presentation/common/quickbooks/quickbooks_open_button.h"

#include "presentation/common/session/signed_in_company_provider.h"

#include "../payments/payment_fixture.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbookscheckviewstest {

using paymentfixture::Json;

// Views of project 9 for the company's owner, against the scripted server.
class QuickBooksViews : public paymentfixture::PaymentViewTest {
protected:
    // Nothing below answers the status path again, so what the tests expect has to hold while it
    // says not connected. The "connected" flags in other replies are separate from this one.
    QuickBooksViews()
    {
        container.overrideWith(signedInCompanyProvider, [](state::Ref &) {
            AuthCompany company;
            company.userRole = u"owner"_s;
            return std::optional(company);
        });
        answer("GET", u"/quickbooks/status"_s, Json { { "connected", false } });
    }

    QString snackText() const
    {
        // Without a bar the result is an empty string, so a wait can poll this before any message
        // exists; last() must not be called on an empty list.
        const auto bars = window.findChildren<ui::SnackBar *>();
        return bars.isEmpty() ? QString() : bars.last()->message();
    }
    // Must run after the action that asks, since it polls for the confirm button. A timeout ends
    // only this helper: a fatal assertion returns from the function it stands in, which also has
    // to return void.
    void confirmWhenAsked()
    {
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *confirm = window.findChild<ui::Button *>(u"confirmationConfirm"_s);
            return confirm && confirm->isVisible();
        }));
        QTest::mouseClick(window.findChild<ui::Button *>(u"confirmationConfirm"_s), Qt::LeftButton);
    }
    // Static, so that &dollars is a plain function the widgets can take as their amount formatter;
    // 120 becomes "$120.00".
    static QString dollars(double amount) { return u"$"_s + QString::number(amount, 'f', 2); }
};

// Base row for the badge and open-button tests. Those that need another state copy it and change
// the status alone.
QbReconciliationRow unappliedPayment()
{
    QbReconciliationRow row;
    row.entity = u"payment"_s;
    row.localId = u"p1"_s;
    row.status = u"unapplied_in_quickbooks"_s;
    row.severity = u"warning"_s;
    row.quickbooksId = u"88"_s;
    return row;
}

TEST_F(QuickBooksViews, AnAppliedCreditChecksTheProjectAgain)
{
    answer("POST", u"/payments/p1/export-quickbooks"_s, Json::object());
    answer("GET", u"/projects/9/quickbooks/reconciliation"_s, Json { { "connected", true } });
    auto *badge = new QbCheckBadge(container, unappliedPayment(), u"9"_s, &dollars, &window);
    badge->show();
    QTest::mouseClick(badge->findChild<ui::Button *>(u"qbApplyCredit"_s), Qt::LeftButton);
    confirmWhenAsked();
    // A reconciliation read counts only with refresh=1, so an ordinary read of the same path would
    // not satisfy the wait.
    const auto checkedAgain = [this] {
        return std::any_of(server.requests().cbegin(), server.requests().cend(), [](const auto &r) {
            return r.path.endsWith(u"/reconciliation"_s)
                && r.query.queryItemValue(u"refresh"_s) == u"1"_s;
        });
    };
    // Both halves are needed: the request is recorded before its reply has been handled, and
    // isApplying() alone could be false before the work starts.
    ASSERT_TRUE(testsupport::waitUntil([&] { return checkedAgain() && !badge->isApplying(); }));
    EXPECT_EQ(countOf("POST", u"/payments/p1/export-quickbooks"_s), 1);
    EXPECT_EQ(snackText(), u"Credit applied to the invoice in QuickBooks"_s);
}

TEST_F(QuickBooksViews, AFailedCreditSaysSoAndChecksNothing)
{
    refuse("POST", u"/payments/p1/export-quickbooks"_s, 422, "QuickBooks refused the payment.");
    auto *badge = new QbCheckBadge(container, unappliedPayment(), u"9"_s, &dollars, &window);
    badge->show();
    // Called directly instead of through the button, and the confirmation still has to be answered
    // before the POST goes out.
    badge->applyCredit();
    confirmWhenAsked();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return snackText() == u"QuickBooks refused the payment."_s;
    })) << snackText().toStdString();
    // Read straight after the message shows, with no further wait: by then the badge must have
    // left its busy state and offer the credit again.
    EXPECT_FALSE(badge->isApplying());
    EXPECT_TRUE(badge->findChild<ui::Button *>(u"qbApplyCredit"_s)->isEnabled());
    EXPECT_EQ(countOf("GET", u"/projects/9/quickbooks/reconciliation"_s), 0);
}

// Both rows keep quickbooksId "88", so the id does not decide whether the button opens;
// missing_in_quickbooks against in_sync does.
TEST_F(QuickBooksViews, ADocumentQuickBooksDoesNotHoldOnlyExplains)
{
    QbReconciliationRow deleted = unappliedPayment();
    deleted.status = u"missing_in_quickbooks"_s;
    QbOpenButton missing(container, deleted, &window);
    EXPECT_FALSE(missing.opens());
    EXPECT_EQ(missing.toolTip(), u"Deleted in QuickBooks · Use Sync to send it to QuickBooks"_s);
    QbReconciliationRow held = unappliedPayment();
    held.status = u"in_sync"_s;
    QbOpenButton open(container, held, &window);
    EXPECT_TRUE(open.opens());
    EXPECT_EQ(open.toolTip(), u"View on QuickBooks"_s);
}

// Leaves inApp and voided at their defaults, which the import tests rely on as an importable
// document.
QbOnlyRow document(const char *entity, const char *id)
{
    QbOnlyRow row;
    row.qbEntity = QString::fromLatin1(entity);
    row.quickbooksId = QString::fromLatin1(id);
    row.amount = 120;
    return row;
}

TEST_F(QuickBooksViews, EachDocumentIsImportedOnceAtATime)
{
    // The 300 ms delay keeps the first import in flight while the repeated call arrives. script()
    // takes the full path with /api/v1, whereas countOf() names the same request without it.
    server.script("POST", u"/api/v1/projects/9/quickbooks/import"_s,
        testsupport::ScriptedReply::json(200, Json { { "success", true } }).withDelay(300));
    QbOnlySection section(container, u"9"_s,
        { document("SalesReceipt", "71"), document("Invoice", "72") }, &dollars, &window);
    // Three calls give two POSTs: the second "71" is dropped because that id is busy, while "72"
    // goes out since the guard is kept for each document and not for the whole section.
    section.importRow(document("SalesReceipt", "71"));
    section.importRow(document("SalesReceipt", "71"));
    section.importRow(document("Invoice", "72"));
    EXPECT_TRUE(section.isImporting(u"71"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !section.isImporting(u"71"_s) && !section.isImporting(u"72"_s); }));
    ASSERT_EQ(countOf("POST", u"/projects/9/quickbooks/import"_s), 2);
    // "SalesReceipt" is sent in lower case. Taking the first recorded request also requires that
    // the section sent nothing else before the import.
    EXPECT_EQ(server.requests().first().json().dump(),
        Json({ { "entity", "salesreceipt" }, { "quickbooks_id", "71" } }).dump());
    EXPECT_EQ(snackText(), u"Imported from QuickBooks"_s);
}

TEST_F(QuickBooksViews, AFailedImportLeavesTheDocumentImportable)
{
    refuse("POST", u"/projects/9/quickbooks/import"_s, 500, "boom");
    QbOnlySection section(container, u"9"_s, { document("Invoice", "72") }, &dollars, &window);
    section.importRow(document("Invoice", "72"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !section.isImporting(u"72"_s); }));
    // The server's own "boom" is not shown here, unlike the 422 text of a refused credit; a fixed
    // sentence takes its place.
    EXPECT_EQ(snackText(), u"Could not import from QuickBooks"_s);
    // The busy flag may clear before the row is redrawn, so queued work runs before the button is
    // looked up.
    testsupport::runQueuedWork();
    EXPECT_TRUE(section.findChild<ui::IconButton *>(u"qbDocImport"_s)->isEnabled());
}

TEST_F(QuickBooksViews, HeldAndVoidedDocumentsOfferNoImport)
{
    QbOnlyRow held = document("Invoice", "72");
    held.inApp = true;
    held.localNumber = u"INV-0003"_s;
    QbOnlyRow voided = document("Estimate", "73");
    voided.voided = true;
    QbOnlySection section(container, u"9"_s, { held, voided }, &dollars, &window);
    // Either flag alone takes the import button away, yet both rows keep their open button: two
    // rows, no import, two opens.
    EXPECT_EQ(section.findChildren<ui::IconButton *>(u"qbDocImport"_s).size(), 0);
    EXPECT_EQ(section.findChildren<ui::IconButton *>(u"qbDocOpen"_s).size(), 2);
    EXPECT_EQ(section.findChild<QLabel *>(u"qbDocInApp"_s)->text(), u"In the app · INV-0003"_s);
}

// One reply of the customer-documents request and the note it leads to. From status 400 up the
// reply field is ignored, and name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct CustomerDocsCase {
    const char *name;
    int status;
    Json reply;
    const char *note; // "" when the documents are listed
};

class CustomerDocs : public QuickBooksViews,
                     public testing::WithParamInterface<CustomerDocsCase> { };

TEST_P(CustomerDocs, TellWhyNothingIsListed)
{
    const CustomerDocsCase &c = GetParam();
    if (c.status >= 400)
        refuse("GET", u"/projects/9/quickbooks/customer-documents"_s, c.status, "down");
    else
        answer("GET", u"/projects/9/quickbooks/customer-documents"_s, c.reply);
    auto *dialog = new QbCustomerDocsDialog(container, u"9"_s, &dollars, &window);
    dialog->open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog->isLoading(); }));
    testsupport::runQueuedWork();
    auto *note = dialog->findChild<QLabel *>(u"qbCustomerDocsNote"_s);
    // An empty note switches the expectation: row "72" must then exist. With a note, the same row
    // must be absent, so a message never stands beside listed documents.
    if (*c.note) {
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text(), QString::fromUtf8(c.note));
        EXPECT_FALSE(dialog->findChild<QWidget *>(u"qbDocRow_72"_s));
    } else {
        EXPECT_TRUE(dialog->findChild<QWidget *>(u"qbDocRow_72"_s));
    }
    delete dialog;
}

// A linked customer with one document. Its id "72" has to match the qbDocRow_72 looked up above
// and the row imported below.
Json documents(bool unreachable = false)
{
    return Json { { "connected", true }, { "client_linked", true },
        { "quickbooks_unreachable", unreachable },
        { "documents",
            Json::array({ { { "qb_entity", "Invoice" }, { "quickbooks_id", "72" },
                { "amount", 90 } } }) } };
}

// The replies also fix what absent fields mean: "notLinked" leaves out client_linked, which counts
// as not linked, and "none" leaves out documents, which counts as an empty list.
INSTANTIATE_TEST_SUITE_P(QuickBooks, CustomerDocs,
    testing::Values(CustomerDocsCase { "failed", 503, Json::object(),
                        "Could not read QuickBooks — showing the app side only" },
        CustomerDocsCase {
            "notConnected", 200, Json { { "connected", false } }, "QuickBooks is not connected" },
        CustomerDocsCase { "notLinked", 200,
            Json { { "connected", true }, { "quickbooks_unreachable", false } },
            "The client is not linked to a QuickBooks customer" },
        CustomerDocsCase { "none", 200, Json { { "connected", true }, { "client_linked", true } },
            "QuickBooks has no documents for this customer" },
        CustomerDocsCase { "listed", 200, documents(), "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksViews, AnImportFromTheCustomersListLoadsItAgain)
{
    answer("GET", u"/projects/9/quickbooks/customer-documents"_s, documents());
    answer("POST", u"/projects/9/quickbooks/import"_s, Json::object());
    auto *dialog = new QbCustomerDocsDialog(container, u"9"_s, &dollars, &window);
    dialog->open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog->isLoading(); }));
    dialog->importRow(document("Invoice", "72"));
    // The first read comes from open(), the second from the finished import. The count reaches 2
    // as soon as the second request is recorded, so isLoading() has to be checked with it.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return countOf("GET", u"/projects/9/quickbooks/customer-documents"_s) == 2
            && !dialog->isLoading();
    }));
    EXPECT_EQ(countOf("POST", u"/projects/9/quickbooks/import"_s), 1);
    delete dialog;
}

// A page in another language than the application's: the section's rows speak the page's.
TEST_F(QuickBooksViews, DocumentRowsReadTheLanguageOfTheirPage)
{
    QWidget page(&window);
    // Set up before the section is built, because the title is read right after construction.
    // Locals are destroyed in reverse order, so section and scope are gone before the page they
    // were given.
    LocalizationScope portuguese(&page, QLocale(QLocale::Portuguese, QLocale::Brazil));
    QbOnlySection section(container, u"9"_s, { document("SalesReceipt", "71") }, &dollars, &page);
    EXPECT_EQ(section.findChild<QLabel *>(u"qbDocTitle"_s)->text(), u"Recibo de venda"_s);
}

} // namespace quickbookscheckviewstest
