/*
 * Turns the optional features offered during onboarding into plain data: a fixed list of entries
 * with their icons, routes and texts, sorted into five groups. The screen builds the list once;
 * the picker page walks it group by group and asks here for each group's heading. The texts come
 * from the localizations passed in, so a list already built keeps the language it was built with.
 * The order of the entries matters, because the picker, the recommended keys and the closing
 * page's picks follow it.
 */
#include "presentation/features/onboarding/feature_interest_catalog.h"

#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

QString toString(FeatureInterestGroup group)
{
    // The switch has no default, so a compiler that checks enum switches can point out a group
    // added later without a case here. The data group leaves by break and shares the final return,
    // which also answers a value outside the enum.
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
    // Also the way out for the data group, and it gives the function a result on every path.
    return u"FeatureInterestGroup.data"_s;
}

QList<FeatureInterest> featureInterestCatalog(const AppLocalizations &l10n)
{
    using Group = FeatureInterestGroup;
    // The values are matched by position: key, group, icon, route, title, description,
    // recommended. Keys have to be unique, since selections are stored and compared by key alone.
    // The last value decides what starts out selected: workflow, calendar, document_templates and
    // import_data are true, so those four keys are picked before the user touches anything.
    return {
        { u"chat_widget"_s, Group::customers, u"forum"_s, u"/settings/chat-widget"_s,
            l10n.onboardingFeatureChatWidget(), l10n.onboardingFeatureChatWidgetDesc(), false },
        { u"quote_widget"_s, Group::customers, u"request_quote"_s, u"/quote-widget"_s,
            l10n.onboardingFeatureQuoteWidget(), l10n.onboardingFeatureQuoteWidgetDesc(), false },
        { u"visualizer"_s, Group::customers, u"view_in_ar"_s, u"/visualizer-settings"_s,
            u"Space Visualizer"_s, l10n.onboardingFeatureVisualizerDesc(), false },
        { u"lead_sources"_s, Group::customers, u"input"_s, u"/settings/lead-sources"_s,
            l10n.leadSources(), l10n.leadSourcesSubtitle(), false },
        { u"google_reviews"_s, Group::customers, u"star_outline"_s, u"/client-reviews/settings"_s,
            l10n.onboardingFeatureGoogleReviews(), l10n.onboardingFeatureGoogleReviewsDesc(),
            false },
        { u"client_portal"_s, Group::customers, u"language"_s, u"/settings/client-portal"_s,
            l10n.clientPortal(), l10n.onboardingFeatureClientPortalDesc(), false },
        { u"sms"_s, Group::customers, u"sms"_s, u"/settings/sms"_s, l10n.smsNotifications(),
            l10n.sendSmsToClientsAtKeyMoments(), false },
        { u"workflow"_s, Group::shop, u"view_kanban"_s, u"/settings/kanban-workflow-designer"_s,
            l10n.onboardingFeatureWorkflow(), l10n.onboardingFeatureWorkflowDesc(), true },
        { u"calendar"_s, Group::shop, u"event_available"_s, u"/settings/calendar"_s,
            l10n.calendarSettings(), l10n.calendarSettingsDescription(), true },
        { u"google_calendar"_s, Group::shop, u"calendar_month"_s, u"/settings/google-calendar"_s,
            u"Google Calendar"_s, l10n.googleCalendarIntegration(), false },
        { u"document_templates"_s, Group::documents, u"picture_as_pdf"_s,
            u"/settings/document-templates"_s, l10n.documentTemplates(),
            l10n.documentTemplatesDescription(), true },
        { u"contracts"_s, Group::documents, u"draw"_s, u"/settings/contract-templates"_s,
            l10n.contractTemplates(), l10n.onboardingFeatureContractsDesc(), false },
        { u"quickbooks"_s, Group::money, u"account_balance"_s, u"/quickbooks"_s, u"QuickBooks"_s,
            l10n.onboardingFeatureQuickbooksDesc(), false },
        { u"import_data"_s, Group::data, u"upload_file"_s, u"/csv-import"_s, l10n.importData(),
            l10n.importDataSubtitle(), true },
        { u"webhooks"_s, Group::data, u"webhook"_s, u"/settings/webhooks"_s, u"Webhooks"_s,
            l10n.onboardingFeatureWebhooksDesc(), false },
    };
}

QString featureInterestGroupLabel(FeatureInterestGroup group, const AppLocalizations &l10n)
{
    // Built like the switch in toString: data breaks out to the last return, and a new group needs
    // a case in both, or it would be shown under the data heading.
    switch (group) {
    case FeatureInterestGroup::customers:
        return l10n.onboardingGroupCustomers();
    case FeatureInterestGroup::shop:
        return l10n.onboardingGroupShop();
    case FeatureInterestGroup::documents:
        return l10n.onboardingGroupDocuments();
    case FeatureInterestGroup::money:
        return l10n.onboardingGroupMoney();
    case FeatureInterestGroup::data:
        break;
    }
    return l10n.onboardingGroupData();
}
