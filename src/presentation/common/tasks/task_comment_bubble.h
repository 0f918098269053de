#pragma once

#include "data/models/calendar/task_comment.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// One comment of a task's discussion: the author's picture and name, how long ago, the body
/// with the people it names in bold, and, on the user's own comments, a delete button.
class TaskCommentBubble : public QWidget {
    Q_OBJECT
public:
    TaskCommentBubble(const TaskComment &comment, bool own, const QDateTime &now,
        const AppLocalizations &l10n, std::function<void()> onDelete, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_bubble = nullptr;
    bool _own;
};
