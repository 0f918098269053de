/*
 * Builds one row of a route's stop list: a painted marker, a card with what is known of the stop,
 * and a drag handle while the route has not started. The constructor lays the three side by side
 * from its own copy of the stop, and the route's status decides between handle and action buttons.
 * Buttons, handle and clicks on the card only emit signals, so the work itself is left to whoever
 * listens. The column kept by content() lets showStepStanding() add a line later.
 */
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/field_action_queue.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/drag_handle.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/scheduling/widgets/route_status_colors.h"

#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMarkerColumn = 48;
constexpr int kCircle = 32;
constexpr int kStopHandleSize = 32;

// The stop's number, or a check once it is completed, in a circle of its status colour, with
// the line down to the next stop.
class StopMarker : public QWidget {
public:
    StopMarker(QString text, QColor color, bool line, QWidget *parent = nullptr)
        : QWidget(parent)
        , _text(std::move(text))
        , _color(std::move(color))
        , _line(line)
    {
        setFixedWidth(kMarkerColumn);
        // With a line the marker is at least 92 pixels high (32 + 60), so the line has length even
        // beside a short card; without one the circle's 32 are enough.
        setMinimumHeight(kCircle + (_line ? 60 : 0));
        setAccessibleName(_text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // In the 48 pixel column the circle starts at x = 8, which leaves the same gap on both
        // sides.
        const QRectF circle((width() - kCircle) / 2.0, 0, kCircle, kCircle);
        if (_line) {
            // Two pixels wide around the centre, from x = 23 to 25 in a 48 pixel column, starting
            // at the circle's lower edge and running to the widget's bottom.
            painter.fillRect(QRectF(width() / 2.0 - 1, kCircle, 2, height() - kCircle),
                ui::theme().colors.outlineVariant);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawEllipse(circle);
        // Empty text is how marker() asks for the check. The icon is inset by 6 pixels on each
        // side, which leaves a 20 pixel square in the 32 pixel circle.
        if (_text.isEmpty()) {
            ui::paintIcon(
                painter, circle.adjusted(6, 6, -6, -6), u"check"_s, argb(fixedcolors::kWhite));
            return;
        }
        QFont bold = ui::theme().font(ui::theme().text.labelLarge);
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(argb(fixedcolors::kWhite));
        painter.drawText(circle, Qt::AlignCenter, _text);
    }

private:
    QString _text;
    QColor _color;
    bool _line;
};

QLabel *stopTextLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

RouteStopCard::RouteStopCard(const DailyRouteStop &stop, int index, bool isLast,
    DailyRouteStatus routeStatus, const AppLocalizations &l10n, bool metric, QWidget *parent)
    : QWidget(parent)
    , _stop(stop)
    , _metric(metric)
{
    setObjectName(u"routeStopCard"_s);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(marker(index, isLast), 0, Qt::AlignTop);
    row->addWidget(content(routeStatus, l10n), 1);
    // A route can be reordered only before it starts; in the other statuses the row has no handle,
    // and so dropped() is never emitted.
    if (routeStatus == DailyRouteStatus::Draft || routeStatus == DailyRouteStatus::Scheduled) {
        auto *handle = new DragHandle(
            u"drag_handle"_s, kStopHandleSize, [this](QPoint end) { emit dropped(end); });
        handle->setObjectName(u"routeStopDragHandle"_s);
        row->addWidget(handle, 0, Qt::AlignVCenter);
    }
}

// The index counts from zero, so the stop at index 0 reads "1". A completed stop gets empty text,
// which StopMarker paints as a check. The last stop has no line, as nothing follows it.
QWidget *RouteStopCard::marker(int index, bool isLast)
{
    const QString text
        = _stop.status == RouteStopStatus::Completed ? QString() : QString::number(index + 1);
    auto *circle = new StopMarker(text, routeStopStatusColor(_stop.status), !isLast);
    circle->setObjectName(u"routeStopMarker"_s);
    return circle;
}

QWidget *RouteStopCard::content(DailyRouteStatus routeStatus, const AppLocalizations &l10n)
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    QVBoxLayout *column = card->contentLayout();
    // Kept so that showStepStanding() can append to the card after it is built.
    _column = column;
    column->setSpacing(ui::theme().spacing.xs);
    const std::optional<RouteStopActivity> &activity = _stop.activity;
    if (activity) {
        auto *type = new InfoChip({ .label = routeStopTypeLabel(l10n, *activity),
            .color = routeActivityColor(activity->color),
            .compact = true });
        type->setObjectName(u"routeStopType"_s);
        column->addWidget(type, 0, Qt::AlignLeft);
    }
    // The project hangs from the activity, so a stop without an activity has none either. The
    // title line is added in both cases and then reads as an unknown project; only the client line
    // is left out.
    const std::optional<RouteStopProject> project = activity ? activity->project : std::nullopt;
    auto *title = stopTextLine(
        project ? project->name : texts::unknownProject(l10n), u"routeStopProject"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    column->addWidget(title);
    if (project && project->client) {
        auto *client = stopTextLine(project->client->name, u"routeStopClient"_s);
        client->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(client);
        column->addWidget(client);
    }
    if (_stop.fullAddress && !_stop.fullAddress->isEmpty()) {
        auto *address = stopTextLine(*_stop.fullAddress, u"routeStopAddress"_s);
        // Room for two wrapped lines and 2 spare pixels, for example 34 at a line spacing of 16; a
        // longer address is cut off below that.
        address->setMaximumHeight(address->fontMetrics().lineSpacing() * 2 + 2);
        column->addWidget(address);
    }
    // Checked before the row is built, so a stop without figures does not get an empty row with
    // its spacing.
    if (_stop.estimatedArrival || _stop.travelTimeHuman || _stop.distanceFromPreviousMeters)
        column->addWidget(chips(l10n));
    // Completed and skipped stops are finished and offer no actions, even while the route is still
    // running.
    const bool open
        = _stop.status != RouteStopStatus::Completed && _stop.status != RouteStopStatus::Skipped;
    if (routeStatus == DailyRouteStatus::InProgress && open)
        column->addWidget(actions(l10n));
    return card;
}

QWidget *RouteStopCard::chips(const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    row->setObjectName(u"routeStopChips"_s);
    auto *flow = new ui::FlowLayout(row, 8);
    // Takes an optional so that each figure can be passed on as it is; a missing one adds no chip
    // and leaves no gap.
    const auto chip = [flow](const std::optional<QString> &text, const QString &icon) {
        if (text)
            flow->addWidget(new InfoChip({ .label = *text, .icon = icon, .compact = true }));
    };
    chip(_stop.travelTimeHuman, u"directions_car"_s);
    chip(_stop.estimatedArrival, u"schedule"_s);
    // The number is written for the app's language, not the system's locale, and the unit follows
    // the user's own setting in _metric.
    chip(routeDistanceText(_stop.distanceFromPreviousMeters, _metric, QLocale(l10n.languageCode())),
        u"straighten"_s);
    return row;
}

QWidget *RouteStopCard::actions(const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    auto *flow = new ui::FlowLayout(row, 8);
    // The signal comes in as a pointer to member, so one helper serves all the buttons: a click
    // calls that signal on this card with its stop. The flow is captured as a pointer by value,
    // and the card as receiver ends the connection when it is destroyed.
    const auto button = [this, flow](const QString &text, const QString &icon,
                            ui::Button::Variant variant, const QString &name, auto signal) {
        auto *action = new ui::Button(text, variant);
        action->setObjectName(name);
        if (!icon.isEmpty())
            action->setIconName(icon);
        connect(action, &ui::Button::clicked, this, [this, signal] { emit(this->*signal)(_stop); });
        flow->addWidget(action);
    };
    // One main step per status: a pending stop offers navigation, one under way or reached offers
    // starting the work, and one in progress offers completing it.
    switch (_stop.status) {
    case RouteStopStatus::Pending:
        button(texts::navigate(l10n), u"navigation"_s, ui::Button::Variant::Outlined,
            u"routeStopNavigate"_s, &RouteStopCard::navigateRequested);
        break;
    case RouteStopStatus::EnRoute:
    case RouteStopStatus::Arrived:
        button(texts::startWork(l10n), u"play_arrow"_s, ui::Button::Variant::Filled,
            u"routeStopStartWork"_s, &RouteStopCard::startWorkRequested);
        break;
    case RouteStopStatus::InProgress:
        button(texts::completeShort(l10n), u"check"_s, ui::Button::Variant::Filled,
            u"routeStopComplete"_s, &RouteStopCard::completeRequested);
        break;
    // content() does not ask for actions in these two statuses; the cases keep the switch
    // complete.
    case RouteStopStatus::Completed:
    case RouteStopStatus::Skipped:
        break;
    }
    // Added after the switch, so skipping comes last in the row and is offered beside whichever
    // main step was chosen.
    button(texts::skip(l10n), QString(), ui::Button::Variant::Text, u"routeStopSkip"_s,
        &RouteStopCard::skipRequested);
    return row;
}

// Appends a new line at the bottom of the card on each call; an earlier line is not replaced. With
// putAway the glyph is an error in the error colour and a dismiss button follows the text,
// otherwise it is a muted clock with no button.
void RouteStopCard::showStepStanding(const QString &standing, bool putAway)
{
    auto *line = new QWidget;
    line->setObjectName(u"routeStopStepStanding"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto *glyph = new QLabel;
    glyph->setPixmap(ui::icon(putAway ? u"error"_s : u"schedule"_s,
        putAway ? ui::theme().colors.error : ui::theme().colors.onSurfaceVariant, 16)
                         .pixmap(16, 16));
    auto *text = stopTextLine(standing, u"routeStopStepStandingText"_s);
    // A QLabel guesses the format by default; this shows any markup characters in the text as they
    // are.
    text->setTextFormat(Qt::PlainText);
    text->setFont(ui::theme().font(ui::theme().text.bodySmall));
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    if (putAway) {
        auto *dismiss = new ui::Button(
            texts::fieldActionDismiss(AppLocalizations::of(this)), ui::Button::Variant::Text);
        dismiss->setObjectName(u"routeStopStepDismiss"_s);
        connect(dismiss, &ui::Button::clicked, this, &RouteStopCard::putAwayRequested);
        row->addWidget(dismiss);
    }
    _column->addWidget(line);
}

void RouteStopCard::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left release inside the card opens the stop, so pressing, moving off the card and
    // letting go there does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit openRequested(_stop);
}
