/*
 * Checks what is gathered around a quote before its pages are written: holiday messages, picture
 * addresses, the portal link, downloaded pictures and the project's drawing. The first three are
 * plain calls whose results are compared directly. The rest run as tasks against a scripted local
 * server, which both gives the answers and records the requests, so a test can tell "not asked"
 * from "asked and refused". One test runs the whole generation, from settings and attachments to
 * finished bytes and page progress.
 */
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"

#include "core/network/token_invalidation_manager.h"
#include "core/utils/portal_url_helper.h"
#include "data/models/calendar/calendar_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/pdf/quote_pdf_layout.h"

#include "../../../core/network/network_fixture.h"

#include "state/container.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include <QBuffer>
#include <QImage>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quotepdfgatheringtest {

using testsupport::awaitTask;
using testsupport::ScriptedReply;

// The time is local, and without an hour it is midnight, the very start of the day. The holiday
// cases use that to stand exactly on a boundary.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A case marked as shown must carry a message, because the test then reads through the optional
// without checking it.
struct HolidayCase {
    const char *name;
    std::optional<QString> message;
    QString date;
    std::optional<QString> activeUntil;
    QDateTime now;
    bool shown;
};

class HolidayMessages : public testing::TestWithParam<HolidayCase> { };

TEST_P(HolidayMessages, ShowFromTwoWeeksBeforeUntilADayAfterTheEnd)
{
    const HolidayCase &c = GetParam();
    Holiday holiday;
    holiday.date = c.date;
    holiday.name = u"Christmas"_s;
    holiday.customMessage = c.message;
    holiday.messageColor = u"#C62828"_s;
    holiday.activeUntil = c.activeUntil;
    const QList<QuotePdfBanner> banners = activeHolidayBanners({ holiday }, c.now);
    // This has to stop the test on a mismatch, since first() on an empty list is not allowed.
    ASSERT_EQ(banners.size(), c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(banners.first().message, *c.message);
        EXPECT_EQ(banners.first().color, u"#C62828"_s);
    }
}

const std::optional<QString> kClosed = u"Closed for the holidays"_s;

// The start is exclusive: two weeks before 25 December is 11 December at 00:00, which shows
// nothing, while 00:01 does. The last day counts in full: without activeUntil the message still
// stands on 28 December at 23:59 and is gone at midnight, and with activeUntil on 2 January it is
// gone at 00:00 on 3 January. An empty message or an unreadable date gives no banner.
INSTANTIATE_TEST_SUITE_P(Cases, HolidayMessages,
    testing::Values(
        HolidayCase { "twoWeeksBefore", kClosed, u"2026-12-25"_s, {}, at(2026, 12, 11), false },
        HolidayCase {
            "justAfterTwoWeeksBefore", kClosed, u"2026-12-25"_s, {}, at(2026, 12, 11, 0, 1), true },
        HolidayCase {
            "threeDaysAfter", kClosed, u"2026-12-25"_s, {}, at(2026, 12, 28, 23, 59), true },
        HolidayCase { "aDayAfterTheEnd", kClosed, u"2026-12-25"_s, {}, at(2026, 12, 29), false },
        HolidayCase { "activeUntilLastDay", kClosed, u"2026-12-25"_s, u"2027-01-02"_s,
            at(2027, 1, 2, 23, 59), true },
        HolidayCase {
            "activeUntilPassed", kClosed, u"2026-12-25"_s, u"2027-01-02"_s, at(2027, 1, 3), false },
        HolidayCase { "noMessage", u""_s, u"2026-12-25"_s, {}, at(2026, 12, 24), false },
        HolidayCase { "dateNotReadable", kClosed, u"Christmas"_s, {}, at(2026, 12, 24), false }),
    [](const auto &info) { return std::string(info.param.name); });

struct AddressCase {
    const char *name;
    QString address;
    QString origin;
    QString expected;
};

class PdfAssetAddress : public testing::TestWithParam<AddressCase> { };

// The address and the origin are joined by exactly one slash, whether the path starts with one,
// the origin ends with one, or neither does.
TEST_P(PdfAssetAddress, KeepsWholeAddressesAndPutsPathsBelowTheOrigin)
{
    EXPECT_EQ(pdfAssetAddress(GetParam().address, GetParam().origin), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfAssetAddress,
    testing::Values(AddressCase { "whole", u"https://cdn.example/logo.png"_s,
                        u"http://127.0.0.1:8787"_s, u"https://cdn.example/logo.png"_s },
        AddressCase { "rootedPath", u"/public/logo.png"_s, u"http://127.0.0.1:8787"_s,
            u"http://127.0.0.1:8787/public/logo.png"_s },
        AddressCase { "plainPath", u"public/logo.png"_s, u"http://127.0.0.1:8787/"_s,
            u"http://127.0.0.1:8787/public/logo.png"_s },
        // Only an address that names its own http(s) host leaves the service's origin.
        AddressCase { "otherScheme", u"file:///etc/passwd"_s, u"http://127.0.0.1:8787"_s,
            u"http://127.0.0.1:8787/file:///etc/passwd"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// One condition is broken at a time from a link that works, so each empty result has a single
// cause.
TEST(QuotePortalLink, NeedsTheQuotesTokenAndTheCompanysSubdomain)
{
    Quote quote;
    quote.clientAccessToken = u"tok123"_s;
    Company company;
    company.subdomain = u"oakshop"_s;
    EXPECT_EQ(quotePortalLink(quote, company),
        resolvePortalBaseUrl(u"oakshop"_s) + u"/portal/quote/tok123"_s);
    EXPECT_FALSE(quotePortalLink(quote, std::nullopt));
    company.subdomain = u""_s;
    EXPECT_FALSE(quotePortalLink(quote, company));
    // The subdomain is put back first, so that only the missing token can explain the empty
    // result.
    company.subdomain = u"oakshop"_s;
    quote.clientAccessToken.reset();
    EXPECT_FALSE(quotePortalLink(quote, company));
}

// Pictures are fetched with no session headers, and only a whole 200 answer within the cap
// counts.
TEST(PdfAssetFetch, TakesOnlyAWholeAnswerWithinTheCap)
{
    testsupport::ScriptedServer server;
    // 2048 bytes pass under the default cap and fail under the cap of 1024 given further down,
    // with the same address and the same answer.
    const QByteArray picture(2048, 'x');
    server.script("GET", u"/logo.png"_s, ScriptedReply::bytes(200, picture, "image/png"));
    server.script("GET", u"/gone.png"_s, ScriptedReply::bytes(404, "no", "text/plain"));
    const QString logo = server.url(u"/logo.png"_s).toString();

    EXPECT_EQ(awaitTask(fetchPdfAsset(logo, 5s)), picture);
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_TRUE(server.requests().last().header("Authorization").isEmpty());
    // A refused or oversized answer gives an empty result and does not throw, unlike a time-out.
    EXPECT_FALSE(awaitTask(fetchPdfAsset(server.url(u"/gone.png"_s).toString(), 5s)));
    EXPECT_FALSE(awaitTask(fetchPdfAsset(logo, 5s, 1024)));
    // The count is taken just before the call, so an equal count afterwards shows that the file
    // address brought no request to the server.
    const qsizetype asked = server.requests().size();
    EXPECT_FALSE(awaitTask(fetchPdfAsset(u"file:///etc/hostname"_s, 5s)));
    EXPECT_EQ(server.requests().size(), asked);
}

TEST(PdfAssetFetch, ATimeOutFails)
{
    testsupport::ScriptedServer server;
    // The answer comes after 2000 ms and the limit is 200 ms, so a slow machine still leaves a
    // wide gap between them. The time-out comes out as an exception, which a caller has to handle
    // apart from an empty result.
    server.script(
        "GET", u"/slow.png"_s, ScriptedReply::bytes(200, "late", "image/png").withDelay(2000));
    EXPECT_ANY_THROW(awaitTask(fetchPdfAsset(server.url(u"/slow.png"_s).toString(), 200ms)));
}

// Without a signed-in company the document is still made, from the given settings, with the
// attachment that answers and without the one that does not; the pages are written off the
// window's thread and reported as they go.
TEST(GenerateQuotePdf, BuildsWithoutACompanyAndSkipsAFailedAttachment)
{
    testsupport::ScriptedServer server;
    // The attachment is a real encoded PNG, because its page is counted at the end.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    server.script("GET", u"/site.png"_s, ScriptedReply::bytes(200, png, "image/png"));
    server.script("GET", u"/missing.png"_s, ScriptedReply::bytes(403, "no", "text/plain"));

    state::Container container;
    Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"q1","company_id":"c1","project_id":"","number":"Q-7","currency":"USD",
            "total":100,"subtotal":100,"line_items":[{"name":"Base 30","qty":1,"unit_price":100,
            "total":100,"type":"material"}]})"));
    QuotePdfOptions options;
    options.settingsOverride = QuotePdfSettings {};
    options.attachmentUrls = { { u"Site"_s, server.url(u"/site.png"_s).toString() },
        { u"Missing"_s, server.url(u"/missing.png"_s).toString() } };
    // The list is filled by the callback through a reference, so it must outlive the reports,
    // which may still arrive once the task has ended.
    QList<int> progress;
    const QuotePdfBuildResult result
        = awaitTask(generateQuotePdf(container, AppLocalizations(u"en"_s), u"detailed"_s, quote,
            options, [&progress](int pages) { progress.append(pages); }));
    EXPECT_EQ(result.fileName, u"quote_Q-7.pdf"_s);
    EXPECT_TRUE(result.bytes.startsWith("%PDF"));
    // Two requests for two attachments: the refused one is not tried again.
    EXPECT_EQ(server.requests().size(), 2);
    // Waiting for a first report also keeps last() from being called on an empty list.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !progress.isEmpty(); }));
    EXPECT_EQ(progress.last(), 2); // the body's page and the one attachment that answered
}

class CompanyPictures : public nettest::SharedClientTest { };

// The company's stored files answer only a signed-in session, as the backend's do: the document
// fetches them with the session, and sends it nowhere else.
TEST_F(CompanyPictures, TheBackendsOwnFilesAreFetchedWithTheSessionOnly)
{
    // The fetch takes its client and its session from the container, so both are put in place
    // before the first call.
    container.overrideWithValue(httpClientProvider, client);
    container.read(tokenInvalidationManagerProvider)->setToken(u"tok-9"_s, u"7"_s);
    const QByteArray picture(512, 'p');
    // The scripted answer depends on the exact header, so getting the picture already proves that
    // the session was sent.
    server.script("GET", u"/api/v1/storage/files/logo.png"_s,
        ScriptedReply::bytes(200, picture, "image/png").onlyWithAuthorization("Bearer tok-9"));
    const QString own = server.url(u"/api/v1/storage/files/logo.png"_s).toString();
    EXPECT_EQ(awaitTask(fetchCompanyPicture(container, own, 5s)), picture);
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer tok-9");

    // The same server under another name is another origin: no session goes there.
    QString elsewhere = own;
    // This relies on the server's address being written as 127.0.0.1. With any other spelling
    // nothing would be replaced, the address would stay the company's own and the next check would
    // fail.
    elsewhere.replace(u"127.0.0.1"_s, u"localhost"_s);
    EXPECT_FALSE(pdfAssetAuthorization(container, elsewhere));
    // The request still goes out, but without the header, so the server does not hand over the
    // picture.
    EXPECT_FALSE(awaitTask(fetchCompanyPicture(container, elsewhere, 5s)));
    EXPECT_TRUE(server.requests().last().header("Authorization").isEmpty());

    // Signed out, nothing is sent and the file is not served.
    container.read(tokenInvalidationManagerProvider)->clearToken();
    EXPECT_FALSE(awaitTask(fetchCompanyPicture(container, own, 5s)));
}

// The two flags are separate because a missing drawing can mean that nothing was asked or that the
// answer held nothing to print.
struct LayoutCase {
    const char *name;
    const char *projectId;
    int status;
    // The reply's "data"; null stands for a project without a drawing.
    nlohmann::ordered_json data;
    bool asked;
    bool printed;
};

// The reply is made by the model's own toJson, so it follows the form that the reader expects.
// Without a wall it is still a full document, not a null.
nlohmann::ordered_json drawingJson(bool withWall)
{
    QList<layout::LayoutWall> walls;
    if (withWall)
        walls.append(layout::LayoutWall { .id = u"a"_s, .lengthIn = 96 });
    return layout::LayoutDocument(layout::LayoutDocument::Fields { .walls = walls }).toJson();
}

// SharedClientTest already is a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class QuotePdfLayoutRead : public nettest::SharedClientTest,
                           public testing::WithParamInterface<LayoutCase> { };

// The drawing is read only for a quote of a project, printed only when it has a wall, and a
// project whose drawing cannot be read still gets its document.
TEST_P(QuotePdfLayoutRead, ReadsTheProjectsDrawingWhenItHasWalls)
{
    const LayoutCase &c = GetParam();
    // The API client is built on the fixture's client and context, and must be in the container
    // before the drawing is read.
    container.overrideWithValue(apiClientProvider, std::make_shared<ApiClient>(client, context));
    server.script("GET", u"/api/v1/projects/p1/layout"_s,
        ScriptedReply::json(c.status, { { "success", c.status < 400 }, { "data", c.data } }));
    Quote quote;
    quote.id = u"q1"_s;
    quote.projectId = QString::fromLatin1(c.projectId);
    // The single line ties a catalog id to a sku. The drawing's specs are looked up by that id, so
    // "i1" must lead to "B24".
    quote.lineItems = { QuoteLineItem {} };
    quote.lineItems[0].catalogItemId = u"i1"_s;
    quote.lineItems[0].sku = u"B24"_s;
    const std::shared_ptr<const QuotePdfLayout> drawing
        = awaitTask(quotePdfLayout(container, quote));
    // A failed read counts as one request too, so a 500 is not repeated.
    EXPECT_EQ(server.requests().size(), c.asked ? 1 : 0);
    ASSERT_EQ(drawing != nullptr, c.printed);
    if (drawing)
        EXPECT_EQ(drawing->specs.value(u"i1"_s).sku, u"B24"_s);
}

// The case without a project is given a drawing with a wall on purpose: if it were asked for, it
// would be printed, so an empty result there comes from not asking.
INSTANTIATE_TEST_SUITE_P(Cases, QuotePdfLayoutRead,
    testing::Values(LayoutCase { "withWalls", "p1", 200, drawingJson(true), true, true },
        LayoutCase { "withoutWalls", "p1", 200, drawingJson(false), true, false },
        LayoutCase { "noDrawing", "p1", 200, nullptr, true, false },
        LayoutCase { "readFails", "p1", 500, nullptr, true, false },
        LayoutCase { "noProject", "", 200, drawingJson(true), false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotepdfgatheringtest
