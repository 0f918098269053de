/*
 * Adds the workflow e-mail parts to the shared HTML template form and hands it callbacks for
 * loading, saving, checking and previewing. The shared form passes in name, body and active state;
 * the trigger event, subject and reply-to live in this screen. `shownFields` joins both halves,
 * for the save and for the baseline the save is compared with. The company's frame and address
 * arrive through watches and update the preview and the reply-to choices whenever they change.
 */
#include "presentation/features/settings/workflow_emails/workflow_email_template_form_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/email_rule.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/email/email_wrapper_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/templates/workflow_email_template_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"
#include "presentation/features/settings/templates/trigger_variables_panel.h"
#include "presentation/features/settings/workflow_emails/workflow_email_preview.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The one mode that uses the address field: showing, checking and sending the address all compare
// with this value.
const QString kCustomReplyToMode = u"custom"_s;
constexpr int kSystemBannerIconSize = 20;

// Plain text keeps markup in the text from being interpreted: a subject of "<b>Hi</b>" shows with
// its tags.
QLabel *formPlainLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

const QStringList &WorkflowEmailTemplateFormScreen::triggerEvents()
{
    // The first entry is also the event a new template starts with, so a change of order changes
    // that default.
    static const QStringList events { u"stage_changed"_s, u"quote_sent"_s, u"quote_accepted"_s,
        u"quote_accepted_internally"_s, u"quote_accepted_by_client"_s, u"quote_rejected"_s,
        u"project_created"_s, u"project_completed"_s, u"contract_sent"_s, u"contract_signed"_s,
        u"invoice_sent"_s, u"payment_received"_s, u"review_request"_s, u"appointment_reminder"_s,
        u"deadline_reminder"_s, u"quote_widget_company_notification"_s,
        u"quote_widget_client_confirmation"_s, u"custom"_s };
    return events;
}

WorkflowEmailTemplateFormScreen::WorkflowEmailTemplateFormScreen(
    state::Scope &scope, std::optional<QString> id, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _triggerEvent(triggerEvents().first())
{
    setObjectName(u"workflowEmailTemplateForm"_s);
    HtmlTemplateFormConfig config;
    config.templateId = id;
    config.bodyLabel = &texts::emailBody;
    config.variables = VariablesPane { [this](auto insert, bool inForm) {
        return buildVariables(std::move(insert), inForm);
    } };
    // The builders below also set the member pointers to their widgets. They must run before the
    // form is created, as the callbacks given to it use those pointers without a null check.
    config.banner = buildSystemBanner();
    config.detailFields = { buildTriggerField(), buildSubjectField() };
    config.extraCards = { buildReplyToCard() };
    config.previewDocument
        = [this](const QString &body) -> std::optional<QString> { return previewDocument(body); };
    config.validate = [this] { return validate(); };
    config.leaveTo = locationOf(routeids::workflowEmailTemplates);
    config.loadTemplate
        = [this](state::Scope &scope, QString templateId) -> QCoro::Task<HtmlTemplateFormValues> {
        // The screen may be destroyed while the template is being read. The values for the form
        // come from `loaded` alone, and the members are touched only if the screen is still there.
        const QPointer<WorkflowEmailTemplateFormScreen> self(this);
        const WorkflowEmailTemplate loaded
            = co_await readProviderFuture(scope, workflowEmailTemplateByIdProvider(templateId));
        const HtmlTemplateFormValues values { loaded.name, loaded.bodyHtml, loaded.isActive };
        if (self) {
            // The fields are filled first, because `shownFields` reads them back. The baseline
            // thus has the same shape as a later save: an address stored under the mode "company"
            // is missing from both, so it does not look like a change.
            fill(loaded);
            _loaded = shownFields(values);
        }
        co_return values;
    };
    config.saveTemplate = [this](state::Scope &scope, std::optional<QString> templateId,
                              HtmlTemplateFormValues values) -> QCoro::Task<void> {
        // Everything needed from the screen is taken before the store call suspends. After it only
        // `scope` is used, so the rest does not depend on the screen still existing.
        WorkflowEmailTemplateFields fields = shownFields(values);
        const auto store = scope.notifier(workflowEmailTemplateProvider);
        if (templateId)
            co_await store->updateTemplate(*templateId, std::move(fields), _loaded);
        else
            co_await store->createTemplate(std::move(fields));
        // Kept: the stage automations' choice of templates comes from a path of the stages,
        // which no template write names.
        scope.invalidate(workflowEmailTemplatesProvider);
    };
    config.openPreview
        = [this](QWidget *context, state::Scope &, QString body) -> QCoro::Task<void> {
        return openPreview(context, std::move(body));
    };
    // Created before the watches below, whose callback refreshes its preview.
    _form = new HtmlTemplateForm(scope, std::move(config), this);
    ui::column(this, 0, { _form });

    _watches.push_back(state::watch(scope, emailWrapperProvider, this, [this](const auto &value) {
        // A frame that is loading, failed or empty counts as none, and the preview then uses the
        // plain template document.
        const bool framed = value.hasValue() && !value.hasError() && !value.value().isEmpty();
        _wrapper = framed ? std::optional(value.value()) : std::nullopt;
        _form->refreshPreview();
    }));
    // Fills the choices without an address at once. With no current company there is no watch
    // below to fill them later.
    showReplyToModes(std::nullopt);
    if (const std::optional<QString> companyId = scope.read(currentCompanyIdProvider)) {
        _watches.push_back(state::watch(
            scope, companyDetailsProvider(*companyId), this, [this](const auto &company) {
                // While the company is loading, or when reading it fails, the choice is shown
                // without an address instead of with an outdated one.
                const bool known = company.hasValue() && !company.hasError();
                showReplyToModes(known ? company.value().email : std::nullopt);
            }));
    }
}

QWidget *WorkflowEmailTemplateFormScreen::buildTriggerField()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _trigger = new AppDropdownField(l10n, texts::triggerEvent(l10n));
    _trigger->setObjectName(u"workflowEmailTriggerEvent"_s);
    QList<DropdownItem> items;
    for (const QString &event : triggerEvents())
        items.append({ .value = event, .text = texts::triggerEventLabel(l10n, event) });
    _trigger->setItems(std::move(items));
    _trigger->setValue(_triggerEvent);
    _trigger->setOnChanged([this](const QVariant &value) {
        // An empty choice is ignored, so the event chosen before stays in force.
        if (value.isValid() && !value.toString().isEmpty())
            setTriggerEvent(value.toString());
    });
    return _trigger;
}

QWidget *WorkflowEmailTemplateFormScreen::buildSubjectField()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const QString required = texts::required(l10n);
    // Blanks alone count as a subject.
    _subject = new AppFormField(
        { .label = texts::emailSubject(l10n), .validator = [required](const QString &text) {
             // The message is captured as a string of its own, since the check runs after this
             // method has returned.
             return text.isEmpty() ? required : QString();
         } });
    _subject->setObjectName(u"workflowEmailSubject"_s);
    return _subject;
}

QWidget *WorkflowEmailTemplateFormScreen::buildReplyToCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _replyMode = new AppDropdownField(l10n, texts::replyToMode(l10n));
    _replyMode->setObjectName(u"workflowEmailReplyToMode"_s);
    _replyMode->setOnChanged([this](const QVariant &value) { setReplyToMode(value.toString()); });
    const QString invalid = texts::pleaseEnterValidEmail(l10n);
    _replyAddress = new AppFormField({ .label = texts::replyToEmail(l10n),
        .prefixIcon = u"mail_outline"_s,
        .validator =
            [invalid](const QString &text) {
                // An empty address shows no error, so clearing the field does not complain. Other
                // text must be an address.
                return text.isEmpty() || isEmailAddress(text) ? QString() : invalid;
            },
        .inputHints = Qt::ImhEmailCharactersOnly });
    _replyAddress->setObjectName(u"workflowEmailReplyToAddress"_s);
    _replyAddress->setHint(u"replies@yourcompany.com"_s);
    // Matches the initial mode, which is empty; `setReplyToMode` shows the field once the mode is
    // "custom".
    _replyAddress->setVisible(false);
    connect(_replyAddress, &AppFormField::textChanged, this, [this] { _replyAddress->validate(); });
    auto *content = new QWidget;
    ui::column(content, ui::theme().spacing.md, { _replyMode, _replyAddress });
    auto *card = new SectionCard(
        { .child = content, .title = texts::replyToOverride(l10n), .icon = u"reply"_s });
    card->setObjectName(u"workflowEmailReplyToCard"_s);
    return card;
}

QWidget *WorkflowEmailTemplateFormScreen::buildSystemBanner()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const QColor info = AlertColors::of(ui::theme().colors.primary, AlertTone::info).foreground;
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"info"_s, info, kSystemBannerIconSize).pixmap(kSystemBannerIconSize));
    auto *line = new QWidget;
    auto *text = formPlainLabel(u"workflowEmailSystemText"_s, texts::customizeSystemTemplate(l10n));
    // The text takes the spare width and wraps in it, while the icon keeps its size.
    ui::row(line, ui::theme().spacing.sm, { icon, text })->setStretchFactor(text, 1);
    _banner = new GlassAlert(line, ui::theme().colors.primary, AlertTone::info);
    _banner->setObjectName(u"workflowEmailSystemBanner"_s);
    // Hidden until `fill` learns from the loaded template whether it is a system one.
    _banner->setVisible(false);
    return _banner;
}

// Runs for each variables pane the form asks for, so several panels can exist at once, and each
// must follow the trigger event.
QWidget *WorkflowEmailTemplateFormScreen::buildVariables(
    std::function<void(const QString &)> insert, bool inForm)
{
    auto *panel = new TriggerVariablesPanel(
        { .hint = &texts::clickToInsertVariable, .onInsert = std::move(insert), .inForm = inForm });
    // `setTriggerEvent` reaches only panels already in the list, so a new one has to be given the
    // current event here.
    panel->setTriggerEvent(_triggerEvent);
    // The subscription is tied to the panel and not to the screen: a pane that goes away earlier
    // takes its watch with it, and the callback never meets a deleted panel.
    state::keepUntilDestroyed(panel,
        state::watch(_scope, triggerEventVariablesProvider, panel,
            [panel](const auto &value) { panel->setVariables(value); }));
    // The screen does not own the panels. Entries of destroyed ones turn null and are skipped in
    // `setTriggerEvent`.
    _panels.append(panel);
    return panel;
}

void WorkflowEmailTemplateFormScreen::showReplyToModes(const std::optional<QString> &companyEmail)
{
    const AppLocalizations l10n = pageTexts(this);
    QString company = texts::replyToCompanyEmail(l10n);
    if (companyEmail && !companyEmail->isEmpty())
        company += u" ("_s + *companyEmail + u")"_s;
    _replyMode->setItems({ { .value = QString(), .text = texts::replyToUseDefault(l10n) },
        { .value = u"company"_s, .text = company },
        { .value = kCustomReplyToMode, .text = texts::replyToCustomEmail(l10n) },
        { .value = u"sender"_s, .text = texts::replyToSender(l10n) } });
    // The company can arrive after a mode was loaded or picked, so the current mode is selected
    // again in the new list.
    _replyMode->setValue(_replyToMode);
}

// Serves both the user's choice and a loaded template. The member, the dropdown and the panels
// change together, so the variables offered belong to the event that would be saved.
void WorkflowEmailTemplateFormScreen::setTriggerEvent(const QString &triggerEvent)
{
    _triggerEvent = triggerEvent;
    _trigger->setValue(triggerEvent);
    for (const QPointer<TriggerVariablesPanel> &panel : _panels) {
        if (panel)
            panel->setTriggerEvent(triggerEvent);
    }
}

void WorkflowEmailTemplateFormScreen::setReplyToMode(const QString &mode)
{
    _replyToMode = mode;
    _replyMode->setValue(mode);
    // Only the visibility changes. The typed address survives a switch to another mode and back.
    _replyAddress->setVisible(mode == kCustomReplyToMode);
}

// Reads the widgets and the current choices, so its result depends on when it is called. An empty
// mode leaves both reply-to fields unset, "sender" sets the mode alone, and "custom" sets the mode
// and the address.
WorkflowEmailTemplateFields WorkflowEmailTemplateFormScreen::shownFields(
    const HtmlTemplateFormValues &values) const
{
    WorkflowEmailTemplateFields fields { .name = values.name,
        .subject = _subject->text(),
        .bodyHtml = values.bodyHtml,
        .triggerEvent = _triggerEvent,
        .isActive = values.isActive };
    if (!_replyToMode.isEmpty())
        fields.replyToMode = _replyToMode;
    // A hidden address stays in its field and is not sent.
    if (_replyToMode == kCustomReplyToMode)
        fields.replyToEmail = _replyAddress->text();
    return fields;
}

void WorkflowEmailTemplateFormScreen::fill(const WorkflowEmailTemplate &loaded)
{
    _subject->setText(loaded.subject);
    // A long subject shows from its start.
    _subject->lineEdit()->setCursorPosition(0);
    setTriggerEvent(loaded.triggerEvent);
    _banner->setVisible(loaded.isSystem);
    setReplyToMode(loaded.replyToMode.value_or(QString()));
    // Filled in for every mode, so an address stored under another mode appears when the user
    // switches to "custom".
    _replyAddress->setText(loaded.replyToEmail.value_or(QString()));
}

bool WorkflowEmailTemplateFormScreen::validate()
{
    // Both checks run before they are combined. Joined directly with `&&`, an empty subject would
    // keep the address error from showing until the next attempt.
    const bool subject = _subject->validate();
    // A hidden address is not checked, since a malformed one would block the save with an error
    // nobody can see.
    const bool address = _replyToMode != kCustomReplyToMode || _replyAddress->validate();
    return subject && address;
}

QString WorkflowEmailTemplateFormScreen::previewDocument(const QString &body) const
{
    // Works without a request: the variables are replaced by samples right here, unlike in
    // `openPreview`.
    return workflowemailpreview::wrapEmail(body, _wrapper, true);
}

// Previews the unsaved state: the body as passed in, with the subject and event now on the form.
// The body is taken by value, so it stays valid while the coroutine is suspended.
QCoro::Task<void> WorkflowEmailTemplateFormScreen::openPreview(QWidget *context, QString body)
{
    const QPointer<WorkflowEmailTemplateFormScreen> self(this);
    const auto store = _scope.notifier(workflowEmailTemplateProvider);
    const std::optional<nlohmann::ordered_json> rendered = co_await store->previewTemplate(
        { .bodyHtml = body, .subject = _subject->text(), .triggerEvent = _triggerEvent });
    // No dialog opens when the screen has gone in the meantime or the store returned nothing.
    if (!self || !rendered)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    // A missing key or a value that is not a string gives an empty text. Without the type check, a
    // subject of null in the answer would make `get` throw.
    const auto text = [&rendered](const char *key) {
        const auto found = rendered->find(key);
        return found != rendered->end() && found->is_string()
            ? QString::fromStdString(found->get<std::string>())
            : QString();
    };
    auto *header = new QWidget;
    auto *label = formPlainLabel(u"templatePreviewSubjectLabel"_s, texts::emailSubject(l10n));
    label->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(label);
    auto *subject = formPlainLabel(u"templatePreviewSubject"_s, text("subject"));
    ui::column(header, ui::theme().spacing.xs, { label, subject, new ui::Divider });
    // The body comes back already rendered, so no samples are put in. The frame and the link
    // styling are still applied here.
    TemplatePreviewDialog::open(
        workflowemailpreview::wrapEmail(text("body_html"), _wrapper, false), header, context);
}
