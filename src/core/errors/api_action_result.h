#pragma once

#include <exception>

/// The outcome of an action that reports its failure instead of raising it.
struct ApiActionResult {
    bool success = false;
    std::exception_ptr error;

    static ApiActionResult ok() { return { true, nullptr }; }
    static ApiActionResult failed(std::exception_ptr error) { return { false, std::move(error) }; }
};
