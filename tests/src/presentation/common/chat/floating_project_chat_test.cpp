#include "l10n/localization_scope.h"
#include "presentation/common/chat/floating_chat_geometry.h"
#include "presentation/common/chat/floating_project_chat_host.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/floating_project_chat_window.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/minimized_chat_pill.h"
#include "presentation/common/chat/panel/project_chat_panel.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"
#include "support/fixed_holder.h"
#include "support/record_with.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace floatingchattest {

struct GeometryCase {
    const char *name;
    QSizeF stored;
    std::optional<QPointF> position;
    QSizeF window;
    QRectF expected;
};

class FloatingChatGeometry : public testing::TestWithParam<GeometryCase> { };

TEST_P(FloatingChatGeometry, KeepsTheWindowInside)
{
    const GeometryCase &c = GetParam();
    EXPECT_EQ(floatingChatGeometry(c.stored, c.position, c.window), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, FloatingChatGeometry,
    testing::Values(GeometryCase { "new_window_at_lower_right", { 400, 560 }, std::nullopt,
                        { 1280, 720 }, { 864, 144, 400, 560 } },
        GeometryCase { "narrow_application_window", { 400, 560 }, std::nullopt, { 300, 720 },
            { 0, 144, 284, 560 } },
        GeometryCase { "low_application_window", { 400, 560 }, std::nullopt, { 1280, 400 },
            { 864, 0, 400, 384 } },
        GeometryCase { "dragged_beyond_the_left_edge", { 400, 560 }, QPointF(-300, 50),
            { 1280, 720 }, { 0, 50, 400, 560 } },
        GeometryCase { "dragged_beyond_the_lower_right", { 400, 560 }, QPointF(5000, 5000),
            { 1280, 720 }, { 880, 160, 400, 560 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FloatingChatResize, StaysWithinItsBounds)
{
    EXPECT_EQ(resizedFloatingChat({ 400, 560 }, { -500, -500 }), QSizeF(320, 420));
    EXPECT_EQ(resizedFloatingChat({ 400, 560 }, { 50, 20 }), QSizeF(450, 580));
    EXPECT_EQ(resizedFloatingChat({ 9990, 9990 }, { 50, 50 }), QSizeF(10000, 10000));
}

TEST(MinimizedChatPillText, CapsTheCountAt99Plus)
{
    EXPECT_EQ(MinimizedChatPill::unreadText(7), u"7"_s);
    EXPECT_EQ(MinimizedChatPill::unreadText(99), u"99"_s);
    EXPECT_EQ(MinimizedChatPill::unreadText(100), u"99+"_s);
}

class FloatingProjectChatTest : public testing::Test {
protected:
    void SetUp() override
    {
        container.overrideWith(signedInAuthUserProvider, [this](state::Ref &) { return signedIn; });
        container.overrideWith(projectUnreadCountProvider(u"p1"_s),
            testsupport::fixedHolder<ProjectUnreadCount, QCoro::Task<ProjectUnreadCounts>>(
                [this](state::Ref &) -> QCoro::Task<ProjectUnreadCounts> {
                    co_return ProjectUnreadCounts(unread);
                },
                u"p1"_s));
        container.overrideWith(projectUnreadCountProvider(u"p2"_s),
            testsupport::fixedHolder<ProjectUnreadCount, QCoro::Task<ProjectUnreadCounts>>(
                [](state::Ref &) -> QCoro::Task<ProjectUnreadCounts> { co_return {}; }, u"p2"_s));
        host.resize(1280, 720);
        chatHost = new FloatingProjectChatHost(container, &host);
        host.show();
        settle();
    }

    void settle()
    {
        container.settle();
        QCoreApplication::processEvents();
        container.settle();
    }

    void open(const QString &projectId, std::optional<QString> code = u"P-12"_s)
    {
        container.notifier(floatingProjectChatProvider)
            ->open({ .projectId = projectId, .projectTitle = u"Kitchen"_s, .projectCode = code });
        settle();
    }

    /// Drags `widget` by `delta` with the mouse.
    static void drag(QWidget *widget, QPoint from, QPoint delta)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        const QPoint to = from + delta;
        QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

    FloatingProjectChatWindow *window() const { return chatHost->window(); }

    ProjectUnreadCounts unread { .total = 120 };
    std::optional<AuthUser> signedIn = testsupport::recordWith<AuthUser>([](AuthUser &user) {
        user.id = u"u1"_s;
        user.name = u"Ana"_s;
    });
    state::Container container;
    QWidget host;
    LocalizationScope scope { &host, QLocale(u"en"_s) };
    FloatingProjectChatHost *chatHost = nullptr;
};

TEST_F(FloatingProjectChatTest, OpensAtTheLowerRightAndMovesByItsTitleBar)
{
    EXPECT_FALSE(window()->isVisible());
    open(u"p1"_s);
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->geometry(), QRect(864, 144, 400, 560));
    EXPECT_EQ(window()->title(), u"P-12 · Kitchen"_s);

    drag(window()->titleBar(), QPoint(100, 20), QPoint(-200, -100));
    EXPECT_EQ(window()->geometry(), QRect(664, 44, 400, 560));

    drag(window()->titleBar(), QPoint(100, 20), QPoint(-2000, 0));
    EXPECT_EQ(window()->x(), 0); // held at the edge
    drag(window()->titleBar(), QPoint(100, 20), QPoint(1000, 0));
    EXPECT_EQ(window()->x(), 0); // the pointer has not come back past the edge yet
    drag(window()->titleBar(), QPoint(100, 20), QPoint(1000, 0));
    EXPECT_EQ(window()->x(), 664);
}

TEST_F(FloatingProjectChatTest, ResizesByTheCornerGrip)
{
    open(u"p1"_s);
    drag(window()->resizeGrip(), QPoint(5, 5), QPoint(-300, -300));
    EXPECT_EQ(window()->size(), QSize(320, 420));
}

TEST_F(FloatingProjectChatTest, MinimisingKeepsTheChatAndShowsThePill)
{
    open(u"p1"_s);
    auto *composer = window()->chatPanel()->findChild<ChatInput *>();
    ASSERT_NE(composer, nullptr);
    ui::TextArea *input = composer->field();
    input->setText(u"half a sentence"_s);
    const QRect before = window()->geometry();

    QTest::mouseClick(
        window()->findChild<ui::IconButton *>(u"floatingChatMinimize"_s), Qt::LeftButton);
    settle();
    EXPECT_FALSE(window()->isVisible());
    MinimizedChatPill *pill = window()->pill();
    ASSERT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->label(), u"P-12"_s);
    EXPECT_EQ(pill->badgeText(), u"99+"_s);
    EXPECT_EQ(pill->geometry().right() + 1, 1280 - 16);
    EXPECT_EQ(pill->geometry().bottom() + 1, 720 - 90);

    QTest::mouseClick(pill, Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->geometry(), before);
    EXPECT_EQ(input->text(), u"half a sentence"_s);
}

TEST_F(FloatingProjectChatTest, AnotherProjectStartsAFreshChatInTheSamePlace)
{
    open(u"p1"_s);
    drag(window()->titleBar(), QPoint(100, 20), QPoint(-100, 0));
    QWidget *first = window()->chatPanel();
    const QRect before = window()->geometry();
    open(u"p2"_s, std::nullopt);
    EXPECT_NE(window()->chatPanel(), first);
    EXPECT_EQ(window()->chatPanel()->objectName(), u"floating_p2"_s);
    EXPECT_EQ(window()->title(), u"Kitchen"_s);
    EXPECT_EQ(window()->geometry(), before);
}

// Asked for again on the project's other side, the window starts a fresh chat on that tab;
// minimising in between keeps the tab it was asked for.
TEST_F(FloatingProjectChatTest, OpensOnTheTabAskedFor)
{
    const auto openOn = [this](bool clientTab) {
        container.notifier(floatingProjectChatProvider)
            ->open({ .projectId = u"p1"_s,
                .projectTitle = u"Kitchen"_s,
                .startOnClientTab = clientTab });
        settle();
        return qobject_cast<ProjectChatPanel *>(window()->chatPanel());
    };
    ProjectChatPanel *team = openOn(false);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->chat()->objectName(), u"panel_team_p1"_s);
    EXPECT_EQ(
        team->findChild<QWidget *>(u"projectChatTabs"_s)->findChildren<QAbstractButton *>().size(),
        3)
        << "the two tabs and the search, no other action";

    ProjectChatPanel *client = openOn(true);
    ASSERT_NE(client, nullptr);
    EXPECT_NE(client, team);
    EXPECT_EQ(client->tab(), 1);
    EXPECT_EQ(client->chat()->objectName(), u"panel_client_p1"_s);

    container.notifier(floatingProjectChatProvider)->minimize();
    container.notifier(floatingProjectChatProvider)->restore();
    settle();
    EXPECT_EQ(window()->chatPanel(), client);
}

TEST_F(FloatingProjectChatTest, SigningOutClosesTheWindow)
{
    open(u"p1"_s);
    signedIn.reset();
    container.invalidate(signedInAuthUserProvider);
    settle();
    EXPECT_FALSE(container.read(floatingProjectChatProvider).has_value());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(window()->pill()->isVisible());
}

} // namespace floatingchattest
