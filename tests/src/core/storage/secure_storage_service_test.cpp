#include "core/storage/secure_storage_service.h"

#include "support/wait.h"

#include "secure_storage/backend.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

const QString kKey = u"auth_token"_s;

class SecureStorageServiceTest : public testing::Test {
protected:
    SecureStorageServiceTest()
    {
        service.attach(std::make_shared<securestorage::SecureStorage>(backend));
    }

    std::optional<QString> read() { return awaitTask(service.read(kKey)); }
    void write(const QString &value) { awaitTask(service.write(kKey, value)); }
    void remove() { awaitTask(service.deleteKey(kKey)); }
    std::optional<QString> inStore()
    {
        return awaitTask(securestorage::SecureStorage(backend).read(kKey));
    }

    std::shared_ptr<securestorage::MemoryBackend> backend
        = std::make_shared<securestorage::MemoryBackend>();
    SecureStorageService service;
};

TEST_F(SecureStorageServiceTest, StoreBackedReadsTheStoreNotTheMemoryCopy)
{
    write(u"t1"_s);
    awaitTask(securestorage::SecureStorage(backend).remove(kKey));
    EXPECT_EQ(read(), std::nullopt);
}

TEST_F(SecureStorageServiceTest, KeychainFailureOnWriteSwitchesToMemoryForTheRun)
{
    backend->failWith(u"OSStatus -25308: interaction not allowed"_s);
    write(u"t1"_s);
    backend->failWith({});

    EXPECT_TRUE(service.usesMemoryFallback());
    EXPECT_EQ(read(), u"t1"_s);
    write(u"t2"_s);
    EXPECT_EQ(inStore(), std::nullopt) << "a write reached the store after the fallback";
    EXPECT_EQ(read(), u"t2"_s);
}

struct StorageCase {
    const char *name;
    const char *storeText;
    bool fallsBack;
};

class SecureStorageFailures : public SecureStorageServiceTest,
                              public testing::WithParamInterface<StorageCase> { };

TEST_P(SecureStorageFailures, ReadGivesWhatItCanAndNeverFails)
{
    write(u"t1"_s);
    backend->failWith(QString::fromUtf8(GetParam().storeText));
    EXPECT_EQ(read(), GetParam().fallsBack ? std::optional(u"t1"_s) : std::nullopt);
    EXPECT_EQ(service.usesMemoryFallback(), GetParam().fallsBack);
}

TEST_P(SecureStorageFailures, DeleteNeverFailsAndForgetsTheMemoryCopy)
{
    write(u"t1"_s);
    backend->failWith(QString::fromUtf8(GetParam().storeText));
    EXPECT_NO_THROW(remove());
    backend->failWith({});
    EXPECT_EQ(service.usesMemoryFallback(), GetParam().fallsBack);
    if (GetParam().fallsBack) {
        EXPECT_EQ(read(), std::nullopt);
    }
}

TEST_P(SecureStorageFailures, WriteThrowsOnlyForOrdinaryFailures)
{
    backend->failWith(QString::fromUtf8(GetParam().storeText));
    if (GetParam().fallsBack) {
        EXPECT_NO_THROW(write(u"t1"_s));
    } else {
        EXPECT_THROW(write(u"t1"_s), securestorage::StorageError);
        backend->failWith({});
        EXPECT_EQ(read(), std::nullopt) << "a read after a failed write used the memory copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SecureStorageFailures,
    testing::Values(StorageCase { "missingEntitlement", "error -34018", true },
        StorageCase { "interactionNotAllowed", "code: -25308", true },
        StorageCase { "itemNotFound", "(-25300)", true },
        StorageCase { "ordinary", "The name org.freedesktop.secrets was not provided", false },
        StorageCase { "similarNumber", "error -2530", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
