#pragma once

#include "core/network/api_client.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/geocoding_service.h"
#include "core/services/geocoding_service_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/client.h"
#include "http/response.h"
#include "ui/theme.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QScrollBar>
#include <QTimer>

namespace calendarscreentest {

using namespace Qt::StringLiterals;

using authtest::Json;

inline QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

/// The calendar in a window of its own, over an owner's session on the backend stand-in, with
/// the activities of the present week.
class CalendarScreenTest : public authtest::AuthScreenTest {
protected:
    void signIn()
    {
        ASSERT_TRUE(useBackend());
        if (standInNow)
            ASSERT_TRUE(backend->setClock(*standInNow));
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
        const http::Response created = testsupport::awaitTask(
            client()->post(u"/companies"_s, Json { { "name", "Oak & Co" } }));
        companyId = text(created.data["data"]["id"]);
        testsupport::awaitTask(notifier->refreshUserSilently());
        ASSERT_TRUE(container.read(authProvider).user->company.has_value());
        // As at the application's start, the user's settings (language, zone, units) are
        // read before a page opens.
        container.read(userSettingsProvider);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(userSettingsProvider).isLoading(); }));
        testsupport::settleLayouts();
        project = text(
            testsupport::awaitTask(client()->post(u"/projects"_s, Json { { "title", "Kitchen" } }))
                .data["data"]["id"]);
    }

    std::shared_ptr<ApiClient> client() { return container.read(apiClientProvider); }

    /// Addresses stay off the public geocoder: it answers from nowhere here.
    void keepAddressesOffTheGeocoder()
    {
        container.overrideWithValue(geocodingServiceProvider,
            std::make_shared<GeocodingService>(std::make_shared<http::Client>(http::BaseOptions {
                                                   .baseUrl = u"http://127.0.0.1:9"_s }),
                container.read(appClockProvider), u"crew@example.com"_s));
    }

    /// The day `offset` days after this week's Monday, as the API writes it.
    QString day(int offset) const { return monday.addDays(offset).toString(u"yyyy-MM-dd"_s); }

    QString addActivity(int dayOffset, const std::optional<QString> &time, int minutes = 60)
    {
        Json fields { { "project_id", project.toStdString() }, { "type", "install" },
            { "status", "scheduled" }, { "scheduled_date", day(dayOffset).toStdString() },
            { "duration_minutes", minutes }, { "force_schedule", true } };
        if (time)
            fields["scheduled_time"] = time->toStdString();
        return text(
            testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    }

    Json stored(const QString &id)
    {
        return testsupport::awaitTask(client()->get(u"/activities/"_s + id)).data["data"];
    }

    void putCalendarSettings(const Json &settings)
    {
        testsupport::awaitTask(
            client()->put(u"/companies/"_s + companyId + u"/settings/calendar"_s, settings));
    }

    /// Opens the calendar 1600 px wide, so the whole week shows, scrolled to 08:00.
    WeekGridCanvas *openCalendar(const QLocale &locale = QLocale(QLocale::English))
    {
        window = new QWidget;
        window->resize(1600, 900);
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        screen = new CalendarScreen(container, std::nullopt, window);
        layout->addWidget(screen);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        WeekGridCanvas *canvas = nullptr;
        testsupport::waitUntil([&] {
            canvas = window->findChild<WeekGridCanvas *>();
            return canvas && canvas->isVisible();
        });
        if (canvas)
            canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
                ->setValue(int(2 * canvas->hourHeight()));
        return canvas;
    }

    /// The canvas on screen once it shows the activity.
    WeekGridCanvas *canvasShowing(const QString &activityId)
    {
        WeekGridCanvas *shown = nullptr;
        testsupport::waitUntil([&] {
            for (auto *canvas : window->findChildren<WeekGridCanvas *>())
                if (canvas->isVisible() && canvas->cardRect(activityId))
                    shown = canvas;
            return shown != nullptr;
        });
        return shown;
    }

    /// A point of the activity's card that opens it: outside its time, chip and people, which
    /// act on their own, and above its lower edge, which resizes it.
    QPoint openingPointOf(WeekGridCanvas *canvas, const QString &activityId)
    {
        using calendarcard::Spot;
        const QRectF card = *canvas->cardRect(activityId);
        QList<QRectF> acting;
        for (const Spot spot : { Spot::Time, Spot::StateChip, Spot::People, Spot::Unassigned,
                 Spot::DayOff, Spot::GoogleLink })
            if (const auto rect = canvas->cardSpotRect(activityId, spot))
                acting.append(*rect);
        for (qreal y = card.top() + 2; y < card.bottom() - 10; y += 2) {
            const QPointF point(card.center().x(), y);
            if (std::none_of(acting.begin(), acting.end(),
                    [&](const QRectF &rect) { return rect.contains(point); }))
                return point.toPoint();
        }
        return card.center().toPoint();
    }

    /// Drags the activity's card by a point 10 px into it and lets go at `to`.
    void drag(WeekGridCanvas *canvas, const QString &activityId, QPointF to)
    {
        const QPoint from = (canvas->cardRect(activityId)->topLeft() + QPointF(10, 10)).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + QPoint(20, 20));
        QTest::mouseMove(canvas, to.toPoint());
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to.toPoint());
    }

    template <typename F> bool waitForNotice(F accept)
    {
        return testsupport::waitUntil([&] { return accept(notice()); });
    }

    /// Adds a member with `role` and gives her user id.
    QString addMember(const QString &email, const QString &role)
    {
        const http::Response created = testsupport::awaitTask(
            client()->post(u"/companies/"_s + companyId + u"/team/create-with-user"_s,
                Json { { "name", "Fay" }, { "email", email.toStdString() },
                    { "password", "fay-secret-1" }, { "role", role.toStdString() },
                    { "facility_ids", Json::array() } }));
        const Json &data = created.data["data"];
        const Json &id = data.contains("user_id") ? data["user_id"] : data["user"]["id"];
        return id.is_string() ? text(id) : QString::number(id.get<qint64>());
    }

    void signInAs(const QString &email)
    {
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(email, u"fay-secret-1"_s)));
    }

    /// The open sheet or dialog named `name`, once it has slid in and its replies are shown.
    QDialog *overlay(const QString &name)
    {
        QDialog *found = waitForChild<QDialog>(name);
        if (!found)
            return nullptr;
        testsupport::finishAnimations(*found);
        // Rows that a later reply rebuilt show on the next turn of the event loop.
        testsupport::waitUntil([&] {
            const auto children = found->findChildren<QWidget *>();
            return std::none_of(children.begin(), children.end(),
                [&](QWidget *child) { return child->isVisibleTo(found) && !child->isVisible(); });
        });
        return found;
    }

    /// Saves the overlay as it covers the window (or the window itself), light and dark, into
    /// `file`-dark.png and `file`-light.png in the render folder, and checks its texts.
    void renderOverlay(QWidget *top, const QString &file)
    {
        ASSERT_NE(top, nullptr) << file.toStdString();
        // Dark first: on the offscreen platform the quick view's first picture, before any
        // change of theme, came out without its rows.
        for (const bool dark : { true, false }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            testsupport::settleLayouts();
            const QString name = file + (dark ? u"-dark.png"_s : u"-light.png"_s);
            EXPECT_TRUE(top->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(name)));
            const QStringList unreadable = testsupport::unreadableTexts(top);
            EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        ui::applyTheme(ui::Theme::light());
    }

    /// Answers the next confirmation question with its `button` ("confirmationConfirm",
    /// "confirmationCancel") once it shows; the question waits in its own event loop.
    void answerNextQuestion(const QString &button)
    {
        QTimer::singleShot(0, window, [this, button] {
            auto *choice = waitForChild<QAbstractButton>(button);
            ASSERT_NE(choice, nullptr) << button.toStdString();
            QTest::mouseClick(choice, Qt::LeftButton);
        });
    }
    void discardOnQuestion() { answerNextQuestion(u"confirmationConfirm"_s); }

    template <typename W> W *waitForChild(const QString &name)
    {
        W *found = nullptr;
        testsupport::waitUntil([&] {
            found = window->findChild<W *>(name);
            return found && found->isVisible();
        });
        return found;
    }

    CalendarScreen *screen = nullptr;
    /// The moment the stand-in stamps everything with from its start, when set before signIn.
    std::optional<QDateTime> standInNow;
    QString companyId;
    QString project;
    QDate monday = calendarWeekStart(QDate::currentDate());
};

} // namespace calendarscreentest
