/*
 * Drives the pending-changes page with scripted server replies and checks what it shows, which
 * requests it sends and which buttons stay usable; the card is also checked by itself. A test
 * signs in, scripts its replies and then opens the page, since the first read of the list starts
 * with the opening. Several replies scripted for one path are used up in order, so a second list
 * stands for what the server holds after an action. Replies held by a gate keep an action running
 * while the page is examined.
 */
#include "../../../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"
#include "presentation/features/integrations/quickbooks/pending/quickbooks_pending_changes_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pendingchangesscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kList = u"/api/v1/quickbooks/pending-changes"_s;
const QString kApproveAll = u"/api/v1/quickbooks/pending-changes/approve-all"_s;

// The creation time, 14:30 UTC, is what the stamps expected in the card cases at the end are
// worked out from.
Json change(const char *id, const char *type, const char *summary)
{
    return Json { { "id", id }, { "qb_entity_type", type }, { "qb_entity_id", "88" },
        { "operation", "update" }, { "summary", summary },
        { "created_at", "2026-04-02T14:30:00Z" } };
}

// Three edits made on the QuickBooks side of a cabinet shop's books.
const Json kThree = Json::array({ change("pc1", "customer", "Email changed for Maple Homes"),
    change("pc2", "item", "Price of Shaker door 24in changed to 189.50"),
    change("pc3", "invoice", "Invoice 1042 balance now 1,274.35") });

// Wraps the rows as the page reads them: under `pending_changes` within `data`.
ScriptedReply list(const Json &changes)
{
    return ScriptedReply::json(
        200, Json { { "success", true }, { "data", { { "pending_changes", changes } } } });
}

// Called without an argument it gives a `data` object with nothing in it, which the read cases use
// as a successful reply that carries no list.
ScriptedReply done(const Json &data = Json::object())
{
    return ScriptedReply::json(200, Json { { "success", true }, { "data", data } });
}

// The body stays the same for any status, so a test picks the failure by its number alone.
ScriptedReply refusal(int status)
{
    return ScriptedReply::json(status,
        Json { { "success", false }, { "message", "QuickBooks did not answer" },
            { "error_code", "accounting_unreachable" } });
}

class PendingChangesPage : public settingstest::SettingsScreenTest {
protected:
    // Replies must be scripted before this call. It returns once the area has left the loading
    // state, whichever state came next, and leaves that to the caller to check. The check in it is
    // an EXPECT because GoogleTest's ASSERT macros need a function that returns void.
    HolderArea *openPending(const QLocale &locale = QLocale(QLocale::English))
    {
        open(routeids::quickbooksPending.path.toString(), locale, QSize(1280, 720));
        auto *body = find<HolderArea>("pendingChangesArea");
        EXPECT_TRUE(
            waitUntil([body] { return body && body->shown() != HolderArea::Shown::loading; }));
        return body;
    }

    // Looked up afresh on each call, because the cards change when the list is read again; a kept
    // list could hold pointers to deleted cards.
    QList<PendingChangeCard *> cards() const { return window->findChildren<PendingChangeCard *>(); }

    // Every button an action starts from: Approve All and each card's two.
    QList<ui::Button *> actionButtons() const
    {
        QList<ui::Button *> buttons { find<ui::Button>("pendingChangesApproveAll") };
        for (auto *card : cards()) {
            buttons.append(card->findChild<ui::Button *>(u"pendingChangeApprove"_s));
            buttons.append(card->findChild<ui::Button *>(u"pendingChangeReject"_s));
        }
        return buttons;
    }

    // True when all the buttons are in the asked state. `actionsEnabled(false)` therefore means
    // that each one is off, which is stronger than `!actionsEnabled(true)`, where a single
    // disabled button would do.
    bool actionsEnabled(bool enabled) const
    {
        const QList<ui::Button *> buttons = actionButtons();
        return std::all_of(buttons.cbegin(), buttons.cend(),
            [enabled](ui::Button *button) { return button->isEnabled() == enabled; });
    }

    // The ASSERT leaves this function, not the test that called it: a missing button is reported
    // and the test runs on.
    void click(QWidget *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // The index follows the order of the scripted rows: 0 is pc1 and 1 is pc2, and the tests
    // script the approve and reject paths to match.
    void clickOnCard(int index, const char *button)
    {
        ASSERT_LT(index, cards().size());
        click(cards().at(index)->findChild<ui::Button *>(QString::fromLatin1(button)));
    }
};

// One reply to the list's read and the view that it must lead to.
struct ReadCase {
    const char *name;
    ScriptedReply reply;
    HolderArea::Shown shown;
};

class PendingChangesRead : public PendingChangesPage,
                           public testing::WithParamInterface<ReadCase> { };

// An empty list has nothing to approve: no Approve All. A list that could not be read is never
// shown as an empty one.
TEST_P(PendingChangesRead, ShowsTheListTheEmptyViewOrTheFailure)
{
    signInScripted();
    server.script("GET", kList, GetParam().reply);
    HolderArea *body = openPending();
    EXPECT_EQ(body->shown(), GetParam().shown);
    // Compares two truths, so it fails both when the button is missing from a filled list and when
    // it stands beside an empty or failed one.
    EXPECT_EQ(window->findChild<ui::Button *>(u"pendingChangesApproveAll"_s) != nullptr,
        GetParam().shown == HolderArea::Shown::content);
}

// The two odd replies part ways: `data` without a list counts as an empty list, while a success
// without any `data` counts as a failed read.
INSTANTIATE_TEST_SUITE_P(Reads, PendingChangesRead,
    testing::Values(ReadCase { "aList", list(kThree), HolderArea::Shown::content },
        ReadCase { "anEmptyList", list(Json::array()), HolderArea::Shown::empty },
        ReadCase { "noListInTheReply", done(), HolderArea::Shown::empty },
        ReadCase { "noDataInTheReply", ScriptedReply::json(200, Json { { "success", true } }),
            HolderArea::Shown::error },
        ReadCase { "aFailedRead", refusal(502), HolderArea::Shown::error }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PendingChangesPage, TheFailuresRetryReadsTheListAgain)
{
    signInScripted();
    // The first read takes the 502 and the retry takes the list, so the order of these two lines
    // matters.
    server.script("GET", kList, refusal(502));
    server.script("GET", kList, list(kThree));
    HolderArea *body = openPending();
    ASSERT_EQ(body->shown(), HolderArea::Shown::error);
    click(body->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    ASSERT_TRUE(waitUntil([body] { return body->shown() == HolderArea::Shown::content; }));
    EXPECT_EQ(cards().size(), 3);
}

TEST_F(PendingChangesPage, WhileAnApprovalRunsEveryActionIsOffButRefresh)
{
    signInScripted();
    server.script("GET", kList, list(kThree));
    // The read that follows the approval: pc1 is gone, which leaves two cards.
    server.script("GET", kList, list(Json::array({ kThree[1], kThree[2] })));
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("POST", u"/api/v1/quickbooks/pending-changes/pc1/approve"_s, done().heldBy(gate));
    openPending();

    clickOnCard(0, "pendingChangeApprove");
    // Makes sure that the approval has gone out and hangs on the gate before the buttons are
    // looked at.
    ASSERT_TRUE(waitUntil(
        [this] { return requestsFor(u"/quickbooks/pending-changes/pc1/approve"_s) == 1; }));
    EXPECT_TRUE(actionsEnabled(false));
    EXPECT_TRUE(find<QWidget>("pendingChangesApproveAllLoader")->isVisible());
    EXPECT_TRUE(find<ui::IconButton>("pendingChangesRefresh")->isEnabled());

    gate->open();
    // The cards are counted right after the notice with no further wait, so the notice has to come
    // after the list was read again.
    ASSERT_TRUE(waitForNoticeContaining(u"Change approved"_s));
    EXPECT_EQ(cards().size(), 2);
    EXPECT_TRUE(actionsEnabled(true));
    EXPECT_FALSE(find<QWidget>("pendingChangesApproveAllLoader")->isVisible());
}

// A refusal must leave the page as it was: three cards, usable buttons and a notice that does not
// claim success.
TEST_F(PendingChangesPage, ARefusedRejectIsToldAndTheListStays)
{
    signInScripted();
    server.script("GET", kList, list(kThree));
    server.script("POST", u"/api/v1/quickbooks/pending-changes/pc2/reject"_s, refusal(502));
    openPending();

    clickOnCard(1, "pendingChangeReject");
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_FALSE(notice().contains(u"rejected"_s));
    EXPECT_EQ(cards().size(), 3);
    // The one request is the read made on opening; a refused reject does not read the list again.
    EXPECT_EQ(requestsFor(u"/quickbooks/pending-changes"_s), 1);
    EXPECT_TRUE(actionsEnabled(true));
}

// `counts` is the `data` of the approve-all reply and `told` a part of the notice expected for it.
struct ApproveAllCase {
    const char *name;
    Json counts;
    const char *told;
};

class PendingChangesApproveAll : public PendingChangesPage,
                                 public testing::WithParamInterface<ApproveAllCase> { };

TEST_P(PendingChangesApproveAll, TellsWhatWasApplied)
{
    signInScripted();
    server.script("GET", kList, list(kThree));
    server.script("GET", kList, list(Json::array()));
    server.script("POST", kApproveAll, done(GetParam().counts));
    openPending();

    // The second argument answers the confirmation: true goes ahead, false cancels.
    confirm([this] { click(find<ui::Button>("pendingChangesApproveAll")); }, true);

    ASSERT_TRUE(waitForNoticeContaining(QString::fromUtf8(GetParam().told)))
        << notice().toStdString();
    EXPECT_EQ(find<HolderArea>("pendingChangesArea")->shown(), HolderArea::Shown::empty);
}

// The notice follows the reply's counts and not the cards on the page: "someFailed" reports 3 + 1
// = 4 changes although three were listed.
INSTANTIATE_TEST_SUITE_P(ApproveAll, PendingChangesApproveAll,
    testing::Values(ApproveAllCase { "allApplied", { { "applied", 3 }, { "failed", 0 } },
                        "All changes approved" },
        ApproveAllCase { "someFailed", { { "applied", 3 }, { "failed", 1 } },
            "3 applied, 1 could not be applied" }),
    [](const auto &info) { return std::string(info.param.name); });

// No approve-all reply is scripted, as none should be asked for. The page must also not stay busy
// after the question is turned down.
TEST_F(PendingChangesPage, CancellingApproveAllSendsNothing)
{
    signInScripted();
    server.script("GET", kList, list(kThree));
    openPending();

    confirm([this] { click(find<ui::Button>("pendingChangesApproveAll")); }, false);

    EXPECT_EQ(requestsFor(u"/quickbooks/pending-changes/approve-all"_s), 0);
    EXPECT_FALSE(find<QuickBooksPendingChangesScreen>("quickBooksPendingChangesScreen")->busy());
    EXPECT_TRUE(actionsEnabled(true));
}

// There is no earlier page to return to here, so Back has to fall to the QuickBooks page's own
// route.
TEST_F(PendingChangesPage, BackFromAPageOpenedDirectlyGoesToTheHub)
{
    signInScripted();
    server.script("GET", kList, list(kThree));
    openPending();
    click(find<ui::IconButton>("pendingChangesBack"));
    EXPECT_EQ(location(), routeids::quickbooks.path.toString());
}

struct CardCase {
    const char *name;
    Json change;
    const char *language;
    const char *zone;
    const char *summary;
    const char *stamp; // empty: none shown
};

class PendingChangeCardLook : public testing::TestWithParam<CardCase> {
protected:
    // The zones must be loaded before a card turns its time into the company's zone. The expected
    // stamps are in 24-hour form, so the clock preference is fixed here and not left as it was.
    void SetUp() override
    {
        testsupport::awaitTask(TimezoneService::initialize());
        ClockPreference::setUse12HourClock(false);
    }
};

TEST_P(PendingChangeCardLook, ShowsTheSummaryAndTheMomentInTheCompanysZone)
{
    const CardCase &c = GetParam();
    // The card is built directly, without a page or a server, from the same JSON form that the
    // list reply carries.
    const PendingChangeCard card(AppLocalizations(QLocale(QString::fromLatin1(c.language))),
        QuickBooksPendingChange::fromJson(c.change), QString::fromLatin1(c.zone), false);
    EXPECT_EQ(
        card.findChild<QLabel *>(u"pendingChangeSummary"_s)->text(), QString::fromUtf8(c.summary));
    const auto *stamp = card.findChild<QLabel *>(u"pendingChangeStamp"_s);
    // With no stamp expected the label itself must be absent; an empty label would fail.
    if (QByteArray(c.stamp).isEmpty())
        EXPECT_EQ(stamp, nullptr);
    else
        ASSERT_NE(stamp, nullptr) << c.name;
    if (stamp)
        EXPECT_EQ(stamp->text(), QString::fromUtf8(c.stamp));
}

// Takes its copy by value, so the shared `kThree` rows stay whole for the other cases.
Json without(Json json, const char *key)
{
    json.erase(key);
    return json;
}

// Like `without`, works on a copy; a key that is already there is overwritten.
Json with(Json json, const char *key, Json value)
{
    json[key] = std::move(value);
    return json;
}

// One moment, 14:30 UTC on 2 April, read in three zones: 09:30 in Chicago (five hours behind in
// April), 11:30 in São Paulo (three behind) and 14:30 in UTC. A missing time and one that cannot
// be parsed, "soon", both give no stamp.
INSTANTIATE_TEST_SUITE_P(Cards, PendingChangeCardLook,
    testing::Values(CardCase { "english", kThree[0], "en", "America/Chicago",
                        "Email changed for Maple Homes", "Apr 2, 2026 09:30" },
        CardCase { "portuguese", kThree[1], "pt_BR", "America/Sao_Paulo",
            "Price of Shaker door 24in changed to 189.50", "2 de abr. de 2026 11:30" },
        CardCase {
            "noSummary", without(kThree[2], "summary"), "es", "UTC", "", "2 abr 2026 14:30" },
        CardCase { "noCreationTime", without(kThree[0], "created_at"), "en", "UTC",
            "Email changed for Maple Homes", "" },
        CardCase { "anUnreadableCreationTime", with(kThree[0], "created_at", "soon"), "en", "UTC",
            "Email changed for Maple Homes", "" },
        CardCase { "markupShownAsWritten", with(kThree[0], "summary", "<b>Maple</b> & Co's email"),
            "en", "UTC", "<b>Maple</b> & Co's email", "Apr 2, 2026 14:30" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pendingchangesscreentest
