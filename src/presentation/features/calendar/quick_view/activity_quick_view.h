#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorofwd.h>

class QScrollArea;
class QVBoxLayout;
namespace state {
class Container;
}

// The sheet a click on an activity opens over the calendar: its type and live state, project,
// time, client and site contacts, square feet, people, address, notes and who created it, with
// the quick changes of its schedule, state, notes and participants and the ways to its project
// and its page. It shows the activity as the caller knows it until the backend's copy arrives.
class ActivityQuickViewSheet : public QWidget {
    Q_OBJECT
public:
    ActivityQuickViewSheet(state::Container &scope, ScheduledActivity activity, QWidget *opener,
        QWidget *parent = nullptr);

    // Opens the sheet over the window of `context` and returns at once.
    static ActivityQuickViewSheet *show(
        QWidget *context, state::Container &scope, const ScheduledActivity &activity);

    [[nodiscard]] const ScheduledActivity &activity() const { return _activity; }

signals:
    void closeRequested();

private:
    void rebuild();
    QWidget *header();
    QWidget *projectTitle();
    QWidget *creatorLine();
    QWidget *actionRow();
    /// The notes, to edit for who may edit activities; none without notes or that right.
    QWidget *notesBox();
    QWidget *bottomRow();
    void addCancellationRows(QVBoxLayout *column);
    void openStateMenu(QWidget *chip);
    void openActivityPage();
    void openProject();
    void push(const QString &location);
    QCoro::Task<> runStateAction(int action);
    QCoro::Task<> reopenFromQuickView();
    QCoro::Task<> cancelFromQuickView();

    state::Container &_scope;
    ScheduledActivity _activity;
    QPointer<QWidget> _opener;
    QScrollArea *_scroll = nullptr;
    QVBoxLayout *_column;
    QWidget *_body = nullptr;
    state::Subscription _detail;
};
