/*
 * Decides which settings entries each screen's menu offers and in what order. The first call to
 * relatedSettingsOf() builds a table of entries through known(); each call then copies the chosen
 * ones into a new list that the caller owns. Titles are functions of the catalogue, so the shared
 * table holds no translated text. Permissions are not checked here:
 * RelatedSettingsMenuButton::offered() drops the entries marked as needing company edit rights
 * when the user lacks them.
 */
#include "presentation/common/settings/related_settings_registry.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_pdf_settings_hub.h"

using namespace Qt::StringLiterals;

namespace {

using Title = QString (*)(const AppLocalizations &);

// Builds an entry offered only to users who may edit the company. `title` is a plain function
// pointer, so a lambda passed for it must capture nothing. It runs each time a title is asked for,
// which lets the text follow the language of the catalogue passed in.
RelatedSetting companySetting(const char16_t *icon, const RouteId &route, Title title)
{
    return { QString::fromUtf16(icon), locationOf(route), true, title };
}

// Sets the same permission mark as companySetting(), for a title that reads the same in every
// language; the catalogue argument is ignored.
RelatedSetting fixedTitleSetting(const char16_t *icon, const RouteId &route, const char16_t *title)
{
    const QString fixed = QString::fromUtf16(title);
    // The lambda owns a copy of the text because it outlives this call inside the entry. Having a
    // capture, it fits std::function but not the `Title` pointer, so the entry is filled in here
    // rather than through companySetting().
    return { QString::fromUtf16(icon), locationOf(route), true,
        [fixed](const AppLocalizations &) { return fixed; } };
}

// The settings the menus know, each built once.
struct KnownSettings {
    // Shares its icon with `companyData`; no menu lists both, so the two are not confused side by
    // side.
    RelatedSetting facilities = companySetting(u"business", routeids::facilitySettings,
        [](const AppLocalizations &l10n) { return texts::facilities(l10n); });
    RelatedSetting invoiceSettings = companySetting(u"description", routeids::invoiceSettings,
        [](const AppLocalizations &l10n) { return texts::invoiceSettings(l10n); });
    RelatedSetting emailTemplate = companySetting(u"mail", routeids::emailTemplateSettings,
        [](const AppLocalizations &l10n) { return texts::emailTemplate(l10n); });
    RelatedSetting documentNumbering
        = companySetting(u"format_list_numbered", routeids::documentNumberingSettings,
            [](const AppLocalizations &l10n) { return texts::documentNumbering(l10n); });
    RelatedSetting taxRates = companySetting(u"receipt_long", routeids::taxRateSettings,
        [](const AppLocalizations &l10n) { return texts::taxRates(l10n); });
    RelatedSetting quickBooks = fixedTitleSetting(u"sync", routeids::quickbooks, u"QuickBooks");
    // The payment terms menu shows this next to `invoiceSettings`, which has the same icon, so
    // there only the titles tell them apart.
    RelatedSetting contractTemplates
        = companySetting(u"description", routeids::contractTemplateSettings,
            [](const AppLocalizations &l10n) { return texts::contractTemplates(l10n); });
    // Filled in by hand because companySetting() marks its entries as needing company edit rights,
    // and this one must stay open to everyone. For a user without that right the time clock menu
    // keeps this one of its two entries, while the other menus come out empty, which hides their
    // button.
    RelatedSetting preferences { u"person"_s, locationOf(routeids::preferenceSettings), false,
        [](const AppLocalizations &l10n) { return texts::preferences(l10n); } };
    RelatedSetting companyWorkHours = companySetting(u"schedule", routeids::workHoursSettings,
        [](const AppLocalizations &l10n) { return texts::companyWorkHours(l10n); });
    RelatedSetting quoteWidget = companySetting(u"request_quote", routeids::quoteWidget,
        [](const AppLocalizations &l10n) { return texts::quoteWidget(l10n); });
    RelatedSetting chatWidget = companySetting(u"chat_bubble", routeids::chatWidgetSettings,
        [](const AppLocalizations &l10n) { return texts::chatWidget(l10n); });
    RelatedSetting smsNotifications = companySetting(u"sms", routeids::smsSettings,
        [](const AppLocalizations &l10n) { return texts::smsNotifications(l10n); });
    RelatedSetting paymentGateways
        = companySetting(u"account_balance_wallet", routeids::paymentGatewaySettings,
            [](const AppLocalizations &l10n) { return texts::paymentGateways(l10n); });
    RelatedSetting paymentMethods = companySetting(u"payment", routeids::paymentMethodSettings,
        [](const AppLocalizations &l10n) { return texts::paymentMethods(l10n); });
    RelatedSetting taxCodeMapping
        = companySetting(u"compare_arrows", routeids::quickbooksTaxMapping,
            [](const AppLocalizations &l10n) { return texts::taxCodeMapping(l10n); });
    RelatedSetting installSignOffTemplates
        = companySetting(u"assignment_turned_in", routeids::installSignOffTemplates,
            [](const AppLocalizations &l10n) { return texts::installSignOffTemplates(l10n); });
    RelatedSetting pdfSettings = companySetting(u"picture_as_pdf", routeids::quotePdfSettings,
        [](const AppLocalizations &l10n) { return texts::pdfSettings(l10n); });
    RelatedSetting companyData = companySetting(u"business", routeids::companyEdit,
        [](const AppLocalizations &l10n) { return texts::companyData(l10n); });
    RelatedSetting departments = companySetting(u"group_work", routeids::departmentSettings,
        [](const AppLocalizations &l10n) { return texts::departments(l10n); });
    RelatedSetting googleCalendar
        = fixedTitleSetting(u"event", routeids::googleCalendarSettings, u"Google Calendar");
    RelatedSetting scheduleTemplates = companySetting(u"event_repeat", routeids::scheduleTemplates,
        [](const AppLocalizations &l10n) { return texts::scheduleTemplates(l10n); });
    // Opens the same route as `calendarActivityTypes`, so choosing either one counts towards the
    // same recent setting.
    RelatedSetting activityTypes = companySetting(u"category", routeids::activityTypeSettings,
        [](const AppLocalizations &l10n) { return texts::activityTypes(l10n); });
    // Under the calendar the activity types wear the calendar's own mark.
    RelatedSetting calendarActivityTypes = companySetting(u"style", routeids::activityTypeSettings,
        [](const AppLocalizations &l10n) { return texts::activityTypes(l10n); });
    RelatedSetting calendarSettings = companySetting(u"calendar_month", routeids::calendarSettings,
        [](const AppLocalizations &l10n) { return texts::calendarSettings(l10n); });
    RelatedSetting workflowDesigner = companySetting(u"account_tree", routeids::workflowDesigner,
        [](const AppLocalizations &l10n) { return texts::workflowDesigner(l10n); });
    RelatedSetting clientPortal = companySetting(u"public", routeids::clientPortalSettings,
        [](const AppLocalizations &l10n) { return texts::clientPortal(l10n); });
    RelatedSetting accountTypes = companySetting(u"label", routeids::accountTypeSettings,
        [](const AppLocalizations &l10n) { return texts::accountTypesSettings(l10n); });
    RelatedSetting clientReviews = companySetting(u"reviews", routeids::clientReviews,
        [](const AppLocalizations &l10n) { return texts::clientReviews(l10n); });
};

// Built on the first call and then shared, read-only, for the rest of the run. The language makes
// that construction happen once even with several threads, and waiting for the first call keeps
// the route ids from being used while this file's own globals are still being set up.
const KnownSettings &known()
{
    static const KnownSettings settings;
    return settings;
}

} // namespace

QList<RelatedSetting> relatedSettingsOf(RelatedSettingsScreen screen)
{
    const KnownSettings &s = known();
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a screen added without a menu. The order inside each list is the order the user sees, as
    // openMenu() adds the entries as they come.
    switch (screen) {
    case RelatedSettingsScreen::clients:
        return { s.accountTypes, s.clientReviews, s.clientPortal, s.emailTemplate,
            s.smsNotifications };
    case RelatedSettingsScreen::accounts:
        return { s.accountTypes, s.clientPortal, s.emailTemplate };
    case RelatedSettingsScreen::projects:
        return { s.workflowDesigner, s.activityTypes, s.installSignOffTemplates, s.departments,
            s.facilities, s.documentNumbering };
    // Creating an activity offers the calendar's menu. It takes `calendarActivityTypes`, not
    // `activityTypes`: the same route and title under a different icon.
    case RelatedSettingsScreen::calendar:
    case RelatedSettingsScreen::createActivity:
        return { s.calendarSettings, s.companyWorkHours, s.calendarActivityTypes,
            s.scheduleTemplates, s.googleCalendar };
    case RelatedSettingsScreen::financial:
        return { s.paymentMethods, s.paymentGateways, s.taxRates, s.invoiceSettings,
            s.documentNumbering, s.quickBooks };
    case RelatedSettingsScreen::team:
        return { s.departments, s.companyWorkHours, s.companyData };
    case RelatedSettingsScreen::quotes:
        return { s.pdfSettings, s.quoteWidget, s.contractTemplates, s.taxRates,
            s.documentNumbering };
    case RelatedSettingsScreen::sendQuote:
        return { s.emailTemplate, s.pdfSettings };
    case RelatedSettingsScreen::orders:
        return { s.documentNumbering, s.installSignOffTemplates, s.taxRates, s.emailTemplate };
    case RelatedSettingsScreen::invoices:
        return { s.invoiceSettings, s.documentNumbering, s.paymentMethods, s.taxRates, s.quickBooks,
            s.taxCodeMapping };
    case RelatedSettingsScreen::payments:
        return { s.paymentMethods, s.paymentGateways, s.documentNumbering };
    case RelatedSettingsScreen::messages:
        return { s.emailTemplate, s.smsNotifications, s.chatWidget };
    case RelatedSettingsScreen::mail:
        return { s.emailTemplate };
    case RelatedSettingsScreen::liveVisitors:
        return { s.chatWidget, s.quoteWidget };
    case RelatedSettingsScreen::priceLists:
        return { s.taxRates };
    case RelatedSettingsScreen::timeClock:
        return { s.companyWorkHours, s.preferences };
    case RelatedSettingsScreen::paymentTerms:
        return { s.invoiceSettings, s.contractTemplates, s.quickBooks };
    case RelatedSettingsScreen::pricing:
        return { s.taxRates, s.invoiceSettings, s.documentNumbering };
    case RelatedSettingsScreen::sendInvoice:
        return { s.emailTemplate, s.invoiceSettings };
    case RelatedSettingsScreen::inventory:
        return { s.facilities };
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; the empty list
    // then hides the button.
    return {};
}
