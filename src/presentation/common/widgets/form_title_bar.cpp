/*
 * Builds the title bar without a parent, so the caller must place it in a layout or own it.
 */
#include "presentation/common/widgets/form_title_bar.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget *formTitleBar(const QString &title, const QString &objectName, QWidget *trailing)
{
    auto *label = new QLabel(title);
    label->setObjectName(objectName);
    label->setFont(ui::theme().font(ui::theme().text.titleLarge));
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.md);
    // The stretch gives the title all spare width, which pushes the trailing widget to the right
    // end.
    layout->addWidget(label, 1);
    if (trailing)
        layout->addWidget(trailing);
    return bar;
}
