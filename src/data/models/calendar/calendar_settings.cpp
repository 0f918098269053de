/*
 * Maps the calendar settings, with their work hours and holidays, to and from JSON, and supplies
 * the built-in defaults and two prompt rules. Each record has one static field table that reading,
 * writing, text and hashing share. Custom readers in the settings table handle the nested maps and
 * lists and turn a missing required key into a failure. The prompt rules at the end work on plain
 * lists of type keys and need no settings object.
 */
#include "data/models/calendar/calendar_settings.h"

#include "core/utils/numbers/number_text.h"
#include "data/models/calendar/calendar_record_failure.h"
#include "data/models/text_key_map_json.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &workHoursFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = WorkHours;
    static const auto fields = describe("WorkHours", field("start", &R::start, readString),
        field("end", &R::end, readString),
        field("enabled", &R::enabled,
            [](const Json &json, std::string_view key) {
                // `enabled` has no default: a day that does not say whether it is worked fails the
                // read instead of passing as closed. The lambda unwraps the optional only after
                // that check.
                const auto flag = readOptionalBool(json, key);
                if (!flag)
                    failMissing(key);
                return *flag;
            }),
        field("break_start", &R::breakStart, readOptionalString),
        field("break_end", &R::breakEnd, readOptionalString));
    return fields;
}

const auto &holidayFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Holiday;
    static const auto fields = describe("Holiday", field("date", &R::date, readString),
        field("name", &R::name, readString),
        field("custom_message", &R::customMessage, readOptionalString),
        field("message_color", &R::messageColor, readOptionalString),
        field("message_text_color", &R::messageTextColor, readOptionalString),
        field("active_until", &R::activeUntil, readOptionalString));
    return fields;
}

// The returned reference points into `object`, so it is valid only while that JSON lives and stays
// unchanged. A missing key and a value of the wrong kind fail with different messages.
const Json &requiredObject(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        jsonio::failMissing(key);
    if (!value->is_object())
        jsonio::failType(key, "an object");
    return *value;
}

// Turns an object keyed by day into a map, reading each value as a WorkHours record. The day names
// are taken as they come, without a check against a list of weekdays, and an empty object gives an
// empty map.
TextKeyMap<WorkHours> readWorkHours(const Json &object, std::string_view key)
{
    TextKeyMap<WorkHours> days;
    for (const auto &[day, hours] : requiredObject(object, key).items()) {
        // Checked here so that the failure names the settings key and the expected map, before
        // WorkHours::fromJson would fail on the single day.
        if (!hours.is_object())
            jsonio::failType(key, "a map of objects");
        days.insert(QString::fromStdString(day), WorkHours::fromJson(hours));
    }
    return days;
}

// Reads the minutes for each activity type. One bad entry fails the whole map, so a partly filled
// map is never returned.
TextKeyMap<qint64> readDurations(const Json &object, std::string_view key)
{
    TextKeyMap<qint64> durations;
    for (const auto &[type, minutes] : requiredObject(object, key).items()) {
        // Tests how the number is stored, not its value: 120 passes, but 120.0 is a floating
        // number in nlohmann::json and fails, as does the text "120".
        if (!minutes.is_number_integer())
            jsonio::failType(key, "a map of whole numbers");
        durations.insert(QString::fromStdString(type), jsonio::intFromNumber(minutes, key));
    }
    return durations;
}

// Looks for the key before reading the list, so that a missing key is a failure here. Optional
// lists in the settings table use readStringList directly.
QStringList readRequiredTexts(const Json &object, std::string_view key)
{
    if (!jsonio::find(object, key))
        jsonio::failMissing(key);
    return jsonio::readStringList(object, key);
}

// Requires the key in the same way as readRequiredTexts; an empty list is a valid answer and means
// no holidays.
QList<Holiday> readHolidays(const Json &object, std::string_view key)
{
    if (!jsonio::find(object, key))
        jsonio::failMissing(key);
    return jsonio::readRecordList<Holiday>(object, key);
}

// Reads through the optional reader to tell a missing flag from false, then fails on the missing
// one.
bool readRequiredBool(const Json &object, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(object, key);
    if (!flag)
        jsonio::failMissing(key);
    return *flag;
}

// Whatever the key holds: a number cut toward zero, else its text read as a whole number. What
// gives no capacity of at least 1 reads as none, and is kept to be written back unchanged.
jsonio::Lenient<std::optional<qint64>> readCapacity(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    // A number of 4.7 gives 4, and the text "6" gives 6. Other kinds go through textForm, so they
    // do not fail the read of the whole settings.
    const auto capacity = value->is_number() ? numbertext::truncate(*value)
                                             : numbertext::parseWhole(jsonio::textForm(*value));
    // Applies to floating numbers only: for one outside the 64-bit range, such as 1e30, the cut
    // result is not usable and must be discarded.
    const bool fits = !value->is_number_float()
        || (value->get<double>() > -9223372036854775809.0
            && value->get<double>() < 9223372036854775808.0);
    // A 0, or a 0.5 that is cut to 0, ends here: it reads as no capacity, but the false marks it
    // as not understood, unlike an absent key.
    if (!capacity || *capacity < 1 || !fits)
        return { std::nullopt, false };
    return { capacity };
}

const auto &calendarSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CalendarSettings;
    // Keys fall into two groups. Those read by readWorkHours, readDurations, readRequiredTexts,
    // readHolidays and readRequiredBool must be present, or the whole read fails. Those with a
    // value after the reader fall back to it, so settings without `clock_tolerance_minutes` get 10
    // and those without `default_view` get "week". Changing a fallback here changes how stored
    // settings without that key behave.
    static const auto fields
        = describe("CalendarSettings", field("work_hours", &R::workHours, readWorkHours),
            field("time_slot_duration", &R::timeSlotDuration, readInt),
            field("default_durations", &R::defaultDurations, readDurations),
            field("blocked_days", &R::blockedDays, readRequiredTexts),
            field("holidays", &R::holidays, readHolidays),
            field("auto_schedule_enabled", &R::autoScheduleEnabled, readRequiredBool),
            field("buffer_time_minutes", &R::bufferTimeMinutes, readInt),
            field("clock_tolerance_minutes", &R::clockToleranceMinutes, readIntOr, 10),
            field("require_clock_photo", &R::requireClockPhoto, readBoolOr, true),
            field("require_clock_justification", &R::requireClockJustification, readBoolOr, true),
            field("require_install_sign_off", &R::requireInstallSignOff, readBoolOr, true),
            field("require_reschedule_reason", &R::requireRescheduleReason, readBoolOr, false),
            lenientField("daily_install_capacity", &R::dailyInstallCapacity, readCapacity),
            field("max_overlap_columns", &R::maxOverlapColumns, readOptionalInt),
            field("activity_detail_layout", &R::activityDetailLayout, readOptionalString),
            field("stage_prompt_skipped_types", &R::stagePromptSkippedTypes, readStringList),
            field("signature_prompt_types", &R::signaturePromptTypes, readStringList),
            field("hide_cancelled_activities", &R::hideCancelledActivities, readBoolOr, false),
            field("require_time_edit_reason", &R::requireTimeEditReason, readBoolOr, true),
            field("default_view", &R::defaultView, readStringOr, u"week"_s),
            field("stacked_detail_screens", &R::stackedDetailScreens, readStringList),
            field("schedule_step_order", &R::scheduleStepOrder, readStringList),
            field("schedule_final_steps", &R::scheduleFinalSteps, readStringList),
            field("roll_overdue_types", &R::rollOverdueTypes, readStringList),
            field("hide_time_grid", &R::hideTimeGrid, readBoolOr, false));
    return fields;
}

} // namespace

WorkHours WorkHours::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, workHoursFields());
}

Json WorkHours::toJson() const
{
    return recordfields::writeFields(*this, workHoursFields());
}

QString WorkHours::toText() const
{
    return recordfields::textFields(*this, workHoursFields());
}

std::size_t qHash(const WorkHours &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, workHoursFields());
}

Holiday Holiday::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, holidayFields());
}

Json Holiday::toJson() const
{
    return recordfields::writeFields(*this, holidayFields());
}

QString Holiday::toText() const
{
    return recordfields::textFields(*this, holidayFields());
}

std::size_t qHash(const Holiday &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, holidayFields());
}

// Builds settings without any JSON. Only the two maps are filled here; the other members keep
// their own initialisers, not the fallbacks of the field table, so the two sets of defaults have
// to be kept in agreement by hand.
CalendarSettings CalendarSettings::defaults()
{
    const WorkHours workday { .start = u"08:00"_s, .end = u"17:00"_s, .enabled = true };
    CalendarSettings settings;
    // Saturday and Sunday set hours but not `enabled`, so they take that member's own initial
    // value, whereas Monday to Friday share `workday` with it set to true.
    settings.workHours = {
        { u"monday"_s, workday },
        { u"tuesday"_s, workday },
        { u"wednesday"_s, workday },
        { u"thursday"_s, workday },
        { u"friday"_s, workday },
        { u"saturday"_s, WorkHours { .start = u"08:00"_s, .end = u"12:00"_s } },
        { u"sunday"_s, WorkHours { .start = u"08:00"_s, .end = u"17:00"_s } },
    };
    settings.defaultDurations = {
        { u"template"_s, 120 },
        { u"fabrication"_s, 480 },
        { u"install"_s, 240 },
    };
    return settings;
}

// Leaves these settings untouched: `edit` receives a mutable settings object to change, and the
// result is returned as a new value.
CalendarSettings CalendarSettings::copyWith(
    const std::function<void(CalendarSettings &)> &edit) const
{
    return recordfields::copyWith(*this, edit, calendarSettingsFields());
}

CalendarSettings CalendarSettings::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, calendarSettingsFields());
}

Json CalendarSettings::toJson() const
{
    return recordfields::writeFields(*this, calendarSettingsFields());
}

QString CalendarSettings::toText() const
{
    return recordfields::textFields(*this, calendarSettingsFields());
}

// Covers the nested maps and lists through the same table, so a settings field that matters for
// equality belongs in the table as well.
std::size_t qHash(const CalendarSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, calendarSettingsFields());
}

// The list names exceptions, so an empty one means that the prompt applies to every type. With
// "install" in the list, "install" gives false, but "Install" gives true because case counts.
bool stagePromptAppliesTo(const QStringList &skippedTypes, const QString &typeKey)
{
    return !skippedTypes.contains(typeKey, Qt::CaseSensitive);
}

// Here the list names the types that do get the prompt, the reverse of stagePromptAppliesTo. An
// empty list still means every type, so removing the last entry turns the prompt on everywhere,
// not off. With only "install" listed, "template" gives false.
bool signaturePromptAppliesTo(const QStringList &promptTypes, const QString &typeKey)
{
    return promptTypes.isEmpty() || promptTypes.contains(typeKey, Qt::CaseSensitive);
}
