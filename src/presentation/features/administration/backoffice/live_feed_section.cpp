#include "presentation/features/administration/backoffice/live_feed_section.h"

#include "core/providers/shared_state_providers.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/administration/backoffice/admin_live_feed_notifier.h"
#include "presentation/features/administration/backoffice/backoffice_styles.h"
#include "presentation/features/administration/backoffice/live_event_list.h"
#include "presentation/features/administration/backoffice/online_users_panel.h"
#include "presentation/features/administration/backoffice/pulsing_dot.h"
#include "presentation/features/administration/backoffice/tile_grid.h"
#include "presentation/features/administration/shared/admin_moments.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBackofficeLoaderSize = 40;
constexpr int kStatsFiveColumnsFrom = 600;
constexpr qreal kStatsRatio = 1.7;
constexpr int kLiveTileIconSize = 14;

struct StatTile {
    QString name;
    QRgb color;
    QString icon;
    QString label;
    qint64 value;
};

QWidget *statTile(const StatTile &stat)
{
    const ui::Theme &theme = ui::theme();
    auto *tile = new TintedTile(argb(stat.color));
    tile->setObjectName(stat.name);
    auto *label = new ElidedLabel(stat.label);
    label->setFont(theme.font(theme.text.bodySmall.withWeight(600)));
    keepMutedText(label);
    auto *value = styledLabel(QString::number(stat.value), theme.text.titleLarge.withWeight(700));
    value->setObjectName(u"liveStatValue"_s);
    auto *top = new QHBoxLayout;
    top->setSpacing(theme.spacing.sm);
    top->addWidget(backofficeIconChip(stat.icon, argb(stat.color), kLiveTileIconSize));
    top->addWidget(label, 1);
    const int inset = theme.spacing.md;
    auto *column = ui::column(tile, 0, {}, QMargins(inset, inset, inset, inset));
    column->addLayout(top);
    column->addStretch(1);
    column->addWidget(value);
    return tile;
}

} // namespace

TileGridShape liveStatsShape(int width)
{
    return { width >= kStatsFiveColumnsFrom ? 5 : 2, kStatsRatio };
}

LiveFeedSection::LiveFeedSection(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _updated(styledLabel(QString(), ui::theme().text.bodySmall))
    , _loading(new QWidget)
    , _error(new ui::Card)
    , _data(new QWidget)
    , _stats(new TileGrid(liveStatsShape, ui::theme().spacing.sm))
    , _online(new OnlineUsersPanel)
    , _events(new LiveEventList)
{
    setObjectName(u"liveFeedSection"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);

    auto *title
        = styledLabel(texts::backofficeLiveFeed(l10n), theme.text.titleLarge.withWeight(600));
    title->setObjectName(u"liveFeedTitle"_s);
    _updated->setObjectName(u"liveFeedUpdated"_s);
    keepMutedText(_updated);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"liveFeedRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, [this] {
        // The holder lives while this section watches it; the call keeps it alive while it runs.
        _scope.notifier(adminLiveFeedProvider)->refresh();
    });
    auto *heading = new QHBoxLayout;
    heading->setSpacing(theme.spacing.sm);
    heading->addWidget(new PulsingDot(argb(fixedcolors::kGreen500)));
    heading->addWidget(title);
    heading->addStretch(1);
    heading->addWidget(_updated);
    heading->addWidget(refresh);

    _loading->setObjectName(u"liveFeedLoading"_s);
    ui::column(_loading, 0, {}, QMargins(0, theme.spacing.xl, 0, theme.spacing.xl))
        ->addWidget(new AppLoader(kBackofficeLoaderSize), 0, Qt::AlignCenter);
    _error->setObjectName(u"liveFeedError"_s);
    auto *errorText = styledLabel(texts::errorLoading(l10n), theme.text.bodyMedium);
    const int inset = theme.spacing.lg;
    errorText->setContentsMargins(inset, inset, inset, inset);
    static_cast<ui::Card *>(_error)->contentLayout()->addWidget(errorText);

    _data->setObjectName(u"liveFeedData"_s);
    _stats->setObjectName(u"liveStats"_s);
    ui::column(_data, theme.spacing.sm, { _stats, _online, _events });

    auto *bodyHolder = new QWidget;
    _body = new QStackedLayout(bodyHolder);
    _body->addWidget(_loading);
    _body->addWidget(_error);
    _body->addWidget(_data);

    auto *column = ui::column(this, theme.spacing.sm);
    column->addLayout(heading);
    column->addWidget(bodyHolder);

    _feed = state::watch(scope, adminLiveFeedProvider, this,
        [this](const state::AsyncValue<AdminLiveFeed> &feed) { render(feed); });
}

void LiveFeedSection::render(const state::AsyncValue<AdminLiveFeed> &feed)
{
    const QDateTime now = _scope.read(appClockProvider)->now();
    const AppLocalizations l10n = pageTexts(this);
    _updated->setText(texts::backofficeLiveUpdated(l10n, adminTimeOfDayText(_scope, l10n, now)));
    if (feed.isLoading()) {
        _body->setCurrentWidget(_loading);
        return;
    }
    if (feed.hasError()) {
        _body->setCurrentWidget(_error);
        return;
    }
    const AdminLiveFeed &shown = feed.value();
    showStats(shown.stats);
    const bool anyoneOnline
        = !shown.online.onlineNow.isEmpty() || !shown.online.recentlyActive.isEmpty();
    _online->setVisible(anyoneOnline);
    if (anyoneOnline)
        _online->setSnapshot(shown.online, now);
    _events->setEvents(shown.events, now);
    _body->setCurrentWidget(_data);
}

void LiveFeedSection::showStats(const AdminLiveFeedStats &stats)
{
    const AppLocalizations l10n = pageTexts(this);
    _stats->setTiles({
        statTile({ u"liveStatOnline"_s, fixedcolors::kGreen500, u"wifi_tethering"_s,
            texts::backofficeOnline(l10n), stats.onlineNow }),
        statTile({ u"liveStatToday"_s, fixedcolors::kBlue500, u"event_note"_s, texts::today(l10n),
            stats.today }),
        statTile({ u"liveStatLastHour"_s, fixedcolors::kIndigo500, u"schedule"_s,
            texts::backofficeLastHour(l10n), stats.lastHour }),
        statTile({ u"liveStatQuotesToday"_s, fixedcolors::kPurple500, u"description"_s,
            texts::backofficeQuotesToday(l10n), stats.quotesToday }),
    });
}
