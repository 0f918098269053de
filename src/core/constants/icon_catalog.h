#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The icons that company data may name (checklist categories, custom items, workflow stages),
/// in the order the icon picker lists them.
const QStringList &iconCatalog();

/// The Material icon for a stored icon name; `build` when the name is absent or unknown.
QString getIconFromName(const std::optional<QString> &name);
