/*
 * Checks how calendar pages and dialogs behave while their read is refused. A table of cases
 * replaces one provider read with a counted, refusable one and then opens the page in a given
 * window. One suite runs the whole table through failure, retry and recovery; the other takes
 * pictures of three of the cases across languages, widths and themes and checks that their texts
 * are readable. The override has to be in place before the page is built, because the page may
 * read as soon as it opens.
 */
#include "presentation/common/calendar/best_route/best_day_route_provider.h"
#include "presentation/common/calendar/best_route/best_day_route_view.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/features/calendar/google/google_calendar_selector.h"
#include "presentation/features/calendar/schedule/week_schedule_model.h"
#include "presentation/features/calendar/schedule/week_schedule_screen.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/screens/daily_workload_screen.h"
#include "presentation/features/calendar/widgets/calendar_month_page.h"
#include "presentation/features/calendar/widgets/calendar_people_filter_sheet.h"

#include "core/errors/app_exception.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "data/models/team/team_member.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QVBoxLayout>

#include "support/render_folder.h"
#include "support/shown_child.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace calendarreadsfailuretest {

using testsupport::waitUntil;

// How often the page's read was asked for, and whether it is refused now.
struct Reads {
    // Starts refused, so a freshly opened page meets the failure without further setup.
    bool refusing = true;
    int count = 0;

    void ask()
    {
        // Counted before the throw, so refused reads count too and a retry can be told from the
        // reads before it.
        ++count;
        if (refusing)
            throw AppException(u"Servidor em manutenção"_s, 503);
    }
};

// Puts a read in place of `provider` that is refused while `reads` says so, then gives `value`.
template <typename P, typename T>
void refuseFirst(state::Container &scope, const P &provider, Reads &reads, T value)
{
    // `reads` is captured by reference, so clearing `refusing` later changes what the next read
    // does; it must therefore outlive the reads made through `scope`. The lambda is a coroutine,
    // so the exception from ask() is kept in the task and surfaces where the task is awaited.
    scope.overrideWith(provider, [&reads, value](state::Ref &) -> QCoro::Task<T> {
        reads.ask();
        co_return value;
    });
}

// Two of the shop's crew.
QList<TeamMember> crew()
{
    QList<TeamMember> members;
    for (const auto &[id, name] :
        { std::pair { u"5"_s, u"Ana Souza"_s }, std::pair { u"6"_s, u"Caio Lima"_s } }) {
        // The member's id and the user's id are the same, so a row named after either one is found
        // as `calendarPeopleRow:6`.
        TeamMember made;
        made.id = id;
        made.userId = id;
        made.user = TeamMemberUser { .id = id, .name = name, .email = u"crew@oak.com"_s };
        members.append(made);
    }
    return members;
}

// A Monday afternoon in a zone with summer time.
void atShopTime(state::Container &scope)
{
    // A fixed clock keeps the provider keys that the cases build from userToday() equal to the
    // ones the pages build. The day is 2 November 2026, inside the month that the calendarPage
    // case names outright.
    scope.overrideWithValue(appClockProvider,
        std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-02T15:30:00Z"_s, Qt::ISODate))));
    scope.overrideWithValue(companyTimezoneProvider, u"America/Sao_Paulo"_s);
}

// `name` has three uses: the prefix of the failure's object name (`workload` gives
// `workloadError`), the test's name suffix and a part of the picture's file name. GoogleTest
// accepts letters, digits and underscores there and wants the names unique.
struct PageCase {
    const char *name;
    // Puts the page's refused read in place and opens the page in the window.
    std::function<void(state::Container &, Reads &, QWidget *)> open;
    // What the page shows once its read came.
    const char *shown;
    // An action that works on what was read: not offered while the read failed.
    const char *offered = nullptr;
};

class CalendarReadsFailure : public testing::TestWithParam<PageCase> {
protected:
    CalendarReadsFailure()
    {
        // Awaited before a case asks for the user's day, which depends on the company's time zone.
        testsupport::awaitTask(TimezoneService::initialize());
        atShopTime(container);
        // The language is set before `open` runs, since widgets take their texts from the window
        // they are built in. The layout made next is the one that the cases reach through
        // window->layout().
        new LocalizationScope(&window, QLocale(QLocale::Portuguese, QLocale::Brazil));
        (new QVBoxLayout(&window))->setContentsMargins({});
        window.resize(1280, 900);
    }

    // Members are destroyed in reverse order: the window goes first, with the pages in it, while
    // the container and the reads they refer to still exist.
    state::Container container;
    Reads reads;
    QWidget window;
};

// A refused read shows the failure in the user's words with a retry in place of what the page
// would show; the retry reads again and what it read takes the failure's place.
TEST_P(CalendarReadsFailure, ARefusedReadShowsItsFailureAndItsRetryReadsAgain)
{
    const QString name = QString::fromLatin1(GetParam().name);
    GetParam().open(container, reads, &window);
    window.show();
    auto *error = testsupport::awaitShownChild<ErrorState>(window, name + u"Error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(testsupport::showsLabel(*error, u"Servidor em manutenção"_s));
    // A page may leave its content unbuilt or merely hidden while the read fails; both pass.
    const auto *early = window.findChild<QWidget *>(QString::fromLatin1(GetParam().shown));
    EXPECT_TRUE(!early || !early->isVisible());
    const QString offered
        = GetParam().offered ? QString::fromLatin1(GetParam().offered) : QString();
    // False for a missing button as well as a disabled one, so a page may either hide the action
    // or grey it out. Cases without an `offered` name skip both checks.
    const auto enabled = [&] {
        auto *action = window.findChild<QAbstractButton *>(offered);
        return action && action->isEnabled();
    };
    if (!offered.isEmpty())
        EXPECT_FALSE(enabled());

    reads.refusing = false;
    // Taken just before the retry, because opening the page may have read more than once already.
    const int readsBefore = reads.count;
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    // The three conditions are awaited together, as the failure and the content may change places
    // over several passes of the event loop. The higher count proves that the content came from a
    // new read.
    EXPECT_TRUE(waitUntil([&] {
        auto *shown = window.findChild<QWidget *>(QString::fromLatin1(GetParam().shown));
        auto *failure = window.findChild<ErrorState *>(name + u"Error"_s);
        return reads.count > readsBefore && shown && shown->isVisible()
            && (!failure || !failure->isVisible());
    }));
    if (!offered.isEmpty())
        EXPECT_TRUE(enabled());
}

const PageCase kPages[]
    = { PageCase { "weekSchedule",
            [](state::Container &scope, Reads &reads, QWidget *window) {
                const QDate today = userToday(scope);
                // The clock's day is itself a Monday, so the week runs from 2 to 8 November. The
                // day and the week are separate provider keys, and both are refused because the
                // window's width decides which one the screen reads.
                const QDate monday = scheduleMonday(today);
                // A narrow window shows the day.
                refuseFirst(scope, weekScheduleProvider(weekScheduleRange(today, today)), reads,
                    WeekScheduleData {});
                refuseFirst(scope,
                    weekScheduleProvider(weekScheduleRange(monday, monday.addDays(6))), reads,
                    WeekScheduleData {});
                window->layout()->addWidget(new WeekScheduleScreen(scope, window));
            },
            "weekScheduleGrid" },
          PageCase { "workload",
              [](state::Container &scope, Reads &reads, QWidget *window) {
                  const QDate today = userToday(scope);
                  // The key spans the whole month, both ends included: 1 November plus 30 - 1 days
                  // gives 30 November. A range one day off would be another key, and the page's
                  // real read would run instead of the refused one.
                  const QDate first(today.year(), today.month(), 1);
                  refuseFirst(scope,
                      calendarDataProvider(
                          calendarDataKey({}, first, first.addDays(first.daysInMonth() - 1), {})),
                      reads, CalendarDays {});
                  window->layout()->addWidget(new DailyWorkloadScreen(scope, window));
              },
              "workloadEmpty" },
          PageCase { "calendarPage",
              [](state::Container &scope, Reads &reads, QWidget *window) {
                  const QDate month(2026, 11, 1);
                  // The range comes from calendarRangeFor rather than from dates written out here,
                  // so the key follows the days that the month view asks for.
                  const CalendarRange range = calendarRangeFor(CalendarViewMode::Month, month);
                  refuseFirst(scope,
                      calendarDataProvider(calendarDataKey({}, range.start, range.end, {})), reads,
                      CalendarDays {});
                  window->layout()->addWidget(
                      new CalendarMonthPage(scope, month, CalendarFilters {}, new QWidget, window));
              },
              "monthGridCanvas" },
          PageCase { "googleCalendars",
              [](state::Container &scope, Reads &reads, QWidget *window) {
                  // One account with one calendar is enough: its id `obra` names the row that the
                  // case waits for, and the save button must stay unavailable until that row can
                  // be shown.
                  GoogleCalendarAccountCalendars account;
                  account.accountId = u"g-1"_s;
                  account.calendars = { GoogleCalendar { .id = u"obra"_s, .summary = u"Obras"_s } };
                  refuseFirst(scope, googleCalendarsProvider, reads,
                      QList<GoogleCalendarAccountCalendars> { account });
                  showGoogleCalendarSelector(window, scope);
              },
              "googleCalendar:obra", "googleSelectorSave" },
          PageCase { "calendarPeople",
              [](state::Container &scope, Reads &reads, QWidget *window) {
                  // The "1" here and the "1" handed to the sheet must match, or the sheet would
                  // read another company's key past the override.
                  refuseFirst(scope, teamMembersProvider(u"1"_s), reads, crew());
                  (new CalendarPeopleFilterSheet(scope,
                       AppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil)),
                       CalendarPeopleFilterSheet::Kind::Person, u"1"_s, {}, window))
                      ->open();
              },
              "calendarPeopleRow:6" },
          PageCase { "bestRoute",
              [](state::Container &scope, Reads &reads, QWidget *window) {
                  // The result is an empty route, so recovery shows as the view's empty state and
                  // not as a list of stops.
                  refuseFirst(scope, bestDayRouteProvider(BestRouteParams { userToday(scope), {} }),
                      reads, BestDayRoute {});
                  window->layout()->addWidget(new BestDayRouteView(scope, window));
              },
              "bestRouteEmpty" } };

INSTANTIATE_TEST_SUITE_P(Pages, CalendarReadsFailure, testing::ValuesIn(kPages),
    [](const auto &info) { return std::string(info.param.name); });

// Each picture's window is the only one with a language, so that what is built before it is
// placed speaks the window's.
class CalendarFailureRender : public testing::TestWithParam<PageCase> {
protected:
    CalendarFailureRender() { testsupport::awaitTask(TimezoneService::initialize()); }
};

// The failure of a page or a dialog as it stands in the window, in both themes, two languages and
// a wide and a narrow window, with every text readable.
TEST_P(CalendarFailureRender, TheFailureIntoPngFiles)
{
    const QString name = QString::fromLatin1(GetParam().name);
    for (const QLocale &locale :
        { QLocale(QLocale::English), QLocale(QLocale::Portuguese, QLocale::Brazil) })
        for (const int width : { 1280, 500 }) {
            // A new container, reads and window for each language and width, so nothing read or
            // laid out for one picture carries over to the next. `refused` is never cleared, and
            // the failure stays up throughout.
            state::Container scope;
            atShopTime(scope);
            Reads refused;
            QWidget shown;
            new LocalizationScope(&shown, locale);
            (new QVBoxLayout(&shown))->setContentsMargins({});
            shown.resize(width, 720);
            GetParam().open(scope, refused, &shown);
            shown.show();
            ASSERT_TRUE(waitUntil([&] {
                auto *error = shown.findChild<ErrorState *>(name + u"Error"_s);
                return error && error->isVisible();
            }));
            // A dialog is a window of its own over the page.
            auto *dialog = shown.findChild<QDialog *>();
            // With no dialog open the page's window is grabbed; otherwise the dialog alone is,
            // since grabbing the page would not include it.
            QWidget *target = dialog ? static_cast<QWidget *>(dialog) : &shown;
            for (const bool dark : { false, true }) {
                ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
                // The new theme has to reach the widgets before the grab, or the picture and the
                // readability check would still see the previous colours.
                testsupport::settleWindow(*target);
                // For example `calendar-failure-workload-pt_BR-500-dark.png`. Two languages, two
                // widths and two themes make eight pictures a case.
                const QString file = u"calendar-failure-"_s + name + u"-"_s + locale.name() + u"-"_s
                    + QString::number(width) + (dark ? u"-dark.png"_s : u"-light.png"_s);
                EXPECT_TRUE(
                    target->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(file)));
                const QStringList unreadable = testsupport::unreadableTexts(target);
                EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                                  << unreadable.join(u'\n').toStdString();
            }
            // The theme belongs to the application and the loop ends on dark, so light is put back
            // for the next window and for later tests.
            ui::applyTheme(ui::Theme::light());
        }
}

// Picked by position: weekSchedule, workload and googleCalendars. Inserting or reordering entries
// in kPages changes which cases are pictured.
INSTANTIATE_TEST_SUITE_P(Pages, CalendarFailureRender,
    testing::Values(kPages[0], kPages[1], kPages[3]),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace calendarreadsfailuretest
