/*
 * Checks Invoice from two sides: what its JSON reader accepts, refuses and writes back, and what
 * its derived answers, such as the balance, the governing due date and the overdue state, come to.
 * The usual starting point is one small valid text to which a case adds or replaces keys, so that
 * a case shows just what matters to it. The overdue tests pass in a clock set to a fixed noon and
 * don't depend on the day they run. Tables of named cases feed the parameterised suites, while
 * single tests cover lists, copies and the full round trip.
 */
#include "data/models/billing/invoice.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace invoicetest {

// These nine keys are enough for a successful read, as the minimal case shows. There is no total,
// sent_at or payment plan among them, so a case that depends on one has to add it.
constexpr const char *kInvoice =
    R"({"id":"i1","company_id":"c1","invoice_number":"INV-1",
    "issue_date":"2025-03-01","due_date":"2025-03-31","currency":"USD","status":"sent",
    "created_at":"2025-03-01T10:00:00Z","updated_at":"2025-03-01T10:00:00Z"})";

// The extra text is a run of keys and values without outer braces. It may repeat a key of the
// base: the status and due_date cases rely on the extra value winning.
std::string invoiceJson(const char *extra = "")
{
    return withKeys(kInvoice, extra);
}

// Goes through the real reader, so the derived answers are tested on values that have already been
// converted or defaulted, not on members set by hand.
Invoice invoiceWith(const char *extra)
{
    return Invoice::fromJson(Json::parse(invoiceJson(extra)));
}

class InvoiceRead : public testing::TestWithParam<ReadCase<Invoice>> { };

TEST_P(InvoiceRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// These strings have static storage because the cases below take their c_str(): the buffer of a
// temporary would be gone as soon as the case had been built.
const std::string kMinimal = invoiceJson();
const std::string kTotalText = invoiceJson(R"("total":" 1250.50 ","subtotal":null,"tax":true)");
const std::string kAttachmentsObject = invoiceJson(R"("attachments":{"name":"a"})");
const std::string kAttachmentsMixed
    = invoiceJson(R"("attachments":["x",{"name":"a"},{"name":"b"}])");
const std::string kLinesNull = invoiceJson(R"("line_items":null)");
// Line items are held to more than attachments: a text among the items fails the whole invoice,
// where a text among the attachments is just left out.
const std::string kLineText = invoiceJson(R"("line_items":[{"description":"d"},"x"])");
const std::string kLineFails = invoiceJson(R"("line_items":[{"quantity":1}])");
const std::string kUnknownStatus = invoiceJson(R"("status":"void")");
// A null status ends in the same Argument outcome as an unknown one, whereas an absent currency,
// in the last case below, ends in Missing.
const std::string kStatusMissing = invoiceJson(R"("status":null)");
const std::string kNumberNotText = invoiceJson(R"("invoice_number":1001)");
const std::string kDueNotIso = invoiceJson(R"("due_date":"end of month")");
const std::string kSentNotIso = invoiceJson(R"("sent_at":"yesterday")");
const std::string kSequence = invoiceJson(R"("sequence_number":2.9,"view_count":1e30)");
const std::string kSequenceText = invoiceJson(R"("sequence_number":"2")");
const std::string kParentTotal = invoiceJson(R"("parent_order_total":" 900 ")");
const std::string kParentTotalUnread = invoiceJson(R"("parent_order_total":"0x1F")");
const std::string kStageFails = invoiceJson(R"("project_kanban_stage":{"name":"Lead"})");
// Even an empty list is refused where the stage object belongs, unlike the attachments, where the
// wrong kind of value reads as none.
const std::string kStageList = invoiceJson(R"("project_kanban_stage":[])");
const std::string kCreatorText = invoiceJson(R"("creator":"Ana")");
const std::string kPlanFails
    = invoiceJson(R"("payment_plan":{"frequency":"yearly","total_installments":1})");
const std::string kAccountText = invoiceJson(R"("bill_to_account":"acme")");
const std::string kOverdueText = invoiceJson(R"("is_overdue":"false")");

INSTANTIATE_TEST_SUITE_P(Json, InvoiceRead,
    testing::Values(ReadCase<Invoice> { "minimal", kMinimal.c_str(), Outcome::Value,
                        [](const Invoice &i) {
                            EXPECT_EQ(i.billToType, u"client"_s);
                            EXPECT_EQ(i.source, u"manual"_s);
                            EXPECT_TRUE(i.lineItems.isEmpty());
                            EXPECT_TRUE(i.attachments.isEmpty());
                            EXPECT_EQ(i.viewCount, 0);
                            EXPECT_FALSE(i.isOverdueRaw);
                            EXPECT_FALSE(i.hasGatewayPayments);
                            // Nine keys went in and 56 come out, so unset values are written too.
                            // The round trip at the end carries the same 56 top-level keys; a new
                            // key has to be counted here and added there.
                            EXPECT_EQ(i.toJson().size(), 56U);
                        } },
        ReadCase<Invoice> { "moneyLeniently", kTotalText.c_str(), Outcome::Value,
            [](const Invoice &i) {
                // Money given as text is trimmed and converted, so " 1250.50 " becomes 1250.5,
                // while null and true both count as 0.
                EXPECT_EQ(i.total, 1250.5);
                EXPECT_EQ(i.subtotal, 0);
                EXPECT_EQ(i.tax, 0);
                // The value that could not be understood is kept beside the 0 and written back, so
                // reading and saving an invoice doesn't wipe what the backend sent.
                EXPECT_EQ(i.toJson()["tax"], Json(true));
            } },
        ReadCase<Invoice> { "attachmentsObject", kAttachmentsObject.c_str(), Outcome::Value,
            [](const Invoice &i) { EXPECT_TRUE(i.attachments.isEmpty()); } },
        ReadCase<Invoice> { "attachmentsMixed", kAttachmentsMixed.c_str(), Outcome::Value,
            [](const Invoice &i) {
                // The text "x" is dropped and the two objects move up, which puts "b" at index 1.
                // The assertion must end the check on a wrong size before that index is used.
                ASSERT_EQ(i.attachments.size(), 2);
                EXPECT_EQ(i.attachments[1].at("name"), Json("b"));
            } },
        ReadCase<Invoice> { "linesNull", kLinesNull.c_str(), Outcome::Value,
            [](const Invoice &i) { EXPECT_TRUE(i.lineItems.isEmpty()); } },
        ReadCase<Invoice> { "wholeNumbers", kSequence.c_str(), Outcome::Value,
            [](const Invoice &i) {
                // Fractions are cut off, not rounded: 2.9 gives 2. A number beyond the 64-bit
                // range, here 1e30, stops at the largest qint64; a plain cast of such a double
                // would be undefined behaviour. Numbers sent as text are refused, as sequenceText
                // shows.
                EXPECT_EQ(i.sequenceNumber, 2);
                EXPECT_EQ(i.viewCount, std::numeric_limits<qint64>::max());
            } },
        ReadCase<Invoice> { "parentTotalText", kParentTotal.c_str(), Outcome::Value,
            [](const Invoice &i) { EXPECT_EQ(i.parentOrderTotal, 900.0); } },
        ReadCase<Invoice> { "parentTotalUnread", kParentTotalUnread.c_str(), Outcome::Value,
            [](const Invoice &i) {
                // Being optional, this amount stays unset when its text can't be read, where a
                // total would become 0. Hexadecimal isn't taken as a number, and the text itself
                // survives for writing.
                EXPECT_FALSE(i.parentOrderTotal);
                EXPECT_EQ(i.toJson()["parent_order_total"], Json("0x1F"));
            } },
        ReadCase<Invoice> { "lineText", kLineText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "lineFails", kLineFails.c_str(), Outcome::Missing },
        ReadCase<Invoice> { "unknownStatus", kUnknownStatus.c_str(), Outcome::Argument },
        ReadCase<Invoice> { "statusMissing", kStatusMissing.c_str(), Outcome::Argument },
        ReadCase<Invoice> { "numberNotText", kNumberNotText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "dueNotIso", kDueNotIso.c_str(), Outcome::Format },
        ReadCase<Invoice> { "sentNotIso", kSentNotIso.c_str(), Outcome::Format },
        ReadCase<Invoice> { "sequenceText", kSequenceText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "stageFails", kStageFails.c_str(), Outcome::Missing },
        ReadCase<Invoice> { "stageList", kStageList.c_str(), Outcome::Type },
        ReadCase<Invoice> { "creatorText", kCreatorText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "planFails", kPlanFails.c_str(), Outcome::Argument },
        ReadCase<Invoice> { "accountText", kAccountText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "overdueText", kOverdueText.c_str(), Outcome::Type },
        ReadCase<Invoice> { "currencyMissing",
            R"({"id":"i","company_id":"c","invoice_number":"1","issue_date":"2025-03-01",
            "due_date":"2025-03-31","status":"draft","created_at":"2025-03-01",
            "updated_at":"2025-03-01"})",
            Outcome::Missing }),
    CaseName());

TEST(Invoice, AnUnknownStatusFailsTheWholeList)
{
    // The first record is valid, so the failure can come only from the second. A reader that
    // skipped bad records would return a list of one and fail this test.
    const Json list = Json::array(
        { Json::parse(invoiceJson()), Json::parse(invoiceJson(R"("status":"archived")")) });
    EXPECT_EQ(outcomeOf([&] {
        jsonio::readRecordList<Invoice>(Json { { "data", list } }, "data");
    }),
        Outcome::Argument);
}

struct BalanceCase {
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    const char *json;
    // A positive balance_due is taken as it stands, 300 out of 800. A negative one needs payments
    // beside it: -25 with 825 paid stays -25, but -5 without a total_paid falls back to the total
    // of 800, as does an invoice with no balance at all.
    double balance;
    // Takes both the status paid and an excess of more than a cent: -25 counts when paid but not
    // when sent, and -0.01 is still too little.
    bool overpaid;
    // True for the status sent while sent_at is absent; a sent_at date or another status, such as
    // paid, makes it false.
    bool issuedNotSent;
    // Follows the status, except that an overpaid invoice gets 0xFF9C27B0 in place of the
    // 0xFF4CAF50 of other paid ones.
    std::uint32_t color;
};

class InvoiceBalance : public testing::TestWithParam<BalanceCase> { };

TEST_P(InvoiceBalance, FollowsTheBackendsBalanceAndPayments)
{
    const Invoice invoice = invoiceWith(GetParam().json);
    // Doubles can be compared exactly here because the backend's number is handed on untouched.
    // Working it out again would fail the aCentOver case, since 800 - 800.01 in doubles is not
    // quite -0.01.
    EXPECT_EQ(invoice.balanceDue(), GetParam().balance);
    EXPECT_EQ(invoice.isOverpaid(), GetParam().overpaid);
    EXPECT_EQ(invoice.isIssuedNotSent(), GetParam().issuedNotSent);
    EXPECT_EQ(invoice.statusColor(), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Money, InvoiceBalance,
    testing::Values(
        BalanceCase { "neitherBalanceNorPayments", R"("total":800)", 800, false, true, 0xFF2196F3 },
        BalanceCase { "sentAndMailed", R"("total":800,"sent_at":"2025-03-02")", 800, false, false,
            0xFF2196F3 },
        BalanceCase { "positiveBalance",
            R"("total":800,"balance_due":300,"status":"partially_paid")", 300, false, false,
            0xFFFFC107 },
        BalanceCase { "settled", R"("total":800,"balance_due":0,"total_paid":800,"status":"paid")",
            0, false, false, 0xFF4CAF50 },
        BalanceCase { "overpaid",
            R"("total":800,"balance_due":-25,"total_paid":825,"status":"paid")", -25, true, false,
            0xFF9C27B0 },
        BalanceCase { "overpaidButSent",
            R"("total":800,"balance_due":-25,"total_paid":825,"status":"sent")", -25, false, true,
            0xFF2196F3 },
        BalanceCase { "aCentOver",
            R"("total":800,"balance_due":-0.01,"total_paid":800.01,"status":"paid")", -0.01, false,
            false, 0xFF4CAF50 },
        BalanceCase { "halfACentOver",
            R"("total":800,"balance_due":-0.005,"total_paid":800,"status":"paid")", -0.005, false,
            false, 0xFF4CAF50 },
        BalanceCase { "negativeWithoutPayments", R"("total":800,"balance_due":-5,"status":"paid")",
            800, false, false, 0xFF4CAF50 },
        BalanceCase { "cancelled", R"("status":"cancelled")", 0, false, false, 0xFFF44336 }),
    CaseName());

// Instalments due 1 March (paid), 1 April (pending) and 1 May (overdue) of
// 2025.
std::string planWith(const char *aprilStatus, const char *mayStatus)
{
    // Each instalment carries the same number 1, so only its due date and status tell it apart
    // from the others.
    auto installment = [](const char *due, const char *status) {
        return std::string(R"({"installment_number":1,"due_date":")") + due + R"(","status":")"
            + status + R"(","created_at":"2025-01-01","updated_at":"2025-01-01"})";
    };
    // May is listed first on purpose of the test: taking the first unpaid entry in list order
    // would give 1 May where 1 April is expected. The result has no outer braces, as invoiceJson
    // needs.
    return std::string(
               R"("payment_plan":{"total_installments":3,"frequency":"monthly",
        "start_date":"2025-03-01","status":"active","created_at":"2025-01-01",
        "updated_at":"2025-01-01","installments":[)")
        + installment("2025-05-01", mayStatus) + "," + installment("2025-03-01", "paid") + ","
        + installment("2025-04-01", aprilStatus) + "]}";
}

struct DueCase {
    const char *name;
    // An owned string, not a pointer as in BalanceCase, because planWith returns a temporary that
    // would be gone before the test runs.
    std::string extra;
    const char *governing;
};

class InvoiceGoverningDueDate : public testing::TestWithParam<DueCase> { };

TEST_P(InvoiceGoverningDueDate, IsTheEarliestUnpaidInstalmentElseTheInvoicesOwn)
{
    // Both sides go through date parsing from text, so the expected value can be written as a
    // plain date.
    EXPECT_EQ(invoiceWith(GetParam().extra.c_str()).governingDueDate(),
        DateTime::parse(QString::fromUtf8(GetParam().governing)));
}

// With April paid, the overdue May instalment governs, so overdue counts as unpaid. Once all are
// paid, or the plan holds no instalments, the answer is the invoice's own 2025-03-31 again.
INSTANTIATE_TEST_SUITE_P(Plans, InvoiceGoverningDueDate,
    testing::Values(DueCase { "noPlan", "", "2025-03-31" },
        DueCase { "earliestUnpaid", planWith("pending", "overdue"), "2025-04-01" },
        DueCase { "overdueCounts", planWith("paid", "overdue"), "2025-05-01" },
        DueCase { "allPaid", planWith("paid", "paid"), "2025-03-31" },
        DueCase { "noInstalments",
            R"("payment_plan":{"total_installments":0,"frequency":"custom",
            "start_date":"2025-03-01","status":"active","created_at":"2025-01-01",
            "updated_at":"2025-01-01"})",
            "2025-03-31" }),
    [](const auto &info) { return std::string(info.param.name); });

// The clock stands at 2025-03-10 12:00 local time.
ManualClock noonOfTheTenth()
{
    return ManualClock(QDateTime(QDate(2025, 3, 10), QTime(12, 0)));
}

struct DaysCase {
    const char *name;
    // A negative value puts the due instant ahead of the clock: -36 adds 129600 seconds to now.
    int hoursAgo;
    // Whole days of 24 hours, cut towards zero on both sides: 36 hours late is 1, 36 hours early
    // is -1, and 23 hours either way is 0. Rounding down would turn the early cases into -2 and
    // -1.
    qint64 days;
};

class InvoiceDaysOverdue : public testing::TestWithParam<DaysCase> { };

TEST_P(InvoiceDaysOverdue, CountsWholeDaysFromTheDueInstant)
{
    const ManualClock clock = noonOfTheTenth();
    // Converted to UTC before formatting so that the ISO text ends in Z and names one instant; Qt
    // writes local time without an offset.
    const QString due
        = clock.now().toUTC().addSecs(-3600 * GetParam().hoursAgo).toString(Qt::ISODate);
    Json json = Json::parse(invoiceJson());
    json["due_date"] = due;
    EXPECT_EQ(Invoice::fromJson(json).daysOverdue(clock), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(Clock, InvoiceDaysOverdue,
    testing::Values(DaysCase { "twentyThreeHoursAgo", 23, 0 },
        DaysCase { "thirtySixHoursAgo", 36, 1 }, DaysCase { "fortyNineHoursAgo", 49, 2 },
        DaysCase { "thirtySixHoursAhead", -36, -1 }, DaysCase { "twentyThreeHoursAhead", -23, 0 }),
    CaseName());

struct OverdueCase {
    const char *name;
    const char *extra;
    // A backend flag decides alone, in both directions: false clears an invoice a month late, and
    // true marks one that is paid and not yet due. Without the flag, paid and cancelled invoices
    // are never overdue.
    bool overdue;
};

class InvoiceOverdue : public testing::TestWithParam<OverdueCase> { };

TEST_P(InvoiceOverdue, ComparesCalendarDaysUnlessTheBackendSays)
{
    // Noon separates comparing days from comparing instants: the 10th has long begun, yet an
    // invoice due on the 10th is not overdue, whatever its time of day.
    EXPECT_EQ(invoiceWith(GetParam().extra).isOverdue(noonOfTheTenth()), GetParam().overdue);
}

INSTANTIATE_TEST_SUITE_P(Clock, InvoiceOverdue,
    testing::Values(OverdueCase { "dueYesterday", R"("due_date":"2025-03-09")", true },
        OverdueCase { "dueToday", R"("due_date":"2025-03-10")", false },
        OverdueCase { "dueTodayLate", R"("due_date":"2025-03-10T23:59:00")", false },
        OverdueCase { "dueTomorrow", R"("due_date":"2025-03-11")", false },
        OverdueCase { "backendSaysNo", R"("due_date":"2025-02-10","is_overdue":false)", false },
        OverdueCase { "backendSaysYes",
            R"("due_date":"2025-04-10","is_overdue":true,"status":"paid")", true },
        OverdueCase { "paid", R"("due_date":"2025-02-10","status":"paid")", false },
        OverdueCase { "cancelled", R"("due_date":"2025-02-10","status":"cancelled")", false }),
    CaseName());

struct QuickBooksCase {
    const char *name;
    const char *extra;
    // Needs the QuickBooks id as well as the status synced; the status alone leaves it false
    // without making it a failure.
    bool synced;
    bool failed;
    // Needs the source quickbooks and no project: an imported invoice that has been given a
    // project_id no longer counts.
    bool quickBooksOnly;
};

class InvoiceQuickBooks : public testing::TestWithParam<QuickBooksCase> { };

TEST_P(InvoiceQuickBooks, ReadsTheSyncStateAndTheSource)
{
    const Invoice invoice = invoiceWith(GetParam().extra);
    EXPECT_EQ(invoice.isSyncedToQuickBooks(), GetParam().synced);
    EXPECT_EQ(invoice.hasFailedQuickBooksSync(), GetParam().failed);
    EXPECT_EQ(invoice.isQuickBooksOnly(), GetParam().quickBooksOnly);
}

INSTANTIATE_TEST_SUITE_P(States, InvoiceQuickBooks,
    testing::Values(QuickBooksCase { "synced",
                        R"("quickbooks_invoice_id":"77","quickbooks_sync_status":"synced")", true,
                        false, false },
        QuickBooksCase {
            "syncedWithoutId", R"("quickbooks_sync_status":"synced")", false, false, false },
        QuickBooksCase { "failed", R"("quickbooks_sync_status":"failed")", false, true, false },
        QuickBooksCase { "imported", R"("source":"quickbooks")", false, false, true },
        QuickBooksCase { "importedWithProject", R"("source":"quickbooks","project_id":"p")", false,
            false, false }),
    CaseName());

TEST(Invoice, StageColourIsTheStagesElseGrey)
{
    EXPECT_EQ(invoiceWith("").projectStageColor(), 0xFF9E9E9EU);
    const Invoice staged = invoiceWith(R"("project_kanban_stage":{"id":"s","company_id":"c",
        "name":"Lead","slug":"lead","color_hex":"#112233"})");
    // The stage is optional, so its presence has to be settled before the next line dereferences
    // it.
    ASSERT_TRUE(staged.projectKanbanStage);
    EXPECT_EQ(staged.projectStageColor(), staged.projectKanbanStage->color());
}

TEST(Invoice, ACopyGivenATotalWritesItInPlaceOfTheUnreadText)
{
    // Neither text can be read as an amount, since "12,50" has a decimal comma, so the invoice
    // keeps both for writing.
    const Invoice invoice = invoiceWith(R"("total":"12,50","subtotal":"n/a")");
    const Json written = invoice.copyWith([](Invoice &i) { i.total = 12.5; }).toJson();
    // The number set on the copy must win over the kept "12,50"; otherwise the edit would be lost
    // on saving. The subtotal was not touched, so its text stays.
    EXPECT_EQ(written["total"], Json(12.5));
    EXPECT_EQ(written["subtotal"], Json("n/a"));
}

TEST(Invoice, WritesEveryKeyAndReadsBackEqual)
{
    // Several values are picked because they are easy to lose: a parent total that stays text, an
    // issue date without a zone beside a due date with one, and a view time with microseconds,
    // finer than the milliseconds a QDateTime holds.
    expectRoundTrip<Invoice>(R"({"id":"i1","company_id":"c1","client_id":"cl",
        "client_name":"Ana","client_email":null,"client_avatar_url":null,
        "bill_to_type":"account","bill_to_account_id":"a","bill_to_account":{"name":"Acme"},
        "account_name":"Acme","project_id":"p","project_name":"Kitchen","project_code":"K-1",
        "project_kanban_stage":{"id":"s","company_id":"c1","name":"Lead","slug":"lead"},
        "project_stage_label":"Lead","order_id":"o","order_number":"O-1",
        "salesperson_name":"Bo","sequence_number":2,"invoice_type":"deposit",
        "parent_order_total":"9.000,00","invoice_number":"INV-1","po_number":null,
        "issue_date":"2025-03-01T00:00:00.000","due_date":"2025-03-31T00:00:00.000Z",
        "subtotal":100,"tax":8.875,"discount_amount":0,"total":108.875,"tax_inclusive":false,
        "currency":"USD",
        "status":"partially_paid","line_items":[{"description":"Oak","quantity":1,
        "unit_price":100,"total":100,"unit":"each","area_name":null,"hidden_on_quote":false,
        "tax_category":"material","is_taxable":true}],"notes":null,"terms":"Net 30",
        "attachments":[{"name":"a.pdf","url":"u"}],"sent_at":"2025-03-02T00:00:00.000Z",
        "paid_at":null,"first_viewed_at":null,"last_viewed_at":"2025-03-03T00:00:00.123456Z",
        "view_count":3,"created_at":"2025-03-01T00:00:00.000Z",
        "updated_at":"2025-03-01T00:00:00.000Z","deleted_at":null,"total_paid":50,
        "balance_due":58.875,"is_overdue":false,"payment_plan":null,"payment_url":"https://p",
        "quickbooks_invoice_id":"77","quickbooks_sync_status":"synced",
        "quickbooks_last_synced_at":null,"has_gateway_payments":true,"created_by":5,
        "creator":{"id":5,"name":"Bo","email":"bo@shop.com"},"source":"manual"})");
}

} // namespace invoicetest
