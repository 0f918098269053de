#pragma once

#include <QColor>

// The fixed colours documents use whatever the company's own colours are: paid, warnings and
// muted notes read the same on every company's documents.
namespace pdfcolors {

inline QColor paidText()
{
    return QColor(0x2E, 0x7D, 0x32);
}
inline QColor paidFill()
{
    return QColor(0xE8, 0xF5, 0xE9);
}
inline QColor balanceText()
{
    return QColor(0xE6, 0x51, 0x00);
}
inline QColor validUntilText()
{
    return QColor(0xFF, 0x6F, 0x00);
}
inline QColor validUntilFill()
{
    return QColor(0xFF, 0xF8, 0xE1);
}
inline QColor muted()
{
    return QColor(0x75, 0x75, 0x75);
}
inline QColor discountText()
{
    return QColor(0x61, 0x61, 0x61);
}
inline QColor attachmentTitle()
{
    return QColor(0x42, 0x42, 0x42);
}
// The purchase order sent to a manufacturer: its headings and rules, and the rules between its
// box rows.
inline QColor purchaseOrderInk()
{
    return QColor(0x22, 0x38, 0x4F);
}
inline QColor purchaseOrderRowRule()
{
    return QColor(0xE3, 0xD9, 0xC4);
}
inline QColor bodyText()
{
    return QColor(0x21, 0x21, 0x21);
}
inline QColor white()
{
    return QColor(0xFF, 0xFF, 0xFF);
}
inline QColor black()
{
    return QColor(0, 0, 0);
}

} // namespace pdfcolors
