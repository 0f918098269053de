#include "core/network/backend_resources.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace res = backendresource;

// A path pattern in segments ("*" stands for one id) and what a write below it changes. Where
// the backend changes other records too (a quote's acceptance moves its project, a payment
// settles an invoice), those are named as well.
struct PathResources {
    QStringList pattern;
    QStringList resources;
};

const std::vector<PathResources> &table()
{
    static const std::vector<PathResources> rows {
        { { u"projects"_s }, { res::projects } },
        { { u"projects"_s, u"*"_s, u"contracts"_s }, { res::contracts, res::projects } },
        // A project's chat and typing signal change nothing a project view shows.
        { { u"projects"_s, u"*"_s, u"messages"_s }, {} },
        { { u"projects"_s, u"*"_s, u"typing"_s }, {} },
        // The activity's folder is found, or made once, when its page asks; the listing that
        // follows shows it.
        { { u"projects"_s, u"*"_s, u"activity-folder"_s }, {} },
        { { u"activities"_s, u"*"_s, u"root-folder"_s }, {} },
        // A payment link is sent as a new invoice of the project.
        { { u"projects"_s, u"*"_s, u"send-payment-link"_s }, { res::invoices, res::projects } },
        // A document imported from QuickBooks may be of any billing kind; each one sent is
        // logged.
        { { u"projects"_s, u"*"_s, u"quickbooks"_s },
            { res::quotes, res::orders, res::invoices, res::payments, res::projects,
                res::quickBooksSyncHistory } },
        { { u"phases"_s }, { res::projects } },
        { { u"kanban-stages"_s }, { res::kanbanStages } },
        // Only a restore takes a stage out of the trash that the trash view shows.
        { { u"kanban-stages"_s, u"*"_s, u"restore"_s },
            { res::kanbanStages, res::kanbanStageTrash } },
        { { u"project-types"_s }, { res::projectTypes } },
        { { u"quotes"_s }, { res::quotes, res::projects } },
        // A deposit request's preview changes nothing; its sending is logged.
        { { u"quotes"_s, u"*"_s, u"deposit-request-preview"_s }, {} },
        { { u"quotes"_s, u"*"_s, u"deposit-request"_s }, { res::emailLogs } },
        { { u"orders"_s }, { res::orders, res::projects } },
        // A payment recorded on an order is a payment of the order's invoice.
        { { u"orders"_s, u"*"_s, u"record-payment"_s },
            { res::orders, res::payments, res::invoices, res::projects } },
        // An order made from a quote accepts a sent quote and comes with its invoice.
        { { u"orders"_s, u"from-quote"_s },
            { res::orders, res::quotes, res::invoices, res::payments, res::projects } },
        // The manufacturer order, the deliveries checked and their claims change no order
        // figure; the board's marks read them too.
        { { u"orders"_s, u"*"_s, u"fulfillment"_s }, { res::fulfillment } },
        { { u"orders"_s, u"*"_s, u"deliveries"_s }, { res::fulfillment } },
        { { u"invoices"_s }, { res::invoices, res::projects } },
        // An invoice made from an order is listed on the order.
        { { u"invoices"_s, u"from-order"_s }, { res::invoices, res::orders, res::projects } },
        { { u"payments"_s }, { res::payments, res::invoices, res::orders, res::projects } },
        // A sent invoice is logged with the e-mails it went with.
        { { u"invoices"_s, u"*"_s, u"send"_s }, { res::invoices, res::projects, res::emailLogs } },
        { { u"invoices"_s, u"*"_s, u"resend"_s },
            { res::invoices, res::projects, res::emailLogs } },
        // A PDF kept for a later send changes nothing an invoice view shows.
        { { u"invoices"_s, u"*"_s, u"share-pdf"_s }, {} },
        // An invoice's plan and its instalments are shown with the invoice and its order.
        { { u"payment-plans"_s }, { res::invoices, res::payments, res::orders } },
        { { u"installments"_s }, { res::invoices, res::payments, res::orders } },
        { { u"installments"_s, u"*"_s, u"send"_s }, { res::emailLogs } },
        { { u"contracts"_s }, { res::contracts, res::projects } },
        { { u"commissions"_s }, { res::commissions } },
        { { u"clients"_s }, { res::clients } },
        { { u"clients"_s, u"*"_s, u"contacts"_s }, { res::contacts } },
        { { u"accounts"_s }, { res::accounts } },
        // Syncing, creating or linking a customer changes the client's QuickBooks marks.
        { { u"quickbooks"_s, u"customers"_s },
            { res::clients, res::quickBooksSyncHistory, res::quickBooksCustomerMappings } },
        { { u"quickbooks"_s, u"mappings"_s, u"customers"_s },
            { res::clients, res::quickBooksCustomerMappings } },
        { { u"quickbooks"_s, u"mappings"_s, u"products"_s }, { res::quickBooksProductMappings } },
        // An import makes the shop's record and links it.
        { { u"quickbooks"_s, u"import-customer"_s },
            { res::clients, res::quickBooksCustomerMappings } },
        { { u"quickbooks"_s, u"import-invoice"_s },
            { res::orders, res::quickBooksDocumentMappings } },
        { { u"quickbooks"_s, u"mappings"_s, u"estimates"_s }, { res::quickBooksDocumentMappings } },
        { { u"quickbooks"_s, u"mappings"_s, u"invoices"_s }, { res::quickBooksDocumentMappings } },
        { { u"quickbooks"_s, u"mappings"_s, u"payments"_s }, { res::quickBooksDocumentMappings } },
        // A client pushed with its projects and documents is logged record by record.
        { { u"clients"_s, u"*"_s, u"quickbooks"_s, u"sync"_s },
            { res::clients, res::quickBooksSyncHistory } },
        // The runs log every record they send or bring; those that link records change the
        // mappings and the clients' marks, those that export orders the queue.
        { { u"quickbooks"_s, u"sync-all"_s },
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksCustomerMappings, res::quickBooksProductMappings, res::clients } },
        { { u"quickbooks"_s, u"sync-customers"_s },
            { res::quickBooksSyncHistory, res::quickBooksCustomerMappings, res::clients } },
        { { u"quickbooks"_s, u"sync-products"_s },
            { res::quickBooksSyncHistory, res::quickBooksProductMappings } },
        // The updates found on the QuickBooks side wait among the pending changes.
        { { u"quickbooks"_s, u"import-updates"_s },
            { res::quickBooksSyncHistory, res::quickBooksPendingChanges } },
        { { u"quickbooks"_s, u"sync-execute"_s },
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary,
                res::quickBooksCustomerMappings, res::quickBooksProductMappings,
                res::quickBooksExportQueue, res::clients } },
        // An export logs each order and links it to the QuickBooks invoice made of it, so the
        // totals above the log change too.
        { { u"quickbooks"_s, u"bulk-export"_s },
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
                res::orders, res::quickBooksDocumentMappings } },
        { { u"quickbooks"_s, u"retry"_s },
            { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
                res::orders } },
        // A client's saved cards and bank accounts.
        { { u"quickbooks"_s, u"payments"_s, u"methods"_s }, { res::paymentMethods } },
        // A card charge or refund is recorded as a payment of its invoice; a charge may keep
        // the card for the client.
        { { u"quickbooks"_s, u"payments"_s, u"charge"_s },
            { res::payments, res::invoices, res::orders, res::projects, res::paymentMethods } },
        { { u"quickbooks"_s, u"payments"_s, u"charge-saved"_s },
            { res::payments, res::invoices, res::orders, res::projects } },
        { { u"quickbooks"_s, u"payments"_s, u"refund"_s },
            { res::payments, res::invoices, res::orders, res::projects } },
        // Grouping moves clients into accounts.
        { { u"accounts"_s, u"group-clients"_s }, { res::accounts, res::clients } },
        { { u"account-types"_s }, { res::accountTypes } },
        { { u"accounts"_s, u"*"_s, u"contacts"_s }, { res::contacts } },
        { { u"companies"_s }, { res::company } },
        // A company's files are refreshed by the media writes themselves, for that company only.
        { { u"companies"_s, u"*"_s, u"media"_s }, {} },
        { { u"companies"_s, u"*"_s, u"files"_s }, {} },
        // A rendered preview and a mail server's test change nothing; a test e-mail is logged.
        { { u"companies"_s, u"*"_s, u"settings"_s, u"email-template"_s, u"preview"_s }, {} },
        { { u"companies"_s, u"*"_s, u"settings"_s, u"email-template"_s, u"smtp"_s, u"test"_s },
            {} },
        { { u"companies"_s, u"*"_s, u"settings"_s, u"email-template"_s, u"send-test"_s },
            { res::emailLogs } },
        // Adding to the team may send an invitation instead.
        { { u"companies"_s, u"*"_s, u"team"_s }, { res::team, res::teamInvitations } },
        { { u"companies"_s, u"*"_s, u"team"_s, u"*"_s }, { res::team } },
        { { u"companies"_s, u"*"_s, u"team"_s, u"*"_s, u"day-overrides"_s },
            { res::memberDayOverrides } },
        // Cancelling or resending an invitation touches no member.
        { { u"companies"_s, u"*"_s, u"invitations"_s }, { res::teamInvitations } },
        { { u"departments"_s }, { res::departments } },
        { { u"company-form-documents"_s }, { res::companyForms } },
        { { u"lead-sources"_s }, { res::leadSources } },
        { { u"notifications"_s }, { res::notifications } },
        // A test notification lands in the user's own list.
        { { u"auth"_s, u"test-push"_s }, { res::notifications } },
        { { u"access-requests"_s }, { res::notifications } },
        { { u"activities"_s }, { res::activities } },
        { { u"company-activity-types"_s }, { res::companyActivityTypes } },
        { { u"tasks"_s }, { res::tasks } },
        { { u"schedule-templates"_s }, { res::scheduleTemplates } },
        { { u"workflow-email-templates"_s }, { res::workflowEmailTemplates } },
        // A template mailed by hand is logged with the e-mails sent.
        { { u"workflow-email-templates"_s, u"*"_s, u"send"_s }, { res::emailLogs } },
        { { u"sms-templates"_s }, { res::smsTemplates } },
        { { u"contract-templates"_s }, { res::contractTemplates } },
        { { u"install-sign-off-templates"_s }, { res::installSignOffTemplates } },
        // Reading an imported calendar stores nothing; its import books activities.
        { { u"imports"_s, u"calendar"_s, u"commit"_s }, { res::activities } },
        { { u"reminders"_s }, { res::reminders } },
        // The CSV import makes clients, quotes or projects and an entry of the history; its
        // saved mappings are none of them (a preview writes nothing anyway).
        { { u"csv-import"_s }, { res::clients, res::quotes, res::projects, res::importBatches } },
        { { u"csv-import"_s, u"clients"_s }, { res::clients, res::importBatches } },
        { { u"csv-import"_s, u"quotes"_s }, { res::quotes, res::importBatches } },
        { { u"csv-import"_s, u"projects"_s }, { res::projects, res::importBatches } },
        { { u"csv-import"_s, u"mappings"_s }, {} },
        { { u"daily-routes"_s }, { res::dailyRoutes } },
        // Stored files and folders, also counted by their owner's views.
        { { u"projects"_s, u"*"_s, u"files"_s }, { res::files, res::projects } },
        { { u"projects"_s, u"*"_s, u"folders"_s }, { res::files, res::projects } },
        { { u"clients"_s, u"*"_s, u"documents"_s }, { res::files, res::clients } },
        { { u"clients"_s, u"*"_s, u"document-folders"_s }, { res::files, res::clients } },
        { { u"accounts"_s, u"*"_s, u"files"_s }, { res::files, res::accounts } },
        { { u"accounts"_s, u"*"_s, u"folders"_s }, { res::files, res::accounts } },
        { { u"activities"_s, u"*"_s, u"files"_s }, { res::files, res::activities } },
        { { u"activities"_s, u"*"_s, u"folders"_s }, { res::files, res::activities } },
        { { u"pieces"_s, u"*"_s, u"files"_s }, { res::files } },
        { { u"projects"_s, u"*"_s, u"checklist"_s }, { res::checklists, res::projects } },
        { { u"projects"_s, u"*"_s, u"layout"_s }, { res::layouts } },
        // An import only reads the design file; the editor stores what the user keeps.
        { { u"projects"_s, u"*"_s, u"layout"_s, u"import"_s }, {} },
        { { u"projects"_s, u"*"_s, u"design-time"_s }, { res::designTime } },
        { { u"projects"_s, u"*"_s, u"punch-items"_s }, { res::punchItems } },
        { { u"activity-photos"_s }, { res::activities } },
        { { u"email-logs"_s }, { res::emailLogs } },
        { { u"checklist-items"_s }, { res::activities } },
        { { u"install-sign-offs"_s }, { res::activities } },
        { { u"payment-methods"_s }, { res::companyPaymentMethods } },
        { { u"payment-gateways"_s }, { res::paymentGateways } },
        // Testing a gateway's credentials stores nothing.
        { { u"payment-gateways"_s, u"*"_s, u"test"_s }, {} },
        { { u"quickbooks"_s, u"mappings"_s, u"payment-methods"_s },
            { res::quickBooksPaymentMethodLinks } },
        // The import makes the missing methods and links them all by name.
        { { u"quickbooks"_s, u"import-payment-methods"_s },
            { res::quickBooksPaymentMethodLinks, res::companyPaymentMethods } },
        { { u"quickbooks"_s, u"import-tax-codes"_s }, { res::quickBooksTaxCodes } },
        { { u"quickbooks"_s, u"mappings"_s, u"tax-rates"_s }, { res::quickBooksTaxRateLinks } },
        // The import makes the missing rates and links them all by name.
        { { u"quickbooks"_s, u"import-tax-rates"_s },
            { res::quickBooksTaxRateLinks, res::company } },
        { { u"quickbooks"_s, u"mappings"_s, u"tax-categories"_s },
            { res::quickBooksTaxCategoryMappings } },
        // Disconnected, the company has no changes waiting any more.
        { { u"quickbooks"_s, u"disconnect"_s },
            { res::quickBooksConnection, res::quickBooksPendingChanges } },
        // An approved change is applied to the client, item, invoice or payment it came from;
        // a rejected one only leaves the list.
        { { u"quickbooks"_s, u"pending-changes"_s },
            { res::quickBooksPendingChanges, res::clients, res::catalog, res::invoices,
                res::payments } },
        { { u"quickbooks"_s, u"pending-changes"_s, u"*"_s, u"reject"_s },
            { res::quickBooksPendingChanges } },
        { { u"quickbooks"_s, u"settings"_s }, { res::quickBooksConnection } },
        { { u"catalog"_s }, { res::catalog } },
        { { u"discount-presets"_s }, { res::discountPresets } },
        { { u"webhooks"_s }, { res::webhooks } },
        { { u"facilities"_s }, { res::facilities } },
        // A review's moderation moves the figures too; featuring one changes no figure, and a
        // test invitation is counted among the invitations alone.
        { { u"client-reviews"_s }, { res::reviews, res::reviewStatistics } },
        { { u"client-reviews"_s, u"*"_s, u"toggle-featured"_s }, { res::reviews } },
        { { u"client-reviews"_s, u"send-test-invitation"_s }, { res::reviewStatistics } },
        { { u"client-reviews"_s, u"settings"_s }, { res::reviewSettings } },
        // An address's marks are the client's primary and billing addresses as well.
        { { u"addresses"_s }, { res::addresses, res::clients } },
        { { u"clients"_s, u"*"_s, u"addresses"_s }, { res::addresses, res::clients } },
        { { u"conversations"_s }, { res::conversations } },
        // A typing signal changes no conversation.
        { { u"conversations"_s, u"*"_s, u"typing"_s }, {} },
        { { u"widget-blocks"_s }, { res::widgetBlocks } },
        { { u"visualizer"_s, u"photo-sessions"_s }, { res::visualizerSessions } },
        { { u"companycam"_s }, { res::companyCamConnection } },
        { { u"calendar-feed"_s }, { res::calendarFeed } },
        // A project's link to CompanyCam is the project's; the photos pulled from there become
        // files of the project.
        { { u"companycam"_s, u"projects"_s, u"*"_s }, { res::projects } },
        { { u"companycam"_s, u"projects"_s, u"*"_s, u"pull-photos"_s },
            { res::files, res::projects } },
        // The phone's contacts become clients, and the import an entry of the history.
        { { u"contact-import"_s }, { res::clients, res::importBatches } },
        // Looking for duplicates writes nothing.
        { { u"contact-import"_s, u"check-duplicates"_s }, {} },
        // A record taken out of the trash, or deleted for good, is its kind's, and counts
        // again toward what it belonged to, as when it was written.
        { { u"trash"_s, u"clients"_s }, { res::clients } },
        { { u"trash"_s, u"projects"_s }, { res::projects } },
        { { u"trash"_s, u"quotes"_s }, { res::quotes, res::projects } },
        { { u"trash"_s, u"orders"_s }, { res::orders, res::projects } },
        { { u"trash"_s, u"invoices"_s }, { res::invoices, res::orders, res::projects } },
        { { u"trash"_s, u"payments"_s },
            { res::payments, res::invoices, res::orders, res::projects } },
        { { u"trash"_s, u"tasks"_s }, { res::tasks } },
        { { u"trash"_s, u"contracts"_s }, { res::contracts, res::projects } },
        // Undoing an import removes whatever kind of record it made.
        { { u"import-batches"_s, u"*"_s, u"revert"_s },
            { res::importBatches, res::clients, res::projects, res::quotes } },
    };
    return rows;
}

bool patternStarts(const QStringList &pattern, const QStringList &segments)
{
    if (pattern.size() > segments.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != u"*"_s && pattern.at(i) != segments.at(i))
            return false;
    }
    return true;
}

// A preview is posted, yet it writes nothing.
bool isPreview(const QStringList &segments)
{
    return !segments.isEmpty()
        && (segments.last() == u"preview"_s || segments.last().endsWith(u"-preview"_s));
}

} // namespace

QStringList resourcesChangedBy(const QString &path)
{
    const QStringList segments = path.section(u'?', 0, 0).split(u'/', Qt::SkipEmptyParts);
    if (isPreview(segments))
        return {};
    // The longest pattern that starts the path speaks for it.
    const PathResources *best = nullptr;
    for (const PathResources &row : table()) {
        if (patternStarts(row.pattern, segments)
            && (!best || row.pattern.size() > best->pattern.size()))
            best = &row;
    }
    return best ? best->resources : QStringList();
}
