#pragma once

#include <QString>

namespace bench {

/// What the outside PDF tools make of a file: qpdf's structural check (its exit code and last
/// line) and pdffonts' table (every font embedded, subset and with a Unicode map).
struct PdfVerdict {
    bool qpdfClean = false;
    QString qpdfSays;
    int fonts = 0;
    int fontsNotEmbeddedSubsetMapped = 0;
};

PdfVerdict checkPdf(const QString &path);

/// Prints the verdict on one line under `name`.
void printVerdict(const char *name, const PdfVerdict &verdict);

} // namespace bench
