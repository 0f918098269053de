/*
 * Checks how SecureStorage spreads one value over small backend entries, and what a caller sees
 * when the backend fails. Values go in and come out through SecureStorage, while the tests count
 * and measure the raw entries in the MemoryBackend beneath it. A wrapper around that backend cuts
 * a write short at a chosen point. Every operation is awaited before the next begins, so the
 * entries are inspected at rest.
 */
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// A store that fails every write after the first `writesLeft` ones.
class FailingLater final : public securestorage::Backend {
public:
    // Keeps only a reference, so `entries` must outlive the wrapper; the test using it declares
    // `entries` first.
    explicit FailingLater(securestorage::MemoryBackend &entries)
        : _entries(entries)
    { }

    QCoro::Task<std::optional<QByteArray>> read(QString key) override
    {
        return _entries.read(std::move(key));
    }
    QCoro::Task<> write(QString key, QByteArray value) override
    {
        // Compared before it is lowered: with 1 left the first write passes and leaves 0, and the
        // second throws before it touches the entries.
        if (writesLeft-- <= 0)
            throw securestorage::StorageError(u"The operation couldn't be completed. (-25308)"_s);
        return _entries.write(std::move(key), std::move(value));
    }
    QCoro::Task<> remove(QString key) override { return _entries.remove(std::move(key)); }

    int writesLeft = 0;

private:
    securestorage::MemoryBackend &_entries;
};

struct ValueCase {
    const char *name;
    QString value;
    qsizetype entries; // manifest included
};

class SecureStorageValues : public testing::TestWithParam<ValueCase> { };

TEST_P(SecureStorageValues, ComesBackWholeFromEntriesOfAtMost2048Bytes)
{
    const ValueCase &c = GetParam();
    auto backend = std::make_shared<securestorage::MemoryBackend>();
    securestorage::SecureStorage storage(backend);

    awaitTask(storage.write(u"auth_token"_s, c.value));

    EXPECT_EQ(awaitTask(storage.read(u"auth_token"_s)), c.value);
    EXPECT_EQ(backend->entries().size(), c.entries);
    for (const QByteArray &entry : backend->entries())
        EXPECT_LE(entry.size(), securestorage::Backend::kMaxEntryBytes);
}

// Sizes count UTF-8 bytes: 1500 characters of three bytes are 4500, cut into 2048 + 2048 + 404, so
// three chunks and the manifest make 4 entries. An empty value has no chunk, yet its manifest
// still tells it apart from an absent key.
INSTANTIATE_TEST_SUITE_P(Sizes, SecureStorageValues,
    testing::Values(ValueCase { "empty", u""_s, 1 }, ValueCase { "token", u"eyJhbGciOi.x.y"_s, 2 },
        ValueCase { "exactlyOneChunk", QString(2048, u'a'), 2 },
        ValueCase { "oneByteOver", QString(2049, u'a'), 3 },
        // Three-byte characters straddle the chunk borders.
        ValueCase { "multibyteAcrossBorders", QString(1500, QChar(0x20AC)), 4 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SecureStorage, OverwriteAndRemoveLeaveNoStaleEntries)
{
    auto backend = std::make_shared<securestorage::MemoryBackend>();
    securestorage::SecureStorage storage(backend);
    // Three chunks and the manifest make 4 entries; the short value needs 2, so the overwrite has
    // to drop two chunks.
    awaitTask(storage.write(u"k"_s, QString(5000, u'x')));
    awaitTask(storage.write(u"k"_s, u"short"_s));

    EXPECT_EQ(awaitTask(storage.read(u"k"_s)), u"short"_s);
    EXPECT_EQ(backend->entries().size(), 2);

    awaitTask(storage.remove(u"k"_s));
    // Removing a key that was never stored is not an error.
    awaitTask(storage.remove(u"never_written"_s));
    EXPECT_EQ(awaitTask(storage.read(u"k"_s)), std::nullopt);
    EXPECT_TRUE(backend->entries().isEmpty());
}

TEST(SecureStorage, InterruptedWriteKeepsTheEarlierValue)
{
    securestorage::MemoryBackend entries;
    auto backend = std::make_shared<FailingLater>(entries);
    securestorage::SecureStorage storage(backend);
    backend->writesLeft = 100;
    awaitTask(storage.write(u"k"_s, u"old"_s));

    backend->writesLeft = 1; // the first of three chunks only
    // The second chunk throws when one new chunk is already stored. The old value survives only if
    // a write leaves its entries alone until the new ones are complete.
    EXPECT_THROW(
        awaitTask(storage.write(u"k"_s, QString(5000, u'n'))), securestorage::StorageError);

    EXPECT_EQ(awaitTask(storage.read(u"k"_s)), u"old"_s);
}

TEST(SecureStorage, StoreFailuresReachTheCallerWithTheirText)
{
    auto backend = std::make_shared<securestorage::MemoryBackend>();
    securestorage::SecureStorage storage(backend);
    // One call makes the read, the write and the remove below fail alike.
    backend->failWith(u"Code: -34018"_s);

    try {
        awaitTask(storage.read(u"auth_token"_s));
        FAIL() << "the read did not fail";
    } catch (const securestorage::StorageError &error) {
        EXPECT_STREQ(error.what(), "Code: -34018");
    }
    EXPECT_THROW(awaitTask(storage.write(u"k"_s, u"v"_s)), securestorage::StorageError);
    EXPECT_THROW(awaitTask(storage.remove(u"k"_s)), securestorage::StorageError);
}

} // namespace
