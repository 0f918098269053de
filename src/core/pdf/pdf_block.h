#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;
struct PdfTheme;

namespace pdf {

class SizedFaces;

/// What laying out and painting need: the device whose font metrics count and the faces.
struct Canvas {
    QPaintDevice *device = nullptr;
    const PdfTheme *theme = nullptr;
    QPainter *painter = nullptr; // set while painting only
    SizedFaces *faces = nullptr; // the faces made for the device, kept for a document's write
};

/// One piece of a PDF page: it knows its height for a width and paints itself into a rectangle.
class Block;
using BlockPtr = std::shared_ptr<const Block>;

/// A block broken at a page's end: what fits on the page and what goes on to the next.
struct BlockSplit {
    BlockPtr head;
    BlockPtr tail;
};

class Block {
public:
    virtual ~Block() = default;
    [[nodiscard]] virtual double height(const Canvas &canvas, double width) const = 0;
    /// The width it needs on one line; rows use it for children sized to their content.
    [[nodiscard]] virtual double naturalWidth(const Canvas &canvas) const = 0;
    virtual void paint(const Canvas &canvas, const QRectF &rect) const = 0;
    /// A gap that a page break swallows.
    [[nodiscard]] virtual bool isGap() const { return false; }
    /// Breaks the block so that its head is at most `room` high, for a block taller than what
    /// is left of a page; none when it cannot break there (the default).
    [[nodiscard]] virtual std::optional<BlockSplit> split(
        const Canvas & /*canvas*/, double /*width*/, double /*room*/) const
    {
        return std::nullopt;
    }
};

} // namespace pdf
