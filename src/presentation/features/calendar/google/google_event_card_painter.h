#pragma once

#include <QRectF>

class AppLocalizations;
class QPainter;
struct GoogleCalendarEvent;

// A Google event where the calendar draws activities: Google blue, its start, its title and
// the word "Google"; and the small mark on an activity that Google mirrors.
namespace googlecard {

void paint(QPainter &painter, const QRectF &rect, const GoogleCalendarEvent &event,
    const AppLocalizations &l10n);
// The mark's place in an activity card's bottom right corner.
[[nodiscard]] QRectF linkBadgeRect(const QRectF &card);
void paintLinkBadge(QPainter &painter, const QRectF &card);

} // namespace googlecard
