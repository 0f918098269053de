/*
 * Checks how the reader cuts arriving bytes into requests and how multipart bodies fall into
 * parts. The table cases feed one reader piece by piece and compare the bodies and the final
 * failure state; the separate tests look at the decoded fields of a single request and at the
 * parts of a body.
 */
#include "support/http_request_reader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::HttpRequestReader;
using testsupport::RecordedRequest;

namespace {

struct ReaderCase {
    const char *name;
    std::vector<QByteArray> pieces; // the bytes as they arrive, in pieces
    std::vector<QByteArray> bodies; // the bodies of the complete requests, in order
    bool failed = false;
};

class HttpRequestReaderCases : public testing::TestWithParam<ReaderCase> { };

TEST_P(HttpRequestReaderCases, CutsBytesIntoRequests)
{
    const ReaderCase &c = GetParam();
    HttpRequestReader reader;
    std::vector<QByteArray> bodies;
    for (const QByteArray &piece : c.pieces) {
        reader.append(piece);
        // The reader is drained after every piece, since one piece may complete several requests,
        // as in "twoInOneBuffer", or none.
        while (std::optional<RecordedRequest> request = reader.next())
            bodies.push_back(request->body);
    }
    EXPECT_EQ(bodies, c.bodies);
    EXPECT_EQ(reader.failed(), c.failed);
}

// An expected `{ "" }` is one request with an empty body, while `{}` is no request at all.
// "incompleteBodyWaits" has 3 of 9 bytes and must not count as failed. "chunked" joins 3 bytes and
// hexadecimal A, 10 bytes, into 13.
INSTANTIATE_TEST_SUITE_P(Requests, HttpRequestReaderCases,
    testing::Values(ReaderCase { "noBody", { "GET / HTTP/1.1\r\nHost: x\r\n\r\n" }, { "" } },
        ReaderCase { "splitAnywhere",
            { "POST / HTTP/1.1\r\nContent-Le", "ngth: 5\r\n\r", "\nab", "cde" }, { "abcde" } },
        ReaderCase { "twoInOneBuffer",
            { "POST / HTTP/1.1\r\nContent-Length: 1\r\n\r\nA"
              "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nBC" },
            { "A", "BC" } },
        ReaderCase {
            "incompleteBodyWaits", { "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc" }, {} },
        ReaderCase { "chunked",
            { "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n",
                "A\r\n0123456789\r\n0\r\n\r\n" },
            { "abc0123456789" } },
        ReaderCase { "badRequestLine", { "HELLO\r\n\r\n" }, {}, true },
        ReaderCase {
            "badContentLength", { "POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n" }, {}, true }),
    [](const auto &info) { return std::string(info.param.name); });

// With no length header the request is complete at the blank line. The path arrives decoded, "%2F"
// as a slash, and the header is found although its letter case differs.
TEST(HttpRequestReader, ReadsMethodPathQueryAndHeaders)
{
    HttpRequestReader reader;
    reader.append(
        "PUT /api/v1/clients/a%2Fb?x=1&y=two%20words HTTP/1.1\r\nX-Facility-Id: 4\r\n\r\n");
    const std::optional<RecordedRequest> request = reader.next();
    // Stops the test here when there is no request, as the lines below dereference it.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "PUT");
    EXPECT_EQ(request->path, u"/api/v1/clients/a/b"_s);
    EXPECT_EQ(request->query.queryItemValue(u"y"_s, QUrl::FullyDecoded), u"two words"_s);
    EXPECT_EQ(request->header("x-facility-id"), "4");
}

// The file's data holds a line end of its own, which must survive, while the one before the
// delimiter must go. The boundary is quoted in the content type but not in the body.
TEST(Multipart, ReadsFieldsAndFiles)
{
    const QByteArray body
        = "--XyZ\r\n"
          "Content-Disposition: form-data; name=\"title\"\r\n\r\n"
          "Kitchen\r\n"
          "--XyZ\r\n"
          "Content-Disposition: form-data; name=\"file\"; filename=\"plan.dxf\"\r\n"
          "Content-Type: application/dxf\r\n\r\n"
          "0\r\nSECTION\r\n"
          "--XyZ--\r\n";
    const auto parts = testsupport::parseMultipart(body, "multipart/form-data; boundary=\"XyZ\"");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, u"title"_s);
    EXPECT_EQ(parts[0].data, "Kitchen");
    EXPECT_EQ(parts[1].fileName, u"plan.dxf"_s);
    EXPECT_EQ(parts[1].contentType, "application/dxf");
    EXPECT_EQ(parts[1].data, "0\r\nSECTION");
}

// The body has delimiters, but the boundary is taken from the content type alone, never guessed
// from the body.
TEST(Multipart, WithoutBoundaryHasNoParts)
{
    EXPECT_TRUE(
        testsupport::parseMultipart("--a\r\n\r\nx\r\n--a--", "multipart/form-data").isEmpty());
}

} // namespace
