/*
 * Sorts notifications into day sections and names those sections. groupByDate takes the section
 * starts from one `now`, asks sectionOf for each notification's section and adds it to that
 * section's group, creating the group at first need. sectionTitle then gives the heading for a
 * group.
 */
#include "presentation/features/notifications/screens/notification_groups.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/notification_centre.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDaySeconds = 86400;

struct SectionStarts {
    QDateTime today;
    QDateTime yesterday;
    QDateTime weekStart;
};

// With `now` on Wednesday 15:00, today starts at Wednesday 00:00 and, dayOfWeek being 3, the week
// starts 2 * 86400 seconds earlier, on Monday 00:00.
SectionStarts sectionStarts(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDateTime today = QDateTime(local.date(), QTime(0, 0));
    return {
        .today = today,
        .yesterday = today.addSecs(-kDaySeconds),
        .weekStart = today.addSecs(-(local.date().dayOfWeek() - 1) * kDaySeconds),
    };
}

// The starts are tested from latest to earliest, as a time after today's start is also after the
// others. On a Monday weekStart equals today, so thisWeek is never returned.
NotificationSection sectionOf(const QDateTime &created, const SectionStarts &starts)
{
    if (created > starts.today)
        return NotificationSection::today;
    if (created > starts.yesterday)
        return NotificationSection::yesterday;
    if (created > starts.weekStart)
        return NotificationSection::thisWeek;
    return NotificationSection::older;
}

} // namespace

QList<NotificationGroup> groupByDate(const QList<AppNotification> &notifications, QDateTime now)
{
    const SectionStarts starts = sectionStarts(now);
    QList<NotificationGroup> groups;
    for (const AppNotification &notification : notifications) {
        const NotificationSection section
            = sectionOf(notification.createdAt.toQDateTime().toLocalTime(), starts);
        auto group = std::find_if(groups.begin(), groups.end(),
            [section](const NotificationGroup &g) { return g.section == section; });
        if (group == groups.end()) {
            groups.append({ .section = section });
            // Appending can move the list's storage, so the iterator is taken anew.
            group = std::prev(groups.end());
        }
        group->notifications.append(notification);
    }
    return groups;
}

QString sectionTitle(NotificationSection section, const AppLocalizations &l10n)
{
    switch (section) {
    case NotificationSection::today:
        return texts::today(l10n);
    case NotificationSection::yesterday:
        return texts::yesterday(l10n);
    case NotificationSection::thisWeek:
        return texts::thisWeek(l10n);
    case NotificationSection::older:
        break;
    }
    return texts::notificationsOlder(l10n);
}
