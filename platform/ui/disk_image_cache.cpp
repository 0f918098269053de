/*
 * Keeps each entry as one file in a single folder and uses the file's modification time as its
 * last-use mark. Reading refreshes that mark, and a committed write is followed by a trim that
 * deletes the oldest files until the total fits the cap. No index is held in memory; sizes come
 * from a folder listing each time.
 */
#include "ui/disk_image_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace ui {

DiskImageCache::DiskImageCache(QString folder, qint64 maxBytes)
    : _folder(std::move(folder))
    , _maxBytes(maxBytes)
{
    QDir().mkpath(_folder);
}

std::optional<QByteArray> DiskImageCache::read(const QString &key) const
{
    QFile file(pathOf(key));
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A read counts as a use, so often-seen pictures outlive the cap.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return bytes;
}

void DiskImageCache::write(const QString &key, const QByteArray &bytes)
{
    // Storing something larger than the whole cap would make trim() push out the other files first
    // and then this one.
    if (bytes.size() > _maxBytes)
        return;
    // QSaveFile replaces the target only on commit, so a failed write leaves the former file
    // intact.
    QSaveFile file(pathOf(key));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    if (!file.commit())
        return;
    trim();
}

void DiskImageCache::remove(const QString &key)
{
    QFile::remove(pathOf(key));
}

qint64 DiskImageCache::totalBytes() const
{
    qint64 total = 0;
    for (const QFileInfo &info : QDir(_folder).entryInfoList(QDir::Files))
        total += info.size();
    return total;
}

QString DiskImageCache::pathOf(const QString &key) const
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return _folder + u'/' + QString::fromLatin1(hash.toHex()) + u".img"_s;
}

void DiskImageCache::trim()
{
    // QDir::Time lists the newest first, so it is reversed to start with the oldest.
    QFileInfoList files = QDir(_folder).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &info : files)
        total += info.size();
    for (const QFileInfo &info : files) {
        if (total <= _maxBytes)
            break;
        // A file that cannot be deleted still counts, and the loop goes on to the next.
        if (QFile::remove(info.absoluteFilePath()))
            total -= info.size();
    }
}

} // namespace ui
