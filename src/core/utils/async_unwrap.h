#pragma once

#include "state/async_value.h"

#include <exception>
#include <stdexcept>

/// The action's result, or its own failure rethrown (not wrapped), for callers that must tell
/// whether an action run through the state container worked.
template <typename T> T unwrapAsync(const state::AsyncValue<T> &value)
{
    if (value.hasError())
        std::rethrow_exception(value.error());
    if (!value.hasValue())
        throw std::logic_error("the action has no result yet");
    return value.value();
}
