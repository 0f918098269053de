/*
 * Checks which addresses count as files stored by the backend, by comparing each with one base
 * address. Only an address with the base's scheme, host and port, and a single file name below its
 * storage/files folder, is accepted.
 */
#include "core/network/stored_file_address.h"

#include <gtest/gtest.h>

namespace storedfileaddresstest {

struct AddressCase {
    const char *name;
    const char *address;
    bool stored;
};

class StoredFileAddress : public testing::TestWithParam<AddressCase> { };

// Only a file the program's own backend keeps is a picture the program fetches: another host,
// port or scheme, a path beside the files' folder or a query is not one.
TEST_P(StoredFileAddress, IsAFileOfTheBackendsOwnFolderAlone)
{
    // The port is written out because it is part of the comparison: the same path on port 9999 is
    // refused.
    const QUrl base(QStringLiteral("http://127.0.0.1:8787/api/v1"));
    EXPECT_EQ(
        isStoredFileAddress(QString::fromLatin1(GetParam().address), base), GetParam().stored);
}

// Most refused cases differ from an accepted address in one respect, so a failure points at the
// rule that broke. "a/b.jpg" has one level too many, the bare folder has no name at all, and
// "eve@" fails for its user part although host and port match.
INSTANTIATE_TEST_SUITE_P(Addresses, StoredFileAddress,
    testing::Values(
        AddressCase { "StoredFile",
            "http://127.0.0.1:8787/api/v1/storage/files/3f9c0a1b2c3d4e5f60718293a4b5c6d7.jpg",
            true },
        AddressCase { "AnotherHost", "https://tracker.example/pixel.gif?user=7", false },
        AddressCase { "AnotherPort", "http://127.0.0.1:9999/api/v1/storage/files/a.jpg", false },
        AddressCase { "AnotherScheme", "https://127.0.0.1:8787/api/v1/storage/files/a.jpg", false },
        AddressCase { "BesideTheFolder", "http://127.0.0.1:8787/api/v1/auth/user", false },
        AddressCase {
            "DeeperThanAName", "http://127.0.0.1:8787/api/v1/storage/files/a/b.jpg", false },
        AddressCase { "WithAQuery", "http://127.0.0.1:8787/api/v1/storage/files/a.jpg?x=1", false },
        AddressCase {
            "WithCredentials", "http://eve@127.0.0.1:8787/api/v1/storage/files/a.jpg", false },
        AddressCase { "TheFolderItself", "http://127.0.0.1:8787/api/v1/storage/files/", false },
        AddressCase { "NoAddress", "", false }),
    [](const testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

} // namespace storedfileaddresstest
