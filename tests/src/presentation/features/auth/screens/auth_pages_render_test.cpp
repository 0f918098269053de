#include "auth_screen_fixture.h"

using namespace Qt::StringLiterals;

namespace {

struct PageCase {
    const char *name;
    QString location;
    const char *screen;
};

class AuthPagesRender : public authtest::AuthScreenTest,
                        public testing::WithParamInterface<PageCase> { };

// Renders each page that needs no session, light and dark, at a desktop's width and at a
// phone's, for a person to look at; every text on it must be readable in each.
TEST_P(AuthPagesRender, ShowsThePageInBothThemes)
{
    iconsJudged = true;
    open(GetParam().location);
    testsupport::waitUntil([this] {
        return window->findChild<QWidget *>(QString::fromLatin1(GetParam().screen)) != nullptr;
    });
    ASSERT_NE(window->findChild<QWidget *>(QString::fromLatin1(GetParam().screen)), nullptr);
    renderAtWidths(u"auth-"_s + QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Pages, AuthPagesRender,
    testing::Values(PageCase { "login", u"/auth/login"_s, "loginScreen" },
        PageCase { "register", u"/register"_s, "registerScreen" },
        PageCase { "reset-password", u"/reset-password/t0k3n?email=ana%40shop.com"_s,
            "resetPasswordScreen" },
        PageCase { "callback-refused", u"/auth/callback?token=abc"_s, "oauthCallbackScreen" },
        PageCase { "user-type", u"/user-type"_s, "selectUserTypeScreen" },
        PageCase { "complete-name", u"/complete-name"_s, "completeNameScreen" }),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
