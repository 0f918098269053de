/*
 * Edits the rules that move a project between stages on an event, as cards in searchable groups.
 * The first settings to arrive become _base and _draft; the cards write to _draft, and save()
 * sends the draft combined with _base. buildEditor() makes the lasting frame of search field,
 * group layout and Save button, and renderRules() fills it and runs again on a change of stages,
 * activity types, theme, search or draft. _edits counts changes and _savedEdits holds the count
 * last saved, so Save is visible while the two differ.
 */
#include "stage_entry_triggers_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "stage_selector_sheet.h"
#include "transition_rule_card.h"
#include "transition_rule_catalogue.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The loader that stands in for the Save button's icon while the save runs.
constexpr int kSavingLoaderSize = 16;

QWidget *transitionGroupTitle(const QString &title)
{
    QLabel *label = styledLabel(title.toUpper(), ui::theme().text.labelMedium);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label->setFont(font);
    keepMutedText(label);
    return label;
}

} // namespace

// Settings and activity types are watched apart: settings decide whether an editor, a loader or an
// error is shown, while new types need no more than a redraw of the cards. The scope is kept by
// reference and must outlive the section.
StageEntryTriggersSection::StageEntryTriggersSection(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _area(new HolderArea(u"automaticTransitions"_s, this))
{
    setObjectName(u"stageEntryTriggersSection"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(_area);
    _settings = state::watch(
        scope, crmWorkflowSettingsProvider, this, [this](const auto &) { showSettings(); });
    _types = state::watch(
        scope, activeCompanyActivityTypesProvider, this, [this](const auto &) { renderRules(); });
    // The cards paint their stages' colours for the theme they were built in.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &StageEntryTriggersSection::renderRules);
    showSettings();
}

// May be called before the settings have loaded. The stages are then just stored, renderRules()
// returns early, and the first draw uses them.
void StageEntryTriggersSection::setStages(const QList<KanbanStage> &stages)
{
    _stages = stages;
    renderRules();
}

void StageEntryTriggersSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A redraw rebuilds every card, so a resize causes one only when the number of columns changes
    // and not for each pixel.
    if (transitionRuleColumns(width()) != _columns)
        renderRules();
}

void StageEntryTriggersSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Texts are fixed when widgets are built, so a new language needs a new frame and then new
    // cards, in that order. The draft, the edit counts and the search text live in the section and
    // survive this.
    if (event->type() == QEvent::LocaleChange && _editor) {
        _area->showContent(buildEditor());
        renderRules();
    }
}

void StageEntryTriggersSection::showSettings()
{
    const auto settings = _scope.read(crmWorkflowSettingsProvider);
    // An error is shown even when an earlier value is at hand. The draft is not touched, so edits
    // are still there after a successful retry.
    if (settings.hasError()) {
        const auto retry = [this] { _scope.invalidate(crmWorkflowSettingsProvider); };
        _area->showError(settings.error(), retry);
        return;
    }
    if (!settings.hasValue()) {
        _area->showLoading();
        return;
    }
    // The rules are read once; later values (a save's among them) leave the edits alone.
    if (!_base) {
        _base = settings.value();
        _draft = TransitionRulesDraft::fromSettings(*_base);
    }
    // An editor already up is kept, so a later settings value does not replace the search field
    // while someone is typing.
    if (!_editor) {
        _area->showContent(buildEditor());
        renderRules();
    }
}

// Builds the frame without any rules and leaves the Save button's visibility unset, so the caller
// must follow it with renderRules().
QWidget *StageEntryTriggersSection::buildEditor()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *editor = new QWidget;
    editor->setObjectName(u"automaticTransitionsEditor"_s);
    auto *column = new QVBoxLayout(editor);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.lg);
    auto *search = new SearchField(texts::search(l10n));
    search->setObjectName(u"automaticTransitionsSearch"_s);
    // Restored before the signal is connected, so a rebuilt field keeps the filter without setting
    // off a redraw.
    search->setText(_search);
    connect(search, &SearchField::changed, this, [this](const QString &text) {
        if (text == _search)
            return;
        _search = text;
        renderRules();
    });
    column->addWidget(search);
    auto *groups = new QVBoxLayout;
    groups->setSpacing(theme.spacing.lg);
    column->addLayout(groups);
    auto *saveButton = new ui::Button(texts::save(l10n));
    saveButton->setObjectName(u"automaticTransitionsSave"_s);
    saveButton->setIconName(u"save"_s);
    // The button is the loader's parent, which is how save() finds it again with findChild.
    auto *loader = new AppLoader(kSavingLoaderSize, {}, saveButton);
    loader->hide();
    saveButton->setIconCover(loader);
    connect(saveButton, &ui::Button::clicked, this, &StageEntryTriggersSection::save);
    column->addWidget(saveButton);
    _editor = editor;
    _groups = groups;
    _saveButton = saveButton;
    return editor;
}

// Throws the cards away and builds them from the catalogue, the draft and the stages. It does
// nothing until both frame and draft exist, so the watchers may call it at any time. No card
// signal may call it directly, since the emitting card is deleted here.
void StageEntryTriggersSection::renderRules()
{
    if (!_groups || !_base)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    deleteLayoutItems(_groups);
    const auto types = _scope.read(activeCompanyActivityTypesProvider);
    // Types that are loading or have failed count as an empty list, so the editor still draws; the
    // watch redraws it once they arrive.
    const QList<CompanyActivityType> activeTypes
        = types.hasValue() && !types.hasError() ? types.value() : QList<CompanyActivityType>();
    const QList<TransitionRuleGroup> groups = matchingTransitionRules(
        transitionRuleGroups(transitionRuleCatalogue(activeTypes, l10n), l10n), _search);
    // Kept for resizeEvent() to compare with. It must be at least 1, because the grid positions
    // below divide by it.
    _columns = transitionRuleColumns(width());
    if (groups.isEmpty()) {
        QLabel *none = styledLabel(texts::noResultsFound(l10n), theme.text.bodyMedium);
        none->setObjectName(u"automaticTransitionsNoResults"_s);
        none->setTextFormat(Qt::PlainText);
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(
            theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl);
        keepMutedText(none);
        _groups->addWidget(none);
    }
    for (const TransitionRuleGroup &group : groups) {
        auto *box = new QWidget;
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins({});
        boxColumn->setSpacing(theme.spacing.sm);
        boxColumn->addWidget(transitionGroupTitle(group.title));
        auto *grid = new QGridLayout;
        grid->setSpacing(theme.spacing.sm);
        for (int c = 0; c < _columns; ++c)
            grid->setColumnStretch(c, 1);
        for (qsizetype i = 0; i < group.rules.size(); ++i) {
            const TransitionRuleDef &rule = group.rules[i];
            const QString &event = rule.event;
            // These are pointers, null when the draft has no entry for the event. A missing stage
            // falls back to the rule's default, and a missing flag counts as off. An empty stage
            // that was stored is not null and so wins over the default.
            const QString *from = _draft.from.value(event);
            const QString *to = _draft.to.value(event);
            const bool *on = _draft.enabled.value(event);
            const bool *confirm = _draft.confirmation.value(event);
            const TransitionRuleView view { .on = on && *on,
                .from = from ? *from : rule.defaultFrom,
                .to = to ? *to : rule.defaultTo,
                .confirmation = confirm && *confirm };
            auto *card = new TransitionRuleCard(rule, view, _stages, l10n);
            // The handlers copy the event name, because the groups it refers to are gone when this
            // function returns.
            connect(card, &TransitionRuleCard::switched, this, [this, event](bool switchedOn) {
                _draft.enabled.insert(event, switchedOn);
                edited();
            });
            connect(card, &TransitionRuleCard::sourceAsked, this,
                [this, event] { askStage(event, true); });
            connect(card, &TransitionRuleCard::targetAsked, this,
                [this, event] { askStage(event, false); });
            connect(card, &TransitionRuleCard::confirmationChosen, this,
                [this, event](bool confirmation) {
                    _draft.confirmation.insert(event, confirmation);
                    edited();
                });
            connect(card, &TransitionRuleCard::actionsAsked, this,
                &StageEntryTriggersSection::navigateToStage);
            // Filled row by row: with 3 columns, the rule at index 4 lands in row 1, column 1.
            grid->addWidget(card, int(i / _columns), int(i % _columns));
        }
        boxColumn->addLayout(grid);
        _groups->addWidget(box);
    }
    // Changes are counted and not compared, so switching a rule on and off again still leaves Save
    // visible.
    _saveButton->setVisible(_edits != _savedEdits);
}

// Must follow each write to the draft, as it both marks the draft unsaved and brings the cards up
// to date.
void StageEntryTriggersSection::edited()
{
    ++_edits;
    // Queued: the card whose signal this is goes with the redraw.
    QMetaObject::invokeMethod(this, &StageEntryTriggersSection::renderRules, Qt::QueuedConnection);
}

void StageEntryTriggersSection::askStage(const QString &event, bool isSource)
{
    const QString *value = (isSource ? _draft.from : _draft.to).value(event);
    // Every built-in event is in the draft; an activity type's rule starts with no stages.
    const QString current = value ? *value : QString();
    // The next-stage choice is for targets of events ending in _completed. The event
    // all_activities_completed has that ending too and is ruled out by name.
    const bool offerNext
        = !isSource && event.endsWith(u"_completed") && event != u"all_activities_completed";
    // The answer comes through a callback that may run after this section is gone, hence the
    // QPointer. The event name is captured by value for the same delay.
    openStageSelector(this, isSource, offerNext, _stages, current,
        [self = QPointer(this), event, isSource](const QString &slug) {
            if (!self)
                return;
            (isSource ? self->_draft.from : self->_draft.to).insert(event, slug);
            self->edited();
        });
}

void StageEntryTriggersSection::save()
{
    // The flag, and not the disabled button, is what keeps saves from overlapping: a language
    // change in the middle of a save builds a fresh, enabled button.
    if (_saving || !_base)
        return;
    _saving = true;
    _saveButton->setEnabled(false);
    if (auto *loader = _saveButton->findChild<AppLoader *>())
        loader->show();
    // Remembers which edits this save carries, since the cards stay usable meanwhile. With 3 edits
    // sent and a fourth made before the answer, _savedEdits becomes 3 against 4 and Save stays
    // visible.
    const int sending = _edits;
    const CrmWorkflowSettings settings = _draft.toSettings(*_base);
    const auto notifier = _scope.notifier(crmWorkflowSettingsProvider);
    // Run after success and failure alike. A failure leaves _savedEdits as it was, so the edits
    // still count as unsaved and can be sent again.
    const auto finish = [this] {
        _saving = false;
        if (!_saveButton)
            return;
        _saveButton->setEnabled(true);
        if (auto *loader = _saveButton->findChild<AppLoader *>())
            loader->hide();
    };
    runAction(this, [notifier, settings] { return notifier->save(settings); },
        { .done =
                [this, finish, sending] {
                    _savedEdits = sending;
                    finish();
                    _saveButton->setVisible(_edits != _savedEdits);
                    SnackBarHelper::showSuccess(
                        this, texts::automaticTransitionsSaved(pageTexts(this)));
                },
            .failed = [finish](std::exception_ptr) { finish(); } });
}
