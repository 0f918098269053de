/*
 * Turns the company's facts into the ordered checklist and filters it down to what is left to do.
 * setupSteps gives each step its done flag, taken from the profile, the other facts or the key of
 * an interest; pendingSetupSteps then drops the steps that are done or whose key was skipped.
 * Neither keeps any state, so a change in the facts or the skips needs a fresh run.
 */
#include "presentation/features/dashboard/setup/setup_steps.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_cards.h"
#include "l10n/texts/dashboard_setup_checklist.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/onboarding/feature_interest_catalog.h"

using namespace Qt::StringLiterals;

namespace {

// A missing text and an empty one both leave the step open, so clearing a profile field brings its
// step back.
bool stepFilled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Only these two interests have a fact to judge them by; with another key the step is not done and
// stays until it is skipped.
bool featureDone(const QString &key, const SetupFacts &facts)
{
    if (key == u"quickbooks")
        return facts.quickBooksActive;
    if (key == u"webhooks")
        return facts.hasWebhooks;
    return false;
}

} // namespace

QList<SetupStep> setupSteps(const SetupFacts &facts, const AppLocalizations &l10n)
{
    const Company &company = facts.company;
    const QString edit = locationOf(routeids::companyEdit);
    // Values go in by position: key, title, subtitle, icon, done, route. Skips are matched by key,
    // so a renamed key would bring a skipped step back. The map step needs both coordinates, and a
    // team of 1 leaves the team step open while 2 closes it.
    QList<SetupStep> steps {
        { kFirstKitchenStep, texts::firstKitchenTitle(l10n), texts::firstKitchenSubtitle(l10n),
            u"architecture"_s, facts.hasKitchenLayout, {} },
        { kFirstQuoteStep, texts::firstQuoteTitle(l10n), texts::firstQuoteSubtitle(l10n),
            u"request_quote"_s, facts.hasFirstQuote, {} },
        { u"company_logo"_s, texts::companyLogo(l10n), texts::addYourCompanyLogo(l10n), u"image"_s,
            stepFilled(company.logo), edit },
        { u"company_description"_s, texts::companyDescription(l10n),
            texts::describeYourServices(l10n), u"description"_s, stepFilled(company.description),
            edit },
        { u"contact_phone"_s, texts::contactPhone(l10n), texts::addPhoneNumber(l10n), u"phone"_s,
            stepFilled(company.phone), edit },
        { u"whatsapp"_s, u"WhatsApp"_s, texts::addWhatsAppForQuickContact(l10n), u"chat"_s,
            stepFilled(company.whatsapp), edit },
        { u"address"_s, texts::address(l10n), texts::addBusinessAddress(l10n), u"location_on"_s,
            stepFilled(company.address), edit },
        { u"map_location"_s, texts::mapLocation(l10n), texts::appearOnMapForCustomers(l10n),
            u"map"_s, company.latitude.has_value() && company.longitude.has_value(), edit },
        { u"tax_rates"_s, texts::taxRatesSetup(l10n), texts::configureYourTaxRates(l10n),
            u"percent"_s, facts.hasTaxRates, locationOf(routeids::taxRateSettings) },
        { u"price_list"_s, texts::catChecklistTitle(l10n), texts::catChecklistSubtitle(l10n),
            u"price_change"_s, facts.hasOwnPriceList, locationOf(routeids::catalog) },
        { u"clients"_s, texts::setupClients(l10n), texts::setupClientsDesc(l10n), u"people"_s,
            facts.hasClients, locationOf(routeids::clients) },
        { u"facilities"_s, texts::setupFacilities(l10n), texts::setupFacilitiesDesc(l10n),
            u"warehouse"_s, facts.hasFacilities, locationOf(routeids::facilitySettings) },
        { u"team"_s, texts::setupTeam(l10n), texts::setupTeamDesc(l10n), u"groups"_s,
            facts.teamSize > 1, locationOf(routeids::companyTeam) },
        { u"payment_methods"_s, texts::setupPaymentMethods(l10n),
            texts::setupPaymentMethodsDesc(l10n), u"payments"_s, facts.hasPaymentMethods,
            locationOf(routeids::paymentMethodSettings) },
    };
    // The catalog sets the order here, and an interest it doesn't list yields no step. The prefix
    // turns the key "webhooks" into "interest_webhooks", which is the form a skip has to carry.
    for (const FeatureInterest &feature : featureInterestCatalog(l10n)) {
        if (facts.featureInterests.contains(feature.key))
            steps.append({ u"interest_"_s + feature.key, feature.title, feature.description,
                feature.icon, featureDone(feature.key, facts), feature.route });
    }
    // Done is fixed at false, as no fact closes this step: only a skip takes it off the pending
    // list.
    steps.append({ u"ai_assistants"_s, texts::aiTitle(l10n), texts::aiSubtitle(l10n),
        u"auto_awesome"_s, false, locationOf(routeids::aiAssistantSettings) });
    return steps;
}

QList<SetupStep> pendingSetupSteps(const QList<SetupStep> &steps, const QSet<QString> &skipped)
{
    QList<SetupStep> pending;
    for (const SetupStep &step : steps) {
        // Either reason is enough to drop a step, and a skipped key that matches no step has no
        // effect.
        if (!skipped.contains(step.key) && !step.done)
            pending.append(step);
    }
    return pending;
}
