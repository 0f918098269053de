/*
 * A resumable parser for one HTTP answer: read() is called with whatever has arrived, takes what
 * it can from the front and leaves an unfinished line for the next call. readHead() finds the end
 * of the head, parseHead() splits it into fields, and startBody() picks the framing by which
 * read() then recognises the end of the body. A broken rule goes through fail(), and the reader
 * stays in that state. When the connection ends, close() decides whether what came is whole. A
 * further answer needs a new reader.
 */
#include "http/response_reader.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace http {

namespace {

// The end of the line that starts at `from` (the index of its '\n'), or -1.
qsizetype lineEnd(const QByteArray &input, qsizetype from)
{
    return input.indexOf('\n', from);
}

QByteArrayView withoutCr(QByteArrayView line)
{
    // The CR is optional, so lines ended by a bare LF are read too.
    return line.endsWith('\r') ? line.chopped(1) : line;
}

bool hasToken(QByteArrayView list, QByteArrayView token)
{
    // Whole list elements are compared: "Keep-Alive, Upgrade" holds "keep-alive", while "closed"
    // does not count as "close".
    for (const QByteArrayView part : QByteArray(list.toByteArray()).split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Digits only: a sign, a space inside or an overflow make the length unreadable.
std::optional<qint64> decimal(QByteArrayView text)
{
    text = text.trimmed();
    // Eighteen digits stay below the largest qint64, so the loop cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<qint64> hexadecimal(QByteArrayView text)
{
    text = text.trimmed();
    // Fifteen hex digits give at most 2^60 - 1, so this loop cannot overflow either.
    if (text.isEmpty() || text.size() > 15)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // "1a" gives 1, then 1 * 16 + 10 = 26.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

ResponseReader::ResponseReader(bool bodiless)
    : _bodiless(bodiless)
{ }

ResponseReader::State ResponseReader::fail(QString error)
{
    _state = State::Failed;
    _error = std::move(error);
    // After an error it is unknown where a next answer would begin, so the connection cannot be
    // used again.
    _keepAlive = false;
    return _state;
}

ResponseReader::State ResponseReader::read(QByteArray &input, QByteArray &body)
{
    _received = _received || !input.isEmpty();
    // readHead() returns true only after dropping an interim answer, so a 100 and the real answer
    // that arrive together are both handled in one call.
    while (_state == State::Head) {
        if (!readHead(input))
            break;
    }
    if (_state != State::Body)
        return _state;
    switch (_framing) {
    case Framing::Length: {
        // With 10 bytes remaining and 14 in the input, 10 are taken and 4 stay there for the
        // caller to see.
        const qsizetype take = qsizetype(std::min<qint64>(_remaining, input.size()));
        body.append(input.constData(), take);
        input.remove(0, take);
        _remaining -= take;
        _bodyRead += take;
        if (_remaining == 0)
            _state = State::Done;
        break;
    }
    case Framing::UntilClose:
        // The state stays Body however much arrives; only close() can complete this framing.
        _bodyRead += input.size();
        body.append(input);
        input.clear();
        break;
    case Framing::Chunked:
        readChunked(input, body);
        break;
    case Framing::None:
        _state = State::Done;
        break;
    }
    return _state;
}

ResponseReader::State ResponseReader::close()
{
    // An answer that is already Done stays Done, but its connection is no longer offered for
    // reuse.
    _keepAlive = false;
    if (_state == State::Body && _framing == Framing::UntilClose)
        _state = State::Done;
    else if (_state == State::Head || _state == State::Body)
        return fail(!_received
                ? u"the server closed the connection before it answered"_s
                : u"the server closed the connection before the whole answer arrived"_s);
    return _state;
}

// Takes one head (an interim one is dropped) when its blank line has arrived.
bool ResponseReader::readHead(QByteArray &input)
{
    // Only before the first complete line: once a line has been passed, an empty one marks the end
    // of the head and must not be stripped.
    if (_scanned == 0) {
        // Blank lines before a status line are tolerated, as older servers send them.
        qsizetype blank = 0;
        while (blank < input.size() && (input[blank] == '\r' || input[blank] == '\n'))
            ++blank;
        input.remove(0, blank);
    }
    qsizetype from = _scanned;
    qsizetype end = -1;
    for (qsizetype newline = lineEnd(input, from); newline >= 0; newline = lineEnd(input, from)) {
        const QByteArrayView line = withoutCr(QByteArrayView(input).sliced(from, newline - from));
        from = newline + 1;
        if (line.isEmpty()) {
            end = from;
            break;
        }
    }
    if (end < 0) {
        // The next search starts at the unfinished line. After "HTTP/1.1 200 OK\r\nCon" that is
        // index 17. This holds only if the caller keeps the input and appends to it between calls.
        _scanned = from;
        if (input.size() > kMaxHeadSize)
            fail(u"the answer's header is too large"_s);
        return false;
    }
    // A head that arrives complete skips the size check above, so it is measured here.
    if (end > kMaxHeadSize) {
        fail(u"the answer's header is too large"_s);
        return false;
    }
    // Must come before the removal, because parseHead() works on a view into the input and copies
    // out what it keeps.
    const bool parsed = parseHead(QByteArrayView(input).first(end));
    input.remove(0, end);
    _scanned = 0;
    if (!parsed)
        return false;
    if (_status >= 100 && _status < 200) {
        // After a 101 the bytes are no longer HTTP, so it cannot be skipped like the other interim
        // answers.
        if (_status == 101) {
            fail(u"the server switched to another protocol"_s);
            return false;
        }
        _headers = {};
        return true; // the real answer follows
    }
    return startBody();
}

bool ResponseReader::parseHead(QByteArrayView head)
{
    // The head must end with its blank line, as readHead() ensures: nextLine() does not check for
    // a missing newline.
    qsizetype from = 0;
    const auto nextLine = [&]() {
        const qsizetype newline = head.indexOf('\n', from);
        const QByteArrayView line = withoutCr(head.sliced(from, newline - from));
        from = newline + 1;
        return line;
    };
    const QByteArrayView statusLine = nextLine();
    // The shortest line taken is "HTTP/1.1 200", twelve characters: the minor version at index 7,
    // a space at 8, the status at 9 to 11.
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') {
        fail(u"the server's answer is not HTTP/1.1"_s);
        return false;
    }
    _http10 = statusLine[7] == '0';
    const std::optional<qint64> status = decimal(statusLine.sliced(9, 3));
    // The character after the status must be a space, so "2000" is refused and not read as 200.
    if (!status || *status < 100 || (statusLine.size() > 12 && statusLine[12] != ' ')) {
        fail(u"the server's answer has no valid status"_s);
        return false;
    }
    _status = int(*status);
    _reason = statusLine.size() > 13 ? statusLine.sliced(13).trimmed().toByteArray() : QByteArray();

    // Collected in a list first, because a folded line can still lengthen the last value before it
    // is joined with others of its name.
    QList<QPair<QByteArray, QByteArray>> fields;
    while (from < head.size()) {
        const QByteArrayView line = nextLine();
        if (line.isEmpty())
            break;
        if ((line.front() == ' ' || line.front() == '\t') && !fields.isEmpty()) {
            // A folded line continues the value above it.
            fields.back().second += ' ' + line.trimmed().toByteArray();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon as well as one with an empty name.
        if (colon <= 0) {
            fail(u"the server's answer has a malformed header"_s);
            return false;
        }
        fields.append({ line.first(colon).trimmed().toByteArray(),
            line.sliced(colon + 1).trimmed().toByteArray() });
    }
    _headers = {};
    for (const auto &[name, value] : fields) {
        // A repeated field is one list, as HTTP defines it.
        if (_headers.contains(name))
            _headers.set(name, _headers.value(name) + ", " + value);
        else
            _headers.setIfAbsent(name, value);
    }
    return true;
}

bool ResponseReader::startBody()
{
    const QByteArray connection = _headers.value("Connection");
    // HTTP/1.0 closes unless the server says keep-alive; later versions stay open unless it says
    // close.
    _keepAlive = _http10 ? hasToken(connection, "keep-alive") : !hasToken(connection, "close");
    _bodyRead = 0;
    // Tested before the length fields: such an answer may name a length but sends no body, and
    // waiting for one would never end.
    if (_bodiless || _status == 204 || _status == 304) {
        _framing = Framing::None;
        _contentLength = 0;
        _state = State::Done;
        return false;
    }
    // Looked at before Content-Length, so chunks decide when an answer carries both.
    const QByteArray transferEncoding = _headers.value("Transfer-Encoding");
    if (!transferEncoding.isEmpty()) {
        if (!transferEncoding.toLower().trimmed().endsWith("chunked")) {
            fail(u"the server's answer uses an unknown transfer coding"_s);
            return false;
        }
        _framing = Framing::Chunked;
        _chunkStep = ChunkStep::Size;
        _contentLength = -1;
        _state = State::Body;
        return false;
    }
    if (_headers.contains("Content-Length")) {
        // Repeated fields were joined; they count only when they all agree.
        std::optional<qint64> length;
        for (const QByteArrayView part : _headers.value("Content-Length").split(',')) {
            // "5, 5" gives 5; "5, 6" fails, and so does "5,", whose empty part is no number. The
            // split yields at least one part, so `length` is set after the loop.
            const std::optional<qint64> value = decimal(part);
            if (!value || (length && *length != *value)) {
                fail(u"the server's answer has an invalid Content-Length"_s);
                return false;
            }
            length = value;
        }
        _framing = Framing::Length;
        _contentLength = _remaining = *length;
        _state = _remaining == 0 ? State::Done : State::Body;
        return false;
    }
    // With neither field only the close marks the end, which uses the connection up.
    _framing = Framing::UntilClose;
    _contentLength = -1;
    _keepAlive = false;
    _state = State::Body;
    return false;
}

void ResponseReader::readChunked(QByteArray &input, QByteArray &body)
{
    // `from` walks through the input and one removal at the end drops all that was used.
    // "4\r\nWiki\r\n0\r\n\r\n" runs through Size (4), Data ("Wiki"), DataEnd, Size (0) and Trailer
    // to Done.
    qsizetype from = 0;
    while (_state == State::Body) {
        // Taken by count and not by line, since chunk data may contain newlines itself.
        if (_chunkStep == ChunkStep::Data) {
            const qsizetype take = qsizetype(std::min<qint64>(_remaining, input.size() - from));
            body.append(input.constData() + from, take);
            from += take;
            _remaining -= take;
            _bodyRead += take;
            if (_remaining > 0)
                break;
            _chunkStep = ChunkStep::DataEnd;
            continue;
        }
        const qsizetype newline = input.indexOf('\n', from);
        if (newline < 0) {
            // An unfinished size or trailer line waits for more input, but only up to this length,
            // so it cannot grow without end.
            if (input.size() - from > 4096)
                fail(u"the server's answer has a malformed chunk"_s);
            break;
        }
        const QByteArrayView line = withoutCr(QByteArrayView(input).sliced(from, newline - from));
        from = newline + 1;
        switch (_chunkStep) {
        case ChunkStep::Size: {
            // Anything after a semicolon is ignored: "1a;x=y" is a chunk of 26 bytes.
            const qsizetype extension = line.indexOf(';');
            const std::optional<qint64> size
                = hexadecimal(extension < 0 ? line : line.first(extension));
            // Keeps the running total in _bodyRead from overflowing.
            if (!size || *size > std::numeric_limits<qint64>::max() - _bodyRead) {
                fail(u"the server's answer has a malformed chunk"_s);
                break;
            }
            _remaining = *size;
            _chunkStep = *size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            break;
        }
        case ChunkStep::DataEnd:
            // Anything but an empty line here means the data did not have the announced size.
            if (!line.isEmpty())
                fail(u"the server's answer has a malformed chunk"_s);
            _chunkStep = ChunkStep::Size;
            break;
        // Trailer fields are read over and dropped until the blank line.
        case ChunkStep::Trailer:
            if (line.isEmpty())
                _state = State::Done;
            break;
        case ChunkStep::Data:
            break;
        }
    }
    input.remove(0, from);
}

} // namespace http
