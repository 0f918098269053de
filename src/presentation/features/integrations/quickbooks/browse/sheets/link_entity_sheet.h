#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

/// The rows of a pick sheet over any list of records, each record named by its index.
struct LinkEntityRows {
    int count = 0;
    std::function<QString(int)> title;
    std::function<QString(int)> subtitle;
    /// Whether the record matches the query, given lower-cased and untrimmed.
    std::function<bool(int, const QString &)> matches;
    std::function<bool(int)> isLinked;
    /// The chip a linked record carries.
    std::function<QString(int)> linkedLabel;
};

/// Lets the user pick, over `context`, one record of `rows` to link a QuickBooks record with; a
/// linked record shows but cannot be picked. The picked record's index, or none when the sheet
/// is closed without a choice.
std::optional<int> pickRecordToLink(
    QWidget *context, const QString &title, const QString &subtitle, const LinkEntityRows &rows);
