/*
 * Checks a typed key-value store kept in a file. The tests open a second store on the same path to
 * see what really reached the disk, rather than what the first one remembers.
 */
#include "prefs/preferences.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each test, so each starts without a file, while file() names
// the same path throughout one test.
class PreferencesTest : public testing::Test {
protected:
    [[nodiscard]] QString file() const { return folder.filePath(u"preferences.ini"_s); }

    testsupport::TemporaryDataFolder folder;
};

TEST_F(PreferencesTest, EveryTypeSurvivesAReopenWithItsValue)
{
    {
        // The block ends this store before the next one opens the file.
        prefs::Preferences store(file());
        EXPECT_TRUE(store.setString(u"app_locale"_s, u"pt_BR, ção = \"x\"; #1"_s));
        // This is 2^53 + 1, the first whole number a double cannot hold; stored as one it would
        // come back ending in 992.
        EXPECT_TRUE(store.setInt(u"last_project_facility_id"_s, 9'007'199'254'740'993LL));
        EXPECT_TRUE(store.setDouble(u"theme_font_scale"_s, 1.1));
        EXPECT_TRUE(store.setBool(u"first_launch"_s, false));
        // The comma inside "a, b" must not split the entry in two.
        EXPECT_TRUE(store.setStringList(
            u"auto_reported_error_keys"_s, { u"GET:/a:500"_s, u"a, b"_s, u""_s }));
        EXPECT_TRUE(store.setString(u"group/with\\slashes"_s, u"kept"_s));
    }
    prefs::Preferences store(file());
    EXPECT_EQ(store.getString(u"app_locale"_s), u"pt_BR, ção = \"x\"; #1"_s);
    EXPECT_EQ(store.getInt(u"last_project_facility_id"_s), 9'007'199'254'740'993LL);
    EXPECT_EQ(store.getDouble(u"theme_font_scale"_s), 1.1);
    EXPECT_EQ(store.getBool(u"first_launch"_s), false);
    EXPECT_EQ(store.getStringList(u"auto_reported_error_keys"_s),
        QStringList({ u"GET:/a:500"_s, u"a, b"_s, u""_s }));
    EXPECT_EQ(store.getString(u"group/with\\slashes"_s), u"kept"_s);
    EXPECT_TRUE(store.keys().contains(u"group/with\\slashes"_s));
}

TEST_F(PreferencesTest, AbsentKeyReadsAsNothingAndAnotherTypeThrows)
{
    prefs::Preferences store(file());
    store.setString(u"theme_mode"_s, u"dark"_s);

    EXPECT_FALSE(store.getInt(u"missing"_s).has_value());
    // A stored value of another type is an error, unlike a missing key, so a caller cannot mistake
    // one for the other.
    EXPECT_THROW((void)store.getInt(u"theme_mode"_s), prefs::TypeMismatch);
    EXPECT_THROW((void)store.getStringList(u"theme_mode"_s), prefs::TypeMismatch);
}

TEST_F(PreferencesTest, RemoveAndClearReachTheDisk)
{
    prefs::Preferences store(file());
    store.setString(u"a"_s, u"1"_s);
    store.setString(u"b"_s, u"2"_s);
    store.remove(u"a"_s);

    // Opened while the first store is still alive, so the removal must have been written without
    // waiting for its destructor.
    prefs::Preferences other(file());
    EXPECT_FALSE(other.contains(u"a"_s));
    EXPECT_EQ(other.getString(u"b"_s), u"2"_s);

    store.clear();
    other.reload();
    EXPECT_TRUE(other.keys().isEmpty());
}

} // namespace
