#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace csvreader {

/// How the bytes of a file were written.
enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

/// Why a file cannot be read as a table.
enum class Refusal {
    /// Bytes no character of its encoding stands for, or characters no text holds (a NUL): a
    /// workbook or a picture saved under a .csv name, or text cut in two.
    NotText,
    /// Text of an encoding other than UTF-8, UTF-16 and Windows-1252 (`detail` names it).
    OtherEncoding,
    /// A quoted cell that the file never closes: whatever follows it would be one cell.
    UnclosedQuote,
};

/// A file refused, with the row where the fault begins (0 when it has none).
class Unreadable : public std::runtime_error {
public:
    Unreadable(Refusal reason, std::int64_t row, std::string detail = {});

    [[nodiscard]] Refusal reason() const { return _reason; }
    [[nodiscard]] std::int64_t row() const { return _row; }
    [[nodiscard]] const std::string &detail() const { return _detail; }

private:
    Refusal _reason;
    std::int64_t _row;
    std::string _detail;
};

/// The encoding `start`, the first bytes of a file, was written in: the byte-order mark's, else
/// UTF-16 when the bytes hold NULs and ICU's detection names UTF-16 first, else UTF-8 when
/// the bytes (up to a NUL) are UTF-8 (a character cut at the end of a part of the file counts),
/// else Windows-1252 unless ICU's detection finds evidence of another single-byte encoding
/// alone (a file of a few words shows it none). `whole` says that `start` is the whole file.
/// Throws Unreadable: a NUL before the first line ends is no text at all.
[[nodiscard]] Encoding detectEncoding(std::string_view start, bool whole);

/// The separator of a file, told from its first line that holds anything (ended by a line feed,
/// a carriage return or both): of the comma, the semicolon and the tab, the one found most
/// often outside quotes, the comma when none is.
[[nodiscard]] char detectSeparator(std::string_view utf8);

/// A record of the file: its cells in UTF-8, as they stand, and its row as a spreadsheet that
/// opens the file numbers it (the header's row 1, a blank line a row, a record of several lines
/// one row), which is how the shop finds it again.
struct Record {
    std::vector<std::string> cells;
    std::int64_t row = 0;
};

/// Whether every cell is empty or blanks.
[[nodiscard]] bool isBlank(const Record &record);

/// A header's cells as column names: trimmed, an empty one "Column", and a name met again
/// followed by " (2)", " (3)"... so that every column can be told apart.
[[nodiscard]] std::vector<std::string> columnNames(const std::vector<std::string> &cells);

/// Gives up to `size` bytes of the file into `buffer`; 0 at its end.
using Source = std::function<std::size_t(char *buffer, std::size_t size)>;

/// A CSV file read a part at a time, as spreadsheets and Python's csv module read one: a quoted
/// cell may hold separators, doubled quotes and line breaks, a quote inside an unquoted cell is
/// that character (an inch mark), text after a closing quote joins the cell while the record
/// still ends at its line's end, and cells keep their blanks. The encoding and the separator are
/// told from the file's start, its byte-order mark dropped; records of blanks alone are passed
/// over, and the first other one is the header. Memory holds a part of the file and the records
/// not taken yet, however long the file. Throws Unreadable while it reads.
class TableStream {
public:
    explicit TableStream(Source source);
    ~TableStream();
    TableStream(const TableStream &) = delete;
    TableStream &operator=(const TableStream &) = delete;

    /// The encoding told so far: a file of ASCII alone at its start is read as UTF-8 until a
    /// byte shows it to be Windows-1252.
    [[nodiscard]] Encoding encoding() const;
    [[nodiscard]] char separator() const;
    /// The header's cells as `columnNames` names them; empty for a file of blanks.
    [[nodiscard]] const std::vector<std::string> &headers() const;
    /// The next record that holds anything, or false at the end of the file.
    bool next(Record &record);

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A whole file in memory.
struct Table {
    Encoding encoding = Encoding::Utf8;
    char separator = ',';
    std::vector<std::string> headers;
    std::vector<Record> rows;
};

/// Reads `bytes` whole through a TableStream. Throws Unreadable.
[[nodiscard]] Table readTable(std::string_view bytes);

/// A Source over bytes in memory, which must outlive it.
[[nodiscard]] Source memorySource(std::string_view bytes);

} // namespace csvreader
