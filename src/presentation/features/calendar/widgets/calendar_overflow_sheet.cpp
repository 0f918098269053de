/*
 * Lists a day's activities and Google events as one column of equal cards inside a scrolling
 * sheet. Rows are numbered through both lists, activities first: with 3 activities, row 3 is the
 * first event. Painting, clicks and tooltips go through the same row rectangles and, for
 * activities, the same computed face, so what is drawn and what is hit agree. The list emits what
 * was clicked, and the sheet closes itself and passes the signal on.
 */
#include "presentation/features/calendar/widgets/calendar_overflow_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/features/calendar/google/google_event_card_painter.h"
#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kOverflowCardHeight = 52;
constexpr qreal kOverflowCardGap = 4;
// At most this many cards show before the list scrolls.
constexpr int kOverflowVisibleRows = 8;

} // namespace

OverflowCardList::OverflowCardList(QList<ScheduledActivity> activities,
    QList<GoogleCalendarEvent> events, QHash<QString, calendarcard::CardFacts> facts,
    bool canManage, QWidget *parent)
    : QWidget(parent)
    , _activities(std::move(activities))
    , _events(std::move(events))
    , _facts(std::move(facts))
    , _canManage(canManage)
{
    setObjectName(u"calendarOverflowList"_s);
    // The scroll area resizes its widget to the viewport, so without a minimum height a long list
    // would be squeezed to the visible part instead of scrolling.
    setMinimumHeight(sizeHint().height());
}

QSize OverflowCardList::sizeHint() const
{
    // Each row counts its card and the gap under it, the last one too: 3 rows take 3 * 56 = 168
    // px. The sheet sizes its scroll area by the same sum.
    const qsizetype rows = _activities.size() + _events.size();
    return { 320, int(rows * (kOverflowCardHeight + kOverflowCardGap)) };
}

QRectF OverflowCardList::rowRect(qsizetype row) const
{
    return { 0, row * (kOverflowCardHeight + kOverflowCardGap), qreal(width()),
        kOverflowCardHeight };
}

qsizetype OverflowCardList::rowAt(const QPointF &point) const
{
    // The division finds the 56 px band and the rectangle then rules out the gap: y = 60 is row 1
    // (56 to 108), while y = 54 falls in band 0 but below its card. A y of -10 is also cut to 0,
    // and it is the rectangle test that turns it away.
    const auto row = qsizetype(point.y() / (kOverflowCardHeight + kOverflowCardGap));
    if (row < 0 || row >= _activities.size() + _events.size() || !rowRect(row).contains(point))
        return -1;
    return row;
}

// Takes activity rows alone; a Google event's row is past the end of `_activities`, so callers
// check for it first. An id without facts gets default ones.
calendarcard::CardFace OverflowCardList::faceOf(qsizetype row) const
{
    const ScheduledActivity &activity = _activities.at(row);
    return calendarcard::faceOf(
        rowRect(row), activity, _facts.value(activity.id), AppLocalizations::of(this));
}

std::optional<QRectF> OverflowCardList::cardRect(const QString &activityId) const
{
    for (qsizetype row = 0; row < _activities.size(); ++row) {
        if (_activities.at(row).id == activityId)
            return rowRect(row);
    }
    return std::nullopt;
}

// Gives nothing both when the activity is not in the list and when its card has no such spot.
std::optional<QRectF> OverflowCardList::spotRect(
    const QString &activityId, calendarcard::Spot spot) const
{
    for (qsizetype row = 0; row < _activities.size(); ++row) {
        if (_activities.at(row).id != activityId)
            continue;
        for (const calendarcard::CardFace::Area &area : faceOf(row).areas) {
            if (area.spot == spot)
                return area.rect;
        }
    }
    return std::nullopt;
}

void OverflowCardList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const AppLocalizations l10n = AppLocalizations::of(this);
    for (qsizetype row = 0; row < _activities.size(); ++row)
        calendarcard::paintFace(painter, rowRect(row), faceOf(row));
    for (qsizetype i = 0; i < _events.size(); ++i)
        googlecard::paint(painter, rowRect(_activities.size() + i), _events.at(i), l10n);
}

void OverflowCardList::mouseReleaseEvent(QMouseEvent *event)
{
    const qsizetype row = rowAt(event->position());
    if (event->button() != Qt::LeftButton || row < 0)
        return QWidget::mouseReleaseEvent(event);
    // Rows past the activities are Google events, found by taking the activity count off the row.
    // An event without a link takes the click and does nothing.
    if (row >= _activities.size()) {
        if (const auto link = _events.at(row - _activities.size()).htmlLink)
            emit googleLinkOpened(*link);
        return;
    }
    // The spot is looked up in a face computed anew for the row, and together with `_canManage` it
    // decides which action is emitted.
    const calendarcard::Spot spot = calendarcard::spotAt(faceOf(row), event->position());
    emit cardAction(_activities.at(row), calendarcard::actionFor(spot, _canManage));
}

bool OverflowCardList::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const qsizetype row = rowAt(help->pos());
    // The tip stays empty over a gap and over a Google event, which hides a tip still showing from
    // another card.
    QString tip;
    if (row >= 0 && row < _activities.size()) {
        const ScheduledActivity &activity = _activities.at(row);
        tip = calendarcard::tipAt(faceOf(row), help->pos(), activity, _facts.value(activity.id),
            AppLocalizations::of(this));
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    // Reported as handled even without a tip, so the event does not go on to the parent widgets.
    return true;
}

CalendarOverflowSheet::CalendarOverflowSheet(QDate day, QList<ScheduledActivity> activities,
    QList<GoogleCalendarEvent> events, QHash<QString, calendarcard::CardFacts> facts,
    bool canManage, QWidget *parent)
    : ui::BottomSheet(parent)
{
    setObjectName(u"calendarOverflowSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // Counted before the lists are moved into the card list below; after that their sizes could no
    // longer be relied on.
    const qsizetype count = activities.size() + events.size();
    auto *title = new QLabel(calendarDateText(l10n, day, u"MMMMEEEEd"_s));
    title->setObjectName(u"calendarOverflowTitle"_s);
    title->setFont(theme.font(theme.text.titleMedium));
    contentLayout()->addWidget(title);
    auto *subtitle = new QLabel(QString::number(count) + u' ' + texts::cardZoneActivities(l10n));
    subtitle->setObjectName(u"calendarOverflowCount"_s);
    subtitle->setFont(theme.font(theme.text.bodyMedium));
    keepMutedText(subtitle);
    contentLayout()->addWidget(subtitle);
    _list = new OverflowCardList(
        std::move(activities), std::move(events), std::move(facts), canManage);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_list);
    // As tall as its cards up to eight rows: 3 cards give 168 px, and 20 give 8 * 56 = 448 px with
    // the rest reached by scrolling.
    scroll->setFixedHeight(int(std::min<qsizetype>(count, kOverflowVisibleRows)
        * (kOverflowCardHeight + kOverflowCardGap)));
    contentLayout()->addWidget(scroll);
    connect(_list, &OverflowCardList::cardAction, this,
        [this](const ScheduledActivity &activity, calendarcard::CardAction action) {
            close();
            emit cardAction(activity, action);
        });
    connect(_list, &OverflowCardList::googleLinkOpened, this, [this](const QString &address) {
        close();
        emit googleLinkOpened(address);
    });
}
