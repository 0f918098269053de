#pragma once

#include "core/utils/time/date_time.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// How long ago a comment was written: "now", "5m", "3h", "6d", then its month and day. A time
/// ahead of the clock reads "now"; no time gives an empty text.
QString commentTimeAgo(
    const std::optional<DateTime> &createdAt, const QDateTime &now, const AppLocalizations &l10n);

/// A stretch of a comment's body, drawn bold when it names someone.
struct CommentRun {
    QString text;
    bool mention = false;
    bool operator==(const CommentRun &) const = default;
};

/// The body cut into runs: each "@" followed by words of letters joined by single white space is
/// a mention. A comment that mentions nobody is one plain run, whatever "@" it holds.
QList<CommentRun> commentRuns(const QString &body, bool hasMentions);
