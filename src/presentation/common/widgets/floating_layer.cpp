/*
 * Tags a widget with its layer, raises it, then raises the siblings of higher layers again in
 * ascending order.
 */
#include "presentation/common/widgets/floating_layer.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kLayerProperty[] = "floatingLayer";

} // namespace

void raiseFloatingLayer(QWidget *widget, FloatingLayer layer)
{
    widget->setProperty(kLayerProperty, int(layer));
    widget->raise();
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return;
    // Collected first, because raise() reorders the parent's child list. Untagged siblings read as
    // 0, below every layer.
    QList<QWidget *> above;
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling->property(kLayerProperty).toInt() > int(layer))
            above.append(sibling);
    }
    std::stable_sort(above.begin(), above.end(), [](const QWidget *a, const QWidget *b) {
        return a->property(kLayerProperty).toInt() < b->property(kLayerProperty).toInt();
    });
    for (QWidget *sibling : above)
        sibling->raise();
}
