#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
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

/// The visible widgets inside `root` that reach past their parent's sides or bottom, cut off
/// where they should have wrapped or scrolled (what a scroll area scrolls aside is not counted).
inline QStringList cutAtTheirParentsEdges(QWidget *root)
{
    using namespace widerthanwindow;
    QStringList found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        if (!widget->isVisible() || widget->isWindow() || !parent || isScrolledContent(widget))
            continue;
        const QRect room = parent->rect();
        const QRect box = widget->geometry();
        const int past = std::max(
            { room.left() - box.left(), box.right() - room.right(), box.bottom() - room.bottom() });
        if (past > 1)
            found << QStringLiteral("%1 in %2 reaches %3 px past the edge of %4")
                         .arg(nameOf(widget), nameOf(root))
                         .arg(past)
                         .arg(nameOf(parent));
    }
    return found;
}

/// What of the menus, sheets and dialogs open over `window` lies outside it, as a user meets it:
/// each one that stands past the window's sides or bottom, and each visible widget inside one
/// that reaches past its parent's sides or bottom, cut off where it should have scrolled (what a
/// scroll area scrolls aside). None when every one fits.
inline QStringList popupsOutsideWindow(QWidget *window)
{
    using namespace widerthanwindow;
    QStringList found;
    const QRect inside = window->geometry();
    for (QWidget *popup : QApplication::topLevelWidgets()) {
        if (popup == window || !popup->isVisible() || popup->windowType() == Qt::ToolTip)
            continue;
        const QRect at = popup->geometry();
        if (!inside.adjusted(-1, -1, 1, 1).contains(at))
            found << QStringLiteral(
                "%1 at %2,%3 %4 x %5 stands outside the window at %6,%7 %8 x %9")
                         .arg(nameOf(popup))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height())
                         .arg(inside.x())
                         .arg(inside.y())
                         .arg(inside.width())
                         .arg(inside.height());
        found += cutAtTheirParentsEdges(popup);
    }
    return found;
}

} // namespace testsupport
