#pragma once

#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;
namespace state {
class Container;
}

// What the calendar's search found for one text and the screen's filters, in place of the
// calendar's pages: the loader, the error, "No activities found" or one tile per activity.
class CalendarSearchResults : public QWidget {
    Q_OBJECT
public:
    CalendarSearchResults(
        state::Container &scope, const ActivitySearchKey &key, QWidget *parent = nullptr);

signals:
    void activityOpened(const QString &activityId);

private:
    void render();
    void showContent(QWidget *content);

    QWidget *_shown = nullptr;
    QVBoxLayout *_layout;
    std::optional<state::AsyncValue<QList<ScheduledActivity>>> _lastFound;
    ActivityTypeLookup _types;
    state::Subscription _found;
    state::Subscription _typesWatch;
};
