/*
 * Makes the small labels, link rows and colours the invoice page is put together from. The muted,
 * empty-note and accent labels all start from `invoiceText`, so they share its plain-text
 * handling, and then add a colour or an alignment.
 */
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>

QLabel *invoiceText(const QString &text, const ui::TextStyle &style, const char *name)
{
    // Made without a parent, so the label belongs to no one until the caller adds it to a layout
    // or widget.
    QLabel *label = plainTextLabel(nullptr, name, style);
    label->setText(text);
    return label;
}

QLabel *invoiceMutedText(const QString &text, const ui::TextStyle &style, const char *name)
{
    QLabel *label = invoiceText(text, style, name);
    keepMutedText(label);
    return label;
}

QLabel *invoiceEmptyNote(const QString &text, const ui::TextStyle &style, const char *name)
{
    QLabel *label = invoiceMutedText(text, style, name);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel *invoiceAccentText(
    const QString &text, const ui::TextStyle &style, const QColor &accent, const char *name)
{
    QLabel *label = invoiceText(text, style, name);
    keepAccentText(label, accent);
    return label;
}

QWidget *invoiceLinkRow(
    const QString &icon, const QString &text, std::function<void()> open, const char *name)
{
    auto *tile = new ui::ListTile(text);
    tile->setObjectName(QString::fromLatin1(name));
    tile->setLeadingIcon(icon);
    tile->setTrailingIcon(QStringLiteral("chevron_right"));
    // The tile is also the connection's context, so the connection ends with it. `open` must hold
    // a function: calling an empty `std::function` throws.
    QObject::connect(tile, &ui::ListTile::clicked, tile, [open = std::move(open)] { open(); });
    return tile;
}

QColor invoiceGreen()
{
    return argb(fixedcolors::kForest);
}

QColor invoiceRed()
{
    return argb(fixedcolors::kBrick);
}

QColor invoiceAmber()
{
    return argb(fixedcolors::kUmber);
}

QColor invoiceBlue()
{
    return argb(fixedcolors::kBlue500);
}
