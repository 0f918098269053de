#pragma once

#include "state/subscription.h"

#include <QByteArray>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <memory>
#include <optional>

class AppFormField;
class ImagePickerService;
class PhoneInputField;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// The signed-in user's own profile: picture, name, e-mail and phone, the way to the
/// preferences and the password change, the link of a Google account, and the request to delete
/// the account.
class ProfileEditScreen : public QWidget {
    Q_OBJECT
public:
    ProfileEditScreen(
        state::Scope &scope, std::shared_ptr<ImagePickerService> picker, QWidget *parent = nullptr);
    ~ProfileEditScreen() override;

    [[nodiscard]] bool isSaving() const { return _saving; }

private:
    QWidget *buildAvatar();
    void showDeletionSection();
    void showGoogleRow();
    void linkGoogle();
    void pickImage();
    void saveChanges();
    void requestDeletion();
    void cancelDeletion();
    void sendDeletionStep(std::function<QCoro::Task<void>()> step, const QString &success);
    void setSaving(bool saving);

    state::Scope &_scope;
    std::shared_ptr<ImagePickerService> _picker;
    AppFormField *_name;
    AppFormField *_email;
    PhoneInputField *_phone;
    QString _phoneText;
    std::optional<QByteArray> _picked;
    QVBoxLayout *_avatarSlot;
    QVBoxLayout *_deletionSlot;
    QVBoxLayout *_googleSlot;
    ui::Button *_save;
    bool _saving = false;
    bool _linking = false;
    state::Subscription _session;
};
