/*
 * Lets assistive tools read rows that exist only as paint. The factory wraps each widget that
 * derives from PaintedRows in a list item, and that item makes a child for a row when it is first
 * asked for and keeps it in its PaintedItems. A child holds just the widget and an index and asks
 * the widget anew on each call, so it follows rows that change. StackedRows is the plain
 * arithmetic for evenly spaced rows: `rect` places them and `at` finds them again.
 */
#include "presentation/common/widgets/painted_rows.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

namespace {

// The cast crosses from QWidget to a base beside it, which takes a dynamic_cast; it gives null for
// a widget that paints no rows this way.
PaintedRows *rowsOf(QWidget *widget)
{
    return dynamic_cast<PaintedRows *>(widget);
}

// One painted row: it answers for whichever row stands at its place now.
class PaintedRowItem final : public PaintedItem, public QAccessibleActionInterface {
public:
    using PaintedItem::PaintedItem;

    // The widget is tested first, as `rows()` is null once the widget is gone. A tool may still
    // hold an item whose row has been removed; that item turns valid again when the count grows
    // back past its index.
    bool isValid() const override { return widget() && index() < rows()->paintedRowCount(); }
    QAccessible::Role role() const override
    {
        return widget() ? rows()->paintedRowRole() : QAccessible::ListItem;
    }

    QString text(QAccessible::Text kind) const override
    {
        return isValid() ? rows()->paintedRowText(index(), kind) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !widget()->isVisible();
        state.disabled = !rows()->paintedRowEnabled(index());
        if (pressable()) {
            state.focusable = true;
            state.focused = rows()->paintedRowFocused(index());
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Rows that cannot be pressed offer no action interface, so tools do not announce a press
        // for them.
        return type == QAccessible::ActionInterface && pressable()
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            rows()->pressPaintedRow(index());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QRect localRect() const override { return rows()->paintedRowRect(index()); }

private:
    PaintedRows *rows() const { return rowsOf(widget()); }
    bool pressable() const { return widget() && rows()->paintedRowsPressable(); }
};

// The widget, whose children are its painted rows.
class PaintedRowsItem final : public QAccessibleWidget {
public:
    explicit PaintedRowsItem(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::List)
    { }

    int childCount() const override { return rows()->paintedRowCount(); }

    QAccessibleInterface *child(int index) const override
    {
        // Checked ahead of the cache, so that no item is made for the -1 that a point over no row
        // may give.
        if (index < 0 || index >= childCount())
            return nullptr;
        return _rows.item(index, [&] { return new PaintedRowItem(widget(), index); });
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = _rows.indexOf(child);
        // Items of rows that have since gone stay cached, so a known index may lie past the count;
        // it then counts as no child.
        return index < childCount() ? index : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(rows()->paintedRowAt(widget()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (rows()->paintedRowFocused(index))
                return child(index);
        }
        return nullptr;
    }

private:
    PaintedRows *rows() const { return rowsOf(widget()); }

    // Mutable because `child` is const and yet fills it on first use.
    mutable PaintedItems _rows;
};

QAccessibleInterface *paintedRowsItem(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return rowsOf(widget) ? new PaintedRowsItem(widget) : nullptr;
}

} // namespace

void installPaintedRowsAccessibility()
{
    // A local static is initialised once, so every widget may call this from its constructor and
    // the factory is still added a single time.
    static const bool installed = [] {
        QAccessible::installFactory(paintedRowsItem);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect PaintedItem::rect() const
{
    if (!isValid())
        return {};
    // Asked for only after the validity check: a row's `localRect` goes through the widget without
    // testing it.
    const QRect local = localRect();
    return { _widget->mapToGlobal(local.topLeft()), local.size() };
}

PaintedItems::~PaintedItems()
{
    // The framework owns registered interfaces, so they are deleted through their ids and not as
    // pointers.
    for (const auto &[index, id] : _ids)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PaintedItems::item(
    int index, const std::function<QAccessibleInterface *()> &make)
{
    const auto known = _ids.find(index);
    if (known != _ids.end())
        return QAccessible::accessibleInterface(known->second);
    QAccessibleInterface *made = make();
    _ids.emplace(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int PaintedItems::indexOf(const QAccessibleInterface *item) const
{
    for (const auto &[index, id] : _ids) {
        if (QAccessible::accessibleInterface(id) == item)
            return index;
    }
    return -1;
}

QRect StackedRows::rect(int index) const
{
    if (index < 0 || index >= count)
        return {};
    // With a height of 40 and a gap of 8, row 2 starts at 2 * 48 = 96.
    return { 0, index * (height + gap), width, height };
}

int StackedRows::at(QPoint point) const
{
    // A negative y is refused here because division rounds towards zero: -5 / 48 would give row 0.
    // The last test keeps the divisor above zero.
    if (point.x() < 0 || point.x() >= width || point.y() < 0 || height + gap <= 0)
        return -1;
    // The division counts a gap to the row above it, and `contains` then rules it out: with height
    // 40 and gap 8, y = 90 gives row 1, which covers 48 to 87, so the answer is -1.
    const int index = point.y() / (height + gap);
    return rect(index).contains(point) ? index : -1;
}
