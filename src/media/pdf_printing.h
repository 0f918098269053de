#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

/// Names the job and sets A4 with 2 cm margins.
void preparePdfPrinter(QPrinter &printer, const QString &jobName);

/// Prints every page of `pdf` on `printer`, already set up for the job; throws when the bytes
/// are not a readable PDF or the printer cannot start.
void printPdfPages(const QByteArray &pdf, QPrinter &printer);
