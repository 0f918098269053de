#pragma once

#include <QRectF>

class AppLocalizations;
class QPainter;
struct GoogleCalendarEvent;

// A Google event where the calendar draws activities: Google blue, its start, its title and
// the word "Google".
namespace googlecard {

void paint(QPainter &painter, const QRectF &rect, const GoogleCalendarEvent &event,
    const AppLocalizations &l10n);

} // namespace googlecard
