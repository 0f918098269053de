#pragma once

#include "data/models/calendar/task.h"

#include <QDateTime>
#include <QWidget>

class AppLocalizations;
namespace ui {
class IconButton;
} // namespace ui

/// A row of the user's own task on the dashboard: a button that completes it, its priority,
/// title, project and dates, who asked for it and whether it is overdue.
class MyTaskRow : public QWidget {
    Q_OBJECT
public:
    MyTaskRow(const Task &task, const QDateTime &now, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

    [[nodiscard]] ui::IconButton *completeButton() const { return _complete; }

signals:
    void activated(const Task &task);
    void completeRequested(const Task &task);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Task _task;
    ui::IconButton *_complete;
};

/// A row of a task the user asked someone for: its state, priority, title, who holds it, its
/// dates and its status.
class RequestedTaskRow : public QWidget {
    Q_OBJECT
public:
    RequestedTaskRow(const Task &task, const QDateTime &now, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

signals:
    void activated(const Task &task);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Task _task;
};
