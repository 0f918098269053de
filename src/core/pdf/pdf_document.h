#pragma once

#include "core/pdf/pdf_block.h"
#include "core/utils/pdf_fonts.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

namespace pdf {

/// The page a header or footer is drawn for: its number in the whole document (from 1) and
/// the document's page count, known from a measuring pass before anything is drawn.
struct PageInfo {
    int pageNumber = 1;
    int pageCount = 1;
};

struct PageFormat {
    QSizeF size; // points
    double margin = 40;

    static PageFormat a4(double margin = 40);
    static PageFormat letter(double margin = 40);
};

/// Content that flows over as many pages as it needs, breaking between its blocks, with a header
/// and a footer repeated on each of its pages. A block taller than a page breaks inside where it
/// can (text between words, columns between children, boxes inside their content); one that
/// cannot gets a page of its own and is cut at the page's end.
struct Section {
    PageFormat format;
    std::function<BlockPtr(const PageInfo &)> header;
    std::function<BlockPtr(const PageInfo &)> footer;
    QList<BlockPtr> content;
};

/// A PDF document of sections, written to bytes in one go.
class Document {
public:
    explicit Document(PdfTheme theme);

    void addSection(Section section);
    /// The title readers show for the document.
    void setTitle(QString title) { _title = std::move(title); }
    /// Who the document is by (a company's name), in its XMP metadata with the title.
    void setAuthor(QString author) { _author = std::move(author); }
    /// Lays out every section, then draws each page; `betweenPages` runs after each page.
    [[nodiscard]] QByteArray write(const std::function<void()> &betweenPages = {});
    /// Pages of the last write.
    [[nodiscard]] int pageCount() const { return _pageCount; }

private:
    PdfTheme _theme;
    QString _title;
    QString _author;
    QList<Section> _sections;
    int _pageCount = 0;
};

} // namespace pdf
