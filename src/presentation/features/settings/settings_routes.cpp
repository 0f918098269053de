/*
 * Pairs each settings route id with a builder that makes its screen when the router asks for the
 * page. The builders share one container through a captured pointer, and the screens take their
 * data from it. The form and editor routes also read the route state: the forms look for an `id`
 * in the query, the document template editor for a whole template in `extra`. The other builders
 * ignore the state.
 */
#include "presentation/features/settings/settings_routes.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/settings/company/chat_widget/chat_widget_settings_screen.h"
#include "presentation/features/settings/company/departments/departments_screen.h"
#include "presentation/features/settings/company/forms/company_forms_settings_screen.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_screen.h"
#include "presentation/features/settings/company/modules/company_modules_settings_screen.h"
#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"
#include "presentation/features/settings/discount_presets/discount_presets_screen.h"
#include "presentation/features/settings/document_templates/document_template_list_screen.h"
#include "presentation/features/settings/email_look/email_template_settings_screen.h"
#include "presentation/features/settings/home/settings_screen.h"
#include "presentation/features/settings/invoice/invoice_settings_screen.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_designer_screen.h"
#include "presentation/features/settings/notifications/company_notification_settings_screen.h"
#include "presentation/features/settings/notifications/notification_settings_screen.h"
#include "presentation/features/settings/numbering/document_numbering_settings_screen.h"
#include "presentation/features/settings/payments/gateways/payment_gateways_screen.h"
#include "presentation/features/settings/payments/methods/payment_methods_screen.h"
#include "presentation/features/settings/preferences/preferences_screen.h"
#include "presentation/features/settings/profile/change_password_screen.h"
#include "presentation/features/settings/profile/profile_edit_screen.h"
#include "presentation/features/settings/project_table_columns/project_table_columns_screen.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_screen.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"
#include "presentation/features/settings/sms/sms_settings_screen.h"
#include "presentation/features/settings/tax_rates/tax_rates_screen.h"
#include "presentation/features/settings/templates/documents/document_template_form_screens.h"
#include "presentation/features/settings/templates/documents/document_template_lists.h"
#include "presentation/features/settings/templates/sms/sms_template_form_screen.h"
#include "presentation/features/settings/templates/sms/sms_templates_screen.h"
#include "presentation/features/settings/workflow_designer/kanban_workflow_designer_screen.h"
#include "presentation/features/settings/workflow_emails/workflow_email_template_form_screen.h"
#include "presentation/features/settings/workflow_emails/workflow_email_templates_screen.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

// The template a form route edits; none for a new one.
std::optional<QString> templateIdOf(const router::RouteState &state)
{
    const auto id = state.queryParameters.constFind(u"id"_s);
    // The end check has to come first: `||` stops there, and reading through an end iterator is
    // undefined.
    if (id == state.queryParameters.cend() || id->isEmpty())
        return std::nullopt;
    // Copies the text into the result, which therefore stays valid after the route state is gone.
    return *id;
}

} // namespace

// Only the table is made in this call. The lambdas run later, once for each page the router
// builds, so no screen exists and no provider is read until then. The screens are handed no parent
// here, which leaves their ownership to the side that calls the builder. A new settings page needs
// its route id and a builder added to this list.
std::vector<router::Route> settingsRoutes(state::Container &container)
{
    // Each builder copies this pointer, so it keeps working after the function has returned.
    // Capturing the local `scope` by reference instead would leave the builders with a dangling
    // reference.
    state::Container *scope = &container;
    return {
        routes::page(routeids::settings,
            [scope](const router::RouteState &) {
                // The picker is read while the page is being built, not while the table is, so a
                // replacement placed in the container before the visit is the one the screen
                // receives.
                return new SettingsScreen(*scope, scope->read(profileImagePickerProvider));
            }),
        routes::page(routeids::preferenceSettings,
            [scope](const router::RouteState &) { return new PreferencesScreen(*scope); }),
        routes::page(routeids::profileSettings,
            [scope](const router::RouteState &) {
                // Reads the same provider as the settings home, so replacing the picker in the
                // container affects both pages.
                return new ProfileEditScreen(*scope, scope->read(profileImagePickerProvider));
            }),
        routes::page(routeids::changePassword,
            [scope](const router::RouteState &) { return new ChangePasswordScreen(*scope); }),
        routes::page(routeids::clientPortalSettings,
            [scope](const router::RouteState &) { return new ClientPortalSettingsScreen(*scope); }),
        routes::page(routeids::chatWidgetSettings,
            [scope](const router::RouteState &) { return new ChatWidgetSettingsScreen(*scope); }),
        routes::page(routeids::companyFormSettings,
            [scope](const router::RouteState &) { return new CompanyFormsSettingsScreen(*scope); }),
        routes::page(routeids::departmentSettings,
            [scope](const router::RouteState &) { return new DepartmentsScreen(*scope); }),
        routes::page(routeids::leadSourceSettings,
            [scope](const router::RouteState &) { return new LeadSourcesScreen(*scope); }),
        routes::page(routeids::workflowDesigner,
            [scope](
                const router::RouteState &) { return new KanbanWorkflowDesignerScreen(*scope); }),
        routes::page(routeids::kanbanCardDesigner,
            [scope](const router::RouteState &) { return new KanbanCardDesignerScreen(*scope); }),
        routes::page(routeids::projectTableColumns,
            [scope](const router::RouteState &) { return new ProjectTableColumnsScreen(*scope); }),
        routes::page(routeids::quotePdfSettings,
            [scope](const router::RouteState &) {
                // The same screen serves the document template editor below. Here it is always
                // given no template, whatever the route state carries.
                return new QuotePdfCustomizerScreen(*scope, std::nullopt);
            }),
        routes::page(routeids::documentTemplateEditor,
            [scope](const router::RouteState &state) {
                // Stays empty when the route brings no template, and the screen is then built just
                // as on the quote PDF route above.
                std::optional<DocumentTemplate> edited;
                // The type is tested before the value is taken, because `value` answers a failed
                // conversion with a default-built template. The screen would then receive a blank
                // template as though it were a real one to edit, instead of none.
                if (state.extra.canConvert<DocumentTemplate>())
                    edited = state.extra.value<DocumentTemplate>();
                // `edited` is a local made anew for each visit, so it can be moved into the screen
                // without a further copy.
                return new QuotePdfCustomizerScreen(*scope, std::move(edited));
            }),
        routes::page(routeids::documentTemplateSettings,
            [scope](const router::RouteState &) { return new DocumentTemplateListScreen(*scope); }),
        routes::page(routeids::smsTemplates,
            [scope](const router::RouteState &) { return new SmsTemplatesScreen(*scope); }),
        routes::page(routeids::smsTemplateForm,
            [scope](const router::RouteState &state) {
                // One route covers both new and existing templates: with `id=7` in the query the
                // screen gets "7", and without an id, or with an empty one, it gets none.
                return new SmsTemplateFormScreen(*scope, templateIdOf(state));
            }),
        routes::page(routeids::contractTemplateSettings,
            [scope](const router::RouteState &) { return new ContractTemplatesScreen(*scope); }),
        routes::page(routeids::installSignOffTemplates,
            [scope](
                const router::RouteState &) { return new InstallSignOffTemplatesScreen(*scope); }),
        routes::page(routeids::contractTemplateForm,
            [scope](const router::RouteState &state) {
                // A free function makes this screen, so there is no `new` here, but the id follows
                // the same rule as on the SMS form: a missing or empty one is passed as none.
                return contractTemplateFormScreen(*scope, templateIdOf(state));
            }),
        routes::page(routeids::installSignOffTemplateForm,
            [scope](const router::RouteState &state) {
                // Differs from the contract form route only in the function called. The two ids
                // both arrive under the same query key, so the route id alone decides which kind
                // of template the form is for.
                return installSignOffTemplateFormScreen(*scope, templateIdOf(state));
            }),
        routes::page(routeids::documentNumberingSettings,
            [scope](const router::RouteState &) {
                return new DocumentNumberingSettingsScreen(*scope);
            }),
        routes::page(routeids::discountPresetSettings,
            [scope](const router::RouteState &) { return new DiscountPresetsScreen(*scope); }),
        routes::page(routeids::paymentGatewaySettings,
            [scope](const router::RouteState &) { return new PaymentGatewaysScreen(*scope); }),
        routes::page(routeids::taxRateSettings,
            [scope](const router::RouteState &) { return new TaxRatesScreen(*scope); }),
        routes::page(routeids::invoiceSettings,
            [scope](const router::RouteState &) { return new InvoiceSettingsScreen(*scope); }),
        routes::page(routeids::paymentMethodSettings,
            [scope](const router::RouteState &) { return new PaymentMethodsScreen(*scope); }),
        routes::page(routeids::notificationSettings,
            [scope](const router::RouteState &) { return new NotificationSettingsScreen(*scope); }),
        routes::page(routeids::companyNotificationSettings,
            [scope](const router::RouteState &) {
                return new CompanyNotificationSettingsScreen(*scope);
            }),
        routes::page(routeids::smsSettings,
            [scope](const router::RouteState &) { return new SmsSettingsScreen(*scope); }),
        routes::page(routeids::emailTemplateSettings,
            [scope](
                const router::RouteState &) { return new EmailTemplateSettingsScreen(*scope); }),
        routes::page(routeids::moduleSettings,
            [scope](
                const router::RouteState &) { return new CompanyModulesSettingsScreen(*scope); }),
        routes::page(routeids::workflowEmailTemplates,
            [scope](
                const router::RouteState &) { return new WorkflowEmailTemplatesScreen(*scope); }),
        routes::page(routeids::workflowEmailTemplateForm,
            [scope](const router::RouteState &state) {
                // This route takes its id from the route's `uri` rather than from
                // `queryParameters`, and does not go through `templateIdOf`. What a missing or
                // empty id turns into is therefore settled by `queryValue`, and a change to the
                // rule in `templateIdOf` does not reach this form.
                return new WorkflowEmailTemplateFormScreen(
                    *scope, queryValue(queryParametersOf(state.uri), QStringLiteral("id")));
            }),
    };
}
