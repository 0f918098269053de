/*
 * Holds the punch list's display and naming rules as functions without state, shared by the tile,
 * the screen and the photo upload.
 */
#include "presentation/features/punch_list/punch_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/punch_list.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace punchrules {

int openCount(const QList<PunchItem> &items)
{
    return int(std::ranges::count_if(items, &PunchItem::isOpen));
}

std::optional<QString> tilePicture(const PunchItem &item)
{
    // An empty address is treated like a missing one, so a fixed item whose fix photo is empty
    // still falls back to its first photo.
    const auto given = [](const std::optional<QString> &url) {
        return url && !url->isEmpty() ? url : std::nullopt;
    };
    if (item.isOpen())
        return given(item.photoUrl);
    if (const auto fix = given(item.fixPhotoUrl))
        return fix;
    return given(item.photoUrl);
}

QString subtitle(const PunchItem &item, const AppLocalizations &l10n)
{
    QStringList parts;
    for (const std::optional<QString> &part : { item.location, item.assigneeName }) {
        if (part && !part->isEmpty())
            parts << *part;
    }
    // A fixed item at "Roof" with no assignee and the note "Sealed" gives "Roof · Fixed: Sealed"
    // in English. An open item without location or assignee gives an empty string.
    if (!item.isOpen()) {
        const QString note = item.fixNote.value_or(QString());
        parts << (note.isEmpty() ? texts::punchFixed(l10n)
                                 : texts::punchFixed(l10n) + u": "_s + note);
    }
    return parts.join(u" · "_s);
}

QString photoFileName(const QString &path, const QString &pickedName)
{
    // Both separators are cut: "C:\pics\a.png" gives "a.png". A last part without a dot, such as
    // "42", is dropped for the picked name, so "42" picked becomes "42.jpg".
    const QString last = path.section(u'\\', -1).section(u'/', -1);
    return last.contains(u'.') ? last : pickedName + u".jpg"_s;
}

} // namespace punchrules
