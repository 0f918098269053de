#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/accounting/quickbooks_browse.h"
#include "backend/accounting/quickbooks_consent.h"
#include "backend/accounting/quickbooks_imports.h"
#include "backend/accounting/quickbooks_mappings.h"
#include "backend/accounting/quickbooks_payment_links.h"
#include "backend/accounting/quickbooks_sync.h"
#include "backend/accounting/quickbooks_tax_imports.h"
#include "backend/administration/admin.h"
#include "backend/administration/audit_trail.h"
#include "backend/administration/company_reviews.h"
#include "backend/administration/service_events.h"
#include "backend/administration/trash.h"
#include "backend/billing/commissions.h"
#include "backend/billing/invoice_delivery.h"
#include "backend/billing/invoice_payment_links.h"
#include "backend/billing/invoices.h"
#include "backend/billing/payment_methods.h"
#include "backend/billing/payment_plans.h"
#include "backend/billing/payments.h"
#include "backend/calendar/calendar.h"
#include "backend/calendar/calendar_feed.h"
#include "backend/calendar/calendar_import.h"
#include "backend/calendar/company_activity_types.h"
#include "backend/calendar/daily_routes.h"
#include "backend/calendar/daily_summary.h"
#include "backend/calendar/field_work.h"
#include "backend/calendar/google_calendar.h"
#include "backend/calendar/google_calendar_consent.h"
#include "backend/calendar/reminders.h"
#include "backend/calendar/task_photos.h"
#include "backend/calendar/tasks.h"
#include "backend/catalog/catalog_library.h"
#include "backend/catalog/catalog_multipliers.h"
#include "backend/catalog/catalog_records.h"
#include "backend/catalog/drawing_catalog.h"
#include "backend/catalog/line_pricing.h"
#include "backend/catalog/line_swatches.h"
#include "backend/catalog/price_list_import.h"
#include "backend/catalog/state_base_rates.h"
#include "backend/clients/account_types.h"
#include "backend/clients/client_addresses.h"
#include "backend/clients/client_locks.h"
#include "backend/clients/client_records.h"
#include "backend/clients/contact_import.h"
#include "backend/clients/crm_support.h"
#include "backend/clients/csv_import.h"
#include "backend/clients/import_history.h"
#include "backend/clients/lead_sources.h"
#include "backend/company/chat_widget.h"
#include "backend/company/companies.h"
#include "backend/company/departments.h"
#include "backend/company/document_templates.h"
#include "backend/company/email_look.h"
#include "backend/company/facilities.h"
#include "backend/company/outside_services.h"
#include "backend/company/secrets.h"
#include "backend/company/settings.h"
#include "backend/company/visualizer_settings.h"
#include "backend/companycam/companycam_account.h"
#include "backend/companycam/companycam_consent.h"
#include "backend/files/company_files.h"
#include "backend/files/company_forms.h"
#include "backend/files/owner_files.h"
#include "backend/files/project_uploads.h"
#include "backend/geocoding/geocoding.h"
#include "backend/identity/accounts.h"
#include "backend/identity/card_preferences.h"
#include "backend/identity/email_verification.h"
#include "backend/identity/tracked_sessions.h"
#include "backend/integrations/public_api.h"
#include "backend/integrations/webhook_deliveries.h"
#include "backend/layout/layout_presentation.h"
#include "backend/layout/layout_shares.h"
#include "backend/layout/project_layouts.h"
#include "backend/messaging/changelog_interactions.h"
#include "backend/messaging/kept_mails.h"
#include "backend/messaging/mail_delivery.h"
#include "backend/messaging/message_templates.h"
#include "backend/messaging/messages.h"
#include "backend/messaging/outbox.h"
#include "backend/messaging/sending.h"
#include "backend/payments/card_sandbox.h"
#include "backend/projects/contracts.h"
#include "backend/projects/kanban_stages.h"
#include "backend/projects/project_checklists.h"
#include "backend/projects/project_estimates.h"
#include "backend/projects/project_records.h"
#include "backend/projects/punch_list.h"
#include "backend/projects/stage_automation.h"
#include "backend/projects/stage_moves.h"
#include "backend/projects/stage_preview.h"
#include "backend/projects/stage_requirements.h"
#include "backend/projects/visualizer_sessions.h"
#include "backend/quotes/discount_presets.h"
#include "backend/quotes/order_deliveries.h"
#include "backend/quotes/order_fulfillment.h"
#include "backend/quotes/orders.h"
#include "backend/quotes/quote_delivery.h"
#include "backend/quotes/quotes.h"
#include "backend/reports/dashboard_summary.h"
#include "backend/reports/global_search.h"
#include "backend/reports/sales_reports.h"
#include "backend/reports/sidebar_counters.h"
#include "backend/reviews/client_reviews.h"
#include "backend/reviews/peer_reviews.h"
#include "backend/reviews/review_requests.h"
#include "backend/reviews/review_widget.h"
#include "backend/server/api_description.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/idempotent_writes.h"
#include "backend/server/password_hasher.h"
#include "backend/server/records.h"
#include "backend/server/resources.h"
#include "backend/server/route_rows.h"
#include "backend/server/route_table.h"
#include "backend/server/sealed_box.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/server/waiting_writes.h"
#include "backend/server/write_as.h"
#include "backend/support/support_chat.h"
#include "backend/support/support_tickets.h"
#include "backend/team/access_requests.h"
#include "backend/team/design_times.h"
#include "backend/team/invitation_links.h"
#include "backend/team/member_accounts.h"
#include "backend/team/member_profiles.h"
#include "backend/team/team.h"
#include "backend/team/team_locations.h"

#include <functional>

namespace backend {

/// Everything behind /api/v1: the storage and the handlers, and the one place where a
/// refusal or a fault becomes an error envelope.
class Api {
public:
    using Log = std::function<void(const QString &)>;

    Api(const QString &dataFolder, Log log, HashCost hashCost);

    void setPublicBase(const QString &base) { _uploads.setPublicBase(base); }
    /// The origin the links handed out start with (`--public-origin`).
    void setPublicOrigin(const QString &origin)
    {
        _secrets.setPublicOrigin(origin);
        _quickBooksConsent.setPublicOrigin(origin);
        _companyCamConsent.setPublicOrigin(origin);
        _googleCalendarConsent.setPublicOrigin(origin);
        _calendarFeed.setPublicOrigin(origin);
        _cardSandbox.setPublicOrigin(origin);
    }
    /// The accounts that may open /admin (their e-mail addresses).
    void setOperators(const QStringList &emails)
    {
        _admin.setOperators(emails);
        _companies.holdNewCompaniesForReview(!emails.isEmpty());
    }

    /// The ports of this machine that webhooks may call (`--webhook-port`).
    void setWebhookPorts(const QList<quint16> &ports)
    {
        _webhookDeliveries.allowLoopbackPorts(ports);
    }

    /// Card payments go to the card sandbox (`--payments-sandbox`) instead of being refused.
    void enablePaymentsSandbox()
    {
        _cardSandbox.enable();
        _secrets.setQuickBooksPaymentsConnected(true);
    }
    /// How the companies' mail servers are reached: the certificate authorities to trust in
    /// place of the system's (a test's own), and the first wait before a failed mail is tried
    /// again.
    void setMailOptions(MailDelivery::Options options)
    {
        _mailDelivery.setOptions(std::move(options));
    }

    /// Tells `watcher` the text of every statement the requests run from now on (for checking
    /// their query plans); an empty one stops it.
    void watchStatements(std::function<void(const char *sql)> watcher)
    {
        _db.watchStatements(std::move(watcher));
    }

    /// Answers one request through `respond`, now or (for password hashing) later.
    void dispatch(Request request, const Responder &respond);

    /// A row of the signed-in route table as it reads: its method, path and right.
    struct RowRight {
        QByteArray method;
        QString pattern;
        RouteRight right;
    };
    /// The signed-in rows in their order, for checking every right against the permission map.
    [[nodiscard]] std::vector<RowRight> signedInRights() const;
    /// Every row, the open ones first, as the API's description reads them.
    [[nodiscard]] std::vector<DescribedRow> describedRows() const;

private:
    /// Whether `request` is carried out as a write: in the write queue, in a transaction. So is
    /// a read that mints something a public route redeems (a consent state).
    [[nodiscard]] bool writes(const Request &request) const;
    /// The paths of the signed-in rows whose reads mint something redeemable.
    static std::vector<PathPattern> mintingReads(const std::vector<Route<SignedInCall>> &rows);
    /// Answers `request`; false, with nothing answered or kept, for a write while another
    /// program holds the database's write lock.
    bool carryOut(Request &request, const Responder &respond);
    void route(const Request &request, const Responder &respond);
    void routeSignedIn(const Request &request, const Responder &respond);
    void dispatchSignedIn(const SignedInCall &call);
    /// Writes for a person through the signed-in rows, as stage actions make them.
    WriteAs writeAs();
    std::vector<Route<OpenCall>> openRoutes();
    // The open rows of each area, in their own files.
    std::vector<Route<OpenCall>> paymentOpenRoutes();
    std::vector<Route<OpenCall>> accountingOpenRoutes();
    std::vector<Route<OpenCall>> companyCamOpenRoutes();
    std::vector<Route<OpenCall>> calendarFeedOpenRoutes();
    std::vector<Route<OpenCall>> userOpenRoutes();
    std::vector<Route<OpenCall>> companyOpenRoutes();
    std::vector<Route<OpenCall>> messagingOpenRoutes();
    std::vector<Route<OpenCall>> layoutOpenRoutes();
    std::vector<Route<OpenCall>> quoteOpenRoutes();
    std::vector<Route<OpenCall>> billingOpenRoutes();
    std::vector<Route<OpenCall>> fileOpenRoutes();
    std::vector<Route<OpenCall>> clientOpenRoutes();
    std::vector<Route<OpenCall>> geocodingOpenRoutes();
    std::vector<Route<OpenCall>> teamOpenRoutes();
    std::vector<Route<OpenCall>> adminOpenRoutes();
    std::vector<Route<OpenCall>> reviewOpenRoutes();
    std::vector<Route<SignedInCall>> signedInRoutes();
    // The signed-in rows of each area, in their own files.
    std::vector<Route<SignedInCall>> adminRoutes();
    std::vector<Route<SignedInCall>> geocodingRoutes();
    std::vector<Route<SignedInCall>> sessionRoutes();
    std::vector<Route<SignedInCall>> outsideServiceRoutes();
    std::vector<Route<SignedInCall>> accountingRoutes();
    std::vector<Route<SignedInCall>> companyCamRoutes();
    std::vector<Route<SignedInCall>> googleCalendarRoutes();
    std::vector<Route<SignedInCall>> supportRoutes();
    std::vector<Route<SignedInCall>> calendarFeedRoutes();
    std::vector<Route<SignedInCall>> userRoutes();
    std::vector<Route<SignedInCall>> fileRoutes();
    std::vector<Route<SignedInCall>> catalogRoutes();
    std::vector<Route<SignedInCall>> reviewRoutes();
    std::vector<Route<SignedInCall>> teamRoutes();
    std::vector<Route<SignedInCall>> companyRoutes();
    std::vector<Route<SignedInCall>> calendarRoutes();
    std::vector<Route<SignedInCall>> clientRoutes();
    std::vector<Route<SignedInCall>> csvImportRoutes();
    CsvImportWriters csvImportWriters();
    std::vector<Route<SignedInCall>> quoteRoutes();
    std::vector<Route<SignedInCall>> billingRoutes();
    std::vector<Route<SignedInCall>> messagingRoutes();
    /// The rows of one kind of message template.
    std::vector<Route<SignedInCall>> messageTemplateRows(
        const TemplateKind &kind, const BodyShape &body, const BodyShape &previewBody);
    std::vector<Route<SignedInCall>> projectRoutes();
    std::vector<Route<SignedInCall>> reportRoutes();
    std::vector<Route<SignedInCall>> trashRoutes();
    std::vector<Route<SignedInCall>> layoutRoutes();
    std::vector<Route<SignedInCall>> storeRoutes();
    /// Whether a row of the signed-in table that takes `method` on the path declared the shape
    /// of its body: the stored collections keep only a body some row checked.
    [[nodiscard]] bool declaresBody(const QByteArray &method, const QStringList &segments) const;
    /// The methods the rows of either table answer on a path, given each table's
    /// (`methodsAnswered`), in their order.
    static std::vector<QByteArray> methodsAt(
        const std::vector<QByteArray> &openly, const std::vector<QByteArray> &signedIn);
    /// Whether a row of the signed-in table above the stored collections answers GET on the path
    /// and leaves the read to them: a path no row names reads as not found.
    [[nodiscard]] bool leavesReadToStore(const QStringList &segments) const;

    Log _log;
    Database _db;
    WaitingWrites _waitingWrites;
    SealedBox _box;
    IdempotentWrites _idempotentWrites;
    Records _records;
    ServiceEvents _serviceEvents;
    AuditTrail _auditTrail;
    Uploads _uploads;
    PasswordHasher _hasher;
    Resources _resources;
    Companies _companies;
    CompanyReviews _companyReviews;
    Accounts _accounts;
    EmailVerification _emailVerification;
    Admin _admin;
    MailDelivery _mailDelivery;
    KeptMails _keptMails;
    Outbox _outbox;
    Team _team;
    AccessRequests _accessRequests;
    MemberAccounts _memberAccounts;
    MemberProfiles _memberProfiles;
    InvitationLinks _invitationLinks;
    FieldWork _fieldWork;
    Calendar _calendar;
    CalendarImport _calendarImport;
    Settings _settings;
    EmailLook _emailLook;
    Messages _messages;
    ChangelogInteractions _changelogInteractions;
    StageAutomation _stageAutomation;
    Quotes _quotes;
    QuoteDelivery _quoteDelivery;
    Orders _orders;
    OrderFulfillment _orderFulfillment;
    OrderDeliveries _orderDeliveries;
    Invoices _invoices;
    InvoiceDelivery _invoiceDelivery;
    InvoicePaymentLinks _invoicePaymentLinks;
    Payments _payments;
    PaymentPlans _paymentPlans;
    CardSandbox _cardSandbox;
    QuickBooksBooks _quickBooksBooks;
    ServiceConsent _quickBooksConsent;
    QuickBooksSync _quickBooksSync;
    QuickBooksMappings _quickBooksMappings;
    QuickBooksTaxImports _quickBooksTaxImports;
    QuickBooksBrowse _quickBooksBrowse;
    QuickBooksImports _quickBooksImports;
    QuickBooksPaymentLinks _quickBooksPaymentLinks;
    SalesReports _salesReports;
    ClientRecords _clientRecords;
    AccountTypes _accountTypes;
    ClientAddresses _clientAddresses;
    ClientLocks _clientLocks;
    ProjectRecords _projectRecords;
    GlobalSearch _globalSearch;
    Trash _trash;
    CrmSupport _crmSupport;
    ImportHistory _importHistory;
    ContactImport _contactImport;
    Commissions _commissions;
    KanbanStages _kanbanStages;
    DailySummary _dailySummary;
    Reminders _reminders;
    SidebarCounters _sidebarCounters;
    DashboardSummary _dashboardSummary;
    Tasks _tasks;
    Secrets _secrets;
    PublicApi _publicApi;
    WebhookDeliveries _webhookDeliveries;
    PaymentMethods _paymentMethods;
    Sending _sending;
    MessageTemplates _messageTemplates;
    PunchList _punchList;
    DailyRoutes _dailyRoutes;
    CompanyActivityTypes _activityTypes;
    TeamLocations _teamLocations;
    Departments _departments;
    Facilities _facilities;
    LeadSources _leadSources;
    CardPreferences _cardPreferences;
    ChatWidget _chatWidget;
    VisualizerSettings _visualizerSettings;
    CompanyForms _companyForms;
    ProjectLayouts _projectLayouts;
    LayoutPresentation _layoutPresentation;
    DrawingCatalog _drawingCatalog;
    ProjectUploads _projectUploads;
    OwnerFiles _ownerFiles;
    ProjectChecklists _projectChecklists;
    ProjectEstimates _projectEstimates;
    StageRequirements _stageRequirements;
    ClientReviews _clientReviews;
    TaskPhotos _taskPhotos;
    VisualizerSessions _visualizerSessions;
    Contracts _contracts;
    LayoutShares _layoutShares;
    StageMoves _stageMoves;
    StagePreview _stagePreview;
    Geocoding _geocoding;
    TrackedSessions _trackedSessions;
    SupportTickets _supportTickets;
    SupportChat _supportChat;
    ReviewRequests _reviewRequests;
    ReviewWidget _reviewWidget;
    CatalogMultipliers _catalogMultipliers;
    CatalogLibrary _catalogLibrary;
    CatalogRecords _catalogRecords;
    PriceListImport _priceListImport;
    CsvImport _csvImport;
    LineSwatches _lineSwatches;
    LinePricing _linePricing;
    StateBaseRates _stateBaseRates;
    DocumentTemplates _documentTemplates;
    DiscountPresets _discountPresets;
    CompanyFiles _companyFiles;
    PeerReviews _peerReviews;
    DesignTimes _designTimes;
    CompanyCamAccount _companyCam;
    ServiceConsent _companyCamConsent;
    GoogleCalendar _googleCalendar;
    ServiceConsent _googleCalendarConsent;
    CalendarFeed _calendarFeed;
    // Built last: their rows refer to the handlers above.
    const std::vector<Route<OpenCall>> _openRoutes;
    const std::vector<Route<SignedInCall>> _signedInRoutes;
    const std::vector<PathPattern> _mintingReads;
};

} // namespace backend
