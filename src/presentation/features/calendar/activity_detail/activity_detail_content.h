#pragma once

#include "data/models/calendar/calendar_requests.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>

class ActivityNotesCard;
class WaitingFieldActionsCard;
class QScrollArea;
namespace state {
class Container;
}

// The body of the activity page: its cards, placed by the window's width in one list, one
// centred column or 2 to 3 columns. The cards send no request of their own; they hand the
// actions to the page's handlers and are rebuilt from the refreshed activity.
class ActivityDetailContent : public QWidget {
    Q_OBJECT
public:
    ActivityDetailContent(state::Container &scope, ScheduledActivity activity,
        std::function<void()> onReschedule, QWidget *parent = nullptr);
    ~ActivityDetailContent() override;

    void setActivity(ScheduledActivity activity);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void keepClearOfTheTimers();
    [[nodiscard]] ActivityLayout currentLayout() const;
    QWidget *buildCards(int layout);
    // Gives the side padding up as the view narrows; `measure` asks the cards' width anew.
    void keepWithinTheView(bool measure);
    QWidget *checklistCard(const ChecklistPhases &phases);

    state::Container &_scope;
    ScheduledActivity _activity;
    std::function<void()> _onReschedule;
    QScrollArea *_scroll;
    QWidget *_timersStrip;
    ui::NextTurnCall _rebuildSoon;
    int _layout = -1;
    QMargins _padding; // the screen padding of the layout, before it gives way
    int _cardsWidth = 0; // the cards' least width without the side padding, as last measured
    bool _cardsRoomy = true; // whether the view had room for the cards and the whole padding
    QPointer<QWidget> _cards;
    WaitingFieldActionsCard *_waiting = nullptr; // the steps waiting to be sent, under the cards
    QPointer<QWidget> _signature;
    QPointer<ActivityNotesCard> _notesCard;
    QPointer<QWidget> _checklistCard;
    state::Subscription _checklist;
    state::Subscription _photos;
    state::Subscription _trail;
    state::Subscription _types;
    state::Subscription _team;
    state::Subscription _rowsSetting;
    state::Subscription _timersReach;
};
