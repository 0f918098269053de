#include "presentation/features/calendar/activity_detail/activity_departure_tile.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/distance_utils.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_departure.h"
#include "presentation/features/calendar/route_info/activity_route_info_provider.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QColor colourOf(ActivityDeparture::Kind kind)
{
    switch (kind) {
    case ActivityDeparture::Kind::Late:
        return QColor::fromRgba(fixedcolors::kBrick);
    // The orange and the blue in the shades that read as text on a light card.
    case ActivityDeparture::Kind::Soon:
        return QColor::fromRgba(fixedcolors::kUmber);
    case ActivityDeparture::Kind::Ahead:
        break;
    }
    return QColor::fromRgba(fixedcolors::kBlue700);
}

} // namespace

ActivityDepartureTile::ActivityDepartureTile(
    state::Container &scope, ScheduledActivity activity, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _title(new QLabel)
    , _status(new QLabel)
    , _ticks(new QTimer(this))
{
    setObjectName(u"activityDepartureTile"_s);
    _title->setObjectName(u"activityDepartureTitle"_s);
    _status->setObjectName(u"activityDepartureStatus"_s);
    _title->setTextFormat(Qt::PlainText);
    _status->setTextFormat(Qt::PlainText);
    _status->setWordWrap(true);
    QFont semiBold = _title->font();
    semiBold.setWeight(QFont::DemiBold);
    _title->setFont(semiBold);
    ui::column(this, ui::theme().spacing.xs, { _title, _status });
    // Its room is kept from the start, read or not, so that the steps below it stay where they
    // are when the drive is known: a click meant for them is not taken by another.
    QSizePolicy kept = sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    setSizePolicy(kept);
    // A title line and two lines of advice, as on a narrow window.
    setFixedHeight(_title->fontMetrics().lineSpacing() + ui::theme().spacing.xs
        + 2 * _status->fontMetrics().lineSpacing());
    if (const auto params = ActivityRouteInfoParams::of(_activity))
        _info = state::watch(
            _scope, activityRouteInfoProvider(*params), this, [this](const auto &) { render(); });
    // The advice follows the clock while the page stays open.
    _ticks->setObjectName(u"activityDepartureTicks"_s);
    connect(_ticks, &QTimer::timeout, this, &ActivityDepartureTile::render);
    _ticks->start(30s);
    render();
}

void ActivityDepartureTile::render()
{
    std::optional<ActivityRouteInfo> info;
    if (const auto params = ActivityRouteInfoParams::of(_activity)) {
        const auto read = _scope.read(activityRouteInfoProvider(*params));
        if (read.hasValue())
            info = read.value();
    }
    const std::optional<qint64> travel = info ? info->durationMinutes : std::nullopt;
    const AppLocalizations l10n = pageTexts(this);
    const auto departure
        = travel ? activityDeparture(l10n, _activity, int(*travel), userNow(_scope)) : std::nullopt;
    setVisible(departure.has_value());
    if (!departure)
        return;
    const QColor colour = colourOf(departure->kind);
    _title->setText(departure->title);
    _status->setText(departure->status + u" · "_s
        + (info->distanceKm ? DistanceUtils::formatDistance(
               !usesMetric(_scope), *info->distanceKm, QLocale(l10n.languageCode()))
                            : QString())
        + u' ' + texts::travelTime(l10n).toLower());
    keepAccentText(_title, colour);
    keepAccentText(_status, colour);
}
