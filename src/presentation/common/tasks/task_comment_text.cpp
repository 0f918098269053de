/*
 * Prepares a comment for display: its age as a short text, and its body cut into plain and mention
 * runs. Both functions work only from their arguments, so the caller supplies the clock and the
 * locale.
 */
#include "presentation/common/tasks/task_comment_text.h"

#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/settings_home_dashboard.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kCommentMinuteSeconds = 60;
constexpr qint64 kCommentHourSeconds = 60 * kCommentMinuteSeconds;
constexpr qint64 kCommentDaySeconds = 24 * kCommentHourSeconds;
constexpr qint64 kCommentWeekSeconds = 7 * kCommentDaySeconds;

} // namespace

QString commentTimeAgo(
    const std::optional<DateTime> &createdAt, const QDateTime &now, const AppLocalizations &l10n)
{
    if (!createdAt)
        return {};
    const QDateTime created = createdAt->toQDateTime();
    const qint64 seconds = created.secsTo(now);
    // A creation time ahead of now gives negative seconds and lands here too. The divisions below
    // round down: 3599 seconds give 59m, and six days and 23 hours give 6d.
    if (seconds < kCommentMinuteSeconds)
        return texts::commentJustPosted(l10n);
    if (seconds < kCommentHourSeconds)
        return u"%1m"_s.arg(seconds / kCommentMinuteSeconds);
    if (seconds < kCommentDaySeconds)
        return u"%1h"_s.arg(seconds / kCommentHourSeconds);
    if (seconds < kCommentWeekSeconds)
        return u"%1d"_s.arg(seconds / kCommentDaySeconds);
    return icutext::formatSkeleton(l10n.languageCode(), u"MMMd"_s, created.toLocalTime());
}

QList<CommentRun> commentRuns(const QString &body, bool hasMentions)
{
    if (!hasMentions)
        return { { body, false } };
    static const QRegularExpression mention(u"@[\\p{L}\\p{M}]+(?:\\s[\\p{L}\\p{M}]+)*"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    QList<CommentRun> runs;
    qsizetype at = 0;
    // Copies the plain text before each match, then the match itself, so the runs joined give the
    // body back. In "Hi @Anna, ok" the match spans 3 to 8, which gives "Hi ", "@Anna" and ", ok".
    // An empty body gives no runs here.
    for (auto it = mention.globalMatch(body); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedStart() > at)
            runs.append({ body.mid(at, match.capturedStart() - at), false });
        runs.append({ match.captured(), true });
        at = match.capturedEnd();
    }
    if (at < body.size())
        runs.append({ body.mid(at), false });
    return runs;
}
