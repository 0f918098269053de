#include "presentation/features/settings/home/profile_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/dio_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/image_picker_service.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "data/labels/user_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProfileSection::ProfileSection(
    state::Scope &scope, AuthUser user, std::shared_ptr<ImagePickerService> picker, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _user(std::move(user))
    , _picker(std::move(picker))
{
    setObjectName(u"profileSection"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    row->setSpacing(theme.spacing.lg);

    auto *photo = new QPushButton(this);
    photo->setObjectName(u"profilePhotoButton"_s);
    photo->setFlat(true);
    photo->setCursor(Qt::PointingHandCursor);
    photo->setToolTip(texts::editProfile(l10n));
    auto *photoLayout = new QHBoxLayout(photo);
    photoLayout->setContentsMargins({});
    _avatar = UserAvatar::large(_user.avatar.value_or(QString()), _user.name, photo);
    photoLayout->addWidget(_avatar);
    photo->setFixedSize(_avatar->sizeHint());
    _spinner = new ui::CircularProgress(photo);
    _spinner->setFixedSize(20, 20);
    _spinner->move((photo->width() - 20) / 2, (photo->height() - 20) / 2);
    _spinner->hide();
    connect(photo, &QPushButton::clicked, this, [this] { changePhoto(); });
    row->addWidget(photo);

    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *name = new QLabel(_user.name, this);
    name->setObjectName(u"profileName"_s);
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    auto *email = new QLabel(_user.email, this);
    email->setObjectName(u"profileEmail"_s);
    keepMutedText(email);
    auto *kind = new QLabel(getLabel(_user.userType, l10n), this);
    kind->setObjectName(u"profileUserType"_s);
    column->addWidget(name);
    column->addWidget(email);
    column->addWidget(kind);
    row->addLayout(column, 1);

    auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, this);
    edit->setObjectName(u"profileEditButton"_s);
    edit->setToolTip(texts::editProfile(l10n));
    connect(edit, &QAbstractButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::profileSettings));
    });
    row->addWidget(edit);
}

void ProfileSection::setUploading(bool uploading)
{
    _uploading = uploading;
    _spinner->setVisible(uploading);
    _avatar->setEnabled(!uploading);
}

void ProfileSection::changePhoto()
{
    if (_uploading)
        return;
    setUploading(true);
    QPointer self(this);
    const auto picker = _picker;
    const auto session = _scope.notifier(authProvider);
    const auto storage = std::make_shared<StorageService>(
        _scope.read(dioProvider)->options().baseUrl, *_scope.read(secureStorageServiceProvider));
    const AuthUser user = _user;
    // Ends with the photo stored, or not picked: the picker answered nothing.
    auto stored = std::make_shared<bool>(false);
    runAction(this,
        [self, picker, session, storage, user, stored]() -> QCoro::Task<void> {
            const QPointer<QWidget> context(self.data());
            auto picking = picker->pickAndCropProfileImage(context);
            const std::optional<QByteArray> picked = co_await std::move(picking);
            if (!self || !picked)
                co_return;
            const QString fileName = user.id + u".jpg"_s;
            auto uploading = storage->uploadBytes(
                *picked, fileName, u"user_profiles"_s, QByteArray("image/jpeg"));
            const QString url = co_await std::move(uploading);
            co_await session->updateProfile(user.name, user.email, user.phone, url);
            *stored = true;
        },
        { .done =
                [this, stored] {
                    if (*stored)
                        SnackBarHelper::showSuccess(
                            this, texts::profileUpdatedSuccess(pageTexts(this)));
                    setUploading(false);
                },
            .failed = [this](std::exception_ptr) { setUploading(false); } });
}
