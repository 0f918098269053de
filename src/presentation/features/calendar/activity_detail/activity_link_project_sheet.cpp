/*
 * Asks in a bottom sheet which project an activity belongs to and returns the choice to the
 * caller, without saving anything itself. The selector writes each pick into a shared value, the
 * buttons close the sheet with a result code, and the waiting coroutine turns that code into the
 * answer.
 */
#include "presentation/features/calendar/activity_detail/activity_link_project_sheet.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Has to differ from the 0 that Cancel closes with, as the code alone tells the two apart.
constexpr int kProjectSaved = 10;

} // namespace

// The outer optional says whether to change anything, the choice inside says to what. No answer
// means leave the activity alone, whereas a choice holding no project id means unlink it. The
// scope is held by reference and must outlive the sheet.
QCoro::Task<std::optional<ActivityProjectChoice>> askActivityProject(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    // Shared between the selector's callback and this coroutine, which reads it after the sheet
    // has been answered. It starts with the current project.
    auto chosen = std::make_shared<std::optional<QString>>(activity.projectId);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    auto *title
        = new QLabel(activity.projectId ? texts::changeProject(l10n) : texts::linkToProject(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(title);
    auto *actions = new QHBoxLayout;
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    cancel->setObjectName(u"linkProjectCancel"_s);
    auto *save = new ui::Button(texts::save(l10n));
    save->setObjectName(u"linkProjectSave"_s);
    save->setEnabled(false);
    const std::optional<QString> original = activity.projectId;
    const std::optional<QString> originalName
        = activity.project ? std::optional(activity.project->title) : std::nullopt;
    auto *selector = new ProjectSelectorField(scope, l10n,
        { .projectId = original,
            .projectName = originalName,
            .onChanged =
                [chosen, save, original](const std::optional<Project> &project) {
                    *chosen = project ? std::optional(project->id) : std::nullopt;
                    // Save is enabled only while the pick differs from the start. From p1, picking
                    // p2 enables it, returning to p1 disables it, and clearing the field enables
                    // it again.
                    save->setEnabled(*chosen != original);
                },
            .label = texts::project(l10n) });
    selector->setObjectName(u"linkProjectSelector"_s);
    column->addWidget(selector);
    actions->addStretch(1);
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);

    auto *sheet = AppBottomSheet::build(context, content, 0, false);
    sheet->setObjectName(u"linkProjectSheet"_s);
    QObject::connect(cancel, &ui::Button::clicked, sheet, [sheet] { sheet->done(0); });
    QObject::connect(save, &ui::Button::clicked, sheet, [sheet] { sheet->done(kProjectSaved); });
    // Only the save code maps to true.
    auto answering = answerOf<bool>(
        sheet, [](const ui::BottomSheet &, int result) { return result == kProjectSaved; });
    if (!co_await std::move(answering))
        co_return std::nullopt;
    co_return ActivityProjectChoice { *chosen };
}
