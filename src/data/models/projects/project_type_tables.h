#pragma once

#include "data/models/projects/project_type.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The icon keys a company's own type may take, in the order they are offered.
QStringList projectTypeIconKeys();
// The glyph of an icon key; the "category" glyph for a key not offered.
ProjectTypeIcon projectTypeIconOf(const QString &key);
// The colour keys a company's own type may take, in the order they are offered.
QStringList projectTypeColorKeys();
// 0xAARRGGBB of a colour key; none for a key not offered.
std::optional<std::uint32_t> projectTypeColorOf(const QString &key);
