#include "http/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace http {

namespace {

using Json = nlohmann::ordered_json;

// Bytes a string holds as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringBytes = [] {
    std::array<bool, 256> plain {};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence that starts with a byte of 0x80 or more at `at`,
// or 0: overlong forms, encoded surrogates and code points above U+10FFFF are refused.
int utf8SequenceLength(const unsigned char *at, const unsigned char *end)
{
    const auto within = [&](std::ptrdiff_t index, unsigned char low, unsigned char high) {
        return index < end - at && at[index] >= low && at[index] <= high;
    };
    const unsigned char lead = at[0];
    if (lead >= 0xC2 && lead <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// strtod as nlohmann calls it, with the point of the current C locale, for the numbers
// from_chars cannot hold (over- and underflow), so both give the same value.
double localeStrtod(const char *begin, const char *end)
{
    std::string token(begin, end);
    const char *point = std::localeconv()->decimal_point;
    std::replace(token.begin(), token.end(), '.', point ? *point : '.');
    return std::strtod(token.c_str(), nullptr);
}

// Each key once, at its first place, with its last value.
void mergeDuplicateKeys(Json::object_t &members)
{
    Json::object_t merged;
    std::unordered_map<std::string_view, std::size_t> places;
    for (auto &[key, value] : members) {
        const auto [place, isNew] = places.try_emplace(key, merged.size());
        if (isNew)
            merged.emplace_back(key, std::move(value));
        else
            (merged.begin() + place->second)->second = std::move(value);
    }
    members.swap(merged);
}

// Reads by recursive descent; every container passes its depth on, so the recursion ends at
// kJsonMaxDepth whatever the text.
class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text)
        : _at(text.data())
        , _end(text.data() + text.size())
    { }

    bool readDocument(Json &out);

private:
    bool readValue(Json &out, int depth);
    bool readObject(Json &out, int depth);
    bool readArray(Json &out, int depth);
    bool readString(std::string &out);
    bool readEscape(std::string &out);
    bool readUnicodeEscape(std::string &out);
    bool readHexQuad(char32_t &code);
    bool readNumber(Json &out);
    bool skipDigits();
    bool readLiteral(std::string_view word);
    bool consume(char c);
    void skipWhitespace();
    bool hasDuplicateKey(const Json::object_t &members);

    const char *_at;
    const char *_end;
    std::vector<std::size_t> _keyHashes;
    // The members and items of the objects and arrays being read, innermost last.
    std::vector<std::pair<std::string, Json>> _pendingMembers;
    std::vector<Json> _pendingItems;
};

bool JsonTextReader::readDocument(Json &out)
{
    if (_at != _end && static_cast<unsigned char>(*_at) == 0xEF) {
        if (_end - _at < 3 || _at[1] != '\xBB' || _at[2] != '\xBF')
            return false;
        _at += 3;
    }
    skipWhitespace();
    if (!readValue(out, 0))
        return false;
    skipWhitespace();
    return _at == _end;
}

bool JsonTextReader::readValue(Json &out, int depth)
{
    if (_at == _end)
        return false;
    switch (*_at) {
    case '{':
        return readObject(out, depth + 1);
    case '[':
        return readArray(out, depth + 1);
    case '"': {
        ++_at;
        std::string text;
        if (!readString(text))
            return false;
        out = std::move(text);
        return true;
    }
    case 't':
        out = true;
        return readLiteral("true");
    case 'f':
        out = false;
        return readLiteral("false");
    case 'n':
        out = nullptr;
        return readLiteral("null");
    default:
        return readNumber(out);
    }
}

// Members gather at the end of the reader's pending members, behind those of the objects that
// hold this one, and move once into a list of their exact size. A repeated key, found once the
// object is read, keeps its first place and its last value, as nlohmann's own reader leaves it.
bool JsonTextReader::readObject(Json &out, int depth)
{
    if (depth > kJsonMaxDepth)
        return false;
    ++_at;
    out = Json::object();
    skipWhitespace();
    if (consume('}'))
        return true;
    const std::size_t first = _pendingMembers.size();
    do {
        skipWhitespace();
        std::string key;
        if (!consume('"') || !readString(key))
            return false;
        skipWhitespace();
        if (!consume(':'))
            return false;
        skipWhitespace();
        Json value;
        if (!readValue(value, depth))
            return false;
        _pendingMembers.emplace_back(std::move(key), std::move(value));
        skipWhitespace();
    } while (consume(','));
    if (!consume('}'))
        return false;
    auto &members = out.get_ref<Json::object_t &>();
    members.reserve(_pendingMembers.size() - first);
    for (auto member = _pendingMembers.begin() + std::ptrdiff_t(first);
         member != _pendingMembers.end(); ++member)
        members.emplace_back(std::move(member->first), std::move(member->second));
    _pendingMembers.resize(first);
    if (hasDuplicateKey(members))
        mergeDuplicateKeys(members);
    return true;
}

// Items gather like an object's members.
bool JsonTextReader::readArray(Json &out, int depth)
{
    if (depth > kJsonMaxDepth)
        return false;
    ++_at;
    out = Json::array();
    skipWhitespace();
    if (consume(']'))
        return true;
    const std::size_t first = _pendingItems.size();
    do {
        skipWhitespace();
        Json item;
        if (!readValue(item, depth))
            return false;
        _pendingItems.push_back(std::move(item));
        skipWhitespace();
    } while (consume(','));
    if (!consume(']'))
        return false;
    auto &items = out.get_ref<Json::array_t &>();
    items.assign(std::make_move_iterator(_pendingItems.begin() + std::ptrdiff_t(first)),
        std::make_move_iterator(_pendingItems.end()));
    _pendingItems.resize(first);
    return true;
}

// Reads after the opening quote up to and past the closing one, copying runs between escapes.
bool JsonTextReader::readString(std::string &out)
{
    const char *run = _at;
    while (_at != _end) {
        const auto byte = static_cast<unsigned char>(*_at);
        if (kPlainStringBytes[byte]) {
            ++_at;
        } else if (byte == '"') {
            out.append(run, _at);
            ++_at;
            return true;
        } else if (byte == '\\') {
            out.append(run, _at);
            ++_at;
            if (!readEscape(out))
                return false;
            run = _at;
        } else if (byte < 0x80) {
            return false; // a control character
        } else {
            const int length = utf8SequenceLength(reinterpret_cast<const unsigned char *>(_at),
                reinterpret_cast<const unsigned char *>(_end));
            if (length == 0)
                return false;
            _at += length;
        }
    }
    return false;
}

bool JsonTextReader::readEscape(std::string &out)
{
    if (_at == _end)
        return false;
    switch (*_at++) {
    case '"':
        out += '"';
        return true;
    case '\\':
        out += '\\';
        return true;
    case '/':
        out += '/';
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u':
        return readUnicodeEscape(out);
    default:
        return false;
    }
}

// A high surrogate must be followed by an escaped low one; a low one alone is refused.
bool JsonTextReader::readUnicodeEscape(std::string &out)
{
    char32_t code = 0;
    if (!readHexQuad(code) || (code >= 0xDC00 && code <= 0xDFFF))
        return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
            return false;
        _at += 2;
        char32_t low = 0;
        if (!readHexQuad(low) || low < 0xDC00 || low > 0xDFFF)
            return false;
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
}

bool JsonTextReader::readHexQuad(char32_t &code)
{
    if (_end - _at < 4)
        return false;
    for (int index = 0; index < 4; ++index) {
        const int digit = hexDigitValue(*_at++);
        if (digit < 0)
            return false;
        code = (code << 4) | static_cast<char32_t>(digit);
    }
    return true;
}

// Integers that fit are kept as signed (negative) or unsigned integers, the rest become a double,
// and a double that overflows is refused: the same types and values nlohmann gives.
bool JsonTextReader::readNumber(Json &out)
{
    const char *start = _at;
    const bool negative = consume('-');
    if (consume('0')) {
        // A leading zero stands alone; what follows it is for the caller to refuse.
    } else if (!skipDigits()) {
        return false;
    }
    bool integral = true;
    if (consume('.')) {
        if (!skipDigits())
            return false;
        integral = false;
    }
    if (consume('e') || consume('E')) {
        if (!consume('+'))
            consume('-');
        if (!skipDigits())
            return false;
        integral = false;
    }
    if (integral && negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, _at, value).ec == std::errc {}) {
            out = value;
            return true;
        }
    } else if (integral) {
        std::uint64_t value = 0;
        if (std::from_chars(start, _at, value).ec == std::errc {}) {
            out = value;
            return true;
        }
    }
    double value = 0;
    const auto result = std::from_chars(start, _at, value);
    if (result.ec == std::errc::result_out_of_range)
        value = localeStrtod(start, _at);
    else if (result.ec != std::errc {} || result.ptr != _at)
        return false;
    if (!std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool JsonTextReader::skipDigits()
{
    const char *start = _at;
    while (_at != _end && isDigit(*_at))
        ++_at;
    return _at != start;
}

bool JsonTextReader::readLiteral(std::string_view word)
{
    if (static_cast<std::size_t>(_end - _at) < word.size()
        || std::string_view(_at, word.size()) != word)
        return false;
    _at += word.size();
    return true;
}

bool JsonTextReader::consume(char c)
{
    if (_at == _end || *_at != c)
        return false;
    ++_at;
    return true;
}

void JsonTextReader::skipWhitespace()
{
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
        ++_at;
}

// Compares hashes, sorted, so that a wide object costs n log n; a collision only sends the object
// through the exact merge, which changes nothing when no key repeats.
bool JsonTextReader::hasDuplicateKey(const Json::object_t &members)
{
    if (members.size() < 2)
        return false;
    _keyHashes.clear();
    for (const auto &member : members)
        _keyHashes.push_back(std::hash<std::string> {}(member.first));
    std::sort(_keyHashes.begin(), _keyHashes.end());
    return std::adjacent_find(_keyHashes.begin(), _keyHashes.end()) != _keyHashes.end();
}

} // namespace

std::optional<nlohmann::ordered_json> readJson(std::string_view text)
{
    Json value;
    JsonTextReader reader(text);
    if (!reader.readDocument(value))
        return std::nullopt;
    return value;
}

} // namespace http
