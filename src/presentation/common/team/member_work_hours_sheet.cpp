/*
 * Builds the sheet for a member's weekly hours and stays suspended until it closes. The switch and
 * the editor write into two shared values, ownHours and edited, and Save reads both at the moment
 * of the click to decide what to send. The sheet closes itself from the handler of a completed
 * save, which in turn lets the coroutine finish.
 */
#include "presentation/common/team/member_work_hours_sheet.h"

#include "core/utils/json/json_io.h"
#include "data/models/team/team_member.h"
#include "data/models/team/work_schedule.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The week the sheet starts on: the member's own, else the company's, else the default week.
WorkSchedule startingWeek(const TeamMember &member, const std::optional<OpaqueJson> &business)
{
    if (member.workHours && member.workHours->json().is_object())
        return WorkSchedule::fromJson(member.workHours->json());
    if (business && business->json().is_object())
        return WorkSchedule::fromJson(business->json());
    return WorkSchedule::defaultSchedule();
}

} // namespace

QCoro::Task<> showMemberWorkHoursSheet(
    QWidget *context, state::Container &scope, QString companyId, TeamMember member)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    // Both pointers are guarded because the page may go away while the sheet is open, and the
    // sheet deletes itself on closing.
    QPointer<QWidget> owner(context);
    QPointer<ui::BottomSheet> sheet = new ui::BottomSheet(context->window());
    sheet->setObjectName(u"memberWorkHoursSheet"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.85);
    // The company's hours are taken once, at opening, so a later change to the session does not
    // overwrite the user's edits.
    const AuthState session = scope.read(authProvider);
    const std::optional<OpaqueJson> business = session.user && session.user->company
        ? session.user->company->businessHours
        : std::nullopt;
    const WorkSchedule initial = startingWeek(member, business);
    // Shared by the editor's callback and the Save handler. It starts as the initial week, so
    // saving without touching the editor sends that week.
    auto edited = std::make_shared<WorkSchedule>(initial);
    // The same test as in startingWeek: the switch starts on exactly when the editor starts from
    // the member's own hours.
    auto ownHours
        = std::make_shared<bool>(member.workHours && member.workHours->json().is_object());

    auto *header = new QHBoxLayout;
    header->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, 0);
    const QString name
        = member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(l10n);
    auto *title = rowText(name + u" \u2014 "_s + texts::memberWorkHoursOverride(l10n),
        theme.text.titleMedium.withWeight(600), theme.colors.onSurface);
    title->setObjectName(u"memberWorkHoursTitle"_s);
    header->addWidget(title, 1);
    auto *save = new ui::Button(texts::save(l10n), ui::Button::Variant::Text);
    save->setObjectName(u"memberWorkHoursSave"_s);
    header->addWidget(save);
    sheet->contentLayout()->addLayout(header);

    auto *own = new ui::Switch(texts::overrideSchedule(l10n));
    own->setObjectName(u"memberWorkHoursOwn"_s);
    own->setChecked(*ownHours);
    own->setToolTip(texts::useCompanyDefault(l10n));
    auto *ownRow = new QHBoxLayout;
    ownRow->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, 0);
    ownRow->addWidget(own);
    ownRow->addStretch();
    sheet->contentLayout()->addLayout(ownRow);

    // The callback stores the whole week on each change it reports, so edited needs no merging of
    // single days.
    auto *editor = WorkHoursEditor::forScope(
        scope, l10n, initial, [edited](const WorkSchedule &schedule) { *edited = schedule; });
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"memberWorkHoursEditor"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(editor);
    auto *followsCompany = rowText(
        texts::useCompanyDefault(l10n), theme.text.bodyMedium, theme.colors.onSurfaceVariant);
    followsCompany->setObjectName(u"memberWorkHoursFollowsCompany"_s);
    followsCompany->setAlignment(Qt::AlignCenter);
    // The editor and the message take the same stretch and are shown one at a time, so whichever
    // is visible fills the sheet.
    sheet->contentLayout()->addWidget(scroll, 1);
    sheet->contentLayout()->addWidget(followsCompany, 1);
    const auto showOwn = [scroll, followsCompany](bool on) {
        scroll->setVisible(on);
        followsCompany->setVisible(!on);
    };
    // The switch was set before its signal is connected below, so the first state has to be
    // applied by hand.
    showOwn(*ownHours);
    // Switching off only hides the editor. The edited week is kept, and switching on again brings
    // it back.
    QObject::connect(own, &QAbstractButton::toggled, sheet, [ownHours, showOwn](bool on) {
        *ownHours = on;
        showOwn(on);
    });
    QObject::connect(save, &QAbstractButton::clicked, sheet,
        [sheet, owner, &scope, companyId, member, edited, ownHours] {
            // The scope is captured by reference, so it must outlive the sheet.
            const auto team = scope.notifier(teamManagerProvider);
            // The update call takes the role along with the hours, so the role the member had when
            // the sheet opened is sent back as its JSON name.
            const QString role = QString::fromStdString(
                jsonio::writeEnum(kTeamRoleNames, member.role).get<std::string>());
            // The week is fixed at the click, so edits made while the request runs are not part of
            // it. With the switch off, nullopt is sent even if the editor holds changes.
            const std::optional<OpaqueJson> week
                = *ownHours ? std::optional(OpaqueJson(edited->toJson())) : std::nullopt;
            // A refused save keeps the sheet and its edits for another try.
            runAction(sheet,
                [team, companyId, id = member.id, role, week]() -> QCoro::Task<> {
                    // The captured values live in the closure, not in the coroutine's frame, so
                    // the closure has to exist until this task ends.
                    auto updating = team->updateMemberWorkHours(companyId, id, role, week);
                    co_await std::move(updating);
                },
                { .done = [sheet, owner] {
                    // The success message belongs to the page rather than the sheet, which is
                    // about to close; if the page is gone, the message is skipped.
                    if (owner)
                        SnackBarHelper::showSuccess(owner, texts::workHoursSaved(pageTexts(owner)));
                    if (sheet)
                        sheet->close();
                } });
        });
    sheet->open();
    // Opening returns at once; this wait is what makes the caller's await last until the sheet
    // closes.
    co_await DialogClosed(sheet);
}
