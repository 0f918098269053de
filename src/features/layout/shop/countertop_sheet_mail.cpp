/*
 * Writes the mail that goes with a countertop sheet: its subject, a plain text message and the
 * HTML form of a message. countertopSheetMessage parts its paragraphs with blank lines, and
 * countertopSheetHtml relies on such lines to find them again.
 */
#include "features/layout/shop/countertop_sheet_mail.h"

#include "features/layout/shop/countertop_sheet.h"
#include "features/layout/shop/sheet_drawing_pen.h"
#include "l10n/texts/countertop_sheet.h"

#include "template_text/qstring_text.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace layout {

QString countertopSheetSubject(const QString &title, const AppLocalizations &l10n)
{
    return title.isEmpty() ? texts::ctsTitle(l10n) : texts::ctsMailSubject(l10n, title);
}

QString countertopSheetMessage(
    const CountertopSheet &sheet, const CountertopMailSender &sender, const AppLocalizations &l10n)
{
    QStringList job;
    for (const QString &part : { sender.title, sender.address.trimmed() })
        if (!part.isEmpty())
            job.append(part);
    const qsizetype pieces = sheet.pieces.size();
    // The takeoff's square feet are turned into square inches for sheetArea: 40 becomes 5760.
    const QString area = sheetArea(sheet.takeoff.sqFt() * 144, l10n);
    const QString attached = job.isEmpty()
        ? texts::ctsMailAttached(l10n, pieces, area)
        : texts::ctsMailAttachedFor(l10n, job.join(u", "_s), pieces, area);
    QString signature = texts::ctsMailThanks(l10n);
    for (const std::optional<QString> &line : { sender.userName, sender.companyName })
        if (line && !line->isEmpty())
            signature += u'\n' + *line;
    return QStringList { texts::ctsMailGreeting(l10n), attached, texts::ctsMailAsk(l10n),
        signature }
        .join(u"\n\n"_s);
}

QString countertopSheetHtml(const QString &message)
{
    // Several blank lines in a row, even with spaces in them, form one break.
    static const QRegularExpression paragraphBreak(u"\\n\\s*\\n"_s);
    QString html;
    // Escaping comes before the line break tags are put in, or they would be escaped too and show
    // as text.
    for (const QString &paragraph : message.trimmed().split(paragraphBreak))
        html += u"<p>"_s + templatetext::escapedHtml(paragraph.trimmed()).replace(u'\n', u"<br>"_s)
            + u"</p>"_s;
    return html;
}

} // namespace layout
