/*
 * Builds the consent service through which a member connects a Google account: the fixed texts and
 * keys of the page, and a connect step that hands the company and user ids to the calendar.
 */
#include "backend/calendar/google_calendar_consent.h"

namespace backend {

ServiceConsent googleCalendarConsent(Database &db, Records &records, GoogleCalendar &calendar)
{
    return ServiceConsent(db, records,
        ConsentService { .name = "google-calendar",
            // The application's callback, which opens the Google Calendar settings page.
            .returnTo = "gcal-callback",
            .title = "Google Calendar",
            .asks = " asks to read your calendars and add your scheduled activities to them.",
            .right = "",
            .addressKey = "url",
            .statesCollection = "gcal.consent_states",
            .connect = [&calendar](std::int64_t companyId, std::int64_t userId) {
                // The calendar is captured by reference, so it must outlive the returned consent.
                // The returned text is the same for each account.
                calendar.connect(companyId, userId);
                return std::string("gcal_connected=1");
            } });
}

} // namespace backend
