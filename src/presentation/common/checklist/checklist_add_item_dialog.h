#pragma once

#include "presentation/common/checklist/project_checklist_provider.h"

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "state/async_value.h"
#include "state/subscription.h"
#include "ui/dialog.h"

#include <QDate>
#include <QDateTime>

#include <optional>

class QVBoxLayout;
class PickerOpeningField;
namespace ui {
class TextField;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The days a checklist deadline may fall on, from `now`: today to a year ahead, opening a week
/// ahead unless a deadline is set.
struct ChecklistDeadlineRange {
    QDate first;
    QDate initial;
    QDate last;
};
[[nodiscard]] ChecklistDeadlineRange checklistDeadlineRange(
    const QDateTime &now, const std::optional<QDateTime> &deadline);

/// Asks for a new custom item: its description, an optional deadline and who answers for it,
/// chosen among the company's team.
class ChecklistAddItemDialog : public ui::Dialog {
    Q_OBJECT
public:
    ChecklistAddItemDialog(state::Scope &scope, QWidget *parent);

    void setDeadline(std::optional<QDateTime> deadline);
    /// The item to add; none while the description is blank.
    [[nodiscard]] std::optional<NewChecklistItem> item() const;

    /// The item once "Add" was chosen with a description; none when the dialog was closed.
    static std::optional<NewChecklistItem> ask(state::Scope &scope, QWidget *context);

private:
    void pickDeadline();
    void showMembers(const state::AsyncValue<QList<TeamMember>> &members);

    state::Scope &_scope;
    AppLocalizations _l10n;
    ui::TextField *_description;
    PickerOpeningField *_deadlineField;
    QVBoxLayout *_assigneeBox;
    std::optional<QDateTime> _deadline;
    std::optional<TeamMember> _assignee;
    state::Subscription _membersWatch;
};
