/*
 * Runs read calls of the program's data sources against a live backend and fails when one of them
 * throws. Two tests hand a table of labelled calls to the fixture, which makes them in turn with
 * the same clients and company and reports each exception under its label. The values read are
 * dropped there, so an empty list or an absent setting passes as long as it can be read. The
 * QuickBooks table runs only after consent has been given, because its reads need a connection.
 * The last test follows one phone number through request, confirmation and removal, taking the
 * code from the backend's log.
 */
#include "consent_page.h"
#include "live_client.h"

#include "data/datasources/accounting/commission_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/administration/api_token_datasource.h"
#include "data/datasources/administration/audit_log_datasource.h"
#include "data/datasources/administration/email_log_datasource.h"
#include "data/datasources/administration/webhooks_datasource.h"
#include "data/datasources/billing/payment_gateway_datasource.h"
#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/datasources/calendar/calendar_feed_datasource.h"
#include "data/datasources/clients/lead_source_datasource.h"
#include "data/datasources/company/company_datasource.h"
#include "data/datasources/company/department_datasource.h"
#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/messaging/changelog_interactions_datasource.h"
#include "data/datasources/messaging/chat_widget_settings_datasource.h"
#include "data/datasources/messaging/settings_datasource.h"
#include "data/datasources/messaging/widget_block_datasource.h"
#include "data/datasources/projects/reminders_datasource.h"
#include "data/datasources/quotes/document_template_datasource.h"
#include "data/datasources/reports/analytics_datasource.h"
#include "data/models/accounting/commission_payable.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/tax_rate.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/sales_tax_report.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <exception>
#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// What the settings, integration and report pages of a new company read first, through the
// program's own data sources, against the stand-in: each reply has the shape its reader takes.
namespace firstreadslivetest {

using Api = std::shared_ptr<ApiClient>;
using Raw = std::shared_ptr<http::Client>;

// One row of a table. Both clients and the company are passed to each row, so that rows built on
// either kind of client share one signature; a lambda leaves unnamed what it does not use.
struct FirstRead {
    // Printed before the error text, and the only thing that tells which row failed. It is a label
    // and need not match the method called: "emailLook" calls getEmailSettings.
    const char *name;
    // Returns nothing, so a row can report trouble only by throwing.
    std::function<void(const Api &, const Raw &, const QString &company)> read;
};

class FirstReadsLive : public backendtest::LiveClientTest {
protected:
    // Goes through the rows in table order and waits for each before starting the next, so
    // requests of two rows never overlap.
    void readEach(const std::vector<FirstRead> &reads)
    {
        // Made once per table, so its rows share one client and whatever state that client holds.
        const Api api = apiClient();
        for (const FirstRead &each : reads) {
            // The try stands inside the loop so that a row that throws does not keep the rows
            // after it from running: with three broken replies, one run shows three failures.
            try {
                each.read(api, live, companyId);
            } catch (const std::exception &failure) {
                // ADD_FAILURE marks the test as failed without leaving it, which lets the loop go
                // on. A fatal failure here would return from readEach at the first bad row.
                ADD_FAILURE() << each.name << ": " << failure.what();
            }
        }
    }
};

// The tasks carry different result types, while a row returns void. The template takes any of
// them, waits for it and drops the result; an exception from the wait passes on to readEach.
template <typename Task> void settle(Task task)
{
    // The task is moved on, so a task type that cannot be copied works too.
    awaitTask(std::move(task));
}

TEST_F(FirstReadsLive, EachReplyIsReadWithoutAFailure)
{
    // The lambdas capture nothing and get what they need as arguments, so the table can be built
    // before the client exists.
    readEach({
        { "emailLook",
            [](const Api &api, const Raw &, const QString &company) {
                // The data source is a temporary that lives to the end of the full expression,
                // which is after settle has returned. Waiting inside the same expression therefore
                // keeps it alive while its task runs; storing the task and awaiting it in a later
                // statement would not.
                settle(SettingsDataSource(api).getEmailSettings(company));
            } },
        { "smsSettings",
            [](const Api &api, const Raw &, const QString &company) {
                settle(SettingsDataSource(api).getSmsSettings(company));
            } },
        { "chatWidget",
            [](const Api &api, const Raw &, const QString &company) {
                settle(ChatWidgetSettingsDataSource(api).show(company));
            } },
        { "widgetBlocks",
            [](const Api &api, const Raw &, const QString &) {
                settle(WidgetBlockDataSource(api).list());
            } },
        { "leadSources",
            [](const Api &api, const Raw &, const QString &) {
                settle(LeadSourceDataSource(api).getSources());
            } },
        { "apiTokens",
            [](const Api &api, const Raw &, const QString &) {
                settle(ApiTokenDataSource(api).getTokens());
            } },
        { "webhooks",
            [](const Api &api, const Raw &, const QString &) {
                settle(WebhooksDataSource(api).getWebhooks());
            } },
        { "auditLog",
            [](const Api &api, const Raw &, const QString &) {
                settle(AuditLogDataSource(api).getAuditLogs({}));
            } },
        { "emailLog",
            [](const Api &api, const Raw &, const QString &) {
                settle(EmailLogDataSource(api).getEmailLogs());
            } },
        { "departments",
            [](const Api &api, const Raw &, const QString &) {
                settle(DepartmentDatasource(api).getDepartments());
            } },
        { "paymentGateways",
            [](const Api &api, const Raw &, const QString &) {
                settle(PaymentGatewayDatasource(api).getGateways());
            } },
        { "quoteTemplates",
            [](const Api &api, const Raw &, const QString &company) {
                // Only the quote templates are asked for; another document type would need a row
                // of its own.
                settle(DocumentTemplateDataSource(api).list(company, DocumentTemplateType::Quote));
            } },
        { "nextDocumentNumbers",
            [](const Api &api, const Raw &, const QString &company) {
                settle(CompanyDataSource(api).getNextDocumentNumbers(company));
            } },
        { "workspaceTabs",
            [](const Api &api, const Raw &, const QString &) {
                settle(UserPreferencesDataSource(api).getWorkspaceTabs());
            } },
        { "kanbanCardFields",
            [](const Api &api, const Raw &, const QString &) {
                settle(UserPreferencesDataSource(api).getKanbanCardFields());
            } },
        { "projectTableColumns",
            [](const Api &api, const Raw &, const QString &) {
                settle(UserPreferencesDataSource(api).getProjectTableColumns());
            } },
        { "calendarFeed",
            [](const Api &api, const Raw &, const QString &) {
                settle(CalendarFeedDataSource(api).get());
            } },
        { "changelogSummaries",
            [](const Api &api, const Raw &, const QString &) {
                settle(ChangelogInteractionsDataSource(api).getSummaries({ u"1.0.0"_s }));
            } },
        { "taxRates",
            [](const Api &api, const Raw &, const QString &company) {
                settle(TaxRateDatasource(api).getTaxRates(company));
            } },
        { "stateBaseOffer",
            [](const Api &api, const Raw &, const QString &company) {
                settle(TaxRateDatasource(api).getStateBaseOffer(company));
            } },
        { "reports",
            [](const Api &api, const Raw &, const QString &) {
                // Only the period is named, so the other members of the filter keep their
                // defaults. The sales tax row below asks for the same period.
                settle(AnalyticsDatasource(api).getReports({ .period = u"month"_s }));
            } },
        { "salesTax",
            [](const Api &api, const Raw &, const QString &) {
                settle(AnalyticsDatasource(api).getSalesTaxReport({ .period = u"month"_s }));
            } },
        { "commissionSummary",
            [](const Api &api, const Raw &, const QString &) {
                // Both optional arguments are left unset, so the summary is asked for without
                // either of them.
                settle(CommissionDatasource(api).getSummary(std::nullopt, std::nullopt));
            } },
        { "dailySummary",
            [](const Api &api, const Raw &, const QString &) {
                settle(RemindersDataSource(api).getDailySummary());
            } },
    });
}

TEST_F(FirstReadsLive, OnceQuickBooksIsConnectedItsPagesReadWithoutAFailure)
{
    // The consent starts with the owner's token, and the state it yields has to be handed to the
    // decision below, so these two steps cannot change places.
    const QString state = backendtest::consentState(
        backend, u"/quickbooks/auth-url?platform=web"_s, "authorization_url", ownerToken);
    // A 303 sends the browser on after the decision. This is an ASSERT because without the consent
    // each row below would fail for the same reason and hide the real one.
    ASSERT_EQ(backendtest::decideConsent(backend, "quickbooks", "allow", state).status, 303);
    // The connection is optional, and having a value is what shows that the consent took effect.
    // As an EXPECT it lets the table run even when this fails.
    EXPECT_TRUE(awaitTask(QuickBooksDatasource(live).getConnection()).has_value());
    // These rows use the raw client, since QuickBooksDatasource is built on that one and not on
    // the ApiClient.
    readEach({
        { "quickBooksSyncSummary",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getSyncSummary());
            } },
        { "quickBooksSyncPreview",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).syncPreview());
            } },
        { "quickBooksProductMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getProductMappings());
            } },
        { "quickBooksEstimateMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getEstimateMappings());
            } },
        { "quickBooksInvoiceMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getInvoiceMappings());
            } },
        { "quickBooksPaymentMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getPaymentMappings());
            } },
        { "quickBooksPaymentMethods",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getQuickBooksPaymentMethods());
            } },
        { "quickBooksTaxRates",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getQuickBooksTaxRates());
            } },
        { "quickBooksPendingChanges",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getPendingChanges());
            } },
        { "quickBooksExportQueue",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getExportQueue());
            } },
        { "quickBooksSyncHistory",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getSyncHistory());
            } },
        { "quickBooksCustomerMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getCustomerMappings());
            } },
        { "quickBooksPaymentMethodMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getPaymentMethodMappings());
            } },
        { "quickBooksTaxRateMappings",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getTaxRateMappings());
            } },
        { "quickBooksTaxCodes",
            [](const Api &, const Raw &raw, const QString &) {
                settle(QuickBooksDatasource(raw).getTaxCodes());
            } },
        { "quickBooksTaxCategories",
            [](const Api &, const Raw &raw, const QString &) {
                // The label is shorter than the call: this row reads the tax category mappings.
                settle(QuickBooksDatasource(raw).getTaxCategoryMappings());
            } },
    });
}

// The SMS settings page lists the sandbox's verified numbers from what confirming and removing
// one answer.
TEST_F(FirstReadsLive, ASandboxNumberIsListedOnceConfirmedAndGoneOnceRemoved)
{
    SettingsDataSource settings(apiClient());
    // The number is written out again in the pattern below, so a change here has to be made there
    // as well.
    const QString phone = u"+351912345678"_s;
    // The answer is not looked at. What counts is that the backend has logged the code by the time
    // this returns, since the log is read next.
    awaitTask(settings.requestSandboxVerification(companyId, phone));
    // The plus is escaped because it would otherwise be a quantifier. The six digits are the first
    // capture: from "verification code for +351912345678: 123456" it takes "123456".
    const auto code = QRegularExpression(u"verification code for \\+351912345678: (\\d{6})"_s)
                          .match(QString::fromUtf8(backend.log()));
    // Without a match captured(1) would be empty, and the confirmation would fail for a reason
    // that has nothing to do with confirming.
    ASSERT_TRUE(code.hasMatch());

    // Compares the whole list, so it also shows that the company had no other verified number
    // before.
    EXPECT_EQ(awaitTask(settings.confirmSandboxVerification(companyId, phone, code.captured(1))),
        QStringList { phone });
    // Needs the confirmation above: the list becomes empty only because its single number is taken
    // out.
    EXPECT_EQ(awaitTask(settings.removeSandboxVerifiedNumber(companyId, phone)), QStringList {});
}

} // namespace firstreadslivetest
