/*
 * Takes the file out of a parsed form, checks its leading bytes, cleans its name and reads its
 * text through Qt's PDF module. The functions share no state and can be called in any order. The
 * two that refuse throw a validation error keyed by "file".
 */
#include "backend/server/uploaded_pdf.h"

#include "backend/server/json_text.h"
#include "backend/server/multipart.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

const FormPart &uploadedFile(const Request &request)
{
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"file" && part.fileName && !part.data.isEmpty())
                return part;
        }
    }
    throw ApiError::validation({ { "file", "Choose a file to read." } });
}

bool looksLikePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

QString confinedPdfName(const QString &given)
{
    constexpr qsizetype kLongest = 255;
    QString name = given.mid(std::max(given.lastIndexOf(u'/'), given.lastIndexOf(u'\\')) + 1);
    name.removeIf([](QChar c) {
        const QChar::Category kind = c.category();
        return kind == QChar::Other_Control || kind == QChar::Other_Format
            || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph;
    });
    name = name.trimmed();
    // The ending is taken off here and put back at the end, so "a.PDF" becomes "a.pdf" and the 255
    // characters include it. For "..pdf" the dot left over goes too, which gives "document.pdf".
    if (name.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        name.chop(4);
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    return (name.isEmpty() ? u"document"_s : name.left(kLongest - 4)) + u".pdf"_s;
}

QString uploadedPdfText(const QByteArray &bytes)
{
    // Declared before the document, so that it outlives the document reading from it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready)
        throw ApiError::validation({ { "file", "The PDF could not be read." } });
    QStringList pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages.append(document.getAllText(page).text());
    return pages.join(u'\n');
}

} // namespace backend
