#pragma once

#include "secure_storage/backend.h"

namespace securestorage {

/// Entries in one file that only this user may read or write (0600, in a 0700 folder): where no
/// credential service answers, so that a restart still finds them. Every write replaces the file
/// whole, so an interrupted write leaves the previous file.
class FileBackend final : public Backend {
public:
    explicit FileBackend(QString filePath);

    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;

    [[nodiscard]] const QString &filePath() const { return _filePath; }

private:
    QString _filePath;
};

} // namespace securestorage
