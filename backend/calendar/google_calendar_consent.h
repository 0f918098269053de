#pragma once

#include "backend/calendar/google_calendar.h"
#include "backend/server/service_consent.h"

namespace backend {

/// The sign-in to Google Calendar: Allow records a Google account for the member who asked,
/// who needs no right beyond being a member still.
ServiceConsent googleCalendarConsent(Database &db, Records &records, GoogleCalendar &calendar);

} // namespace backend
