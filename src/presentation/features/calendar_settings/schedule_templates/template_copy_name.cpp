#include "presentation/features/calendar_settings/schedule_templates/template_copy_name.h"

namespace {

constexpr qsizetype kTemplateNameLimit = 100;

} // namespace

QString templateCopyName(const QString &name, const QString &suffix)
{
    if (name.size() + suffix.size() <= kTemplateNameLimit)
        return name + suffix;
    return name.left(kTemplateNameLimit - suffix.size()) + suffix;
}
