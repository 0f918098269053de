/*
 * Checks which notifications count as pending assigned activities, and how the banner counts them,
 * navigates and marks them read. The fixture replaces the notification list and the notifier in a
 * scratch container, then shows the banner as the dashboard route of a small router. Each banner
 * test calls show() once with its own list and clicks the real widget. It then polls the router's
 * location, the banner's state or the ids recorded by the shared notifier, since the effect of a
 * click may come later than the click.
 */
#include "core/navigation/router_of.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/features/dashboard/notices/assigned_activities_banner.h"

#include "../../../../core/providers/scratch_container.h"

#include "l10n/localization_scope.h"
#include "router/router.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace assignedactivitiesbannertest {

// The activity id differs from the notification id, so id 1 carries activity a-1 and a test can
// tell which of the two reached a route or the marked list.
AppNotification notification(const QString &id, NotificationType type, bool read)
{
    AppNotification made;
    made.id = id;
    made.type = type;
    made.read = read;
    made.activityId = u"a-"_s + id;
    return made;
}

// Only the first two are both unread and assignments; kSeen drops out by its read flag alone and
// kOther by its type alone.
const AppNotification kFirst = notification(u"1"_s, NotificationType::ActivityAssigned, false);
const AppNotification kSecond = notification(u"2"_s, NotificationType::ActivityAssigned, false);
const AppNotification kSeen = notification(u"3"_s, NotificationType::ActivityAssigned, true);
const AppNotification kOther = notification(u"4"_s, NotificationType::System, false);

TEST(PendingAssignedActivities, AreTheUnreadAssignmentsInTheirOrder)
{
    QStringList ids;
    // The input holds 2 before 1, so the result 2, 1 shows that the given order is kept rather
    // than sorted by id.
    for (const AppNotification &pending :
        pendingAssignedActivities({ kOther, kSecond, kSeen, kFirst }))
        ids.append(pending.id);
    EXPECT_EQ(ids, (QStringList { u"2"_s, u"1"_s }));
    EXPECT_TRUE(pendingAssignedActivities({ kOther, kSeen }).isEmpty());
}

// Records the ids in call order and changes no list, so the banner's notifications stay as they
// were given even after marking.
class RecordingMarks final : public NotificationsNotifier {
public:
    QList<AppNotification> build() override { return {}; }
    QCoro::Task<> markAsRead(QString id) override
    {
        marked << id;
        co_return;
    }
    QStringList marked;
};

/// The banner as the dashboard page of a small application shows it, over a fixed list of
/// notifications.
class BannerFixture : public testing::Test {
protected:
    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE. Without that a test would go on with a null banner.
    void show(QList<AppNotification> list)
    {
        // Both overrides come before the router is made, because the banner is built from this
        // container when the dashboard route is.
        scratch.container.overrideWith(notificationsProvider,
            [list](state::Ref &) -> QCoro::Task<QList<AppNotification>> { co_return list; });
        // The lambda copies the shared pointer, so the notifier the banner reaches and the one the
        // test inspects are one object.
        scratch.container.overrideWith(notificationsNotifierProvider, [m = marks] { return m; });
        std::vector<router::Route> routes;
        routes.push_back(
            { .path = u"/dashboard"_s, .builder = [this](const router::RouteState &) -> QWidget * {
                 return new AssignedActivitiesBanner(scratch.container);
             } });
        for (const QString &path : { u"/notifications"_s, u"/calendar/activity/:id"_s })
            routes.push_back({ .path = path, .builder = [](const router::RouteState &state) {
                                  return static_cast<QWidget *>(new QLabel(state.matchedLocation));
                              } });
        appRouter = std::make_unique<router::Router>(
            std::move(routes), router::RouterOptions { .initialLocation = u"/dashboard"_s });
        attachRouter(*appRouter);
        // The expected sentences are in English, so the locale is fixed here instead of following
        // the machine.
        new LocalizationScope(&window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(appRouter->view());
        window.resize(800, 200);
        window.show();
        // The lookup is repeated on every poll because the banner may not be there yet. Its result
        // stays in the member that count() and the tests use.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            banner = window.findChild<AssignedActivitiesBanner *>();
            return banner && banner->isVisible();
        }));
    }

    [[nodiscard]] QString count() const
    {
        return banner->findChild<QLabel *>(u"assignedActivitiesCount"_s)->text();
    }

    [[nodiscard]] QString location() const { return appRouter->state().uri.toString(); }

    // Members are destroyed in reverse order, so the container, declared first, outlives the
    // banner that was built from it.
    providertest::ScratchContainer scratch;
    std::shared_ptr<RecordingMarks> marks = std::make_shared<RecordingMarks>();
    QWidget window;
    std::unique_ptr<router::Router> appRouter;
    AssignedActivitiesBanner *banner = nullptr;
};

TEST_F(BannerFixture, TwoPendingCountInThePluralAndOpenTheNotifications)
{
    ASSERT_NO_FATAL_FAILURE(show({ kFirst, kOther, kSecond }));
    EXPECT_EQ(count(), u"You have 2 pending activities assigned to you"_s);
    // The click lands on the banner itself, not on a button; with two pending there is no single
    // activity to open, so the list is expected.
    QTest::mouseClick(banner, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/notifications"_s; }))
        << location().toStdString();
}

TEST_F(BannerFixture, OnePendingCountsInTheSingularAndOpensItsActivity)
{
    ASSERT_NO_FATAL_FAILURE(show({ kSeen, kFirst }));
    EXPECT_EQ(count(), u"You have 1 pending activity assigned to you"_s);
    QTest::mouseClick(
        banner->findChild<QAbstractButton *>(u"assignedActivitiesView"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/calendar/activity/a-1"_s;
    })) << location().toStdString();
    // The mark carries the notification's id 1, while the route above carries the activity's id
    // a-1.
    EXPECT_TRUE(testsupport::waitUntil([this] { return marks->marked == QStringList { u"1"_s }; }));
}

TEST_F(BannerFixture, TheCloseButtonMarksEveryPendingOneReadAndFadesOut)
{
    ASSERT_NO_FATAL_FAILURE(show({ kFirst, kSeen, kOther, kSecond }));
    QTest::mouseClick(
        banner->findChild<QAbstractButton *>(u"assignedActivitiesClose"_s), Qt::LeftButton);
    // The marks are compared below without another wait, so both must be recorded by the time the
    // banner counts as dismissed.
    EXPECT_TRUE(testsupport::waitUntil([this] { return banner->isDismissed(); }));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(marks->marked, (QStringList { u"1"_s, u"2"_s }));
}

} // namespace assignedactivitiesbannertest
