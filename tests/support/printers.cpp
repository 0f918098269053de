/*
 * Writes Qt values into GoogleTest's failure messages, marked so that types stay apart: quotes
 * around a string, b"" around bytes, the type name before a variant's value.
 */
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray &value, std::ostream *out)
{
    *out << "b\"" << value.toStdString() << '"';
}

void PrintTo(const QUrl &value, std::ostream *out)
{
    *out << value.toString().toStdString();
}

// Milliseconds are kept, so two times that differ only in them do not print alike.
void PrintTo(const QDateTime &value, std::ostream *out)
{
    *out << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString()
                             : "invalid date-time");
}

void PrintTo(const QDate &value, std::ostream *out)
{
    *out << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : "invalid date");
}

void PrintTo(const QPoint &value, std::ostream *out)
{
    *out << '(' << value.x() << ", " << value.y() << ')';
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

// QJsonDocument holds only an object or an array, so other values go through the QVariant
// overload: the JSON string a prints as QString(a).
void PrintTo(const QJsonValue &value, std::ostream *out)
{
    if (value.isObject()) {
        *out << QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    } else if (value.isArray()) {
        *out << QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    } else {
        PrintTo(value.toVariant(), out);
    }
}
