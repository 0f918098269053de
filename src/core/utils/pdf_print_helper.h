#pragma once

#include <QByteArray>
#include <QString>

/// Opens the print dialog for a finished PDF under `jobName` and prints it on A4 with 2 cm
/// margins; the pages are printed as they are, never laid out again for the printer's paper.
/// Returns when the dialog closes; throws when the bytes are not a readable PDF or printing is
/// not available. Printing lives in the media module, loaded at the first print.
void printPrebuiltPdf(const QByteArray &pdf, const QString &jobName);

/// The media module's printing (Qt PrintSupport and Qt PDF), exported as `torvanel_print_pdf`.
using PrintPrebuiltPdf = void(const QByteArray &pdf, const QString &jobName);
