/*
 * Builds the settings entries twice over, as titled groups for the home and as one flat list for
 * the search, and holds the small rules that filter, recall and lay them out. Both builders wrap
 * the session and the texts in an Entries helper, whose methods turn an icon, texts and a
 * destination into a SettingsEntry; the session's rights then decide which entries exist, are
 * enabled or are locked. The search side goes on from searchCatalogue() to matchingEntries(),
 * which keeps the order of the list it is given. Nothing is stored between calls, so a change of
 * session or language shows once the lists are built again.
 */
#include "presentation/features/settings/home/settings_catalogue.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/report_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/companycam.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/google_calendar_feed.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/modules_company_notifications.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_pdf_settings_hub.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The texts of the home that the catalogue does not carry, by language.
QString inlineText(
    const AppLocalizations &l10n, const QString &en, const QString &pt, const QString &es)
{
    // The language code is compared whole, and any code other than pt or es falls back to English:
    // fr gives the English text.
    const QString language = l10n.languageCode();
    if (language == u"pt"_s)
        return pt;
    return language == u"es"_s ? es : en;
}

QString designTimeTitle(const AppLocalizations &l10n)
{
    return inlineText(l10n, u"Design time"_s, u"Tempo de projeto"_s, u"Tiempo de diseño"_s);
}

QString designTimeDescription(const AppLocalizations &l10n)
{
    return inlineText(l10n, u"Active time in the layout editor and 3D, by designer and project"_s,
        u"Tempo ativo no editor de layout e no 3D, por designer e por projeto"_s,
        u"Tiempo activo en el editor de diseño y en 3D, por diseñador y por proyecto"_s);
}

QString catalogDescription(const AppLocalizations &l10n)
{
    return inlineText(l10n, u"Manufacturers, lines, SKUs, multipliers and labor"_s,
        u"Fabricantes, linhas, SKUs, multiplicadores e mão de obra"_s,
        u"Fabricantes, líneas, SKUs, multiplicadores y mano de obra"_s);
}

QString aiAssistantsTitle(const AppLocalizations &l10n)
{
    return inlineText(l10n, u"Claude and ChatGPT"_s, u"Claude e ChatGPT"_s, u"Claude y ChatGPT"_s);
}

QString aiAssistantsDescription(const AppLocalizations &l10n)
{
    return inlineText(l10n, u"Ask about your quotes, jobs and prices inside Claude or ChatGPT"_s,
        u"Pergunte sobre seus orçamentos, obras e preços dentro do Claude ou do ChatGPT"_s,
        u"Pregunte por sus cotizaciones, trabajos y precios dentro de Claude o ChatGPT"_s);
}

QString path(RouteId id)
{
    return id.path.toString();
}

// The entries the home and the search share, by what they are; each caller picks its own.
struct Entries {
    // Both members are references, so an Entries must not outlive the session and texts it was
    // made from. The builders below create it as a local and hand out finished entries by value,
    // which keep no tie to it.
    const SettingsSession &session;
    const AppLocalizations &l10n;

    // An entry that opens by its route. It sets no action or target, which stay at the defaults of
    // SettingsEntry. Designated initialisers have to follow the order in which the fields are
    // declared there, so a reordering of that type must be carried over to these three makers.
    [[nodiscard]] SettingsEntry routed(const QString &icon, const QString &title,
        std::optional<QString> description, RouteId route, bool enabled) const
    {
        return { .icon = icon,
            .title = title,
            .description = std::move(description),
            .route = path(route),
            .enabled = enabled };
    }
    // An entry that opens by pushing a page: the path goes into target and route stays unset.
    // recentEntries() looks at route alone, so an entry made here is not found by it.
    [[nodiscard]] SettingsEntry pushing(const QString &icon, const QString &title,
        std::optional<QString> description, const QString &target, bool enabled) const
    {
        return { .icon = icon,
            .title = title,
            .description = std::move(description),
            .action = SettingsAction::push,
            .target = target,
            .enabled = enabled };
    }
    // An entry that stands for an action instead of a page. It has neither route nor target, and
    // no enabled parameter: whether it can be used is left to the type's default.
    [[nodiscard]] SettingsEntry acting(const QString &icon, const QString &title,
        std::optional<QString> description, SettingsAction action) const
    {
        return {
            .icon = icon, .title = title, .description = std::move(description), .action = action
        };
    }
    // Short form of the company edit right, which most company entries pass as their enabled flag.
    [[nodiscard]] bool edit() const { return session.canEditCompany; }

    [[nodiscard]] SettingsEntry preferences() const;
    [[nodiscard]] SettingsEntry notifications() const;
    [[nodiscard]] SettingsEntry companyData() const;
    [[nodiscard]] SettingsEntry switchCompany() const;
    [[nodiscard]] SettingsEntry createCompany() const;
};

} // namespace

// Carries the texts but no way to open it, since the two callers differ: homeGroups() adds a
// route, searchCatalogue() adds a push with a target. A new caller has to add one of these as
// well.
SettingsEntry Entries::preferences() const
{
    return { .icon = u"tune"_s,
        .title = texts::preferences(l10n),
        .description = texts::preferencesSubtitle(l10n) };
}

// Like preferences(), without a destination until the caller sets one.
SettingsEntry Entries::notifications() const
{
    return { .icon = u"notifications_none"_s,
        .title = texts::notifications(l10n),
        .description = texts::notificationsDescription(l10n) };
}

SettingsEntry Entries::companyData() const
{
    // The company's name takes the place of a description, so the search finds this entry by that
    // name too.
    return routed(u"business"_s, texts::companyData(l10n), session.companyName,
        routeids::companyEdit, edit());
}

SettingsEntry Entries::switchCompany() const
{
    SettingsEntry entry = acting(u"swap_horiz"_s, texts::switchCompany(l10n), session.companyName,
        SettingsAction::switchCompany);
    // This entry sits in the home's company group but concerns the user, so it carries a scope of
    // its own that differs from the group's. The search clears it again.
    entry.scope = SettingsScope::personal;
    return entry;
}

SettingsEntry Entries::createCompany() const
{
    SettingsEntry entry = acting(u"add_business"_s, texts::createNewCompany(l10n),
        texts::createNewCompanyDescription(l10n), SettingsAction::createCompany);
    // Personal for the same reason as switchCompany(): the entry is listed among the company's but
    // acts for the user.
    entry.scope = SettingsScope::personal;
    return entry;
}

namespace {

// companyColumn is true unless the caller says otherwise; the account, support, legal and admin
// groups pass false. A scope of nullopt leaves the group without one, as for reports.
SettingsGroup group(const QString &key, const QString &title, std::optional<SettingsScope> scope,
    QList<SettingsEntry> entries, bool companyColumn = true)
{
    return { .key = key,
        .title = title,
        .scope = scope,
        .entries = std::move(entries),
        .companyColumn = companyColumn };
}

// Takes the entry by value and returns the changed copy, so that it can be wrapped around a maker
// inside an initialiser list.
SettingsEntry withScope(SettingsEntry entry, SettingsScope scope)
{
    entry.scope = scope;
    return entry;
}

// Adds words that entryMatches() looks through besides title and description. They suit search
// terms that a user may type but that the entry's texts do not contain.
SettingsEntry withKeywords(SettingsEntry entry, const QString &keywords)
{
    entry.keywords = keywords;
    return entry;
}

// Shared by the home and the search, so an integration added here appears in both. The three
// entries wrapped in withScope() are the user's own and enabled for everyone; the others need the
// company edit right.
QList<SettingsEntry> integrationEntries(const Entries &e, bool forSearch)
{
    const AppLocalizations &l10n = e.l10n;
    QList<SettingsEntry> entries {
        e.routed(u"sync"_s, u"QuickBooks"_s, texts::quickbooksIntegration(l10n),
            routeids::quickbooks, e.edit()),
        withScope(e.routed(u"event"_s, u"Google Calendar"_s, texts::googleCalendarIntegration(l10n),
                      routeids::googleCalendarSettings, true),
            SettingsScope::personal),
        withScope(e.routed(u"event_available"_s, texts::cfTitle(l10n), texts::cfSubtitle(l10n),
                      routeids::calendarFeedSettings, true),
            SettingsScope::personal),
        withScope(e.routed(u"auto_awesome"_s, aiAssistantsTitle(l10n),
                      aiAssistantsDescription(l10n), routeids::aiAssistantSettings, true),
            SettingsScope::personal),
    };
    // Left out altogether when not available, instead of being shown disabled. It goes in before
    // the API entry, which therefore stays last.
    if (e.session.companyCamAvailable) {
        entries.append(e.routed(u"photo_camera"_s, u"CompanyCam"_s, texts::ccSubtitle(l10n),
            routeids::companyCamSettings, e.edit()));
    }
    entries.append(e.routed(u"api"_s, texts::apiSettings(l10n), texts::apiSettingsSubtitle(l10n),
        routeids::apiSettings, e.edit()));
    // The personal mark sets an entry apart from its group's company scope. The flat search list
    // has no groups, so the marks are dropped there.
    if (forSearch) {
        for (SettingsEntry &entry : entries)
            entry.scope.reset();
    }
    return entries;
}

QList<SettingsEntry> supportEntries(const Entries &e)
{
    const AppLocalizations &l10n = e.l10n;
    QList<SettingsEntry> entries;
    // Tickets and the WhatsApp contact depend on the session; the help centre and feedback below
    // are offered in every case, so the list is never empty.
    if (e.session.supportAllowed) {
        entries.append(e.pushing(u"confirmation_number"_s, texts::supportTickets(l10n),
            texts::supportTicketsDescription(l10n), path(routeids::supportTickets), true));
        entries.append(e.acting(u"chat_bubble_outline"_s, texts::whatsappSupport(l10n),
            texts::whatsappSupportDescription(l10n), SettingsAction::whatsappSupport));
    }
    entries.append(e.acting(u"help"_s, texts::helpCenter(l10n), texts::helpCenterDescription(l10n),
        SettingsAction::helpCenter));
    entries.append(e.acting(u"feedback"_s, texts::sendFeedback(l10n),
        texts::sendFeedbackDescription(l10n), SettingsAction::sendFeedback));
    return entries;
}

// Made as a pushing entry, which the search uses as it is. homeGroups() turns its copy into a
// routed one.
SettingsEntry trashEntry(const Entries &e)
{
    return e.pushing(u"delete_outline"_s, texts::trash(e.l10n), texts::viewDeletedItems(e.l10n),
        path(routeids::trash), e.edit());
}

QList<SettingsEntry> legalEntries(const Entries &e, const QString &webAppHost)
{
    const AppLocalizations &l10n = e.l10n;
    QList<SettingsEntry> entries {
        e.acting(u"description"_s, texts::termsOfUse(l10n), texts::termsOfUseDescription(l10n),
            SettingsAction::termsOfUse),
        e.acting(u"privacy_tip"_s, texts::privacyPolicy(l10n),
            texts::privacyPolicyDescription(l10n), SettingsAction::privacyPolicy),
    };
    // Without a host there is nothing to open, so the entry is left out. Otherwise the host itself
    // serves as the description and can be searched for.
    if (!webAppHost.isEmpty()) {
        entries.append(e.acting(
            u"computer"_s, texts::accessOnComputer(l10n), webAppHost, SettingsAction::webApp));
    }
    return entries;
}

} // namespace

// The order of groups and entries here is the order of the returned list. Apart from the shared
// helpers, the search has its own list: a tile added to a group below is found by the search once
// it is also added to searchCatalogue(). Entries without the needed right stay in the list with
// enabled false; only a few, such as the operator's, are left out entirely.
QList<SettingsGroup> homeGroups(
    const SettingsSession &session, const AppLocalizations &l10n, const QString &webAppHost)
{
    const Entries e { session, l10n };
    // Passed as enabled to most routed entries. Two differ: design time is enabled for everyone,
    // and lead sources follow their own right, canManageLeadSources, so a user without the edit
    // right may still have them.
    const bool edit = session.canEditCompany;
    SettingsEntry preferences = e.preferences();
    preferences.route = path(routeids::preferenceSettings);
    SettingsEntry notifications = e.notifications();
    notifications.route = path(routeids::notificationSettings);
    SettingsEntry trash = trashEntry(e);
    // trashEntry() set this to push. On the home the trash opens by its route, so the action is
    // taken back; without this line the entry would carry both ways to open.
    trash.action = SettingsAction::none;
    trash.route = path(routeids::trash);
    // Locked is separate from enabled: enabled follows the edit right, locked the lack of a
    // company. The trash is the one home entry locked here, while the search locks its whole
    // company part.
    trash.locked = !session.hasCompany;

    // The groups are built in one initialiser list, whose entries are evaluated from left to
    // right. Keys such as drawingAndDocuments are fixed strings that do not change with the
    // language, unlike the titles beside them.
    QList<SettingsGroup> groups {
        group(u"account"_s, texts::account(l10n), SettingsScope::personal,
            { preferences, notifications }, false),
        group(u"company"_s, texts::company(l10n), SettingsScope::company,
            { e.companyData(),
                e.routed(u"group_work"_s, texts::departments(l10n), texts::departmentMembers(l10n),
                    routeids::departmentSettings, edit),
                e.routed(u"history"_s, texts::auditLog(l10n), texts::auditLogSubtitle(l10n),
                    routeids::auditLog, edit),
                e.routed(u"grid_view"_s, texts::modulesScreens(l10n),
                    texts::modulesScreensSubtitle(l10n), routeids::moduleSettings, edit),
                e.switchCompany(), e.createCompany() }),
        group(u"reports"_s, texts::reports(l10n), std::nullopt,
            { e.routed(u"timer"_s, designTimeTitle(l10n), designTimeDescription(l10n),
                routeids::designTimeSettings, true) }),
        group(u"drawingAndDocuments"_s, texts::drawingAndDocuments(l10n), SettingsScope::company,
            { e.routed(u"picture_as_pdf"_s, texts::pdfSettings(l10n),
                  texts::pdfSettingsDescription(l10n), routeids::quotePdfSettings, edit),
                e.routed(u"description"_s, texts::documentTemplates(l10n),
                    texts::documentTemplatesDescription(l10n), routeids::documentTemplateSettings,
                    edit) }),
        group(u"communication"_s, texts::communication(l10n), SettingsScope::company,
            { e.routed(u"mail_outline"_s, texts::emailTemplate(l10n),
                  texts::customizeClientEmailAppearance(l10n), routeids::emailTemplateSettings,
                  edit),
                e.routed(u"email"_s, texts::workflowEmailTemplates(l10n),
                    texts::workflowEmailTemplatesSubtitle(l10n), routeids::workflowEmailTemplates,
                    edit),
                e.routed(u"picture_as_pdf"_s, texts::companyForms(l10n),
                    texts::companyFormsSubtitle(l10n), routeids::companyFormSettings, edit),
                e.routed(u"sms"_s, texts::smsNotifications(l10n),
                    texts::sendSmsToClientsAtKeyMoments(l10n), routeids::smsSettings, edit),
                e.routed(u"description"_s, texts::contractTemplates(l10n),
                    texts::contractTemplatesDescription(l10n), routeids::contractTemplateSettings,
                    edit) }),
        group(u"operations"_s, texts::operations(l10n), SettingsScope::company,
            { e.routed(u"assignment_turned_in"_s, texts::installSignOffTemplates(l10n),
                  texts::installSignOffTemplatesDescription(l10n),
                  routeids::installSignOffTemplates, edit),
                e.routed(u"business"_s, texts::facilities(l10n), texts::addFirstFacility(l10n),
                    routeids::facilitySettings, edit),
                e.routed(u"account_tree"_s, texts::workflowDesigner(l10n),
                    texts::customizeProjectWorkflowStages(l10n), routeids::workflowDesigner,
                    edit) }),
        group(u"scheduling"_s, texts::schedulingSection(l10n), SettingsScope::company,
            { e.routed(u"calendar_month"_s, texts::calendarSettings(l10n),
                  texts::calendarSettingsDescription(l10n), routeids::calendarSettings, edit),
                e.routed(u"category"_s, texts::activityTypes(l10n),
                    texts::activityTypesDescription(l10n), routeids::activityTypeSettings, edit),
                e.routed(u"event_repeat"_s, texts::scheduleTemplates(l10n),
                    texts::scheduleTemplatesDescription(l10n), routeids::scheduleTemplates, edit),
                e.routed(u"schedule"_s, texts::companyWorkHours(l10n), texts::workHours(l10n),
                    routeids::workHoursSettings, edit) }),
        group(u"catalogAndStandards"_s, texts::catalogAndStandards(l10n), SettingsScope::company,
            { e.routed(u"kitchen"_s, texts::catalog(l10n), catalogDescription(l10n),
                  routeids::catalog, edit),
                e.routed(u"upload_file"_s, texts::importData(l10n), texts::importDataSubtitle(l10n),
                    routeids::csvImport, edit) }),
        group(u"pricingAndPayments"_s, texts::pricingAndPayments(l10n), SettingsScope::company,
            { e.routed(u"payment"_s, texts::paymentMethods(l10n),
                  texts::paymentMethodsDescription(l10n), routeids::paymentMethodSettings, edit),
                e.routed(u"account_balance_wallet"_s, texts::paymentGateways(l10n),
                    texts::paymentGatewaysSettingsDescription(l10n),
                    routeids::paymentGatewaySettings, edit),
                e.routed(u"receipt_long"_s, texts::taxRates(l10n), texts::taxRatesDescription(l10n),
                    routeids::taxRateSettings, edit),
                e.routed(u"discount"_s, texts::discounts(l10n),
                    texts::discountPresetsDescription(l10n), routeids::discountPresetSettings,
                    edit),
                e.routed(u"label_outline"_s, texts::accountTypesSettings(l10n),
                    texts::accountTypesSettingsDescription(l10n), routeids::accountTypeSettings,
                    edit),
                e.routed(u"format_list_numbered"_s, texts::documentNumbering(l10n),
                    texts::documentNumberingSubtitle(l10n), routeids::documentNumberingSettings,
                    edit),
                e.routed(u"description"_s, texts::invoiceSettings(l10n),
                    texts::invoiceSettingsDescription(l10n), routeids::invoiceSettings, edit) }),
        group(u"clientExperience"_s, texts::clientExperience(l10n), SettingsScope::company,
            { e.routed(u"reviews"_s, texts::clientReviews(l10n),
                  texts::clientReviewsDescription(l10n), routeids::clientReviews, edit),
                e.routed(u"public"_s, texts::clientPortal(l10n),
                    texts::brandedPortalForClients(l10n), routeids::clientPortalSettings, edit),
                e.routed(u"request_quote"_s, texts::quoteWidget(l10n),
                    texts::quoteWidgetSubtitle(l10n), routeids::quoteWidget, edit),
                e.routed(u"chat_bubble_outline"_s, texts::chatWidget(l10n),
                    texts::chatWidgetSubtitle(l10n), routeids::chatWidgetSettings, edit),
                e.routed(u"filter_alt"_s, texts::leadSources(l10n),
                    texts::leadSourcesSubtitle(l10n), routeids::leadSourceSettings,
                    session.canManageLeadSources),
                e.routed(u"view_in_ar"_s, texts::visualizer(l10n),
                    texts::visualizerEnableHint(l10n), routeids::visualizerSettings, edit) }),
        group(u"integrations"_s, texts::integrations(l10n), SettingsScope::company,
            integrationEntries(e, false)),
    };
    QList<SettingsEntry> support = supportEntries(e);
    // Appended here and not in supportEntries(), because the search uses that helper too and lists
    // the trash among its company entries; inside the helper it would turn up there twice.
    support.append(trash);
    groups.append(group(u"support"_s, texts::support(l10n), std::nullopt, support, false));
    groups.append(
        group(u"legal"_s, texts::legal(l10n), std::nullopt, legalEntries(e, webAppHost), false));
    // The group exists for operators alone; for anyone else it is missing, not disabled. Its
    // titles are the same in every language.
    if (session.isOperator) {
        SettingsGroup admin = group(u"admin"_s, u"Admin"_s, std::nullopt,
            { e.routed(u"dashboard"_s, u"Backoffice"_s, texts::backofficeSubtitle(l10n),
                routeids::backoffice, true) },
            false);
        // The one group here that is given an icon; group() has no parameter for it, so it is set
        // afterwards.
        admin.icon = u"admin_panel_settings"_s;
        groups.append(admin);
    }
    return groups;
}

// The flat list the search runs over. It repeats the home's settings with three differences: some
// open by a push instead of a route, some carry extra keywords, and the company part is locked as
// a whole when the session has no company. Results come out in this order, so the order of the
// list matters to what the user sees first.
QList<SettingsEntry> searchCatalogue(
    const SettingsSession &session, const AppLocalizations &l10n, const QString &webAppHost)
{
    const Entries e { session, l10n };
    const bool edit = session.canEditCompany;
    // For entries that the home opens by route and the search by a push: departments, work hours,
    // document numbering, the quote and chat widgets and the visualizer. The lambda refers to e
    // and must be used within this function.
    const auto push
        = [&e](const QString &icon, const QString &title, const QString &description, RouteId route,
              bool enabled) { return e.pushing(icon, title, description, path(route), enabled); };
    // Kept out of the company list below, as are the notifications, so that neither is locked for
    // a user without a company.
    SettingsEntry preferences = e.preferences();
    preferences.action = SettingsAction::push;
    preferences.target = path(routeids::preferenceSettings);
    SettingsEntry notifications = e.notifications();
    notifications.action = SettingsAction::push;
    notifications.target = path(routeids::notificationSettings);

    // Everything placed in this list is locked when there is no company, so an entry that must
    // work without one belongs in entries further down. The keyword strings list accented and
    // plain spellings side by side, such as relógio and relogio, because the match ignores case
    // but not accents.
    QList<SettingsEntry> company {
        e.companyData(),
        push(u"group_work"_s, texts::departments(l10n), texts::departmentMembers(l10n),
            routeids::departmentSettings, edit),
        e.routed(u"history"_s, texts::auditLog(l10n), texts::auditLogSubtitle(l10n),
            routeids::auditLog, edit),
        withKeywords(e.routed(u"timer"_s, designTimeTitle(l10n), designTimeDescription(l10n),
                         routeids::designTimeSettings, true),
            u"design time tempo projeto tiempo diseño hours horas usage uso report relatório"_s),
        e.routed(u"grid_view"_s, texts::modulesScreens(l10n), texts::modulesScreensSubtitle(l10n),
            routeids::moduleSettings, edit),
        e.routed(u"picture_as_pdf"_s, texts::pdfSettings(l10n), texts::pdfSettingsDescription(l10n),
            routeids::quotePdfSettings, edit),
        e.routed(u"description"_s, texts::documentTemplates(l10n),
            texts::documentTemplatesDescription(l10n), routeids::documentTemplateSettings, edit),
        e.routed(u"mail_outline"_s, texts::emailTemplate(l10n),
            texts::customizeClientEmailAppearance(l10n), routeids::emailTemplateSettings, edit),
        e.routed(u"email"_s, texts::workflowEmailTemplates(l10n),
            texts::workflowEmailTemplatesSubtitle(l10n), routeids::workflowEmailTemplates, edit),
        e.routed(u"picture_as_pdf"_s, texts::companyForms(l10n), texts::companyFormsSubtitle(l10n),
            routeids::companyFormSettings, edit),
        e.routed(u"sms"_s, texts::smsNotifications(l10n), texts::sendSmsToClientsAtKeyMoments(l10n),
            routeids::smsSettings, edit),
        e.routed(u"description"_s, texts::contractTemplates(l10n),
            texts::contractTemplatesDescription(l10n), routeids::contractTemplateSettings, edit),
        e.routed(u"assignment_turned_in"_s, texts::installSignOffTemplates(l10n),
            texts::installSignOffTemplatesDescription(l10n), routeids::installSignOffTemplates,
            edit),
        e.routed(u"business"_s, texts::facilities(l10n), texts::addFirstFacility(l10n),
            routeids::facilitySettings, edit),
        e.routed(u"account_tree"_s, texts::workflowDesigner(l10n),
            texts::customizeProjectWorkflowStages(l10n), routeids::workflowDesigner, edit),
        withKeywords(
            e.routed(u"calendar_month"_s, texts::calendarSettings(l10n),
                texts::calendarSettingsDescription(l10n), routeids::calendarSettings, edit),
            u"time clock photo foto ponto relogio relógio camera câmera selfie horario horário"_s),
        withKeywords(
            e.routed(u"category"_s, texts::activityTypes(l10n),
                texts::activityTypesDescription(l10n), routeids::activityTypeSettings, edit),
            u"activity type phase fase tipo atividade paperwork cut cad schedule agenda color "
            u"colour cor cores palette paleta"_s),
        withKeywords(
            e.routed(u"event_repeat"_s, texts::scheduleTemplates(l10n),
                texts::scheduleTemplatesDescription(l10n), routeids::scheduleTemplates, edit),
            u"schedule template modelo agendamento sequence sequencia sequência apply aplicar "
            u"template install fabrication cad cutting paperwork plantilla agenda modelli "
            u"pianificazione"_s),
        push(u"schedule"_s, texts::companyWorkHours(l10n), texts::workHours(l10n),
            routeids::workHoursSettings, edit),
        trashEntry(e),
        e.routed(u"payment"_s, texts::paymentMethods(l10n), texts::paymentMethodsDescription(l10n),
            routeids::paymentMethodSettings, edit),
        e.routed(u"account_balance_wallet"_s, texts::paymentGateways(l10n),
            texts::paymentGatewaysSettingsDescription(l10n), routeids::paymentGatewaySettings,
            edit),
        e.routed(
            u"kitchen"_s, texts::catalog(l10n), catalogDescription(l10n), routeids::catalog, edit),
        e.routed(u"upload_file"_s, texts::importData(l10n), texts::importDataSubtitle(l10n),
            routeids::csvImport, edit),
        e.routed(u"receipt_long"_s, texts::taxRates(l10n), texts::taxRatesDescription(l10n),
            routeids::taxRateSettings, edit),
        e.routed(u"discount"_s, texts::discounts(l10n), texts::discountPresetsDescription(l10n),
            routeids::discountPresetSettings, edit),
        e.routed(u"label_outline"_s, texts::accountTypesSettings(l10n),
            texts::accountTypesSettingsDescription(l10n), routeids::accountTypeSettings, edit),
        push(u"format_list_numbered"_s, texts::documentNumbering(l10n),
            texts::documentNumberingSubtitle(l10n), routeids::documentNumberingSettings, edit),
        e.routed(u"description"_s, texts::invoiceSettings(l10n),
            texts::invoiceSettingsDescription(l10n), routeids::invoiceSettings, edit),
        e.routed(u"reviews"_s, texts::clientReviews(l10n), texts::clientReviewsDescription(l10n),
            routeids::clientReviews, edit),
        e.routed(u"public"_s, texts::clientPortal(l10n), texts::brandedPortalForClients(l10n),
            routeids::clientPortalSettings, edit),
        push(u"request_quote"_s, texts::quoteWidget(l10n), texts::quoteWidgetSubtitle(l10n),
            routeids::quoteWidget, edit),
        push(u"chat_bubble_outline"_s, texts::chatWidget(l10n), texts::chatWidgetSubtitle(l10n),
            routeids::chatWidgetSettings, edit),
        e.routed(u"filter_alt"_s, texts::leadSources(l10n), texts::leadSourcesSubtitle(l10n),
            routeids::leadSourceSettings, session.canManageLeadSources),
        push(u"view_in_ar"_s, texts::visualizer(l10n), texts::visualizerEnableHint(l10n),
            routeids::visualizerSettings, edit),
    };
    // With forSearch true the entries come without scope marks. Being part of the company list,
    // the personal ones among them, such as the calendar, are locked too when there is no company.
    company.append(integrationEntries(e, true));
    SettingsEntry switching = e.switchCompany();
    // Cleared as in integrationEntries(), since the mark has a meaning only against a group's
    // scope.
    switching.scope.reset();
    // The string is written in pieces that the compiler joins without a gap, so each piece but the
    // last must end in a space. Otherwise empresa and registrar would become one word.
    SettingsEntry creating = withKeywords(e.createCompany(),
        u"create company nova empresa segunda empresa another company new company criar empresa "
        u"registrar"_s);
    creating.scope.reset();
    company.append(switching);
    company.append(creating);

    // Personal entries lead, followed by the company's, support, legal and the operator's own.
    QList<SettingsEntry> entries { preferences, notifications };
    // as_const keeps the loop from detaching the shared list. asLocked() returns a copy, so
    // company itself is left as it was. Switching and creating a company were appended before this
    // loop and are locked with the rest.
    for (const SettingsEntry &entry : std::as_const(company))
        entries.append(session.hasCompany ? entry : entry.asLocked());
    // Added after the loop, so support and legal stay open without a company.
    entries.append(supportEntries(e));
    entries.append(legalEntries(e, webAppHost));
    if (session.isOperator) {
        entries.append(e.routed(u"dashboard"_s, u"Backoffice"_s, texts::backofficeSubtitle(l10n),
            routeids::backoffice, true));
    }
    return entries;
}

// Changes the locked flag alone; enabled, route and action keep their values, so the entry can
// still be found and described.
SettingsEntry SettingsEntry::asLocked() const
{
    SettingsEntry copy = *this;
    copy.locked = true;
    return copy;
}

// Brings typed text into the form meant for the search: "  Tax Rates " becomes "tax rates". Spaces
// inside the text are kept as they are.
QString normalisedQuery(const QString &text)
{
    return text.toLower().trimmed();
}

// Takes the query as given and does not trim it, so a space left at either end has to be found in
// the entry too. No match gives an empty list.
QList<SettingsEntry> matchingEntries(const QList<SettingsEntry> &entries, const QString &query)
{
    QList<SettingsEntry> found;
    for (const SettingsEntry &entry : entries) {
        if (entryMatches(entry, query))
            found.append(entry);
    }
    return found;
}

bool entryMatches(const SettingsEntry &entry, const QString &query)
{
    // The query has to occur as one unbroken run in a single field. With the calendar's keywords,
    // "foto ponto" is found because the words stand next to each other there, while "ponto foto"
    // is not. An empty query is contained in any title and so matches every entry. Description and
    // keywords are optional and are tested before they are read.
    return entry.title.contains(query, Qt::CaseInsensitive)
        || (entry.description && entry.description->contains(query, Qt::CaseInsensitive))
        || (entry.keywords && entry.keywords->contains(query, Qt::CaseInsensitive));
}

// The widths are tested from the widest down, and each limit belongs to the larger count: 899
// gives 2 columns, 900 gives 3, 1500 gives 5. Below 600, zero included, there is 1, so a caller
// can divide by the result.
int tileColumns(int width)
{
    if (width >= 1500)
        return 5;
    if (width >= 1200)
        return 4;
    if (width >= 900)
        return 3;
    return width >= 600 ? 2 : 1;
}

// Turns remembered routes back into entries, in the order of routes and not of the catalogue. The
// entries come from the catalogue passed in, so their texts, rights and locks are those of that
// list and not of the time the route was remembered.
QList<SettingsEntry> recentEntries(const QList<SettingsEntry> &catalogue, const QStringList &routes)
{
    QHash<QString, SettingsEntry> byRoute;
    for (const SettingsEntry &entry : catalogue) {
        // Entries without a route, such as those that push or act, cannot be recalled this way. If
        // two entries share a route, the later one replaces the earlier.
        if (entry.route)
            byRoute.insert(*entry.route, entry);
    }
    QList<SettingsEntry> taken;
    for (const QString &route : routes) {
        const auto found = byRoute.constFind(route);
        // A route whose entry is no longer in the catalogue is passed over and does not count
        // towards the limit: of eight routes with two unknown, the other six are all taken.
        if (found == byRoute.constEnd())
            continue;
        taken.append(*found);
        // Tested right after an append, so the list stops at exactly six; with fewer known routes
        // the loop simply runs out.
        if (taken.size() == 6)
            break;
    }
    return taken;
}
