#include "backend/server/uploaded_pdf.h"

#include "backend/server/json_text.h"
#include "backend/server/multipart.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringList>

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

QString uploadedPdfText(const QByteArray &bytes)
{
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
