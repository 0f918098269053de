#pragma once

#include "core/errors/api_action_result.h"

#include <exception>
#include <optional>

/// The record an action produced, or the failure it caught.
template <typename T> struct ApiDataResult {
    std::optional<T> data;
    std::exception_ptr error;

    [[nodiscard]] bool isSuccess() const { return data.has_value(); }
};
