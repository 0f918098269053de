#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>
#include <QString>

namespace backend {

/// The `file` part of an uploaded form; refuses (422) a form without one.
const FormPart &uploadedFile(const Request &request);
/// Whether `bytes` begin as a PDF document does.
bool looksLikePdf(const QByteArray &bytes);
/// The name a shared PDF is kept and mailed under: the last part of the path given, without
/// control characters, line breaks or leading dots, ending in `.pdf` ("document.pdf" when
/// nothing is left), so that no name of the client's making climbs out of where it is put.
QString confinedPdfName(const QString &given);
/// The text layer of a PDF's pages, one page after another; refuses (422) a document that
/// cannot be read. No OCR runs here: a scanned page gives no text.
QString uploadedPdfText(const QByteArray &bytes);

} // namespace backend
