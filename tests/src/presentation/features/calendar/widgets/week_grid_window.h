/*
 * Gives calendar widget tests an activity builder and a top-level window holding just a week
 * canvas. Constructing the window lays out the canvas and fills a list of seven empty days. A test
 * can put activities into that list before show() hands it to the canvas and waits for the window
 * to be exposed. Wheel events go straight to the canvas.
 */
#pragma once

#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "l10n/localization_scope.h"

#include <QApplication>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace weekgridtest {

using namespace Qt::StringLiterals;

inline ScheduledActivity activityAt(
    const QString &id, QDate day, std::optional<QString> time, qint64 minutes = 60)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.scheduledDate = DateTime::parse(day.toString(Qt::ISODate));
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = minutes;
    return activity;
}

// A week canvas alone in an English window of `size`, showing `days` from Monday 2 March 2026 on
// the evening before, by someone who may move the cards.
struct WeekGridWindow {
    explicit WeekGridWindow(QSize size, bool gridHidden = false)
        : canvas(new WeekGridCanvas(QDateTime(QDate(2026, 3, 1), QTime(18, 0))))
    {
        // The window is the parent and deletes the scope with itself.
        new LocalizationScope(&window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The canvas is made without a parent; adding it to the window's layout makes the window
        // its owner.
        layout->addWidget(canvas);
        canvas->setCanManage(true);
        canvas->setTimeGridHidden(gridHidden);
        for (int i = 0; i < 7; ++i)
            days.append({ monday.addDays(i), {}, false });
        window.resize(size);
    }

    bool show()
    {
        canvas->setDays(days);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    [[nodiscard]] QScrollBar *scrollBar() const
    {
        return canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s);
    }

    void wheel(const QPointF &at, int notches)
    {
        // Qt counts wheel turns in eighths of a degree, 120 to a notch: two notches send 240, and
        // minus one sends -120.
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }

    const QDate monday { 2026, 3, 2 };
    QWidget window;
    WeekGridCanvas *canvas;
    QList<CalendarDay> days;
};

} // namespace weekgridtest
