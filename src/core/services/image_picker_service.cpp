/*
 * Lets the user pick pictures through a replaceable facility and hands back their bytes. The
 * desktop facility shows a file dialog and passes each chosen path through a size and quality
 * step, which yields the original path or a reduced copy in the cache folder. Single picks pass a
 * guard that admits one at a time, then a ladder of attempts with looser limits. Multiple picks
 * call the facility directly, without that guard or ladder.
 */
#include "core/services/image_picker_service.h"

#include "core/services/photo_library_access.h"
#include "core/utils/debug_log.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QUuid>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace imagepicker {
namespace {

const PickLimits kLargeLimits { 2048, 2048, 85 };
const PickLimits kProfileLimits { 1024, 1024, 90 };
const QString kImageFilter = u"Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic)"_s;

// Throws with the file's own error text when it cannot be opened. pickMultipleImages catches this
// for each file; the single-image methods let it reach their caller.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The static QFileDialog functions run their own event loop until the dialog closes, so these
// coroutines do not suspend, yet other application code can run meanwhile.
class DesktopImagePicker final : public ImagePickingFacility {
public:
    bool hasCamera() const override { return false; }

    // The count is ignored here because the dialog call takes no maximum; pickMultipleImages cuts
    // the list afterwards.
    QCoro::Task<QStringList> pickMultiple(PickLimits limits, int) override
    {
        QStringList bounded;
        for (const QString &path :
            QFileDialog::getOpenFileNames(nullptr, QString(), picturesFolder(), kImageFilter)) {
            // A file that cannot be decoded or copied drops out, and the rest of the selection
            // goes on.
            if (const auto copy = boundedPicture(path, limits, copiesFolder()))
                bounded.append(*copy);
        }
        co_return bounded;
    }

    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits limits) override
    {
        const QString path
            = QFileDialog::getOpenFileName(nullptr, QString(), picturesFolder(), kImageFilter);
        if (path.isEmpty())
            co_return std::nullopt;
        co_return boundedPicture(path, limits, copiesFolder());
    }

private:
    static QString picturesFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    // The user's own cache: the reduced copies are nobody else's to read.
    static QString copiesFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + u"/picked-pictures"_s;
    }
};

// Either sign is enough, the code or the text in the message. pickImageInternal retries on these
// errors and rethrows others.
bool conversionFailed(const ImagePickingError &error)
{
    return error.code() == u"invalid_image"_s
        || QString::fromUtf8(error.what()).contains(u"public.jpeg"_s);
}

QString describe(const ImagePickingError &error)
{
    return u"PlatformException("_s + error.code() + u", "_s + QString::fromUtf8(error.what())
        + u')';
}

} // namespace
} // namespace imagepicker

std::optional<QString> boundedPicture(
    const QString &path, const PickLimits &limits, const QString &folder)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file while reading, so the limits are compared with
    // the picture as it is seen and the copy is saved upright.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    // An unset limit falls back to the picture's own size, so that side never counts as too large.
    const int maxWidth = limits.maxWidth.value_or(picture.width());
    const int maxHeight = limits.maxHeight.value_or(picture.height());
    const bool tooLarge = picture.width() > maxWidth || picture.height() > maxHeight;
    // Any quality forces a new file: under kLargeLimits even a 100 x 100 picture is encoded again.
    if (!tooLarge && !limits.quality)
        return path;
    // The picture is fitted inside the limits with its proportions kept: 4000 x 3000 under 2048 x
    // 2048 becomes 2048 x 1536.
    if (tooLarge)
        picture
            = picture.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A fresh folder for each copy lets it keep the picture's name without overwriting an earlier
    // pick of the same name.
    const QString own = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(own))
        return std::nullopt;
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A picture with transparency (a logo on no background) stays PNG, its alpha kept: JPEG has
    // none and would lay it on black.
    const bool transparent = picture.hasAlphaChannel();
    // Only the last suffix is replaced: an opaque "logo.v2.webp" becomes "logo.v2.jpg".
    const QString copy
        = own + u'/' + QFileInfo(path).completeBaseName() + (transparent ? u".png"_s : u".jpg"_s);
    // The fallback of 85 applies when a picture was reduced for its size but no quality was asked
    // for.
    const bool saved = transparent
        ? picture.convertToFormat(QImage::Format_ARGB32).save(copy, "PNG")
        : picture.convertToFormat(QImage::Format_RGB32)
              .save(copy, "JPEG", limits.quality.value_or(85));
    if (!saved)
        return std::nullopt;
    return copy;
}

ImagePickingError::ImagePickingError(QString code, const QString &message)
    : std::runtime_error(message.toStdString())
    , _code(std::move(code))
{ }

std::shared_ptr<ImagePickingFacility> makeDesktopImagePicker()
{
    return std::make_shared<imagepicker::DesktopImagePicker>();
}

ImagePickerService::ImagePickerService(
    std::shared_ptr<ImagePickingFacility> facility, std::shared_ptr<ProfileImageCropping> cropper)
    : _facility(std::move(facility))
    , _cropper(std::move(cropper))
{ }

QCoro::Task<std::optional<ImageSource>> ImagePickerService::showImageSourceDialog()
{
    // Without a camera there is nothing to choose between.
    co_return ImageSource::gallery;
}

QCoro::Task<QList<PickedImage>> ImagePickerService::pickImagesWithSource(
    QPointer<QWidget> context, int maxImages)
{
    const std::optional<ImageSource> source = co_await showImageSourceDialog();
    // The QPointer turns null if the widget is destroyed during an await, and the pick then ends
    // before access is requested.
    if (!source || !context)
        co_return QList<PickedImage> {};
    if (!co_await ensurePhotoLibraryAccess())
        co_return QList<PickedImage> {};
    co_return co_await pickMultipleImages(maxImages);
}

QCoro::Task<QList<PickedImage>> ImagePickerService::pickMultipleImages(int maxImages)
{
    QStringList paths;
    try {
        if (maxImages > 1) {
            paths = co_await _facility->pickMultiple(imagepicker::kLargeLimits, maxImages);
        } else {
            const auto path
                = co_await _facility->pickSingle(ImageSource::gallery, imagepicker::kLargeLimits);
            if (path)
                paths.append(*path);
        }
    } catch (const ImagePickingError &error) {
        debugLog(u"Error picking multiple images: "_s + imagepicker::describe(error));
        co_return QList<PickedImage> {};
    }
    QList<PickedImage> images;
    // With a maximum of 10, the first 10 of 14 paths are kept. The lower bound of 0 matters
    // because mid takes a length of -1 as "up to the end".
    for (const QString &path : paths.mid(0, std::max(maxImages, 0))) {
        // The try block is inside the loop, so one unreadable file is logged and skipped while the
        // others are still returned.
        try {
            images.append({ imagepicker::readFile(path), imagepicker::nameOf(path) });
        } catch (const std::exception &error) {
            debugLog(u"Error reading image "_s + imagepicker::nameOf(path) + u": "_s
                + QString::fromUtf8(error.what()));
        }
    }
    co_return images;
}

// An empty result means a cancelled pick, failed attempts or another single pick in progress; the
// caller cannot tell which.
QCoro::Task<std::optional<PickedImage>> ImagePickerService::pickImageAsBytes()
{
    const std::optional<ImageSource> source = co_await showImageSourceDialog();
    if (!source)
        co_return std::nullopt;
    const auto path = co_await pickImageWithRetry(*source, imagepicker::kLargeLimits);
    if (!path)
        co_return std::nullopt;
    co_return PickedImage { imagepicker::readFile(*path), imagepicker::nameOf(*path) };
}

QCoro::Task<std::optional<QByteArray>> ImagePickerService::pickAndCropProfileImage(
    QPointer<QWidget> context)
{
    const std::optional<ImageSource> source = co_await showImageSourceDialog();
    if (!source)
        co_return std::nullopt;
    const auto path = co_await pickImageWithRetry(*source, imagepicker::kProfileLimits);
    if (!path || !context)
        co_return std::nullopt;
    const QByteArray bytes = imagepicker::readFile(*path);
    // Without a cropper the picked bytes are returned uncropped.
    if (!context || !_cropper)
        co_return bytes;
    // Closing the crop screen is a cancel: nothing is kept.
    co_return co_await _cropper->crop(context, bytes);
}

QCoro::Task<std::optional<QString>> ImagePickerService::pickImageWithRetry(
    ImageSource source, PickLimits limits)
{
    // A second pick returns nothing at once instead of waiting. The flag is static, so it also
    // covers picks from other instances, and nothing suspends between testing and setting it.
    if (s_isPicking)
        co_return std::nullopt;
    s_isPicking = true;
    try {
        const std::optional<QString> path = co_await pickImageInternal(source, limits);
        s_isPicking = false;
        co_return path;
    } catch (...) {
        // The flag must be cleared on the failure path too; left set, it would make every later
        // single pick return nothing.
        s_isPicking = false;
        throw;
    }
}

// Tries up to three times: with the given limits, with the size limits alone, then with none. Only
// a conversion failure in the first attempt leads to the others; their ImagePickingErrors are
// logged and end in an empty result, while other exception types pass through from any attempt.
QCoro::Task<std::optional<QString>> ImagePickerService::pickImageInternal(
    ImageSource source, PickLimits limits)
{
    try {
        co_return co_await _facility->pickSingle(source, limits);
    } catch (const ImagePickingError &error) {
        // A superseded pick counts as no choice, so it is neither retried nor rethrown.
        if (error.code() == u"multiple_request"_s) {
            debugLog(
                u"Image pick superseded by concurrent request: "_s + imagepicker::describe(error));
            co_return std::nullopt;
        }
        if (!imagepicker::conversionFailed(error))
            throw;
        debugLog(u"iOS image conversion failed, retrying without quality compression: "_s
            + imagepicker::describe(error));
    }
    try {
        auto pending
            = _facility->pickSingle(source, { limits.maxWidth, limits.maxHeight, std::nullopt });
        co_return co_await std::move(pending);
    } catch (const ImagePickingError &error) {
        debugLog(u"Retry also failed: "_s + imagepicker::describe(error));
    }
    try {
        auto pending2 = _facility->pickSingle(source, {});
        co_return co_await std::move(pending2);
    } catch (const ImagePickingError &error) {
        debugLog(u"Final attempt failed: "_s + imagepicker::describe(error));
    }
    co_return std::nullopt;
}
