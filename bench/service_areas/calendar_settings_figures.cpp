// The calendar settings page painted from the backend's reply: its bytes read, the settings
// taken from them, the form with its four cards built and painted.
#include "service_areas_bench_figures.h"

#include "data/models/calendar/calendar_settings.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"

#include "bench_timing.h"
#include "http/json_reader.h"
#include "list_bench.h"
#include "state/container.h"

#include <QElapsedTimer>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A shop's settings as the backend sends them: a week with breaks, six holidays, a duration for
// each kind of activity and some overdue types rolled over.
std::string calendarSettingsReply()
{
    nlohmann::ordered_json settings = CalendarSettings::defaults().toJson();
    for (const char *day : { "monday", "tuesday", "wednesday", "thursday", "friday" }) {
        settings["work_hours"][day]["break_start"] = "12:00";
        settings["work_hours"][day]["break_end"] = "12:45";
    }
    settings["holidays"] = nlohmann::ordered_json::array();
    for (int month = 1; month <= 6; ++month) {
        settings["holidays"].push_back({ { "date", "2027-0" + std::to_string(month) + "-15" },
            { "name", "Shop closed " + std::to_string(month) },
            { "custom_message",
                month % 2 == 0 ? nlohmann::ordered_json("Back on Monday")
                               : nlohmann::ordered_json() },
            { "message_color", "#E65100" }, { "message_text_color", "#FFFFFF" },
            { "active_until", nullptr } });
    }
    settings["default_durations"]["installation"] = 300;
    settings["default_durations"]["delivery"] = 90;
    settings["daily_install_capacity"] = 36;
    settings["roll_overdue_types"] = { "install", "repair", "delivery" };
    return nlohmann::ordered_json { { "data", settings } }.dump();
}

} // namespace

void reportCalendarSettingsFigures()
{
    const std::string reply = calendarSettingsReply();
    state::Container scope;
    bench::ListWindow window;
    std::unique_ptr<CalendarSettingsForm> form;

    bench::report("the calendar settings page painted from the reply",
        bench::timed(kRuns,
            [&](int) {
                QElapsedTimer clock;
                clock.start();
                const std::optional<nlohmann::ordered_json> body = http::readJson(reply);
                if (!body)
                    throw std::runtime_error("the reply is no JSON");
                const CalendarSettings settings = CalendarSettings::fromJson(body->at("data"));
                form.reset();
                form = std::make_unique<CalendarSettingsForm>(
                    scope, settings, QString(), &window.widget());
                window.paintedAfter(*form, clock);
            }),
        100);
}
