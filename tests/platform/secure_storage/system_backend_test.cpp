/*
 * Runs the credential store with a keychain that either answers or does not, and checks where the
 * data ends up. The fixture owns the folder and the in-memory keychain, and each store it starts
 * is built over these two, so a later store finds what an earlier one left, as after a restart.
 * The last test goes straight to the file backend with content that cannot be parsed.
 */
#include "secure_storage/file_backend.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "secure_storage/system_backend.h"

#include "support/log_capture.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// On Unix, Qt reports the owner's rights a second time as those of the current user, so both sets
// are named. The tests compare for equality, so any group or other bit fails them.
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// A run of the application's store on a machine where the keychain answers or not.
class SystemStoreTest : public testing::Test {
protected:
    securestorage::SecureStorage start(bool keychainAnswers)
    {
        // The availability check is passed in as a callable, so the test decides the answer
        // without a real credential service.
        auto answers = [keychainAnswers]() -> QCoro::Task<bool> { co_return keychainAnswers; };
        return securestorage::SecureStorage(
            std::make_shared<securestorage::SystemBackend>(keychain, answers, fallbackFile()));
    }
    [[nodiscard]] QString fallbackFile() const
    {
        return folder.filePath(u"credentials/session.json"_s);
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<securestorage::MemoryBackend> keychain
        = std::make_shared<securestorage::MemoryBackend>();
};

// Without a keyring the session outlives the process, in a file nobody else can read.
TEST_F(SystemStoreTest, WithoutAKeyringARestartFindsTheSessionInAPrivateFile)
{
    const QString token = QString(5000, u'x'); // more than one entry's worth
    {
        // The inner scope destroys this store, so the later reads cannot be answered from its
        // memory.
        securestorage::SecureStorage firstRun = start(false);
        awaitTask(firstRun.write(u"auth_token"_s, token));
        awaitTask(firstRun.write(u"refresh"_s, u"r"_s));
    }
    EXPECT_TRUE(keychain->entries().isEmpty());
    EXPECT_EQ(QFile::permissions(fallbackFile()), kOwnerReadWrite);
    // A folder needs the execute bit to be entered; it too goes to the owner alone.
    EXPECT_EQ(QFile::permissions(QFileInfo(fallbackFile()).absolutePath()),
        kOwnerReadWrite | QFileDevice::ExeOwner | QFileDevice::ExeUser);

    securestorage::SecureStorage secondRun = start(false);
    EXPECT_EQ(awaitTask(secondRun.read(u"auth_token"_s)), token);
    awaitTask(secondRun.remove(u"auth_token"_s));
    // Each check starts a fresh store, so it sees what reached the file; removing one key must
    // leave the other.
    EXPECT_EQ(awaitTask(start(false).read(u"auth_token"_s)), std::nullopt);
    EXPECT_EQ(awaitTask(start(false).read(u"refresh"_s)), u"r"_s);
}

TEST_F(SystemStoreTest, TheFallbackIsToldOnceAndTheKeyringIsUsedWhereItAnswers)
{
    {
        testsupport::LogCapture logs;
        securestorage::SecureStorage store = start(false);
        awaitTask(store.write(u"a"_s, u"1"_s));
        awaitTask(store.read(u"a"_s));
        EXPECT_EQ(testsupport::LogCapture::lines().filter(u"keyring is unavailable"_s).size(), 1);
        EXPECT_FALSE(testsupport::LogCapture::lines().join(u'\n').contains(u"1"_s));
    }
    // With the old file gone, the last check fails only if the second store creates it again.
    QFile::remove(fallbackFile());
    securestorage::SecureStorage store = start(true);
    awaitTask(store.write(u"a"_s, u"2"_s));
    EXPECT_FALSE(keychain->entries().isEmpty());
    EXPECT_FALSE(QFile::exists(fallbackFile()));
}

TEST_F(SystemStoreTest, ADamagedFileFailsInsteadOfReadingAsEmpty)
{
    folder.write(u"credentials/session.json"_s, "{not json");
    securestorage::FileBackend file(fallbackFile());
    EXPECT_THROW(awaitTask(file.read(u"a"_s)), securestorage::StorageError);
    EXPECT_THROW(awaitTask(file.write(u"a"_s, "1")), securestorage::StorageError);
    QFile damaged(fallbackFile());
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), "{not json"); // a failed write keeps what was there
}

} // namespace
