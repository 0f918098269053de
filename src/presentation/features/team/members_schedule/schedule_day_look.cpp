/*
 * Reduces a day to texts, flags and a tone, from which weight, ink and tint are worked out on
 * request. of() fixes the tone once; the other methods read the theme at each call, so a stored
 * look follows a theme change.
 */
#include "presentation/features/team/members_schedule/schedule_day_look.h"

#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

ScheduleDayLook ScheduleDayLook::of(
    const membersschedule::ShownDay &shown, bool today, const QString &offText)
{
    using membersschedule::hm;
    ScheduleDayLook look;
    look.dot = shown.overridden;
    look.today = today;
    if (shown.day.enabled) {
        look.tone = Tone::working;
        look.hours = hm(shown.day.start) + u" \u2013 "_s + hm(shown.day.end);
        // One stored end is enough to show the lunch; the missing one becomes a dash.
        if (shown.day.lunchStart || shown.day.lunchEnd)
            look.lunch = hm(shown.day.lunchStart) + u"\u2013"_s + hm(shown.day.lunchEnd);
    } else {
        // Only a day off gets the override tone; a changed working day looks like a regular one
        // apart from its dot.
        look.tone = shown.overridden ? Tone::overriddenOff : Tone::off;
        look.hours = offText;
    }
    return look;
}

ui::TextStyle ScheduleDayLook::style() const
{
    const ui::TextStyle &small = ui::theme().text.bodySmall;
    switch (tone) {
    case Tone::working:
        return small.withWeight(600);
    case Tone::overriddenOff:
        return small.withWeight(700);
    case Tone::off:
        break;
    }
    return small;
}

QColor ScheduleDayLook::ink() const
{
    const ui::Theme &theme = ui::theme();
    switch (tone) {
    case Tone::working:
        return today ? readableAccent(theme.colors.primary) : theme.colors.onSurface;
    case Tone::overriddenOff:
        return readableAccent(theme.colors.error);
    case Tone::off:
        break;
    }
    return theme.colors.onSurfaceVariant;
}

QColor ScheduleDayLook::fill() const
{
    const ui::Theme &theme = ui::theme();
    // Checked before today, so a day taken off by an override keeps its error tint even when it is
    // today.
    if (tone == Tone::overriddenOff)
        return AppGlass::tintFill(theme.colors.error, theme.brightness());
    if (today)
        return ui::withAlpha(theme.colors.primaryContainer, 0.12);
    return {};
}
