// The pictures tests leave in the render folder are written with Qt's own PNG writer at the
// fastest compression: thousands of them are written on every run, and at the default level the
// compression took about two fifths of the time a test spent on a picture. They stay PNGs any
// viewer opens, a tenth larger. Every other PNG a test or the application writes is left to Qt's
// writer as it is.

#include "render_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageIOPlugin>
#include <QImageWriter>

namespace testsupport {
namespace {

// Set while the writer below hands a picture to Qt's own: that writer then takes no picture.
thread_local bool writingThroughQt = false;

// zlib's first level, as Qt's PNG writer reads a quality (its levels run from 100 down to 0).
constexpr int FastestCompressionQuality = 80;

bool inRenderFolder(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFile *>(device);
    return file != nullptr
        && QFileInfo(file->fileName()).absoluteFilePath().startsWith(renderFolder() + u'/');
}

class RenderPictureHandler : public QImageIOHandler {
public:
    bool canRead() const override { return false; }
    bool read(QImage *) override { return false; }

    bool write(const QImage &image) override
    {
        writingThroughQt = true;
        QImageWriter writer(device(), "png");
        writer.setQuality(_quality >= 0 ? _quality : FastestCompressionQuality);
        const bool written = writer.write(image);
        writingThroughQt = false;
        return written;
    }

    // A quality the caller asked for is kept.
    bool supportsOption(ImageOption option) const override { return option == Quality; }
    void setOption(ImageOption option, const QVariant &value) override
    {
        if (option == Quality)
            _quality = value.toInt();
    }
    QVariant option(ImageOption option) const override
    {
        return option == Quality ? QVariant(_quality) : QVariant();
    }

private:
    int _quality = -1;
};

class RenderPicturePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "render_picture_writer.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        if (writingThroughQt || format.toLower() != "png" || !inRenderFolder(device))
            return {};
        return CanWrite;
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new RenderPictureHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace
} // namespace testsupport

#include "render_picture_writer.moc"
