#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <functional>

/// How far each card's pending veil has come: it fades in over 200 ms when the card starts
/// waiting for the server (also when the card is first seen waiting, as after a drop into another
/// column) and out over the same time when the wait ends.
class KanbanPendingFade {
public:
    static constexpr int kDurationMs = 200;
    /// Milliseconds from any fixed point.
    using Clock = std::function<qint64()>;

    struct Step {
        /// 0: no veil, 1: the full veil.
        qreal value = 0;
        /// The veil is on its way and the card needs painting again.
        bool running = false;
    };

    /// Without a clock the fade runs on the steady clock.
    explicit KanbanPendingFade(Clock clock = {});

    /// The veil of the card with this key now; `pending` is whether the card waits.
    Step step(const QString &key, bool pending);
    /// The clock's reading, for what turns while a card waits.
    [[nodiscard]] qint64 nowMs() const { return _clock(); }
    /// Forgets every card, as when the cards are painted afresh for other data.
    void clear() { _runs.clear(); }

private:
    struct Run {
        bool pending = false;
        qint64 startedMs = 0;
        qreal from = 0;
    };
    [[nodiscard]] static qreal valueAt(const Run &run, qint64 now);

    Clock _clock;
    QElapsedTimer _steady;
    QHash<QString, Run> _runs;
};
