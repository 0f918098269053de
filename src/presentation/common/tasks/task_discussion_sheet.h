#pragma once

#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"
#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class ChatInput;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A task's thread of comments: loaded once when it opens, then changed only by the user's own
/// posts and deletions. Mentions are offered from the company's members.
class TaskDiscussionSheet : public QWidget {
    Q_OBJECT
public:
    TaskDiscussionSheet(state::Scope &scope, Task task, QWidget *parent = nullptr);

    [[nodiscard]] const QList<TaskComment> &comments() const { return _comments; }
    [[nodiscard]] bool isLoading() const { return _loading; }
    [[nodiscard]] bool isSending() const { return _sending; }
    [[nodiscard]] ChatInput *input() const { return _input; }

    /// Posts a comment; ignored while another is being posted.
    void sendComment(const QString &text, const std::optional<QStringList> &mentionedIds);
    void deleteComment(const QString &commentId);

signals:
    void closeRequested();

private:
    QWidget *buildHeader();
    void loadComments();
    void loadMembers();
    void render();

    state::Scope &_scope;
    Task _task;
    AppLocalizations _l10n;
    QString _userId;
    QList<TaskComment> _comments;
    bool _loading = true;
    bool _sending = false;
    state::Subscription _members;
    QStackedLayout *_body;
    QScrollArea *_scroll;
    QWidget *_list;
    ChatInput *_input;
};

/// Opens the discussion of `task` in a tall bottom sheet over `context` and returns at once.
void showTaskDiscussionSheet(QWidget *context, state::Scope &scope, const Task &task);
