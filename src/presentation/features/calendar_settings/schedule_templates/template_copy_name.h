#pragma once

#include <QString>

/// The name of a template's copy: the name with `suffix` after it, the name cut so that the
/// whole stays within the backend's 100 characters, never within one.
[[nodiscard]] QString templateCopyName(const QString &name, const QString &suffix);
