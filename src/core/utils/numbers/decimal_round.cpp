/*
 * Rounds by printing the value as decimal text and parsing that text back.
 */
#include "core/utils/numbers/decimal_round.h"

#include <QString>

double roundAsWritten(double value, int places)
{
    return QString::number(value, 'f', places).toDouble();
}
