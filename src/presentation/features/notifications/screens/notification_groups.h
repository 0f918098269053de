#pragma once

#include "data/models/messaging/notification.h"

#include <QDateTime>
#include <QList>
#include <QString>

class AppLocalizations;

/// The day sections of the notification list.
enum class NotificationSection { today, yesterday, thisWeek, older };

struct NotificationGroup {
    NotificationSection section = NotificationSection::older;
    QList<AppNotification> notifications;
};

/// Groups `notifications` by the local day of their creation as seen at `now`: a notification
/// belongs to the first section whose start it lies strictly after, so one created exactly at
/// midnight is in the older section. Sections come in the order of their first notification,
/// each keeping list order. The week begins on Monday.
QList<NotificationGroup> groupByDate(const QList<AppNotification> &notifications, QDateTime now);

/// The section's title in the catalogue's language.
QString sectionTitle(NotificationSection section, const AppLocalizations &l10n);
