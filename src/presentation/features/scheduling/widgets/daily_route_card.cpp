/*
 * Builds a clickable card for one route, from top to bottom: status and assignee, name, figures,
 * and then a part that depends on the status. Everything is made once in the constructor and there
 * is no way to update it, so a changed route needs a new card. Only the route's id is kept, and
 * the three signals carry it out. The card itself neither opens, optimises nor starts anything;
 * whoever connects to the signals does.
 */
#include "presentation/features/scheduling/widgets/daily_route_card.h"

#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/daily_routes_workflow.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/scheduling/widgets/route_status_colors.h"

#include "ui/buttons/button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Decides whether the row of buttons exists at all; a status not named here gets none.
bool routeCardAwaitsStart(DailyRouteStatus status)
{
    return status == DailyRouteStatus::Draft || status == DailyRouteStatus::Scheduled;
}

} // namespace

DailyRouteCard::DailyRouteCard(const DailyRoute &route, const AppLocalizations &l10n, bool metric,
    bool mayOptimize, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _routeId(route.id)
{
    setObjectName(u"dailyRouteCard"_s);
    setClickable(true);
    // Sends the kept id, because the route passed to the constructor need not exist any more at
    // the time of a click.
    connect(this, &ui::Card::clicked, this, [this] { emit opened(_routeId); });
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(header(route, l10n));
    // An empty name is treated like a missing one, so the title line is never blank for want of a
    // name.
    auto *name = new QLabel(
        route.name && !route.name->isEmpty() ? *route.name : texts::unnamedRoute(l10n));
    name->setObjectName(u"dailyRouteName"_s);
    name->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(name);
    column->addWidget(figures(route, l10n, metric));
    // The progress and the buttons exclude each other: a running route gets the first, a draft or
    // scheduled one the second, and any other status neither.
    if (route.status == DailyRouteStatus::InProgress)
        column->addWidget(progress(route, l10n));
    if (routeCardAwaitsStart(route.status))
        column->addWidget(actions(route, l10n, mayOptimize));
}

QWidget *DailyRouteCard::header(const DailyRoute &route, const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *status = new InfoChip({ .label = dailyRouteStatusLabel(route.status),
        .color = dailyRouteStatusColor(route.status),
        .compact = true });
    status->setObjectName(u"dailyRouteStatus"_s);
    layout->addWidget(status);
    layout->addStretch(1);
    // Needs the user record as well as the id; with either missing, the right side stays empty.
    if (route.assignedTo && route.assignedUser) {
        const QString crew = route.crewLabel();
        // The crew label wins and the assignee's name stands in when it is empty. The picture is
        // the assignee's in both cases.
        const QString who = crew.isEmpty() ? route.assignedUser->name : crew;
        layout->addWidget(UserAvatar::small(
            storedPictureAddress(route.assignedUser->avatarUrl.value_or(QString())),
            route.assignedUser->name));
        auto *label = new QLabel;
        label->setObjectName(u"dailyRouteAssignee"_s);
        // Cut to 220 pixels so that a long crew cannot push the status chip aside; the tooltip
        // holds the full text.
        label->setText(fontMetrics().elidedText(who, Qt::ElideRight, 220));
        label->setToolTip(who);
        layout->addWidget(label);
    }
    (void)l10n;
    return row;
}

QWidget *DailyRouteCard::figures(const DailyRoute &route, const AppLocalizations &l10n, bool metric)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    // Appends one icon and value to the row, so the order of the calls below is the order on
    // screen. The last argument is the object name, not a visible label.
    const auto figure = [layout](const QString &icon, const QString &value, const QString &name) {
        StatItemOptions options;
        options.icon = icon;
        options.value = value;
        options.layout = StatItemLayout::compact;
        auto *item = new StatItem(options);
        item->setObjectName(name);
        layout->addWidget(item);
    };
    figure(u"location_on"_s, texts::stopsCount(l10n, int(route.totalStops)), u"dailyRouteStops"_s);
    // Leaves the distance out when there is no text for it. The user's measure picks the unit, and
    // the language of the page the number format.
    if (const auto distance
        = routeDistanceText(route.totalDistanceMeters, metric, QLocale(l10n.languageCode())))
        figure(u"straighten"_s, *distance, u"dailyRouteDistance"_s);
    // The duration is shown as the route words it, and is left out when the route has none.
    if (route.totalDurationHuman)
        figure(u"schedule"_s, *route.totalDurationHuman, u"dailyRouteDuration"_s);
    layout->addStretch(1);
    return row;
}

QWidget *DailyRouteCard::progress(const DailyRoute &route, const AppLocalizations &l10n)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *bar = new ui::LinearProgress;
    bar->setObjectName(u"dailyRouteProgress"_s);
    bar->setBarHeight(6);
    // The route gives a percentage and the bar takes a fraction, so 45 becomes 0.45. Dividing by
    // 100.0 keeps the decimals even when the percentage is a whole number.
    bar->setValue(route.progress / 100.0);
    layout->addWidget(bar);
    // Counts stops, while the bar above follows route.progress, so the two lines draw on different
    // figures of the route.
    auto *done = new QLabel(
        texts::routeStopsCompleted(l10n, route.completedStopsCount(), route.totalStops));
    done->setObjectName(u"dailyRouteCompleted"_s);
    keepMutedText(done);
    layout->addWidget(done);
    return box;
}

QWidget *DailyRouteCard::actions(
    const DailyRoute &route, const AppLocalizations &l10n, bool mayOptimize)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Pushes the buttons to the right edge.
    layout->addStretch(1);
    // Start is there whenever this row is, but Optimise drops out for a user who may not reorder
    // stops and for a route that is optimised already.
    if (mayOptimize && !route.isOptimized) {
        auto *optimize = new ui::Button(texts::optimize(l10n), ui::Button::Variant::Outlined);
        optimize->setObjectName(u"dailyRouteOptimize"_s);
        optimize->setIconName(u"auto_fix_high"_s);
        connect(optimize, &ui::Button::clicked, this, [this] { emit optimizeRequested(_routeId); });
        layout->addWidget(optimize);
    }
    auto *start = new ui::Button(texts::startRouteShort(l10n));
    start->setObjectName(u"dailyRouteStart"_s);
    start->setIconName(u"play_arrow"_s);
    connect(start, &ui::Button::clicked, this, [this] { emit startRequested(_routeId); });
    layout->addWidget(start);
    return row;
}
