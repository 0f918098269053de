#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/project_extensions.h"

#include "state/subscription.h"

#include <QFrame>

class QVBoxLayout;
namespace state {
class Container;
}

// The drawing's areas the popover breaks the square feet into: those the activity names, or all
// of them when it names none.
[[nodiscard]] QList<DrawingAreaSummary> hoverAreas(const ScheduledActivity &activity);

// What a card says when the mouse rests on it: type and time, project, state, client, address,
// people, material and square feet with the areas, the notes and the internal notes, in a small
// window beside the card.
class ActivityHoverPopover : public QFrame {
    Q_OBJECT
public:
    ActivityHoverPopover(
        state::Container &scope, const ScheduledActivity &activity, QWidget *parent = nullptr);

    [[nodiscard]] const QString &activityId() const { return _activityId; }

signals:
    void pointerEntered();
    void pointerLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildSummary(const ScheduledActivity &activity);
    void addRow(const QString &icon, const QString &text, const QColor &color = {});
    void showInternalNotes();

    state::Container &_scope;
    QString _activityId;
    QVBoxLayout *_column;
    QWidget *_notes = nullptr;
    state::Subscription _internalNotes;
};
