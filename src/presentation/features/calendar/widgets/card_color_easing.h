#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// The surface colour of each card, by activity id: a card whose colour changes eases from the
// colour it shows to the new one over 200 ms; a card seen for the first time shows its colour
// at once. Times are milliseconds of one monotonic clock.
class CardColorEasing {
public:
    static constexpr qint64 kDurationMs = 200;

    // The colours the shown cards should reach; cards left out are forgotten.
    void retarget(const QHash<QString, QColor> &colors, qint64 nowMs);
    // The colour a card shows at `nowMs`; invalid for a card not shown.
    [[nodiscard]] QColor colorAt(const QString &id, qint64 nowMs) const;
    // Whether some card is still on its way to its colour.
    [[nodiscard]] bool isEasing(qint64 nowMs) const;

private:
    struct Easing {
        QColor from;
        QColor to;
        qint64 startMs = 0;
    };
    [[nodiscard]] static QColor colorOf(const Easing &easing, qint64 nowMs);

    QHash<QString, Easing> _cards;
};
