#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/company/shop_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/quotes/quote_workflow_settings.h"
#include "data/repositories/company/settings_repository.h"

#include "support/case_call.h"
#include "support/wait.h"

#include "http/failure.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The repositories against the stand-in: what they save is what the server keeps and computes.
namespace repositoriesendtoend {

using backendtest::Json;

// The datasource and the repository are built on the same live client, so they talk to one server
// on behalf of one company.
class RepositoriesEndToEnd : public backendtest::LiveClientTest {
protected:
    BillingDatasource billing { live };
    SettingsRepository settings { live };
};

// The sums build on each other: 1000 less a payment of 400 leaves 600, and a refund of 100 brings
// the paid sum to 300 and the balance to 700. A step added in between changes the numbers after
// it.
TEST_F(RepositoriesEndToEnd, APaymentSettlesTheInvoiceItIsRecordedAgainst)
{
    const Invoice created
        = awaitTask(billing.createInvoice(Json { { "status", "sent" }, { "total", 1000 },
            { "currency", "EUR" }, { "issue_date", "2026-06-01" }, { "due_date", "2026-07-01" } }));
    // No number was sent, so one that is present came from the server.
    EXPECT_FALSE(created.invoiceNumber.isEmpty());

    const Payment payment = awaitTask(billing.createPayment(Json {
        { "invoice_id", created.id.toStdString() }, { "amount", 400 }, { "payment_method", "Cash" },
        { "payment_date", "2026-06-02" }, { "status", "completed" } }));
    // Fetched again, because the invoice returned on creation is a value from before the payment
    // and still has nothing paid.
    Invoice invoice = awaitTask(billing.getInvoice(created.id));
    EXPECT_DOUBLE_EQ(invoice.totalPaid, 400);
    EXPECT_DOUBLE_EQ(invoice.balanceDue(), 600);
    EXPECT_EQ(awaitTask(billing.getInvoicePayments(created.id)).size(), 1);

    // More than the balance is refused, and the refusal arrives typed.
    try {
        awaitTask(billing.createPayment(Json { { "invoice_id", created.id.toStdString() },
            { "amount", 601 }, { "payment_method", "Cash" }, { "payment_date", "2026-06-02" },
            { "status", "completed" } }));
        // FAIL records the failure and returns from the test; it does not throw by default, so the
        // handler below does not mistake it for the refusal.
        FAIL() << "an overpayment was taken";
    } catch (const AppException &refused) {
        EXPECT_EQ(refused.statusCode(), 422);
    }

    // Only part of the 400 is given back. The totals read afterwards also show that the refused
    // 601 left no trace on the invoice.
    awaitTask(billing.refundPayment(payment.id, 100));
    invoice = awaitTask(billing.getInvoice(created.id));
    EXPECT_DOUBLE_EQ(invoice.totalPaid, 300);
    EXPECT_DOUBLE_EQ(invoice.balanceDue(), 700);
}

TEST_F(RepositoriesEndToEnd, SettingsAreSavedAndReadBack)
{
    // A section never saved reads as its default.
    EXPECT_EQ(awaitTask(settings.getQuoteWorkflowSettings(companyId)).approverRoles,
        (QStringList { u"owner"_s, u"admin"_s }));

    QuoteWorkflowSettings workflow;
    workflow.approvalRequired = true;
    workflow.minAmountForApproval = 2500;
    awaitTask(settings.updateQuoteWorkflowSettings(companyId, workflow));
    // The whole value is compared, so the fields left untouched above have to survive the round
    // trip as well as the two that were set.
    EXPECT_EQ(awaitTask(settings.getQuoteWorkflowSettings(companyId)), workflow);

    CalendarSettings calendar = CalendarSettings::defaults();
    calendar.timeSlotDuration = 45;
    // This update takes JSON and returns what was stored; both that answer and a separate read
    // have to show the 45 minutes.
    const CalendarSettings stored
        = awaitTask(settings.updateCalendarSettings(companyId, calendar.toJson()));
    EXPECT_EQ(stored.timeSlotDuration, 45);
    EXPECT_EQ(awaitTask(settings.getCalendarSettings(companyId)).timeSlotDuration, 45);

    // No value is compared here: the test asks that both calls complete, since an exception from
    // either would fail it. A holiday is removed by its date, not by an id.
    awaitTask(settings.addHoliday(
        companyId, Holiday::fromJson({ { "date", "2026-12-25" }, { "name", "Christmas" } })));
    awaitTask(settings.removeHoliday(companyId, u"2026-12-25"_s));
}

// What the company's screens read before anything was saved: each section's defaults.
struct UnsavedSection {
    const char *name;
    testsupport::CaseCall<void(SettingsRepository &, const QString &)> expectDefaults;
};

TEST_F(RepositoriesEndToEnd, EverySectionNeverSavedReadsAsItsDefaults)
{
    // The shop's defaults are spelled out value by value, with two shifts that meet at 14:00, so a
    // change of the server's defaults has to be repeated here.
    ShopSettings shop;
    shop.capacity = { .dailyJobs = 5, .weeklyJobs = 25, .concurrentFabrications = 3 };
    shop.shifts
        = { { u"Manhã"_s, u"06:00"_s, u"14:00"_s }, { u"Tarde"_s, u"14:00"_s, u"22:00"_s } };
    const std::vector<UnsavedSection> sections {
        { "calendar",
            [](SettingsRepository &repository, const QString &company) {
                EXPECT_EQ(awaitTask(repository.getCalendarSettings(company)),
                    CalendarSettings::defaults());
            } },
        { "job workflow",
            [](SettingsRepository &repository, const QString &company) {
                EXPECT_EQ(
                    awaitTask(repository.getJobWorkflowSettings(company)), JobWorkflowSettings {});
            } },
        { "shop",
            [shop](SettingsRepository &repository, const QString &company) {
                EXPECT_EQ(awaitTask(repository.getShopSettings(company)), shop);
            } },
        { "card styles",
            [](SettingsRepository &repository, const QString &company) {
                EXPECT_TRUE(awaitTask(repository.getKanbanCardStyles(company)).isEmpty());
            } },
        { "notifications",
            [](SettingsRepository &repository, const QString &company) {
                // Not const on purpose of the lookups: on a mutable JSON object a missing key
                // reads as null, which differs from the expected value and fails the check,
                // whereas on a const one the lookup has no defined result.
                Json read = awaitTask(repository.getNotificationSettings(company));
                EXPECT_EQ(read["payment_received"]["enabled"], false);
                EXPECT_EQ(read["client_activity_reminders"], true);
            } },
        { "onboarding",
            [](SettingsRepository &repository, const QString &company) {
                Json read = awaitTask(repository.getOnboardingSettings(company));
                EXPECT_EQ(read["setup_checklist_dismissed"], false);
                EXPECT_EQ(read["setup_checklist_dismissed_items"], Json::array());
            } },
    };
    for (const UnsavedSection &section : sections) {
        SCOPED_TRACE(section.name);
        // Caught per section, so one that cannot be read is reported under its name and the
        // remaining ones are still checked.
        try {
            section.expectDefaults(settings, companyId);
        } catch (const AppException &failure) {
            ADD_FAILURE() << failure.message().toStdString();
        }
    }
}

// Adding a holiday is the first write to this calendar. It must not leave a section that holds the
// holiday alone, so the working hours are compared with the defaults afterwards.
TEST_F(RepositoriesEndToEnd, AHolidayOfANeverSavedCalendarKeepsItsDefaults)
{
    awaitTask(settings.addHoliday(
        companyId, Holiday::fromJson({ { "date", "2026-12-25" }, { "name", "Christmas" } })));
    const CalendarSettings read = awaitTask(settings.getCalendarSettings(companyId));
    ASSERT_EQ(read.holidays.size(), 1);
    EXPECT_EQ(read.workHours, CalendarSettings::defaults().workHours);
}

TEST_F(RepositoriesEndToEnd, KanbanStylesAreStoredAsStylesAndReadAsCardFieldStyles)
{
    KanbanFieldStyle large;
    large.sizeScale = u"large"_s;
    large.colorHex = u"#112233"_s;
    TextKeyMap<KanbanFieldStyle> styles;
    styles.insert(u"client_name"_s, large);

    // Both the update's answer and a later read must equal the map that was sent, including the
    // style fields that were left at their initial values.
    const auto saved = awaitTask(settings.updateKanbanCardStyles(companyId, styles));
    EXPECT_EQ(saved, styles);
    EXPECT_EQ(awaitTask(settings.getKanbanCardStyles(companyId)), styles);
}

TEST_F(RepositoriesEndToEnd, AnotherCompanysSettingsAreOutOfReach)
{
    // The second company is made on the same backend, and its owner's token serves only to learn
    // the company's id; the read below still goes through the first owner's repository.
    const QString other = backend.ownerWithCompany(u"other@shop.test"_s, u"Pine Works"_s);
    const QString otherCompany = backend.companyId(other);
    try {
        awaitTask(settings.getCalendarSettings(otherCompany));
        FAIL() << "another company's settings were read";
    } catch (const AppException &refused) {
        // Only the start of the message is compared, so the reason after the colon may vary.
        EXPECT_TRUE(refused.message().startsWith(u"Failed to load calendar settings: "_s));
    }
}

class FieldWorkEndToEnd : public backendtest::LiveClientTest {
protected:
    // The activities need a project to belong to. It is made in the constructor, before any SetUp
    // runs, so the base class has to have the backend and ownerToken ready by the end of its own
    // constructor.
    FieldWorkEndToEnd()
    {
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    // Added directly on the backend, with the same project and assignee each time, so two
    // activities of a test differ only in date and time. The assignee is sent as a number while
    // ids are otherwise handled as text, hence toInt.
    QString addActivity(const char *date, const char *time)
    {
        const Json fields { { "project_id", project.toStdString() }, { "type", "installation" },
            { "status", "scheduled" }, { "scheduled_date", date }, { "scheduled_time", time },
            { "assigned_to", backend.userId(ownerToken).toInt() } };
        return QString::fromStdString(backend.json("POST", u"/activities"_s, fields, ownerToken)
                                          .data()["id"]
                                          .get<std::string>());
    }

    CalendarDatasource calendar { live };
    QString project;
};

// The steps follow one another: travel, check-in, pause, resume, check-out. The extra resume at
// the end comes after check-out, when nothing is paused any more, and has to be refused.
TEST_F(FieldWorkEndToEnd, AVisitCountsTheTimeItWasPaused)
{
    const QString visit = addActivity("2026-03-02", "09:00");
    awaitTask(calendar.postActivityAction(visit, u"travel"_s, Json::object()));
    awaitTask(calendar.postActivityAction(
        visit, u"check-in"_s, Json { { "latitude", -23.55 }, { "longitude", -46.63 } }));
    awaitTask(calendar.postActivityAction(visit, u"pause"_s, Json::object()));
    // The pause is counted in whole seconds, so the wait goes a little past one. The check asks
    // for at least 1 because a slow machine can make the pause longer.
    QTest::qWait(1100);
    awaitTask(calendar.postActivityAction(visit, u"resume"_s, Json::object()));
    // No sign-off was given in this visit, so the check-out says that it is skipped.
    awaitTask(
        calendar.postActivityAction(visit, u"check-out"_s, Json { { "skip_sign_off", true } }));
    const Json done = backend.get(u"/activities/"_s + visit, ownerToken).data();
    EXPECT_GE(done["total_paused_seconds"].get<int>(), 1);

    // A step out of order is refused, and the refusal reaches the caller as the server sent it.
    EXPECT_THROW(
        awaitTask(calendar.postActivityAction(visit, u"resume"_s, Json::object())), http::Failure);
}

// The first visit would move by two days, from 2 to 4 March. That is still before the follower on
// 5 March, so the two do not collide; preserve_gaps is what brings the follower into the plan.
TEST_F(FieldWorkEndToEnd, ACascadeDryRunPlansAndMovesNothing)
{
    const QString moved = addActivity("2026-03-02", "09:00");
    const QString follower = addActivity("2026-03-05", "10:00");

    const CascadePlan plan = awaitTask(calendar.rescheduleCascade(
        moved, { .newDate = u"2026-03-04"_s, .mode = u"preserve_gaps"_s, .dryRun = true }));

    // An assertion and not an expectation, because taking the first element of an empty list is
    // invalid.
    ASSERT_EQ(plan.changes.size(), 1);
    EXPECT_EQ(plan.changes.first().id, follower);
    // Read from the server after the plan was returned: the old date shows that the planned change
    // was not carried out.
    EXPECT_EQ(backend.get(u"/activities/"_s + follower, ownerToken).data()["scheduled_date"],
        "2026-03-05");
}

} // namespace repositoriesendtoend
