/*
 * Keeps the entries in one JSON object on disk, with values in base64. Each operation loads the
 * whole file; write and remove then change the object in memory and save it whole. Nothing is
 * cached between calls, so each one works on the file as it is at that moment.
 */
#include "secure_storage/file_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace securestorage {

namespace {

// On Unix the Owner and User flags set the same bits, so this gives 0600.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The entries as stored: each value in base64 under its key. An absent file holds none.
QJsonObject readEntries(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(u"cannot read the credential file: "_s + file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A damaged file throws rather than counting as empty: otherwise the next write would replace
    // it and lose the other entries.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw StorageError(u"the credential file is damaged: "_s + path);
    return document.object();
}

void makeOwnerOnlyFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw StorageError(u"cannot create the folder of the credential file: "_s + folder);
    QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void writeEntries(const QString &path, const QJsonObject &entries)
{
    // The folder must exist first, since QSaveFile opens its temporary file beside the target.
    makeOwnerOnlyFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The permissions go on before the first byte, so no other user ever reads a secret.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly))
        throw StorageError(u"cannot write the credential file: "_s + file.errorString());
    // QSaveFile remembers a failed write; commit() then returns false and leaves the old file in
    // place.
    file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    if (!file.commit())
        throw StorageError(u"cannot write the credential file: "_s + file.errorString());
}

} // namespace

FileBackend::FileBackend(QString filePath)
    : _filePath(std::move(filePath))
{ }

QCoro::Task<std::optional<QByteArray>> FileBackend::read(QString key)
{
    const QJsonValue value = readEntries(_filePath).value(key);
    if (!value.isString())
        co_return std::nullopt;
    co_return QByteArray::fromBase64(value.toString().toLatin1());
}

QCoro::Task<> FileBackend::write(QString key, QByteArray value)
{
    // The limit counts raw bytes: 2,048 pass, though they take 2,732 characters in base64.
    if (value.size() > kMaxEntryBytes)
        throw StorageError(u"entry larger than the credential store accepts"_s);
    QJsonObject entries = readEntries(_filePath);
    entries.insert(key, QString::fromLatin1(value.toBase64()));
    writeEntries(_filePath, entries);
    co_return;
}

QCoro::Task<> FileBackend::remove(QString key)
{
    QJsonObject entries = readEntries(_filePath);
    // Nothing to remove, so no file or folder is created.
    if (!entries.contains(key))
        co_return;
    entries.remove(key);
    writeEntries(_filePath, entries);
}

} // namespace securestorage
