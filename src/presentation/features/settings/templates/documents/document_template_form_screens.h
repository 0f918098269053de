#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The form of one contract template (none: a new one): its name, switch and HTML body with the
/// contract's variables over the editor, and the backend's rendering of the body.
QWidget *contractTemplateFormScreen(state::Scope &scope, std::optional<QString> id);

/// The same for an install sign-off template, whose switch says that the first active one is
/// used on installs.
QWidget *installSignOffTemplateFormScreen(state::Scope &scope, std::optional<QString> id);
