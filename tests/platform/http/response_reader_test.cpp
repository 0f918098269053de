/*
 * Feeds raw HTTP answers to a ResponseReader and checks what it makes of them. A table of cases
 * runs through one fixture whose helper plays the connection: it appends slices to an input
 * buffer, calls read() after each one and calls close() where the case has the server hang up. The
 * reader takes what it uses out of that buffer and adds decoded body bytes to a second one, so
 * what stays in the input belongs to the next answer. Two single tests cover the kept headers and
 * reason, and a head that grows without end.
 */
#include "http/response_reader.h"

#include <gtest/gtest.h>

using http::ResponseReader;
using State = http::ResponseReader::State;

namespace {

// The defaults describe a 200 that ends by itself on a connection that stays open, so a case names
// only what differs. Designated initializers must follow the order of these members. For a Failed
// case the status, body, keepsAlive and rest are not compared.
struct ReaderCase {
    const char *name;
    QByteArray bytes;
    bool closesAfter = false; // the server closes the connection after the bytes
    bool headRequest = false;
    State state = State::Done;
    int status = 200;
    QByteArray body;
    bool keepsAlive = true;
    QByteArray rest; // bytes after the answer, left for the next one
};

// Fed whole and a byte at a time: where the network cuts the bytes changes nothing.
class ResponseReaderCases : public testing::TestWithParam<ReaderCase> {
protected:
    struct Outcome {
        State state;
        QByteArray body;
        QByteArray rest;
    };

    // Both buffers live across the slices, because a slice may end in the middle of a line. At 7
    // bytes the first case arrives as "HTTP/1.", then "1 200 O", then "K", the line end and
    // "Cont".
    static Outcome run(const ReaderCase &c, ResponseReader &reader, qsizetype sliceSize)
    {
        QByteArray input;
        QByteArray body;
        State state = State::Head;
        for (qsizetype at = 0; at < c.bytes.size(); at += sliceSize) {
            input.append(c.bytes.mid(at, sliceSize));
            state = reader.read(input, body);
            // Both states are final; going on would append bytes of the next answer to the input.
            if (state == State::Done || state == State::Failed)
                break;
        }
        // A close matters only while the answer is still open. It completes a body that has no
        // stated length (toTheClose) but fails one that is still owed bytes, as in bodyCutShort,
        // where 10 of 40 have come.
        if (c.closesAfter && state != State::Done && state != State::Failed)
            state = reader.close();
        return { state, body, input };
    }
};

TEST_P(ResponseReaderCases, ReadsTheSameAnswerWhereverTheBytesAreCut)
{
    const ReaderCase &c = GetParam();
    // At 7 bytes the first case is done on its seventh slice, bytes 42 to 48, which holds the last
    // letter of "hello" and only "HTTP/1" of what follows. That is why the rest is compared for
    // the whole feed alone.
    for (const qsizetype sliceSize : { c.bytes.size(), qsizetype(1), qsizetype(7) }) {
        SCOPED_TRACE(sliceSize);
        // A new reader for each size, so no state carries over. It has to be told of a HEAD
        // request, since the answer's bytes look the same as for a GET.
        ResponseReader reader(c.headRequest);
        const Outcome outcome = run(c, reader, sliceSize);
        ASSERT_EQ(outcome.state, c.state) << reader.error().toStdString();
        // A failure must also leave a message and rule out using the connection again.
        if (c.state == State::Failed) {
            EXPECT_FALSE(reader.error().isEmpty());
            EXPECT_FALSE(reader.keepsAlive());
            continue;
        }
        EXPECT_EQ(reader.status(), c.status);
        EXPECT_EQ(outcome.body, c.body);
        // Counts decoded bytes, without the chunk framing: 4 + 10 = 14 in the chunked case.
        EXPECT_EQ(reader.bodyRead(), c.body.size());
        EXPECT_EQ(reader.keepsAlive(), c.keepsAlive);
        // A byte at a time, the reader never sees what follows the answer.
        if (sliceSize == c.bytes.size())
            EXPECT_EQ(outcome.rest, c.rest);
    }
}

// Chunk sizes are hexadecimal: "0A" is 10, which covers "pedia in" and the line break that belongs
// to the data. The extension and the trailer do not reach the body. The length of 900 in the HEAD
// answer promises no bytes, so the reader is done at the blank line. "ffffffffffffffff" is valid
// hex but, at 2^64 - 1, does not fit a signed 64-bit size, so it has to fail instead of wrapping
// to -1.
INSTANTIATE_TEST_SUITE_P(Answers, ResponseReaderCases,
    testing::Values(ReaderCase { .name = "byLengthWithTheNextAnswerBehind",
                        .bytes = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloHTTP/1.1",
                        .body = "hello",
                        .rest = "HTTP/1.1" },
        ReaderCase { .name = "chunkedWithExtensionAndTrailer",
            .bytes = "HTTP/1.1 201 Created\r\nTransfer-Encoding: chunked\r\n\r\n"
                     "4;name=x\r\nWiki\r\n0A\r\npedia in\r\n\r\n0\r\nX-Sum: 1\r\n\r\n",
            .status = 201,
            .body = "Wikipedia in\r\n" },
        ReaderCase { .name = "toTheClose",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it",
            .closesAfter = true,
            .body = "all of it",
            .keepsAlive = false },
        ReaderCase { .name = "interimContinueSkipped",
            .bytes = "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
            .body = "ok" },
        ReaderCase { .name = "headAnswerHasNoBody",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n",
            .headRequest = true },
        ReaderCase { .name = "noContentHasNoBody",
            .bytes = "HTTP/1.1 204 No Content\r\n\r\nHTTP",
            .status = 204,
            .rest = "HTTP" },
        ReaderCase { .name = "bareLineFeedsAndFoldedField",
            .bytes = "HTTP/1.1 200 OK\nX-Long: a\n b\nContent-Length: 1\n\nz",
            .body = "z" },
        ReaderCase { .name = "closeAsked",
            .bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nz",
            .body = "z",
            .keepsAlive = false },
        ReaderCase { .name = "olderVersionClosesUnlessItSaysKeepAlive",
            .bytes = "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nz",
            .body = "z",
            .keepsAlive = false },
        ReaderCase { .name = "bodyCutShort",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nonly ten b",
            .closesAfter = true,
            .state = State::Failed },
        ReaderCase { .name = "closedBeforeTheHeadEnded",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Le",
            .closesAfter = true,
            .state = State::Failed },
        ReaderCase { .name = "signedLength",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n",
            .state = State::Failed },
        ReaderCase { .name = "lengthsThatDisagree",
            .bytes = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nzz",
            .state = State::Failed },
        ReaderCase { .name = "chunkSizeNotHex",
            .bytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
            .state = State::Failed },
        ReaderCase { .name = "chunkSizeTooLarge",
            .bytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n",
            .state = State::Failed },
        ReaderCase {
            .name = "notHttp", .bytes = "SSH-2.0-OpenSSH_9.2\r\n\r\n", .state = State::Failed },
        ReaderCase { .name = "statusNotANumber",
            .bytes = "HTTP/1.1 2x0 OK\r\n\r\n",
            .state = State::Failed },
        ReaderCase { .name = "switchingProtocols",
            .bytes = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n",
            .state = State::Failed }),
    [](const auto &info) { return std::string(info.param.name); });

// The reason keeps its spaces up to the line end. Header lookup ignores case, and fields of the
// same name are joined with ", " in the order they came.
TEST(ResponseReader, KeepsTheHeadersAndReason)
{
    ResponseReader reader;
    QByteArray input = "HTTP/1.1 404 Not Found Here\r\nContent-Type: application/json\r\n"
                       "Set-Cookie: a=1\r\nset-cookie: b=2\r\nContent-Length: 2\r\n\r\n{}";
    QByteArray body;

    ASSERT_EQ(reader.read(input, body), State::Done);
    EXPECT_EQ(reader.reason(), "Not Found Here");
    EXPECT_EQ(reader.headers().value("content-type"), "application/json");
    EXPECT_EQ(reader.headers().value("Set-Cookie"), "a=1, b=2");
    EXPECT_EQ(reader.contentLength(), 2);
}

TEST(ResponseReader, AHeadThatNeverEndsIsRefusedOnceTooLarge)
{
    ResponseReader reader;
    QByteArray input = "HTTP/1.1 200 OK\r\n";
    QByteArray body;
    const QByteArray field = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
    State state = State::Head;
    // Each field is 1012 bytes, so 400 of them come to about 400 KB. A reader without a limit
    // would run through them all and end in Head, which fails the expectation below.
    for (int i = 0; i < 400 && state == State::Head; ++i) {
        input.append(field);
        state = reader.read(input, body);
    }
    EXPECT_EQ(state, State::Failed);
}

} // namespace
