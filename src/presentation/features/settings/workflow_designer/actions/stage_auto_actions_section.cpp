/*
 * Shows one switchable card for each automatic action type in the catalogue and saves the stage's
 * actions as one list. Edits from the cards and from the editors, which call back through the
 * ActionEditHost overrides, land in the working copy _list and then pass through markChanged,
 * which raises the revision and brings up the save button. refreshCard sets a card's switch and
 * editor again from _list, so the widgets can be rebuilt without losing edits. A save sends a
 * snapshot of _list, and the revision tells afterwards whether newer edits remain.
 */
#include "stage_auto_actions_section.h"

#include "action_editors.h"
#include "action_type_card.h"
#include "activity_titles.h"

#include "data/labels/project_labels.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/notifications/notification_preview_dialog.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Unwraps the stage's actions into plain JSON for the working copy, so edits do not touch _stage.
// A stage without an action list gives an empty one.
QList<Json> actionCopiesOf(const KanbanStage &stage)
{
    QList<Json> actions;
    for (const OpaqueJson &action : stage.autoActions.value_or(QList<OpaqueJson> {}))
        actions.append(action.json());
    return actions;
}

// Gives an empty list while the types are loading and also after a failed load, even if an older
// value is still held beside the error. Callers therefore need no loading or error branch of their
// own.
QList<CompanyActivityType> loadedActivityTypes(state::Scope &scope)
{
    const auto types = scope.read(companyActivityTypesProvider);
    return types.hasValue() && !types.hasError() ? types.value() : QList<CompanyActivityType> {};
}

} // namespace

StageAutoActionsSection::StageAutoActionsSection(
    state::Scope &scope, const KanbanStage &stage, const QString &focusActionType, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stage(stage)
    , _focusType(focusActionType)
    , _list(actionCopiesOf(stage))
    , _area(new HolderArea(u"autoActions"_s, this))
{
    setObjectName(u"stageAutoActionsSection"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_area);
    // A change in the catalogue rebuilds the whole content, since cards may come or go. The two
    // subscriptions below only touch the card that depends on activity types, and refreshCard
    // ignores them while that card does not exist.
    _catalogue
        = state::watch(scope, autoActionTypesProvider, this, [this](const auto &) { render(); });
    _activityTypes = state::watch(scope, companyActivityTypesProvider, this,
        [this](const auto &) { refreshCard(u"create_activity"_s); });
    // The activities' icons follow the company's colours too.
    _activityLooks = state::watch(scope, activityTypeLookupProvider, this,
        [this](const auto &) { refreshCard(u"create_activity"_s); });
}

AppLocalizations StageAutoActionsSection::l10n() const
{
    return AppLocalizations::of(this);
}

// The host interface asks for the widget from a const method, but callers need a mutable one to
// find the router, hence the cast.
QWidget *StageAutoActionsSection::anchor() const
{
    return const_cast<StageAutoActionsSection *>(this);
}

// Hands the current catalogue state to the area together with a builder for loaded data and a
// retry. Retrying invalidates the provider, and the subscription made in the constructor leads
// back here when its state changes.
void StageAutoActionsSection::render()
{
    const auto catalogue = _scope.read(autoActionTypesProvider);
    const auto retry = [this] { _scope.invalidate(autoActionTypesProvider); };
    _area->show<QList<AutoActionType>>(catalogue, retry,
        [this](const QList<AutoActionType> &types) { return buildContent(types); });
}

QWidget *StageAutoActionsSection::buildContent(const QList<AutoActionType> &types)
{
    const AppLocalizations l10n = this->l10n();
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    auto *intro = new QLabel(
        texts::selectActionsWhenEntering(l10n, getLocalizedName(_stage, l10n)), content);
    intro->setObjectName(u"autoActionsIntro"_s);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    intro->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(intro);
    layout->addWidget(intro);
    layout->addSpacing(theme.spacing.sm);
    // The old entries belong to the previous content. Clearing them first keeps a type that has
    // left the catalogue from being found by refreshCard or revealFocus.
    _cards.clear();
    for (const AutoActionType &type : types) {
        auto *card = new ActionTypeCard(
            type, [this, key = type.key](bool on) { toggle(key, on); }, content);
        // The card has to be in the map before refreshCard runs, because refreshCard looks it up
        // there and does nothing when it is missing.
        _cards.insert(type.key, card);
        layout->addWidget(card);
        refreshCard(type.key);
    }
    layout->addWidget(new InfoBanner({ .message = texts::autoActionsInfo(l10n),
                                         .type = InfoBannerType::info,
                                         .padding = QMargins(theme.spacing.md, theme.spacing.md,
                                             theme.spacing.md, theme.spacing.md) },
        nullptr, content));
    _save = new ui::Button(texts::save(l10n), ui::Button::Variant::Filled, content);
    _save->setObjectName(u"saveAutoActions"_s);
    _save->setIconName(u"save"_s);
    connect(_save, &ui::Button::clicked, this, &StageAutoActionsSection::save);
    layout->addSpacing(theme.spacing.md);
    layout->addWidget(_save);
    // A rebuild makes a new button, so the visibility, enabled state and icon are applied again
    // from the flags that outlived the old one.
    showSaveState();
    // Waits for the next turn of the event loop, because at this point the content has not been
    // returned to the area yet and the card has no place on the page. With this as context, the
    // call is dropped if the section is destroyed first.
    if (!_focusType.isEmpty() && _cards.contains(_focusType))
        QTimer::singleShot(0, this, &StageAutoActionsSection::revealFocus);
    return content;
}

void StageAutoActionsSection::revealFocus()
{
    ActionTypeCard *card = _cards.value(_focusType);
    if (!card)
        return;
    if (!card->isOpen())
        card->setOpen(true);
    // The scroll area belongs to a page around the section, so the parents are climbed until the
    // nearest one is found; without one the card is only opened. The margin is a tenth of the
    // viewport: at a height of 600 pixels, 60 pixels are kept free above or below the card.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(card, 0, scroll->viewport()->height() / 10);
            return;
        }
    }
}

// Builds a new editor from the working copy each time, which is what makes changed fields or
// activities appear. Types without a card, or whose card is gone, are skipped.
void StageAutoActionsSection::refreshCard(const QString &type)
{
    ActionTypeCard *card = _cards.value(type);
    if (!card)
        return;
    card->setOn(_list.isOn(type));
    card->setEditor(actionEditor(*this, type));
}

void StageAutoActionsSection::toggle(const QString &type, bool on)
{
    // The list gets the title lookup as a callback, because titles depend on the language and the
    // loaded activity types, which this widget can reach.
    _list.toggle(type, on, [this](const QString &key) { return automaticTitle(key); });
    markChanged();
    refreshCard(type);
}

void StageAutoActionsSection::markChanged()
{
    _hasChanges = true;
    ++_revision;
    showSaveState();
}

void StageAutoActionsSection::showSaveState()
{
    // There is no button until buildContent has run, and the guarded pointer turns null again when
    // the content holding it is deleted.
    if (!_save)
        return;
    _save->setVisible(_hasChanges);
    _save->setEnabled(!_isSaving);
    _save->setIconName(_isSaving ? u"hourglass_empty"_s : u"save"_s);
}

void StageAutoActionsSection::save()
{
    if (_isSaving)
        return;
    // Blank titles are filled in the working copy itself before the snapshot is taken, so the
    // titles sent and those kept here agree. This does not count as an edit and leaves the
    // revision alone.
    _list.fillBlankActivityTitles([this](const QString &key) { return automaticTitle(key); });
    _isSaving = true;
    // Remembers which state is being sent. If the revision is 3 here and the user edits once
    // during the save, it is 4 on completion, so _hasChanges stays true and the button remains.
    // Without an edit, 3 equals 3 and the button disappears.
    const quint64 sent = _revision;
    showSaveState();
    QList<OpaqueJson> actions;
    for (const Json &action : _list.actions())
        actions.append(OpaqueJson(action));
    const QString stageId = _stage.id;
    state::Scope *scope = &_scope;
    // The task works on copies of the stage id and the actions, so edits made while it runs cannot
    // alter what is sent. On failure only _isSaving is reset: _hasChanges stays true, and the
    // button can be used to try again.
    runAction(this,
        [scope, stageId, actions]() -> QCoro::Task<void> {
            auto notifier = scope->notifier(kanbanStagesProvider);
            co_await notifier->updateStageAutoActions(stageId, actions);
        },
        { .done =
                [this, sent] {
                    _isSaving = false;
                    // An edit made while the save ran was not in it and stays to be saved.
                    _hasChanges = _revision != sent;
                    showSaveState();
                    SnackBarHelper::showSuccess(this, texts::autoActionsUpdated(l10n()));
                },
            .failed =
                [this](std::exception_ptr) {
                    _isSaving = false;
                    showSaveState();
                } });
}

Json StageAutoActionsSection::actionOf(const QString &type) const
{
    return _list.actionOf(type);
}

void StageAutoActionsSection::setField(
    const QString &type, const std::string &key, const Json &value, bool relayout)
{
    // A false result means that nothing is marked as changed and no card is rebuilt. With relayout
    // false an accepted value is stored but the present editor widget stays in place.
    if (!_list.setField(type, key, value))
        return;
    markChanged();
    if (relayout)
        refreshCard(type);
}

void StageAutoActionsSection::setActivityField(
    const QString &type, int index, const std::string &key, const Json &value, bool relayout)
{
    if (!_list.setActivityField(type, index, key, value))
        return;
    markChanged();
    if (relayout)
        refreshCard(type);
}

void StageAutoActionsSection::addActivity(const QString &type)
{
    _list.addActivity(type, [this](const QString &key) { return automaticTitle(key); });
    markChanged();
    refreshCard(type);
}

void StageAutoActionsSection::removeActivity(const QString &type, int index)
{
    if (!_list.removeActivity(type, index))
        return;
    markChanged();
    refreshCard(type);
}

QString StageAutoActionsSection::automaticTitle(const QString &activityType) const
{
    return ActivityTitles(l10n(), loadedActivityTypes(_scope)).automaticTitle(activityType);
}

// Looks through all loaded types, inactive ones included, unlike companyActivityTypes, which keeps
// only the active ones.
bool StageAutoActionsSection::isAutomaticTitle(const QString &title) const
{
    return ActivityTitles(l10n(), loadedActivityTypes(_scope)).isAutomatic(title);
}

QList<CompanyActivityType> StageAutoActionsSection::companyActivityTypes() const
{
    QList<CompanyActivityType> active;
    for (const CompanyActivityType &type : loadedActivityTypes(_scope)) {
        if (type.isActive)
            active.append(type);
    }
    return active;
}

void StageAutoActionsSection::showPreview(const QString &type)
{
    const Json action = _list.actionOf(type);
    std::optional<QString> slug;
    // The first key holding a string wins, with template_slug before email_template_slug. The
    // selectors store null for the default choice, which is not a string: with template_slug null
    // and email_template_slug "thanks", the slug is "thanks". If neither holds a string, the
    // dialog gets no slug.
    for (const char *key : { "template_slug", "email_template_slug" }) {
        const auto found = action.find(key);
        if (found != action.end() && found->is_string()) {
            slug = QString::fromStdString(found->get<std::string>());
            break;
        }
    }
    auto *dialog = new NotificationPreviewDialog(_scope,
        { .actionType = type,
            .projectId = std::nullopt,
            .stageId = _stage.id,
            .templateId = std::nullopt,
            .templateSlug = slug },
        window());
    // The dialog frees itself on closing, since open returns at once and nothing here keeps the
    // pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
