#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

/// A folder of its own for one test, removed with everything in it when the test ends.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();

    [[nodiscard]] QString path() const { return _folder.path(); }
    /// The path of `name` inside the folder (nothing is created).
    [[nodiscard]] QString filePath(const QString &name) const { return _folder.filePath(name); }
    /// Writes `bytes` to `name` inside the folder, creating subfolders, and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir _folder;
};

} // namespace testsupport
