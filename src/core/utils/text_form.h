#pragma once

#include "core/utils/date_time.h"

#include <QString>
#include <QStringList>

#include <optional>

// Builds a record's text form for logs: Name(field: value, other: value).
class TextForm {
public:
    explicit TextForm(const char *recordName)
        : _name(QString::fromUtf8(recordName))
    { }

    template <typename T> TextForm &field(const char *name, const T &value)
    {
        _fields.append(QString::fromUtf8(name) + QStringLiteral(": ") + text(value));
        return *this;
    }

    [[nodiscard]] QString toString() const
    {
        return _name + u'(' + _fields.join(QStringLiteral(", ")) + u')';
    }

    static QString text(const QString &value) { return value; }
    static QString text(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    static QString text(qint64 value) { return QString::number(value); }
    static QString text(double value);
    static QString text(const DateTime &value) { return value.toText(); }
    template <typename T> static QString text(const std::optional<T> &value)
    {
        return value ? text(*value) : QStringLiteral("null");
    }
    template <typename Record>
    requires requires(const Record &record) { record.toText(); }
    static QString text(const Record &record) { return record.toText(); }

private:
    QString _name;
    QStringList _fields;
};
