/*
 * Collects "name: value" pieces in the order of the field calls and joins them inside the record's
 * name and brackets. The static text overloads choose the form by type and call each other for
 * optionals, lists and nested records, so a value of any depth ends in one of the plain overloads.
 * Enumerations go through enumText, because their names come from a table the caller passes.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

// Builds a record's text form for logs: Name(field: value, other: value).
class TextForm {
public:
    explicit TextForm(const char *recordName)
        : _name(QString::fromUtf8(recordName))
    { }

    template <typename T> TextForm &field(const char *name, const T &value)
    {
        return field(QString::fromUtf8(name), value);
    }
    // Returns the builder so that calls can be chained; the order of the calls is the order in the
    // output.
    template <typename T> TextForm &field(const QString &name, const T &value)
    {
        _fields.append(name + QStringLiteral(": ") + text(value));
        return *this;
    }

    [[nodiscard]] QString toString() const
    {
        return _name + u'(' + _fields.join(QStringLiteral(", ")) + u')';
    }

    // Strings go in without quotes or escapes, so a comma inside one looks like a field separator;
    // the result is for reading, not parsing.
    static QString text(const QString &value) { return value; }
    static QString text(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    // Integers need to be qint64 here: a plain int converts equally well to bool, qint64 and
    // double, and the call would not compile as ambiguous.
    static QString text(qint64 value) { return QString::number(value); }
    static QString text(double value);
    static QString text(const DateTime &value) { return value.toText(); }
    static QString text(const OpaqueJson &value);
    template <typename T> static QString text(const std::optional<T> &value)
    {
        return value ? text(*value) : QStringLiteral("null");
    }
    template <typename T> static QString text(const QList<T> &values)
    {
        QStringList texts;
        for (const T &value : values)
            texts.append(text(value));
        return u'[' + texts.join(QStringLiteral(", ")) + u']';
    }
    template <typename Record>
    requires requires(const Record &record) { record.toText(); }
    static QString text(const Record &record) { return record.toText(); }

    // "Type.valueName": the wire name of the value in lower camel case.
    template <typename E, std::size_t N>
    static QString enumText(
        const char *typeName, E value, const std::array<jsonio::EnumName<E>, N> &names)
    {
        // The first entry with the value wins. A wire name "in_progress" of type "Status" gives
        // "Status.inProgress"; a value outside the table gives "Status.?" instead of failing.
        for (const jsonio::EnumName<E> &name : names) {
            if (name.value == value)
                return QString::fromUtf8(typeName) + u'.' + camelCase(name.wire);
        }
        return QString::fromUtf8(typeName) + QStringLiteral(".?");
    }
    template <typename E, std::size_t N>
    static QString enumText(const char *typeName, const std::optional<E> &value,
        const std::array<jsonio::EnumName<E>, N> &names)
    {
        // An absent value is a bare "null", without the type name in front.
        return value ? enumText(typeName, *value, names) : QStringLiteral("null");
    }

    // "is_active" becomes "isActive".
    static QString camelCase(const char *wire);

private:
    QString _name;
    QStringList _fields;
};
