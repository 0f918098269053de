/*
 * Joins a day's activities with its Google events by event id, and reads the colours and addresses
 * that come from Google. The merge takes three passes: collect the pages by id, link the
 * activities while noting the ids they name, then keep the events that were not named. Both lists
 * keep their input order.
 */
#include "presentation/features/calendar/google/google_event_merge.h"

#include "core/theme/argb.h"
#include "core/theme/hex_color.h"
#include "core/theme/partner_colors.h"

#include <QHash>
#include <QSet>
#include <QUrl>

GoogleDayMerge dedupeGoogleEvents(
    const QList<ScheduledActivity> &activities, const QList<GoogleCalendarEvent> &events)
{
    QHash<QString, QString> links;
    for (const GoogleCalendarEvent &event : events) {
        if (!event.htmlLink.value_or(QString()).isEmpty())
            links.insert(event.id, *event.htmlLink);
    }
    QSet<QString> mirrored;
    GoogleDayMerge merged;
    // Shared with the day's list until an activity takes a link.
    merged.activities = activities;
    for (qsizetype i = 0; i < activities.size(); ++i) {
        const ScheduledActivity &activity = activities.at(i);
        std::optional<QString> link;
        for (const QString &id : activity.googleEventIds()) {
            mirrored.insert(id);
            // The first id with a page wins: if an activity names a and b and only b has a page,
            // it takes b's, and both events are dropped below.
            if (!link && links.contains(id))
                link = links.value(id);
        }
        if (link)
            merged.activities[i]
                = activity.copyWith([&](ScheduledActivity &copy) { copy.googleHtmlLink = link; });
    }
    for (const GoogleCalendarEvent &event : events) {
        if (!mirrored.contains(event.id))
            merged.events.append(event);
    }
    return merged;
}

QColor parseGoogleColor(const QString &text)
{
    return parseHexColor(text).value_or(argb(partnercolors::kGoogleBlue));
}

bool isGoogleLinkSafe(const QString &address)
{
    // Strict mode refuses malformed text instead of mending it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}
