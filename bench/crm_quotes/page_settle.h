#pragma once

// What the page benchmarks against the stand-in wait for: a page shown with its rows and no
// loader still turning in it, and where the loaders stand when a page does not settle.

#include "bench_timing.h"
#include "ui/progress/circular_progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace bench {

/// Runs the event loop until `done` holds or `limitMs` passes; whether it held.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

/// The widgets named `name` under `root` that a user sees.
inline qsizetype shownNamed(const QWidget &root, const QString &name)
{
    const auto found = root.findChildren<QWidget *>(name);
    return std::count_if(
        found.begin(), found.end(), [&root](QWidget *each) { return each->isVisibleTo(&root); });
}

/// Where the loaders still turning under `root` stand, by the name of their nearest named
/// parent; empty when none turns.
inline QStringList turningLoaders(const QWidget &root)
{
    QStringList places;
    for (auto *ring : root.findChildren<ui::CircularProgress *>()) {
        if (!ring->isVisibleTo(&root))
            continue;
        QString place;
        for (QWidget *up = ring; up && up != &root && place.isEmpty(); up = up->parentWidget())
            place = up->objectName();
        places.append(place.isEmpty() ? QStringLiteral("?") : place);
    }
    return places;
}

/// Opens `location` once, then times `runs` reopenings of it from `away`, each until `painted`
/// holds; a page that does not settle is told once through `unsettled` ("opened" or
/// "reopened"). None when the first opening did not settle.
template <typename App, typename Painted, typename Unsettled>
std::optional<Figures> timedOpenings(App &app, const QString &location, const QString &away,
    int runs, qint64 settleMs, Painted painted, Unsettled unsettled)
{
    app.router().go(location);
    if (!runUntil(painted, settleMs)) {
        unsettled("opened");
        return std::nullopt;
    }
    bool settled = true;
    return timed(runs, [&](int) {
        app.router().go(away);
        app.drain();
        app.router().go(location);
        if (!runUntil(painted, settleMs) && settled) {
            settled = false;
            unsettled("reopened");
        }
        app.window().repaint();
    });
}

} // namespace bench
