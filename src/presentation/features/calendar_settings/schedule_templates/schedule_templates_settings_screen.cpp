/*
 * Lists the schedule templates as cards and starts the editing, copying and deleting of them.
 * Watches on the templates and on the activity type lookup both lead to render(), which has the
 * body show the list through buildList() and templateCard(). The actions run as coroutines owned
 * by the page and don't touch the list themselves: it is drawn again when a watched provider
 * changes. After a wait, duplicate() and confirmDelete() check that the page still exists before
 * they show a result.
 */
#include "presentation/features/calendar_settings/schedule_templates/schedule_templates_settings_screen.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/calendar/forms/schedule_templates_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/schedule_templates/template_copy_name.h"
#include "presentation/features/calendar_settings/schedule_templates/template_step_chip.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The label alone stands for a step on day 0; a later one gets its offset in days. A type labelled
// "Visit" gives "Visit" for offset 0 and "Visit +3d" for offset 3.
QString stepText(const ActivityTypeChrome &chrome, const ScheduleTemplateItem &step)
{
    if (step.offsetDays == 0)
        return chrome.label;
    return chrome.label + u" +"_s + QString::number(step.offsetDays) + u'd';
}

} // namespace

ScheduleTemplatesSettingsScreen::ScheduleTemplatesSettingsScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"scheduleTemplates"_s))
{
    setObjectName(u"scheduleTemplatesSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::scheduleTemplates, SettingsScope::company, this), _body },
        theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Set before the watches start, so the text is in place when render() first meets an empty
    // list.
    _body->setEmpty({ .icon = u"event_repeat"_s,
        .title = texts::noScheduleTemplates(l10n),
        .message = texts::noScheduleTemplatesHint(l10n) });
    _add = new FloatingPageButton(
        *_body, u"add"_s, texts::newScheduleTemplate(l10n), u"scheduleTemplatesAdd"_s);
    // No template is passed, which opens the editor for a new one.
    connect(_add->button(), &QAbstractButton::clicked, this, [this] { openEditor(std::nullopt); });
    _templates
        = state::watch(scope, scheduleTemplatesProvider, this, [this](const auto &) { render(); });
    // The chips take their label, icon and colour from this lookup, so a change in it has to
    // redraw the cards even when the templates stay the same.
    _lookup
        = state::watch(scope, activityTypeLookupProvider, this, [this](const auto &) { render(); });
}

void ScheduleTemplatesSettingsScreen::render()
{
    // Retrying invalidates only the templates; the lookup has its own provider and is left alone.
    const auto retry = [this] { _scope.invalidate(scheduleTemplatesProvider); };
    _body->show<QList<ScheduleTemplate>>(
        _scope.read(scheduleTemplatesProvider), retry,
        [](const QList<ScheduleTemplate> &templates) { return templates.isEmpty(); },
        [this](const QList<ScheduleTemplate> &templates) { return buildList(templates); });
    // Has to follow show(), because the button must float over the content just put in place and
    // not over the one it replaced. The cast gives null when the content isn't a scroll area.
    _add->floatOver(qobject_cast<QAbstractScrollArea *>(_body->content()));
}

QWidget *ScheduleTemplatesSettingsScreen::buildList(const QList<ScheduleTemplate> &templates)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"scheduleTemplatesList"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, theme.spacing.sm, 0);
    column->setSpacing(theme.spacing.md);
    auto *note = new QLabel(texts::scheduleTemplatesDescription(l10n));
    note->setWordWrap(true);
    keepMutedText(note);
    column->addWidget(note);
    for (const ScheduleTemplate &entry : templates)
        column->addWidget(templateCard(entry));
    // Room for the floating button at the end of the list.
    column->addSpacing(theme.spacing.xxl + theme.spacing.xxl);
    column->addStretch(1);
    return ui::surfaceScroll(content);
}

// Builds the card from the inside out: the action buttons, then the body with description, summary
// and steps, then the SectionCard around them. The click handlers keep their own copy of the
// template, since the reference passed in may no longer be valid when a button is pressed.
QWidget *ScheduleTemplatesSettingsScreen::templateCard(const ScheduleTemplate &entry)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *actions = new QWidget;
    auto *buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // The template's id at the end of the object name tells the same button on different cards
    // apart. The button is returned so that the caller can connect or colour it.
    const auto addButton = [&](const QString &icon, const QString &name, const QString &tip) {
        auto *button = new ui::IconButton(icon);
        button->setObjectName(name + entry.id);
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    connect(addButton(u"edit"_s, u"scheduleTemplateEdit_"_s, texts::edit(l10n)),
        &QAbstractButton::clicked, this, [this, entry] { openEditor(entry); });
    connect(addButton(u"content_copy"_s, u"scheduleTemplateDuplicate_"_s, texts::duplicate(l10n)),
        &QAbstractButton::clicked, this, [this, entry] { duplicate(entry); });
    ui::IconButton *remove
        = addButton(u"delete"_s, u"scheduleTemplateDelete_"_s, texts::delete_(l10n));
    remove->setContentColor(QColor::fromRgba(fixedcolors::kBrick));
    connect(remove, &QAbstractButton::clicked, this, [this, entry] { confirmDelete(entry); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    // A missing and an empty description are treated alike, so neither leaves a blank line in the
    // card.
    if (entry.description && !entry.description->isEmpty()) {
        auto *description = new QLabel(*entry.description);
        description->setWordWrap(true);
        description->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(description);
        column->addWidget(description);
    }
    auto *summary = new QLabel(
        texts::scheduleTemplateSummary(l10n, int(entry.items.size()), int(entry.spanDays())));
    summary->setObjectName(u"scheduleTemplateSummary_"_s + entry.id);
    keepMutedText(summary);
    column->addWidget(summary);
    auto *steps = new QWidget;
    steps->setObjectName(u"scheduleTemplateSteps_"_s + entry.id);
    auto *flow = new ui::FlowLayout(steps, theme.spacing.xs + theme.spacing.xxs);
    // Read anew for each card built, so a redraw set off by the lookup's watch picks up its new
    // values.
    const ActivityTypeLookup lookup = _scope.read(activityTypeLookupProvider);
    for (const ScheduleTemplateItem &step : entry.items) {
        // A step carries only the key of its activity type; the label, in the page's language, and
        // the look are found here.
        const ActivityTypeChrome chrome = lookup.activityTypeChromeForKey(l10n, step.activityType);
        flow->addWidget(new TemplateStepChip(chrome.color, chrome.icon, stepText(chrome, step)));
    }
    column->addWidget(steps);
    auto *card = new SectionCard({ .child = body, .title = entry.name, .trailing = actions });
    card->setObjectName(u"scheduleTemplate_"_s + entry.id);
    return card;
}

// An empty `edited` makes a new template, a filled one edits it. Nothing after the wait touches
// the page, so no check that it still exists is needed here.
void ScheduleTemplatesSettingsScreen::openEditor(const std::optional<ScheduleTemplate> &edited)
{
    runForOwner(this, [this, edited]() -> QCoro::Task<> {
        auto editing = showScheduleTemplateDialog(this, _scope, edited);
        co_await std::move(editing);
    });
}

void ScheduleTemplatesSettingsScreen::duplicate(const ScheduleTemplate &entry)
{
    const AppLocalizations l10n = pageTexts(this);
    // With "Copy" as the translated word, "Install" becomes "Install (Copy)". That suffix takes 7
    // of the 100 characters allowed, so a name longer than 93 is cut to its first 93.
    const QString name = templateCopyName(entry.name, u" ("_s + texts::copy(l10n) + u')');
    QPointer<ScheduleTemplatesSettingsScreen> self(this);
    // A local reference lets the coroutine capture the container itself instead of reaching it
    // through the page, which may close during the wait.
    state::Scope &scope = _scope;
    runForOwner(this, [self, &scope, entry, name]() -> QCoro::Task<> {
        // Only the steps, the new name and the description are handed over; the original's id is
        // not, so the copy isn't tied to it.
        auto creating = createScheduleTemplate(scope, entry.items, name, entry.description);
        // An empty result means success; text in it is the reason for the refusal, ready to show.
        const std::optional<QString> refused = co_await std::move(creating);
        if (!self)
            co_return;
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            SnackBarHelper::showSuccess(self, texts::savedSuccessfully(pageTexts(self)));
    });
}

// Waits twice, for the user's answer and for the deletion, and the page can close during either,
// so `self` is checked after both.
void ScheduleTemplatesSettingsScreen::confirmDelete(const ScheduleTemplate &entry)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ScheduleTemplatesSettingsScreen> self(this);
    state::Scope &scope = _scope;
    runForOwner(this, [this, self, &scope, entry, l10n]() -> QCoro::Task<> {
        // `this` serves only to open the dialog. From the answer on, the page is reached through
        // `self`.
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(
            this, texts::delete_(l10n), entry.name, ConfirmationDialog::deleteOptions(this));
        // The answer is optional: an empty one compares unequal to true, just as false does, so
        // only an explicit yes goes on to delete.
        if (!self || answer != true)
            co_return;
        auto deleting = deleteScheduleTemplate(scope, entry.id);
        const std::optional<QString> refused = co_await std::move(deleting);
        // The deletion has already been answered by now; with the page gone, only the message is
        // left out.
        if (!self)
            co_return;
        if (refused)
            SnackBarHelper::showError(self, *refused);
        else
            SnackBarHelper::showSuccess(self, texts::deletedSuccessfully(pageTexts(self)));
    });
}
