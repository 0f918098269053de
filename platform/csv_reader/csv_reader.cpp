#include "csv_reader/csv_reader.h"

#include <csv.h>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <new>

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

std::string detectedName(std::string_view start)
{
    UErrorCode status = U_ZERO_ERROR;
    Detector owner { ucsdet_open(&status) };
    ucsdet_setText(owner.detector, start.data(), static_cast<int32_t>(start.size()), &status);
    const UCharsetMatch *best = ucsdet_detect(owner.detector, &status);
    if (U_FAILURE(status) || !best)
        return {};
    const char *name = ucsdet_getName(best, &status);
    return U_SUCCESS(status) && name ? std::string(name) : std::string();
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

int keepsBlanks(unsigned char)
{
    return 0;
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
    const bool holdsNul = start.find('\0') != std::string_view::npos;
    if (!holdsNul && isUtf8(start, whole))
        return Encoding::Utf8;
    const std::string name = detectedName(start);
    if (name == "UTF-16LE")
        return Encoding::Utf16LittleEndian;
    if (name == "UTF-16BE")
        return Encoding::Utf16BigEndian;
    if (holdsNul)
        throw Unreadable(Refusal::NotText, 0);
    if (name == "ISO-8859-1" || name == "windows-1252")
        return Encoding::Windows1252;
    throw Unreadable(Refusal::OtherEncoding, 0, name);
}

char detectSeparator(std::string_view utf8)
{
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', begin), utf8.size());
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
    Source source;
    Encoding encoding = Encoding::Utf8;
    char separator = ',';
    std::vector<std::string> headers;

    UConverter *converter = nullptr;
    csv_parser parser {};
    bool parserReady = false;
    bool sourceEnded = false;
    bool finished = false;
    // A lead surrogate whose trail the next part brings.
    std::u16string heldBack;
    // The text after the last line feed, whose line the next part ends.
    std::string partialLine;

    // Rows as a spreadsheet numbers them: a record or a blank line each, the header row 1.
    std::int64_t rowNumber = 0;
    std::int64_t recordRow = 0;
    bool rowGiven = false;
    // Whether a record begun on an earlier line goes on (a quoted cell holds line breaks).
    bool recordOpen = false;
    bool rowEnded = false;
    std::vector<std::string> cells;
    std::deque<Record> ready;

    ~State()
    {
        if (converter)
            ucnv_close(converter);
        if (parserReady)
            csv_free(&parser);
    }

    static void onCell(void *text, std::size_t length, void *data)
    {
        auto *state = static_cast<State *>(data);
        state->giveRow();
        state->cells.emplace_back(text ? static_cast<const char *>(text) : "", text ? length : 0);
    }

    static void onRecordEnd(int, void *data)
    {
        auto *state = static_cast<State *>(data);
        state->giveRow();
        state->ready.push_back({ std::move(state->cells), state->recordRow });
        state->cells.clear();
        state->rowGiven = false;
        state->rowEnded = true;
    }

    void giveRow()
    {
        if (!rowGiven)
            recordRow = ++rowNumber;
        rowGiven = true;
    }

    void openConverter()
    {
        UErrorCode status = U_ZERO_ERROR;
        converter = ucnv_open(converterName(encoding), &status);
        if (U_SUCCESS(status))
            ucnv_setToUCallBack(
                converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error("The text converter cannot be opened");
    }

    std::string decode(std::string_view bytes, bool last)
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
        if (U_FAILURE(status))
            throw Unreadable(Refusal::NotText, rowNumber + 1);
        units.resize(std::size_t(target - reinterpret_cast<UChar *>(units.data())));
        if (!last && !units.empty() && U16_IS_LEAD(units.back())) {
            heldBack.push_back(units.back());
            units.pop_back();
        }
        if (units.find(u'\0') != std::u16string::npos)
            throw Unreadable(Refusal::NotText, rowNumber + 1);
        std::string text(units.size() * 3, '\0');
        int32_t length = 0;
        u_strToUTF8(text.data(), static_cast<int32_t>(text.size()), &length,
            reinterpret_cast<const UChar *>(units.data()), static_cast<int32_t>(units.size()),
            &status);
        if (U_FAILURE(status))
            throw Unreadable(Refusal::NotText, rowNumber + 1);
        text.resize(std::size_t(length));
        return text;
    }

    void feedLine(std::string_view line)
    {
        if (!recordOpen) {
            // A blank line is a row of its own, as a spreadsheet opens the file.
            if (line.find_first_not_of("\r\n") == std::string_view::npos) {
                rowNumber += line.empty() ? 0 : 1;
                return;
            }
            recordOpen = true;
            giveRow();
        }
        rowEnded = false;
        if (csv_parse(&parser, line.data(), line.size(), onCell, onRecordEnd, this) != line.size())
            throw std::bad_alloc();
        if (rowEnded)
            recordOpen = false;
    }

    void feedText(std::string_view text)
    {
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = text.find('\n', begin);
            if (end == std::string_view::npos)
                break;
            if (partialLine.empty()) {
                feedLine(text.substr(begin, end + 1 - begin));
            } else {
                partialLine.append(text.substr(begin, end + 1 - begin));
                const std::string line = std::move(partialLine);
                partialLine.clear();
                feedLine(line);
            }
            begin = end + 1;
        }
        partialLine.append(text.substr(begin));
    }

    void finish()
    {
        if (!partialLine.empty()) {
            const std::string line = std::move(partialLine);
            partialLine.clear();
            feedLine(line);
        }
        // Strict only for the end: a cell still open there is what the file never closed.
        csv_set_opts(&parser, CSV_STRICT | CSV_STRICT_FINI);
        if (csv_fini(&parser, onCell, onRecordEnd, this) != 0)
            throw Unreadable(Refusal::UnclosedQuote, recordRow);
        finished = true;
    }

    /// Reads one more part of the file, or ends it.
    void readPart()
    {
        if (sourceEnded) {
            finish();
            return;
        }
        std::string bytes(kPart, '\0');
        bytes.resize(source(bytes.data(), bytes.size()));
        sourceEnded = bytes.empty();
        feedText(decode(bytes, sourceEnded));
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
        const std::string_view content = std::string_view(bytes).starts_with(mark) && !mark.empty()
            ? std::string_view(bytes).substr(mark.size())
            : std::string_view(bytes);
        openConverter();
        const std::string text = decode(content, sourceEnded);
        separator = detectSeparator(text);
        if (csv_init(&parser, 0) != 0)
            throw std::bad_alloc();
        parserReady = true;
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser, keepsBlanks);
        feedText(text);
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
    return table;
}

} // namespace csvreader
