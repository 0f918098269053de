#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ui {

/// Downloaded pictures kept on disk under a byte cap: writing past the cap removes the files
/// used longest ago. Keys are any text (an address); file names are their hashes.
class DiskImageCache {
public:
    DiskImageCache(QString folder, qint64 maxBytes);

    [[nodiscard]] std::optional<QByteArray> read(const QString &key) const;
    void write(const QString &key, const QByteArray &bytes);
    void remove(const QString &key);
    [[nodiscard]] qint64 totalBytes() const;
    [[nodiscard]] const QString &folder() const { return _folder; }

private:
    [[nodiscard]] QString pathOf(const QString &key) const;
    void trim();

    QString _folder;
    qint64 _maxBytes;
};

} // namespace ui
