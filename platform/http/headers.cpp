/*
 * Keeps header fields in a list and searches it from the front, comparing names through
 * `sameName`, so "accept" finds "Accept".
 */
#include "http/headers.h"

namespace http {

namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

Headers::Headers(std::initializer_list<QPair<QByteArray, QByteArray>> fields)
{
    // Going through `set` means a name listed twice, even in different letter case, keeps only its
    // last value.
    for (const auto &[name, value] : fields)
        set(name, value);
}

void Headers::set(const QByteArray &name, const QByteArray &value)
{
    // Removing first leaves one field of this name; a replaced field therefore moves to the end of
    // the order.
    remove(name);
    _fields.append({ name, value });
}

void Headers::setIfAbsent(const QByteArray &name, const QByteArray &value)
{
    if (!contains(name))
        _fields.append({ name, value });
}

void Headers::remove(const QByteArray &name)
{
    _fields.removeIf([&](const auto &field) { return sameName(field.first, name); });
}

bool Headers::contains(QByteArrayView name) const
{
    return std::any_of(_fields.cbegin(), _fields.cend(),
        [&](const auto &field) { return sameName(field.first, name); });
}

QByteArray Headers::value(QByteArrayView name) const
{
    for (const auto &[key, value] : _fields) {
        if (sameName(key, name))
            return value;
    }
    return {};
}

} // namespace http
