#include "presentation/common/widgets/painted_rows.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

PaintedRows *rowsOf(QWidget *widget)
{
    return dynamic_cast<PaintedRows *>(widget);
}

// One painted row: it answers for whichever row stands at its place now.
class PaintedRowItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedRowItem(QWidget *widget, int index)
        : _widget(widget)
        , _index(index)
    { }

    bool isValid() const override
    {
        return _widget && _index < rowsOf(_widget.data())->paintedRowCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return _widget ? QAccessible::queryAccessibleInterface(_widget.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return _widget ? rowsOf(_widget.data())->paintedRowRole() : QAccessible::ListItem;
    }

    QString text(QAccessible::Text kind) const override
    {
        return isValid() ? rowsOf(_widget.data())->paintedRowText(_index, kind) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = rowsOf(_widget.data())->paintedRowRect(_index);
        return { _widget->mapToGlobal(local.topLeft()), local.size() };
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !_widget->isVisible();
        state.disabled = !rowsOf(_widget.data())->paintedRowEnabled(_index);
        if (pressable()) {
            state.focusable = true;
            state.focused = rowsOf(_widget.data())->paintedRowFocused(_index);
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && pressable()
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            rowsOf(_widget.data())->pressPaintedRow(_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool pressable() const { return _widget && rowsOf(_widget.data())->paintedRowsPressable(); }

    QPointer<QWidget> _widget;
    int _index;
};

// The widget, whose children are its painted rows.
class PaintedRowsItem final : public QAccessibleWidget {
public:
    explicit PaintedRowsItem(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::List)
    { }

    ~PaintedRowsItem() override
    {
        for (const auto &[index, id] : _rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return rows()->paintedRowCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto known = _rows.find(index);
        if (known != _rows.end())
            return QAccessible::accessibleInterface(known->second);
        auto *row = new PaintedRowItem(widget(), index);
        _rows.emplace(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &[index, id] : _rows) {
            if (QAccessible::accessibleInterface(id) == child)
                return index < childCount() ? index : -1;
        }
        return -1;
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

    mutable std::map<int, QAccessible::Id> _rows;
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
    static const bool installed = [] {
        QAccessible::installFactory(paintedRowsItem);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect StackedRows::rect(int index) const
{
    if (index < 0 || index >= count)
        return {};
    return { 0, index * (height + gap), width, height };
}

int StackedRows::at(QPoint point) const
{
    if (point.x() < 0 || point.x() >= width || point.y() < 0 || height + gap <= 0)
        return -1;
    const int index = point.y() / (height + gap);
    return rect(index).contains(point) ? index : -1;
}
