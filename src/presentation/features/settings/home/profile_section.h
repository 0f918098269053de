#pragma once

#include "data/models/identity/auth_response.h"

#include <QWidget>

#include <memory>

class ImagePickerService;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The settings home's header for the signed-in user: picture, name, e-mail and kind of
/// account, an edit button to the profile, and a picture change in one step (pick, crop,
/// upload, save). The picture goes up from memory; no copy of it is left on disk.
class ProfileSection : public QWidget {
    Q_OBJECT
public:
    ProfileSection(state::Scope &scope, AuthUser user, std::shared_ptr<ImagePickerService> picker,
        QWidget *parent = nullptr);

    [[nodiscard]] bool isUploading() const { return _uploading; }

private:
    void changePhoto();
    void setUploading(bool uploading);

    state::Scope &_scope;
    AuthUser _user;
    std::shared_ptr<ImagePickerService> _picker;
    QWidget *_avatar;
    QWidget *_spinner;
    bool _uploading = false;
};
