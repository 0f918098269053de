#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

/// Opens the print dialog for a finished PDF under `jobName` and prints it on A4 with 2 cm
/// margins; the pages are printed as they are, never laid out again for the printer's paper.
/// Returns when the dialog closes; throws when the bytes are not a readable PDF.
void printPrebuiltPdf(const QByteArray &pdf, const QString &jobName);

/// Names the job and sets A4 with 2 cm margins.
void preparePdfPrinter(QPrinter &printer, const QString &jobName);

/// Prints every page of `pdf` on `printer`, already set up for the job.
void printPdfPages(const QByteArray &pdf, QPrinter &printer);
