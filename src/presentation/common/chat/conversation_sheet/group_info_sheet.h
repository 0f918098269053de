#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/team/team_member.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class LinearProgress;
} // namespace ui

/// A group's photo, name and people. Everyone in it adds people; only its creator removes them,
/// renames the group and changes its photo. Each change goes to the backend first and shows
/// here, and in the chat through the callbacks, once the backend took it.
class GroupInfoSheet : public QWidget {
    Q_OBJECT
public:
    struct Group {
        QString conversationId;
        QString name;
        QString avatarUrl;
        QList<ConversationUser> participants;
        std::optional<QString> createdBy;
        bool isCreator = false;
    };

    struct Callbacks {
        std::function<void(const QString &userId)> onParticipantRemoved;
        std::function<void(const ConversationUser &)> onParticipantAdded;
        /// The new name or photo address; the one not changed is none.
        std::function<void(const std::optional<QString> &, const std::optional<QString> &)>
            onGroupUpdated;
    };

    /// The longest name a group takes.
    static constexpr int kMaxNameLength = 100;

    GroupInfoSheet(
        state::Scope &scope, Group group, Callbacks callbacks, QWidget *parent = nullptr);

    [[nodiscard]] const QList<ConversationUser> &participants() const { return _participants; }
    [[nodiscard]] bool isBusy() const { return _isBusy; }

    /// The team members who may still be added: with a user, not the signed-in user and not in
    /// the group, in the list's order.
    [[nodiscard]] static QList<TeamMember> addableMembers(const QList<TeamMember> &members,
        const QList<ConversationUser> &participants, const QString &signedInUserId);

    void removeParticipant(const ConversationUser &participant);
    void showAddParticipantPicker();
    void editGroupName();
    void changeGroupPhoto();

private:
    void renderParticipants();
    void setBusy(bool busy);
    void addParticipant(const TeamMember &member);
    void rename(const QString &name);
    /// Runs `work` with the sheet busy; `done` runs on success while the sheet lives, and a
    /// failure is shown in the error snack bar.
    void runGroupWrite(std::function<QCoro::Task<Conversation>()> work,
        std::function<void(const Conversation &)> done);

    state::Scope &_scope;
    Group _group;
    Callbacks _callbacks;
    QList<ConversationUser> _participants;
    bool _isBusy = false;
    ui::LinearProgress *_busyBar;
    ui::Button *_add;
    QWidget *_count;
    QWidget *_sectionTitle;
    QVBoxLayout *_rows;
};
