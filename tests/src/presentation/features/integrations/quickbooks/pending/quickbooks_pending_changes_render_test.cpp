// The pending-changes page in each of its states, languages and at a wide and a narrow window:
// its texts read on the light and the dark theme and none is cut without an ellipsis.
// build/ui-renders/qb-pending-*.png.
#include "../../../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"

#include "support/cut_labels.h"
#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace pendingchangesrendertest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kList = u"/api/v1/quickbooks/pending-changes"_s;

// The entity id is the same "88" for every row, so the rows are told apart by `id`, which is also
// what the approve path is made of.
Json change(const char *id, const char *type, const char *operation, const char *summary)
{
    return Json { { "id", id }, { "qb_entity_type", type }, { "qb_entity_id", "88" },
        { "operation", operation }, { "summary", summary },
        { "created_at", "2026-04-02T14:30:00Z" } };
}

// The rows differ in type and operation, so one picture covers several kinds of card. The first
// summary is long enough to press on the 500-wide window, and the last is empty, which shows a
// card that has no text of its own. The test below waits for exactly four cards, so a row added
// here changes that number too.
const Json kChanges = Json::array({ change("pc1", "customer", "update",
                                        "Email changed for Maple Homes Remodeling LLC to "
                                        "office@maplehomes.example; phone now (312) 555-0147"),
    change("pc2", "item", "update", "Price of Shaker door 24in changed to 189.50"),
    change("pc3", "invoice", "create", "Invoice 1042 for Birch Lane Kitchens, 1,274.35 due"),
    change("pc4", "payment", "delete", "") });

// `list` and `busy` get the same reply; `busy` differs by the click on the first card before the
// picture is taken.
enum class State { list, empty, failed, busy };

// `name` ends up in the picture's file name and in the test's name. The height is not part of a
// case: the window is 720 high in each.
struct RenderCase {
    const char *name;
    State state;
    const char *language;
    int width;
};

class PendingChangesRender : public settingstest::SettingsScreenTest,
                             public testing::WithParamInterface<RenderCase> { };

// Scripts the replies, opens the page, brings it to the wanted state, and then takes the picture
// and looks for cut labels in that same state.
TEST_P(PendingChangesRender, ReadsAndFits)
{
    const RenderCase &c = GetParam();
    signInScripted();
    if (c.state == State::failed)
        server.script("GET", kList,
            ScriptedReply::json(
                502, Json { { "success", false }, { "message", "QuickBooks did not answer" } }));
    else
        server.script("GET", kList,
            ScriptedReply::json(200,
                Json { { "success", true },
                    { "data",
                        { { "pending_changes",
                            c.state == State::empty ? Json::array() : kChanges } } } }));
    // The approval's reply waits behind this gate, so the busy state lasts until the picture is
    // taken. Without it the reply could come first and the picture would show the settled page.
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("POST", u"/api/v1/quickbooks/pending-changes/pc1/approve"_s,
        ScriptedReply::json(200, Json { { "success", true } }).heldBy(gate));
    open(routeids::quickbooksPending.path.toString(), QLocale(QString::fromLatin1(c.language)),
        QSize(c.width, 720));
    auto *body = find<HolderArea>("pendingChangesArea");
    ASSERT_TRUE(waitUntil([body] { return body->shown() != HolderArea::Shown::loading; }));
    // Leaving the loading state does not mean that the cards exist, since they are built as they
    // come near the view. The picture waits for all four.
    if (c.state == State::list || c.state == State::busy)
        ASSERT_TRUE(
            waitUntil([this] { return window->findChildren<PendingChangeCard *>().size() == 4; }));
    // The first card has to be that of pc1, because the approve path scripted above is that
    // change's.
    if (c.state == State::busy) {
        auto *approve
            = window->findChildren<PendingChangeCard *>().first()->findChild<ui::Button *>(
                u"pendingChangeApprove"_s);
        QTest::mouseClick(approve, Qt::LeftButton, {}, approve->rect().center());
        // The disabled button is the sign that the page has turned busy; a picture taken right
        // after the click might miss it.
        ASSERT_TRUE(waitUntil([approve] { return !approve->isEnabled(); }));
    }
    render(u"qb-pending-"_s + QString::fromLatin1(c.name));
    // Comparing with an empty list, not just a count, makes a failure print the labels that were
    // cut.
    EXPECT_EQ(testsupport::cutLabels(window.data()), QStringList()) << c.name;
    gate->open();
}

INSTANTIATE_TEST_SUITE_P(Pictures, PendingChangesRender,
    testing::Values(RenderCase { "list-en-1280", State::list, "en", 1280 },
        RenderCase { "list-en-500", State::list, "en", 500 },
        RenderCase { "list-pt-1280", State::list, "pt_BR", 1280 },
        RenderCase { "list-pt-500", State::list, "pt_BR", 500 },
        RenderCase { "list-es-1280", State::list, "es", 1280 },
        RenderCase { "list-es-500", State::list, "es", 500 },
        RenderCase { "busy-en-1280", State::busy, "en", 1280 },
        RenderCase { "busy-pt-500", State::busy, "pt_BR", 500 },
        RenderCase { "empty-es-1280", State::empty, "es", 1280 },
        RenderCase { "empty-pt-500", State::empty, "pt_BR", 500 },
        RenderCase { "failed-en-1280", State::failed, "en", 1280 },
        RenderCase { "failed-es-500", State::failed, "es", 500 }),
    [](const auto &info) {
        // GoogleTest takes letters, digits and underscores in these names, so "list-en-1280"
        // becomes "list_en_1280" here, while the picture keeps its dashes.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace pendingchangesrendertest
