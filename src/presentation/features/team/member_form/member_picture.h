#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class StorageService;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Shows in `slot` the picture just picked, else the member's stored one (or initials).
void showMemberPicture(QWidget *slot, const std::optional<QByteArray> &picked,
    const QString &avatarUrl, const QString &name);
/// Lets the user pick and crop a picture; `picked` gets its bytes. A failure is shown.
void pickMemberPicture(QWidget *owner, state::Scope &scope, std::function<void(QByteArray)> picked);
std::shared_ptr<StorageService> memberPictureStorage(state::Scope &scope);
/// Stores the picture as "member_<id>.jpg" and gives its URL. The bytes pass through a private
/// temporary file that is gone afterwards, also when the upload failed.
QCoro::Task<QString> uploadMemberPicture(
    std::shared_ptr<StorageService> storage, QString memberId, QByteArray bytes);
