#pragma once

#include "data/models/projects/punch_item.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

namespace punchrules {

[[nodiscard]] int openCount(const QList<PunchItem> &items);
/// The tile's picture: an open item's photo; a fixed item's fix photo, else its first photo.
[[nodiscard]] std::optional<QString> tilePicture(const PunchItem &item);
/// The location, the assignee and, for a fixed item, "Fixed" with its note, those present.
[[nodiscard]] QString subtitle(const PunchItem &item, const AppLocalizations &l10n);
/// The name a picked photo is stored under: the path's last part when it has an extension,
/// else the picked file's name with ".jpg".
[[nodiscard]] QString photoFileName(const QString &path, const QString &pickedName);

} // namespace punchrules
