/*
 * Puts a member's picture on screen, lets the user choose a new one and uploads it. Picked bytes
 * go to the caller's callback and are not stored here, so the caller keeps them, passes them to
 * showMemberPicture for display and later to uploadMemberPicture. Picking and uploading are
 * coroutines that can outlast the widget that began them, so picking holds its owner through a
 * guarded pointer and uploading takes its arguments by value.
 */
#include "presentation/features/team/member_form/member_picture.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/image_picker_service.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/clients/client_avatar_picker.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "http/client.h"
#include "state/container.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// Shared by the picked picture and the stored avatar, so swapping one for the other keeps the
// size: 40 gives an 80 by 80 circle.
constexpr int kPictureRadius = 40;

// Bytes that cannot be decoded give a null source, which draws nothing, so the result is then a
// fully transparent square.
QPixmap circular(const QByteArray &bytes)
{
    QPixmap source;
    source.loadFromData(bytes);
    QPixmap round(2 * kPictureRadius, 2 * kPictureRadius);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(round.rect());
    painter.setClipPath(clip);
    painter.drawPixmap(round.rect(),
        source.scaled(round.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return round;
}

} // namespace

void showMemberPicture(QWidget *slot, const std::optional<QByteArray> &picked,
    const QString &avatarUrl, const QString &name)
{
    // The slot must already have a layout. takeAt hands over the item but not its widget, so both
    // are deleted here; repeated calls therefore replace the picture instead of stacking a second
    // one.
    QLayout *layout = slot->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (picked) {
        auto *picture = new QLabel;
        picture->setObjectName(u"memberFormPickedPicture"_s);
        picture->setPixmap(circular(*picked));
        layout->addWidget(picture);
        return;
    }
    layout->addWidget(new UserAvatar({ .avatarUrl = avatarUrl,
        .name = name.isEmpty() ? u"?"_s : name,
        .radius = kPictureRadius }));
}

void pickMemberPicture(QWidget *owner, state::Scope &scope, std::function<void(QByteArray)> picked)
{
    const auto picker = scope.read(clientImagePickerProvider);
    const QPointer<QWidget> context(owner);
    runForOwner(
        owner,
        [picker, context, picked]() -> QCoro::Task<void> {
            auto picking = picker->pickAndCropProfileImage(context);
            std::optional<QByteArray> bytes = co_await std::move(picking);
            // The owner may be destroyed while the picker is open, which makes context null. No
            // bytes means nothing was picked, and the callback is then not called, so an earlier
            // picture stays.
            if (context && bytes)
                picked(std::move(*bytes));
        },
        [context](std::exception_ptr failure) {
            if (context) {
                SnackBarHelper::showError(context,
                    texts::errorSelectingImage(pageTexts(context), friendlyErrorMessage(failure)));
            }
        });
}

std::shared_ptr<StorageService> memberPictureStorage(state::Scope &scope)
{
    return std::make_shared<StorageService>(scope.read(httpClientProvider)->options().baseUrl,
        *scope.read(secureStorageServiceProvider));
}

QCoro::Task<QString> uploadMemberPicture(
    std::shared_ptr<StorageService> storage, QString memberId, QByteArray bytes)
{
    // An id of 42 gives "member_42.jpg"; an empty id gives "member_new.jpg".
    const QString fileName = u"member_"_s + (memberId.isEmpty() ? u"new"_s : memberId) + u".jpg"_s;
    // The file sits in the user's own cache, not the machine's shared temporary folder, and
    // removes itself when this ends, however it ends.
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/member-pictures"_s;
    // The result is not checked here: without the folder, opening the file below fails and throws.
    QDir().mkpath(folder);
    QTemporaryFile file(folder + u"/member_XXXXXX.jpg"_s);
    // Writes are buffered, so a full disk may show only at the flush; checking all three steps
    // keeps a truncated picture from being uploaded.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw AppException(file.errorString());
    // Closing keeps the file on disk and its name valid. It is removed when the local object is
    // destroyed, which the co_await below delays until the upload has ended.
    file.close();
    auto uploading = storage->uploadImage(fileName, file.fileName());
    co_return co_await std::move(uploading);
}
