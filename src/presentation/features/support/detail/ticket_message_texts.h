#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class AppLocalizations;

/// The texts a ticket's thread derives from its messages.
namespace ticketmessagetexts {

/// Whether the message holds markup: a "<" directly followed by an ASCII letter.
[[nodiscard]] bool isHtml(const QString &text);
/// The first letters of the first two words, upper-cased; with one word its first character,
/// with none "?".
[[nodiscard]] QString initials(const QString &name);
/// The author's name, or "Support" or "You" in the user's language when the message has no
/// author.
[[nodiscard]] QString authorName(
    const AppLocalizations &l10n, const QString *name, bool fromSupport);
/// The stamp in `zone`: the clock alone for today, "Yesterday" and the clock for the day
/// before, else the short date of the user's language and the clock (24-hour).
[[nodiscard]] QString stamp(const AppLocalizations &l10n, const QDateTime &moment,
    const QDateTime &now, const QTimeZone &zone);
/// A file name cut to its first 17 characters and "..." when longer than 20.
[[nodiscard]] QString shortFileName(const QString &name);
/// "drawing_tool" reads "Drawing Tool".
[[nodiscard]] QString moduleName(const QString &module);
/// Mar 5, 2024 at 09:07, in `zone`; the month in English in every language.
[[nodiscard]] QString fullDate(const QDateTime &moment, const QTimeZone &zone);

} // namespace ticketmessagetexts
