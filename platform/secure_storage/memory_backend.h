#pragma once

#include "secure_storage/backend.h"

#include <QHash>

namespace securestorage {

/// Entries kept in memory for the process's life: for tests and for machines without a
/// credential service.
class MemoryBackend final : public Backend {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;

    /// Makes every later operation fail with `text` (a test's failing store); empty heals it.
    void failWith(const QString &text) { _failure = text; }
    [[nodiscard]] const QHash<QString, QByteArray> &entries() const { return _entries; }

private:
    void throwIfFailing() const;

    QHash<QString, QByteArray> _entries;
    QString _failure;
};

} // namespace securestorage
