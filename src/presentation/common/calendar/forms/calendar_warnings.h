#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

#include <optional>

class AppLocalizations;
struct CalendarSettings;
struct MemberDayOverride;
struct TeamMember;

// What the create dialog knows of the booking it checks.
struct WarningCheck {
    QDate date;
    std::optional<QTime> time;
    QList<int> participantIds;
};

// The warnings the dialog itself finds for a booking, in the order shown: the participants'
// days off and hours first, then the company's work day, holiday, hours and lunch break.
[[nodiscard]] QStringList calendarWarningsFor(const AppLocalizations &l10n,
    const CalendarSettings &settings, const QList<TeamMember> &members,
    const QList<MemberDayOverride> &overrides, const WarningCheck &check);
