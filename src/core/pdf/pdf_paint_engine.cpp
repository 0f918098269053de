/*
 * Turns QPainter's calls into the operators of a PDF page, gathered in `_content` between
 * startPage and finishPage. updateState only stores pen, brush, transform, opacity and clip; the
 * draw methods read them and write what they need. Shapes and pictures each stand in their own q/Q
 * pair, while runs of text share an object that closeText must end before a shape or picture is
 * drawn. openClip goes ahead of their operators, as a changed clip ends that object too. Fonts,
 * pictures and transparencies outlast the page, and resources() lists them for the document.
 */
#include "core/pdf/pdf_paint_engine.h"

#include "core/pdf/pdf_object_writer.h"
#include "core/pdf/pdf_picture.h"
#include "core/pdf/pdf_shaped_text.h"
#include "core/pdf/pdf_text_fonts.h"

#include <QHashFunctions>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

// With the transform features claimed, QPainter hands over shapes in their own coordinates and the
// matrix goes to the page as a cm operator. ConstantOpacity leaves the painter's opacity to the
// engine, which multiplies it into each alpha.
constexpr QPaintEngine::PaintEngineFeatures kFeatures = QPaintEngine::PrimitiveTransform
    | QPaintEngine::PatternTransform | QPaintEngine::PixmapTransform | QPaintEngine::PainterPaths
    | QPaintEngine::ConstantOpacity | QPaintEngine::AlphaBlend | QPaintEngine::Antialiasing;

// Justified text stretches its spaces; a smaller difference from the natural width is the
// kerning the layout applied, spread over every glyph.
constexpr double kStretchedBy = 0.02;
// Closer than this, in points, two glyphs are on one baseline and one follows the other's pen.
constexpr double kSameBaseline = 1e-4;

// Three decimals, so that alphas a hair apart give the same key in `_alphas`: 128/255 becomes
// 0.502.
QByteArray colourNumber(double value)
{
    return number(std::round(value * 1000) / 1000);
}

bool isIdentity(const QTransform &transform)
{
    return transform.type() == QTransform::TxNone;
}

// Characters a layout places but draws nothing for; printable ASCII is none of them.
bool drawsNothing(QChar c)
{
    if (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
        return false;
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Glyph codes as a literal string, their bytes as they are but for the three that delimit or
// escape and the carriage return, which a reader would take for a line end.
void appendCodes(QByteArray &out, QByteArrayView codes)
{
    // The codes 00 28 come out as 00 5C 28, the backslash keeping the second byte from opening a
    // nested string. Bytes that need no escape are copied in whole stretches, `plain` marking
    // where the current one starts.
    out.append('(');
    qsizetype plain = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char c = codes.at(i);
        if (c != '(' && c != ')' && c != '\\' && c != '\r')
            continue;
        out.append(codes.sliced(plain, i - plain)).append('\\').append(c == '\r' ? 'r' : c);
        plain = i + 1;
    }
    out.append(codes.sliced(plain)).append(')');
}

// PDF numbers the caps 0 for butt, 1 for round and 2 for square; the joins below are 0 for miter,
// 1 for round and 2 for bevel, so both of Qt's miter joins become 0.
QByteArray capOf(Qt::PenCapStyle cap)
{
    return cap == Qt::RoundCap ? "1" : cap == Qt::SquareCap ? "2" : "0";
}

QByteArray joinOf(Qt::PenJoinStyle join)
{
    return join == Qt::RoundJoin ? "1" : join == Qt::BevelJoin ? "2" : "0";
}

} // namespace

// Both references must outlive the engine; PageDevice declares the writer and the fonts before it,
// so they are built first and destroyed last.
PaintEngine::PaintEngine(ObjectWriter &writer, TextFonts &fonts)
    : QPaintEngine(kFeatures)
    , _writer(writer)
    , _fonts(fonts)
{ }

// No content is written here or in end(): a page's operators begin with startPage and are closed
// by finishPage.
bool PaintEngine::begin(QPaintDevice *)
{
    setActive(true);
    return true;
}

bool PaintEngine::end()
{
    setActive(false);
    return true;
}

void PaintEngine::startPage(QSizeF size)
{
    // PDF counts y upwards from the bottom edge, QPainter downwards from the top. On a page 842
    // points high this matrix takes y = 100 to 842 - 100 = 742.
    _content = "1 0 0 -1 0 " + number(size.height()) + " cm\n";
    _clipOpen = false;
    // A clip set on the page before still holds for the painter, but the new content knows nothing
    // of it, so the first drawing has to write it again.
    _clipDirty = true;
}

QByteArray PaintEngine::finishPage()
{
    // The text object lies inside the clip's q, so it has to end before the Q that closes the
    // clip; the other way round the pairs would cross.
    closeText();
    if (_clipOpen)
        _content.append("Q\n");
    _clipOpen = false;
    _clipDirty = true;
    return std::exchange(_content, {});
}

void PaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        _pen = state.pen();
    if (flags & DirtyBrush)
        _brush = state.brush();
    if (flags & DirtyFont)
        _font = state.font();
    if (flags & DirtyTransform)
        _transform = state.transform();
    if (flags & DirtyOpacity)
        _opacity = state.opacity();
    if (flags & DirtyClipEnabled) {
        _clipEnabled = state.isClipEnabled();
        _clipDirty = true;
    }
    // The clip comes in the coordinates of the transform in force now, so it is mapped at once,
    // after `_transform` was taken above; a later transform then leaves it in place. ReplaceClip
    // drops the paths before it, IntersectClip adds one more, and NoClip leaves none and turns
    // clipping off.
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        const Qt::ClipOperation operation = state.clipOperation();
        QPainterPath path;
        if (flags & DirtyClipPath)
            path = state.clipPath();
        else
            path.addRegion(state.clipRegion());
        if (operation != Qt::IntersectClip)
            _clips.clear();
        if (operation != Qt::NoClip)
            _clips.append(_transform.map(path));
        _clipEnabled = operation != Qt::NoClip;
        _clipDirty = true;
    }
}

// Q brings back the font, colour and spacing from before the object, so `_text` goes back to its
// defaults with it. Keeping the old values would make openText and setSpacing leave out operators
// the next object needs.
void PaintEngine::closeText()
{
    if (!_text.open)
        return;
    _content.append("ET\nQ\n");
    _text = TextState {};
}

// Writes the clip only when something is about to be drawn, so several changes in a row cost one.
// PDF can narrow a clip but never widen it; a new one therefore starts by closing the q of the
// last, which restores the unclipped page.
void PaintEngine::openClip()
{
    if (!_clipDirty)
        return;
    closeText();
    if (_clipOpen)
        _content.append("Q\n");
    _clipOpen = false;
    _clipDirty = false;
    if (!_clipEnabled || _clips.isEmpty())
        return;
    _content.append("q\n");
    for (const QPainterPath &clip : std::as_const(_clips)) {
        // An empty path would give W nothing to work on, while a rectangle without area hides all
        // that follows, as an empty clip does in QPainter.
        if (clip.isEmpty()) {
            _content.append("0 0 0 0 re W n\n");
            continue;
        }
        appendPath(clip);
        // W intersects with the clip so far, so writing the paths in turn leaves their common
        // area; n ends each path without painting it.
        _content.append(clip.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n");
    }
    _clipOpen = true;
}

void PaintEngine::appendNumbers(std::initializer_list<double> values, const char *operation)
{
    for (const double value : values) {
        appendNumber(_content, value);
        _content.append(' ');
    }
    _content.append(operation).append('\n');
}

void PaintEngine::appendPath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            appendNumbers({ element.x, element.y }, "m");
            break;
        case QPainterPath::LineToElement:
            appendNumbers({ element.x, element.y }, "l");
            break;
        // A curve is stored as three elements: this one with the first control point, then two
        // data elements with the second control point and the end. All three go into one c
        // operator, and the loop skips the two already used.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element third = path.elementAt(i + 2);
            appendNumbers({ element.x, element.y, second.x, second.y, third.x, third.y }, "c");
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

// The colour's alpha is not written here, since RG and rg take none; callers pass it to
// appendAlpha.
void PaintEngine::appendColour(const QColor &colour, bool stroking)
{
    const QColor rgb = colour.toRgb();
    const auto channel = [](double value) { return std::round(value * 1000) / 1000; };
    appendNumbers({ channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()) },
        stroking ? "RG" : "rg");
}

void PaintEngine::appendTransform(const QTransform &transform)
{
    if (isIdentity(transform))
        return;
    appendNumbers({ transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                      transform.dx(), transform.dy() },
        "cm");
}

// Must follow a q: fully opaque drawing writes nothing and relies on the state outside that pair
// being opaque. Otherwise each pair of alphas gets one named state for the whole document, so the
// first use of 0.5 and 1 stores "0.5 1" as A1 and later uses write /A1 gs again.
void PaintEngine::appendAlpha(double fill, double stroke)
{
    if (fill >= 1 && stroke >= 1)
        return;
    const QByteArray key = colourNumber(fill) + ' ' + colourNumber(stroke);
    auto found = _alphas.find(key);
    if (found == _alphas.end())
        found = _alphas.insert(key, "A" + QByteArray::number(_alphas.size() + 1));
    _content.append('/').append(*found).append(" gs\n");
}

// Sets the pen's width, ends, corners and dashes; false for no pen.
bool PaintEngine::appendStrokeStyle()
{
    if (_pen.style() == Qt::NoPen || _pen.brush().style() == Qt::NoBrush)
        return false;
    // Qt takes a width of 0 for a hairline, drawn here one unit wide; this width also scales the
    // dashes below.
    const double width = _pen.widthF() > 0 ? _pen.widthF() : 1.0;
    appendColour(_pen.color(), true);
    appendNumbers({ width }, "w");
    _content.append(capOf(_pen.capStyle())).append(" J ");
    _content.append(joinOf(_pen.joinStyle())).append(" j\n");
    // The limit is a ratio of miter length to line width, which PDF does not allow below 1.
    if (_pen.joinStyle() == Qt::MiterJoin || _pen.joinStyle() == Qt::SvgMiterJoin)
        appendNumbers({ std::max(1.0, _pen.miterLimit()) }, "M");
    // Qt measures dashes and their offset in pen widths, PDF in units of length: a pattern of 4 2
    // with a pen 0.5 wide is written as [2 1].
    if (_pen.style() != Qt::SolidLine) {
        _content.append('[');
        const QList<qreal> pattern = _pen.dashPattern();
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (i > 0)
                _content.append(' ');
            appendNumber(_content, pattern.at(i) * width);
        }
        _content.append("] ");
        appendNumbers({ _pen.dashOffset() * width }, "d");
    }
    return true;
}

void PaintEngine::drawPath(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    openClip();
    // openClip ends the text only when the clip has changed, so it is ended here for the other
    // case; path operators may not stand between BT and ET.
    closeText();
    const bool fills = _brush.style() != Qt::NoBrush;
    _content.append("q\n");
    const bool strokes = appendStrokeStyle();
    if (!fills && !strokes) {
        _content.append("Q\n");
        return;
    }
    // A part that is not painted counts as opaque, so its unused alpha adds no further state. A
    // brush of alpha 0.5 under an opacity of 0.5 fills with 0.25.
    appendAlpha(fills ? _brush.color().alphaF() * _opacity : 1,
        strokes ? _pen.color().alphaF() * _opacity : 1);
    if (fills)
        appendColour(_brush.color(), false);
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    if (strokes && _pen.isCosmetic() && !isIdentity(_transform)) {
        // A cosmetic pen keeps its width on the page: the stroke follows the path mapped there,
        // the fill keeps the transform.
        if (fills) {
            // The inner pair takes the transform back before the stroke, whose path is already
            // mapped; without it the path would be transformed twice and the width scaled.
            _content.append("q\n");
            appendTransform(_transform);
            appendPath(path);
            _content.append(evenOdd ? "f*\nQ\n" : "f\nQ\n");
        }
        appendPath(_transform.map(path));
        _content.append("S\nQ\n");
        return;
    }
    // The matrix is in force when the stroke is painted, so the pen's width scales along with the
    // path.
    appendTransform(_transform);
    appendPath(path);
    if (fills && strokes)
        _content.append(evenOdd ? "B*\n" : "B\n");
    else if (fills)
        _content.append(evenOdd ? "f*\n" : "f\n");
    else
        _content.append("S\n");
    _content.append("Q\n");
}

// Fewer than two points draw nothing. Winding mode fills by the winding rule, the other modes by
// odd-even.
void PaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath path;
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode != PolylineMode) {
        path.closeSubpath();
        drawPath(path);
        return;
    }
    // An open line has no inside to fill, yet drawPath would close and fill it with the current
    // brush. The brush is put back afterwards because updateState sends it again only when it
    // changes.
    const QBrush brush = std::exchange(_brush, QBrush());
    drawPath(path);
    _brush = brush;
}

void PaintEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source)
{
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
}

// Gives the object number of a picture, writing it to the file at its first use. The cache key
// finds the same QImage without touching its bytes; failing that, the content key finds an equal
// picture held in another QImage.
int PaintEngine::pictureFor(const QImage &image)
{
    const auto byKey = _picturesByKey.constFind(image.cacheKey());
    if (byKey != _picturesByKey.constEnd())
        return *byKey;
    // The same picture decoded again for another page is still one image in the file. Two hashes
    // of differing seeds make a key no two pictures of one document share.
    const QByteArray jpeg = jpegSourceOf(image);
    // A picture made by pictureFromJpeg has only plain grey pixels, so two photos of one size
    // would look alike; their JPEG bytes tell them apart.
    const QByteArrayView bytes = jpeg.isEmpty()
        ? QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
        : QByteArrayView(jpeg);
    // Size and format are part of the key because equal bytes can mean different pictures, such as
    // 2 x 8 and 4 x 4 grey pixels; the "j" sets JPEG bytes apart from pixels.
    const QByteArray content = QByteArray::number(qHashBits(bytes.data(), size_t(bytes.size()), 1))
        + ':' + QByteArray::number(qHashBits(bytes.data(), size_t(bytes.size()), 2)) + ':'
        + QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':'
        + QByteArray::number(int(image.format())) + (jpeg.isEmpty() ? "" : "j");
    // value() gives 0 for an unknown key, which no picture has, as PDF keeps object number 0 for
    // itself.
    int id = _picturesByContent.value(content);
    if (id == 0) {
        id = writePicture(_writer, image);
        _picturesByContent.insert(content, id);
    }
    _picturesByKey.insert(image.cacheKey(), id);
    return id;
}

void PaintEngine::drawImage(
    const QRectF &rect, const QImage &image, const QRectF &source, Qt::ImageConversionFlags)
{
    if (image.isNull() || rect.isEmpty())
        return;
    QImage drawn = image;
    if (!source.contains(QRectF(image.rect()))) {
        // Part of a picture: cut from its full size, without the bytes of the whole.
        const QImage full = fullPicture(image);
        const double scale = double(full.width()) / image.width();
        const QRectF part(source.left() * scale, source.top() * scale, source.width() * scale,
            source.height() * scale);
        drawn = full.copy(part.toAlignedRect().intersected(full.rect()));
        // With the text left on the cut, pictureFor would take its key from the whole photo's
        // bytes.
        forgetJpegSource(drawn);
    }
    if (drawn.isNull())
        return;
    const int id = pictureFor(drawn);
    openClip();
    closeText();
    _content.append("q\n");
    appendAlpha(_opacity, 1);
    appendTransform(_transform);
    // PDF draws a picture into the unit square with its top at y = 1, and the page is flipped,
    // hence the negative height. A rectangle at 10, 20 of 100 x 50 gives 100 0 0 -50 10 70, which
    // takes the top left corner 0, 1 to 10, 20.
    appendNumbers({ rect.width(), 0, 0, -rect.height(), rect.left(), rect.bottom() }, "cm");
    _content.append("/Im").append(QByteArray::number(id)).append(" Do\nQ\n");
}

// Picks one of three ways to draw a run: glyph codes of an embedded font, shaping the text again,
// or outlines.
void PaintEngine::drawTextItem(const QPointF &point, const QTextItem &item)
{
    QString text = item.text();
    // Printable ASCII, the common case, is left as it is without a look at each character's
    // category.
    if (std::any_of(text.cbegin(), text.cend(),
            [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; })) {
        text.replace(u'\t', u' ');
        text.removeIf(drawsNothing);
    }
    if (text.isEmpty())
        return;
    const QFont font = item.font();
    // A font set in pixels reports a point size of -1, so its pixel size is taken.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize());
    // Right-to-left text, and text the face lacks glyphs for (another script, set in the
    // face the layout fell back to), is shaped again to find its glyphs.
    const bool rightToLeft = item.renderFlags().testFlag(QTextItem::RightToLeft);
    const EncodedText encoded = rightToLeft ? EncodedText {} : _fonts.encode(font, text);
    if (rightToLeft || (encoded.font >= 0 && encoded.missing > 0)) {
        // Starts from the item's own text, since the joiners and direction marks removed above can
        // change which glyphs shaping picks.
        QString shaped = item.text();
        shaped.replace(u'\t', u' ');
        drawShapedText(point, shaped, font, size, rightToLeft);
        return;
    }
    if (encoded.font < 0 || encoded.codes.isEmpty()) {
        drawOutlines(point, text, font);
        return;
    }
    // The advance is in units of the font size. With an advance of 5 at size 12 the run is 60 wide
    // by nature; an item 66 wide leaves 6 extra, above the limit of 1.2, so with spaces in it the
    // run counts as justified.
    const double natural = encoded.advance * size;
    const qsizetype glyphs = encoded.glyphCount();
    const int spaceCount = encoded.spaces;
    const double extra = item.width() - natural;
    const bool justified = spaceCount > 0 && extra > kStretchedBy * natural;

    // openText has to come first: it may end the current object, and with that forget the line
    // start and spacing the next two calls compare against.
    openText(encoded.font, size);
    appendLineStart(point);
    const qsizetype gaps = glyphs - 1;
    // A small difference is shared among the gaps: 0.9 over 10 glyphs gives 0.1 for each of 9
    // gaps. Justified text gets 0, which also clears what an earlier run left.
    setSpacing(!justified && gaps > 0 && std::abs(extra) > 0.01 ? extra / double(gaps) : 0.0);
    // TJ subtracts its numbers from the pen's position, so a negative one widens. An extra of 6
    // over 3 spaces at size 12 gives -166.67, that is 2 points for each space.
    if (justified) {
        // Each space widened by its share, in thousandths of the font size.
        const double widen = -extra / spaceCount / size * 1000;
        _content.append('[');
        // Glyphs go one a character, a surrogate pair making one.
        qsizetype from = 0;
        qsizetype glyph = 0;
        for (qsizetype at = 0; at < text.size(); ++at, ++glyph) {
            // The low surrogate is stepped over so that `glyph` stays in step with the codes, two
            // bytes each. A space ends a piece and belongs to it: in "a b" the first piece is
            // glyphs 0 and 1, bytes 0 to 3. A space at the very end gets no number, as no glyph
            // follows it to be moved.
            if (text.at(at).isHighSurrogate() && at + 1 < text.size())
                ++at;
            else if (text.at(at) == u' ' && glyph + 1 < glyphs) {
                appendCodes(_content,
                    QByteArrayView(encoded.codes).sliced(from * 2, (glyph + 1 - from) * 2));
                appendNumber(_content, widen);
                from = glyph + 1;
            }
        }
        appendCodes(_content, QByteArrayView(encoded.codes).sliced(from * 2));
        _content.append("]TJ\n");
    } else {
        appendCodes(_content, encoded.codes);
        _content.append("Tj\n");
    }
}

// A face that cannot be embedded is drawn as outlines.
void PaintEngine::drawOutlines(const QPointF &point, const QString &text, const QFont &font)
{
    QPainterPath outline;
    outline.addText(point, font, text);
    fillOutline(outline);
}

// Letters take the pen's colour but are filled, so the pen's brush stands in for the brush and no
// pen strokes the edges. Both are restored for the drawing after.
void PaintEngine::fillOutline(const QPainterPath &outline)
{
    const QBrush brush = std::exchange(_brush, _pen.brush());
    const QPen pen = std::exchange(_pen, QPen(Qt::NoPen));
    drawPath(outline);
    _brush = brush;
    _pen = pen;
}

// Runs of text one after the other share one text object while their transform, and their
// transparency, stay the same.
void PaintEngine::openText(int font, double size)
{
    // Comes before the checks on `_text`, because a changed clip closes the text object and resets
    // it.
    openClip();
    const double alpha = _pen.color().alphaF() * _opacity;
    if (_text.open && (_text.transform != _transform || _text.alpha != alpha))
        closeText();
    if (!_text.open) {
        _content.append("q\n");
        appendAlpha(alpha, 1);
        appendTransform(_transform);
        _content.append("BT\n");
        _text.open = true;
        _text.transform = _transform;
        _text.alpha = alpha;
    }
    // A fresh object has font -1 and no colour, so both are written at its start; later runs write
    // only what differs.
    if (_text.font != font || _text.size != size) {
        _content.append('/').append(_fonts.resourceName(font)).append(' ');
        appendNumbers({ size }, "Tf");
        _text.font = font;
        _text.size = size;
    }
    // Only the colour is compared here; a change of alpha has already started a new object above.
    const QRgb colour = _pen.color().rgb();
    if (!_text.colour || *_text.colour != colour) {
        appendColour(_pen.color(), false);
        _text.colour = colour;
    }
}

void PaintEngine::setSpacing(double spacing)
{
    if (spacing == _text.spacing)
        return;
    appendNumbers({ spacing }, "Tc");
    _text.spacing = spacing;
}

// Draws text glyph by glyph from the positions shaping gave, each run in its own font. A run whose
// font cannot be encoded is filled as outlines at the same positions, the other runs staying text.
void PaintEngine::drawShapedText(
    const QPointF &point, const QString &text, const QFont &font, double size, bool rightToLeft)
{
    const ShapedText shaped = shapeText(text, font, paintDevice(), rightToLeft);
    for (const ShapedRun &run : shaped.runs) {
        const EncodedText encoded = _fonts.encodeGlyphs(run.font, run.glyphs, run.readsAs);
        if (encoded.font < 0) {
            QPainterPath outline;
            for (qsizetype i = 0; i < run.glyphs.size(); ++i)
                outline.addPath(run.font.pathForGlyph(run.glyphs.at(i))
                                    .translated(point + run.positions.at(i)));
            fillOutline(outline);
            continue;
        }
        openText(encoded.font, size);
        // Character spacing left by an earlier run would add to every glyph, on top of the
        // distances worked out below.
        setSpacing(0);
        // Glyphs on one baseline go in one array, each placed by its distance from where the
        // one before it left the pen; a glyph off the baseline (a raised mark) starts anew.
        QByteArray pending;
        // Empty until the first glyph is placed, which is also how the code below knows whether an
        // array is open.
        std::optional<QPointF> pen;
        const auto flush = [this, &pending] {
            if (!pending.isEmpty())
                appendCodes(_content, pending);
            pending.clear();
        };
        for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
            const QPointF at = point + run.positions.at(i);
            const QByteArrayView code = QByteArrayView(encoded.codes).sliced(i * 2, 2);
            if (!pen || std::abs(at.y() - pen->y()) > kSameBaseline) {
                if (pen) {
                    flush();
                    _content.append("]TJ\n");
                }
                appendLineStart(at);
                _content.append('[');
            } else if (const double gap = at.x() - pen->x(); std::abs(gap) > kSameBaseline) {
                // The codes gathered so far belong before the number, which moves only what
                // follows. A glyph 0.6 to the right of the pen at size 12 gives -50.
                flush();
                appendNumber(_content, -gap / size * 1000);
            }
            pending.append(code);
            // Where a reader's pen stands after this glyph, by the font's own advance; the next
            // glyph is measured from here.
            pen = QPointF(at.x() + encoded.glyphAdvances.at(i) * size, at.y());
        }
        if (pen) {
            flush();
            _content.append("]TJ\n");
        }
    }
}

// Needs an open text object. Td counts from the start of the last line, not from its end, so
// `_text.line` holds that start.
void PaintEngine::appendLineStart(QPointF point)
{
    // Positions as written, in ten-thousandths: a line after the first in a text object moves
    // from the one before by exactly the difference of what both would have written.
    const TextState::Position at { std::llround(point.x() * 10000),
        std::llround(point.y() * 10000) };
    if (_text.line) {
        // The text matrix flips y, so a move down the page is a negative one in text space.
        appendNumbers(
            { double(at.x - _text.line->x) / 10000, double(_text.line->y - at.y) / 10000 }, "Td");
    } else {
        // The -1 undoes the page's flip for the glyphs, which would otherwise stand on their
        // heads.
        appendNumbers({ 1, 0, 0, -1, double(at.x) / 10000, double(at.y) / 10000 }, "Tm");
    }
    _text.line = at;
}

// Complete only after the last page is drawn, since drawing adds to the fonts, pictures and alphas
// listed here. Names must match those in the content: picture object 7 is /Im7 here and in
// drawImage.
QByteArray PaintEngine::resources() const
{
    QByteArray out("<</ProcSet[/PDF/Text/ImageB/ImageC]");
    if (_fonts.count() > 0) {
        out.append("/Font<<");
        for (int i = 0; i < _fonts.count(); ++i) {
            out.append('/').append(_fonts.resourceName(i)).append(' ');
            out.append(QByteArray::number(_fonts.objectOf(i))).append(" 0 R");
        }
        out.append(">>");
    }
    QList<int> pictures = _picturesByContent.values();
    if (!pictures.isEmpty()) {
        // A QHash keeps no dependable order, so the numbers are sorted for a steady listing.
        std::sort(pictures.begin(), pictures.end());
        out.append("/XObject<<");
        for (const int id : pictures)
            out.append("/Im")
                .append(QByteArray::number(id))
                .append(' ')
                .append(QByteArray::number(id) + " 0 R");
        out.append(">>");
    }
    if (!_alphas.isEmpty()) {
        out.append("/ExtGState<<");
        for (auto it = _alphas.constBegin(); it != _alphas.constEnd(); ++it) {
            // The key holds the two numbers ready to write: "0.5 1" becomes /ca 0.5 for fills and
            // /CA 1 for strokes.
            const QList<QByteArray> values = it.key().split(' ');
            out.append('/').append(it.value()).append("<</ca ").append(values.at(0));
            out.append("/CA ").append(values.at(1)).append(">>");
        }
        out.append(">>");
    }
    out.append(">>");
    return out;
}

} // namespace pdf
