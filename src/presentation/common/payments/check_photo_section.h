#pragma once

#include "presentation/common/payments/check_photo.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ImagePickingFacility;
class QVBoxLayout;

/// The card in which the user attaches, replaces or removes the photo of a check. It keeps no
/// photo of its own: a change reaches `onChanged` (none once removed) and the owner shows the
/// new one with `setPhoto`.
class CheckPhotoSection : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const std::optional<CheckPhoto> &)>;

    CheckPhotoSection(std::shared_ptr<ImagePickingFacility> picker, OnChanged onChanged,
        QWidget *parent = nullptr);

    void setPhoto(const std::optional<CheckPhoto> &photo);
    /// Asks for a picture: with a camera, first from where; a cancel changes nothing.
    void pick();

private:
    void rebuild();

    std::shared_ptr<ImagePickingFacility> _picker;
    OnChanged _onChanged;
    std::optional<CheckPhoto> _photo;
    QWidget *_content;
    QVBoxLayout *_column;
};
