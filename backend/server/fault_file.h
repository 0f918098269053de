#pragma once

#include <QString>

#include <optional>

namespace backend {

/// Names the file whose first line, "N STATUS" (say "2 503"), makes the next N requests of the
/// API answer STATUS without being carried out (`--fault-file`), so that tests can have the
/// server fail as a shop's server may. Without one, or while it holds no count above 0, nothing
/// fails.
void setFaultFile(const QString &path);

/// The status the next request answers with when a fault is due, counting it off the file.
std::optional<int> takeFault();

} // namespace backend
