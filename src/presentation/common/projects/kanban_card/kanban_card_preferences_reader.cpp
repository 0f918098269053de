/*
 * Collects the current preferences for project cards from the application's providers into one
 * plain value. The settings that load later are tested with hasValue and otherwise leave the
 * defaults of KanbanCardPreferences, so cards can be drawn at once and read again afterwards.
 */
#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"

#include "core/utils/numbers/currency_formatter.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/projects/project_fulfillment_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

KanbanCardPreferences readKanbanCardPreferences(state::Container &scope)
{
    const auto workflow = scope.read(crmWorkflowSettingsProvider);
    const auto settings = scope.read(userSettingsProvider);
    KanbanCardPreferences prefs;
    // Until the workflow settings are loaded this is false, so project values are not hidden by
    // the company rule.
    prefs.hideProjectValues = workflow.hasValue() && workflow.value().hideProjectValues;
    prefs.moneyVisible = scope.read(financialVisibilityProvider);
    // The currency format is resolved even without user settings; nullopt then leaves the en-US
    // locale as the one input.
    prefs.money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    if (const auto fields = scope.read(kanbanCardFieldsProvider); fields.hasValue())
        prefs.fields = fields.value();
    if (const auto styles = scope.read(kanbanCardStylesProvider); styles.hasValue())
        prefs.styles = styles.value();
    if (const auto fulfillment = scope.read(projectFulfillmentProvider); fulfillment.hasValue())
        prefs.fulfillment = fulfillment.value();
    // Read directly, like the visibility of money above, with no loading state to test.
    prefs.activityTypes = scope.read(activityTypeLookupProvider);
    return prefs;
}
