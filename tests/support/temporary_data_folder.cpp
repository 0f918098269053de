/*
 * Holds a temporary folder and writes files into it; a folder not created or a file not fully
 * written throws std::runtime_error.
 */
#include "support/temporary_data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

TemporaryDataFolder::TemporaryDataFolder()
{
    if (!_folder.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TemporaryDataFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = filePath(name);
    // For "a/b.txt" the subfolder must come first, as opening a file creates none.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

} // namespace testsupport
