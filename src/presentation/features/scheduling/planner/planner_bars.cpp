/*
 * Builds the planner's control strips: the view switch, the day bar, the route legend and the type
 * filter. Each shows what its constructor was given and reports a click as a signal, leaving the
 * change of day, visibility or filter to the listener. The day, the hidden routes and the selected
 * types are read at construction, so an existing strip does not follow later changes to them. The
 * view switch alone rebuilds part of itself, swapping its segmented button when its width crosses
 * a limit.
 */
#include "presentation/features/scheduling/planner/planner_bars.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The short segment labels are used below this width: 599 gives short ones, 600 the full ones.
constexpr int kMobileWidth = 600;

// The day's text, a click on it opens the picker.
class DayLabel : public QLabel {
public:
    // `onClick` is called without a check, so it must hold a function. Strong focus lets the label
    // be reached with Tab, which the key handler below depends on.
    DayLabel(const QString &text, std::function<void()> onClick)
        : QLabel(text)
        , _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            _onClick();
    }
    // Return and Space do the same as a click; other keys go to QLabel so that they keep their
    // usual effect.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space)
            _onClick();
        else
            QLabel::keyPressEvent(event);
    }

private:
    std::function<void()> _onClick;
};

} // namespace

// Segment 0 is the planner and segment 1 the best route. The same order is used in relabel, and
// `contains(1)` in both handlers depends on it.
PlannerViewSwitch::PlannerViewSwitch(bool bestRoute, QWidget *parent)
    : QWidget(parent)
    , _segments(new ui::SegmentedButton)
{
    setObjectName(u"plannerViewSwitch"_s);
    _segments->setObjectName(u"plannerViewSegments"_s);
    const AppLocalizations l10n = pageTexts(this);
    _segments->addSegment(texts::routePlanner(l10n), u"dashboard"_s);
    _segments->addSegment(texts::bestRouteOfDay(l10n), u"route"_s);
    _segments->setSelected({ bestRoute ? 1 : 0 });
    connect(_segments, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) { emit bestRouteChosen(selected.contains(1)); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    row->addStretch(1);
    row->addWidget(_segments);
    row->addStretch(1);
}

void PlannerViewSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool narrow = width() < kMobileWidth;
    // Rebuilds only when the limit is crossed: going from 700 to 640 does nothing, from 640 to 580
    // relabels. The flag starts as false to match the full labels set by the constructor.
    if (narrow != _narrowLabels) {
        _narrowLabels = narrow;
        relabel();
    }
}

// Makes a new segmented button with the labels for the current width and carries the selection
// over. A pointer taken earlier from segments() then refers to the old button and must be fetched
// again.
void PlannerViewSwitch::relabel()
{
    const AppLocalizations l10n = pageTexts(this);
    const QSet<int> selected = _segments->selected();
    auto *segments = new ui::SegmentedButton;
    segments->setObjectName(u"plannerViewSegments"_s);
    segments->addSegment(
        _narrowLabels ? texts::routePlannerShort(l10n) : texts::routePlanner(l10n), u"dashboard"_s);
    segments->addSegment(
        _narrowLabels ? texts::bestRouteShort(l10n) : texts::bestRouteOfDay(l10n), u"route"_s);
    // Set before the connection is made, so restoring the selection cannot be reported as a choice
    // by the user.
    segments->setSelected(selected);
    connect(segments, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &chosen) { emit bestRouteChosen(chosen.contains(1)); });
    // The new button takes the old one's place between the two stretches, so it stays centred.
    layout()->replaceWidget(_segments, segments);
    // Deletion waits for the event loop, so the old button is not destroyed in the middle of the
    // resize being handled.
    _segments->deleteLater();
    _segments = segments;
}

PlannerDateBar::PlannerDateBar(QDate day, std::function<QDate()> today, QWidget *parent)
    : QWidget(parent)
    , _day(day)
    , _today(std::move(today))
{
    setObjectName(u"plannerDateBar"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm, 0, ui::theme().spacing.sm, 0);
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"plannerPreviousDay"_s);
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"plannerNextDay"_s);
    // Day and month names follow the application's language and country, not the system's. In US
    // English, 5 March 2024 reads "Tue, 5 Mar 2024".
    const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    auto *date = new DayLabel(locale.toString(day, u"ddd, d MMM yyyy"_s), [this] { pick(); });
    date->setObjectName(u"plannerDate"_s);
    date->setAlignment(Qt::AlignCenter);
    QFont semibold = ui::theme().font(ui::theme().text.titleSmall);
    semibold.setWeight(QFont::DemiBold);
    date->setFont(semibold);
    // The arrows count from the day the bar was built with and do not alter `_day`. Month ends are
    // handled by QDate: back from 1 March 2024 gives 29 February.
    connect(previous, &ui::IconButton::clicked, this, [this] { emit dayChosen(_day.addDays(-1)); });
    connect(next, &ui::IconButton::clicked, this, [this] { emit dayChosen(_day.addDays(1)); });
    row->addWidget(previous);
    row->addWidget(date, 1);
    row->addWidget(next);
}

// Runs the picker modally, starting at the bar's day; cancelling emits nothing.
void PlannerDateBar::pick()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker(
        { texts::selectDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, _day, this);
    picker.setObjectName(u"plannerDatePicker"_s);
    // Asked for once, so both ends of the range rest on the same date. If today is 10 June, the
    // range runs from 11 May to 8 September.
    const QDate today = _today();
    picker.setRange(today.addDays(-30), today.addDays(90));
    if (picker.exec() == QDialog::Accepted)
        emit dayChosen(picker.selectedDate());
}

PlannerLegend::PlannerLegend(const QList<PlannerRouteVm> &routes, const QSet<QString> &hidden,
    qsizetype unassigned, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"plannerLegend"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *flow = new ui::FlowLayout(this, 6);
    flow->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    // Adds a chip to the flow and returns it, so that the caller can name it and, for a route,
    // connect its click.
    const auto chip = [flow](const QColor &color, const QString &label, bool faded) {
        auto *item = new ui::Chip(label, ui::Chip::Kind::Action);
        item->setIconName(faded ? u"visibility_off"_s : u"circle"_s);
        item->setIconColor(color);
        if (faded) {
            // The effect covers the whole chip, so the icon and the label fade together to 40
            // percent.
            auto *fade = new QGraphicsOpacityEffect(item);
            fade->setOpacity(0.4);
            item->setGraphicsEffect(fade);
        }
        flow->addWidget(item);
        return item;
    };
    for (const PlannerRouteVm &vm : routes) {
        const bool isHidden = hidden.contains(vm.route.id);
        // Route A titled North with four stops reads "A · North (4)".
        ui::Chip *item = chip(vm.color,
            vm.letter + u" · "_s + vm.title() + u" ("_s + QString::number(vm.route.stops.size())
                + u')',
            isHidden);
        item->setObjectName(u"plannerLegendRoute"_s);
        item->setProperty("routeId", vm.route.id);
        item->setProperty("hiddenOnMap", isHidden);
        // The click handler needs its own copy of the id, since `vm` refers to the caller's list,
        // which may be gone by then.
        const QString routeId = vm.route.id;
        connect(item, &ui::Chip::clicked, this, [this, routeId] { emit routeToggled(routeId); });
    }
    // This chip is added even when the count is 0. It is never faded and its click is not
    // connected, as it stands for no route.
    ui::Chip *rest = chip(argb(fixedcolors::kGrey500),
        texts::unassigned(l10n) + u" ("_s + QString::number(unassigned) + u')', false);
    rest->setObjectName(u"plannerLegendUnassigned"_s);
}

PlannerTypeFilter::PlannerTypeFilter(const QStringList &typeKeys, const ActivityTypeLookup &types,
    const QSet<QString> &selected, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"plannerTypeFilter"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *flow = new ui::FlowLayout(this, 6);
    flow->setContentsMargins(
        ui::theme().spacing.sm, 0, ui::theme().spacing.sm, ui::theme().spacing.xs);
    auto *all = new ui::Chip(texts::all(l10n), ui::Chip::Kind::Filter);
    all->setObjectName(u"plannerTypeAll"_s);
    all->setCheckable(true);
    // An empty selection means no filter, so "All" is checked exactly when no type is selected.
    all->setChecked(selected.isEmpty());
    connect(all, &ui::Chip::clicked, this, &PlannerTypeFilter::cleared);
    flow->addWidget(all);
    for (const QString &key : typeKeys) {
        // Only the label comes from the type lookup; the property and the signal carry the raw
        // key.
        auto *chip
            = new ui::Chip(types.activityTypeChromeForKey(l10n, key).label, ui::Chip::Kind::Filter);
        chip->setObjectName(u"plannerTypeChip"_s);
        chip->setProperty("typeKey", key);
        chip->setCheckable(true);
        chip->setChecked(selected.contains(key));
        // The signal names the type but not its new state, so the listener has to work out whether
        // it was added or removed.
        connect(chip, &ui::Chip::clicked, this, [this, key] { emit toggled(key); });
        flow->addWidget(chip);
    }
}
