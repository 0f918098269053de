#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {
class PopupMenu;
}

/// What the viewer may do to one member; an empty action is not offered.
struct TeamMemberActions {
    std::function<void()> edit;
    std::function<void()> remove;
    std::function<void()> workHours;
    std::function<void()> applyPermissionsToDepartment;
    std::function<void()> block;
    std::function<void()> unblock;
    std::function<void()> transferOwnership;
    std::function<void()> createClient;
    std::function<void()> createAccount;

    [[nodiscard]] bool any() const;
    /// The values of the member menu's entries in their order ("edit", "work_hours", ...).
    [[nodiscard]] QStringList menuValues() const;
    /// Runs the action of a menu value; false for a value that has no action.
    bool run(const QString &value) const;
};

/// The member card's colours and the window width its badges need beside the name.
namespace teammembercard {

/// Below this window width the badges go under the name.
inline constexpr int kWideFrom = 480;

QColor roleColor(TeamRole role);
/// "#4CAF50" is 0xFF4CAF50; no colour, or a text that is no number, is blue.
QColor departmentColor(const std::optional<QString> &text);

} // namespace teammembercard

/// Adds the member menu's entries for `actions` to `menu`, in their order, with a divider
/// before the client and account entries; each entry's value is its `menuValues()` name.
void fillTeamMemberMenu(
    ui::PopupMenu &menu, const AppLocalizations &l10n, const TeamMemberActions &actions);
