#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// A typed recipient as it is kept: trimmed and in lower case; none when that is no address
/// (one "@" between text without blanks, a "." inside the part after it).
std::optional<QString> recipientAddressOf(const QString &typed);

/// The members a recipient list may take from the team: active, not blocked, with a user whose
/// address is not a recipient yet in any letter case; in the team's order.
QList<TeamMember> recipientCandidates(const QList<TeamMember> &team, const QStringList &recipients);
