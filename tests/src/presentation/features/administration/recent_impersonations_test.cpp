/*
 * Writes users through RecentImpersonations::add into a preferences store backed by a file in a
 * temporary folder, then checks what comes back through load, as raw stored strings and as chips.
 * The code under test reaches the store through a PreferencesSource, a callable giving a
 * reference, so one test can swap in a source that throws.
 */
#include "core/storage/preferences_source.h"
#include "presentation/features/administration/shared/recent_impersonation_chips.h"
#include "presentation/features/administration/shared/recent_impersonations.h"

#include "support/temporary_data_folder.h"

#include "prefs/preferences.h"
#include "ui/buttons/chip.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace recentimpersonationstest {

class RecentImpersonationsTest : public testing::Test {
protected:
    // Only id "2" gets a picture, so one helper covers both a set and a null avatar. Company name
    // and dates are filled too, and would show up in the stored text if they were kept.
    static AdminUser user(const QString &id, const QString &name)
    {
        return AdminUser { .id = id,
            .name = name,
            .email = id + u"@cozinhas.es"_s,
            .avatar = id == u"2"_s ? std::optional(u"https://cdn.test/2.png"_s) : std::nullopt,
            .companyName = u"Cozinhas Peña"_s,
            .lastLoginAt = u"2026-12-30T10:00:00Z"_s,
            .createdAt = u"2026-01-05T08:00:00Z"_s };
    }

    // Loads from the source on each call, so the order checked is the one load gives, newest
    // first.
    QStringList ids()
    {
        QStringList found;
        for (const AdminUser &each : RecentImpersonations::load(source))
            found.append(each.id);
        return found;
    }

    // Declaration order matters: the store takes its path from the folder, and the source's lambda
    // returns the store by reference. Members are destroyed in reverse, so the folder outlives the
    // store.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
    PreferencesSource source { [this]() -> prefs::Preferences & { return store; } };
};

TEST_F(RecentImpersonationsTest, KeepTheFiveLatestOncePerUserNewestFirst)
{
    EXPECT_TRUE(RecentImpersonations::load(source).isEmpty());
    for (const char *id : { "1", "2", "3", "4", "5" })
        RecentImpersonations::add(source, user(QString::fromLatin1(id), u"Rosa Peña"_s));
    EXPECT_EQ(ids(), (QStringList { u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s }));

    // Again: moved to the front, the list does not grow.
    RecentImpersonations::add(source, user(u"3"_s, u"Rosa Peña"_s));
    EXPECT_EQ(ids(), (QStringList { u"3"_s, u"5"_s, u"4"_s, u"2"_s, u"1"_s }));

    // A sixth: the oldest drops.
    RecentImpersonations::add(source, user(u"6"_s, u"João Araújo"_s));
    EXPECT_EQ(ids(), (QStringList { u"6"_s, u"3"_s, u"5"_s, u"4"_s, u"2"_s }));
}

// Only what the chips show is kept on the computer.
TEST_F(RecentImpersonationsTest, KeepNothingButTheIdNameEmailAndPicture)
{
    RecentImpersonations::add(source, user(u"2"_s, u"Rosa Peña"_s));
    RecentImpersonations::add(source, user(u"1"_s, u"João Araújo"_s));
    // User 1 was added last and so sits at index 0, with user 2 behind it.
    const QStringList stored
        = store.getStringList(QString::fromLatin1(RecentImpersonations::kKey)).value();
    // The whole text is compared, which fixes the key order and the explicit null for a missing
    // picture.
    EXPECT_EQ(stored.at(0),
        uR"({"id":"1","name":"João Araújo","email":"1@cozinhas.es","avatar":null})"_s);
    const QList<AdminUser> read = RecentImpersonations::load(source);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1],
        (AdminUser { .id = u"2"_s,
            .name = u"Rosa Peña"_s,
            .email = u"2@cozinhas.es"_s,
            .avatar = u"https://cdn.test/2.png"_s }));
}

TEST_F(RecentImpersonationsTest, PassOverStoredTextsThatAreNoUserAndStillAdd)
{
    // Three entries fail in different ways: no JSON, an array instead of an object, and an object
    // without an id. Only user 9 is left.
    store.setStringList(QString::fromLatin1(RecentImpersonations::kKey),
        { u"not json"_s, u"[1,2]"_s, uR"({"name":"sem id"})"_s,
            uR"({"id":"9","name":"Ana","email":"ana@shop.com","avatar":null})"_s });
    EXPECT_EQ(ids(), QStringList { u"9"_s });
    RecentImpersonations::add(source, user(u"1"_s, u"João Araújo"_s));
    EXPECT_EQ(ids(), (QStringList { u"1"_s, u"9"_s }));
}

TEST_F(RecentImpersonationsTest, ChipsShowTheFirstWordAndRunTheActionForTheirUser)
{
    RecentImpersonations::add(source, user(u"3"_s, QString()));
    RecentImpersonations::add(source, user(u"2"_s, u"Rosa"_s));
    RecentImpersonations::add(source, user(u"1"_s, u"João Araújo Lima"_s));
    QWidget page;
    QStringList chosen;
    auto *chips = new RecentImpersonationChips(
        source, [&](const AdminUser &picked) { chosen.append(picked.id); }, &page);
    QStringList labels;
    for (const char *id : { "1", "2", "3" }) {
        auto *chip = chips->findChild<ui::Chip *>(u"recentImpersonation_"_s + QLatin1String(id));
        ASSERT_NE(chip, nullptr) << id;
        labels.append(chip->text());
    }
    // The label ends at the first space: "João Araújo Lima" gives "João", "Rosa" stays whole, and
    // an empty name gives an empty label.
    EXPECT_EQ(labels, (QStringList { u"João"_s, u"Rosa"_s, QString() }));
    chips->findChild<ui::Chip *>(u"recentImpersonation_2"_s)->click();
    EXPECT_EQ(chosen, QStringList { u"2"_s });
}

TEST_F(RecentImpersonationsTest, ChipsAreAbsentWithoutRecentUsersOrWhenTheStoreFails)
{
    QWidget page;
    EXPECT_TRUE(RecentImpersonationChips(source, {}, &page).isHidden());
    // This source throws whenever it is asked for the store, so the chips have to absorb the
    // exception and end up with no users.
    PreferencesSource locked(
        []() -> prefs::Preferences & { throw std::runtime_error("preferences store locked"); });
    RecentImpersonationChips failing(locked, {}, &page);
    EXPECT_TRUE(failing.isHidden());
    EXPECT_TRUE(failing.users().isEmpty());
}

} // namespace recentimpersonationstest
