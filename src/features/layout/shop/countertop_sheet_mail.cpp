#include "features/layout/shop/countertop_sheet_mail.h"

#include "template_text/qstring_text.h"

#include "features/layout/shop/countertop_sheet.h"
#include "features/layout/shop/sheet_drawing_pen.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace layout {

QString countertopSheetSubject(const QString &title)
{
    return title.isEmpty() ? u"Countertop sheet"_s : u"Countertop sheet – "_s + title;
}

QString countertopSheetMessage(const CountertopSheet &sheet, const CountertopMailSender &sender)
{
    QStringList job;
    for (const QString &part : { sender.title, sender.address.trimmed() })
        if (!part.isEmpty())
            job.append(part);
    const qsizetype pieces = sheet.pieces.size();
    QString attached = u"Attached is the countertop fabrication sheet"_s;
    if (!job.isEmpty())
        attached += u" for "_s + job.join(u", "_s);
    attached += u": "_s + QString::number(pieces) + (pieces == 1 ? u" piece, "_s : u" pieces, "_s)
        + sheetArea(sheet.takeoff.sqFt() * 144) + u'.';
    QString signature = u"Thank you,"_s;
    for (const std::optional<QString> &line : { sender.userName, sender.companyName })
        if (line && !line->isEmpty())
            signature += u'\n' + *line;
    return QStringList { u"Hi,"_s, attached,
        u"Please let me know if you need anything else to quote or template it."_s, signature }
        .join(u"\n\n"_s);
}

QString countertopSheetHtml(const QString &message)
{
    static const QRegularExpression paragraphBreak(u"\\n\\s*\\n"_s);
    QString html;
    for (const QString &paragraph : message.trimmed().split(paragraphBreak))
        html += u"<p>"_s + templatetext::escapedHtml(paragraph.trimmed()).replace(u'\n', u"<br>"_s)
            + u"</p>"_s;
    return html;
}

} // namespace layout
