#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <optional>

class AppLocalizations;
class QLabel;
class QTimer;
struct PositionFix;
namespace state {
class Container;
}
namespace ui {
class Button;
}

// The field steps of one activity on its page: travel, arrival, pause, resume and check-out,
// with the working time counting each second while the crew is on site.
class ActivityTimeCard : public QWidget {
    Q_OBJECT
public:
    ActivityTimeCard(
        state::Container &scope, ScheduledActivity activity, QWidget *parent = nullptr);

private:
    // A button that runs `step`, a write that throws on failure, and shows `done` once it went
    // through (nothing when empty: the step reports for itself); the button, added to the card.
    ui::Button *addStep(const QString &label, const QString &icon, const QString &name,
        std::function<QCoro::Task<>()> step, QString done = {});
    /// The status badge, the pause banner, the day's timeline and worked against planned.
    void addTimeline(const AppLocalizations &l10n, bool onSite);
    void tick();
    QCoro::Task<> startTravelNow();
    QCoro::Task<> checkInNow();
    QCoro::Task<> pauseNow();
    QCoro::Task<> resumeNow();
    QCoro::Task<> checkOutNow();
    // The device's position, with the user's agreement, when it comes in time; never asks or
    // reports.
    QCoro::Task<std::optional<PositionFix>> bestEffortPosition();

    state::Container &_scope;
    ScheduledActivity _activity;
    QPointer<QWidget> _page;
    QLabel *_clock = nullptr;
    QLabel *_pauseBanner = nullptr;
    QTimer *_ticks = nullptr;
};

// The card for the activity, or null when the field steps do not apply to it.
QWidget *activityTimeCard(
    state::Container &scope, QWidget *page, const ScheduledActivity &activity);
