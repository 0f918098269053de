#include "presentation/features/calendar_settings/schedule_templates/template_copy_name.h"

#include <QList>

#include <algorithm>

namespace {

constexpr qsizetype kTemplateNameLimit = 100;

} // namespace

QString templateCopyName(const QString &name, const QString &suffix)
{
    // The backend counts characters, not the halves of a pair that stand for one.
    const QList<uint> characters = name.toUcs4();
    const qsizetype room = kTemplateNameLimit - suffix.toUcs4().size();
    if (characters.size() <= room)
        return name + suffix;
    return QString::fromUcs4(characters.constData(), std::max<qsizetype>(0, room)) + suffix;
}
