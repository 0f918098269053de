#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One activity in a project's schedule: its type, phase, day, completion or cancellation, areas
/// and state, with the check box of the selection mode and, for an open activity, the button
/// that completes it. A click is a tap (a toggle in selection mode); holding the button down or
/// a right click is a long press.
class ScheduleActivityRow : public QWidget {
    Q_OBJECT
public:
    ScheduleActivityRow(state::Scope &scope, ScheduledActivity activity, QString projectId,
        bool selectionMode, bool selected, QWidget *parent = nullptr);

    [[nodiscard]] const ScheduledActivity &activity() const { return _activity; }
    /// Sets the row back as history: its type in the muted colour, every text still readable.
    void showAsPast();

signals:
    void tapped();
    void selectionChanged(bool selected);
    void longPressed();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *typeBadge(bool overdue);
    QWidget *mainColumn(bool overdue);
    QWidget *trailing(bool overdue);

    state::Scope &_scope;
    ScheduledActivity _activity;
    QString _projectId;
    bool _selectionMode;
    bool _selected;
};
