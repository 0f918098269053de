#pragma once

#include <QString>

#include <exception>

/// The text a session operation shows for a failure: the application's own message, else the
/// failure's description.
QString failureMessage(const std::exception_ptr &failure);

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
