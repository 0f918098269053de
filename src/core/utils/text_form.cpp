/*
 * Holds the text forms that need the JSON helpers, plus the conversion of wire names to camel
 * case.
 */
#include "core/utils/text_form.h"

#include "core/utils/json/json_io.h"

QString TextForm::text(double value)
{
    return jsonio::realText(value);
}

QString TextForm::text(const OpaqueJson &value)
{
    return jsonio::textForm(value.json());
}

QString TextForm::camelCase(const char *wire)
{
    QString result;
    bool upperNext = false;
    for (const QChar c : QString::fromUtf8(wire)) {
        // Underscores are dropped and raise the next letter, so a leading one gives a capital:
        // "_id" becomes "Id". Other letters keep their case.
        if (c == u'_') {
            upperNext = true;
            continue;
        }
        result.append(upperNext ? c.toUpper() : c);
        upperNext = false;
    }
    return result;
}
