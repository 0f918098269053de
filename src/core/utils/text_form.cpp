#include "core/utils/text_form.h"

#include "core/utils/json_io.h"

QString TextForm::text(double value)
{
    return jsonio::realText(value);
}
