#include "presentation/common/shell/impersonation_banner.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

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
    EXPECT_EQ(bar->findChild<QLabel *>(u"impersonationLabel"_s)->text(), u"Viewing as "_s);
    bar->setImpersonation(true, u"<b>Ana</b>"_s);
    EXPECT_EQ(bar->findChild<QLabel *>(u"impersonationLabel"_s)->textFormat(), Qt::PlainText);
    bar->setImpersonation(false, u"Ana"_s);
    EXPECT_FALSE(bar->isVisible());
}

struct ExitCase {
    const char *name;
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
    ASSERT_TRUE(testsupport::waitUntil([&] { return steps.size() == 4; }));
    EXPECT_EQ(steps,
        (QStringList { u"stop"_s, u"stopped"_s, u"invalidate"_s, u"go "_s + GetParam().location }));
}

INSTANTIATE_TEST_SUITE_P(Exits, ImpersonationExits,
    testing::Values(ExitCase { "stop", "impersonationStop", u"/dashboard"_s },
        ExitCase { "switchUser", "impersonationSwitchUser", u"/settings/admin-users"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace impersonationbannertest
