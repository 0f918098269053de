#pragma once

#include <exception>

/// Whether a failed QuickBooks request means the company is not connected (or no longer):
/// a 404 whose body says so, or any 404 on a path under /quickbooks/.
[[nodiscard]] bool isQuickBooksNotConnectedError(const std::exception_ptr &failure);
