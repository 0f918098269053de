/*
 * Sizes a push button by the layout set on it, or by QPushButton's own hints without one.
 */
#include "presentation/features/projects/project_form/layout_button.h"

#include <QLayout>

QSize LayoutButton::sizeHint() const
{
    return layout() ? layout()->sizeHint().expandedTo(QPushButton::sizeHint())
                    : QPushButton::sizeHint();
}

QSize LayoutButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
}
