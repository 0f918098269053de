/*
 * Runs the impersonation banner with actions that only append to `steps`, so one list shows what
 * was called and in which order. setImpersonation decides whether the bar shows and with which
 * name, while its buttons and impersonationEnded() lead to navigation. The stop action is a
 * coroutine with a short sleep, so a test that clicks a button waits for all four steps before it
 * compares them.
 */
#include "presentation/common/shell/impersonation_banner.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"
#include "ui/snack_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace impersonationbannertest {

class ImpersonationBar : public testing::Test {
protected:
    void SetUp() override
    {
        ImpersonationBannerActions actions;
        // The sleep between the two entries exposes a missing await: "invalidate" would then land
        // between "stop" and "stopped".
        actions.stopImpersonation = [this]() -> QCoro::Task<> {
            steps.append(u"stop"_s);
            co_await QCoro::sleepFor(20ms);
            steps.append(u"stopped"_s);
        };
        actions.invalidateUserState = [this] { steps.append(u"invalidate"_s); };
        actions.go = [this](const QString &location) { steps.append(u"go "_s + location); };
        bar = new ImpersonationBanner(actions, &window);
        window.resize(900, 100);
        window.show();
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    ImpersonationBanner *bar = nullptr;
    QStringList steps;
};

TEST_F(ImpersonationBar, ShowsOnlyWhileImpersonatingWithTheNameOrNothing)
{
    EXPECT_FALSE(bar->isVisible());
    bar->setImpersonation(false, std::nullopt);
    // Nothing of the bar is made before it first shows.
    EXPECT_TRUE(bar->findChildren<QWidget *>().isEmpty());
    bar->setImpersonation(true, std::nullopt);
    EXPECT_TRUE(bar->isVisible());
    // Without a name the label ends after "Viewing as " and shows no placeholder.
    EXPECT_EQ(bar->findChild<QLabel *>(u"impersonationLabel"_s)->text(), u"Viewing as "_s);
    bar->setImpersonation(true, u"<b>Ana</b>"_s);
    // Plain text shows the tags of such a name as typed, where a label would otherwise detect and
    // render them as rich text.
    EXPECT_EQ(bar->findChild<QLabel *>(u"impersonationLabel"_s)->textFormat(), Qt::PlainText);
    bar->setImpersonation(false, u"Ana"_s);
    EXPECT_FALSE(bar->isVisible());
}

struct ExitCase {
    const char *name;
    // The object name of the button to click.
    const char *chip;
    QString location;
};

class ImpersonationExits : public ImpersonationBar,
                           public testing::WithParamInterface<ExitCase> { };

TEST_P(ImpersonationExits, EndTheImpersonationThenDropItsDataThenNavigate)
{
    bar->setImpersonation(true, u"Ana"_s);
    QTest::mouseClick(
        bar->findChild<QPushButton *>(QString::fromLatin1(GetParam().chip)), Qt::LeftButton);
    // The click returns before the stop action has finished, so the steps are compared only once
    // the fourth is in.
    ASSERT_TRUE(testsupport::waitUntil([&] { return steps.size() == 4; }));
    EXPECT_EQ(steps,
        (QStringList { u"stop"_s, u"stopped"_s, u"invalidate"_s, u"go "_s + GetParam().location }));
}

// Both buttons run the same steps and differ in the target: "switchUser" gives stop, stopped,
// invalidate, go /settings/admin-users.
INSTANTIATE_TEST_SUITE_P(Exits, ImpersonationExits,
    testing::Values(ExitCase { "stop", "impersonationStop", u"/dashboard"_s },
        ExitCase { "switchUser", "impersonationSwitchUser", u"/settings/admin-users"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// An impersonation that ends without the bar (the backend refused its token once its hour was
// over) is told to the operator, back in their own session, who is taken to the dashboard; one
// that a way out of the bar is ending is not told again.
TEST_F(ImpersonationBar, AnImpersonationEndedElsewhereIsToldAndGoesToTheDashboard)
{
    bar->setImpersonation(true, u"Ana"_s);
    bar->setImpersonation(false, u"Ana"_s);
    bar->impersonationEnded();
    // Neither "stop" nor "invalidate" appears: the impersonation is already over, so only the
    // navigation is left.
    EXPECT_EQ(steps, QStringList { u"go /dashboard"_s });
    ui::SnackBar *notice = ui::SnackBar::current(&window);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(),
        u"The time to act as this user is over. You are back in your own session."_s);

    steps.clear();
    bar->setImpersonation(true, u"Ana"_s);
    QTest::mouseClick(bar->findChild<QPushButton *>(u"impersonationStop"_s), Qt::LeftButton);
    // Arrives while the clicked button is still ending the impersonation. If it were not ignored,
    // a "go /dashboard" would come in early, the list would reach four entries as stop, go,
    // stopped, invalidate, and the comparison would fail.
    bar->impersonationEnded();
    ASSERT_TRUE(testsupport::waitUntil([&] { return steps.size() == 4; }));
    EXPECT_EQ(
        steps, (QStringList { u"stop"_s, u"stopped"_s, u"invalidate"_s, u"go /dashboard"_s }));
}

} // namespace impersonationbannertest
