/*
 * Checks which resources ApiTables::changedBy reports for the path of a write. One table pairs
 * each path with the exact list expected, and a single loop asks for the answer and compares the
 * two. Only the path is passed, not the HTTP method or a body, so a row speaks for whatever write
 * goes to that path. The rows do not depend on one another, and those that expect nothing matter
 * as much as the others, since they pin the paths that must not cause a reload.
 */
#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace res = backendresource;

// One row of the table. Both members are plain data, so a new endpoint is covered by adding a row
// and leaving the loop alone. Where a row calls res::movingTheStage, the expected list is worked
// out by that helper from the resources handed to it, so such a row does not spell out all it
// expects: a change to the helper changes the expectation of each row that uses it. The rows
// without it state their list in full.
struct ResourcePathCase {
    // The path as a caller writes it, without host or API prefix. It may lack the leading slash
    // and may carry a query: "projects/12/reorder?x=1" expects the same list as
    // "/projects/12/stage". Ids are samples and need not be numbers, as "c1", "ch_1", "log-7" and
    // the date "2026-03-02" show. The empty path and a lone slash are valid input too and name no
    // resource.
    const char *path;
    // The resources in the order changedBy must return them. QStringList compares element by
    // element, so the same names in another order fail, as does a name given twice. For
    // "/invoices/4" the answer has to be invoices, orders, projects, exactly so. An empty list is
    // a real expectation, meaning that the write refreshes nothing; it is not a row left open.
    QStringList resources;
};

// What a write's change notice refreshes decides which views reload: a miss leaves a screen
// stale, an extra match reloads lists nobody needs (a chat message reloading the board). The
// row of the program's tables whose template the path fills says it.
TEST(ApiTableChanges, AWritesPathNamesWhatItChanged)
{
    // Many rows come in near pairs that keep a fixed word apart from an id in the same place.
    // "/orders/5/deliveries/2/claims/9" refreshes the fulfillment, while "email-preview" in place
    // of the 9 refreshes nothing. "/companies/1/team/4/block" touches the team, but
    // "/companies/1/team" touches the invitations as well. Segments count as a whole, so
    // "/projectsx" is not "/projects", and "/projects/12/stage-preview" does not pass for
    // "/projects/12/stage". When a path gains a sibling that differs by one word, a row for each
    // keeps the two from being mixed up.
    const ResourcePathCase cases[] {
        { "/projects", { res::projects } },
        { "/projects/12/stage", res::movingTheStage({}) },
        { "projects/12/reorder?x=1", res::movingTheStage({}) },
        { "/contracts/12/send", res::movingTheStage({ res::contracts }) },
        { "/projects/12/stage-preview", {} },
        // A project's chat is one of the conversations: a post or a read mark shows in the
        // chat lists and their unread counts.
        { "/projects/12/messages", { res::conversations } },
        { "/projects/12/messages/mark-read", { res::conversations } },
        { "/projects/12/typing", {} },
        { "/projects/12/files/9", { res::files, res::projects } },
        { "/companycam/projects/12/link", { res::projects } },
        { "/companycam/projects/12/pull-photos", { res::files, res::projects } },
        { "/clients/3/document-folders/2", { res::files, res::clients } },
        { "/pieces/41/files", { res::files } },
        { "/quotes/4/mark-accepted",
            res::movingTheStage({ res::quotes, res::payments, res::invoices, res::orders }) },
        { "/quotes/4/deposit-request-preview", {} },
        { "/quotes/4/deposit-request", { res::emailLogs } },
        { "/payments", res::movingTheStage({ res::payments, res::invoices, res::orders }) },
        { "/invoices/4", { res::invoices, res::orders, res::projects } },
        { "/invoices/4/send", { res::invoices, res::projects, res::emailLogs } },
        { "/invoices/4/resend", { res::invoices, res::projects, res::emailLogs } },
        { "/invoices/4/share-pdf", {} },
        { "/invoices/from-order/5",
            res::movingTheStage({ res::invoices, res::payments, res::orders }) },
        { "/invoices/4/email-preview", {} },
        { "/payment-plans/2/installments", { res::invoices, res::payments, res::orders } },
        { "/installments/8/link-payment", { res::invoices, res::payments, res::orders } },
        { "/installments/8/send", { res::emailLogs } },
        { "/orders/5/record-payment",
            { res::orders, res::payments, res::invoices, res::projects } },
        { "/orders/from-quote/5",
            res::movingTheStage({ res::orders, res::quotes, res::invoices, res::payments }) },
        { "/orders/5/fulfillment", { res::fulfillment, res::orders } },
        { "/orders/5/deliveries/2/claims/9", { res::fulfillment } },
        { "/orders/5/deliveries/2/claims/email-preview", {} },
        { "/kanban-stages/7", { res::kanbanStages } },
        { "/kanban-stages/reorder", { res::kanbanStages } },
        { "/kanban-stages/7/restore", { res::kanbanStages, res::kanbanStageTrash } },
        { "/trash/clients/3/restore", { res::clients } },
        { "/trash/payments/3/restore",
            { res::payments, res::invoices, res::orders, res::projects } },
        { "/trash/invoices/3/restore", { res::invoices, res::orders, res::projects } },
        // A kind the trash may show one day is restored, with nothing of it known here.
        { "/trash/estimates/3/restore", {} },
        { "/client-reviews/4", { res::reviews, res::reviewStatistics } },
        { "/client-reviews/4/toggle-featured", { res::reviews } },
        { "/client-reviews/send-test-invitation", { res::reviewStatistics, res::emailLogs } },
        { "/client-reviews/settings", { res::reviewSettings } },
        { "/clients/3", { res::clients } },
        { "/clients/3/contacts", { res::contacts } },
        { "/accounts/3/contacts/9", { res::contacts } },
        { "/companies/1", { res::company } },
        { "/companies/1/document-templates/3/default", { res::company } },
        { "/discount-presets/4", { res::discountPresets } },
        { "/companies/1/media", { res::files } },
        { "/companies/1/team/4/block", { res::team } },
        { "/companies/1/team/create-with-user", { res::team } },
        { "/companies/1/team/4/day-overrides/bulk", { res::memberDayOverrides } },
        { "/companies/1/team/4/day-overrides/2026-03-02", { res::memberDayOverrides } },
        { "/companies/1/team", { res::team, res::teamInvitations } },
        { "/companies/1/invitations/9/resend", { res::teamInvitations } },
        { "/activities/8/reschedule", res::movingTheStage({ res::activities }) },
        { "/activities/8/complete", res::movingTheStage({ res::activities, res::dailyRoutes }) },
        { "/activities/batch/reschedule", { res::activities } },
        { "/kanban-stages/7/notification-preview", {} },
        { "/schedule-templates/5", { res::scheduleTemplates } },
        { "/imports/calendar/commit", { res::activities } },
        { "/imports/calendar/parse", {} },
        // A CSV import shows in the lists of what it made and in the import history.
        { "/csv-import/json",
            res::movingTheStage({ res::clients, res::quotes, res::projects, res::importBatches }) },
        { "/csv-import/clients", { res::clients, res::importBatches } },
        { "/csv-import/projects", { res::projects, res::importBatches } },
        { "/csv-import/preview", {} },
        { "/csv-import/mappings/4", {} },
        { "/contact-import", { res::clients, res::importBatches } },
        { "/import-batches/12/revert",
            { res::importBatches, res::clients, res::projects, res::quotes } },
        { "/email-logs/send", { res::emailLogs } },
        { "/email-logs/7/resend", { res::emailLogs } },
        { "/payment-methods/2", { res::companyPaymentMethods } },
        { "/quickbooks/payments/methods/2", { res::paymentMethods } },
        { "/quickbooks/payments/charge",
            res::movingTheStage(
                { res::payments, res::invoices, res::orders, res::paymentMethods }) },
        { "/quickbooks/payments/charge-saved",
            res::movingTheStage({ res::payments, res::invoices, res::orders }) },
        { "/quickbooks/payments/refund/ch_1",
            { res::payments, res::invoices, res::orders, res::projects } },
        { "/payment-gateways/stripe", { res::paymentGateways } },
        { "/payment-gateways/stripe/test", {} },
        { "/quickbooks/settings", { res::quickBooksConnection } },
        // A link made or removed shows on the mappings page; a customer's on its client too.
        { "/quickbooks/mappings/customers/12", { res::clients, res::quickBooksCustomerMappings } },
        { "/quickbooks/mappings/customers/by-qb-id/58",
            { res::clients, res::quickBooksCustomerMappings } },
        { "/quickbooks/mappings/products/30", { res::quickBooksProductMappings } },
        { "/quickbooks/mappings/estimates", { res::quickBooksDocumentMappings } },
        // A payment linked so is marked linked on its own record.
        { "/quickbooks/mappings/payments", { res::quickBooksDocumentMappings, res::payments } },
        { "/quickbooks/mappings/payment-methods/2", { res::quickBooksPaymentMethodLinks } },
        // A tax rate's link shows on the tax rates page; the import also makes the missing rates.
        { "/quickbooks/mappings/tax-rates/4", { res::quickBooksTaxRateLinks } },
        { "/quickbooks/import-tax-rates", { res::quickBooksTaxRateLinks, res::company } },
        // An import makes the shop's record already linked.
        { "/quickbooks/import-customer", { res::clients, res::quickBooksCustomerMappings } },
        { "/quickbooks/import-invoice", { res::orders, res::quickBooksDocumentMappings } },
        { "/quickbooks/disconnect", { res::quickBooksConnection, res::quickBooksPendingChanges } },
        { "/quickbooks/pending-changes/pc1/approve",
            { res::quickBooksPendingChanges, res::clients, res::catalog, res::invoices,
                res::payments } },
        { "/quickbooks/pending-changes/approve-all",
            { res::quickBooksPendingChanges, res::clients, res::catalog, res::invoices,
                res::payments } },
        { "/quickbooks/pending-changes/pc1/reject", { res::quickBooksPendingChanges } },
        // A run stamps the connection's last sync; what it brings is the shop's records.
        { "/quickbooks/import-updates",
            { res::quickBooksSyncHistory, res::quickBooksPendingChanges,
                res::quickBooksConnection } },
        { "/quickbooks/sync-all",
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksCustomerMappings, res::quickBooksProductMappings,
                res::quickBooksDocumentMappings, res::clients, res::catalog, res::payments,
                res::quickBooksConnection } },
        { "/quickbooks/sync-products",
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksProductMappings, res::catalog, res::quickBooksConnection } },
        // The record of the entry goes again, of whichever kind it is.
        { "/quickbooks/retry/log-7",
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
                res::orders, res::clients, res::catalog, res::payments,
                res::quickBooksCustomerMappings, res::quickBooksProductMappings,
                res::quickBooksDocumentMappings } },
        { "/quickbooks/bulk-export",
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
                res::orders, res::quickBooksDocumentMappings } },
        { "/quickbooks/customers/3/sync",
            { res::clients, res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksCustomerMappings } },
        { "/clients/3/quickbooks/sync",
            { res::clients, res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksCustomerMappings } },
        { "/quickbooks/import-tax-codes",
            { res::quickBooksTaxCodes, res::quickBooksTaxCategoryMappings } },
        { "/quickbooks/mappings/tax-categories", { res::quickBooksTaxCategoryMappings } },
        // Looking at what a run would do changes nothing.
        { "/quickbooks/sync-preview", {} },
        { "/companies/1/settings/onboarding/dismiss-item", { res::company } },
        { "/catalog/lines/4/rates", { res::catalog } },
        { "/webhooks/2/rotate-secret", { res::webhooks } },
        { "/facilities/3/set-main", { res::facilities } },
        { "/client-reviews/5/approve", { res::reviews, res::reviewStatistics } },
        { "/addresses/4", { res::addresses, res::clients } },
        { "/addresses/4/set-primary", { res::addresses, res::clients } },
        { "/conversations/c1/messages", { res::conversations } },
        { "/conversations/c1/mark-read", { res::conversations } },
        { "/conversations/c1/typing", {} },
        { "/widget-blocks/b9", { res::widgetBlocks } },
        { "/visualizer/photo-sessions/5", { res::visualizerSessions } },
        // The visualizer's settings are the company's, read by no holder of sessions.
        { "/visualizer/settings", {} },
        { "/user/settings", {} },
        { "/", {} },
        { "", {} },
        { "/projectsx", {} },
    };
    // All rows run within one test, and the check inside is an EXPECT, so a row that fails is
    // reported and the loop goes on to the next. One run therefore shows each path that a change
    // to the tables has upset, not just the first. The reference spares a copy of the row with its
    // list.
    for (const ResourcePathCase &each : cases) {
        // The path is added to the message because the comparison itself prints the two lists but
        // not the row they belong to, and several rows expect equal lists: "/invoices/4/send" and
        // "/invoices/4/resend" could not be told apart without it. The paths in the table are
        // plain ASCII, which fromLatin1 converts unchanged; a row with other characters would need
        // another conversion.
        EXPECT_EQ(ApiTables::changedBy(QString::fromLatin1(each.path)), each.resources)
            << each.path;
    }
}

} // namespace
