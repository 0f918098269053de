#pragma once

#include "data/models/messaging/conversation.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class AppLocalizations;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Dialog;
}

/// Closing, reopening, banning and unbanning a live chat's visitor. Each action's change notice
/// reloads the lists it changed; the outcome shows in a snack bar over `context`, a failure in
/// the one failure text. E-mail addresses are compared without regard to letter case.
class LiveChatModeration : public QObject {
    Q_OBJECT
public:
    enum class Choice { close, reopen, ban, unban };

    LiveChatModeration(state::Scope &scope, QWidget *context, Conversation chat);

    /// The visitor's e-mail in small letters; none when there is none.
    [[nodiscard]] static std::optional<QString> visitorEmailOf(const Conversation &chat);
    /// Whether `blocks` (a list of objects with `email`) holds `email`, letter case aside.
    [[nodiscard]] static bool isBanned(
        const std::optional<QString> &email, const nlohmann::ordered_json &blocks);
    /// Close or reopen, then ban or unban when the visitor has an e-mail.
    [[nodiscard]] static QList<Choice> choicesFor(const Conversation &chat, bool banned);

    /// Opens the actions dialog; the chosen action runs once it closes.
    ui::Dialog *showMenu();
    /// Opens the ban dialog that asks for an optional reason.
    ui::Dialog *askToBan();
    void run(Choice choice);

    QCoro::Task<> archive();
    QCoro::Task<> unarchive();
    /// Awaits a change of the chat's state; the list reloads and the snack bar says
    /// `successText` on success, the failure otherwise.
    QCoro::Task<> reportChatChange(
        QCoro::Task<> request, QString (*successText)(const AppLocalizations &));
    /// A blank reason is not sent.
    QCoro::Task<> ban(QString reason);
    QCoro::Task<> unban();

private:
    [[nodiscard]] bool banned() const;
    void succeed(const QString &message);

    state::Scope &_scope;
    QPointer<QWidget> _context;
    Conversation _chat;
};
