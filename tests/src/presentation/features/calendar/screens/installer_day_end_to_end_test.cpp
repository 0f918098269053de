// An owner books a measurement with the mouse for a project whose drawing has 14 boxes, with an
// installer taking part, beside the installation already booked; the day's person board names the
// installer with both stops and its workload strip counts the project's boxes. The user is in
// Chicago, whatever this machine's zone.
//
// Then the shop's whole day in one run: the owner books both with the mouse, reads them on the
// week, its hover card, the day's person board and the week schedule, moves and resizes them,
// plans the installer's route of three stops in miles; the installer signs in and completes the
// installation with the Invoice stage; and the stand-in stops.
//
// And the team's day, on two computers: the owner invites an installer, who joins from the mail
// on his own; each sees what the other did without a restart, and his field day done while the
// stand-in is stopped reaches her week once it answers again.
#include "calendar_screen_fixture.h"

#include "../activity_detail/field_day_steps.h"

#include "core/services/timezone_service.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/calendar/widgets/current_state_chip.h"
#include "presentation/features/calendar/widgets/person_board_canvas.h"
#include "presentation/features/scheduling/widgets/daily_route_card.h"
#include "presentation/features/scheduling/widgets/route_owner_dialog.h"
#include "presentation/features/team/team_page/team_member_grid.h"

#include "core/services/os_permissions_provider.h"
#include "core/services/position_source.h"
#include "core/services/position_source_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"
#include "presentation/features/calendar/schedule/week_schedule_grid.h"
#include "presentation/features/calendar/widgets/activity_hover_popover.h"
#include "presentation/features/calendar/widgets/person_board.h"

#include "src/core/services/fake_os_permissions.h"

#include "http/failure.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"

#include "support/when_shown.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeZone>

namespace installerdayendtoendtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

// The day is lived at a Wednesday noon in Chicago, whatever the time these tests run at: the
// owner's clock starts there, the stand-in's stands ten minutes ahead.
inline QDateTime pinnedMoment()
{
    return QDateTime(
        QDate(2027, 1, 6), QTime(12, 0), QTimeZone(QByteArrayLiteral("America/Chicago")));
}

class InstallerDay : public calendarscreentest::CalendarScreenTest {
protected:
    InstallerDay()
    {
        clock->moveAhead(QDateTime::currentDateTime().msecsTo(pinnedMoment()));
        standInNow = pinnedMoment().addSecs(600);
    }

    void drawFourteenBoxes()
    {
        Json placements = Json::array();
        for (int box = 0; box < 14; ++box)
            placements.push_back(Json { { "id", "b" + std::to_string(box) }, { "wall_id", "w1" },
                { "catalog_item_id", "1" } });
        testsupport::awaitTask(client()->put(u"/projects/"_s + project + u"/layout"_s,
            Json { { "version", 0 }, { "walls", Json::array({ Json { { "id", "w1" } } }) },
                { "placements", placements } }));
    }

    void click(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the shown widget named `name` once the dialog's rebuilds have settled: a change of
    // the form builds its fields anew.
    void press(const QString &name)
    {
        testsupport::settleLayouts();
        QWidget *widget = waitForChild<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        if (auto *scroll = widget->window()->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(widget);
        testsupport::settleLayouts();
        widget = waitForChild<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, 8));
    }

    // Whether the row reads `wanted`, in its own text or in a label of its widget.
    static bool reads(QListWidget *list, QListWidgetItem *item, const QString &wanted)
    {
        if (item->text().contains(wanted))
            return true;
        QWidget *shown = list->itemWidget(item);
        const QList<QLabel *> labels = shown ? shown->findChildren<QLabel *>() : QList<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(),
            [&](const QLabel *label) { return label->text().contains(wanted); });
    }

    // Clicks the row of `list` that reads `wanted`.
    static bool pick(QListWidget *list, const QString &wanted)
    {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (!reads(list, item, wanted))
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return true;
        }
        return false;
    }

    QList<Json> activitiesOfToday()
    {
        const QString today = userToday(container).toString(Qt::ISODate);
        const Json all
            = testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s)).data["data"];
        QList<Json> found;
        for (const Json &activity : all)
            if (text(activity["scheduled_date"]).startsWith(today))
                found.append(activity);
        return found;
    }
};

TEST_F(InstallerDay, AMeasurementBookedByMouseStandsInItsInstallersRowBesideTheBoxes)
{
    testsupport::awaitTask(TimezoneService::initialize());
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    signIn();
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    drawFourteenBoxes();
    const QString today = userToday(container).toString(Qt::ISODate);
    const QString installation = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", today.toStdString() }, { "scheduled_time", "13:00" },
                { "duration_minutes", 120 },
                { "participant_ids", Json::array({ fay.toLongLong() }) },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    openCalendar();

    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->draft().date, userToday(container));
    press(u"activityTypeField"_s);
    auto *types = waitForChild<QListWidget>(u"dropdownList"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(pick(types, u"Measurement"_s));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return dialog->draft().typeKey == u"measurement"_s; }));

    press(u"searchableDropdownField"_s);
    auto *projects = waitForChild<QListWidget>(u"sheetList"_s);
    ASSERT_NE(projects, nullptr);
    // The company's one project is the sheet's one row of a project.
    QListWidgetItem *kitchen = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (int row = 0; row < projects->count() && !kitchen; ++row)
            if (projects->item(row)->data(Qt::UserRole).toInt() == 1)
                kitchen = projects->item(row);
        return kitchen != nullptr;
    }));
    QTest::mouseClick(
        projects->viewport(), Qt::LeftButton, {}, projects->visualItemRect(kitchen).center());
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->draft().projectId == project; }));

    press(u"addParticipantsButton"_s);
    QWidget *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *shown : window->findChildren<QWidget *>(u"participantRow"_s))
            if (auto *name = shown->findChild<QLabel *>(u"participantName"_s);
                name && name->text() == u"Fay"_s && shown->isVisible())
                row = shown;
        return row != nullptr;
    }));
    QTest::mouseClick(row, Qt::LeftButton);
    click(u"participantsDone"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return dialog->draft().participantIds == QList<int> { fay.toInt() }; }));

    click(u"createActivityCreate"_s);
    if (auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s))
        QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return activitiesOfToday().size() == 2; }));
    Json measurement;
    for (const Json &activity : activitiesOfToday())
        if (activity["type"] == "measurement")
            measurement = activity;
    ASSERT_FALSE(measurement.is_null());
    EXPECT_EQ(text(measurement["project_id"]), project);
    EXPECT_EQ(measurement["participant_ids"], Json::array({ fay.toLongLong() }));
    const QString measured = text(measurement["id"]);

    // The day: both stops in the installer's row, the installation's 14 boxes counted.
    screen->openDay(userToday(container));
    PersonBoardCanvas *board = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        board = window->findChild<PersonBoardCanvas *>();
        return board && board->isVisible() && !board->board().rows.isEmpty()
            && board->board().rows.first().stops.size() == 2;
    }));
    EXPECT_EQ(board->board().rows.first().person.name, u"Fay"_s);
    const QList<ScheduledActivity> &stops = board->board().rows.first().stops;
    EXPECT_TRUE(std::any_of(stops.cbegin(), stops.cend(),
        [&](const ScheduledActivity &stop) { return stop.id == measured; }));
    EXPECT_TRUE(board->board().unassigned.isEmpty());
    QStringList strip;
    for (const QLabel *label : window->findChildren<QLabel *>(u"workloadStripText"_s))
        strip.append(label->text());
    EXPECT_TRUE(strip.join(u' ').contains(u"14 boxes"_s)) << strip.join(u'|').toStdString();
}

} // namespace installerdayendtoendtest

namespace shopdayendtoendtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

// The owner's and the installer's day in one run against the stand-in, with the mouse: in
// Chicago, whatever this machine's zone, with miles for the distances.
class ShopDay : public installerdayendtoendtest::InstallerDay {
protected:
    void SetUp() override
    {
        testsupport::awaitTask(TimezoneService::initialize());
        container.overrideWithValue(
            positionSourceProvider, std::shared_ptr<PositionSource>(new AtTheKitchen));
        permissions->location = LocationPermission::whileInUse;
        container.overrideWithValue(
            osPermissionsProvider, std::shared_ptr<OsPermissions>(permissions));
        signIn();
        testsupport::awaitTask(client()->put(u"/auth/settings"_s,
            Json { { "timezone", "America/Chicago" }, { "measurement_unit", "imperial" } }));
        // As a user who chose them before this session: read again from the stand-in.
        testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto settings = container.read(userSettingsProvider);
            return settings.hasValue() && settings.valueOrNull()->timezone == u"America/Chicago"_s;
        }));
        ASSERT_EQ(container.read(companyTimezoneProvider), u"America/Chicago"_s);
        testsupport::awaitTask(client()->put(u"/projects/"_s + project,
            Json { { "address", "12 Oak Avenue" }, { "city", "Austin" }, { "state", "TX" },
                { "zip_code", "78701" } }));
        // The shop keeps Chicago's time, which the installer's session reads.
        testsupport::awaitTask(client()->put(
            u"/companies/"_s + companyId, Json { { "timezone", "America/Chicago" } }));
        fay = addMember(u"fay@shop.com"_s, u"fabricator"_s);
        crew = fay;
        drawFourteenBoxes();
        today = userToday(container);
        column = int(calendarWeekStart(today).daysTo(today));
    }

    // The installer's device, at the kitchen.
    class AtTheKitchen final : public PositionSource {
    public:
        QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
        {
            co_return PositionFix { 30.2672, -97.7431, 5 };
        }
        QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
        {
            co_return PositionFix { 30.2672, -97.7431, 5 };
        }
    };

    // Turns the open time picker's hours and minutes with the arrow keys to `time` and confirms;
    // keeps the time it opened on.
    void answerTimePicker(QTime time)
    {
        testsupport::whenShown<ui::TimePicker>([this, time](ui::TimePicker *picker) {
            openedOn = picker->selectedTime();
            for (const auto &[name, wanted] : { std::pair { u"timePickerHours"_s, time.hour() },
                     std::pair { u"timePickerMinutes"_s, time.minute() } }) {
                auto *box = picker->findChild<QSpinBox *>(name);
                ASSERT_NE(box, nullptr);
                box->setFocus();
                for (int step = 0; step < 60 && box->value() != wanted; ++step)
                    QTest::keyClick(box, box->value() < wanted ? Qt::Key_Up : Qt::Key_Down);
            }
            QTest::mouseClick(
                picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
        });
    }

    // Books an activity of the type shown as `type` at `start` for the kitchen with the crew
    // member (Fay unless a case says otherwise), all through the New Activity dialog; gives its
    // id as the stand-in stored it.
    QString book(const QString &type, const QString &typeKey, QTime start)
    {
        const QSet<QString> before = idsOfToday();
        click(u"calendarNewActivity"_s);
        auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
        if (!dialog) {
            ADD_FAILURE() << "no New Activity dialog";
            return {};
        }
        EXPECT_EQ(dialog->draft().date, today);
        press(u"activityTypeField"_s);
        auto *types = waitForChild<QListWidget>(u"dropdownList"_s);
        if (!types || !pick(types, type)) {
            ADD_FAILURE() << "no type " << type.toStdString();
            return {};
        }
        EXPECT_TRUE(testsupport::waitUntil([&] { return dialog->draft().typeKey == typeKey; }));

        press(u"searchableDropdownField"_s);
        auto *projects = waitForChild<QListWidget>(u"sheetList"_s);
        if (!projects) {
            ADD_FAILURE() << "no project sheet";
            return {};
        }
        QListWidgetItem *kitchen = nullptr;
        testsupport::waitUntil([&] {
            for (int row = 0; row < projects->count() && !kitchen; ++row)
                if (projects->item(row)->data(Qt::UserRole).toInt() == 1)
                    kitchen = projects->item(row);
            return kitchen != nullptr;
        });
        if (!kitchen) {
            ADD_FAILURE() << "no kitchen in the project sheet";
            return {};
        }
        QTest::mouseClick(
            projects->viewport(), Qt::LeftButton, {}, projects->visualItemRect(kitchen).center());
        EXPECT_TRUE(testsupport::waitUntil([&] { return dialog->draft().projectId == project; }));

        press(u"addParticipantsButton"_s);
        QWidget *row = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *shown : window->findChildren<QWidget *>(u"participantRow"_s))
                if (auto *name = shown->findChild<QLabel *>(u"participantName"_s);
                    name && name->text() == crewName && shown->isVisible())
                    row = shown;
            return row != nullptr;
        });
        if (!row) {
            ADD_FAILURE() << "no " << crewName.toStdString() << " among the participants";
            return {};
        }
        QTest::mouseClick(row, Qt::LeftButton);
        click(u"participantsDone"_s);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return dialog->draft().participantIds == QList<int> { crew.toInt() };
        })) << QDebug::toString(dialog->draft().participantIds).toStdString()
            << " for " << crew.toStdString();

        answerTimePicker(start);
        const QTime asked = userNow(container).time();
        press(u"createActivityTime"_s);
        EXPECT_TRUE(testsupport::waitUntil([&] { return dialog->draft().time == start; }));
        // Without a time yet, the picker opened on the present time in Chicago.
        const QTime after = userNow(container).time();
        EXPECT_TRUE(openedOn >= QTime(asked.hour(), asked.minute())
            && openedOn <= QTime(after.hour(), after.minute()))
            << openedOn.toString().toStdString() << " " << after.toString().toStdString();

        click(u"createActivityCreate"_s);
        QString created;
        testsupport::waitUntil(
            [&] {
                clickIfShown(u"scheduleWarningForce"_s);
                const QSet<QString> now = idsOfToday();
                for (const QString &id : now)
                    if (!before.contains(id))
                        created = id;
                return !created.isEmpty();
            },
            std::chrono::seconds(10));
        EXPECT_FALSE(created.isEmpty()) << "nothing stored; notice: " << notice().toStdString();
        return created;
    }

    QSet<QString> idsOfToday()
    {
        QSet<QString> ids;
        for (const Json &activity : activitiesOfToday())
            ids.insert(text(activity["id"]));
        return ids;
    }

    // Answers a question a move may ask (another day's follower, a warning) the simple way.
    void clickIfShown(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (button && button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Every text shown in `widget`.
    static QString textsIn(const QWidget *widget)
    {
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            if (label->isVisible())
                texts.append(label->text());
        return texts.join(u" | "_s);
    }

    // Scrolls the week until the activity's card stands in the upper third of the canvas, clear
    // of the notices and the floating button along the window's bottom.
    static void bringIntoView(WeekGridCanvas *canvas, const QString &id)
    {
        auto *bar = canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s);
        bar->setValue(bar->value() + int(canvas->cardRect(id)->top() - canvas->height() / 3.0));
        testsupport::settleLayouts();
    }

    static ActivityHoverPopover *hoverCard()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ActivityHoverPopover *>(top);
                found && found->isVisible())
                return found;
        return nullptr;
    }

    void sidebarTo(const QString &route) { click(u"sidebarTile:"_s + route); }

    QString fay;
    // Who the activities booked with the mouse are booked with, by user id and shown name.
    QString crew;
    QString crewName = u"Fay"_s;
    QTime openedOn;
    QDate today;
    int column = 0;
    std::shared_ptr<FakeOsPermissions> permissions = std::make_shared<FakeOsPermissions>();
};

TEST_F(ShopDay, TheOwnerBooksMovesAndRoutesTheInstallerCompletesAndTheServerStops)
{
    // A delivery booked earlier elsewhere in Austin, Fay's third stop of the day.
    const QString delivery = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "type", "delivery" },
                { "scheduled_date", today.toString(Qt::ISODate).toStdString() },
                { "scheduled_time", "16:00" }, { "duration_minutes", 60 },
                { "address", "2100 South Lamar Boulevard, Austin, TX 78704" },
                { "participant_ids", Json::array({ fay.toLongLong() }) },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    open(u"/calendar"_s, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1600, 900));
    WeekGridCanvas *canvas = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        canvas = window->findChild<WeekGridCanvas *>();
        return canvas && canvas->isVisible();
    }));
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
        ->setValue(int(2 * canvas->hourHeight()));

    // The owner books the measurement and the installation with the mouse.
    const QString measurement = book(u"Measurement"_s, u"measurement"_s, QTime(9, 0));
    ASSERT_FALSE(measurement.isEmpty());
    const QString installation = book(u"Installation"_s, u"install"_s, QTime(13, 0));
    ASSERT_FALSE(installation.isEmpty());
    for (const auto &[id, type, time] : { std::tuple { measurement, "measurement", "09:00" },
             std::tuple { installation, "install", "13:00" } }) {
        const Json saved = stored(id);
        EXPECT_EQ(saved["type"], type);
        EXPECT_EQ(text(saved["scheduled_time"]).left(5), QString::fromLatin1(time));
        EXPECT_EQ(text(saved["project_id"]), project);
        EXPECT_EQ(saved["participant_ids"], Json::array({ fay.toLongLong() })) << saved.dump();
        EXPECT_TRUE(text(saved["address"]).contains(u"Oak Avenue"_s)) << saved.dump();
    }

    // The week: neither card is marked unassigned; the hover card names the project and Fay.
    canvas = canvasShowing(installation);
    ASSERT_NE(canvas, nullptr);
    for (const QString &id : { measurement, installation }) {
        ASSERT_TRUE(canvas->cardRect(id)) << id.toStdString();
        EXPECT_FALSE(canvas->cardSpotRect(id, calendarcard::Spot::Unassigned));
    }
    bringIntoView(canvas, installation);
    QTest::mouseMove(canvas, QPoint(2, canvas->height() - 2));
    QTest::mouseMove(canvas, openingPointOf(canvas, installation));
    ASSERT_TRUE(testsupport::waitUntil([&] { return hoverCard() != nullptr; }))
        << window->findChildren<WeekGridCanvas *>().size() << " canvases; card "
        << canvas->cardRect(installation)->x() << "," << canvas->cardRect(installation)->y() << " "
        << canvas->cardRect(installation)->width() << "x"
        << canvas->cardRect(installation)->height() << " at "
        << openingPointOf(canvas, installation).x() << ","
        << openingPointOf(canvas, installation).y() << " size " << canvas->width() << "x"
        << canvas->height() << " active "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : "none")
        << " modal "
        << (QApplication::activeModalWidget()
                   ? QApplication::activeModalWidget()->objectName().toStdString()
                   : "none");
    EXPECT_EQ(hoverCard()->activityId(), installation);
    const QString hovered = textsIn(hoverCard());
    EXPECT_TRUE(hovered.contains(u"Kitchen"_s)) << hovered.toStdString();
    EXPECT_TRUE(hovered.contains(u"Fay"_s)) << hovered.toStdString();
    EXPECT_FALSE(hovered.contains(u"Unassigned"_s)) << hovered.toStdString();
    QTest::mouseMove(canvas, QPoint(2, canvas->height() - 2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return hoverCard() == nullptr; }));

    // The measurement dragged to 10:00, the installation half an hour longer.
    bringIntoView(canvas, measurement);
    drag(canvas, measurement, canvas->pointAt(column, 10 * 60 + 5) + QPointF(0, 10));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        clickIfShown(u"cascadeSkip"_s);
        clickIfShown(u"scheduleWarningForce"_s);
        return text(stored(measurement)["scheduled_time"]).left(5) == u"10:00"_s;
    })) << stored(measurement).dump();
    EXPECT_EQ(text(stored(measurement)["scheduled_date"]).left(10), today.toString(Qt::ISODate));
    canvas = canvasShowing(installation);
    ASSERT_NE(canvas, nullptr);
    bringIntoView(canvas, installation);
    const QRectF card = *canvas->cardRect(installation);
    // The length the card shows, to the quarter hour.
    const int minutes = int(std::lround(card.height() / canvas->hourHeight() * 4)) * 15;
    const QPoint edge(int(card.center().x()), int(card.bottom()) - 3);
    const QPoint lower = edge + QPoint(0, int(canvas->hourHeight() / 2));
    QTest::mousePress(canvas, Qt::LeftButton, {}, edge);
    QTest::mouseMove(canvas, lower);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, lower);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        clickIfShown(u"scheduleWarningForce"_s);
        return stored(installation)["duration_minutes"] == minutes + 30;
    })) << stored(installation).dump();
    EXPECT_EQ(text(stored(installation)["scheduled_time"]).left(5), u"13:00"_s);
    // Two hours long, its card has room for the people working on it.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        canvas = canvasShowing(installation);
        return canvas && canvas->cardSpotRect(installation, calendarcard::Spot::People);
    }));

    // The day, by its header: Fay's row holds the three stops, the day counts 14 boxes.
    canvas = canvasShowing(installation);
    ASSERT_NE(canvas, nullptr);
    QTest::mouseClick(
        canvas, Qt::LeftButton, {}, QPoint(int(canvas->cardRect(installation)->center().x()), 8));
    PersonBoardCanvas *board = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        board = window->findChild<PersonBoardCanvas *>();
        return board && board->isVisible() && !board->board().rows.isEmpty()
            && board->board().rows.first().stops.size() == 3;
    }));
    EXPECT_EQ(board->board().rows.first().person.name, u"Fay"_s);
    EXPECT_TRUE(board->board().unassigned.isEmpty());
    for (const ScheduledActivity &stop : board->board().rows.first().stops) {
        if (stop.id == delivery)
            continue;
        const PersonStopTexts said
            = personStopTexts(AppLocalizations(u"en"_s), stop, PersonBoard {});
        EXPECT_EQ(said.projectTitle.isEmpty() ? said.title : said.projectTitle, u"Kitchen"_s);
    }
    QStringList strip;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        strip.clear();
        for (const QLabel *label : window->findChildren<QLabel *>(u"workloadStripText"_s))
            strip.append(label->text());
        return strip.join(u' ').contains(u"14 boxes"_s);
    })) << strip.join(u'|').toStdString();

    // The week schedule: both in Fay's row, titled by the project, none unassigned.
    click(u"calendarWeekSchedule"_s);
    WeekScheduleGrid *grid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        grid = window->findChild<WeekScheduleGrid *>();
        return grid && grid->isVisible() && grid->chipRect(installation);
    }));
    const QString iso = today.toString(u"yyyy-MM-dd"_s);
    const ScheduleRow *fays = nullptr;
    for (const ScheduleRow &row : grid->content().rows)
        if (row.name == u"Fay"_s)
            fays = &row;
    ASSERT_NE(fays, nullptr);
    QStringList titles;
    for (const ScheduledActivity &activity : fays->byDate.value(iso))
        if (activity.id == measurement || activity.id == installation)
            titles.append(schedulechip::titleOf(activity));
    EXPECT_EQ(titles, (QStringList { u"Kitchen"_s, u"Kitchen"_s }));
    EXPECT_TRUE(grid->content().rows.last().byDate.value(iso).isEmpty());

    // The day's route: Fay's three stops in Austin, its distance in miles.
    sidebarTo(u"/calendar"_s);
    click(u"calendarRoutePlanner"_s);
    QWidget *planner = waitForChild<QWidget>(u"routePlannerScreen"_s);
    ASSERT_NE(planner, nullptr);
    testsupport::whenShown<ui::BottomSheet>([&](ui::BottomSheet *bottom) {
        for (ui::Checkbox *box : bottom->findChildren<ui::Checkbox *>(u"plannerCrewUser"_s))
            if (box->property("userId").toString() == fay)
                QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(
            bottom->findChild<QAbstractButton *>(u"plannerCrewCreate"_s), Qt::LeftButton);
    });
    click(u"routePlannerAddRoute"_s);
    const auto routes = [&] {
        return testsupport::awaitTask(
            client()->get(u"/daily-routes?start_date="_s + today.toString(Qt::ISODate)))
            .data["data"];
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return routes().size() == 1; })) << routes().dump();
    const auto columnOf = [&](bool route) -> QWidget * {
        for (QWidget *found : window->findChildren<QWidget *>(
                 route ? u"plannerRouteColumn"_s : u"plannerUnassignedColumn"_s))
            if (found->isVisible())
                return found;
        return nullptr;
    };
    // Whatever the route did not take of the day is carried into it.
    for (int carried = 0; carried < 3 && routes()[0]["stops"].size() < 3; ++carried) {
        QWidget *rest = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            rest = columnOf(false);
            return rest && columnOf(true) && rest->findChild<QWidget *>(u"plannerCard"_s);
        }));
        QWidget *from = rest->findChild<QWidget *>(u"plannerCard"_s);
        QWidget *target = columnOf(true);
        const QPoint start(20, 12);
        const QPoint end = from->mapFromGlobal(target->mapToGlobal(target->rect().center()));
        const size_t had = routes()[0]["stops"].size();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, start + QPoint(12, 12));
        QTest::mouseMove(from, end);
        QTest::mouseRelease(from, Qt::LeftButton, {}, end);
        ASSERT_TRUE(testsupport::waitUntil([&] { return routes()[0]["stops"].size() > had; }));
    }
    ASSERT_EQ(routes()[0]["stops"].size(), 3u) << routes().dump();
    EXPECT_EQ(routes().size(), 1u);
    QLabel *counts = nullptr;
    const QRegularExpression miles(u"^3 stops · \\d+(\\.\\d)? mi$"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        counts = window->findChild<QLabel *>(u"plannerRouteCounts"_s);
        return counts && miles.match(counts->text()).hasMatch();
    })) << (counts ? counts->text().toStdString() : "no counts");

    // The installer, in a session of her own, completes the installation with the Invoice stage.
    open(u"/auth/login?redirect=%2Fcalendar"_s, QLocale(QLocale::English, QLocale::UnitedStates),
        QSize(1600, 900));
    auto *email = waitForChild<ui::TextField>(u"loginEmail"_s);
    ASSERT_NE(email, nullptr);
    QTest::keyClicks(email->lineEdit(), u"fay@shop.com"_s);
    QTest::keyClicks(
        waitForChild<ui::TextField>(u"loginPassword"_s)->lineEdit(), u"fay-secret-1"_s);
    clickWhenEnabled("signInButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/calendar"_s; }))
        << location().toStdString();
    ASSERT_EQ(container.read(authProvider).user->email, u"fay@shop.com"_s);
    ASSERT_EQ(container.read(companyTimezoneProvider), u"America/Chicago"_s);
    canvas = canvasShowing(installation);
    ASSERT_NE(canvas, nullptr);
    bringIntoView(canvas, installation);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, openingPointOf(canvas, installation));
    click(u"quickViewOpenPage"_s);
    ASSERT_NE(waitForChild<QWidget>(u"activityScheduleCard"_s), nullptr);
    click(u"fieldStartTravel"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !stored(installation)["travel_started_at"].is_null(); }));
    click(u"fieldCheckIn"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !stored(installation)["checked_in_at"].is_null(); }));
    // On site the job is started, unless the check-in started it.
    QAbstractButton *bar = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        if (stored(installation)["status"] == "in_progress")
            return true;
        bar = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        if (bar && bar->isVisible() && bar->isEnabled())
            QTest::mouseClick(bar, Qt::LeftButton);
        return false;
    })) << stored(installation).dump();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        bar = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return bar && bar->isVisible() && bar->isEnabled();
    }));
    QTest::mouseClick(bar, Qt::LeftButton);
    click(u"confirmationCancel"_s); // the sign-off, skipped
    click(u"completionAllGood"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *stage = window->findChild<QWidget *>(u"completionStage"_s);
        return stage && stage->isVisible();
    })) << textsIn(window).toStdString();
    press(u"completionStage"_s);
    auto *stages = waitForChild<QListWidget>(u"dropdownList"_s);
    ASSERT_NE(stages, nullptr);
    ASSERT_TRUE(pick(stages, u"Invoice"_s));
    click(u"completionConfirm"_s);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return stored(installation)["status"] == "completed"; }));
    const auto stageOfProject = [&] {
        return testsupport::awaitTask(client()->get(u"/projects/"_s + project)).data["data"];
    };
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return stageOfProject()["kanban_stage"]["slug"] == "invoice";
    })) << stageOfProject().dump();

    // The stand-in stops: the next page read and the banner say the server does not answer,
    // and the failed read offers to try again.
    backend->stop();
    sidebarTo(u"/daily-routes"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            auto *retry = window->findChild<QAbstractButton *>(u"errorStateRetry"_s);
            return retry && retry->isVisible()
                && textsIn(window).contains(u"The server does not answer"_s);
        },
        std::chrono::seconds(15)))
        << textsIn(window).toStdString();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
            return banner && banner->isVisible()
                && textsIn(banner).contains(u"The server does not answer"_s);
        },
        std::chrono::seconds(15)))
        << textsIn(window).toStdString();
    EXPECT_FALSE(textsIn(window).contains(u"No internet connection"_s));
}

} // namespace shopdayendtoendtest

namespace teamdayendtoendtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

// A second copy of the program, on the installer's computer: its own settings, clock, session
// and window, over the same stand-in as the owner's.
struct OtherInstance {
    OtherInstance(const QString &baseUrl, const QDateTime &now)
        : clock(std::make_shared<ManualClock>(now))
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return preferences; }));
        container.overrideWithValue(
            httpClientProvider, makeSharedClient(baseUrl, container.read(requestContextProvider)));
    }
    ~OtherInstance() { delete window; }

    // Shows `location` in the instance's window, as the program opens a link it is given.
    void open(const QString &location)
    {
        delete window;
        window = new QWidget;
        window->setObjectName(u"installersWindow"_s);
        window->resize(1600, 900);
        new LocalizationScope(window, QLocale(QLocale::English, QLocale::UnitedStates));
        router::RouterOptions options;
        options.initialLocation = location;
        router = std::make_unique<router::Router>(buildAppRoutes(container, {}), options);
        attachRouter(*router);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(router->view());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <typename W> W *shown(const QString &name)
    {
        W *found = nullptr;
        testsupport::waitUntil([&] {
            found = nullptr;
            for (W *each : window->findChildren<W *>(name))
                if (each->isVisible())
                    found = each;
            return found != nullptr;
        });
        return found;
    }

    void click(const QString &name) { fielddaysteps::press(window, name); }

    // Presses F5 in the window, as the user does to read the page again.
    void refresh() const
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F5);
    }

    // The week's canvas on screen once it shows the activity; null if it never does.
    WeekGridCanvas *canvasShowing(const QString &activityId)
    {
        WeekGridCanvas *showing = nullptr;
        testsupport::waitUntil([&] {
            for (auto *canvas : window->findChildren<WeekGridCanvas *>())
                if (canvas->isVisible() && canvas->cardRect(activityId))
                    showing = canvas;
            return showing != nullptr;
        });
        return showing;
    }

    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    // The crew's device clock, moved by the test: the steps keep the moments it gives.
    std::shared_ptr<ManualClock> clock;
    state::Container container;
    QPointer<QWidget> window;
    std::unique_ptr<router::Router> router;
};

// The owner on her computer, Marco on his: she invites him, he joins from the mail, and each
// sees what the other did without starting the program again.
class TeamDay : public shopdayendtoendtest::ShopDay {
protected:
    void SetUp() override
    {
        ShopDay::SetUp();
        // His device shows the owner's moment, ten minutes behind the stand-in's: none of his
        // steps is ahead of it.
        marco = std::make_unique<OtherInstance>(
            backend->baseUrl(), installerdayendtoendtest::pinnedMoment());
        marco->container.overrideWithValue(
            positionSourceProvider, std::shared_ptr<PositionSource>(new AtTheKitchen));
        marco->container.overrideWithValue(
            osPermissionsProvider, std::shared_ptr<OsPermissions>(permissions));
        crewName = u"Marco Reis"_s;
    }

    // The owner's team page lists these names on its cards.
    [[nodiscard]] QStringList memberNames() const
    {
        QStringList names;
        if (const auto *grid = window->findChild<TeamMemberGrid *>()) {
            for (int index = 0; index < grid->count(); ++index)
                names.append(grid->cardLayout(index).name);
        }
        return names;
    }

    // The invitation link the stand-in mailed to `email` last.
    QString invitationToken(const QString &email) const { return backend->invitationToken(email); }

    // Picks `person` in the member field's menu with the mouse.
    static void pickMember(TeamMemberSelectorField *field, const QString &person)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [field] { return field->dropdown() && field->dropdown()->isVisible(); }));
        AppDropdownField *dropdown = field->dropdown();
        dropdown->showPopup();
        ASSERT_TRUE(testsupport::waitUntil([dropdown] { return dropdown->overlay() != nullptr; }));
        QListWidget *list = dropdown->overlay()->list();
        const QList<DropdownItem> items = dropdown->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).value.toString() == person)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(int(i))).center());
        }
        ASSERT_TRUE(testsupport::waitUntil(
            [field, person] { return field->dropdown() && field->dropdown()->value() == person; }));
    }

    // The live state the hover card of the activity's card tells, as the week holds it.
    QString stateOnHover(WeekGridCanvas *canvas, const QString &id)
    {
        bringIntoView(canvas, id);
        QTest::mouseMove(canvas, QPoint(2, canvas->height() - 2));
        QTest::mouseMove(canvas, openingPointOf(canvas, id));
        const CurrentStateChip *chip = nullptr;
        testsupport::waitUntil([&] {
            chip = hoverCard() && hoverCard()->activityId() == id
                ? hoverCard()->findChild<CurrentStateChip *>()
                : nullptr;
            return chip != nullptr;
        });
        const QString said = chip ? chip->label() : QString();
        QTest::mouseMove(canvas, QPoint(2, canvas->height() - 2));
        testsupport::waitUntil([&] { return hoverCard() == nullptr; });
        return said;
    }

    std::unique_ptr<OtherInstance> marco;
};

TEST_F(TeamDay, AnInstallerInvitedJoinsIsPlannedForAndWorksOfflineAndEachSeesTheOther)
{
    // The owner invites Marco as an installer from the team page.
    open(u"/company/team"_s, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1600, 900));
    click(u"teamInviteButton"_s);
    auto *mode = waitForChild<QWidget>(u"memberFormMode"_s);
    ASSERT_NE(mode, nullptr);
    QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(mode->width() / 4, mode->height() / 2));
    auto *email = waitForChild<ui::TextField>(u"memberFormEmail"_s);
    ASSERT_NE(email, nullptr);
    email->lineEdit()->setFocus();
    QTest::keyClicks(email->lineEdit(), u"marco@shop.com"_s);
    press(u"memberRole_fabricator"_s);
    QWidget *save = waitForChild<QWidget>(u"memberFormSave"_s);
    ASSERT_NE(save, nullptr);
    auto *send = save->findChild<QAbstractButton *>();
    ASSERT_TRUE(testsupport::waitUntil([send] { return send->isVisible() && send->isEnabled(); }));
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !location().contains(u"member-form"_s); }))
        << location().toStdString() << " " << notice().toStdString();
    QLabel *role = waitForChild<QLabel>(u"invitationRole"_s);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->text(), u"Installer"_s);
    EXPECT_FALSE(memberNames().contains(crewName));

    // On his computer, the mailed link opens the invitation; he joins and is signed in.
    const QString token = invitationToken(u"marco@shop.com"_s);
    ASSERT_FALSE(token.isEmpty()) << backend->log().toStdString();
    marco->open(u"/invite/"_s + token);
    auto *name = marco->shown<ui::TextField>(u"acceptInvitationName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(marco->shown<QLabel>(u"acceptInvitationRole"_s)->text(), u"Installer"_s);
    name->setText(crewName);
    marco->shown<ui::TextField>(u"acceptInvitationPassword"_s)->setText(u"marco-secret-1"_s);
    marco->shown<ui::TextField>(u"acceptInvitationConfirmation"_s)->setText(u"marco-secret-1"_s);
    marco->click(u"acceptInvitationSubmit"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return marco->router->state().uri.toString().startsWith(u"/dashboard"_s);
    })) << marco->router->state().uri.toString().toStdString();
    const auto session = marco->container.read(authProvider);
    ASSERT_TRUE(session.user && session.user->company) << "no session on his computer";
    EXPECT_EQ(session.user->email, u"marco@shop.com"_s);
    crew = session.user->id;

    // He looks at his day's routes and his week: nothing yet.
    marco->click(u"sidebarTile:/daily-routes"_s);
    ASSERT_NE(marco->shown<QWidget>(u"dailyRoutesEmpty"_s), nullptr);
    marco->click(u"sidebarTile:/calendar"_s);
    ASSERT_NE(marco->shown<WeekGridCanvas>(QString()), nullptr);

    // Her participant picker, on the team her page read before he joined, finds him as she books
    // the measurement and the installation with him; his week does not show them by itself.
    // All this comes a while after her page's reads, which her client no longer remembers.
    clock->moveAhead(1000);
    sidebarTo(u"/calendar"_s);
    WeekGridCanvas *canvas = waitForChild<WeekGridCanvas>(QString());
    ASSERT_NE(canvas, nullptr);
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
        ->setValue(int(2 * canvas->hourHeight()));
    const QString measurement = book(u"Measurement"_s, u"measurement"_s, QTime(9, 0));
    ASSERT_FALSE(measurement.isEmpty());
    const QString installation = book(u"Installation"_s, u"install"_s, QTime(13, 0));
    ASSERT_FALSE(installation.isEmpty());
    for (const QString &id : { measurement, installation }) {
        const Json saved = stored(id);
        EXPECT_EQ(saved["participant_ids"], Json::array({ crew.toLongLong() })) << saved.dump();
        EXPECT_EQ(saved["assigned_to"], crew.toLongLong()) << saved.dump();
    }
    testsupport::runQueuedWork();
    for (auto *week : marco->window->findChildren<WeekGridCanvas *>())
        ASSERT_FALSE(week->cardRect(installation));

    // Her team page, come back to, lists him, and his invitation is gone.
    clock->moveAhead(1000);
    appRouter->go(u"/company/team"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return memberNames().contains(crewName)
            && window->findChild<QWidget *>(u"invitationRole"_s) == nullptr;
    })) << memberNames().join(u", "_s).toStdString();

    // Her Create Route asks whose route it is: his. Her own route of the day is hers alone.
    sidebarTo(u"/daily-routes"_s);
    click(u"dailyRoutesCreate"_s);
    RouteOwnerDialog *owner = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (owner = testsupport::shownTopLevel<RouteOwnerDialog>()) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(pickMember(owner->ownerField(), crew));
    QTest::mouseClick(owner->createButton(), Qt::LeftButton);
    const QString day = today.toString(Qt::ISODate);
    const auto routesOfTheDay = [&] {
        return testsupport::awaitTask(client()->get(u"/daily-routes?start_date="_s + day))
            .data["data"];
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return routesOfTheDay().size() == 1; }));
    const Json planned = routesOfTheDay()[0];
    EXPECT_EQ(planned["assigned_to"], crew.toLongLong()) << planned.dump();
    EXPECT_EQ(planned["stops"].size(), 2u) << planned.dump();
    const QString hers = text(testsupport::awaitTask(
        client()->post(u"/daily-routes"_s,
            Json { { "route_date", day.toStdString() },
                { "assigned_to", container.read(authProvider).user->id.toLongLong() },
                { "auto_populate",
                    false } })).data["data"]["id"]);

    // His week shows both on F5, his day's routes his route when they are shown again; hers he
    // neither sees nor may read, and his own offers no Optimise.
    marco->clock->advance(1000);
    ASSERT_NO_FATAL_FAILURE(marco->refresh());
    for (const QString &id : { measurement, installation })
        EXPECT_NE(marco->canvasShowing(id), nullptr) << id.toStdString();
    marco->click(u"sidebarTile:/daily-routes"_s);
    ASSERT_NE(marco->shown<DailyRouteCard>(QString()), nullptr);
    testsupport::settleLayouts();
    EXPECT_EQ(marco->window->findChildren<DailyRouteCard *>().size(), 1);
    EXPECT_NE(marco->shown<QWidget>(u"dailyRouteStart"_s), nullptr);
    EXPECT_EQ(marco->window->findChild<QWidget *>(u"dailyRouteOptimize"_s), nullptr);
    std::optional<int> refused;
    try {
        testsupport::awaitTask(
            marco->container.read(apiClientProvider)->get(u"/daily-routes/"_s + hers));
    } catch (const http::Failure &failure) {
        refused = failure.response() ? failure.response()->statusCode : 0;
    }
    EXPECT_EQ(refused, 403);

    // Her week, open while he works, tells the job as booked.
    sidebarTo(u"/calendar"_s);
    canvas = canvasShowing(installation);
    ASSERT_NE(canvas, nullptr);
    const QString booked = stateOnHover(canvas, installation);
    EXPECT_NE(booked, u"Completed"_s);

    // His field day: on the way and checked in while the stand-in answers, then paused,
    // resumed, checked out and completed while it is stopped; started again, every step arrives
    // with the moment it was made.
    marco->click(u"sidebarTile:/calendar"_s);
    WeekGridCanvas *his = marco->canvasShowing(installation);
    ASSERT_NE(his, nullptr);
    bringIntoView(his, installation);
    QTest::mouseClick(his, Qt::LeftButton, {}, openingPointOf(his, installation));
    marco->click(u"quickViewOpenPage"_s);
    ASSERT_NE(marco->shown<QWidget>(u"activityScheduleCard"_s), nullptr);
    marco->click(u"fieldStartTravel"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !stored(installation)["travel_started_at"].is_null(); }));
    marco->click(u"fieldCheckIn"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !stored(installation)["checked_in_at"].is_null(); }));
    const Json checkedIn = stored(installation)["checked_in_at"];
    ASSERT_NE(marco->shown<QAbstractButton>(u"fieldPause"_s), nullptr);

    backend->stop();
    marco->clock->advance(60'000);
    marco->click(u"fieldPause"_s);
    marco->clock->advance(30'000);
    marco->click(u"fieldResume"_s);
    marco->clock->advance(60'000);
    // Stored on the stand-in's clock, ten minutes ahead of his.
    const std::string checkedOut
        = marco->clock->now().addSecs(600).toUTC().toString(Qt::ISODateWithMs).toStdString();
    marco->click(u"fieldCheckOut"_s);
    marco->click(u"confirmationConfirm"_s); // the sign-off left for later
    ASSERT_NO_FATAL_FAILURE(fielddaysteps::declineTheCheckOutsOffers(marco->window));
    marco->click(u"activityBarAction"_s);
    marco->click(u"confirmationConfirm"_s); // the sign-off left for later, again
    marco->click(u"completionAllGood"_s);
    marco->click(u"completionConfirm"_s);
    const QStringList made { u"Pause"_s, u"Resume"_s, u"Check-out"_s, u"Completion"_s };
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return fielddaysteps::waitingRows(marco->window) == made;
    })) << fielddaysteps::waitingRows(marco->window).join(u", "_s).toStdString();

    // It answers again at once, its clock still ten minutes ahead of his.
    ASSERT_TRUE(backend->setClock(marco->clock->now().addSecs(600)));
    ASSERT_TRUE(backend->startAgain());
    const auto queue = marco->container.read(fieldActionQueueProvider);
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return stored(installation)["status"] == "completed"; }, std::chrono::seconds(30)))
        << stored(installation).dump();
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(installation).isEmpty(); }));
    const Json done = stored(installation);
    EXPECT_EQ(done["checked_in_at"], checkedIn);
    EXPECT_EQ(done["total_paused_seconds"], 30);
    EXPECT_EQ(done["checked_out_at"], checkedOut);

    // Her week, on F5, tells the job completed.
    clock->moveAhead(1000);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F5);
    // The week shows what it held until the read it asked for is answered.
    QString told;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        canvas = canvasShowing(installation);
        told = canvas ? stateOnHover(canvas, installation) : QString();
        return told == u"Completed"_s;
    })) << told.toStdString();
}

} // namespace teamdayendtoendtest
