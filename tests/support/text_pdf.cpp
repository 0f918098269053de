/*
 * Draws the given strings down a PDF page held in memory and returns the bytes.
 */
#include "support/text_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace testsupport {

QByteArray textPdf(const QStringList &lines)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter, then the writer, are destroyed at the end of this block, which completes
        // the PDF, so the buffer is read only after it.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        painter.setFont(font);
        int y = 40;
        for (const QString &line : lines) {
            painter.drawText(30, y, line);
            y += 16;
        }
    }
    return buffer.data();
}

} // namespace testsupport
