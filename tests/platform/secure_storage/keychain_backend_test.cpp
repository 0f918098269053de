#include "secure_storage/keychain_backend.h"
#include "secure_storage/secure_storage.h"

#include "support/wait.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The machine may have no credential service; then the store must say so with a text instead
// of hanging or answering as if the key were absent.
TEST(KeychainBackend, RoundTripsWhereAServiceRunsAndFailsWithATextElsewhere)
{
    auto backend = std::make_shared<securestorage::KeychainBackend>(u"torvanel-tests"_s);
    const QString key = u"probe-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!awaitTask(backend->isAvailable())) {
        try {
            awaitTask(backend->read(key));
            FAIL() << "an unavailable store answered a read";
        } catch (const securestorage::StorageError &error) {
            EXPECT_GT(std::strlen(error.what()), 0u);
        }
        return;
    }
    securestorage::SecureStorage storage(backend);
    awaitTask(storage.write(key, QString(3000, u'k')));
    EXPECT_EQ(awaitTask(storage.read(key)), QString(3000, u'k'));
    awaitTask(storage.remove(key));
    EXPECT_EQ(awaitTask(storage.read(key)), std::nullopt);
}

} // namespace
