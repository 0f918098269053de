/*
 * GoogleTest calls PrintTo unqualified and finds these overloads through the argument's type, in
 * the global namespace where the Qt types live. Lists and records are templates that hand their
 * contents on to other printers.
 */
#pragma once

// Readable failure messages for Qt types and for records (anything with toJson()).

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest-printers.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <ostream>

void PrintTo(const QString &value, std::ostream *out);
void PrintTo(const QByteArray &value, std::ostream *out);
void PrintTo(const QUrl &value, std::ostream *out);
void PrintTo(const QDateTime &value, std::ostream *out);
void PrintTo(const QDate &value, std::ostream *out);
void PrintTo(const QPoint &value, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);
void PrintTo(const QJsonValue &value, std::ostream *out);

// Keeps the record printer to types whose toJson() can be called on a const object and converts to
// ordered JSON.
template <typename T>
concept HasToJson = requires(const T &record)
{
    {
        record.toJson()
        } -> std::convertible_to<nlohmann::ordered_json>;
};

/// A record prints as its JSON form.
template <HasToJson T> void PrintTo(const T &record, std::ostream *out)
{
    *out << nlohmann::ordered_json(record.toJson()).dump();
}

// Each element goes back through GoogleTest, so it prints by its own PrintTo, nested lists
// included; an empty list prints as [].
template <typename T> void PrintTo(const QList<T> &values, std::ostream *out)
{
    *out << '[';
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            *out << ", ";
        *out << testing::PrintToString(values.at(i));
    }
    *out << ']';
}
