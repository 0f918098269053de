#pragma once

#include <QHash>

#include <optional>

// How strongly each day column of the all-day strip is tinted while a dragged card is over it:
// the column the card enters tints in over 150 ms, the one it leaves fades out as long, each
// from the level it had reached. Times are milliseconds of one monotonic clock.
class StripColumnTint {
public:
    static constexpr qint64 kDurationMs = 150;

    // The column under the dragged card now, or none.
    void setHovered(std::optional<int> day, qint64 nowMs);
    // From 0, no tint, to 1, the full tint.
    [[nodiscard]] double levelAt(int day, qint64 nowMs) const;
    // Whether some column is still on its way to its level.
    [[nodiscard]] bool isEasing(qint64 nowMs) const;

private:
    struct Fade {
        double from = 0;
        double to = 0;
        qint64 startMs = 0;
    };
    [[nodiscard]] static double levelOf(const Fade &fade, qint64 nowMs);
    void fadeTo(int day, double level, qint64 nowMs);

    QHash<int, Fade> _columns;
    std::optional<int> _hovered;
};
