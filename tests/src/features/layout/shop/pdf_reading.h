/*
 * Writes PDF bytes to a temporary file, runs qpdf, pdfinfo and pdftotext on it, and gathers their
 * output into one struct for tests to compare. The three programs must be installed where the
 * tests run.
 */
#pragma once

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

namespace layout::testing_support {

// What qpdf and poppler, outside readers, make of a written PDF.
struct PdfReading {
    // Stays -1 until qpdf has run; 0 means it found neither errors nor warnings.
    int checkExit = -1;
    int pages = 0;
    QString pageSize; // "612 x 792 pts (letter)"
    QString title;
    QString text;
    QString metadata; // the XMP packet
};

inline PdfReading readPdf(const QByteArray &bytes)
{
    // Has to outlive the program runs below, which read the file by its path.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(QStringLiteral("document.pdf"), bytes);
    PdfReading reading;
    reading.checkExit
        = testsupport::runProgram(QStringLiteral("qpdf"), { QStringLiteral("--check"), path })
              .exitCode;
    const QString info = testsupport::runProgram(QStringLiteral("pdfinfo"), { path }).out;
    // If pdfinfo prints no such line, the capture is empty and the count becomes 0.
    reading.pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    reading.pageSize = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)"))
                           .match(info)
                           .captured(1)
                           .trimmed();
    reading.title = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]+)"))
                        .match(info)
                        .captured(1)
                        .trimmed();
    // With -meta, pdfinfo prints the metadata instead of its summary, hence the second run.
    reading.metadata
        = testsupport::runProgram(QStringLiteral("pdfinfo"), { QStringLiteral("-meta"), path }).out;
    reading.text = testsupport::runProgram(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
                       .out;
    return reading;
}

} // namespace layout::testing_support
