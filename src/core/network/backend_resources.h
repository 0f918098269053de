#pragma once

#include <QString>
#include <QStringList>

/// The names under which state holders declare what backend data they read (`reads(...)`) and
/// under which a write's change notice says what it changed.
namespace backendresource {

inline const QString projects = QStringLiteral("projects");
inline const QString quotes = QStringLiteral("quotes");
inline const QString orders = QStringLiteral("orders");
inline const QString invoices = QStringLiteral("invoices");
inline const QString payments = QStringLiteral("payments");
inline const QString paymentMethods = QStringLiteral("payment-methods");
inline const QString clients = QStringLiteral("clients");
inline const QString accounts = QStringLiteral("accounts");
inline const QString accountTypes = QStringLiteral("account-types");
inline const QString contacts = QStringLiteral("contacts");
inline const QString contracts = QStringLiteral("contracts");
inline const QString kanbanStages = QStringLiteral("kanban-stages");
inline const QString kanbanStageTrash = QStringLiteral("kanban-stage-trash");
inline const QString projectTypes = QStringLiteral("project-types");
inline const QString company = QStringLiteral("company");
inline const QString notifications = QStringLiteral("notifications");
inline const QString activities = QStringLiteral("activities");
// The activity types a company defined itself.
inline const QString companyActivityTypes = QStringLiteral("company-activity-types");
inline const QString tasks = QStringLiteral("tasks");
// The company's schedule templates.
inline const QString scheduleTemplates = QStringLiteral("schedule-templates");
// The company's message templates, one kind each.
inline const QString workflowEmailTemplates = QStringLiteral("workflow-email-templates");
inline const QString smsTemplates = QStringLiteral("sms-templates");
inline const QString contractTemplates = QStringLiteral("contract-templates");
inline const QString installSignOffTemplates = QStringLiteral("install-sign-off-templates");
inline const QString reminders = QStringLiteral("reminders");
// The crews' daily routes and their stops.
inline const QString dailyRoutes = QStringLiteral("daily-routes");
// Stored files and folders of every owner.
inline const QString files = QStringLiteral("files");
// The company's PDF forms that quotes attach.
inline const QString companyForms = QStringLiteral("company-forms");
// The company's departments, and the members placed in them.
inline const QString departments = QStringLiteral("departments");
// The discounts the company keeps at hand for its quotes.
inline const QString discountPresets = QStringLiteral("discount-presets");
// The company's inbound lead endpoints.
inline const QString leadSources = QStringLiteral("lead-sources");
// Projects' production checklists.
inline const QString checklists = QStringLiteral("checklists");
// Projects' kitchen layouts.
inline const QString layouts = QStringLiteral("layouts");
// The design time recorded on projects.
inline const QString designTime = QStringLiteral("design-time");
// The log of the e-mails sent, written by custom sends and resends.
inline const QString emailLogs = QStringLiteral("email-logs");
// The company's own payment methods (cash, check, card...), not a client's saved cards.
inline const QString companyPaymentMethods = QStringLiteral("company-payment-methods");
inline const QString paymentGateways = QStringLiteral("payment-gateways");
// The links of the company's payment methods with those of its QuickBooks company, and which
// QuickBooks methods are linked.
inline const QString quickBooksPaymentMethodLinks
    = QStringLiteral("quickbooks-payment-method-links");
// Whether the company is connected to QuickBooks, and how.
inline const QString quickBooksConnection = QStringLiteral("quickbooks-connection");
// The log of what the QuickBooks runs sent and brought, entry by entry, and its totals.
inline const QString quickBooksSyncHistory = QStringLiteral("quickbooks-sync-history");
inline const QString quickBooksSyncSummary = QStringLiteral("quickbooks-sync-summary");
// The orders waiting to go to QuickBooks.
inline const QString quickBooksExportQueue = QStringLiteral("quickbooks-export-queue");
// Which clients and which materials stand for which QuickBooks customers and items.
inline const QString quickBooksCustomerMappings = QStringLiteral("quickbooks-customer-mappings");
inline const QString quickBooksProductMappings = QStringLiteral("quickbooks-product-mappings");
// Which quotes, orders and payments stand for which QuickBooks estimates, invoices and payments.
inline const QString quickBooksDocumentMappings = QStringLiteral("quickbooks-document-mappings");
// The links of the company's tax rates with those of its QuickBooks company, and which
// QuickBooks rates are linked.
inline const QString quickBooksTaxRateLinks = QStringLiteral("quickbooks-tax-rate-links");
// The QuickBooks tax codes brought in, and which code each tax category of the company takes.
inline const QString quickBooksTaxCodes = QStringLiteral("quickbooks-tax-codes");
inline const QString quickBooksTaxCategoryMappings
    = QStringLiteral("quickbooks-tax-category-mappings");
// The changes made on the QuickBooks side that wait to be applied here or dropped.
inline const QString quickBooksPendingChanges = QStringLiteral("quickbooks-pending-changes");
// The company's catalog: its lines, items, manufacturers and rates.
inline const QString catalog = QStringLiteral("catalog");
// The company's facilities (shops, warehouses), which scope what the application shows.
inline const QString facilities = QStringLiteral("facilities");
// The reviews clients left, with their approval and featuring.
inline const QString reviews = QStringLiteral("reviews");
// The figures over the company's client reviews: counts, average, rating spread, Google clicks.
inline const QString reviewStatistics = QStringLiteral("review-statistics");
// The company's review requests and its embeddable review panel.
inline const QString reviewSettings = QStringLiteral("review-settings");
// The clients' addresses (site, billing, shipping...), with their primary and billing marks.
inline const QString addresses = QStringLiteral("addresses");
// The company's outgoing webhooks.
inline const QString webhooks = QStringLiteral("webhooks");
// The company's conversations (team, client and live chats), their messages and what is unread.
inline const QString conversations = QStringLiteral("conversations");
// The visitors the chat widget keeps out.
inline const QString widgetBlocks = QStringLiteral("widget-blocks");
// The user's support tickets and their threads.
inline const QString supportTickets = QStringLiteral("support-tickets");
// The visualizer's photo sessions opened for a project's client, with their renders.
inline const QString visualizerSessions = QStringLiteral("visualizer-sessions");
// Whether the company is connected to CompanyCam, and to which CompanyCam company.
inline const QString companyCamConnection = QStringLiteral("companycam-connection");
// The signed-in user's calendar feed link.
inline const QString calendarFeed = QStringLiteral("calendar-feed");
// The company's team: its members, their roles, permissions, hours and blocks.
inline const QString team = QStringLiteral("team");
// The invitations the company sent and that are not yet accepted.
inline const QString teamInvitations = QStringLiteral("team-invitations");
// The members' own hours on single dates (days off, other hours).
inline const QString memberDayOverrides = QStringLiteral("member-day-overrides");
// Orders' manufacturer side: the manufacturer order, its deliveries and their claims.
inline const QString fulfillment = QStringLiteral("fulfillment");
// What is left to fix on projects after the installation.
inline const QString punchItems = QStringLiteral("punch-items");
// The commissions owed to team members and clients, with their totals.
inline const QString commissions = QStringLiteral("commissions");
// The estimates made on projects, with the payments taken on them.
inline const QString projectEstimates = QStringLiteral("project-estimates");
// The company's past imports, each with what it made and whether it was undone.
inline const QString importBatches = QStringLiteral("import-batches");

/// What a write that may move a project to another stage changes, `also` first: the project,
/// and what the stage's automatic actions write (activities, tasks, a contract sent, a deposit
/// asked on the quote, the team's notifications, the mails logged, a review request planned).
inline QStringList movingTheStage(QStringList also)
{
    for (const QString &resource : { projects, activities, tasks, contracts, quotes, notifications,
             emailLogs, reviewSettings }) {
        if (!also.contains(resource))
            also.append(resource);
    }
    return also;
}

} // namespace backendresource
