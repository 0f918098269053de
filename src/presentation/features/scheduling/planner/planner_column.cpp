/*
 * Builds the planner's columns: one for each route and one for activities without a route. Both
 * factory methods make a header, fill `_cards`, then call setBody once to put the parts together.
 * Choices in the menus and buttons leave through the PlannerColumnActions callbacks, while
 * dragging goes through the PlannerDrag handed to each card. For a drop, dropIndexAt turns a
 * screen point into a place among `_cards`, and setHovered controls the tint that paintEvent
 * draws. A column is a snapshot of the data it was built from.
 */
#include "presentation/features/scheduling/planner/planner_column.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/scheduling/planner/planner_activity_card.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLetterBadgeSize = 24;

// The route's letter in white on its colour.
class LetterBadge : public QWidget {
public:
    LetterBadge(QString letter, QColor color, QWidget *parent = nullptr)
        : QWidget(parent)
        , _letter(std::move(letter))
        , _color(std::move(color))
    {
        setFixedSize(kLetterBadgeSize, kLetterBadgeSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawEllipse(QRectF(rect()));
        QFont bold = ui::theme().font(ui::theme().text.labelMedium);
        bold.setBold(true);
        painter.setFont(bold);
        // The pen was switched off to fill the circle without an outline, and the letter needs one
        // to be visible.
        painter.setPen(argb(fixedcolors::kWhite));
        painter.drawText(rect(), Qt::AlignCenter, _letter);
    }

private:
    QString _letter;
    QColor _color;
};

// The icon is rendered once in the given colour, so the label does not follow a later change of
// theme.
QLabel *plannerIconLabel(const QString &icon, const QColor &color)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(icon, color, 20).pixmap(20, 20));
    return label;
}

QWidget *emptyBody(const AppLocalizations &l10n)
{
    auto *text = new QLabel(texts::dragHereToAssign(l10n));
    text->setObjectName(u"plannerColumnEmpty"_s);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    keepMutedText(text);
    return text;
}

// The cards arrive without a parent; the layout gives them to the inner widget, which the scroll
// area then owns.
QWidget *cardList(const QList<PlannerActivityCard *> &cards)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget take the width of the viewport, so the cards fill the column and
    // scrolling is vertical only.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    for (PlannerActivityCard *card : cards)
        column->addWidget(card);
    // Takes up the spare height, so a few cards stay together at the top instead of spreading out.
    column->addStretch(1);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// Joins only the parts that have text: "09:00" and "Roof" give "09:00 · Roof", one alone gets no
// dot, and none gives an empty string, for which the card adds no line.
QString joinedSubtitle(const std::optional<QString> &first, const std::optional<QString> &second)
{
    QStringList parts;
    for (const std::optional<QString> &part : { first, second }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u" · "_s);
}

} // namespace

// Without a route id this is the unassigned column, and the object name tells the two kinds apart.
// The tint is used only while the column is hovered.
PlannerColumn::PlannerColumn(std::optional<QString> routeId, QColor tint, QWidget *parent)
    : QFrame(parent)
    , _routeId(std::move(routeId))
    , _tint(std::move(tint))
{
    setObjectName(_routeId ? u"plannerRouteColumn"_s : u"plannerUnassignedColumn"_s);
    setAttribute(Qt::WA_StyledBackground, false);
}

// Must be called once per column, as it installs the layout. The header and the body become
// children of the column here.
void PlannerColumn::setBody(QWidget *header, QWidget *body)
{
    auto *layout = new QVBoxLayout(this);
    // Leaves one pixel free on each side, so the children do not cover the outline drawn in
    // paintEvent.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(new ui::Divider);
    layout->addWidget(body, 1);
}

// Returns a column without a parent, so the caller has to place it in a layout or own it. The
// callbacks in `actions` are called without a check and must be set.
PlannerColumn *PlannerColumn::forRoute(const PlannerRouteVm &vm, PlannerDrag *drag,
    const PlannerColumnActions &actions, const AppLocalizations &l10n)
{
    auto *column = new PlannerColumn(vm.route.id, vm.color);
    column->setProperty("routeId", vm.route.id);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(new LetterBadge(vm.letter, vm.color));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *title = new QLabel;
    title->setObjectName(u"plannerRouteTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    title->setText(title->fontMetrics().elidedText(vm.title(), Qt::ElideRight, 150));
    title->setToolTip(vm.title());
    titles->addWidget(title);
    QString line = texts::stopsCount(l10n, int(vm.route.stops.size()));
    // A route with no distance text shows the stop count alone, without the dot.
    if (const auto distance
        = routeDistanceText(vm.route.totalDistanceMeters, vm.metric, QLocale(l10n.languageCode())))
        line += u" · "_s + *distance;
    auto *counts = new QLabel(line);
    counts->setObjectName(u"plannerRouteCounts"_s);
    counts->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(counts);
    titles->addWidget(counts);
    row->addLayout(titles, 1);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"plannerRouteMenu"_s);
    // The id and the two texts are copied for the click handler, because `vm` and `l10n` are
    // references that may not last until then.
    const QString routeId = vm.route.id;
    const QString optimizeText = texts::optimizeRoute(l10n);
    const QString deleteText = texts::delete_(l10n);
    QObject::connect(
        menu, &ui::IconButton::clicked, column, [menu, routeId, actions, optimizeText, deleteText] {
            // On the window: the lists may reload, and this column go, while the menu is open.
            ui::PopupMenu popup(menu->window());
            popup.addItem(u"auto_fix_high"_s, optimizeText, u"optimize"_s);
            popup.addDestructiveItem(u"delete"_s, deleteText, u"delete"_s);
            // After this returns only the captured copies are used; `menu` is left alone, as it
            // may have been deleted with the column.
            const auto chosen = popup.choose(menu->mapToGlobal(QPoint(0, menu->height())));
            if (!chosen)
                return;
            if (chosen->toString() == u"optimize")
                actions.optimize(routeId);
            else if (chosen->toString() == u"delete")
                actions.remove(routeId);
        });
    row->addWidget(menu);

    // The sorted order decides the numbers, the positions and the order of `_cards`, so the three
    // agree.
    const QList<DailyRouteStop> stops = vm.sortedStops();
    for (int i = 0; i < stops.size(); ++i) {
        const DailyRouteStop &stop = stops.at(i);
        // A stop may lack its activity, and an activity its project; both cases end as no project,
        // which leaves the area empty.
        const std::optional<RouteStopProject> project
            = stop.activity ? stop.activity->project : std::nullopt;
        PlannerCardArgs args;
        args.payload = { stop.scheduledActivityId, vm.route.id, stop.id };
        args.accent = vm.color;
        args.title = plannerStopTitle(stop);
        args.subtitle = joinedSubtitle(stop.activity ? stop.activity->scheduledTime : std::nullopt,
            project ? std::optional(project->name) : std::nullopt);
        args.address = stop.fullAddress;
        // A missing area counts as 0 and is not shown.
        if (project && project->totalAreaSqft.value_or(0) > 0)
            args.area = plannerAreaText(*project->totalAreaSqft, vm.metric, l10n);
        // The number is for reading and starts at 1, the position is for reordering and starts at
        // 0: the third stop has number 3 and position 2.
        args.number = i + 1;
        args.position = i;
        args.canMove = true;
        args.canEditTime = true;
        auto *card = new PlannerActivityCard(args, drag);
        // The route and the stop are captured by value, so the callback receives them as they were
        // when the column was built. With the column as context, the connection ends when the
        // column does.
        QObject::connect(card, &PlannerActivityCard::moveRequested, column,
            [actions, vm, stop] { actions.moveStop(vm, stop); });
        QObject::connect(card, &PlannerActivityCard::editTimeRequested, column,
            [actions, stop] { actions.editTime(stop); });
        column->_cards.append(card);
    }
    // `_cards` has to be complete by now, since the list is laid out from it.
    column->setBody(header, stops.isEmpty() ? emptyBody(l10n) : cardList(column->_cards));
    return column;
}

// These cards get no number, position or menu, so they cannot be reordered and there are no
// signals to connect. They can still be dragged to a route. Like forRoute, it returns a column
// without a parent.
PlannerColumn *PlannerColumn::forUnassigned(const QList<ScheduledActivity> &activities,
    const ActivityTypeLookup &types, PlannerDrag *drag, const PlannerColumnActions &actions,
    const AppLocalizations &l10n)
{
    auto *column = new PlannerColumn(std::nullopt, ui::theme().colors.primary);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(plannerIconLabel(u"inbox"_s, ui::theme().colors.onSurfaceVariant));
    auto *title = new QLabel(texts::unassigned(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    row->addWidget(title, 1);
    qsizetype withCrew = 0;
    for (const ScheduledActivity &activity : activities) {
        // An activity with both an assignee and participants is counted once.
        if (activity.assignedTo || !activity.participants.isEmpty())
            ++withCrew;
    }
    // The fill button shows how many activities have people on them and is left out when there are
    // none, while the total beside it is shown even at 0.
    if (withCrew > 0) {
        auto *fill = new ui::Button(QString::number(withCrew), ui::Button::Variant::Text);
        fill->setObjectName(u"plannerUnassignedFill"_s);
        fill->setIconName(u"event_repeat"_s);
        fill->setToolTip(texts::fillFromCalendar(l10n));
        QObject::connect(fill, &ui::Button::clicked, column, [actions] { actions.fill(); });
        row->addWidget(fill);
    }
    auto *count = new QLabel(QString::number(activities.size()));
    count->setObjectName(u"plannerUnassignedCount"_s);
    keepMutedText(count);
    row->addWidget(count);

    for (const ScheduledActivity &activity : activities) {
        PlannerCardArgs args;
        // The empty route and stop ids mark the dragged activity as coming from no route.
        args.payload = { activity.id, std::nullopt, std::nullopt };
        args.accent = types.scheduledActivityColor(activity);
        args.icon = types.scheduledActivityIcon(activity);
        args.title = plannerActivityTitle(l10n, types, activity);
        args.subtitle = joinedSubtitle(activityTimeRange(activity),
            activity.project ? std::optional(activity.project->name()) : std::nullopt);
        args.address = activityAddress(activity);
        column->_cards.append(new PlannerActivityCard(args, drag));
    }
    column->setBody(header, activities.isEmpty() ? emptyBody(l10n) : cardList(column->_cards));
    return column;
}

void PlannerColumn::setHovered(bool hovered)
{
    // Repeated calls with the same state cost no repaint.
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    update();
}

// Gives the index of the first card whose middle lies below the point. With cards 60 high starting
// at 0, 68 and 136, a point at 40 is past the first middle at 30 but above the second at 98, so
// the result is 1. Below the last middle it is the number of cards, and in an empty column 0. A
// card being dragged within its own column is counted too.
int PlannerColumn::dropIndexAt(QPoint globalPos) const
{
    int index = 0;
    for (const PlannerActivityCard *card : _cards) {
        // Mapping through the card itself takes the scroll offset into account.
        const QPoint local = card->mapFromGlobal(globalPos);
        if (local.y() < card->height() / 2)
            return index;
        ++index;
    }
    return index;
}

void PlannerColumn::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the one pixel outline wholly inside the widget, where it is not
    // cut off at the edges.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 12, 12);
    // Filled before the outline is drawn, so the tint does not dull the line. The alpha is set on
    // a copy, leaving `_tint` as it was.
    if (_hovered) {
        QColor tint = _tint;
        tint.setAlphaF(0.12);
        painter.fillPath(path, tint);
    }
    painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
    painter.drawPath(path);
}
