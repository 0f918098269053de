#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <variant>

namespace layout {

// A refused value of the layout model; its text form is what format failures carry.
class LayoutArgumentError : public std::invalid_argument {
public:
    using Value = std::variant<QString, double, std::int64_t>;

    explicit LayoutArgumentError(const QString &message);
    LayoutArgumentError(const QString &name, const Value &value, const QString &message);

    [[nodiscard]] const QString &message() const { return _message; }
    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] QString text() const { return QString::fromStdString(what()); }

private:
    QString _name {};
    QString _message {};
};

// A layout JSON text that cannot be read.
class LayoutFormatError : public std::runtime_error {
public:
    explicit LayoutFormatError(const QString &message);

    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

// Shortest text of a number that reads back to the same value ("12.0", "1e+300", "NaN").
QString layoutNumberText(double value);

} // namespace layout
