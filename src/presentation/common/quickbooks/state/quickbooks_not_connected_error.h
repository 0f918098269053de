#pragma once

#include <exception>

/// Whether a failed QuickBooks request means the company is not connected (or no longer):
/// a 404 whose body says so, or any 404 on the backend's QuickBooks paths (a record's QuickBooks
/// paths, such as a project's sync, only when the body says so).
[[nodiscard]] bool isQuickBooksNotConnectedError(const std::exception_ptr &failure);
