/*
 * Checks how the provider's online state follows the connection kinds a fake platform reports. The
 * platform answers from the fixture's list through a lambda, the registry carries the platform,
 * and an override leads the container's providers to that registry. Tests change the list or make
 * the lambda fail, then read the state, refresh the platform or ask for a check.
 */
#include "core/providers/connectivity_provider.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;
using plugins::ConnectionKind;

namespace {

// A network the test switches, or a platform that fails when asked.
class Connectivity : public testing::Test {
protected:
    Connectivity()
    {
        registry.add(QString::fromLatin1(plugins::names::kConnectivity), &platform);
        // The registry and the container are given addresses of members, so platform, registry and
        // container stay declared in this order: destruction runs backwards and takes the
        // container first.
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        platform.refresh();
    }

    bool isOnline() { return container.read(connectivityProvider).isOnline; }
    void switchNetwork(QList<ConnectionKind> now)
    {
        kinds = std::move(now);
        platform.refresh();
        container.settle();
    }

    QList<ConnectionKind> kinds { ConnectionKind::Wifi };
    bool platformFails = false;
    plugins::Connectivity platform { [this] {
        if (platformFails)
            throw std::runtime_error("no answer");
        return kinds;
    } };
    plugins::Registry registry;
    state::Container container;
};

struct KindsCase {
    const char *name;
    QList<ConnectionKind> kinds;
    bool online;
};

class FirstAnswer : public Connectivity, public testing::WithParamInterface<KindsCase> { };

TEST_P(FirstAnswer, DecidesTheState)
{
    // The constructor refreshed with Wifi and nothing refreshes after this line, so the false
    // cases pass only if the first read asks the platform again.
    kinds = GetParam().kinds;
    EXPECT_EQ(isOnline(), GetParam().online);
}

// The first kind decides: Other before None is online, None before Wifi is not, and an empty list
// counts as offline.
INSTANTIATE_TEST_SUITE_P(Kinds, FirstAnswer,
    testing::Values(KindsCase { "wifi", { ConnectionKind::Wifi }, true },
        KindsCase { "none", { ConnectionKind::None }, false },
        KindsCase { "noConnections", {}, false },
        KindsCase { "firstKindCounts", { ConnectionKind::Other, ConnectionKind::None }, true },
        KindsCase { "noneFirst", { ConnectionKind::None, ConnectionKind::Wifi }, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Connectivity, FollowsThePlatformsChanges)
{
    ASSERT_TRUE(isOnline());

    switchNetwork({ ConnectionKind::None });
    EXPECT_FALSE(isOnline());
    switchNetwork({ ConnectionKind::Ethernet });
    EXPECT_TRUE(isOnline());
}

TEST_F(Connectivity, ACheckAnswersAndUpdatesTheState)
{
    const auto notifier = container.notifier(connectivityProvider);
    kinds = { ConnectionKind::None };

    EXPECT_FALSE(notifier->checkConnectivity());
    EXPECT_FALSE(isOnline());
    // The state was read as offline just above and no refresh follows, so only the check can turn
    // it online.
    kinds = { ConnectionKind::Mobile };
    EXPECT_TRUE(notifier->checkConnectivity());
    EXPECT_TRUE(isOnline());
}

TEST_F(Connectivity, AFailedCheckAnswersFalseAndLeavesTheState)
{
    const auto notifier = container.notifier(connectivityProvider);
    platformFails = true;

    // The lambda's exception must come out as false instead of leaving the call, and the state
    // stays online.
    EXPECT_FALSE(notifier->checkConnectivity());
    EXPECT_TRUE(isOnline());
}

TEST_F(Connectivity, AFailedFirstQuestionLeavesItOnline)
{
    platformFails = true;
    EXPECT_TRUE(isOnline());
}

TEST(ConnectivityWithoutPlatform, StaysOnlineAndChecksFail)
{
    state::Container container;
    EXPECT_TRUE(container.read(connectivityProvider).isOnline);
    EXPECT_FALSE(container.notifier(connectivityProvider)->checkConnectivity());
}

} // namespace
