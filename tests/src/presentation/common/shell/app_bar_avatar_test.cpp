/*
 * Clicks the avatar without a user and with one, and records through its callback where each click
 * leads. The inner picture widget exists only while a user is set, but the click leads to
 * /settings in both cases.
 */
#include "presentation/common/shell/app_bar_avatar.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace appbaravatartest {

TEST(AppBarAvatar, ShowsTheSignedInUserOrTheAccountIconAndAlwaysOpensTheSettings)
{
    QStringList locations;
    AppBarAvatar avatar([&](const QString &location) { locations << location; });
    avatar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&avatar));

    EXPECT_EQ(avatar.avatar(), nullptr);
    QTest::mouseClick(&avatar, Qt::LeftButton);

    AuthUser user;
    user.name = u"Ana Lima"_s;
    avatar.setUser(user);
    ASSERT_NE(avatar.avatar(), nullptr);
    EXPECT_EQ(avatar.avatar()->size(), QSize(28, 28));
    QTest::mouseClick(&avatar, Qt::LeftButton);

    avatar.setUser(std::nullopt);
    EXPECT_EQ(avatar.avatar(), nullptr);
    // Two clicks give two entries, so setting or clearing the user navigates nowhere.
    EXPECT_EQ(locations, QStringList({ u"/settings"_s, u"/settings"_s }));
}

} // namespace appbaravatartest
