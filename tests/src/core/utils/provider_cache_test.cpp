/*
 * Checks that a user reset goes through a fixed list of holder names and invalidates those that
 * are registered. The registry is shared by the whole test program, so the tests borrow names that
 * are still free and give them back afterwards. The reset is started both from a container and
 * from a provider's own reference. Further tests cover the list itself and a provider family
 * registered under one name.
 */
#include "core/utils/provider_cache.h"

#include "core/utils/provider_registry.h"

#include "support/printers.h"

#include "state/state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first `count` names of the reset list that nothing has registered yet.
QStringList freeNames(qsizetype count)
{
    // The names keep the order of the reset list, which the order test relies on. Fewer than
    // `count` come back when too few are free, so callers check the size first.
    QStringList free;
    for (const QString &name : userScopedProviderNames()) {
        if (free.size() < count && !ProviderRegistry::contains(name))
            free.append(name);
    }
    return free;
}

// Holders registered by the test under names of the reset list that no subsystem registers
// yet; each records its invalidation.
class ResetRegistry : public testing::Test {
protected:
    // The registered callbacks capture this fixture, so one left in the registry would point to a
    // destroyed object when a later test resets.
    void TearDown() override
    {
        for (const QString &name : std::as_const(added))
            ProviderRegistry::remove(name);
    }

    void addRecorded(const QString &name)
    {
        // On failure this leaves the method before anything is added, so a holder that was already
        // registered is not removed by TearDown.
        ASSERT_FALSE(ProviderRegistry::contains(name)) << name.toStdString();
        ProviderRegistry::add(name, [this, name](state::Container &) { invalidated.append(name); });
        added.append(name);
    }

    QStringList added;
    QStringList invalidated;
    state::Container container;
};

TEST_F(ResetRegistry, InvalidatesInTheListsOrderWhateverTheRegistrationOrder)
{
    const QStringList names = freeNames(5);
    ASSERT_EQ(names.size(), 5);
    // Registered back to front, so that following the registration order would give the reverse of
    // the expected list.
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        addRecorded(*name);

    invalidateAllUserProviders(container);

    EXPECT_EQ(invalidated, names);
}

TEST_F(ResetRegistry, AHolderResetsThroughItsOwnReference)
{
    const QStringList names = freeNames(1);
    ASSERT_EQ(names.size(), 1);
    addRecorded(names.first());
    const auto resetting = state::provider([](state::Ref &ref) {
        invalidateAllUserProvidersFromRef(ref);
        return 1;
    });
    // Reading builds the provider, and the reset runs inside that build.
    container.read(resetting);
    EXPECT_EQ(invalidated, names);
}

TEST(ResetList, HoldsEachUserScopedHolderOnceAndLeavesSessionWideStateOut)
{
    const QStringList &names = userScopedProviderNames();
    // Adding a name to the reset list or taking one out means changing this count as well.
    EXPECT_EQ(names.size(), 72);
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    EXPECT_EQ(names.first(), u"userSettingsProvider"_s);
    EXPECT_EQ(names.indexOf(u"localeProvider"_s), 1);
    // These must keep their state through a user reset.
    for (const QString &kept :
        { u"offlineModeProvider"_s, u"appThemeProvider"_s, u"authProvider"_s })
        EXPECT_FALSE(names.contains(kept)) << kept.toStdString();
}

// A family registered under one name: every member loads again.
const auto sampleFamily = state::providerFamily<int>(
    [](state::Ref &, int arg) {
        // The counter is shared by all members and rises with each build, so a rebuilt value can't
        // equal the old one: the first reads give 101 and 202, the reads after the reset 103 and
        // 204.
        static int builds = 0;
        return arg * 100 + ++builds;
    },
    state::Lifetime::KeepAlive);

TEST(ProviderRegistrationOfAFamily, InvalidatesEveryMember)
{
    const QStringList names = freeNames(1);
    ASSERT_EQ(names.size(), 1);
    const ProviderRegistration registration(names.first(), sampleFamily);
    state::Container container;
    const int first = container.read(sampleFamily(1));
    const int second = container.read(sampleFamily(2));
    // Shows that a plain second read does not build again; otherwise the changed values below
    // would prove nothing about the reset.
    ASSERT_EQ(container.read(sampleFamily(1)), first) << "kept until invalidated";

    invalidateAllUserProviders(container);

    EXPECT_NE(container.read(sampleFamily(1)), first);
    EXPECT_NE(container.read(sampleFamily(2)), second);
    // This test has no fixture to clean up after it, so it frees the name itself.
    ProviderRegistry::remove(names.first());
}

} // namespace
