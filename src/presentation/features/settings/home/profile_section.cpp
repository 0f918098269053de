/*
 * Shows the signed-in user at the head of the settings and changes the profile picture in place.
 * showUser() redraws the header from _user, both at construction and whenever setUser() brings a
 * new one. A tap on the photo starts changePhoto(), a coroutine that picks, uploads and saves in
 * turn and keeps its progress in _changing and _uploading. The header may be destroyed while it
 * waits, so the coroutine looks at its guarded pointer after each wait before it touches the
 * widget.
 */
#include "presentation/features/settings/home/profile_section.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/image_picker_service.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "data/labels/user_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/home/profile_photo_target.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProfileSection::ProfileSection(
    state::Scope &scope, AuthUser user, std::shared_ptr<ImagePickerService> picker, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _user(std::move(user))
    , _picker(std::move(picker))
    , _photo(new ProfilePhotoTarget(this))
    , _name(new QLabel(this))
    , _email(new QLabel(this))
    , _kindRow(new QHBoxLayout)
{
    setObjectName(u"profileSection"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    row->setSpacing(theme.spacing.lg);

    _photo->setToolTip(texts::editProfile(l10n));
    connect(_photo, &ProfilePhotoTarget::tapped, this, [this] { changePhoto(); });
    row->addWidget(_photo, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    _name->setObjectName(u"profileName"_s);
    // Name and e-mail are user data; as plain text, a name such as <b>Ann</b> is shown letter for
    // letter instead of being read as markup.
    _name->setTextFormat(Qt::PlainText);
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    _name->setFont(font);
    _email->setObjectName(u"profileEmail"_s);
    _email->setTextFormat(Qt::PlainText);
    keepMutedText(_email);
    _kindRow->setContentsMargins({});
    column->addWidget(_name);
    column->addWidget(_email);
    column->addLayout(_kindRow);
    row->addLayout(column, 1);

    auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, this);
    edit->setObjectName(u"profileEditButton"_s);
    edit->setToolTip(texts::editProfile(l10n));
    connect(edit, &QAbstractButton::clicked, this, [this] {
        // Without a router above this widget the click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::profileSettings));
    });
    row->addWidget(edit);
    showUser();
}

void ProfileSection::setUser(AuthUser user)
{
    // Leaves _changing and the preview alone, so a picture still going up stays in view while the
    // avatar beneath it is replaced.
    _user = std::move(user);
    showUser();
}

void ProfileSection::showUser()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _photo->showAvatar(_user.avatar.value_or(QString()), _user.name);
    _name->setText(_user.name);
    _email->setText(_user.email);
    // The pill is built anew for each user. Deleting the old one also takes it out of _kindRow, so
    // the row holds a single pill; at the first call _kind is null and the delete does nothing.
    delete _kind;
    // The colours are handed over as functions that read the theme when called, not as fixed
    // values.
    auto *kind = new PillLabel([] { return ui::theme().colors.secondaryContainer; },
        [] { return ui::theme().colors.onSecondaryContainer; }, this);
    kind->setText(getLabel(_user.userType, l10n));
    kind->setFont(theme.font(theme.text.labelSmall));
    kind->setObjectName(u"profileUserType"_s);
    _kind = kind;
    _kindRow->addWidget(_kind, 0, Qt::AlignLeft);
}

// Keeps isUploading() and the photo's preview in step; nullopt ends both.
void ProfileSection::setUploading(std::optional<QByteArray> preview)
{
    _uploading = preview.has_value();
    _photo->showPreview(std::move(preview));
}

// Looks for the words in three places: the session's own error message, then the message of an
// AppException, then a general text. An empty string at one stage leads on to the next.
void ProfileSection::tellRefusedProfile(std::exception_ptr failure)
{
    QString message = _scope.read(authProvider).errorMessage.value_or(QString());
    if (message.isEmpty()) {
        try {
            std::rethrow_exception(failure);
        } catch (const AppException &refused) {
            message = refused.message();
        } catch (...) {
            message.clear();
        }
    }
    if (message.isEmpty())
        message = texts::failedToUpdateProfile(pageTexts(this));
    SnackBarHelper::showError(this, message);
    // Cleared once told, so that a later failure does not find this message still in the session's
    // state.
    _scope.notifier(authProvider)->clearError();
}

// Pick, crop, upload, save. One change runs at a time; its outcome is told while the header
// is shown, and the header is kept by the home through the session's changes on the way.
void ProfileSection::changePhoto()
{
    // _changing is set from the tap on and so covers the picker too, when _uploading is still
    // false. Every way out that leaves the header alive must reset it, or later taps would be
    // ignored.
    if (_changing)
        return;
    _changing = true;
    // Becomes null when the header is destroyed; a plain this would dangle after a wait.
    QPointer self(this);
    const auto picker = _picker;
    const auto session = _scope.notifier(authProvider);
    // Shared, and captured by the task, so the storage service does not depend on the header's
    // life during the upload.
    const auto storage
        = std::make_shared<StorageService>(_scope.read(httpClientProvider)->options().baseUrl,
            *_scope.read(secureStorageServiceProvider));
    runForOwner(
        this,
        [self, picker, session, storage]() -> QCoro::Task<void> {
            auto picking = picker->pickAndCropProfileImage(QPointer<QWidget>(self.data()));
            const std::optional<QByteArray> picked = co_await std::move(picking);
            if (!self)
                co_return;
            // Nothing was picked: no preview has been set yet, so only the flag needs resetting.
            if (!picked) {
                self->_changing = false;
                co_return;
            }
            // A copy, since setUser() may replace _user during the upload. The save below sends
            // the name, e-mail and phone as they were when the picture was picked.
            const AuthUser user = self->_user;
            self->setUploading(picked);
            QString url;
            try {
                // The file is named after the user: id 42 gives 42.jpg in user_profiles.
                auto uploading = storage->uploadBytes(
                    *picked, user.id + u".jpg"_s, u"user_profiles"_s, QByteArray("image/jpeg"));
                url = co_await std::move(uploading);
            } catch (...) {
                if (self)
                    SnackBarHelper::showError(self,
                        texts::errorUpdatingPhoto(pageTexts(self)) + u": "_s
                            + friendlyErrorMessage(std::current_exception()));
            }
            // A failed upload leaves url empty and has been told already, so the save is skipped
            // and the code goes on to the clean-up below.
            if (!url.isEmpty() && self) {
                try {
                    co_await session->updateProfile(user.name, user.email, user.phone, url);
                    if (self)
                        SnackBarHelper::showSuccess(
                            self, texts::profileUpdatedSuccess(pageTexts(self)));
                } catch (...) {
                    if (self)
                        self->tellRefusedProfile(std::current_exception());
                }
            }
            if (!self)
                co_return;
            // The preview stays up until the save has ended as well, whether it succeeded or was
            // refused, and then gives way to the avatar.
            self->setUploading(std::nullopt);
            self->_changing = false;
        },
        [self](std::exception_ptr) {
            // For a failure that leaves the task, such as one from the picker, which is awaited
            // outside both try blocks. It frees the header for another change without a message.
            if (self) {
                self->setUploading(std::nullopt);
                self->_changing = false;
            }
        });
}
