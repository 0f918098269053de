/*
 * Checks how the path builders of ApiConstants place ids in a path. The first table compares whole
 * paths, the second holds values a builder must refuse with an exception, and the third passes a
 * built path through http::RequestOptions to see what the finished URL makes of it. The last step
 * matters because a path that looks right as text can still be read differently once it is parsed
 * as a URL.
 */
#include "data/datasources/api_constants.h"

#include "core/errors/app_exception.h"

#include "http/request_options.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The builder is kept as a call and runs inside the test, so an exception from it counts against
// its own case.
struct PathCase {
    const char *name;
    testsupport::CaseCall<QString()> build;
    const char *expected;
};

class PathTable : public testing::TestWithParam<PathCase> { };

TEST_P(PathTable, BuildsThePath)
{
    EXPECT_EQ(GetParam().build(), QString::fromUtf8(GetParam().expected));
}

// Letters, digits and "-", "_", ".", "~" pass as they are; other characters are encoded from their
// UTF-8 bytes, so "ç" becomes %C3%A7. A percent sign is encoded as well: "%2E" turns into "%252E"
// and cannot decode to a dot in one step.
INSTANTIATE_TEST_SUITE_P(Builders, PathTable,
    testing::Values(
        PathCase { "mediaIdInDecimal", [] { return ApiConstants::companyMediaById(u"c1"_s, 42); },
            "/companies/c1/media/42" },
        PathCase { "companyThenMemberThenDate",
            [] {
                return ApiConstants::companyTeamMemberDayOverrideByDate(
                    u"c1"_s, u"m2"_s, u"2024-03-01"_s);
            },
            "/companies/c1/team/m2/day-overrides/2024-03-01" },
        PathCase { "trashKindThenId",
            [] { return ApiConstants::trashRestore(u"clients"_s, u"7"_s); },
            "/trash/clients/7/restore" },
        PathCase { "activityAuditLogsUnderscore",
            [] { return ApiConstants::activityAuditLogs(u"5"_s); },
            "/scheduled_activities/5/audit-logs" },
        PathCase { "pieceFile", [] { return ApiConstants::pieceFileById(u"p1"_s, u"f2"_s); },
            "/pieces/p1/files/f2" },
        PathCase { "deliveryReplay", [] { return ApiConstants::webhookReplay(u"d9"_s); },
            "/webhooks/deliveries/d9/replay" },
        PathCase { "uuidUnchanged",
            [] { return ApiConstants::quoteById(u"1f0e8c2a-7b7d-4c41-9d1e-0a2b3c4d5e6f"_s); },
            "/quotes/1f0e8c2a-7b7d-4c41-9d1e-0a2b3c4d5e6f" },
        PathCase { "versionWithDotsUnchanged",
            [] { return ApiConstants::changelogInteractionComment(u"2.14.0"_s); },
            "/changelog/interactions/2.14.0/comment" },
        PathCase { "tokenCharactersUnchanged",
            [] { return ApiConstants::invitationAccept(u"aZ9-_.~"_s); },
            "/invitations/aZ9-_.~/accept" },
        PathCase { "invitationTokenEncoded",
            [] { return ApiConstants::invitationAccept(u"t/../../companies?x=1"_s); },
            "/invitations/t%2F..%2F..%2Fcompanies%3Fx%3D1/accept" },
        PathCase { "slashEncoded", [] { return ApiConstants::clientFiles(u"7/../../admin"_s); },
            "/clients/7%2F..%2F..%2Fadmin/files" },
        PathCase { "queryEncoded", [] { return ApiConstants::quoteById(u"7?force=1"_s); },
            "/quotes/7%3Fforce%3D1" },
        PathCase { "fragmentEncoded", [] { return ApiConstants::projectSummary(u"7#x"_s); },
            "/projects/7%23x/summary" },
        PathCase { "blankEncoded", [] { return ApiConstants::projectById(u"my project"_s); },
            "/projects/my%20project" },
        PathCase { "percentEncodedOnce", [] { return ApiConstants::projectById(u"%2E%2E"_s); },
            "/projects/%252E%252E" },
        PathCase { "nonAsciiEncoded", [] { return ApiConstants::trashList(u"clientes-ação"_s); },
            "/trash/clientes-a%C3%A7%C3%A3o" }),
    [](const auto &info) { return std::string(info.param.name); });

// Values that cannot name a record never reach a request: a dot segment is resolved away by the
// URL even when percent-encoded, an empty one collapses, "null" is a missing id.
class UnusableSegment : public testing::TestWithParam<const char16_t *> { };

TEST_P(UnusableSegment, IsRefused)
{
    // Tried as the only id and as the second argument. Blanks around the value do not save it, as
    // " .. " shows.
    const QString id = QString::fromUtf16(GetParam());
    EXPECT_THROW(ApiConstants::projectSummary(id), AppException);
    EXPECT_THROW(ApiConstants::trashRestore(u"clients"_s, id), AppException);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, UnusableSegment, testing::Values(u"", u" ", u"null", u".", u"..", u" .. "));

// What the transport makes of the path: the value stays one segment of the intended path.
class HostileId : public testing::TestWithParam<const char16_t *> { };

TEST_P(HostileId, StaysOneSegmentOfTheIntendedPath)
{
    http::RequestOptions request;
    request.baseUrl = u"https://api.example.test/api/v1"_s;
    request.path = ApiConstants::clientFiles(QString::fromUtf16(GetParam()));
    const QUrl url = request.uri();

    ASSERT_TRUE(url.isValid());
    EXPECT_FALSE(url.hasQuery());
    EXPECT_FALSE(url.hasFragment());
    // Split while still encoded: for "a/b" the decoded path would show an extra slash and a
    // seventh segment.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    // The leading slash gives an empty first piece, then api, v1, clients, the id and files: six
    // in all, with the id at index 4.
    ASSERT_EQ(segments.size(), 6) << url.toString().toStdString();
    EXPECT_EQ(segments[3], u"clients"_s);
    EXPECT_EQ(segments[5], u"files"_s);
    // Decoding once must give back the id: "..%2F" travels as "..%252F" and returns as "..%2F".
    EXPECT_EQ(QUrl::fromPercentEncoding(segments[4].toLatin1()), QString::fromUtf16(GetParam()));
}

// Three dots are an ordinary name, unlike one or two, so "..." is accepted here.
INSTANTIATE_TEST_SUITE_P(Ids, HostileId,
    testing::Values(
        u"a/b", u"../admin", u"7?x=1", u"7#top", u"a b", u"..%2F", u"%3F", u"...", u"x\\..\\y"));

} // namespace
