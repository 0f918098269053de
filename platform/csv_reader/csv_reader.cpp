#include "csv_reader/csv_reader.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <new>
#include <optional>

namespace csvreader {

namespace {

constexpr std::size_t kPart = 64 * 1024;
// What the encoding and the separator are told from: enough lines of any shop's file.
constexpr std::size_t kStart = 256 * 1024;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::string_view markOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return kUtf8Mark;
    case Encoding::Utf16LittleEndian:
        return kUtf16LittleMark;
    case Encoding::Utf16BigEndian:
        return kUtf16BigMark;
    case Encoding::Windows1252:
        break;
    }
    return {};
}

const char *converterName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "UTF-8";
    case Encoding::Utf16LittleEndian:
        return "UTF-16LE";
    case Encoding::Utf16BigEndian:
        return "UTF-16BE";
    case Encoding::Windows1252:
        break;
    }
    return "windows-1252";
}

/// Whether `bytes` are UTF-8; a sequence cut by the end counts when more bytes follow.
bool isUtf8(std::string_view bytes, bool whole)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80      ? 1
            : (lead & 0xE0) == 0xC0 && lead >= 0xC2 ? 2
            : (lead & 0xF0) == 0xE0                 ? 3
            : (lead & 0xF8) == 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
        if (length == 0)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= bytes.size())
                return !whole;
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

struct Detector {
    UCharsetDetector *detector = nullptr;
    ~Detector()
    {
        if (detector)
            ucsdet_close(detector);
    }
};

/// A match of ICU's detection: the encoding's name and how sure it is (0 to 100).
struct Match {
    std::string name;
    int confidence = 0;
};

/// What ICU's detection names for `bytes`, the surest first.
std::vector<Match> detectedMatches(std::string_view bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    Detector owner { ucsdet_open(&status) };
    ucsdet_setText(owner.detector, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    int32_t count = 0;
    const UCharsetMatch **found = ucsdet_detectAll(owner.detector, &count, &status);
    std::vector<Match> matches;
    for (int32_t i = 0; U_SUCCESS(status) && found && i < count; ++i) {
        const char *name = ucsdet_getName(found[i], &status);
        const int32_t confidence = ucsdet_getConfidence(found[i], &status);
        if (U_SUCCESS(status) && name)
            matches.push_back({ name, confidence });
    }
    return matches;
}

bool isUtf16Name(const std::string &name)
{
    return name.starts_with("UTF-16") || name.starts_with("UTF-32");
}

bool isWindows1252Name(const std::string &name)
{
    return name == "ISO-8859-1" || name == "windows-1252";
}

// ICU's confidence of an encoding whose bytes the text may be but shows nothing of: what its
// UTF-16 and multi-byte recognisers give any text that breaks none of their rules.
constexpr int kNoEvidence = 10;

/// Of text that is no UTF-8, the single-byte encoding other than Windows-1252 that it is in, or
/// none when it is Windows-1252: no UTF-16, since a CSV's separators and line ends hold a NUL
/// byte there. Of the encodings ICU finds evidence of, Windows-1252 (the spreadsheets' own on
/// Windows, and of every language the program speaks) is taken when it is among them, and so it
/// is when ICU finds evidence of none, as it does of a file of a few words.
std::optional<std::string> otherSingleByteEncoding(std::string_view bytes)
{
    std::vector<Match> evidence = detectedMatches(bytes);
    std::erase_if(evidence, [](const Match &match) {
        return match.confidence <= kNoEvidence || isUtf16Name(match.name);
    });
    if (evidence.empty() || std::any_of(evidence.begin(), evidence.end(), [](const Match &match) {
            return isWindows1252Name(match.name);
        }))
        return std::nullopt;
    return evidence.front().name;
}

/// How many bytes at the end of `bytes` begin a UTF-8 character that they do not finish.
std::size_t cutCharacter(std::string_view bytes)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

bool isBlankText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    });
}

std::string trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

} // namespace

Unreadable::Unreadable(Refusal reason, std::int64_t row, std::string detail)
    : std::runtime_error(reason == Refusal::NotText ? "The file holds bytes that are no text"
            : reason == Refusal::OtherEncoding      ? "The file is text of another encoding"
                                                    : "A quoted cell of the file is never closed")
    , _reason(reason)
    , _row(row)
    , _detail(std::move(detail))
{ }

Encoding detectEncoding(std::string_view start, bool whole)
{
    if (start.starts_with(kUtf8Mark))
        return Encoding::Utf8;
    if (start.starts_with(kUtf16LittleMark))
        return Encoding::Utf16LittleEndian;
    if (start.starts_with(kUtf16BigMark))
        return Encoding::Utf16BigEndian;
    const std::size_t nul = start.find('\0');
    if (nul != std::string_view::npos) {
        const std::vector<Match> matches = detectedMatches(start);
        const std::string best = matches.empty() ? std::string() : matches.front().name;
        if (best == "UTF-16LE")
            return Encoding::Utf16LittleEndian;
        if (best == "UTF-16BE")
            return Encoding::Utf16BigEndian;
        // Bytes that are no text before the first line ends: a workbook or a picture. Text
        // with a NUL further on is read in its own encoding up to there, and refused at the
        // NUL's row.
        if (start.substr(0, nul).find_first_of("\r\n") == std::string_view::npos)
            throw Unreadable(Refusal::NotText, 0);
        start = start.substr(0, nul);
    }
    if (isUtf8(start, whole || nul != std::string_view::npos))
        return Encoding::Utf8;
    if (const std::optional<std::string> other = otherSingleByteEncoding(start))
        throw Unreadable(Refusal::OtherEncoding, 0, *other);
    return Encoding::Windows1252;
}

char detectSeparator(std::string_view utf8)
{
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        // A line ends as the records' lines do: the old Mac's files end theirs with a CR alone.
        const std::size_t end = std::min(utf8.find_first_of("\r\n", begin), utf8.size());
        const std::string_view line = utf8.substr(begin, end - begin);
        begin = end + 1;
        if (isBlankText(line))
            continue;
        constexpr std::array<char, 3> kCandidates { ',', ';', '\t' };
        std::array<int, 3> counts {};
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            for (std::size_t k = 0; k < kCandidates.size() && !quoted; ++k)
                counts[k] += c == kCandidates[k] ? 1 : 0;
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        return *most > 0 ? kCandidates[std::size_t(most - counts.begin())] : ',';
    }
    return ',';
}

bool isBlank(const Record &record)
{
    return std::all_of(record.cells.begin(), record.cells.end(),
        [](const std::string &cell) { return isBlankText(cell); });
}

std::vector<std::string> columnNames(const std::vector<std::string> &cells)
{
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    names.reserve(cells.size());
    for (const std::string &cell : cells) {
        std::string name = trimmed(cell);
        if (name.empty())
            name = "Column";
        const int count = ++seen[name];
        names.push_back(count == 1 ? name : name + " (" + std::to_string(count) + ")");
    }
    return names;
}

struct TableStream::State {
    /// Where the reading of a record stands, as in Python's csv module.
    enum class At { RecordStart, FieldStart, InField, InQuotes, QuoteInQuotes, LineEnd };

    Source source;
    Encoding encoding = Encoding::Utf8;
    char separator = ',';
    std::vector<std::string> headers;

    UConverter *converter = nullptr;
    bool sourceEnded = false;
    // The source has given its last byte, though the part that holds it is still to be read.
    bool sourceDry = false;
    bool finished = false;
    // Whether the encoding was told from the bytes, not from a mark, and every byte so far was
    // ASCII: such a file may still turn out to be Windows-1252 further on.
    bool asciiSoFar = false;
    // A lead surrogate whose trail the next part brings.
    std::u16string heldBack;
    // The text after the last line end, whose line the next part ends.
    std::string partialLine;

    // Rows as a spreadsheet numbers them: a record or a blank line each, the header row 1.
    std::int64_t rowNumber = 0;
    std::int64_t recordRow = 0;
    At at = At::RecordStart;
    std::string field;
    std::vector<std::string> cells;
    std::deque<Record> ready;

    ~State()
    {
        if (converter)
            ucnv_close(converter);
    }

    void openConverter()
    {
        if (converter)
            ucnv_close(converter);
        UErrorCode status = U_ZERO_ERROR;
        converter = ucnv_open(converterName(encoding), &status);
        if (U_SUCCESS(status))
            ucnv_setToUCallBack(
                converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error("The text converter cannot be opened");
    }

    /// Text decoded from bytes: all of them, or those before the first that is no text.
    struct Decoded {
        std::string text;
        bool faulty = false;
    };

    Decoded decode(std::string_view bytes, bool last)
    {
        std::u16string units = std::move(heldBack);
        heldBack.clear();
        const std::size_t kept = units.size();
        units.resize(kept + bytes.size() + 8);
        UChar *target = reinterpret_cast<UChar *>(units.data()) + kept;
        UChar *const targetEnd = reinterpret_cast<UChar *>(units.data()) + units.size();
        const char *from = bytes.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(converter, &target, targetEnd, &from, bytes.data() + bytes.size(), nullptr,
            last, &status);
        bool faulty = U_FAILURE(status);
        units.resize(std::size_t(target - reinterpret_cast<UChar *>(units.data())));
        if (const std::size_t nul = units.find(u'\0'); nul != std::u16string::npos) {
            units.resize(nul);
            faulty = true;
        }
        if (!faulty && !last && !units.empty() && U16_IS_LEAD(units.back())) {
            heldBack.push_back(units.back());
            units.pop_back();
        }
        std::string text(units.size() * 3, '\0');
        int32_t length = 0;
        status = U_ZERO_ERROR;
        u_strToUTF8(text.data(), static_cast<int32_t>(text.size()), &length,
            reinterpret_cast<const UChar *>(units.data()), static_cast<int32_t>(units.size()),
            &status);
        if (U_FAILURE(status))
            throw Unreadable(Refusal::NotText, faultRow());
        text.resize(std::size_t(length));
        return { std::move(text), faulty };
    }

    /// Feeds the text and refuses the file at what follows it when it stopped at a fault.
    void feedDecoded(const Decoded &decoded)
    {
        feedText(decoded.text);
        if (decoded.faulty)
            throw Unreadable(Refusal::NotText, faultRow());
    }

    /// The row of what the text fed so far is followed by.
    std::int64_t faultRow()
    {
        if (partialLine.ends_with('\r')) {
            const std::string line = std::move(partialLine);
            partialLine.clear();
            feedLine(line);
        }
        return at == At::RecordStart ? rowNumber + 1 : recordRow;
    }

    void endField()
    {
        cells.push_back(std::move(field));
        field.clear();
    }

    /// One character of a line, read as Python's csv module reads it: a quote opens a quoted
    /// part only at a cell's start, text after the closing quote joins the cell, and a line end
    /// outside quotes ends the record.
    void step(char c)
    {
        const bool lineEnd = c == '\n' || c == '\r';
        switch (at) {
        case At::RecordStart:
            if (lineEnd) {
                at = At::LineEnd;
                return;
            }
            at = At::FieldStart;
            [[fallthrough]];
        case At::FieldStart:
            if (lineEnd) {
                endField();
                at = At::LineEnd;
            } else if (c == '"') {
                at = At::InQuotes;
            } else if (c == separator) {
                endField();
            } else {
                field.push_back(c);
                at = At::InField;
            }
            return;
        case At::InField:
            if (lineEnd) {
                endField();
                at = At::LineEnd;
            } else if (c == separator) {
                endField();
                at = At::FieldStart;
            } else {
                field.push_back(c);
            }
            return;
        case At::InQuotes:
            if (c == '"')
                at = At::QuoteInQuotes;
            else
                field.push_back(c);
            return;
        case At::QuoteInQuotes:
            if (c == '"') {
                field.push_back('"');
                at = At::InQuotes;
            } else if (c == separator) {
                endField();
                at = At::FieldStart;
            } else if (lineEnd) {
                endField();
                at = At::LineEnd;
            } else {
                field.push_back(c);
                at = At::InField;
            }
            return;
        case At::LineEnd:
            return;
        }
    }

    /// One line with its line end, if it has one: a record ends with the line unless a quoted
    /// cell goes on on the next one.
    void feedLine(std::string_view line)
    {
        if (at == At::RecordStart)
            recordRow = ++rowNumber;
        for (const char c : line)
            step(c);
        switch (at) {
        case At::InQuotes:
            return;
        case At::FieldStart:
        case At::InField:
        case At::QuoteInQuotes:
            endField();
            break;
        case At::RecordStart:
        case At::LineEnd:
            break;
        }
        at = At::RecordStart;
        ready.push_back({ std::move(cells), recordRow });
        cells.clear();
    }

    /// Splits text into lines as Python does: at a line feed, a carriage return, or both.
    void feedText(std::string_view text)
    {
        if (partialLine.empty()) {
            feedLines(text);
            return;
        }
        partialLine.append(text);
        const std::string joined = std::move(partialLine);
        partialLine.clear();
        feedLines(joined);
    }

    void feedLines(std::string_view text)
    {
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = text.find_first_of("\r\n", begin);
            if (end == std::string_view::npos)
                break;
            std::size_t next = end + 1;
            if (text[end] == '\r') {
                if (next == text.size())
                    break; // the next part tells whether a line feed follows
                if (text[next] == '\n')
                    ++next;
            }
            feedLine(text.substr(begin, next - begin));
            begin = next;
        }
        partialLine.assign(text.substr(begin));
    }

    void finish()
    {
        if (!partialLine.empty()) {
            const std::string line = std::move(partialLine);
            partialLine.clear();
            feedLine(line);
        }
        if (at == At::InQuotes)
            throw Unreadable(Refusal::UnclosedQuote, recordRow);
        finished = true;
    }

    /// A file that was ASCII so far and whose bytes are no UTF-8 from here is read on as the
    /// encoding its bytes show, as if it had been told from the whole file.
    void checkEncoding(std::string_view bytes)
    {
        if (!asciiSoFar)
            return;
        const auto other = std::find_if(bytes.begin(), bytes.end(),
            [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (other == bytes.end())
            return;
        asciiSoFar = false;
        if (isUtf8(bytes, sourceDry))
            return;
        const std::optional<std::string> otherEncoding = otherSingleByteEncoding(bytes);
        if (!otherEncoding) {
            encoding = Encoding::Windows1252;
            openConverter();
            return;
        }
        feedText(bytes.substr(0, std::size_t(other - bytes.begin())));
        throw Unreadable(Refusal::OtherEncoding, faultRow(), *otherEncoding);
    }

    /// Up to a part of the file; while the encoding may still change, with the rest of a UTF-8
    /// character its end cuts, so that the part alone tells whether it is UTF-8.
    std::string readBytes()
    {
        std::string bytes(kPart, '\0');
        bytes.resize(source(bytes.data(), bytes.size()));
        while (asciiSoFar && !bytes.empty() && cutCharacter(bytes) > 0) {
            char next = 0;
            if (source(&next, 1) == 0) {
                sourceDry = true;
                break;
            }
            bytes.push_back(next);
        }
        return bytes;
    }

    /// Reads one more part of the file, or ends it.
    void readPart()
    {
        if (sourceEnded) {
            finish();
            return;
        }
        const std::string bytes = readBytes();
        sourceEnded = bytes.empty();
        checkEncoding(bytes);
        feedDecoded(decode(bytes, sourceEnded));
    }

    void start()
    {
        std::string bytes;
        while (bytes.size() < kStart) {
            const std::size_t had = bytes.size();
            bytes.resize(had + kPart);
            const std::size_t got = source(bytes.data() + had, kPart);
            bytes.resize(had + got);
            if (got == 0) {
                sourceEnded = true;
                break;
            }
        }
        encoding = detectEncoding(bytes, sourceEnded);
        const std::string_view mark = markOf(encoding);
        const bool marked = !mark.empty() && std::string_view(bytes).starts_with(mark);
        const std::string_view content
            = marked ? std::string_view(bytes).substr(mark.size()) : std::string_view(bytes);
        asciiSoFar = encoding == Encoding::Utf8 && !marked && !sourceEnded
            && std::all_of(
                content.begin(), content.end(), [](char c) { return (unsigned char)c < 0x80; });
        openConverter();
        const Decoded decoded = decode(content, sourceEnded);
        separator = detectSeparator(decoded.text);
        feedDecoded(decoded);
    }

    bool take(Record &record)
    {
        while (true) {
            while (!ready.empty()) {
                record = std::move(ready.front());
                ready.pop_front();
                if (!isBlank(record))
                    return true;
            }
            if (finished)
                return false;
            readPart();
        }
    }
};

TableStream::TableStream(Source source)
    : _state(std::make_unique<State>())
{
    _state->source = std::move(source);
    _state->start();
    Record header;
    if (_state->take(header))
        _state->headers = columnNames(header.cells);
}

TableStream::~TableStream() = default;

Encoding TableStream::encoding() const
{
    return _state->encoding;
}

char TableStream::separator() const
{
    return _state->separator;
}

const std::vector<std::string> &TableStream::headers() const
{
    return _state->headers;
}

bool TableStream::next(Record &record)
{
    return _state->take(record);
}

Source memorySource(std::string_view bytes)
{
    return [bytes, at = std::size_t { 0 }](char *buffer, std::size_t size) mutable {
        const std::size_t count = std::min(size, bytes.size() - at);
        std::copy_n(bytes.data() + at, count, buffer);
        at += count;
        return count;
    };
}

Table readTable(std::string_view bytes)
{
    TableStream stream(memorySource(bytes));
    Table table { stream.encoding(), stream.separator(), stream.headers(), {} };
    Record record;
    while (stream.next(record))
        table.rows.push_back(std::move(record));
    // What a file ASCII at its start turned out to be further on.
    table.encoding = stream.encoding();
    return table;
}

} // namespace csvreader
