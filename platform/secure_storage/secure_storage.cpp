/*
 * Splits a text's UTF-8 bytes into chunk entries and records in a manifest entry which generation
 * of chunks is current and how many there are. Each operation reads the manifest first, so a key
 * counts as present only when its manifest is. The order of backend calls matters: write saves the
 * new chunks, switches the manifest, then deletes the old chunks, while remove deletes the
 * manifest before its chunks, so an interrupted removal reads as absent rather than incomplete.
 */
#include "secure_storage/secure_storage.h"

#include "secure_storage/backend.h"

using namespace Qt::StringLiterals;

namespace securestorage {

namespace {

// A value lives in chunk entries "<key>.<generation>.<index>" and a manifest entry "<key>"
// holding "v1 <generation> <count>". A write fills the next generation's chunks before it
// switches the manifest, so an interrupted write leaves the old value whole.
struct Manifest {
    int generation = 0;
    int count = 0;
};

QString chunkKey(const QString &key, int generation, int index)
{
    return key + u'.' + QString::number(generation) + u'.' + QString::number(index);
}

QByteArray manifestText(Manifest manifest)
{
    return "v1 " + QByteArray::number(manifest.generation) + ' '
        + QByteArray::number(manifest.count);
}

// "v1 2 3" gives generation 2 with 3 chunks; "v1 2" has too few parts and gives nothing.
std::optional<Manifest> parseManifest(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 3 || parts[0] != "v1")
        return std::nullopt;
    bool generationOk = false;
    bool countOk = false;
    Manifest manifest { parts[1].toInt(&generationOk), parts[2].toInt(&countOk) };
    if (!generationOk || !countOk || manifest.count < 0)
        return std::nullopt;
    return manifest;
}

QCoro::Task<std::optional<Manifest>> readManifest(Backend &backend, QString key)
{
    const std::optional<QByteArray> text = co_await backend.read(key);
    if (!text)
        co_return std::nullopt;
    const std::optional<Manifest> manifest = parseManifest(*text);
    // Text that is no manifest throws instead of passing as absent, so write does not replace it
    // and remove does not delete it.
    if (!manifest)
        throw StorageError(u"unreadable entry for "_s + key);
    co_return manifest;
}

QCoro::Task<> removeChunks(Backend &backend, QString key, Manifest manifest)
{
    for (int i = 0; i < manifest.count; ++i)
        co_await backend.remove(chunkKey(key, manifest.generation, i));
}

} // namespace

SecureStorage::SecureStorage(std::shared_ptr<Backend> backend)
    : _backend(std::move(backend))
{ }

QCoro::Task<std::optional<QString>> SecureStorage::read(QString key)
{
    const std::optional<Manifest> manifest = co_await readManifest(*_backend, key);
    if (!manifest)
        co_return std::nullopt;
    QByteArray value;
    for (int i = 0; i < manifest->count; ++i) {
        const std::optional<QByteArray> chunk
            = co_await _backend->read(chunkKey(key, manifest->generation, i));
        if (!chunk)
            throw StorageError(u"incomplete entry for "_s + key);
        value += *chunk;
    }
    // Decoded only once joined, because a chunk border can fall inside a multi-byte character.
    co_return QString::fromUtf8(value);
}

QCoro::Task<> SecureStorage::write(QString key, QString value)
{
    const std::optional<Manifest> previous = co_await readManifest(*_backend, key);
    const QByteArray bytes = value.toUtf8();
    // The count rounds up: 5,000 bytes give 7,047 / 2,048 = 3 chunks, of 2,048, 2,048 and 904
    // bytes. An empty text gives 0 chunks, so its manifest alone tells it from an absent key.
    const Manifest next {
        previous ? previous->generation + 1 : 0,
        int((bytes.size() + Backend::kMaxEntryBytes - 1) / Backend::kMaxEntryBytes),
    };
    for (int i = 0; i < next.count; ++i) {
        co_await _backend->write(chunkKey(key, next.generation, i),
            bytes.mid(i * Backend::kMaxEntryBytes, Backend::kMaxEntryBytes));
    }
    co_await _backend->write(key, manifestText(next));
    // A failure here still throws, though the new value is already in force.
    if (previous)
        co_await removeChunks(*_backend, key, *previous);
}

QCoro::Task<> SecureStorage::remove(QString key)
{
    const std::optional<Manifest> manifest = co_await readManifest(*_backend, key);
    if (!manifest)
        co_return;
    co_await _backend->remove(key);
    co_await removeChunks(*_backend, key, *manifest);
}

} // namespace securestorage
