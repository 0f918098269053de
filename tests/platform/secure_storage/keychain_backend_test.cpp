#include "secure_storage/keychain_backend.h"
#include "secure_storage/secure_storage.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QProcessEnvironment>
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

// Where no bus can be reached the keychain is reported unavailable without being asked; any
// sign of a bus leaves the answer to the keychain itself.
TEST(SessionBus, ReachableThroughItsAddressTheUsersSocketOrAnXDisplay)
{
    testsupport::TemporaryDataFolder withSocket;
    withSocket.write(u"bus"_s, {});
    const testsupport::TemporaryDataFolder withoutSocket;
    struct Case {
        const char *name;
        QList<std::pair<QString, QString>> variables;
        bool reachable;
    };
    const Case cases[] = {
        { "nothing", {}, false },
        { "address", { { u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/run/user/1000/bus"_s } },
            true },
        { "empty address", { { u"DBUS_SESSION_BUS_ADDRESS"_s, QString() } }, false },
        { "runtime folder with the socket", { { u"XDG_RUNTIME_DIR"_s, withSocket.path() } }, true },
        { "runtime folder without it", { { u"XDG_RUNTIME_DIR"_s, withoutSocket.path() } }, false },
        { "X display", { { u"DISPLAY"_s, u":0"_s } }, true },
    };
    for (const Case &testCase : cases) {
        QProcessEnvironment environment;
        for (const auto &[name, value] : testCase.variables)
            environment.insert(name, value);
        EXPECT_EQ(securestorage::sessionBusReachable(environment), testCase.reachable)
            << testCase.name;
    }
}

} // namespace
