/*
 * Sets the umask of the whole process, then the modes of the folder and its entries, carrying on
 * after a failure.
 */
#include "backend/server/private_folder.h"

#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

namespace backend {

namespace {

bool setMode(const QString &path, mode_t mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

bool makeFolderPrivate(const QString &folder)
{
    umask(077);
    bool done = setMode(folder, 0700);
    QDirIterator entries(folder,
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info(path);
        // `chmod` follows links and would change the target, perhaps outside the folder.
        if (info.isSymLink())
            continue;
        // `setMode` stands before `&& done` so that it runs even after a failure.
        done = setMode(path, info.isDir() ? 0700 : 0600) && done;
    }
    return done;
}

} // namespace backend
