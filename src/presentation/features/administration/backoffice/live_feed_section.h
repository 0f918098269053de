#pragma once

#include "data/models/administration/admin_live_feed.h"

#include "presentation/features/administration/backoffice/tile_grid.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class LiveEventList;
class OnlineUsersPanel;
class QLabel;
class QStackedLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The stats row's tiles as laid at a width: five columns from 600, else two.
TileGridShape liveStatsShape(int width);

/// The live part of the back office: today's counters, who is online, and the service's events
/// as the feed publishes them, with a refresh of its own.
class LiveFeedSection : public QWidget {
    Q_OBJECT
public:
    explicit LiveFeedSection(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] LiveEventList *events() const { return _events; }

private:
    void render(const state::AsyncValue<AdminLiveFeed> &feed);
    void showStats(const AdminLiveFeedStats &stats);

    state::Scope &_scope;
    QLabel *_updated;
    QStackedLayout *_body;
    QWidget *_loading;
    QWidget *_error;
    QWidget *_data;
    TileGrid *_stats;
    OnlineUsersPanel *_online;
    LiveEventList *_events;
    state::Subscription _feed;
};
