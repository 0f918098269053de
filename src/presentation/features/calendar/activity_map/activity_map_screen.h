#pragma once

#include "presentation/features/calendar/activity_map/activity_map_rules.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class HolderArea;
class QHBoxLayout;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
class UniversalMap;
namespace state {
class Container;
}
namespace ui {
class Chip;
class LinearProgress;
} // namespace ui

/// The calendar period and filters the map shows.
struct ActivityMapArgs {
    QDate start;
    QDate end;
    QString periodLabel;
    QSet<QString> typeFilter;
    QStringList assignedUserIds;
};

/// The calendar's activities of a period as pins on a map, narrowed to a group of types; a pin
/// shows its activity's card, which opens the activity. Activities without a point are placed
/// by their address, each address looked up once while the screen is open.
class ActivityMapScreen : public QWidget {
    Q_OBJECT
public:
    ActivityMapScreen(state::Container &scope, ActivityMapArgs args, QWidget *parent = nullptr);
    ~ActivityMapScreen() override;

    [[nodiscard]] UniversalMap *map() const { return _map; }
    void chooseGroup(ActivityMapGroup group);
    void select(const std::optional<QString> &activityId);

private:
    void render();
    void showData(const CalendarDays &days);
    void geocodeMissing(const QList<ScheduledActivity> &visible);
    [[nodiscard]] std::optional<ui::GeoPoint> pointOf(const ScheduledActivity &activity) const;
    [[nodiscard]] QString viewKey() const;
    void showCard(const QList<ScheduledActivity> &located);

    state::Container &_scope;
    ActivityMapArgs _args;
    ActivityMapGroup _group = ActivityMapGroup::all;
    std::optional<QString> _selected;
    QHash<QString, std::optional<ui::GeoPoint>> _geocoded;
    bool _geocoding = false;
    std::optional<QString> _lastKey;
    QList<ui::Chip *> _chips;
    ui::LinearProgress *_progress;
    QStackedLayout *_stack;
    // What stands where the map would: the loader, the failure or the empty view.
    HolderArea *_area;
    UniversalMap *_map = nullptr;
    QVBoxLayout *_cardHolder;
    QPointer<QWidget> _card;
    ui::NextTurnCall _renderSoon;
    state::Subscription _days;
    state::Subscription _types;
};
