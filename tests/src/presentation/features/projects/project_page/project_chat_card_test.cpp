/*
 * Puts a ProjectChatCard in a bare window with its own state container and checks where the chat
 * lives. Card and floating chat share floatingProjectChatProvider, so the first test opens another
 * project's request there, then clicks the card's button and reads back the request it made. The
 * second test keeps the card outside a scroll area's viewport and expects a panel once it is
 * scrolled to. Queued work runs before each check that nothing happened.
 */
#include "presentation/features/projects/project_page/project_chat_card.h"

#include "l10n/localization_scope.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/floating_project_chat_request.h"
#include "presentation/common/chat/panel/project_chat_panel.h"

#include "state/container.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectchatcardtest {

// Only the id varies; the client and code are fixed because the pop-out request is compared with
// them.
Project project(const char *id)
{
    Project made;
    made.id = QString::fromLatin1(id);
    made.customTitle = u"Oak kitchen"_s;
    made.clientId = u"c1"_s;
    made.code = u"P-7"_s;
    return made;
}

// The chat moves into the floating window and the card says so; the floating window of another
// project leaves the card's chat where it is.
TEST(ProjectChatCards, PopOutIntoTheFloatingWindowAndSaySo)
{
    // Declared before the window, so it is destroyed after the card that the window owns and that
    // works with it.
    state::Container container;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    auto *card = new ProjectChatCard(container, project("p1"), &window);
    window.resize(600, 500);
    card->resize(600, 480);
    window.show();
    // The card draws itself anew on each change; what it drew before lingers hidden a moment.
    const auto visible = [&](const char *name) -> QWidget * {
        for (QWidget *found : window.findChildren<QWidget *>(QString::fromLatin1(name)))
            if (found->isVisible())
                return found;
        return nullptr;
    };
    const auto shown = [&](const char *name) { return visible(name) != nullptr; };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("projectChatPopOut"); }));
    // A QPointer turns null when its panel is deleted, so a rebuilt panel fails the comparison
    // below even if it lands at the same address.
    const QPointer<ProjectChatPanel> chat = window.findChild<ProjectChatPanel *>();
    container.notifier(floatingProjectChatProvider)->open({ .projectId = u"p2"_s });
    // Gives the card its chance to react to p2; without this the checks below could pass before
    // any redraw.
    container.settle();
    testsupport::runQueuedWork();
    EXPECT_FALSE(shown("projectChatPoppedOut"));
    EXPECT_EQ(window.findChild<ProjectChatPanel *>(), chat.data()) << "the chat was built anew";

    // The request for p2 is still open here, so the click also has to replace it with p1.
    QTest::mouseClick(visible("projectChatPopOut"), Qt::LeftButton);
    const std::optional<FloatingProjectChatRequest> floating
        = container.read(floatingProjectChatProvider);
    ASSERT_TRUE(floating.has_value());
    EXPECT_EQ(floating->projectId, u"p1"_s);
    EXPECT_EQ(floating->clientId, std::optional(u"c1"_s));
    EXPECT_EQ(floating->projectCode, std::optional(u"P-7"_s));
    EXPECT_FALSE(floating->minimized);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("projectChatPoppedOut"); }));
}

// Below the fold the card holds no chat: it is built, and read, once scrolled into view.
TEST(ProjectChatCards, BuildTheChatOnlyOnceScrolledIntoView)
{
    state::Container container;
    QScrollArea window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *above = new QWidget;
    // Four times the window's height of 500, which leaves the card well below the viewport.
    above->setFixedHeight(2000);
    column->addWidget(above);
    auto *card = new ProjectChatCard(container, project("p1"));
    column->addWidget(card);
    window.setWidgetResizable(true);
    window.setWidget(content);
    window.resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::runQueuedWork();
    EXPECT_EQ(window.findChild<ProjectChatPanel *>(), nullptr);
    window.ensureWidgetVisible(card);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return window.findChild<ProjectChatPanel *>() != nullptr; }));
}

} // namespace projectchatcardtest
