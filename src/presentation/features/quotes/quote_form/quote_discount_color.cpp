#include "presentation/features/quotes/quote_form/quote_discount_color.h"

#include "presentation/common/widgets/colors/alert_colors.h"

#include "ui/theme.h"

// The theme's success colour: readable on the card and on the discount's own green box alike.
QColor quoteDiscountColor()
{
    return AlertColors::resolve(ui::theme().colors.brightness, AlertTone::success).foreground;
}
