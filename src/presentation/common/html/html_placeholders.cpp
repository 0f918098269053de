/*
 * Passes both questions to the `templatetext` grammar, converting the text to the UTF-8
 * std::string it works on.
 */
#include "presentation/common/html/html_placeholders.h"

#include "template_text/template_text.h"

#include <QString>

bool startsWithPlaceholder(QStringView value)
{
    return templatetext::startsWithVariable(value.toString().toStdString());
}

bool containsPlaceholder(QStringView value)
{
    return templatetext::containsVariable(value.toString().toStdString());
}
