#include "presentation/features/facilities/service_areas/coordinate_input_formatter.h"

#include <QRegularExpression>

#include <algorithm>

TextEditValue CoordinateInputFormatter::formatEditUpdate(
    const TextEditValue &, const TextEditValue &newValue) const
{
    static const QRegularExpression leading(QStringLiteral("^-?\\d*[.,]?\\d{0,8}"));
    const QString kept = leading.match(newValue.text).captured(0);
    return { kept, std::min(newValue.cursor, kept.size()) };
}
