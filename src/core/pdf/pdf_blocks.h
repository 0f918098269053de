#pragma once

#include "core/pdf/pdf_block.h"
#include "core/utils/pdf_fonts.h"
#include "core/utils/pdf_image.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The building blocks of PDF pages: text, rows, columns, boxes, rules, gaps, pictures and QR
// codes. Sizes are in points.
namespace pdf {

enum class Face { regular, bold, italic, boldItalic };

struct TextStyle {
    double size = 10;
    Face face = Face::regular;
    QColor color = QColor(0x21, 0x21, 0x21);
    Qt::Alignment align = Qt::AlignLeft;
    bool justify = false;
    std::optional<PdfFamily> family; // none: the document's
};

/// The theme's faces at the sizes a document's text asks for, each made for the device once: every
/// measure and draw at a size then shares one font, whose glyph engine is looked up once.
class SizedFaces {
public:
    SizedFaces(const PdfTheme &theme, const QPaintDevice *device);

    [[nodiscard]] const QFont &font(PdfFamily family, Face face, double size);

private:
    const PdfTheme &_theme;
    const QPaintDevice *_device;
    QHash<std::pair<int, double>, QFont> _fonts; // by family and face, and size
};

/// Wrapped text; an empty text takes one line's height.
BlockPtr text(const QString &content, const TextStyle &style = {});

/// How a row's child is sized across: by the free width it shares, fixed, or by its content.
struct RowItem {
    enum class Sizing { flex, fixed, natural };
    BlockPtr block;
    Sizing sizing = Sizing::flex;
    double width = 0; // fixed width
    int flex = 1; // share of the free width
};

RowItem flex(BlockPtr block, int share = 1);
RowItem fixed(BlockPtr block, double width);
RowItem natural(BlockPtr block);

/// Children side by side, `spacing` apart, aligned on the cross axis.
BlockPtr row(QList<RowItem> items, double spacing = 0, Qt::Alignment align = Qt::AlignTop);
/// Children one under the other, `spacing` apart.
BlockPtr column(QList<BlockPtr> children, double spacing = 0);

struct BoxStyle {
    double padding = 0;
    std::optional<QColor> fill;
    std::optional<QColor> border;
    double borderWidth = 0.5;
    double radius = 0;
    std::optional<double> width; // none: the whole width
    Qt::Alignment align = Qt::AlignLeft; // where a narrower box sits
    std::optional<QColor> topRule; // a rule along the top edge only
    bool hug = false; // as wide as its content, at most the width
};

/// A child inside padding, fill and border.
BlockPtr box(BlockPtr child, const BoxStyle &style);
/// A horizontal line.
BlockPtr rule(const QColor &color, double thickness = 0.5);
/// Empty space; at the top of a page it is dropped.
BlockPtr gap(double height);
/// A picture fitted whole and centred in a box of the size given (0: the width available,
/// keeping the picture's proportions).
BlockPtr picture(const PdfImage &image, double width, double height);
/// A square QR code of the text; nothing when it cannot be encoded.
BlockPtr qrCode(const QString &content, double size);
/// A filled square.
BlockPtr swatch(const QColor &color, double size);

} // namespace pdf
