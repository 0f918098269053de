#pragma once

#include <stdexcept>
#include <string>

// The agreed ways in which reading a record from JSON can fail. Tests and callers tell them apart
// by kind(); the message names the key and what was wrong.
enum class JsonFailureKind { Type, Missing, Format, Argument };

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[nodiscard]] virtual JsonFailureKind kind() const = 0;
};

// A value of the wrong JSON type.
class JsonTypeError final : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
    [[nodiscard]] JsonFailureKind kind() const override { return JsonFailureKind::Type; }
};

// A required value that is absent or null.
class JsonMissingError final : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
    [[nodiscard]] JsonFailureKind kind() const override { return JsonFailureKind::Missing; }
};

// A text that should spell a date-time, a month or a number and does not.
class JsonFormatError final : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
    [[nodiscard]] JsonFailureKind kind() const override { return JsonFailureKind::Format; }
};

// An enumeration value outside its list, or missing where the enumeration has no default.
class JsonArgumentError final : public JsonReadError {
public:
    using JsonReadError::JsonReadError;
    [[nodiscard]] JsonFailureKind kind() const override { return JsonFailureKind::Argument; }
};
