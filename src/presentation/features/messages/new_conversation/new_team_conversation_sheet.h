#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/team/team_member.h"
#include "presentation/common/navigation/chat_sheets.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class HolderArea;
class QLabel;

namespace ui {
class Button;
class TextArea;
class TextField;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Starts a chat with colleagues: one picked member starts a one-to-one conversation, several a
/// group that may be named; the first message goes with it. The new conversation then opens in
/// its chat sheet.
class NewTeamConversationSheet : public QWidget {
    Q_OBJECT
public:
    /// `opener` opens the conversation once it is made.
    NewTeamConversationSheet(state::Scope &scope, QWidget *opener, QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context);

    /// The group's title when the backend names it nothing: the members' names joined by ", ".
    [[nodiscard]] static QString groupNameOf(const QList<TeamMember> &members);
    /// The chat a started conversation opens in: titled by the one member picked, with the
    /// member's picture, or by the group's name, else the picked names.
    [[nodiscard]] static ConversationChatRequest startedChatOf(
        const Conversation &started, const QList<TeamMember> &members);
    /// The colours of a role's badge: its base colour (shown at 20 %) and its text colour.
    [[nodiscard]] static std::pair<QColor, QColor> roleColours(TeamRole role);

    [[nodiscard]] const QList<TeamMember> &selectedMembers() const { return _selected; }

private:
    void renderMembers();
    QWidget *buildMembers(const QList<TeamMember> &members);
    void toggle(const TeamMember &member);
    void refreshComposer();
    void send();
    void closeSheet();

    state::Scope &_scope;
    QPointer<QWidget> _opener;
    QString _companyId;
    QString _userId;
    QList<TeamMember> _selected;
    bool _sending = false;
    HolderArea *_members;
    QWidget *_composer;
    QWidget *_chips;
    ui::TextField *_groupName;
    ui::TextArea *_message;
    ui::Button *_start;
    state::Subscription _team;
};
