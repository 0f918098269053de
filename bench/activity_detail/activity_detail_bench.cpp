// Prints, for an activity on site with 40 photos, 30 checklist items and 50 history entries: the
// time from the replies to the painted page (median and p95 of 20, budget 100 ms), and the time
// of the time card's one-second tick (median and p95 of 200, budget 1 ms).

#include "presentation/common/calendar/activity_providers.h"
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"

#include "l10n/localization_scope.h"
#include "state/container.h"

#include "bench_timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kRuns = 20;
constexpr int kTicks = 200;
const QString kId = u"7"_s;

// The record is a job in progress: it is checked in and carries no check-out time, which gives the
// later search for a running time card something to find.
ScheduledActivity benchActivity()
{
    // Holds the moment one hour ago, in UTC, so its text carries the zone and reads the same on a
    // machine in any zone. Travel start and check-in both take this value.
    const QString now = QDateTime::currentDateTimeUtc().addSecs(-3600).toString(Qt::ISODate);
    return ScheduledActivity::fromJson(Json { { "id", kId.toStdString() }, { "company_id", "1" },
        { "type", "install" }, { "status", "in_progress" },
        { "scheduled_date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
        { "scheduled_time", "09:00" }, { "duration_minutes", 240 },
        { "notes", "Gate code 1234; the dog is friendly." },
        { "travel_started_at", now.toStdString() }, { "checked_in_at", now.toStdString() } });
}

ActivityPhotoGroups benchPhotos()
{
    ActivityPhotoGroups groups;
    for (const char *type : { "before", "after" }) {
        QList<ActivityPhoto> photos;
        // Two types of 20 photos make the 40. The ids run from 0 to 19 within each type, so an id
        // alone does not tell a "before" photo from an "after" one.
        for (int i = 0; i < 20; ++i) {
            photos.append(ActivityPhoto::fromJson(
                Json { { "id", std::to_string(i) }, { "activity_id", kId.toStdString() },
                    { "type", type }, { "path", "photos/" + std::to_string(i) + ".jpg" } }));
        }
        groups.append({ QString::fromLatin1(type), photos });
    }
    return groups;
}

ChecklistPhases benchChecklist()
{
    ChecklistPhases phases;
    for (const char *phase : { "before", "during", "after" }) {
        QList<ActivityChecklistItem> items;
        for (int i = 0; i < 10; ++i) {
            // Putting the phase in the id keeps ids distinct across phases, from "before0" to
            // "after9". Even indexes are completed, so each phase has 5 of 10 done and the page
            // draws both states.
            items.append(ActivityChecklistItem::fromJson(Json {
                { "id", std::string(phase) + std::to_string(i) },
                { "activity_id", kId.toStdString() }, { "phase", phase },
                { "title", "Check step " + std::to_string(i) }, { "is_completed", i % 2 == 0 } }));
        }
        phases.append({ QString::fromLatin1(phase), items });
    }
    return phases;
}

QList<AuditLog> benchTrail()
{
    QList<AuditLog> trail;
    for (int i = 0; i < 50; ++i) {
        // The entries differ by id alone. Each has the same status under "old" and "attributes"
        // with different values, so each one describes a change.
        trail.append(AuditLog::fromJson(Json { { "id", std::to_string(i) }, { "event", "updated" },
            { "description", "check-in" }, { "causer_name", "Ana" },
            { "properties",
                { { "attributes", { { "status", "in_progress" } } },
                    { "old", { { "status", "scheduled" } } } } },
            { "created_at", "2026-03-02T09:00:00Z" } }));
    }
    return trail;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    state::Container container;
    // The four values are in place before the first screen is built, and their keys use the same
    // kId that the screen is given. Building the records happens here, outside the timed part.
    container.overrideWithValue(activityDetailProvider(kId), benchActivity());
    container.overrideWithValue(activityPhotosProvider(kId), benchPhotos());
    container.overrideWithValue(activityChecklistProvider(kId), benchChecklist());
    container.overrideWithValue(activityAuditLogsProvider(kId), benchTrail());

    std::vector<double> pages;
    QTimer *tick = nullptr;
    // Declared after the container, so it is destroyed first. The last screen still belongs to
    // this window at the end of main and holds on to the container it was built with.
    QWidget window;
    window.resize(1280, 720);
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(&window);
    window.show();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto *screen = new ActivityDetailScreen(container, kId);
        layout->addWidget(screen);
        // Construction, settling, event handling and a forced repaint all fall inside the measured
        // time. repaint() paints at once, whereas update() would leave the painting to a later
        // event, after the clock is read.
        container.settle();
        QCoreApplication::processEvents();
        window.repaint();
        pages.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The clock has already been read, so tearing the screen down is not counted. Deleting it
        // also takes it out of the layout, which leaves each run a window with a single screen.
        // The last run keeps its screen for the tick measurement below.
        if (run + 1 < kRuns) {
            delete screen;
            continue;
        }
        // The screen may own several timers, so the wanted one is recognised by the object name of
        // its parent. Renaming the time card's widget makes this search come back empty.
        for (QTimer *timer : screen->findChildren<QTimer *>()) {
            if (timer->parent() && timer->parent()->objectName() == u"activityTimeCard")
                tick = timer;
        }
    }
    std::printf("page from replies to paint: median %.2f ms, p95 %.2f ms (budget 100 ms)\n",
        bench::percentile(pages, 0.5), bench::percentile(pages, 0.95));
    // Without a timer there is nothing to invoke below, so the program ends with status 1 after
    // the page figures have been printed.
    if (!tick) {
        std::printf("time card tick: no running time card found\n");
        return 1;
    }
    std::vector<double> ticks;
    auto *worked = window.findChild<QLabel *>(u"activityWorkedTime"_s);
    for (int i = 0; i < kTicks; ++i) {
        QElapsedTimer clock;
        clock.start();
        // Emits the timer's signal by hand, so 200 ticks need no 200 seconds of waiting. The
        // direct connection runs the connected slots before the call returns, which puts their
        // work between the two clock readings, together with the label's repaint.
        QMetaObject::invokeMethod(tick, "timeout", Qt::DirectConnection);
        worked->repaint();
        ticks.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("time card tick: median %.3f ms, p95 %.3f ms (budget 1 ms)\n",
        bench::percentile(ticks, 0.5), bench::percentile(ticks, 0.95));
    return 0;
}
