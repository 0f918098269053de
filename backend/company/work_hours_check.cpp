#include "backend/company/work_hours_check.h"

namespace backend {

namespace {

std::string dayTimeOf(const Json &day, const char *key)
{
    const auto found = day.find(key);
    return found != day.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void checkWorkHours(
    const Json &week, const std::string &where, const char *breakStart, const char *breakEnd)
{
    if (!week.is_object())
        return;
    FieldErrors errors;
    // The times are "HH:MM", so that their order as text is their order in the day. A day off
    // keeps the times it had when it was worked, whatever they are, so only worked days are
    // checked.
    for (const auto &[name, day] : week.items()) {
        if (!day.is_object() || !day.value("enabled", false))
            continue;
        const std::string at = where + "." + name;
        const std::string start = dayTimeOf(day, "start");
        const std::string end = dayTimeOf(day, "end");
        const bool timed = !start.empty() && !end.empty();
        if (timed && start >= end)
            errors.emplace_back(at + ".end", "The day must end after it starts.");
        const std::string pauseStart = dayTimeOf(day, breakStart);
        const std::string pauseEnd = dayTimeOf(day, breakEnd);
        if (pauseStart.empty() && pauseEnd.empty())
            continue;
        if (pauseStart.empty() || pauseEnd.empty())
            errors.emplace_back(at + "." + breakStart, "A break needs its start and its end.");
        else if (pauseStart >= pauseEnd || (timed && (pauseStart < start || pauseEnd > end)))
            errors.emplace_back(
                at + "." + breakStart, "The break must end after it starts, within the day.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
