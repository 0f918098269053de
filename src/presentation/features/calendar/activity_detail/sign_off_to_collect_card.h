#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

namespace state {
class Container;
}

/// An install done with its customer's sign-off left for later: the sign-off waits on the job,
/// and the card collects it when the customer is there. Hidden while none waits (the job is not
/// an install, not done yet, the company asks for no sign-off, or an accepted one is there).
class SignOffToCollectCard final : public QWidget {
    Q_OBJECT
public:
    /// `parent` is the page the card is built for; the collection runs on it.
    SignOffToCollectCard(
        state::Container &scope, ScheduledActivity activity, QWidget *parent = nullptr);

private:
    void refresh();
    void collect();

    state::Container &_scope;
    ScheduledActivity _activity;
    bool _required = true;
    state::Subscription _signOff;
    // The page outlives the card: it builds its cards again when the sign-off that the collection
    // makes is announced, and the sheet opened on the card would go with it.
    QPointer<QWidget> _page;
};

/// Whether the job is an install done (checked out or completed) that may still wait for its
/// sign-off: the card reads the sign-off of such a job only.
[[nodiscard]] bool mayAwaitItsSignOff(const ScheduledActivity &activity);
