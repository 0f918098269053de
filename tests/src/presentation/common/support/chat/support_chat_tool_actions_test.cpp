/*
 * Checks how the JSON of the assistant's tool calls becomes actions that a chat message can offer,
 * and which input is dropped. Whole tool calls go through fromToolCall() and are compared as short
 * texts made by offered(); pending actions are then read directly from their metadata, tested for
 * expiry against a hand-driven clock, and routes are normalised on their own. Most tables mix
 * usable input with wrong types, blanks and missing fields, because a bad entry has to be skipped
 * without losing its good neighbours.
 */
#include "presentation/common/support/chat/concierge_route.h"
#include "presentation/common/support/chat/support_chat_tool_actions.h"

#include "core/utils/time/app_clock.h"

#include <nlohmann/json.hpp>

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace supportchattoolactionstest {

using Json = nlohmann::ordered_json;
using Status = SupportChatPendingActionStatus;

// What a message offers, written short: one entry per action found, in a fixed order.
QStringList offered(const SupportChatToolActions &a)
{
    // The order of these checks fixes the order of the texts, whatever the order of the calls in
    // the JSON, so the expected lists have to follow it.
    QStringList found;
    if (a.navigation)
        found << u"navigate %1 (%2)"_s.arg(a.navigation->route, a.navigation->label);
    if (a.clientCreated)
        found << u"client %1 %2"_s.arg(a.clientCreated->clientName, a.clientCreated->route);
    // A missing prefill name is written as "-", which lets a case tell a prefill without usable
    // fields from no prefill at all.
    if (a.conciergeNavigate)
        found << u"prefill %1 %2"_s.arg(
            a.conciergeNavigate->route, a.conciergeNavigate->prefill.name.value_or(u"-"_s));
    if (a.pendingAction)
        found << u"pending %1"_s.arg(a.pendingAction->id);
    // Here "-" stands for an action without a route.
    if (a.executedAction)
        found << u"done %1 %2"_s.arg(
            a.executedAction->summary, a.executedAction->route.value_or(u"-"_s));
    for (const auto &card : a.uiCards) {
        QStringList buttons;
        for (const auto &button : card.buttons)
            buttons << button.label + u'>' + button.url;
        // The body follows the bracket directly, without a separator and untrimmed, so the spaces
        // around it remain visible in the comparison.
        found << u"card %1 [%2]"_s.arg(card.title, buttons.join(u','))
                + card.body.value_or(QString());
    }
    return found;
}

struct CallCase {
    const char *name;
    // The JSON text as it arrives: null, a single call or an array of calls.
    const char *toolCall;
    QStringList expected;
};

class ToolCalls : public testing::TestWithParam<CallCase> { };

TEST_P(ToolCalls, YieldWhatIsUsableAndSkipTheRest)
{
    // Malformed JSON would throw here and fail the case, so the junk in the table is valid JSON of
    // the wrong shape.
    const Json toolCall = Json::parse(GetParam().toolCall);
    EXPECT_EQ(offered(SupportChatToolActions::fromToolCall(toolCall)), GetParam().expected);
}

// Among calls of one kind the last usable one wins: in "lastOfAKindWins" the third has an empty
// route, so B stays. An empty label is accepted but a missing one is not. Only a boolean true in
// is_error discards a call. The action in the metadata outranks the tool's name, so a pending
// confirmation sent as cards yields no cards. Cards add up over calls; a blank title drops the
// card and a blank url only its button. Titles and summaries are trimmed, while the body " dois "
// keeps its spaces.
INSTANTIATE_TEST_SUITE_P(Wire, ToolCalls,
    testing::Values(CallCase { "none", "null", {} }, CallCase { "aNumber", "42", {} },
        CallCase { "aText", R"("open_app_screen")", {} },
        CallCase { "singleObject",
            R"({"name":"open_app_screen","metadata":{"route":"/calendar","label":"Calendário"}})",
            { u"navigate /calendar (Calendário)"_s } },
        CallCase { "lastOfAKindWins",
            R"([{"name":"open_app_screen","metadata":{"route":"/clients","label":"A"}},
                {"name":"open_app_screen","metadata":{"route":"/calendar","label":"B"}},
                {"name":"open_app_screen","metadata":{"route":"","label":"C"}}])",
            { u"navigate /calendar (B)"_s } },
        CallCase { "emptyLabelCounts",
            R"({"name":"open_app_screen","metadata":{"route":"/orders","label":""}})",
            { u"navigate /orders ()"_s } },
        CallCase { "noLabel", R"({"name":"open_app_screen","metadata":{"route":"/orders"}})", {} },
        CallCase { "failedCallIgnored",
            R"({"name":"open_app_screen","is_error":true,"metadata":{"route":"/a","label":"x"}})",
            {} },
        CallCase { "errorAsTextIsNoError",
            R"({"name":"open_app_screen","is_error":"true","metadata":{"route":"/a","label":"x"}})",
            { u"navigate /a (x)"_s } },
        CallCase { "numberAsName", R"({"name":7,"metadata":{"route":"/a","label":"x"}})", {} },
        CallCase { "numbersAsTexts",
            R"({"name":"create_client","metadata":{"action":"client_created","client_id":12,
                "client_name":3.5,"route":"/clients/12"}})",
            { u"client 3.5 /clients/12"_s } },
        CallCase { "clientWithoutId",
            R"({"name":"create_client","metadata":{"action":"client_created",
                "client_name":"Zoë","route":"/clients/1"}})",
            {} },
        CallCase { "metadataNotAnObject",
            R"([{"name":"open_app_screen","metadata":["/a","x"]},{"name":"present_ui_cards",
                "metadata":"cards"}, 5, "junk", null, [[{"name":"open_app_screen"}]]])",
            {} },
        CallCase { "prefillNormalised",
            R"({"name":"navigate_and_prefill","metadata":{"route":" /projects/42 ",
                "entity":"client","prefill":{"name":"Marcenaria São João"}}})",
            { u"prefill /projects/detail/42 Marcenaria São João"_s } },
        CallCase { "prefillBlankRoute",
            R"({"name":"navigate_and_prefill","metadata":{"route":"   "}})", {} },
        CallCase { "prefillNestedJunk",
            R"({"name":"navigate_and_prefill","metadata":{"route":"/clients/new",
                "prefill":[1,{"name":"x"}]}})",
            { u"prefill /clients/new -"_s } },
        CallCase { "pendingKnownByMetadataWhateverTheName",
            R"({"name":"present_ui_cards","metadata":{"action":"pending_confirmation",
                "pending_action_id":"pa-9","summary":"Create client Zoë","cards":[{"title":"T"}]}})",
            { u"pending pa-9"_s } },
        CallCase { "unusablePendingKeepsTheEarlierOne",
            R"([{"name":"x","metadata":{"action":"pending_confirmation","pending_action_id":"a1",
                "summary":"First"}},{"name":"x","metadata":{"action":"pending_confirmation",
                "pending_action_id":"a2","summary":"  "}}])",
            { u"pending a1"_s } },
        CallCase { "drawingYieldsNothing",
            R"({"name":"present_ui_cards","metadata":{"action":"drawing_command",
                "cards":[{"title":"T"}]}})",
            {} },
        CallCase { "executedWithAndWithoutRoute",
            R"([{"name":"x","metadata":{"action":"action_executed","summary":" Sent ",
                "route":"  "}}])",
            { u"done Sent -"_s } },
        CallCase { "executedWithoutSummary",
            R"({"name":"x","metadata":{"action":"action_executed","route":"/a"}})", {} },
        CallCase { "cardsAccumulateAndDropBlanks",
            R"([{"name":"present_ui_cards","metadata":{"cards":[{"title":" Orçamentos ",
                "body":" dois ","buttons":[{"label":"Abrir","url":"/quotes"},
                {"label":"Sem url","url":" "},"junk"]},{"title":"  "},7]}},
                {"name":"present_ui_cards","metadata":{"cards":[{"title":"Second","buttons":{}}]}}])",
            { u"card Orçamentos [Abrir>/quotes] dois "_s, u"card Second []"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The chat state tests have a type of this name too; the separate namespaces keep the two apart if
// both are linked into one program.
struct PendingCase {
    const char *name;
    const char *metadata;
    // None where the metadata must be refused as a whole.
    std::optional<SupportChatPendingAction> expected;
};

class PendingActions : public testing::TestWithParam<PendingCase> { };

TEST_P(PendingActions, ReadFromMetadata)
{
    // The optionals themselves are compared, so a refused action and one with wrong fields both
    // fail the case, and neither has to be unwrapped first.
    EXPECT_EQ(SupportChatPendingAction::fromMetadata(Json::parse(GetParam().metadata)),
        GetParam().expected);
}

// The id and the summary are required and a blank summary counts as missing; a numeric id 7
// becomes "7". An absent status means pending, but an unknown one, or "PENDING" in capitals,
// refuses the whole action. Lesser faults cost only their own field: "soon" leaves no expiry, a
// blank error is none, and detail rows with an empty label or value are left out. The expiry is
// turned into UTC, so 01:30 at -03:00 is expected as 04:30.
INSTANTIATE_TEST_SUITE_P(Metadata, PendingActions,
    testing::Values(
        PendingCase { "complete",
            R"({"pending_action_id":" pa-1 ","summary":"Create client Zoë","status":"pending",
                "details":[{"label":"Name","value":" Zoë Núñez "},{"label":"","value":"x"},
                {"label":"Phone","value":""},"junk",{"label":"Email","value":"zoe@ex.com"}],
                "expires_at":"2026-11-01T01:30:00-03:00","error":"  "})",
            SupportChatPendingAction { .id = u"pa-1"_s,
                .summary = u"Create client Zoë"_s,
                .details = { { u"Name"_s, u"Zoë Núñez"_s }, { u"Email"_s, u"zoe@ex.com"_s } },
                .expiresAt = QDateTime(QDate(2026, 11, 1), QTime(4, 30), QTimeZone::utc()) } },
        PendingCase { "absentStatusIsPending", R"({"pending_action_id":7,"summary":"S"})",
            SupportChatPendingAction { .id = u"7"_s, .summary = u"S"_s } },
        PendingCase { "failedWithError",
            R"({"pending_action_id":"a","summary":"S","status":"failed","error":" Quota "})",
            SupportChatPendingAction {
                .id = u"a"_s, .status = Status::Failed, .summary = u"S"_s, .error = u"Quota"_s } },
        PendingCase { "unparseableExpiry",
            R"({"pending_action_id":"a","summary":"S","status":"executed","expires_at":"soon"})",
            SupportChatPendingAction {
                .id = u"a"_s, .status = Status::Executed, .summary = u"S"_s } },
        PendingCase { "capitalisedStatus",
            R"({"pending_action_id":"a","summary":"S","status":"PENDING"})", std::nullopt },
        PendingCase { "unknownStatus", R"({"pending_action_id":"a","summary":"S","status":"done"})",
            std::nullopt },
        PendingCase { "noId", R"({"summary":"S"})", std::nullopt },
        PendingCase { "blankSummary", R"({"pending_action_id":"a","summary":" "})", std::nullopt },
        PendingCase { "notAnObject", R"(["pending_action_id","a"])", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct ExpiryCase {
    const char *name;
    Status status;
    // Counted from the clock's time before the test moves it on by a minute.
    std::optional<qint64> expiresInMs; // none: no expiry
    bool expired;
};

class PendingExpiry : public testing::TestWithParam<ExpiryCase> { };

TEST_P(PendingExpiry, FollowsTheClockOnlyWhilePending)
{
    const ExpiryCase &c = GetParam();
    // The clock reads local time across a change to summer time; the expiry is kept in UTC.
    ManualClock clock(QDateTime(QDate(2026, 3, 8), QTime(1, 59), QTimeZone("America/New_York")));
    SupportChatPendingAction action { .id = u"a"_s, .status = c.status, .summary = u"S"_s };
    // The expiry is fixed before the clock moves. The start, 01:59 in New York, is 06:59 UTC, so
    // 30 s gives 06:59:30 and five minutes give 07:04.
    if (c.expiresInMs)
        action.expiresAt = clock.now().toUTC().addMSecs(*c.expiresInMs);
    // One minute later it is 07:00 UTC, while the local time has jumped from 01:59 to 03:00.
    // Comparing instants puts the first expiry in the past and the second in the future; comparing
    // the displayed hours would get this wrong.
    clock.advance(60 * 1000);
    EXPECT_EQ(action.isExpiredNow(clock), c.expired);
}

// Only a pending action can expire. The executed one is past its time and the cancelled one was so
// from the start, yet neither counts as expired; a pending action without an expiry never does.
INSTANTIATE_TEST_SUITE_P(Clock, PendingExpiry,
    testing::Values(ExpiryCase { "pendingPassed", Status::Pending, 30 * 1000, true },
        ExpiryCase { "pendingNotYet", Status::Pending, 5 * 60 * 1000, false },
        ExpiryCase { "pendingWithoutExpiry", Status::Pending, std::nullopt, false },
        ExpiryCase { "executedPassed", Status::Executed, 30 * 1000, false },
        ExpiryCase { "cancelledPassed", Status::Cancelled, -1000, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct RouteCase {
    const char *route;
    const char *expected;
};

class ConciergeRoutes : public testing::TestWithParam<RouteCase> { };

TEST_P(ConciergeRoutes, BecomeInAppLocations)
{
    EXPECT_EQ(normalizeConciergeRoute(QString::fromUtf8(GetParam().route)),
        QString::fromUtf8(GetParam().expected));
}

// A project, invoice or quote number gets "detail" put before it, while client routes and
// "/projects/new" stay as they are. Surrounding spaces, scheme, host, port and fragment are
// removed, but the query is kept, as in "?tab=pay". Two leading slashes announce a host, so only
// the path behind it remains. Text without a leading slash, an address without a path and an empty
// text come back unchanged.
INSTANTIATE_TEST_SUITE_P(Routes, ConciergeRoutes,
    testing::Values(RouteCase { "/projects/42", "/projects/detail/42" },
        RouteCase { "  /invoices/17?tab=pay ", "/invoices/detail/17?tab=pay" },
        RouteCase {
            "https://app.torvanel.com:8443/quotes/7?tab=pdf#top", "/quotes/detail/7?tab=pdf" },
        RouteCase { "/clients/42", "/clients/42" }, RouteCase { "/projects/new", "/projects/new" },
        RouteCase { "clients/42", "clients/42" },
        RouteCase { "https://torvanel.com", "https://torvanel.com" },
        RouteCase { "//evil.example/projects/1", "/projects/detail/1" }, RouteCase { "", "" }));

} // namespace supportchattoolactionstest
