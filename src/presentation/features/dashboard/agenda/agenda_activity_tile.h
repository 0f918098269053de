#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QColor>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// An activity of the agenda: a bar in its type's colour, its project's code and client (or its
/// project), its type, place, area (in square metres when `metric`), notes and people, and on
/// the right its time and state. A click opens it.
class AgendaActivityTile : public QWidget {
    Q_OBJECT
public:
    AgendaActivityTile(const ScheduledActivity &activity, const QColor &typeColor,
        const AppLocalizations &l10n, bool metric, std::function<void()> onOpen,
        QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onOpen;
};
