/*
 * Draws a period's activities as pins, with a card for the selected one. Changes in the calendar
 * data or activity types ask for a later render, while choosing a group or pin renders at once.
 * Each render reads the data anew and shows either the holder area or the map; drawing data also
 * queues a lookup of addresses that have no point yet. The lookup's answers are kept by address
 * and lead to another render, and the remembered view key stops that cycle.
 */
#include "presentation/features/calendar/activity_map/activity_map_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/geocoding_service.h"
#include "core/services/geocoding_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Dates on the card follow the app's language and country, joined as in "en_US", rather than the
// system locale.
QLocale mapLocaleOf(const AppLocalizations &l10n)
{
    return QLocale(l10n.languageCode() + u'_' + l10n.countryCode());
}

QString cardTitle(const QString &typeLabel, const ScheduledActivity &activity)
{
    return activity.project ? activity.project->name() : typeLabel;
}

// Parts that are missing are left out along with their separator; the type label is the one part
// that is always added.
QString cardFacts(
    const AppLocalizations &l10n, const QString &typeLabel, const ScheduledActivity &activity)
{
    QStringList facts;
    if (activity.project && activity.project->code && !activity.project->code->isEmpty())
        facts.append(*activity.project->code);
    facts.append(typeLabel);
    if (activity.scheduledDate)
        facts.append(mapLocaleOf(l10n).toString(
            QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate), u"MMM d"_s));
    if (const std::optional<QString> time = activityTimeRange(activity))
        facts.append(*time);
    return facts.join(u" · "_s);
}

} // namespace

// The widgets are built first, then the watches are set up, and the first render comes last
// because it uses the progress bar, the stack and the card holder.
ActivityMapScreen::ActivityMapScreen(state::Container &scope, ActivityMapArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _progress(new ui::LinearProgress)
    , _stack(new QStackedLayout)
    , _area(new HolderArea(u"activityMap"_s))
    , _cardHolder(new QVBoxLayout)
    , _renderSoon(this, [this] { render(); })
{
    setObjectName(u"activityMapScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    titles->setSpacing(0);
    auto *title = new QLabel(texts::mapView(l10n));
    title->setObjectName(u"activityMapTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    titles->addWidget(title);
    auto *period = new QLabel(_args.periodLabel);
    period->setObjectName(u"activityMapPeriod"_s);
    period->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(period);
    titles->addWidget(period);
    layout->addLayout(titles);

    auto *chips = new QHBoxLayout;
    chips->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.sm);
    chips->setSpacing(ui::theme().spacing.sm);
    const QList<std::pair<ActivityMapGroup, QString>> groups {
        { ActivityMapGroup::all, texts::all(l10n) },
        { ActivityMapGroup::measuring, texts::mapGroupMeasuring(l10n) },
        { ActivityMapGroup::fieldWork, texts::mapGroupFieldWork(l10n) },
    };
    for (const auto &[group, label] : groups) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice);
        chip->setObjectName(u"activityMapGroup"_s);
        // The chip carries its group as text, which chooseGroup compares to find the chip to
        // check.
        chip->setProperty("group", activityMapGroupText(group));
        chip->setCheckable(true);
        chip->setChecked(group == _group);
        // The click handler keeps its own copy of the group, as the list of pairs ends with the
        // constructor.
        const ActivityMapGroup chosen = group;
        connect(chip, &ui::Chip::clicked, this, [this, chosen] { chooseGroup(chosen); });
        chips->addWidget(chip);
        _chips.append(chip);
    }
    chips->addStretch(1);
    layout->addLayout(chips);
    _progress->setObjectName(u"activityMapProgress"_s);
    _progress->hide();
    layout->addWidget(_progress);
    // Placed first: a stack shows the first page it takes, a window of its own while unplaced.
    layout->addLayout(_stack, 1);
    _stack->addWidget(_area);
    _cardHolder->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.md);
    layout->addLayout(_cardHolder);

    // The key must be built from the same values as in render(), or the screen would watch one
    // provider and read another.
    const CalendarDataKey key = calendarDataKey(_args.assignedUserIds, _args.start, _args.end, {});
    // The callback ignores the value it is given, since render() reads the provider itself. The
    // subscriptions are declared after _renderSoon, so they are destroyed before the call they
    // request.
    _days = state::watch(
        _scope, calendarDataProvider(key), this, [this](const auto &) { _renderSoon.request(); });
    // Pin colours, icons and the card's type label come from this lookup, so a change in it needs
    // a redraw even when the activities stay the same.
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { _renderSoon.request(); });
    render();
}

ActivityMapScreen::~ActivityMapScreen() = default;

// Drops the selection, since the selected activity may not belong to the new group. Each chip is
// set again from its group text, so clicking the chip already chosen leaves it checked.
void ActivityMapScreen::chooseGroup(ActivityMapGroup group)
{
    _group = group;
    _selected.reset();
    for (ui::Chip *chip : std::as_const(_chips))
        chip->setChecked(chip->property("group").toString() == activityMapGroupText(group));
    render();
}

// Pins pass their activity's id and the card's close button passes nullopt. The full render that
// follows updates both the rings on the pins and the card.
void ActivityMapScreen::select(const std::optional<QString> &activityId)
{
    _selected = activityId;
    render();
}

// Names the view an address lookup was made for, so that geocodeMissing can tell whether it has
// been handled. An example is "2024-06-03|2024-06-09|ActivityMapGroup.all|install". Only the group
// changes while the screen lives, so the people filter is not needed in it.
QString ActivityMapScreen::viewKey() const
{
    QStringList types(_args.typeFilter.cbegin(), _args.typeFilter.cend());
    return QStringList { _args.start.toString(Qt::ISODate), _args.end.toString(Qt::ISODate),
        activityMapGroupText(_group), types.join(u',') }
        .join(u'|');
}

// The activity's own coordinates win over a looked-up point. An address not yet looked up and one
// that was not found both give nullopt. The address is trimmed just as in geocodeMissing, since it
// is the key of _geocoded.
std::optional<ui::GeoPoint> ActivityMapScreen::pointOf(const ScheduledActivity &activity) const
{
    if (activity.latitude && activity.longitude)
        return ui::GeoPoint { *activity.latitude, *activity.longitude };
    return _geocoded.value(activity.fullAddress().trimmed(), std::nullopt);
}

void ActivityMapScreen::render()
{
    // This draw covers whatever change a pending request was made for, so the request is dropped.
    _renderSoon.cancel();
    const CalendarDataKey key = calendarDataKey(_args.assignedUserIds, _args.start, _args.end, {});
    const auto days = _scope.read(calendarDataProvider(key));
    // A value that comes together with an error is treated as a failure, so older data is not
    // drawn.
    if (days.hasValue() && !days.hasError()) {
        showData(days.value());
        return;
    }
    // Nothing read, or a failed read: no map and no card of activities that may be gone.
    _progress->hide();
    showCard({});
    // Retry only invalidates the provider; drawing the outcome is left to the watch set up in the
    // constructor.
    const auto retry = [this, key] { _scope.invalidate(calendarDataProvider(key)); };
    if (days.isLoading())
        _area->showLoading();
    else
        _area->showError(days.error(), retry);
    _stack->setCurrentWidget(_area);
}

// Splits the visible activities into those with a point and the rest. The lists located and points
// grow together, so the same index in both means the same activity. The full visible list goes on
// to the lookup, as the activities without a point are the ones it needs.
void ActivityMapScreen::showData(const CalendarDays &days)
{
    const QList<ScheduledActivity> visible = mappableActivities(days, _args.typeFilter, _group);
    QList<ScheduledActivity> located;
    QList<ui::GeoPoint> points;
    for (const ScheduledActivity &activity : visible) {
        if (const std::optional<ui::GeoPoint> point = pointOf(activity)) {
            located.append(activity);
            points.append(*point);
        }
    }
    _progress->setVisible(_geocoding);
    if (located.isEmpty()) {
        // The empty view is filled only when it is not already up, so repeated renders leave it as
        // it is.
        if (_area->shown() != HolderArea::Shown::empty) {
            const AppLocalizations l10n = pageTexts(this);
            _area->setEmpty({ .icon = u"map"_s,
                .title = texts::noActivitiesWithAddress(l10n),
                .message = texts::noActivitiesWithAddressHint(l10n) });
            _area->showEmpty();
        }
        _stack->setCurrentWidget(_area);
    } else {
        const QString shown = _selected.value_or(QString());
        // A selected activity that no longer has a pin gives way to the first located one, the
        // same choice showCard makes, so the ring and the card agree.
        const QString selectedId = std::any_of(located.cbegin(), located.cend(),
                                       [&shown](const auto &a) { return a.id == shown; })
            ? shown
            : located.first().id;
        const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
        QList<ui::MapMarkerData> markers;
        for (qsizetype i = 0; i < located.size(); ++i) {
            const ScheduledActivity &activity = located.at(i);
            // With nothing selected selectedId still holds the first activity's id, so _selected
            // is tested as well to keep that pin from being ringed.
            const bool ringed = _selected && activity.id == selectedId;
            // The tap handler outlives this loop and the located list, so it holds a copy of the
            // id.
            const QString id = activity.id;
            markers.append({ .id = id,
                .position = points.at(i),
                .title = activity.fullAddress(),
                .color = types.scheduledActivityColor(activity),
                .imageUrl = {},
                .onTap = [this, id] { select(id); },
                .opacity = 1,
                .label = {},
                .icon = types.scheduledActivityIcon(activity),
                .badge = {},
                .ringColor = argb(ringed ? fixedcolors::kBlack : fixedcolors::kWhite),
                .ringWidth = ringed ? 3.0 : 2.0 });
        }
        // The map is made when the first point is known, as the centre and zoom come from the
        // points. Later renders hand over only new markers, so pins added by a lookup do not come
        // with a new centre or zoom.
        if (!_map) {
            const ActivityMapView view = activityMapView(points);
            UniversalMapArgs args;
            args.latitude = view.center.latitude;
            args.longitude = view.center.longitude;
            args.zoom = view.zoom;
            args.markers = markers;
            args.showZoomControls = true;
            args.scrollWheelZoom = true;
            _map = new UniversalMap(args);
            _map->setObjectName(u"activityMapView"_s);
            _stack->addWidget(_map);
        } else {
            _map->setFeatures(markers, {}, {}, {});
        }
        _stack->setCurrentWidget(_map);
    }
    // Called for an empty list too, which removes the card left from an earlier draw.
    showCard(located);
    // Once this frame is drawn, the addresses still unplaced are looked up.
    QPointer<ActivityMapScreen> self(this);
    // The queued call runs from the event loop, after this render has returned. It takes a copy of
    // the visible list, since the local one is gone by then.
    QMetaObject::invokeMethod(
        this,
        [self, visible] {
            if (self)
                self->geocodeMissing(visible);
        },
        Qt::QueuedConnection);
}

// Replaces the card at each render instead of updating it. With no selection, or no located
// activity to show, the old card goes and none takes its place.
void ActivityMapScreen::showCard(const QList<ScheduledActivity> &located)
{
    // This can run inside the click of the card's own close button, so the card is deleted later
    // rather than at once. The QPointer turns null when that happens.
    if (_card)
        _card->deleteLater();
    if (!_selected || located.isEmpty())
        return;
    auto found = std::find_if(located.cbegin(), located.cend(),
        [this](const ScheduledActivity &a) { return a.id == *_selected; });
    // The list is known not to be empty here, so first() is valid.
    const ScheduledActivity &activity = found != located.cend() ? *found : located.first();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Elevated);
    card->setObjectName(u"activityMapCard"_s);
    QVBoxLayout *lines = card->contentLayout();
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const QString typeLabel = types.scheduledActivityTypeLabel(l10n, activity);
    const QColor colour = types.scheduledActivityColor(activity);
    icon->setPixmap(ui::icon(types.scheduledActivityIcon(activity), colour, 18).pixmap(18));
    top->addWidget(icon);
    auto *title = new QLabel(cardTitle(typeLabel, activity));
    title->setObjectName(u"activityMapCardTitle"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    top->addWidget(title, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"activityMapCardClose"_s);
    connect(close, &ui::IconButton::clicked, this, [this] { select(std::nullopt); });
    top->addWidget(close);
    lines->addLayout(top);
    auto *facts = new QLabel(cardFacts(l10n, typeLabel, activity));
    facts->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(facts);
    lines->addWidget(facts);
    if (const QString address = activity.fullAddress().trimmed(); !address.isEmpty()) {
        auto *line = new QLabel(address);
        line->setWordWrap(true);
        lines->addWidget(line);
    }
    QStringList names;
    for (const User &user : activity.participants)
        names.append(user.name);
    if (!names.isEmpty())
        lines->addWidget(new QLabel(names.join(u", "_s)));
    auto *open = new ui::Button(texts::viewDetails(l10n), ui::Button::Variant::Text);
    open->setObjectName(u"activityMapViewDetails"_s);
    open->setIconName(u"open_in_new"_s);
    // The activity is a reference into a list that ends with the render, so the click handler
    // copies the id it needs.
    const QString id = activity.id;
    connect(open, &ui::Button::clicked, this, [this, id] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", id } }));
    });
    lines->addWidget(open, 0, Qt::AlignRight);
    _cardHolder->addWidget(card);
    _card = card;
}

// Collects the addresses that still need a point and looks them up in one batch. Activities with
// coordinates or without an address are passed over.
void ActivityMapScreen::geocodeMissing(const QList<ScheduledActivity> &visible)
{
    const QString key = viewKey();
    // One batch runs at a time. A group chosen meanwhile is not lost: the render at the end of the
    // batch queues this method again with the current view's activities.
    if (_geocoding || _lastKey == key)
        return;
    QStringList addresses;
    for (const ScheduledActivity &activity : visible) {
        if (activity.latitude && activity.longitude)
            continue;
        const QString address = activity.fullAddress().trimmed();
        // An address stored without a point also counts as known, so it is not asked for again.
        // Two activities at one address make one lookup.
        if (!address.isEmpty() && !_geocoded.contains(address) && !addresses.contains(address))
            addresses.append(address);
    }
    if (addresses.isEmpty()) {
        // With nothing to ask for, the view is marked as handled, and later renders of it return
        // early.
        _lastKey = key;
        return;
    }
    _geocoding = true;
    _progress->show();
    QPointer<ActivityMapScreen> self(this);
    const auto geocoder = _scope.read(geocodingServiceProvider);
    // The task holds copies and a guarded pointer, because the screen may be closed before the
    // answers arrive; self must be tested after the wait and before any member is touched.
    runForOwner(this, [self, geocoder, addresses, key]() -> QCoro::Task<> {
        QList<QPair<QString, std::optional<GeocodingResult>>> answers;
        try {
            answers = co_await geocoder->geocodeBatch(addresses);
        } catch (...) {
            // A lookup that failed leaves its addresses unplaced for the screen's life.
            for (const QString &address : addresses)
                answers.append({ address, std::nullopt });
        }
        if (!self)
            co_return;
        for (const auto &[address, found] : answers) {
            self->_geocoded.insert(address,
                found ? std::optional(ui::GeoPoint { found->latitude, found->longitude })
                      : std::nullopt);
        }
        // Both fields are set before render(), which shows the progress bar from _geocoding and
        // queues geocodeMissing again. The key is the one taken at the start: if the group has
        // changed since, it differs from the current view's and a new lookup may begin.
        self->_geocoding = false;
        self->_lastKey = key;
        self->render();
    });
}
