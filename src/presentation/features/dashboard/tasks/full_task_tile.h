#pragma once

#include "data/models/calendar/task.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QWidget>

class TaskDateChip;

/// A task's row on the tasks page: its icon in the priority's colour, title, description, the
/// person and project, its dates and photo count, and its status. A click opens its actions;
/// the due date of an open task is changed from its chip.
class FullTaskTile : public QWidget {
    Q_OBJECT
public:
    FullTaskTile(const Task &task, bool showAssignee, const QDateTime &now,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] const Task &task() const { return _task; }
    /// The due chip; null when the task has no due date.
    [[nodiscard]] TaskDateChip *dueChip() const { return _dueChip; }

signals:
    void activated(const Task &task);
    void projectActivated(const QString &projectId);
    void dueDateRequested(const Task &task);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildLeading();
    QWidget *buildSubtitle(bool showAssignee, const QDateTime &now);
    QWidget *buildPersonLine(bool showAssignee);
    QWidget *buildChips(const QDateTime &now);

    Task _task;
    AppLocalizations _l10n;
    TaskDateChip *_dueChip = nullptr;
};
