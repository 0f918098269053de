#pragma once

#include <exception>

/// Whether the failure is of the given type (or derives from it).
template <typename Failure> bool isA(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Failure &) {
        return true;
    } catch (...) {
        return false;
    }
}
