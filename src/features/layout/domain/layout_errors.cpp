/*
 * Builds the message texts of the layout exceptions and the number format they use. The full text
 * goes to the standard base class, where what() and text() find it, while name and message are
 * also kept apart for callers.
 */
#include "features/layout/domain/layout_errors.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

QString valueText(const LayoutArgumentError::Value &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return u"\""_s + *text + u"\""_s;
    if (const auto *number = std::get_if<double>(&value))
        return layoutNumberText(*number);
    // The variant has three alternatives, so only the integer is left here and std::get cannot
    // throw for a wrong type.
    return QString::number(std::get<std::int64_t>(value));
}

std::string argumentText(
    const QString &name, const LayoutArgumentError::Value &value, const QString &message)
{
    return (u"Invalid argument ("_s + name + u"): "_s + message + u": "_s + valueText(value))
        .toStdString();
}

} // namespace

LayoutArgumentError::LayoutArgumentError(const QString &message)
    : std::invalid_argument((u"Invalid argument(s): "_s + message).toStdString())
    , _message(message)
{ }

// The base is constructed before the members, so the text is built from the parameters. Name
// "widthIn", value -3.0 and message "too small" give "Invalid argument (widthIn): too small:
// -3.0".
LayoutArgumentError::LayoutArgumentError(
    const QString &name, const Value &value, const QString &message)
    : std::invalid_argument(argumentText(name, value, message))
    , _name(name)
    , _message(message)
{ }

LayoutFormatError::LayoutFormatError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString layoutNumberText(double value)
{
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Whole numbers below 1e21 are spelled out with ".0", so 12 becomes "12.0", while 1e21 itself
    // falls through to "1e+21". The limit also keeps the digits well within the buffer.
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        char buffer[64];
        const auto end
            = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
        QString text = QString::fromLatin1(buffer, end.ptr - buffer) + u".0"_s;
        // Keeps the sign of negative zero, which prints as "-0.0".
        if (std::signbit(value) && !text.startsWith(u'-'))
            text.prepend(u'-');
        return text;
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, end.ptr - buffer);
}

} // namespace layout
