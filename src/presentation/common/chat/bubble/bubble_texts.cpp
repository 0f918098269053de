/*
 * Builds the short strings a chat bubble shows: file sizes, lengths, message text with mentions in
 * bold and one-line previews of quoted messages. The functions are independent of each other and
 * keep no state beyond one compiled pattern.
 */
#include "presentation/common/chat/bubble/bubble_texts.h"

#include "template_text/qstring_text.h"

#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/order_payment_plan_report_texts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bubbletexts {

QString fileSize(qint64 bytes)
{
    constexpr qint64 kKilo = 1024;
    constexpr qint64 kMega = 1024 * 1024;
    if (bytes < kKilo)
        return QString::number(bytes) + u" B"_s;
    // The unit is chosen before rounding: 1536 gives "1.5 KB", and 1048575, one byte short of a
    // megabyte, gives "1024.0 KB".
    if (bytes < kMega)
        return QString::number(double(bytes) / kKilo, 'f', 1) + u" KB"_s;
    return QString::number(double(bytes) / kMega, 'f', 1) + u" MB"_s;
}

QString duration(qint64 milliseconds)
{
    // Negative lengths count as zero and part seconds are dropped. 3725000 ms is 3725 s, shown as
    // "02:05" because whole hours are left out.
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    return u"%1:%2"_s.arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString mentionMarkup(const QString &content)
{
    // Combining marks are allowed beside letters, so a name with decomposed accents is not cut
    // short.
    static const QRegularExpression kMention(u"@[\\p{L}\\p{M}]+(?:\\s[\\p{L}\\p{M}]+)*"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    // Kept as typed: runs of spaces and leading blanks are not folded into one.
    QString markup = u"<span style=\"white-space:pre-wrap\">"_s;
    qsizetype from = 0;
    auto plain = [](const QString &text) {
        // Escaping comes first; in the other order the inserted line breaks would be escaped as
        // well.
        return templatetext::escapedHtml(text).replace(u'\n', u"<br>"_s);
    };
    // Walks the matches and escapes the text piece by piece, so the bold tags survive. "Hi @Ana,
    // ok" becomes "Hi ", a bold "@Ana" and ", ok".
    for (auto it = kMention.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        markup += plain(content.mid(from, match.capturedStart() - from));
        markup += u"<b>"_s + plain(match.captured()) + u"</b>"_s;
        from = match.capturedEnd();
    }
    markup += plain(content.mid(from));
    return markup + u"</span>"_s;
}

// Without translations the kinds are named in English. A type other than these three gives the
// content unchanged, even when it is empty.
QString quotePreview(const RepliedMessage &quoted, const std::optional<AppLocalizations> &l10n)
{
    if (quoted.type == u"image"_s)
        return u"📷 "_s + (l10n ? texts::photo(*l10n) : u"Photo"_s);
    if (quoted.type == u"audio"_s)
        return u"🎵 "_s + (l10n ? texts::audioMessage(*l10n) : u"Audio"_s);
    if (quoted.type == u"file"_s)
        return u"📎 "_s + (l10n ? texts::file(*l10n) : u"File"_s);
    return quoted.content;
}

} // namespace bubbletexts
