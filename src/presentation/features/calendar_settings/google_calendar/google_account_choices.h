#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct GoogleCalendar;
struct TeamMember;

/// The account's calendar selection with `calendarId` ticked (added once) or not (removed).
[[nodiscard]] QStringList withCalendarTicked(
    QStringList selected, const QString &calendarId, bool ticked);

/// The calendar the target list shows: the stored one, or "primary" when none is stored, if the
/// account has it; else the first of the account's calendars. Empty without calendars.
[[nodiscard]] QString shownTargetCalendar(
    const std::optional<QString> &stored, const QList<GoogleCalendar> &calendars);

/// The members who may be chosen to see the events: everyone with a user record but the user
/// signed in.
[[nodiscard]] QList<TeamMember> membersToOffer(
    const QList<TeamMember> &members, const QString &signedInUserId);

/// The member's user id as the list of chosen members holds it; 0 when it is no number.
[[nodiscard]] qint64 memberUserId(const TeamMember &member);

/// The chosen members with `userId` ticked (appended) or not (its first entry removed); no list
/// yet is an empty one.
[[nodiscard]] QList<qint64> withMemberTicked(
    const std::optional<QList<qint64>> &chosen, qint64 userId, bool ticked);
