/*
 * Opens a bottom sheet with an editor for one member's weekly hours and suspends the caller until
 * it closes. The editor reports changes into a shared WorkSchedule, and the save button turns that
 * object into JSON and sends it through the team manager. Closing the sheet without saving drops
 * the edits, as nothing is sent before the button is pressed.
 */
#include "presentation/features/calendar/schedule/member_work_hours_sheet.h"

#include "core/utils/json/json_io.h"
#include "data/models/team/team_member.h"
#include "data/models/team/work_schedule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

QCoro::Task<> showMemberWorkHoursSheet(
    QWidget *context, state::Container &scope, QString companyId, TeamMember member)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    // The sheet deletes itself on closing, so the lambdas hold a QPointer, which turns null then
    // instead of dangling.
    QPointer<ui::BottomSheet> sheet = new ui::BottomSheet(context->window());
    sheet->setObjectName(u"memberWorkHoursSheet"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.8);
    // Hours that are absent, or present but not a JSON object (an array or a null, say), start the
    // editor from the default week.
    const WorkSchedule initial = member.workHours && member.workHours->json().is_object()
        ? WorkSchedule::fromJson(member.workHours->json())
        : WorkSchedule::defaultSchedule();
    // Shared by the editor's callback, which writes it, and the save action, which reads it; the
    // shared pointer keeps it alive for whichever of them lasts longest.
    auto edited = std::make_shared<WorkSchedule>(initial);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    const QString name = member.user ? member.user->name : QString();
    header->addWidget(
        rowText(texts::workHours(l10n) + (name.isEmpty() ? QString() : u" · "_s + name),
            theme.text.titleMedium.withWeight(600), theme.colors.onSurface),
        1);
    auto *save = new ui::Button(texts::save(l10n));
    save->setObjectName(u"memberWorkHoursSave"_s);
    header->addWidget(save);
    sheet->contentLayout()->addLayout(header);
    auto *editor = WorkHoursEditor::forScope(
        scope, l10n, initial, [edited](const WorkSchedule &schedule) { *edited = schedule; });
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(editor);
    sheet->contentLayout()->addWidget(scroll, 1);
    // The scope is captured by reference and has to outlive the sheet.
    QObject::connect(
        save, &QAbstractButton::clicked, sheet, [sheet, &scope, companyId, member, edited] {
            const auto team = scope.notifier(teamManagerProvider);
            // The update takes the role together with the hours, so the member's present role goes
            // along as its enum name.
            const QString role = QString::fromStdString(
                jsonio::writeEnum(kTeamRoleNames, member.role).get<std::string>());
            runAction(sheet,
                [team, companyId, id = member.id, role, edited]() -> QCoro::Task<> {
                    // Read when the action runs, not when the sheet opened, so it holds the edits
                    // made up to then.
                    const OpaqueJson hours(edited->toJson());
                    auto updating = team->updateMemberWorkHours(companyId, id, role, hours);
                    co_await std::move(updating);
                },
                { .done = [sheet] { sheet->close(); } });
        });
    sheet->open();
    co_await DialogClosed(sheet);
}
