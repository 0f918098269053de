#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class QLabel;
namespace state {
class Container;
}

/// The install's sign-off on its job's page, once the job is done. Left for later, it waits on
/// the job, and the card collects it when the customer is there; signed, the card tells the
/// customer's decision, who signed and when, so that the office sees it too. Hidden while there
/// is nothing to tell (the job is not an install, not done yet, or the company asks for no
/// sign-off and none was signed).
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
    QWidget *_waiting = nullptr;
    QWidget *_outcome = nullptr;
    QLabel *_decision = nullptr;
    QLabel *_signer = nullptr;
    QLabel *_reason = nullptr;
    state::Subscription _signOff;
    // The page outlives the card: it builds its cards again when the sign-off that the collection
    // makes is announced, and the sheet opened on the card would go with it.
    QPointer<QWidget> _page;
};

/// Whether the job is an install done (checked out or completed) that may still wait for its
/// sign-off: the card reads the sign-off of such a job only.
[[nodiscard]] bool mayAwaitItsSignOff(const ScheduledActivity &activity);
