#pragma once

#include "data/models/team/team_member.h"
#include "presentation/common/projects/board_views/board_menu.h"
#include "presentation/common/projects/kanban_filters.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppLocalizations;
namespace ui {
class IconButton;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The menu value of "All projects".
inline const QString kAllProjectsKey = QStringLiteral("__all__");

/// The rows of the member filter's menu: "All projects", "Only mine" for a signed-in user, and
/// after a divider every other member with a user record who is not pending.
QList<BoardMenuEntry> memberFilterEntries(const KanbanFilters &filters,
    const std::optional<QString> &signedInUserId, const QList<TeamMember> &members,
    const AppLocalizations &l10n);

/// The tooltip of the member filter: "Only mine", "By member" or "All projects".
QString memberFilterTooltip(const KanbanFilters &filters,
    const std::optional<QString> &signedInUserId, const AppLocalizations &l10n);

/// The header's person button that narrows the board to one member's projects.
class KanbanUserFilterButton : public QWidget {
    Q_OBJECT
public:
    explicit KanbanUserFilterButton(state::Scope &scope, QWidget *parent = nullptr);
    ~KanbanUserFilterButton() override;

    [[nodiscard]] ui::IconButton *button() const { return _button; }
    /// The menu's rows as they would open now.
    [[nodiscard]] QList<BoardMenuEntry> entries() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followCompany();
    void render();
    void openMenu();

    state::Scope &_scope;
    ui::IconButton *_button;
    QString _companyId;
    QList<TeamMember> _lastMembers;
    state::Subscription _filters;
    state::Subscription _session;
    state::Subscription _members;
};
