// The pages' holders register themselves with the registry that resets them at sign-out: these
// are linked in only with the pages.
#include "core/utils/provider_registry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ResetList, TheHoldersBuiltSoFarAreRegistered)
{
    for (const QString &name : { u"localeProvider"_s, u"internalConversationsProvider"_s,
             u"externalConversationsProvider"_s, u"notificationsNotifierProvider"_s,
             u"companyRepositoryProvider"_s, u"clientsProvider"_s })
        EXPECT_TRUE(ProviderRegistry::contains(name)) << name.toStdString();
}
