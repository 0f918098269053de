/*
 * Shows the stage dropdown of a completion, or a short note when the activity has no project. A
 * watch on the stages provider calls `render`, which gives the holder area a builder, so the
 * dropdown is made anew from the loaded list. The user's choice lives in `_picked` and not in the
 * widget, and `stageToSend` compares it with the stage the project had when the step was built.
 */
#include "presentation/common/calendar/completion_stage_step.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/calendar/completion_stage_choice.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CompletionStageStep::CompletionStageStep(state::Container &scope, const ScheduledActivity &activity,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _current(currentProjectStageSlug(activity))
{
    setObjectName(u"completionStageStep"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Returns with `_area` still null and nothing watched, so `render`, which uses the area
    // unchecked, is not reached.
    if (!activity.projectId) {
        auto *none = new QLabel(texts::activityCompletionNoProject(l10n));
        none->setObjectName(u"completionNoProject"_s);
        none->setWordWrap(true);
        column->addWidget(none);
        return;
    }
    _area = new HolderArea(u"completionStages"_s);
    _area->setCompact(true);
    column->addWidget(_area);
    _stages
        = state::watch(scope, kanbanStagesListProvider, this, [this](const auto &) { render(); });
    render();
}

std::optional<QString> CompletionStageStep::stageToSend() const
{
    return completionStageToSend(_picked, _current);
}

void CompletionStageStep::render()
{
    // The rest of the dialog stays usable; the stages are asked again from here.
    const auto retry = [this] { _scope.invalidate(kanbanStagesListProvider); };
    _area->show<QList<KanbanStage>>(_scope.read(kanbanStagesListProvider), retry,
        [this](const QList<KanbanStage> &stages) { return stageChoice(stages); });
}

QWidget *CompletionStageStep::stageChoice(const QList<KanbanStage> &stages)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    auto *help = new QLabel(texts::changeProjectStageHelp(_l10n));
    help->setWordWrap(true);
    column->addWidget(help);
    auto *dropdown = new AppDropdownField(_l10n, texts::projectStage(_l10n));
    dropdown->setObjectName(u"completionStage"_s);
    QList<DropdownItem> items;
    bool shownListed = false;
    // The pick comes first, so stages that load again while the dialog is open do not undo it.
    const std::optional<QString> shown = _picked ? _picked : _current;
    for (const KanbanStage &stage : completionStageOptions(stages, _current)) {
        DropdownItem item;
        item.value = stage.slug;
        item.text = stage.name;
        items.append(item);
        shownListed = shownListed || (shown && stage.slug == *shown);
    }
    dropdown->setItems(items);
    // A stage missing from the list, or none at all, leaves the dropdown blank, while
    // `stageToSend` goes on using `_picked` and `_current`.
    dropdown->setValue(shownListed ? QVariant(*shown) : QVariant());
    dropdown->setOnChanged([this](const QVariant &value) {
        // An invalid value is passed over, so an earlier pick stands.
        if (value.isValid())
            _picked = value.toString();
    });
    column->addWidget(dropdown);
    return content;
}
