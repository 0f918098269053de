#pragma once

#include <exception>
#include <optional>

/// The outcome of an action that reports its failure instead of raising it.
struct ApiActionResult {
    bool success = false;
    std::exception_ptr error;

    static ApiActionResult ok() { return { true, nullptr }; }
    static ApiActionResult failed(std::exception_ptr error) { return { false, std::move(error) }; }
};

/// The record an action produced, or the failure it caught.
template <typename T> struct ApiDataResult {
    std::optional<T> data;
    std::exception_ptr error;

    [[nodiscard]] bool isSuccess() const { return data.has_value(); }
};
