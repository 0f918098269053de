#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace http {

/// Header fields in the order they were set; names compare without regard to letter case.
class Headers {
public:
    Headers() = default;
    Headers(std::initializer_list<QPair<QByteArray, QByteArray>> fields);

    /// Replaces every field named `name` with one holding `value`.
    void set(const QByteArray &name, const QByteArray &value);
    /// Adds the field only when none of that name is present.
    void setIfAbsent(const QByteArray &name, const QByteArray &value);
    void remove(const QByteArray &name);

    [[nodiscard]] bool contains(QByteArrayView name) const;
    /// The value of the first field named `name`, or empty.
    [[nodiscard]] QByteArray value(QByteArrayView name) const;
    [[nodiscard]] const QList<QPair<QByteArray, QByteArray>> &fields() const { return _fields; }
    [[nodiscard]] bool isEmpty() const { return _fields.isEmpty(); }

    bool operator==(const Headers &) const = default;

private:
    QList<QPair<QByteArray, QByteArray>> _fields;
};

} // namespace http
