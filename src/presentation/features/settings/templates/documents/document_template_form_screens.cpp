/*
 * Builds the two form screens for document templates, contract and install sign-off, on one shared
 * HtmlTemplateForm. Each screen function fills in the config parts that differ and hands its
 * providers and variable groups to documentForm, which adds loading, saving, previewing and the
 * live variable list. Loading and saving share one record of the fields as they were read, so an
 * update can be sent with both the new and the old values. The screens return the form without a
 * parent, so the caller has to place it.
 */
#include "presentation/features/settings/templates/documents/document_template_form_screens.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/provider_future.h"
#include "data/labels/template_document.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "presentation/common/templates/contract_template_provider.h"
#include "presentation/common/templates/install_sign_off_template_provider.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"

#include "state/widgets.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The variable tabs: their labels are the same in every language.
const VariableStrip::Groups &contractGroups()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays good. Each entry pairs a tab's label with a prefix string.
    static const VariableStrip::Groups groups { { u"Company"_s, u"company_"_s },
        { u"Client"_s, u"client_"_s }, { u"Project"_s, u"project_"_s }, { u"Quote"_s, u"quote_"_s },
        { u"Order"_s, u"order_"_s }, { u"Invoice"_s, u"invoice_"_s },
        { u"Contract"_s, u"contract_"_s }, { u"System"_s, u"current_"_s } };
    return groups;
}

const VariableStrip::Groups &signOffGroups()
{
    static const VariableStrip::Groups groups { { u"Company"_s, u"company_"_s },
        { u"Client"_s, u"client_"_s }, { u"Project"_s, u"project_"_s }, { u"Job"_s, u"job_"_s },
        { u"Install"_s, u"install_"_s }, { u"System"_s, u"current_"_s } };
    return groups;
}

// Kind is named by the caller, the other types are deduced. The load, save and preview functions
// keep byId and store by reference and run long after this call has returned, so both must outlive
// the form: pass the named providers, not temporaries.
template <typename Kind, typename ById, typename Store, typename Variables>
QWidget *documentForm(state::Scope &scope, std::optional<QString> id, HtmlTemplateFormConfig config,
    const ById &byId, const Store &store, const Variables &variables,
    const VariableStrip::Groups &groups)
{
    config.templateId = std::move(id);
    config.variables = VariablesInline { groups };
    config.expandEditor = true;
    // The template as it was read; a save sends what the form changed of it.
    const auto loaded = std::make_shared<typename Kind::Fields>();
    // The function holds its own share of `loaded`, as the save function does, so the record lives
    // as long as either of them.
    config.loadTemplate
        = [&byId, loaded](state::Scope &scope, QString id) -> QCoro::Task<HtmlTemplateFormValues> {
        auto reading = readProviderFuture(scope, byId(id));
        const typename Kind::Record found = co_await std::move(reading);
        *loaded = { found.name, found.bodyHtml, found.isActive };
        co_return HtmlTemplateFormValues { found.name, found.bodyHtml, found.isActive };
    };
    config.saveTemplate = [&store, loaded](state::Scope &scope, std::optional<QString> id,
                              HtmlTemplateFormValues values) -> QCoro::Task<void> {
        const auto notifier = scope.notifier(store);
        const typename Kind::Fields fields { values.name, values.bodyHtml, values.isActive };
        // With an id the update gets the edited fields and those last loaded; without one there is
        // nothing to compare with, and a new template is created from the fields alone.
        if (id)
            co_await notifier->updateTemplate(*id, fields, *loaded);
        else
            co_await notifier->createTemplate(fields);
    };
    config.openPreview
        = [&store](QWidget *context, state::Scope &scope, QString body) -> QCoro::Task<void> {
        const QPointer<QWidget> view(context);
        const auto notifier = scope.notifier(store);
        const auto rendered = co_await notifier->previewTemplate({ body });
        // The form can be closed while the backend renders, hence the check of `view` after the
        // wait. An answer that is missing, has no "html" or holds something other than a string
        // there opens no dialog.
        if (!view || !rendered || !rendered->contains("html") || !(*rendered)["html"].is_string())
            co_return;
        TemplatePreviewDialog::open(wrapTemplateHtml(QString::fromStdString(
                                        (*rendered)["html"].template get<std::string>())),
            nullptr, view);
    };
    auto *form = new HtmlTemplateForm(scope, std::move(config));
    // Passes every new state of the variables on to the form's strip. The watch is tied to the
    // form and ends with it, so the raw `form` pointer in the function stays valid.
    state::keepUntilDestroyed(form, state::watch(scope, variables, form, [form](const auto &value) {
        form->setInlineVariables(value);
    }));
    return form;
}

} // namespace

QWidget *contractTemplateFormScreen(state::Scope &scope, std::optional<QString> id)
{
    HtmlTemplateFormConfig config;
    config.bodyLabel = &texts::contractBody;
    config.leaveTo = locationOf(routeids::contractTemplateSettings);
    QWidget *form = documentForm<ContractTemplateKind>(scope, std::move(id), std::move(config),
        contractTemplateByIdProvider, contractTemplateProvider, contractTemplateVariablesProvider,
        contractGroups());
    form->setObjectName(u"contractTemplateForm"_s);
    return form;
}

QWidget *installSignOffTemplateFormScreen(state::Scope &scope, std::optional<QString> id)
{
    HtmlTemplateFormConfig config;
    config.bodyLabel = &texts::installSignOffBody;
    config.activeSubtitle = &texts::installSignOffActiveTemplateHint;
    config.leaveTo = locationOf(routeids::installSignOffTemplates);
    // Without a leave location of its own the form could not return to the sign-off list after a
    // save.
    QWidget *form = documentForm<InstallSignOffTemplateKind>(scope, std::move(id),
        std::move(config), installSignOffTemplateByIdProvider, installSignOffTemplateProvider,
        installSignOffTemplateVariablesProvider, signOffGroups());
    form->setObjectName(u"installSignOffTemplateForm"_s);
    return form;
}
