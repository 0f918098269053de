#pragma once

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The punch list's writes keep no state; a failure reaches the caller.
struct PunchWritesIdle {
    bool operator==(const PunchWritesIdle &) const = default;
};

/// Adds, fixes, reopens and deletes a project's punch items and stores their photos. Each write
/// throws its failure (an `AppException`); its change notice reloads the project's items.
class PunchWrites final : public state::Notifier<PunchWritesIdle> {
public:
    PunchWritesIdle build() override { return {}; }

    /// The stored photo's address, in the punch list's folder.
    QCoro::Task<QString> storePhoto(QByteArray bytes, QString fileName, QByteArray contentType);
    QCoro::Task<> add(QString projectId, QString description, std::optional<QString> location,
        std::optional<QString> photoUrl);
    QCoro::Task<> markFixed(QString projectId, QString itemId, std::optional<QString> note,
        std::optional<QString> photoUrl);
    QCoro::Task<> reopen(QString projectId, QString itemId);
    /// Deletes the item; the backend deletes its photos with it.
    QCoro::Task<> remove(QString projectId, QString itemId);
};

/// Kept from its first use: a write still on its way when the list closes ends.
inline const auto punchWritesProvider
    = state::notifierProvider<PunchWrites>(state::Lifetime::KeepAlive);
