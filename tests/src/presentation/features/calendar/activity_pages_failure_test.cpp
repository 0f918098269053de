// The activity's pages and cards when a read fails; pictures of the failures go to
// build/ui-renders/activity-failure-*.png.

#include "core/errors/app_exception.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/calendar/activity_detail/activity_folder_provider.h"

#include "screens/calendar_screen_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>

namespace activitypagesfailuretest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;

// A holder's reads: each one fails while `failing` holds, as a server down for maintenance.
struct FailingReads {
    bool failing = true;
    int count = 0;

    void ask()
    {
        ++count;
        if (failing)
            throw AppException(u"Servidor em manutenção"_s, 503);
    }
};

class ActivityPagesFailure;

struct PageCase {
    // The holder's views are `<name>Error`, `<name>Loading`.
    const char *name;
    // Puts the failing reads in front of the holder's own.
    std::function<void(ActivityPagesFailure &)> failReads;
    std::function<QString(ActivityPagesFailure &)> location;
    // What the page shows once its read went through.
    const char *content;
};

class ActivityPagesFailure : public calendarscreentest::CalendarScreenTest,
                             public testing::WithParamInterface<PageCase> {
public:
    // What the cases put their reads in front of.
    using CalendarScreenTest::container;
    using CalendarScreenTest::day;
    using CalendarScreenTest::monday;
    using CalendarScreenTest::project;

    std::shared_ptr<FailingReads> reads = std::make_shared<FailingReads>();
    QString activity;

protected:
    void SetUp() override
    {
        keepAddressesOffTheGeocoder();
        signIn();
        activity = addActivity(0, u"09:00"_s, 90);
        testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
            Json { { "latitude", -23.55 }, { "longitude", -46.63 },
                { "address", "Rua Augusta 1200" }, { "force_schedule", true } }));
        GetParam().failReads(*this);
    }

    void openPage(const QLocale &locale)
    {
        open(GetParam().location(*this), locale, QSize(1280, 900));
    }

    ErrorState *shownFailure()
    {
        ErrorState *error = nullptr;
        testsupport::waitUntil([&] {
            error = window->findChild<ErrorState *>(
                QString::fromLatin1(GetParam().name) + u"Error"_s);
            return error && error->isVisible();
        });
        return error;
    }

    bool contentShown()
    {
        auto *content = window->findChild<QWidget *>(QString::fromLatin1(GetParam().content));
        return content && content->isVisible();
    }
};

void failActivityReads(ActivityPagesFailure &test)
{
    test.container.overrideWith(activityDetailProvider(test.activity),
        [reads = test.reads, id = test.activity](
            state::Ref &ref) -> QCoro::Task<ScheduledActivity> {
            reads->ask();
            co_return co_await loadActivityDetail(ref, id);
        });
}

QString activityPage(ActivityPagesFailure &test)
{
    return locationOf(routeids::calendarActivity, { { u"id"_s, test.activity } });
}

// A failed read shows the failure in the user's words with a retry in their language, never the
// content; the retry reads again and what it read takes the failure's place.
TEST_P(ActivityPagesFailure, AFailedReadShowsItsFailureAndItsRetryReadsTheContent)
{
    openPage(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ErrorState *error = shownFailure();
    ASSERT_NE(error, nullptr);
    QStringList words;
    for (const QLabel *label : error->findChildren<QLabel *>())
        words.append(label->text());
    EXPECT_TRUE(words.contains(u"Servidor em manutenção"_s)) << words.join(u'|').toStdString();
    EXPECT_FALSE(contentShown());
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), texts::tryAgain(AppLocalizations::of(window)));

    reads->failing = false;
    const int before = reads->count;
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return contentShown(); }));
    EXPECT_GT(reads->count, before);
    const auto *still
        = window->findChild<ErrorState *>(QString::fromLatin1(GetParam().name) + u"Error"_s);
    EXPECT_TRUE(!still || !still->isVisible());
}

TEST_P(ActivityPagesFailure, TheFailureIntoPngFiles)
{
    const QList<std::pair<QLocale, QString>> languages { { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt"_s } };
    for (const auto &[locale, language] : languages) {
        openPage(locale);
        for (const int width : { 1280, 500 }) {
            window->resize(width, 900);
            ASSERT_NE(shownFailure(), nullptr) << language.toStdString() << width;
            // The page reads again as it opens: the failure it then shows is the one to frame,
            // once the sidebar slid to the new width.
            ASSERT_TRUE(testsupport::settleWindow(*window));
            const QPointer<ErrorState> error = shownFailure();
            ASSERT_FALSE(error.isNull()) << language.toStdString() << width;
            // A card's failure may stand below the page's fold.
            for (QWidget *above = error->parentWidget(); above; above = above->parentWidget())
                if (auto *scroll = qobject_cast<QScrollArea *>(above))
                    scroll->ensureWidgetVisible(error);
            renderOverlay(window,
                u"activity-failure-%1-%2-%3"_s.arg(
                    QString::fromLatin1(GetParam().name), language, QString::number(width)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ActivityPagesFailure,
    testing::Values(PageCase { "activityDetail", failActivityReads, activityPage, "activityCards" },
        PageCase { "editActivity", failActivityReads,
            [](ActivityPagesFailure &test) {
                return locationOf(routeids::calendarActivityEdit, { { u"id"_s, test.activity } });
            },
            "editActivityForm" },
        PageCase { "activityMap",
            [](ActivityPagesFailure &test) {
                const CalendarDataKey key = calendarDataKey({}, test.monday, test.monday, {});
                test.container.overrideWith(calendarDataProvider(key),
                    [reads = test.reads, key](state::Ref &ref) -> QCoro::Task<CalendarDays> {
                        reads->ask();
                        co_return co_await loadCalendarData(ref, key);
                    });
            },
            [](ActivityPagesFailure &test) {
                return locationOf(routeids::calendarMap) + u"?start="_s + test.day(0) + u"&end="_s
                    + test.day(0);
            },
            "activityMapView" },
        // The card of the activity's files, among the page's others.
        PageCase { "activityFiles",
            [](ActivityPagesFailure &test) {
                const ActivityFolderKey key { test.activity, test.project };
                test.container.overrideWith(activityFolderProvider(key),
                    [reads = test.reads, key](state::Ref &ref) -> QCoro::Task<QString> {
                        reads->ask();
                        co_return co_await loadActivityFolder(ref, key);
                    });
            },
            activityPage, "activity-files-prj" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace activitypagesfailuretest
