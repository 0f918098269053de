#pragma once

#include "presentation/features/team/members_schedule/members_schedule_week.h"

#include "ui/text_theme.h"

#include <QColor>
#include <QString>

/// How one member's day reads in the schedule: its hours (or the day off), the lunch break, the
/// override dot, and the weight, colour and tint, which follow the theme in force when asked.
struct ScheduleDayLook {
    enum class Tone { working, overriddenOff, off };

    QString hours;
    /// "12:00–13:00" on a working day with a lunch break, else empty.
    QString lunch;
    bool dot = false;
    bool today = false;
    Tone tone = Tone::off;

    /// A day off the override made is tinted, and written, in the error colour; today is tinted
    /// faintly; a regular day off is written in the muted colour, dimmed but readable.
    static ScheduleDayLook of(
        const membersschedule::ShownDay &shown, bool today, const QString &offText);

    [[nodiscard]] ui::TextStyle style() const;
    [[nodiscard]] QColor ink() const;
    /// No valid colour: the cell is not tinted.
    [[nodiscard]] QColor fill() const;
};
