/*
 * Writes a complete single-page PDF by hand, as bytes. `jobHeaderPdf` turns the lines into a
 * drawing stream, wraps it in five numbered objects and closes with a table of their byte offsets,
 * so nothing may be inserted before an object once its offset is noted.
 */
#include "backend/projects/job_header_pdf.h"

#include <vector>

namespace backend {

namespace {

constexpr int kTop = 800;
constexpr int kLineHeight = 20;

QByteArray pdfText(const QString &line)
{
    QByteArray escaped;
    for (const QChar c : line) {
        // The font is declared with a one-byte encoding, so each character must become exactly one
        // byte; control characters are replaced too.
        const char latin = c.unicode() < 256 && c.isPrint() ? char(c.unicode()) : '?';
        if (latin == '(' || latin == ')' || latin == '\\')
            escaped.append('\\');
        escaped.append(latin);
    }
    return escaped;
}

QByteArray pageContent(const QStringList &lines)
{
    QByteArray content = "BT /F1 14 Tf 56 " + QByteArray::number(kTop) + " Td\n";
    // Each Td moves relative to the start of the previous line, so the baselines run 800, 780, 760
    // and so on.
    for (const QString &line : lines)
        content += "(" + pdfText(line) + ") Tj 0 -" + QByteArray::number(kLineHeight) + " Td\n";
    content += "ET\n";
    return content;
}

} // namespace

QByteArray jobHeaderPdf(const QStringList &lines)
{
    const QByteArray content = pageContent(lines);
    // References such as "4 0 R" are positions in this list counted from 1, so reordering it means
    // renumbering them. Length counts the content's bytes, its last newline included.
    const std::vector<QByteArray> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
            + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(index + 1)) + " 0 obj\n" + objects[index]
            + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size() + 1)) + "\n";
    // Entries must be exactly 20 bytes long, hence the space before each newline. Object 0 is the
    // customary free entry; object 1 starts after the 9-byte header, giving 0000000009.
    pdf += "0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size() + 1))
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace backend
