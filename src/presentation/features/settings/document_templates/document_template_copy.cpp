/*
 * Derives an unsaved template from an existing one by changing three fields and leaving the rest
 * as they are.
 */
#include "presentation/features/settings/document_templates/document_template_copy.h"

using namespace Qt::StringLiterals;

DocumentTemplate duplicateOfTemplate(const DocumentTemplate &original, const QString &copyWord)
{
    return original.copyWith([&copyWord](DocumentTemplate &copy) {
        copy.id = QString();
        copy.name = copy.name + u" ("_s + copyWord + u')';
        copy.isDefault = false;
    });
}
