#pragma once

#include <QString>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the company's QuickBooks connection is a sandbox one.
bool quickBooksSandbox(state::Scope &scope);

/// Opens the QuickBooks web app at `path` (of the sandbox app for a sandbox connection) in the
/// browser; says "Could not open website" over `view` when that fails.
void openInQuickBooks(QWidget *view, state::Scope &scope, const QString &path);
