/*
 * Declares the object that owns the backend's storage, its handlers and its route tables. A
 * request enters through dispatch and goes to route, then to routeSignedIn if it needs a session.
 * The handlers share one database and one record store, which are handed to them on construction,
 * so the order of the members is part of the design: whatever a handler is given has to be
 * declared above it.
 */
#pragma once

#include "backend/access_requests.h"
#include "backend/account_types.h"
#include "backend/accounts.h"
#include "backend/admin.h"
#include "backend/calendar.h"
#include "backend/calendar_import.h"
#include "backend/card_preferences.h"
#include "backend/catalog_library.h"
#include "backend/catalog_multipliers.h"
#include "backend/changelog_interactions.h"
#include "backend/chat_widget.h"
#include "backend/client_addresses.h"
#include "backend/client_locks.h"
#include "backend/client_records.h"
#include "backend/client_reviews.h"
#include "backend/commissions.h"
#include "backend/companies.h"
#include "backend/company_files.h"
#include "backend/company_forms.h"
#include "backend/company_reviews.h"
#include "backend/contracts.h"
#include "backend/crm_support.h"
#include "backend/daily_routes.h"
#include "backend/daily_summary.h"
#include "backend/dashboard_summary.h"
#include "backend/database.h"
#include "backend/departments.h"
#include "backend/design_times.h"
#include "backend/drawing_catalog.h"
#include "backend/email_verification.h"
#include "backend/field_work.h"
#include "backend/geocoding.h"
#include "backend/global_search.h"
#include "backend/http_types.h"
#include "backend/invoices.h"
#include "backend/kanban_stages.h"
#include "backend/layout_presentation.h"
#include "backend/layout_shares.h"
#include "backend/lead_sources.h"
#include "backend/line_pricing.h"
#include "backend/member_accounts.h"
#include "backend/messages.h"
#include "backend/orders.h"
#include "backend/outbox.h"
#include "backend/outside_services.h"
#include "backend/owner_files.h"
#include "backend/password_hasher.h"
#include "backend/payment_plans.h"
#include "backend/payments.h"
#include "backend/peer_reviews.h"
#include "backend/project_checklists.h"
#include "backend/project_estimates.h"
#include "backend/project_layouts.h"
#include "backend/project_records.h"
#include "backend/project_uploads.h"
#include "backend/punch_list.h"
#include "backend/quote_delivery.h"
#include "backend/quotes.h"
#include "backend/records.h"
#include "backend/reminders.h"
#include "backend/resources.h"
#include "backend/route_table.h"
#include "backend/sales_reports.h"
#include "backend/secrets.h"
#include "backend/sending.h"
#include "backend/session.h"
#include "backend/settings.h"
#include "backend/sidebar_counters.h"
#include "backend/stage_moves.h"
#include "backend/stage_preview.h"
#include "backend/stage_requirements.h"
#include "backend/support_tickets.h"
#include "backend/task_photos.h"
#include "backend/tasks.h"
#include "backend/team.h"
#include "backend/team_locations.h"
#include "backend/tracked_sessions.h"
#include "backend/trash.h"
#include "backend/uploads.h"
#include "backend/visualizer_sessions.h"

#include <functional>

namespace backend {

/// Everything behind /api/v1: the storage and the handlers, and the one place where a
/// refusal or a fault becomes an error envelope.
class Api {
public:
    using Log = std::function<void(const QString &)>;

    Api(const QString &dataFolder, Log log, HashCost hashCost);

    // Kept by the uploads alone; Api holds no copy, so a later call simply passes on the new
    // value.
    void setPublicBase(const QString &base) { _uploads.setPublicBase(base); }
    /// The accounts that may open /admin (their e-mail addresses).
    void setOperators(const QStringList &emails) { _admin.setOperators(emails); }

    /// Answers one request through `respond`, now or (for password hashing) later.
    void dispatch(Request request, const Responder &respond);

private:
    // What a row of the route tables works with; a signed-in call also has its session.
    struct Call {
        // These are references, so a Call must not outlive the request it was made for. A handler
        // that answers later has to keep its own copy of the responder.
        const Request &request;
        const Responder &respond;
    };
    struct SignedInCall {
        const Request &request;
        const Responder &respond;
        // Handlers take the company from here, as the trash rows do with requireCompany, and not
        // from anything the client wrote in the path or body.
        const Session &session;
    };

    // Refuses by throwing ApiError, which dispatch turns into a response; call it from there, so
    // that the exception is caught and writes have their transaction.
    void route(const Request &request, const Responder &respond);
    // Expects at least one path segment, which route has checked before calling it.
    void routeSignedIn(const Request &request, const Responder &respond);
    std::vector<Route<Call>> openRoutes();
    std::vector<Route<SignedInCall>> signedInRoutes();

    // Declared first because several handlers receive it in their constructors.
    Log _log;
    // Handlers such as Trash keep references to the database and the records. Standing above them,
    // these two are built earlier and, as members are destroyed in reverse order, outlive them.
    Database _db;
    Records _records;
    Uploads _uploads;
    // Must stay above the accounts and the member accounts, which are both constructed with it.
    PasswordHasher _hasher;
    Resources _resources;
    Companies _companies;
    CompanyReviews _companyReviews;
    Accounts _accounts;
    EmailVerification _emailVerification;
    Admin _admin;
    // Built from the records and the log, and then given to the team, secrets, sending, estimates
    // and client reviews, so it has to stand between the two groups.
    Outbox _outbox;
    // The member accounts are constructed with the team, so this has to come before them.
    Team _team;
    AccessRequests _accessRequests;
    MemberAccounts _memberAccounts;
    FieldWork _fieldWork;
    Calendar _calendar;
    CalendarImport _calendarImport;
    Settings _settings;
    Messages _messages;
    ChangelogInteractions _changelogInteractions;
    Quotes _quotes;
    QuoteDelivery _quoteDelivery;
    Orders _orders;
    Invoices _invoices;
    Payments _payments;
    PaymentPlans _paymentPlans;
    SalesReports _salesReports;
    ClientRecords _clientRecords;
    AccountTypes _accountTypes;
    ClientAddresses _clientAddresses;
    ClientLocks _clientLocks;
    ProjectRecords _projectRecords;
    GlobalSearch _globalSearch;
    Trash _trash;
    CrmSupport _crmSupport;
    Commissions _commissions;
    KanbanStages _kanbanStages;
    DailySummary _dailySummary;
    Reminders _reminders;
    SidebarCounters _sidebarCounters;
    DashboardSummary _dashboardSummary;
    Tasks _tasks;
    Secrets _secrets;
    Sending _sending;
    PunchList _punchList;
    DailyRoutes _dailyRoutes;
    TeamLocations _teamLocations;
    Departments _departments;
    LeadSources _leadSources;
    CardPreferences _cardPreferences;
    ChatWidget _chatWidget;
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
    CatalogMultipliers _catalogMultipliers;
    CatalogLibrary _catalogLibrary;
    LinePricing _linePricing;
    OutsideServices _outsideServices;
    CompanyFiles _companyFiles;
    PeerReviews _peerReviews;
    DesignTimes _designTimes;
    // Built last: their rows refer to the handlers above.
    const std::vector<Route<Call>> _openRoutes;
    // Being const, the table can't change once the Api is built. Handlers in rows may capture
    // this, as those for the trash do, so a copied or moved Api would carry rows that still point
    // to the first one. As the last member, it is destroyed before the handlers its rows use.
    const std::vector<Route<SignedInCall>> _signedInRoutes;
};

} // namespace backend
