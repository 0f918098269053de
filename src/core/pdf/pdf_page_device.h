#pragma once

#include "core/pdf/pdf_object_writer.h"
#include "core/pdf/pdf_paint_engine.h"
#include "core/pdf/pdf_text_fonts.h"

#include <QByteArray>
#include <QList>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>

namespace pdf {

/// The pages of a PDF file that QPainter draws on, one after the other, in points.
class PageDevice final : public QPaintDevice {
public:
    explicit PageDevice(QSizeF firstPage);
    ~PageDevice() override;

    QPaintEngine *paintEngine() const override;
    /// Ends the page drawn so far and starts one of `size` points.
    void newPage(QSizeF size);
    /// The finished file; the painter has ended. `metadata` is the XMP packet, if any.
    [[nodiscard]] QByteArray finish(const QString &title, const QByteArray &metadata);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct Page {
        QSizeF size;
        int content = 0;
    };
    void closePage();

    ObjectWriter _writer;
    TextFonts _fonts;
    mutable PaintEngine _engine;
    QList<Page> _pages;
    QSizeF _size;
};

} // namespace pdf
