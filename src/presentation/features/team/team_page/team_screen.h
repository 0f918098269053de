#pragma once

#include "data/models/team/team_member.h"
#include "presentation/common/team/team_member_rights.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
class ListPageHeader;
class QVBoxLayout;
struct TeamMemberActions;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's team: its members as cards (or, from 600 pixels wide, as an organisation
/// chart), the open invitations, and every team action the viewer's rights allow.
class TeamScreen : public QWidget {
    Q_OBJECT
public:
    enum class ViewMode { list, orgChart };

    explicit TeamScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] ViewMode viewMode() const { return _mode; }
    void toggleViewMode();
    /// The actions the viewer has over one member, as its card receives them.
    [[nodiscard]] TeamMemberActions actionsFor(const TeamMember &member);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void followSession();
    /// Reads the members and the invitations again.
    void refresh();
    void render();
    void renderHeader();
    QWidget *buildContent(const QList<TeamMember> &members);
    QWidget *buildMembers(const QList<TeamMember> &members);
    [[nodiscard]] bool showsChart() const;
    void openMore();
    void run(const QString &action);

    void openMemberForm(const TeamMember &member);
    void openWorkHours(const TeamMember &member);
    void confirmRemove(const TeamMember &member);
    void confirmBlock(const TeamMember &member, bool block);
    void confirmTransfer(const TeamMember &member);
    void confirmApplyToDepartment(const TeamMember &member);
    void confirmCancel(const TeamInvitation &invitation);
    void confirmResend(const TeamInvitation &invitation);
    void push(const QString &location, const QVariant &extra = {});

    state::Scope &_scope;
    ViewMode _mode = ViewMode::list;
    QString _companyId;
    QString _companyName;
    TeamViewer _viewer;
    bool _sessionKnown = false;
    bool _watching = false;
    int _columns = 0;
    bool _narrow = false;
    bool _wideBar = false;
    ListPageHeader *_header = nullptr;
    HolderArea *_body = nullptr;
    QWidget *_wall = nullptr;
    QVBoxLayout *_layout = nullptr;
    state::Subscription _session;
    state::Subscription _members;
    state::Subscription _invitations;
};
