#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QString>

#include <optional>

/// A person chosen from the "@" picker: the id reported with the text while "@name" is in it.
struct TrackedMention {
    qint64 userId = 0;
    QString name;
};

namespace mentiontext {

/// What follows the "@" being typed before `cursor`: an "@" at the start or after a blank or a
/// line break, with no line break after it. None when no mention is being typed.
[[nodiscard]] std::optional<QString> queryAt(const QString &text, qsizetype cursor);

/// The members the picker offers for `query`: all of them for an empty one, otherwise those whose
/// name holds it, either case; `currentUserId` is never offered.
[[nodiscard]] QList<TeamMember> candidates(
    const QList<TeamMember> &members, const QString &query, const QString &currentUserId);

struct Inserted {
    QString text;
    qsizetype cursor = 0;
};

/// `text` with the "@" being typed before `cursor` replaced by "@name "; none without an "@".
[[nodiscard]] std::optional<Inserted> insert(
    const QString &text, qsizetype cursor, const QString &name);

/// The ids of the mentions whose "@name" is still in `text`, once each in the order chosen; none
/// when there is no such mention.
[[nodiscard]] std::optional<QList<qint64>> mentionedUserIds(
    const QString &text, const QList<TrackedMention> &tracked);

} // namespace mentiontext
