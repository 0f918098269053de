/*
 * Collects painted pages into one PDF file. A single engine records the drawing of the current
 * page; closing a page writes that content to the file at once and keeps only its size and object
 * number. The page objects, page tree, fonts and shared resources follow in the finishing step,
 * which can refer to them early because object numbers are reserved before the objects are
 * written.
 */
#include "core/pdf/pdf_page_device.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

constexpr int kDeviceDotsPerInch = 72;
constexpr double kMillimetresPerPoint = 25.4 / 72;

} // namespace

PageDevice::PageDevice(QSizeF firstPage)
    : _engine(_writer, _fonts)
    , _size(firstPage)
{
    _fonts.setWriter(&_writer);
    _engine.startPage(_size);
}

PageDevice::~PageDevice() = default;

QPaintEngine *PageDevice::paintEngine() const
{
    return &_engine;
}

void PageDevice::closePage()
{
    const int content = _writer.reserve();
    _writer.writeStream(content, {}, _engine.finishPage(), Packing::fast);
    _pages.append({ _size, content });
}

void PageDevice::newPage(QSizeF size)
{
    closePage();
    _size = size;
    _engine.startPage(_size);
}

QByteArray PageDevice::finish(const QString &title, const QByteArray &metadata)
{
    // The last page is still open here, so even a document without a newPage call has one page.
    closePage();
    const int catalog = _writer.reserve();
    const int tree = _writer.reserve();
    const int resources = _writer.reserve();
    QByteArray kids;
    for (const Page &page : std::as_const(_pages)) {
        const int id = _writer.reserve();
        _writer.write(id,
            "<</Type/Page/Parent " + QByteArray::number(tree) + " 0 R/MediaBox[0 0 "
                + number(page.size.width()) + ' ' + number(page.size.height()) + "]/Resources "
                + QByteArray::number(resources) + " 0 R/Contents "
                + QByteArray::number(page.content) + " 0 R>>");
        kids.append(QByteArray::number(id)).append(" 0 R ");
    }
    // Drops the space after the last reference.
    kids.chop(1);
    _writer.write(
        tree, "<</Type/Pages/Kids[" + kids + "]/Count " + QByteArray::number(_pages.size()) + ">>");
    // Fonts wait until the last page's content is closed, when no more text can be drawn with
    // them.
    _fonts.writeAll(_writer);
    _writer.write(resources, _engine.resources());

    QByteArray entries = "<</Type/Catalog/Pages " + QByteArray::number(tree) + " 0 R";
    if (!metadata.isEmpty()) {
        const int packet = _writer.reserve();
        _writer.writeStream(packet, "/Type/Metadata/Subtype/XML", metadata, Packing::asIs);
        entries.append("/Metadata ").append(QByteArray::number(packet)).append(" 0 R");
    }
    _writer.write(catalog, entries + ">>");

    const int info = _writer.reserve();
    QByteArray described
        = "<</Creator" + textString(u"Torvanel"_s) + "/Producer" + textString(u"Torvanel"_s);
    if (!title.isEmpty())
        described.append("/Title").append(textString(title));
    _writer.write(info, described + ">>");
    // The writer gives its bytes away here, so a device can be finished only once.
    return _writer.finish(catalog, info);
}

// At 72 dots per inch one unit is one point. The answers are whole numbers for the current page:
// A4's 595.2756 points become 595 wide, or 210 mm. Layout works from the exact page size instead.
int PageDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return int(std::round(_size.width()));
    case PdmHeight:
        return int(std::round(_size.height()));
    case PdmWidthMM:
        return int(std::round(_size.width() * kMillimetresPerPoint));
    case PdmHeightMM:
        return int(std::round(_size.height() * kMillimetresPerPoint));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDeviceDotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace pdf
