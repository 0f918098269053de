/*
 * Finds, filters, writes and reads back "@name" mentions in plain text, keeping no state of its
 * own. The query found before the cursor selects the members to offer, the chosen name then
 * replaces that query in the text, and the tracked choices are later matched against the text to
 * collect ids.
 */
#include "presentation/common/chat/input/mention_text.h"

using namespace Qt::StringLiterals;

namespace mentiontext {

std::optional<QString> queryAt(const QString &text, qsizetype cursor)
{
    if (cursor <= 0 || cursor > text.size())
        return std::nullopt;
    const QString before = text.left(cursor);
    const qsizetype at = before.lastIndexOf(u'@');
    // The last "@" decides: "hi @an" with the cursor at 6 gives the query "an", while "a@b" gives
    // none because a letter stands before the "@". Blanks after it stay in the query, so a full
    // name can be typed.
    if (at < 0 || (at > 0 && before.at(at - 1) != u' ' && before.at(at - 1) != u'\n'))
        return std::nullopt;
    const QString query = before.mid(at + 1);
    if (query.contains(u'\n'))
        return std::nullopt;
    return query;
}

QList<TeamMember> candidates(
    const QList<TeamMember> &members, const QString &query, const QString &currentUserId)
{
    QList<TeamMember> offered;
    for (const TeamMember &member : members) {
        if (!currentUserId.isEmpty() && member.userId == currentUserId)
            continue;
        if (query.isEmpty()
            || (member.user && member.user->name.contains(query, Qt::CaseInsensitive)))
            offered.append(member);
    }
    return offered;
}

std::optional<Inserted> insert(const QString &text, qsizetype cursor, const QString &name)
{
    const qsizetype at = text.left(cursor).lastIndexOf(u'@');
    if (at < 0)
        return std::nullopt;
    const QString inserted = u"@"_s + name + u' ';
    // With "hi @an", cursor 6 and "Anna" the result is "hi @Anna " with the cursor at 3 + 6 = 9;
    // what followed the old cursor is kept.
    return Inserted { text.left(at) + inserted + text.mid(cursor), at + inserted.size() };
}

std::optional<QList<qint64>> mentionedUserIds(
    const QString &text, const QList<TrackedMention> &tracked)
{
    QList<qint64> ids;
    for (const TrackedMention &mention : tracked) {
        if (text.contains(u"@"_s + mention.name) && !ids.contains(mention.userId))
            ids.append(mention.userId);
    }
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

} // namespace mentiontext
