/*
 * Puts an optional icon, a muted label and a copyable value on one line, label and value in the
 * same small font.
 */
#include "presentation/common/widgets/rows/info_row_inline.h"

#include "presentation/common/widgets/labels/copyable_text.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/icons.h"
#include "ui/text_theme.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

InfoRowInline::InfoRowInline(const QString &label, const QString &value, const QString &iconName,
    const QString &separator, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    const QFont small = theme.font(theme.text.bodySmall);
    const QColor muted = theme.colors.onSurfaceVariant;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The space after the icon is added along with it, so a row without one starts flush left.
    if (!iconName.isEmpty()) {
        auto *icon = new QLabel(this);
        icon->setPixmap(ui::icon(iconName, muted, 14).pixmap(14, 14));
        row->addWidget(icon);
        row->addSpacing(ui::theme().spacing.xs);
    }
    auto *labelText = new QLabel(this);
    // Plain text keeps markup in a label from being interpreted.
    labelText->setTextFormat(Qt::PlainText);
    // The layout has no spacing, so the separator alone parts the two: "Name" and ": " give "Name:
    // ".
    labelText->setText(label + separator);
    labelText->setFont(small);
    keepMutedText(labelText);
    labelText->setObjectName(QStringLiteral("infoRowLabel"));
    row->addWidget(labelText);
    _value = new CopyableText(value, small, std::nullopt, this);
    // The value takes all the width the label leaves.
    row->addWidget(_value, 1);
}
