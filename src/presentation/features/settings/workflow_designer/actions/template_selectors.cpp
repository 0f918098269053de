/*
 * Builds the dropdowns that choose an e-mail, SMS or contract template for a stage action, and
 * opens the template pages. Each selector reads the stored choice from the action's JSON, lets a
 * WatchedSlot build the field once the provider has loaded its templates, and writes a new choice
 * back through ActionEditHost::setField. The open functions push a route and invalidate the
 * matching provider once the user returns, so that the slots watching it get the edited templates.
 */
#include "template_selectors.h"

#include "action_edit_host.h"
#include "auto_action_list.h"
#include "watched_slot.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_qstring.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/templates/sms_template_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/error_state.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Holds what sets one e-mail selector apart from another, so that a single builder can serve them
// all: the events it offers, the JSON key it writes and the object name it carries.
struct SelectorShape {
    QStringList triggers; // empty: every template
    // Points to a string literal, which lives as long as the program, so callbacks may keep the
    // bare pointer.
    const char *key;
    QString name;
};

SelectorShape shapeOf(EmailSelector which)
{
    switch (which) {
    case EmailSelector::notifyClient:
        return { { u"stage_changed"_s, u"custom"_s }, "template_slug", u"notifyClientTemplate"_s };
    case EmailSelector::sendContract:
        return { { u"contract_sent"_s, u"custom"_s }, "email_template_slug",
            u"contractEmailTemplate"_s };
    case EmailSelector::requestReview:
        return { { u"review_request"_s, u"custom"_s }, "email_template_slug", u"reviewTemplate"_s };
    case EmailSelector::requestDeposit:
        return { { u"deposit_payment_request"_s, u"custom"_s }, "email_template_slug",
            u"depositTemplate"_s };
    case EmailSelector::sendEmail:
        return { {}, "template_slug", u"sendEmailTemplate"_s };
    }
    // Reached only for a value outside the enumerators; the switch has no default branch, which
    // lets the compiler warn about a new enumerator left unhandled.
    return {};
}

// Goes to `location`; once the user comes back, `reload` reads the edited list again.
void openAndReload(ActionEditHost &host, const QString &location, std::function<void()> reload)
{
    router::Router *router = routerOf(host.anchor());
    // With no router around the anchor there is nowhere to go, and reload is not called either.
    if (!router)
        return;
    // Awaiting the push holds back the reload until the pushed page is done. Reloading straight
    // after the push would read the list before the user had changed anything. The reload runs
    // whether or not something was edited.
    runForOwner(router, [router, location, reload = std::move(reload)]() -> QCoro::Task<void> {
        co_await router->push(location);
        reload();
    });
}

QLabel *templateEmptyNote(const QString &text)
{
    auto *label = new QLabel(text);
    QFont italic = ui::theme().font(ui::theme().text.bodyMedium);
    italic.setItalic(true);
    label->setFont(italic);
    keepMutedText(label);
    return label;
}

QWidget *templateFailureView(const std::exception_ptr &failure)
{
    return new ErrorState(
        { .message = friendlyErrorMessage(failure), .compact = true, .failure = failure });
}

ui::Button *createTemplateButton(const AppLocalizations &l10n, std::function<void()> open)
{
    auto *button = new ui::Button(texts::createTemplate(l10n), ui::Button::Variant::Outlined);
    button->setObjectName(u"createTemplate"_s);
    button->setIconName(u"add"_s);
    QObject::connect(button, &ui::Button::clicked, button, std::move(open));
    return button;
}

// The children are created without a parent; adding them to the layout of the box hands them over
// to it, so deleting the box deletes them too.
QWidget *selectorColumn(std::initializer_list<QWidget *> children)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    for (QWidget *child : children)
        layout->addWidget(child);
    return box;
}

} // namespace

// Returns the slot at once and fills it when the templates arrive. Only sendEmail differs in
// layout: it has no default entry, shows failures and an empty list openly, and puts edit and
// create buttons beside the field. For the others the template is optional, so with nothing to
// offer they show no field.
QWidget *emailTemplateSelector(
    ActionEditHost &host, const QString &type, EmailSelector which, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    const SelectorShape shape = shapeOf(which);
    // A missing key is read as JSON null instead of throwing, but the action itself must be a JSON
    // object, since value() throws on other types.
    const QString stored = settingIdText(action.value(shape.key, Json()));
    auto *slot = new WatchedSlot;
    slot->setObjectName(shape.name);
    // The builder runs later than this function and possibly again after a reload, so it keeps
    // copies of the type, the shape, the stored slug and the texts. The host is held by reference
    // and has to outlive the slot.
    slot->watch<decltype(workflowEmailTemplatesProvider), QList<WorkflowEmailTemplateOption>>(
        host.scope(), workflowEmailTemplatesProvider,
        [&host, type, which, shape, stored, l10n](
            const QList<WorkflowEmailTemplateOption> &loaded) -> QWidget * {
            QList<WorkflowEmailTemplateOption> offered;
            for (const WorkflowEmailTemplateOption &option : loaded) {
                if (shape.triggers.isEmpty() || shape.triggers.contains(option.triggerEvent))
                    offered.append(option);
            }
            // Two options with one slug would be two entries with the same value. Duplicates are
            // dropped after the filter, so a template of an event that is not offered cannot take
            // the place of one that is.
            offered = uniqueBySlug(offered);
            if (offered.isEmpty()) {
                // The optional selectors can do without a field, as the default still applies. An
                // action that sends a chosen e-mail needs a template, so it gets a note and a
                // button to create one.
                if (which != EmailSelector::sendEmail)
                    return nullptr;
                return selectorColumn({ templateEmptyNote(texts::noTemplatesAvailable(l10n)),
                    createTemplateButton(l10n, [&host] { openNewEmailTemplate(host); }) });
            }
            const bool withDefault = which != EmailSelector::sendEmail;
            const QString label = which == EmailSelector::requestDeposit
                ? texts::autoActionDepositEmailTemplate(l10n)
                : which == EmailSelector::requestReview || which == EmailSelector::sendEmail
                ? texts::selectTemplate(l10n)
                : texts::emailTemplateOptional(l10n);
            auto *field = new AppDropdownField(l10n, label);
            field->setObjectName(shape.name + u"Field"_s);
            if (which == EmailSelector::requestDeposit)
                field->setHelperText(texts::autoActionDepositEmailTemplateHint(l10n));
            QList<DropdownItem> items;
            // The empty string stands for the default in the dropdown and becomes null when it is
            // stored. The deposit selector shows a plain dash for it instead of the italic default
            // text.
            if (withDefault)
                items.append({ .value = QString(),
                    .text
                    = which == EmailSelector::requestDeposit ? u"—"_s : texts::useDefault(l10n),
                    .italic = which != EmailSelector::requestDeposit });
            // Tracks whether the stored template is still among the choices. With "welcome" stored
            // and "welcome" and "goodbye" offered, the field shows "welcome". If only "goodbye" is
            // offered, the field gets the empty value, while the stored slug stays in the action
            // until the user picks something.
            bool storedOffered = false;
            for (const WorkflowEmailTemplateOption &option : offered) {
                items.append({ .value = option.slug, .text = option.name });
                storedOffered = storedOffered || option.slug == stored;
            }
            field->setItems(items);
            field->setValue(storedOffered ? stored : QString());
            const char *key = shape.key;
            // Connected after setValue, so that filling in the stored value does not count as an
            // edit. The last argument asks for a new layout: the section then rebuilds the card's
            // editor, and a selector built anew reads the new slug and decides again about the
            // edit button.
            field->setOnChanged([&host, type, key](const QVariant &value) {
                const QString slug = value.toString();
                host.setField(type, key, slug.isEmpty() ? Json(nullptr) : Json(slug), true);
            });
            if (which != EmailSelector::sendEmail)
                return field;
            auto *row = new QWidget;
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(field, 1);
            // Editing needs a template that can be found by its slug, so the button is left out
            // when nothing is chosen or the stored template is not offered.
            if (storedOffered) {
                auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, row);
                edit->setObjectName(u"editSendEmailTemplate"_s);
                edit->setToolTip(texts::editTemplate(l10n));
                QObject::connect(edit, &ui::IconButton::clicked, row,
                    [&host, stored] { openEmailTemplates(host, stored); });
                layout->addWidget(edit);
            }
            auto *create = new ui::IconButton(
                u"add_circle_outline"_s, ui::IconButton::Variant::Standard, row);
            create->setObjectName(u"createSendEmailTemplate"_s);
            create->setToolTip(texts::createTemplate(l10n));
            QObject::connect(
                create, &ui::IconButton::clicked, row, [&host] { openNewEmailTemplate(host); });
            layout->addWidget(create);
            return row;
        },
        [which](const std::exception_ptr &failure) -> QWidget * {
            // A failed load is shown only where a template has to be picked; the optional
            // selectors give no widget.
            return which == EmailSelector::sendEmail ? templateFailureView(failure) : nullptr;
        });
    return slot;
}

// Works like the optional e-mail selectors: an empty entry for the default, null in the JSON when
// it is chosen, and no field when nothing is offered.
QWidget *smsTemplateSelector(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    const QString stored = settingIdText(action.value("sms_template_slug", Json()));
    auto *slot = new WatchedSlot;
    slot->setObjectName(u"notifyClientSmsTemplate"_s);
    slot->watch<decltype(smsTemplateListProvider), QList<SmsTemplate>>(host.scope(),
        smsTemplateListProvider,
        [&host, type, stored, l10n](const QList<SmsTemplate> &loaded) -> QWidget * {
            QList<SmsTemplate> offered;
            for (const SmsTemplate &candidate : loaded) {
                // Besides matching the event, an SMS template has to be active. An inactive one
                // that is stored already is therefore not offered, and the field shows the
                // default.
                if (candidate.isActive
                    && (candidate.triggerEvent == u"stage_changed"
                        || candidate.triggerEvent == u"custom"))
                    offered.append(candidate);
            }
            offered = uniqueBySlug(offered);
            if (offered.isEmpty())
                return nullptr;
            auto *field = new AppDropdownField(l10n, texts::smsTemplateOptional(l10n));
            field->setObjectName(u"notifyClientSmsTemplateField"_s);
            QList<DropdownItem> items {
                { .value = QString(), .text = texts::useDefault(l10n), .italic = true }
            };
            bool storedOffered = false;
            for (const SmsTemplate &option : offered) {
                items.append({ .value = option.slug, .text = option.name });
                storedOffered = storedOffered || option.slug == stored;
            }
            field->setItems(items);
            field->setValue(storedOffered ? stored : QString());
            field->setOnChanged([&host, type](const QVariant &value) {
                const QString slug = value.toString();
                host.setField(
                    type, "sms_template_slug", slug.isEmpty() ? Json(nullptr) : Json(slug), true);
            });
            return field;
        },
        {});
    return slot;
}

// Offers all loaded templates without a filter and identifies them by id, not by slug. There is no
// default entry, so an empty list leads to a note with a create button, and a failed load is
// shown.
QWidget *contractTemplateSelector(ActionEditHost &host, const QString &type, const Json &action)
{
    const AppLocalizations l10n = host.l10n();
    const QString stored = settingIdText(action.value("contract_template_id", Json()));
    auto *slot = new WatchedSlot;
    slot->setObjectName(u"contractTemplate"_s);
    slot->watch<decltype(contractTemplateOptionsProvider), QList<ContractTemplateOption>>(
        host.scope(), contractTemplateOptionsProvider,
        [&host, type, stored, l10n](const QList<ContractTemplateOption> &loaded) -> QWidget * {
            if (loaded.isEmpty())
                return selectorColumn({ templateEmptyNote(texts::noContractTemplates(l10n)),
                    createTemplateButton(l10n, [&host] { openContractTemplate(host, {}); }) });
            auto *field = new AppDropdownField(l10n, texts::selectContractTemplate(l10n));
            field->setObjectName(u"contractTemplateField"_s);
            QList<DropdownItem> items;
            for (const ContractTemplateOption &option : loaded)
                items.append({ .value = option.id, .text = option.name });
            field->setItems(items);
            field->setValue(stored);
            field->setOnChanged([&host, type](const QVariant &value) {
                // Stored as a string as it comes from the dropdown. No null case is needed,
                // because no entry for a default is offered.
                host.setField(type, "contract_template_id", value.toString(), true);
            });
            return field;
        },
        [](const std::exception_ptr &failure) -> QWidget * {
            return templateFailureView(failure);
        });
    return slot;
}

void openEmailTemplates(ActionEditHost &host, const QString &slug)
{
    QString location = locationOf(routeids::workflowEmailTemplates);
    const auto loaded = host.scope().read(workflowEmailTemplatesProvider);
    // The slug has to be turned into an id, which only the loaded list can do. If a template with
    // id "42" matches, the form opens with "?id=42". With an empty slug, no match, or a list that
    // is loading or has failed, the location stays the template list.
    if (!slug.isEmpty() && loaded.hasValue() && !loaded.hasError()) {
        for (const WorkflowEmailTemplateOption &option : loaded.value()) {
            if (option.slug == slug) {
                location = locationOf(routeids::workflowEmailTemplateForm) + u"?id="_s + option.id;
                break;
            }
        }
    }
    // The callback takes the scope and not the host, because it runs after the user comes back and
    // needs nothing else from the editor.
    state::Scope *scope = &host.scope();
    openAndReload(host, location, [scope] { scope->invalidate(workflowEmailTemplatesProvider); });
}

void openNewEmailTemplate(ActionEditHost &host)
{
    state::Scope *scope = &host.scope();
    openAndReload(host, locationOf(routeids::workflowEmailTemplateForm),
        [scope] { scope->invalidate(workflowEmailTemplatesProvider); });
}

void openContractTemplate(ActionEditHost &host, const QString &id)
{
    state::Scope *scope = &host.scope();
    const QString form = locationOf(routeids::contractTemplateForm);
    // Without an id in the query the form opens for a new template. Afterwards the contract
    // options are invalidated, not the e-mail templates.
    openAndReload(host, id.isEmpty() ? form : form + u"?id="_s + id,
        [scope] { scope->invalidate(contractTemplateOptionsProvider); });
}
