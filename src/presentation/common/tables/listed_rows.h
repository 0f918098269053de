#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The records a list shows, in the order it shows them: the records as they were read, shared
/// with the reader and never copied, and the position among them of each listed one. A search
/// or a sort of thousands of records makes a list of positions, not of records.
template <typename Record> class ListedRows {
public:
    ListedRows() = default;
    /// `rows` are positions in `records`, in the order shown.
    ListedRows(QList<Record> records, QList<qsizetype> rows)
        : _records(std::move(records))
        , _rows(std::move(rows))
    { }

    /// Every record, in the order read.
    static ListedRows all(QList<Record> records)
    {
        QList<qsizetype> rows(records.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = i;
        return ListedRows(std::move(records), std::move(rows));
    }

    [[nodiscard]] qsizetype size() const { return _rows.size(); }
    [[nodiscard]] bool isEmpty() const { return _rows.isEmpty(); }
    /// The record shown at `row`.
    [[nodiscard]] const Record &at(qsizetype row) const { return _records.at(_rows.at(row)); }

    /// The ids of the listed records, in the order shown.
    [[nodiscard]] QStringList ids() const
    {
        QStringList ids;
        ids.reserve(_rows.size());
        for (qsizetype row : _rows)
            ids.append(_records.at(row).id);
        return ids;
    }

    /// The listed records as a list of their own, for what takes a list (an export).
    [[nodiscard]] QList<Record> copied() const
    {
        QList<Record> copy;
        copy.reserve(_rows.size());
        for (qsizetype row : _rows)
            copy.append(_records.at(row));
        return copy;
    }

    // Records read once compare as one list (a shared list is equal at once), so a new search
    // over the same reply costs a comparison of positions.
    bool operator==(const ListedRows &) const = default;

private:
    QList<Record> _records;
    QList<qsizetype> _rows;
};
