#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;

/// A chosen image: its bytes and the last segment of its path.
struct PickedImage {
    QByteArray bytes;
    QString name;

    bool operator==(const PickedImage &) const = default;
};

enum class ImageSource { camera, gallery };

/// A failure reported by the platform's image chooser, with its code.
class ImagePickingError : public std::runtime_error {
public:
    ImagePickingError(QString code, const QString &message);
    [[nodiscard]] const QString &code() const { return _code; }

private:
    QString _code;
};

/// Size and quality limits of a pick; unset means none.
struct PickLimits {
    std::optional<int> maxWidth;
    std::optional<int> maxHeight;
    std::optional<int> quality;
};

/// A copy of the picture at `path` within the limits' size, in a folder of its own under
/// `folder`: as JPEG at their quality, named as the picture with ".jpg", or, for a picture with
/// an alpha channel, as PNG with its transparency, named with ".png". The picture itself when
/// the limits bound nothing it exceeds and ask no quality; none when it is no picture.
std::optional<QString> boundedPicture(
    const QString &path, const PickLimits &limits, const QString &folder);

/// The platform's image chooser: file paths of the images the user picked.
class ImagePickingFacility {
public:
    virtual ~ImagePickingFacility() = default;
    [[nodiscard]] virtual bool hasCamera() const = 0;
    virtual QCoro::Task<QStringList> pickMultiple(PickLimits limits, int limit) = 0;
    virtual QCoro::Task<std::optional<QString>> pickSingle(ImageSource source, PickLimits limits)
        = 0;
};

/// The crop screen: the cropped bytes, or none when the user closed it.
class ProfileImageCropping {
public:
    virtual ~ProfileImageCropping() = default;
    virtual QCoro::Task<std::optional<QByteArray>> crop(QPointer<QWidget> context, QByteArray image)
        = 0;
};

/// The desktop's chooser: the system's file dialog, no camera.
std::shared_ptr<ImagePickingFacility> makeDesktopImagePicker();

/// Lets the user choose images: several for tickets, one as bytes, or one cropped for a
/// profile picture. Screens make one for each use; one single-image pick runs at a time in the
/// whole application.
class ImagePickerService {
public:
    ImagePickerService(std::shared_ptr<ImagePickingFacility> facility,
        std::shared_ptr<ProfileImageCropping> cropper = {});

    QCoro::Task<QList<PickedImage>> pickImagesWithSource(
        QPointer<QWidget> context, int maxImages = 10);
    QCoro::Task<QList<PickedImage>> pickMultipleImages(int maxImages);
    QCoro::Task<std::optional<PickedImage>> pickImageAsBytes();
    /// The cropped picture; none when nothing was picked, the view went, or the crop screen
    /// was closed.
    QCoro::Task<std::optional<QByteArray>> pickAndCropProfileImage(QPointer<QWidget> context);

private:
    QCoro::Task<std::optional<ImageSource>> showImageSourceDialog();
    QCoro::Task<std::optional<QString>> pickImageWithRetry(ImageSource source, PickLimits limits);
    QCoro::Task<std::optional<QString>> pickImageInternal(ImageSource source, PickLimits limits);

    std::shared_ptr<ImagePickingFacility> _facility;
    std::shared_ptr<ProfileImageCropping> _cropper;
    static inline bool s_isPicking = false;
};
