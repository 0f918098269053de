/*
 * Gives the calendar page tests replies in the server's envelope, a page opened afresh and a
 * filter over the recorded requests.
 */
#pragma once

#include "../settings/browser_pages_fixture.h"

namespace googlefeedtest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// From status 300 on the data is dropped and a failure message sent instead, so answered({}, 500)
// needs no real data.
inline ScriptedReply answered(const Json &data, int status = 200)
{
    if (status >= 300)
        return ScriptedReply::json(
            status, Json { { "success", false }, { "message", "The calendar service is down" } });
    return ScriptedReply::json(status, Json { { "success", true }, { "data", data } });
}

/// The Google Calendar and calendar feed pages, with a browser and a calendar program of the
/// test's own.
class GoogleFeedPages : public settingstest::BrowserPagesTest {
protected:
    void openPage(const QString &location, QSize size = QSize(1280, 720),
        const QLocale &locale = QLocale::English)
    {
        openAfresh(location, size, locale);
    }

    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            // The path is given without /api/v1 and must match in full; part of a path finds
            // nothing.
            if (request.method == method && request.path == QStringLiteral("/api/v1") + path)
                found.append(request);
        }
        return found;
    }
};

} // namespace googlefeedtest
