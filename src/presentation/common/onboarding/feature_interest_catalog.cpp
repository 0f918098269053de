/*
 * Builds the list of optional features and turns their groups into names and labels. The list is
 * made anew on each call from the texts passed in, so another language needs another call; keys,
 * icons and routes do not depend on the language. Entries of one group stand together, and the
 * groups follow the order of kFeatureInterestGroups.
 */
#include "presentation/common/onboarding/feature_interest_catalog.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"

using namespace Qt::StringLiterals;

QString toString(FeatureInterestGroup group)
{
    // There is no default branch, so a compiler that checks switches can point out a group added
    // to the enum but not here. The data case breaks out to the last return, which gives every
    // path a result; a value outside the enum would also end there. A new group needs a place in
    // the enum, in kFeatureInterestGroups and in both switches.
    switch (group) {
    case FeatureInterestGroup::customers:
        return u"FeatureInterestGroup.customers"_s;
    case FeatureInterestGroup::shop:
        return u"FeatureInterestGroup.shop"_s;
    case FeatureInterestGroup::documents:
        return u"FeatureInterestGroup.documents"_s;
    case FeatureInterestGroup::money:
        return u"FeatureInterestGroup.money"_s;
    case FeatureInterestGroup::data:
        break;
    }
    return u"FeatureInterestGroup.data"_s;
}

// Each entry is filled by position: key, group, icon, route, title, description, recommended. Five
// of these are strings, so two of them swapped would still compile and only show up on screen or
// in the stored key.
QList<FeatureInterest> featureInterestCatalog(const AppLocalizations &l10n)
{
    using Group = FeatureInterestGroup;
    // By group there are 7 entries for customers, 3 for shop, 2 for documents, 1 for money and 2
    // for data, 15 in all. Four are recommended: workflow, calendar, document_templates and
    // import_data. Titles written as literals read the same in every language, while their
    // descriptions are still translated. Routes are derived from route ids, so an entry follows
    // its page if the path changes.
    return {
        { u"chat_widget"_s, Group::customers, u"forum"_s, locationOf(routeids::chatWidgetSettings),
            texts::onboardingFeatureChatWidget(l10n), texts::onboardingFeatureChatWidgetDesc(l10n),
            false },
        { u"quote_widget"_s, Group::customers, u"request_quote"_s,
            locationOf(routeids::quoteWidget), texts::onboardingFeatureQuoteWidget(l10n),
            texts::onboardingFeatureQuoteWidgetDesc(l10n), false },
        { u"visualizer"_s, Group::customers, u"view_in_ar"_s,
            locationOf(routeids::visualizerSettings), u"Space Visualizer"_s,
            texts::onboardingFeatureVisualizerDesc(l10n), false },
        { u"lead_sources"_s, Group::customers, u"input"_s, locationOf(routeids::leadSourceSettings),
            texts::leadSources(l10n), texts::leadSourcesSubtitle(l10n), false },
        { u"google_reviews"_s, Group::customers, u"star_outline"_s,
            locationOf(routeids::clientReviewSettings), texts::onboardingFeatureGoogleReviews(l10n),
            texts::onboardingFeatureGoogleReviewsDesc(l10n), false },
        { u"client_portal"_s, Group::customers, u"language"_s,
            locationOf(routeids::clientPortalSettings), texts::clientPortal(l10n),
            texts::onboardingFeatureClientPortalDesc(l10n), false },
        { u"sms"_s, Group::customers, u"sms"_s, locationOf(routeids::smsSettings),
            texts::smsNotifications(l10n), texts::sendSmsToClientsAtKeyMoments(l10n), false },
        { u"workflow"_s, Group::shop, u"view_kanban"_s, locationOf(routeids::workflowDesigner),
            texts::onboardingFeatureWorkflow(l10n), texts::onboardingFeatureWorkflowDesc(l10n),
            true },
        { u"calendar"_s, Group::shop, u"event_available"_s, locationOf(routeids::calendarSettings),
            texts::calendarSettings(l10n), texts::calendarSettingsDescription(l10n), true },
        { u"google_calendar"_s, Group::shop, u"calendar_month"_s,
            locationOf(routeids::googleCalendarSettings), u"Google Calendar"_s,
            texts::googleCalendarIntegration(l10n), false },
        { u"document_templates"_s, Group::documents, u"picture_as_pdf"_s,
            locationOf(routeids::documentTemplateSettings), texts::documentTemplates(l10n),
            texts::documentTemplatesDescription(l10n), true },
        { u"contracts"_s, Group::documents, u"draw"_s,
            locationOf(routeids::contractTemplateSettings), texts::contractTemplates(l10n),
            texts::onboardingFeatureContractsDesc(l10n), false },
        { u"quickbooks"_s, Group::money, u"account_balance"_s, locationOf(routeids::quickbooks),
            u"QuickBooks"_s, texts::onboardingFeatureQuickbooksDesc(l10n), false },
        { u"import_data"_s, Group::data, u"upload_file"_s, locationOf(routeids::csvImport),
            texts::importData(l10n), texts::importDataSubtitle(l10n), true },
        { u"webhooks"_s, Group::data, u"webhook"_s, locationOf(routeids::webhookSettings),
            u"Webhooks"_s, texts::onboardingFeatureWebhooksDesc(l10n), false },
    };
}

QString featureInterestGroupLabel(FeatureInterestGroup group, const AppLocalizations &l10n)
{
    // Same shape as toString(), with data as the final return. The text depends on the language,
    // so it suits display only; toString() gives a name that stays the same in every language.
    switch (group) {
    case FeatureInterestGroup::customers:
        return texts::onboardingGroupCustomers(l10n);
    case FeatureInterestGroup::shop:
        return texts::onboardingGroupShop(l10n);
    case FeatureInterestGroup::documents:
        return texts::onboardingGroupDocuments(l10n);
    case FeatureInterestGroup::money:
        return texts::onboardingGroupMoney(l10n);
    case FeatureInterestGroup::data:
        break;
    }
    return texts::onboardingGroupData(l10n);
}
