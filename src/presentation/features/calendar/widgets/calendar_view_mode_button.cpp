/*
 * Opens a menu of the offered view modes and reports the pick through modeChosen. The current mode
 * is set at construction and nothing here changes it, so a pick alone leaves the icon, tooltip and
 * check mark as they were, and the receiver of the signal has to act on it.
 */
#include "presentation/features/calendar/widgets/calendar_view_mode_button.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_labels.h"

#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString iconOf(CalendarViewMode mode)
{
    switch (mode) {
    case CalendarViewMode::Day:
        return u"calendar_view_day"_s;
    case CalendarViewMode::Month:
        return u"calendar_view_month"_s;
    case CalendarViewMode::Week:
        return u"calendar_view_week"_s;
    }
    // Reached only by a value outside the three modes; it falls back to the week, as
    // calendarViewModeLabel() does.
    return u"calendar_view_week"_s;
}

} // namespace

QString calendarViewModeLabel(const AppLocalizations &l10n, CalendarViewMode mode)
{
    switch (mode) {
    case CalendarViewMode::Day:
        return texts::dayView(l10n);
    case CalendarViewMode::Month:
        return texts::monthView(l10n);
    case CalendarViewMode::Week:
        return texts::weekView(l10n);
    }
    return texts::weekView(l10n);
}

CalendarViewModeButton::CalendarViewModeButton(
    CalendarViewMode mode, QList<CalendarViewMode> offered, QWidget *parent)
    : ui::IconButton(iconOf(mode), ui::IconButton::Variant::Tonal, parent)
    , _mode(mode)
    , _offered(std::move(offered))
{
    setObjectName(u"calendarViewModeButton"_s);
    connect(this, &ui::IconButton::clicked, this, &CalendarViewModeButton::openMenu);
    // The localizations are looked up through this widget, which is still being built here, so the
    // tooltip waits for the event loop; destroying the button first cancels the call.
    QTimer::singleShot(
        0, this, [this] { setToolTip(calendarViewModeLabel(AppLocalizations::of(this), _mode)); });
}

void CalendarViewModeButton::openMenu()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"calendarViewModeMenu"_s);
    for (const CalendarViewMode mode : std::as_const(_offered)) {
        QAction *entry = menu.addItem(iconOf(mode), calendarViewModeLabel(l10n, mode), int(mode),
            mode == _mode ? ui::theme().colors.primary : QColor());
        entry->setCheckable(true);
        entry->setChecked(mode == _mode);
    }
    // Without a pick no signal goes out. The int stored with the entry turns back into its mode,
    // and picking the current mode emits too.
    const auto chosen = menu.choose(mapToGlobal(rect().bottomLeft()));
    if (chosen)
        emit modeChosen(CalendarViewMode(chosen->toInt()));
}
