/*
 * Picks one of two fixed greens by the theme in force at each call.
 */
#include "presentation/features/crm/widgets/quote_form/quote_discount_color.h"

#include "core/theme/fixed_colors.h"

#include "ui/theme.h"

QColor quoteDiscountColor()
{
    return QColor(ui::theme().isDark() ? fixedcolors::kGreen300 : fixedcolors::kGreen700);
}
