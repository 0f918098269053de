// Prints, against their budgets: a week of 500 activities of 20 members with dense overlaps from
// the calendar reply to the painted grid; the overlap layout of a day of 120 events; the frames
// of a drag across the week at 60 Hz and of a vertical scroll, each painting what its input
// marked; and a month of 2,000 activities from the reply to the painted month.

#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_week_page.h"
#include "presentation/features/calendar/widgets/month_grid_canvas.h"
#include "presentation/features/calendar/widgets/overlap_layout.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "http/json_reader.h"
#include "l10n/localization_scope.h"

#include "bench_timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kMembers = 20;
const char *const kTypes[] = { "install", "delivery", "measurement", "repair", "template" };
const QDate kMonday(2026, 5, 4);

// The key of a day both in the made reply and in the CalendarDays read from it, so main can look
// up the Monday with the same text.
QString dayKey(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

// The calendar reply of `count` activities spread over `days` days from `first`, most of them
// between 08:00 and 12:00 so that they overlap densely.
std::string calendarReply(QDate first, int days, int count)
{
    Json calendar = Json::object();
    // Each day is entered first, in date order, which ordered_json keeps. A day that got no
    // activity would still be there with an empty list.
    for (int i = 0; i < days; ++i)
        calendar[dayKey(first.addDays(i)).toStdString()] = Json { { "activities", Json::array() } };
    for (int i = 0; i < count; ++i) {
        const QDate day = first.addDays(i % days);
        const int member = i % kMembers + 1;
        // Room for HH:MM and the closing zero. On the Monday of a seven-day week i runs 0, 7, 14,
        // 21, which gives 08:00, 09:45, 10:30 and 11:15, and then the four starts repeat. Of 500
        // activities that Monday gets 72, so 18 share each start, and with 60 to 150 minutes each
        // they overlap heavily.
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", 8 + (i / days) % 4, (i * 15) % 60);
        Json activity { { "id", std::to_string(i + 1) }, { "type", kTypes[i % 5] },
            { "status", i % 9 == 0 ? "confirmed" : "scheduled" },
            { "scheduled_date", dayKey(day).toStdString() }, { "scheduled_time", time },
            { "duration_minutes", 60 + (i % 4) * 30 }, { "company_id", "1" },
            { "assigned_to", member }, { "address", "12 Oak Street" },
            { "notes", "Bring the template jig" },
            { "assigned_user",
                { { "id", member }, { "name", "Member " + std::to_string(member) } } },
            { "project",
                { { "id", std::to_string(1 + i % 150) }, { "company_id", "1" },
                    { "client_id", "1" }, { "code", "K-" + std::to_string(i) },
                    { "title", "Kitchen " + std::to_string(i) },
                    { "client",
                        { { "id", "1" }, { "company_id", "1" }, { "name", "Dora Lima" } } } } } };
        calendar[dayKey(day).toStdString()]["activities"].push_back(activity);
    }
    return Json { { "success", true }, { "data", { { "calendar", calendar } } } }.dump();
}

// The reply's body as the application's transport reads it.
Json received(const std::string &reply)
{
    // A reply that cannot be read becomes a null value, so the bench goes on with no calendar in
    // it.
    return http::readJson(reply).value_or(Json());
}

// Gives every activity a state under its id: Confirmed stays so and any other status counts as
// Unconfirmed. In the week's reply every ninth activity is confirmed, 56 of the 500.
QHash<QString, calendarcard::CardFacts> factsOf(const CalendarDays &days)
{
    QHash<QString, calendarcard::CardFacts> facts;
    for (const QList<ScheduledActivity> &day : days) {
        for (const ScheduledActivity &activity : day)
            facts[activity.id] = { activity.status == ScheduledActivityStatus::Confirmed
                    ? ActivityCurrentState::Confirmed
                    : ActivityCurrentState::Unconfirmed,
                {} };
    }
    return facts;
}

// Delivers a mouse event at once, so the widget has handled it when this returns. The left button
// is named as the cause of every event, moves included; `buttons` tells what is held, which is the
// left button during a press or move and none at the release.
void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Counts the paints a widget gets and the pixels they cover, to tell what a frame repainted.
class PaintCounter : public QObject {
public:
    // Counting starts here, so a counter is made after the paints that set the scene.
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // This is the rectangle around all that is to be painted: two small areas far apart
            // count with the space between them.
            const QRect rect = static_cast<QPaintEvent *>(event)->rect();
            pixels += double(rect.width()) * rect.height();
        }
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// Paints what the last input marked for painting, as the event loop does before a frame.
void paintPending()
{
    // update() only queues a request, and this delivers those requests for all widgets without
    // running the other posted events, which would otherwise add to a frame's time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The share is the mean over the paints, not over the frames: 10 paints covering 7,200,000 pixels
// in all on a canvas of 1600 by 900 come to 50 %. With no paints it prints 0 rather than dividing
// by zero.
void reportPaints(const char *name, const PaintCounter &counter, int frames, QSize size)
{
    std::printf("  %s: %d paints in %d frames, %.0f %% of the canvas a paint\n", name,
        counter.paints, frames,
        counter.paints ? 100 * counter.pixels / counter.paints / size.width() / size.height() : 0);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after the application, so the window and the canvases it owns are destroyed while
    // the application still exists, as widgets require.
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.resize(1600, 900);
    // A fixed moment, Wednesday 6 May 2026 at 10:00, in place of the system clock, so that runs on
    // different days show the same week.
    auto *week = new WeekGridCanvas(QDateTime(kMonday.addDays(2), QTime(10, 0)), &window);
    week->setCanManage(true);
    week->resize(window.size());
    window.show();
    // Handles what showing the window queued, so that the first timed run does not pay for it.
    QCoreApplication::processEvents();

    const std::string weekReply = calendarReply(kMonday, 7, 500);
    // Outlives the runs that fill it: the painting runs and the drag below use the days last read.
    CalendarDays shown;
    const bench::Figures open = bench::timed(15, [&](int) {
        shown = readCalendarDays(received(weekReply), true);
        week->setCardFacts(factsOf(shown));
        week->setDays(calendarDays(shown, kMonday, 7, {}, kMonday.addDays(2)));
        // repaint() paints before it returns, so the painting falls within the measured time;
        // update() would leave it for later.
        week->repaint();
    });
    bench::report("week of 500, reply to painted grid", open, 100);
    // Where the time goes: reading the reply, and laying out and painting what it holds.
    bench::report("  of which reading the reply",
        bench::timed(15, [&](int) { shown = readCalendarDays(received(weekReply), true); }), 100);
    bench::report("  of which the painted grid",
        bench::timed(15,
            [&](int) {
                week->setCardFacts(factsOf(shown));
                week->setDays(calendarDays(shown, kMonday, 7, {}, kMonday.addDays(2)));
                week->repaint();
            }),
        100);

    QList<overlap::Item> crowded;
    // Minutes of the day, starts wrapping within 08:00 to 16:00. Item 0 runs from 480 to 510; item
    // 69 wraps to 483, which is 08:03, and with its 150 minutes ends at 633, 10:33.
    for (int i = 0; i < 120; ++i)
        crowded.append({ i, 8 * 60 + (i * 7) % 480, 8 * 60 + (i * 7) % 480 + 30 + (i % 5) * 30 });
    const bench::Figures layout = bench::timed(200, [&](int) {
        const QList<overlap::LaidEvent> laid = overlap::layoutOverlappingEvents(crowded);
        const overlap::DayColumn column = overlap::placeDayColumn(laid, 200, 100, 4);
        if (column.cards.isEmpty())
            std::printf("no cards\n");
    });
    bench::report("overlap layout of 120 events", layout, 1);

    // A drag from Monday 09:00 to Sunday and back, one step a frame at 60 Hz.
    week->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->setValue(int(2 * week->hourHeight()));
    week->repaint();
    // first() needs a list that is not empty; calendarReply puts activity 1 and every seventh
    // after it on this Monday.
    const QString grabbed = shown.value(dayKey(kMonday)).first().id;
    const std::optional<QRectF> card = week->cardRect(grabbed);
    std::vector<QPointF> path;
    if (card) {
        // The path has 121 points: step 0 is where the card is grabbed, step 60 is Sunday at 14:00
        // and step 120 is the start again. Steps 30 and 90 both lie halfway.
        const QPointF from = card->topLeft() + QPointF(6, 30);
        const QPointF to = week->pointAt(6, 14 * 60);
        for (int i = 0; i <= 120; ++i)
            path.push_back(from + (to - from) * (i <= 60 ? i / 60.0 : (120 - i) / 60.0));
        send(week, QEvent::MouseButtonPress, from, Qt::LeftButton);
    }
    // The first move starts the drag, which paints the whole canvas once.
    send(week, QEvent::MouseMove, path.front() + QPointF(0, 8), Qt::LeftButton);
    week->repaint();
    // Made after the full repaint above, so only the frames of the drag itself are counted.
    PaintCounter dragPaints(week);
    const bench::Figures drag = bench::timed(int(path.size()), [&](int i) {
        send(week, QEvent::MouseMove, path[size_t(i)], Qt::LeftButton);
        paintPending();
    });
    // Escape arrives while the left button still counts as held; the release follows it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(week, &escape);
    if (card)
        send(week, QEvent::MouseButtonRelease, path.back(), Qt::NoButton);
    // 16.7 ms is the length of one frame at 60 Hz, 1000 / 60.
    bench::report(card ? "drag across the week, a frame" : "drag: NO CARD", drag, 16.7);
    reportPaints("drag", dragPaints, int(path.size()), week->size());
    // Paints what the end of the drag marked, so that it does not fall into the scroll's figures.
    paintPending();

    // Down the hours and back up, 20 px a frame, turning at either end.
    QScrollBar *bar = week->findChild<QScrollBar *>(u"weekGridScrollBar"_s);
    bar->setValue(0);
    paintPending();
    PaintCounter scrollPaints(week);
    int step = 20;
    const bench::Figures scroll = bench::timed(240, [&](int) {
        // Turns before a step would leave the range. The bar would clamp such a step, and a frame
        // that moved little or nothing would make the scroll look cheaper than it is.
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        paintPending();
    });
    bench::report("vertical scroll, a frame", scroll, 16.7);
    reportPaints("scroll", scrollPaints, 240, week->size());
    // The month takes the same place in the window, so the week is hidden and adds no paints to
    // the figures that follow.
    week->hide();

    auto *month = new MonthGridCanvas(&window);
    month->resize(window.size());
    month->show();
    const CalendarRange range = calendarRangeFor(CalendarViewMode::Month, QDate(2026, 5, 1));
    // The end day belongs to the range, hence the + 1: from 1 May to 31 May daysTo() gives 30, for
    // 31 days.
    const int monthDays = int(range.start.daysTo(range.end)) + 1;
    const std::string monthReply = calendarReply(range.start, monthDays, 2000);
    const bench::Figures monthOpen = bench::timed(15, [&](int) {
        const CalendarDays days = readCalendarDays(received(monthReply), true);
        month->setDays(
            QDate(2026, 5, 1), calendarDays(days, range.start, monthDays, {}, QDate(2026, 5, 6)));
        month->repaint();
    });
    bench::report("month of 2,000, reply to painted", monthOpen, 100);
    // Filled by the reading runs and reused by the painting runs after them, which therefore time
    // no parsing.
    CalendarDays monthDaysRead;
    bench::report("  of which reading the reply",
        bench::timed(
            15, [&](int) { monthDaysRead = readCalendarDays(received(monthReply), true); }),
        100);
    bench::report("  of which the painted month",
        bench::timed(15,
            [&](int) {
                month->setDays(QDate(2026, 5, 1),
                    calendarDays(monthDaysRead, range.start, monthDays, {}, QDate(2026, 5, 6)));
                month->repaint();
            }),
        100);
    return 0;
}
