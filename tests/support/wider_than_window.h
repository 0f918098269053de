#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace testsupport {

namespace widerthanwindow {

inline QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className())
        + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// Whether the widget is what a scroll area scrolls, which its view rightly cuts.
inline bool isScrolledContent(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const auto *area
        = parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// Whether the widget stands inside a scroll area.
inline bool inScrolledContent(const QWidget *widget)
{
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(above))
            return true;
    }
    return false;
}

// The widgets that hold the scrolled content wide, from the content down: at each level the
// child whose least width is the largest, while that exceeds `width`.
inline QString widestChain(QWidget *content, int width)
{
    QStringList chain;
    for (QWidget *at = content; at;) {
        QWidget *widest = nullptr;
        int least = width;
        for (QWidget *child : at->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const int childLeast
                = std::max(child->minimumSizeHint().width(), child->minimumWidth());
            if (child->isVisible() && childLeast > least) {
                least = childLeast;
                widest = child;
            }
        }
        if (widest)
            chain << QStringLiteral("%1 (at least %2)").arg(nameOf(widest)).arg(least);
        at = widest;
    }
    return chain.join(QStringLiteral(" > "));
}

} // namespace widerthanwindow

/// What makes the page in `window` wider than the window, as a user meets it: each scroll area
/// of the page itself (one inside no other) that scrolls sideways, and each visible widget that
/// reaches past its parent's sides, so its layout cuts it off (what a scroll area scrolls aside).
/// Each entry names the widget and by how many pixels it overflows; none when the page fits.
inline QStringList widerThanWindow(QWidget *window)
{
    using namespace widerthanwindow;
    QStringList found;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisible() || inScrolledContent(area))
            continue;
        const QScrollBar *bar = area->horizontalScrollBar();
        if (bar->maximum() <= 0)
            continue;
        QWidget *content = area->viewport()
                               ->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)
                               .value(0, nullptr);
        found << QStringLiteral("%1 scrolls sideways by %2 px: %3")
                     .arg(nameOf(area))
                     .arg(bar->maximum())
                     .arg(content ? widestChain(content, area->viewport()->width()) : QString());
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        if (!widget->isVisible() || widget->isWindow() || !parent || isScrolledContent(widget))
            continue;
        const int past = std::max(-widget->x(), widget->geometry().right() + 1 - parent->width());
        if (past > 1)
            found << QStringLiteral("%1 reaches %2 px past the side of %3")
                         .arg(nameOf(widget))
                         .arg(past)
                         .arg(nameOf(parent));
    }
    return found;
}

} // namespace testsupport
