/*
 * Derives the short texts of a ticket's thread, such as initials, stamps and file names, from raw
 * values. The functions are free of shared state; those dealing with time convert to the zone they
 * are given before reading a day or an hour.
 */
#include "presentation/features/support/detail/ticket_message_texts.h"

#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace ticketmessagetexts {

bool isHtml(const QString &text)
{
    // "a < b" and "<3" do not match, but "x<y" does and counts as markup.
    static const QRegularExpression tag(u"<[a-zA-Z]"_s);
    return text.contains(tag);
}

QString initials(const QString &name)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    // Words after the second are ignored: "Field Support Team" gives "FS".
    if (words.size() >= 2)
        return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

QString authorName(const AppLocalizations &l10n, const QString *name, bool fromSupport)
{
    if (name)
        return *name;
    return fromSupport ? texts::support(l10n) : texts::you(l10n);
}

QString stamp(const AppLocalizations &l10n, const QDateTime &moment, const QDateTime &now,
    const QTimeZone &zone)
{
    // Both moments must be in one zone before their days are compared: 23:30 UTC is already 00:30
    // of the next day at UTC+1.
    const QDateTime local = moment.toTimeZone(zone);
    const QString clock = ClockPreference::fromParts(local.time().hour(), local.time().minute());
    const QDate day = local.date();
    const QDate today = now.toTimeZone(zone).date();
    if (day == today)
        return clock;
    if (day == today.addDays(-1))
        return texts::yesterday(l10n) + u" "_s + clock;
    return l10n.formatShortDate(day) + u" "_s + clock;
}

QString shortFileName(const QString &name)
{
    // A name of 20 stays whole; one of 21 becomes 17 characters and three dots, again 20.
    return name.size() > 20 ? name.left(17) + u"..."_s : name;
}

QString moduleName(const QString &module)
{
    // Skipping empty parts gives each word a first character to upper-case, so "a__b" reads "A B".
    QStringList words = QString(module).replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word.at(0).toUpper();
    return words.join(u' ');
}

QString fullDate(const QDateTime &moment, const QTimeZone &zone)
{
    static const char *const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const QDateTime local = moment.toTimeZone(zone);
    // Months count from 1 and the table from 0. The moment must be valid, as an invalid date has
    // month 0.
    return QString::fromLatin1(months[local.date().month() - 1]) + u" "_s
        + QString::number(local.date().day()) + u", "_s + QString::number(local.date().year())
        + u" at "_s + ClockPreference::fromParts(local.time().hour(), local.time().minute());
}

} // namespace ticketmessagetexts
