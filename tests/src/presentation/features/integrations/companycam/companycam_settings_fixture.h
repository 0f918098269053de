#pragma once

#include "../../settings/browser_pages_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

namespace companycamtest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

/// The CompanyCam pages through the application's route table, pressed with the mouse, with a
/// browser of the test's own.
class CompanyCamPages : public settingstest::BrowserPagesTest {
protected:
    /// Opens the settings page on a later visit.
    void openSettings(QSize size = QSize(1280, 720), const QLocale &locale = QLocale::English)
    {
        openAfresh(routeids::companyCamSettings.path.toString(), size, locale);
    }
};

} // namespace companycamtest
