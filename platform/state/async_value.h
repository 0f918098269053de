#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <utility>

namespace state {

/// True when two values of T can be compared with ==; the container then notifies only on change.
template <typename T>
concept EqualityComparable = requires(const T &a, const T &b)
{
    {
        a == b
        } -> std::convertible_to<bool>;
};

/// The state of an asynchronous provider: loading, data or error. A reload keeps the previous
/// value (and error) so that screens can keep showing them while the new value arrives.
template <typename T> class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value)
    {
        AsyncValue result;
        result._value.emplace(std::move(value));
        result._loading = false;
        return result;
    }
    static AsyncValue error(std::exception_ptr failure)
    {
        AsyncValue result;
        result._error = std::move(failure);
        result._loading = false;
        return result;
    }

    /// The same value and error, loading again.
    [[nodiscard]] AsyncValue asLoading() const
    {
        AsyncValue result = *this;
        result._loading = true;
        return result;
    }
    /// A failure that keeps the last value known.
    [[nodiscard]] AsyncValue withError(std::exception_ptr failure) const
    {
        AsyncValue result = *this;
        result._error = std::move(failure);
        result._loading = false;
        return result;
    }

    bool isLoading() const { return _loading; }
    /// Loading again while a value or an error from before is still shown.
    bool isRefreshing() const { return _loading && (_value.has_value() || _error); }
    bool hasValue() const { return _value.has_value(); }
    bool hasError() const { return static_cast<bool>(_error); }
    std::exception_ptr error() const { return _error; }

    /// The value; only when hasValue().
    const T &value() const { return *_value; }
    const std::optional<T> &valueOrNull() const { return _value; }
    T valueOr(T fallback) const { return _value ? *_value : std::move(fallback); }

    /// Calls exactly one of the three: an error wins over a kept value, a kept value over loading.
    template <typename OnData, typename OnError, typename OnLoading>
    auto when(OnData &&onData, OnError &&onError, OnLoading &&onLoading) const
    {
        if (_error)
            return onError(_error);
        if (_value)
            return onData(*_value);
        return onLoading();
    }

    bool operator==(const AsyncValue &other) const
    {
        if (_loading != other._loading || _error != other._error
            || _value.has_value() != other._value.has_value())
            return false;
        if (!_value)
            return true;
        if constexpr (EqualityComparable<T>)
            return *_value == *other._value;
        else
            return false;
    }

private:
    AsyncValue() = default;

    std::optional<T> _value;
    std::exception_ptr _error;
    bool _loading = true;
};

} // namespace state
