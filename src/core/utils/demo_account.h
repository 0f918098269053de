#pragma once

#include <QString>

#include <optional>

/// Whether the address is one of the service's demo accounts: "demo+" at the start and the
/// service's own mail domain at the end, both compared exactly. A missing address is not one.
bool isDemoAccount(const std::optional<QString> &email);
