#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace securestorage {

/// A failure of the credential store, with the store's own text.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString &text)
        : std::runtime_error(text.toStdString())
    { }
};

/// Where the entries go: each entry holds at most `kMaxEntryBytes`. Operations throw
/// `StorageError` when the store fails.
class Backend {
public:
    /// The Windows credential store refuses values over 2,560 bytes; every backend takes less.
    static constexpr qsizetype kMaxEntryBytes = 2048;

    virtual ~Backend() = default;

    virtual QCoro::Task<std::optional<QByteArray>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QByteArray value) = 0;
    /// Removing an absent entry succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace securestorage
