#include "core/network/backend_resources.h"
#include "core/providers/http_client_provider.h"

#include "../screens/calendar_screen_fixture.h"

#include "state/readers.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"

#include "support/sent_request_log.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

#include <functional>

namespace activitycancelrequeststest {

using namespace Qt::StringLiterals;

class ActivityCancelRequestsTest : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        signIn();
        activity = addActivity(0, u"09:00"_s);
    }

    // Opens the activity's page and waits until every reader it shows has its value.
    void openPage()
    {
        open(u"/calendar/activity/"_s + activity, QLocale(QLocale::English), QSize(900, 1200));
        ASSERT_NE(waitForChild<QWidget>(u"activityScheduleCard"_s), nullptr);
        testsupport::awaitTask(state::readersSettled(container, { backendresource::activities }));
        // The title bar is built again for each value; the one replaced goes on the next turn.
        testsupport::runQueuedWork();
    }

    // Opens the page's menu and chooses "Cancel" in it while it is still open; `meanwhile` runs
    // first, with the menu open.
    void chooseCancel(const std::function<void(ui::PopupMenu *)> &meanwhile = {})
    {
        testsupport::whenShown<ui::PopupMenu>([meanwhile](ui::PopupMenu *menu) {
            const QPointer<ui::PopupMenu> shown(menu);
            if (meanwhile)
                meanwhile(menu);
            if (!shown || !shown->isVisible())
                return;
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == u"cancel")
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        auto *menuButton = waitForChild<QAbstractButton>(u"activityMenu"_s);
        ASSERT_NE(menuButton, nullptr);
        QTest::mouseClick(menuButton, Qt::LeftButton);
    }

    // Chooses "Cancel" in the page's menu and confirms the dialog with a reason.
    void cancelFromTheMenu()
    {
        ASSERT_NO_FATAL_FAILURE(chooseCancel());
        auto *reason = waitForChild<ui::TextArea>(u"cancellationReason"_s);
        ASSERT_NE(reason, nullptr) << shownWindows();
        reason->textEdit()->setPlainText(u"Client away"_s);
        auto *confirm = waitForChild<QAbstractButton>(u"cancellationConfirm"_s);
        ASSERT_NE(confirm, nullptr);
        QTest::mouseClick(confirm, Qt::LeftButton);
    }

    // The windows on screen and the reason fields, for a failure's message.
    static std::string shownWindows()
    {
        QStringList lines;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                lines << QString::fromLatin1(top->metaObject()->className()) + u' '
                        + top->objectName();
            for (auto *field : top->findChildren<QWidget *>(u"cancellationReason"_s))
                lines << u"  reason field, visible: "_s + (field->isVisible() ? u"yes"_s : u"no"_s);
        }
        return lines.join(u'\n').toStdString();
    }

    QString activity;
};

TEST_F(ActivityCancelRequestsTest, ACancelSendsOneWriteAndEachShownReaderLoadsOnceAgain)
{
    openPage();
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    cancelFromTheMenu();
    ASSERT_NE(waitForChild<QWidget>(u"activityCancellationReason"_s), nullptr);
    testsupport::awaitTask(state::readersSettled(container, { backendresource::activities }));

    QStringList writes;
    QStringList reads;
    for (const auto &sent : log->sent) {
        const QString line = QString::fromLatin1(sent.method) + u' ' + sent.encodedPath;
        (sent.method == "GET" ? reads : writes).append(line);
    }
    EXPECT_EQ(writes, QStringList { u"POST /api/v1/activities/"_s + activity + u"/cancel"_s });
    EXPECT_TRUE(reads.contains(u"GET /api/v1/activities/"_s + activity))
        << reads.join(u'\n').toStdString();
    EXPECT_EQ(reads.size(), QSet<QString>(reads.begin(), reads.end()).size())
        << reads.join(u'\n').toStdString();
}

// The page's cards built again while its menu is open (here for a wider window; a reply does the
// same) leave the menu open, and the choice made in it counts.
TEST_F(ActivityCancelRequestsTest, TheMenuStaysOpenWhileTheCardsAreBuiltAgainUnderIt)
{
    openPage();
    const QPointer<QWidget> cards = window->findChild<QWidget *>(u"activityCards"_s);
    ASSERT_TRUE(cards);
    bool rebuilt = false;
    bool stayedOpen = false;
    ASSERT_NO_FATAL_FAILURE(chooseCancel([&](ui::PopupMenu *menu) {
        window->resize(1280, 1200);
        rebuilt = testsupport::waitUntil([&] { return !cards; });
        stayedOpen = menu->isVisible();
    }));
    EXPECT_TRUE(rebuilt);
    EXPECT_TRUE(stayedOpen) << shownWindows();
    EXPECT_NE(waitForChild<ui::TextArea>(u"cancellationReason"_s), nullptr) << shownWindows();
}

} // namespace activitycancelrequeststest
