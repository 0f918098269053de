#pragma once

#include "data/models/identity/auth_response.h"

#include <QWidget>

#include <memory>

class ImagePickerService;
class ProfilePhotoTarget;
class QHBoxLayout;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The settings home's header for the signed-in user: picture, name, e-mail and kind of
/// account, an edit button to the profile, and a picture change in one step (pick, crop,
/// upload, save). The picture goes up from memory; no copy of it is left on disk. The home
/// keeps one header and hands it the user anew, so a change under way outlives the session's
/// changes and tells its outcome.
class ProfileSection : public QWidget {
    Q_OBJECT
public:
    ProfileSection(state::Scope &scope, AuthUser user, std::shared_ptr<ImagePickerService> picker,
        QWidget *parent = nullptr);

    /// Shows `user` (a saved picture or name); the picture under way stays until it ends.
    void setUser(AuthUser user);
    [[nodiscard]] bool isUploading() const { return _uploading; }

private:
    void changePhoto();
    void setUploading(std::optional<QByteArray> preview);
    void showUser();
    void tellRefusedProfile(std::exception_ptr failure);

    state::Scope &_scope;
    AuthUser _user;
    std::shared_ptr<ImagePickerService> _picker;
    ProfilePhotoTarget *_photo;
    QLabel *_name;
    QLabel *_email;
    QHBoxLayout *_kindRow;
    QWidget *_kind = nullptr;
    bool _changing = false;
    bool _uploading = false;
};
