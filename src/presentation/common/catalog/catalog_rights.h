#pragma once

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the signed-in member keeps the company's price lists: its manufacturers, lines,
/// items, imports, multipliers, labour rates and library switches. The backend checks it too.
bool mayManageCatalog(state::Scope &scope);
