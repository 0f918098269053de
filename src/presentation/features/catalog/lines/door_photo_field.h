#pragma once

#include "core/services/image_picker_service.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

/// A line's door photo in its form: the stored one or the one just picked or dropped (JPEG,
/// PNG or WebP), replaced or removed; nothing is sent until the form is saved.
class DoorPhotoField : public QWidget {
    Q_OBJECT
public:
    DoorPhotoField(std::shared_ptr<ImagePickingFacility> picker, std::optional<QString> currentUrl,
        QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<PickedImage> &picked() const { return _picked; }
    /// The stored photo's address while the user kept it.
    [[nodiscard]] const std::optional<QString> &currentUrl() const { return _currentUrl; }

    /// Takes a picked or dropped photo, scaled to 2048 pixels on its longer side.
    void takePicked(PickedImage image);
    /// The photo as sent: unchanged within 2048 pixels, else scaled down and written as JPEG.
    static PickedImage fitted(PickedImage image);
    void remove();

signals:
    void changed();

private:
    void pick();
    void rebuild();
    [[nodiscard]] bool hasPhoto() const { return _picked || _currentUrl; }
    [[nodiscard]] QWidget *preview() const;

    std::shared_ptr<ImagePickingFacility> _picker;
    std::optional<QString> _currentUrl;
    std::optional<PickedImage> _picked;
    QWidget *_content;
    QVBoxLayout *_column;
};
