/*
 * Opens a file through a replaceable opener, by default the desktop's, but only if it really lies
 * inside the given folder.
 */
#include "plugins/local_file_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace plugins {

LocalFileOpener::LocalFileOpener(Opener opener, QObject *parent)
    : Plugin(parent)
    , _opener(std::move(opener))
{
    if (!_opener)
        _opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool LocalFileOpener::open(const QString &path, const QString &folder)
{
    // Links and ".." are resolved first: what counts is where the file really is.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    // A path that does not exist resolves to an empty one and is refused. The added slash keeps
    // "/data/files2/a" from passing as inside "/data/files".
    if (file.isEmpty() || root.isEmpty() || !QFileInfo(file).isFile()
        || !file.startsWith(QDir(root).absolutePath() + u'/'))
        return false;
    return _opener(QUrl::fromLocalFile(file));
}

} // namespace plugins
