#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>
#include <QString>

namespace backend {

/// The `file` part of an uploaded form; refuses (422) a form without one.
const FormPart &uploadedFile(const Request &request);
/// Whether `bytes` begin as a PDF document does.
bool looksLikePdf(const QByteArray &bytes);
/// The text layer of a PDF's pages, one page after another; refuses (422) a document that
/// cannot be read. No OCR runs here: a scanned page gives no text.
QString uploadedPdfText(const QByteArray &bytes);

} // namespace backend
