/*
 * Drives the CompletionStageStep widget through a failed read of the kanban stages and the retry
 * that follows. The fixture puts a real page on screen and points the providers at a scripted
 * server, so the widget's own requests decide what it shows. The test then finds children by
 * object name, clicks the retry and counts the requests made.
 */
#include "presentation/common/calendar/completion_stage_step.h"

#include "core/providers/http_client_provider.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../../core/network/network_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace completionstagesteptest {

// The overrides are in place before a test builds its widget, so the widget's first read already
// goes to the scripted server and finds a company id.
class CompletionStageStepTest : public nettest::SharedClientTest {
protected:
    CompletionStageStepTest()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        page.resize(600, 400);
        new LocalizationScope(&page, QLocale(QLocale::English));
        page.show();
    }

    // The lookup is repeated on each poll because the step creates its children as replies arrive,
    // so a pointer taken once could be too early. Visibility also depends on the page, which the
    // constructor has already shown. The result is null when the last look found no such child.
    template <typename W> W *shown(const QString &name)
    {
        W *found = nullptr;
        testsupport::waitUntil([&] {
            found = page.findChild<W *>(name);
            return found && found->isVisible();
        });
        return found;
    }

    // Being a member of the derived class, the page is destroyed before the inherited container
    // and client, so its widgets are gone before the things they read from.
    QWidget page;
};

// The stages that could not be read say so with a retry, which reads them again and offers them.
TEST_F(CompletionStageStepTest, StagesThatFailedToReadAreReadAgainByTheRetry)
{
    // Two replies are scripted for the same path and used up in order: the first read gets the
    // 500, the read after the click gets the 200.
    server.script("GET", u"/api/v1/kanban-stages"_s,
        ScriptedReply::json(500, Json { { "message", "The stages could not be read." } }));
    const Json stages = Json::array(
        { Json { { "id", "1" }, { "company_id", "1" }, { "name", "Installation" },
              { "slug", "installation" }, { "sort_order", 0 }, { "is_active", true } },
            Json { { "id", "2" }, { "company_id", "1" }, { "name", "Invoice" },
                { "slug", "invoice" }, { "sort_order", 1 }, { "is_active", true } } });
    server.script(
        "GET", u"/api/v1/kanban-stages"_s, ScriptedReply::json(200, Json { { "data", stages } }));
    // The project's stage matches the slug of the first scripted stage, so the activity has a
    // current stage among those offered after the retry.
    const ScheduledActivity activity
        = ScheduledActivity::fromJson(Json { { "id", "7" }, { "company_id", "1" },
            { "type", "install" }, { "status", "in_progress" }, { "project_id", "2" },
            { "project",
                Json { { "id", "2" }, { "company_id", "1" }, { "title", "Kitchen" },
                    { "stage", "installation" } } } });
    (new QVBoxLayout(&page))
        ->addWidget(new CompletionStageStep(container, activity, AppLocalizations(u"en"_s)));

    auto *failure = shown<QWidget>(u"completionStagesError"_s);
    ASSERT_NE(failure, nullptr);
    // The error takes the place of the choice; while it shows, no stage field exists, not even a
    // hidden one.
    EXPECT_EQ(page.findChild<QWidget *>(u"completionStage"_s), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *retry = shown<QAbstractButton>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_NE(shown<QWidget>(u"completionStage"_s), nullptr);
    // One request for the first read and one for the click. A third would mean the step had also
    // retried by itself or read the stages twice.
    EXPECT_EQ(server.requests().size(), 2);
}

} // namespace completionstagesteptest
