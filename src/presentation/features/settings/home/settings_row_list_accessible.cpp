/*
 * Presents a settings row list to assistive tools through Qt's accessibility interfaces, since its
 * rows are painted and have no widgets of their own. The factory makes the list interface, which
 * makes a row interface when its place is first asked for and keeps it by index. Row interfaces
 * store no texts but read the entry now at their index, so a filter changes what they answer
 * without making them anew. The list interface deletes the rows it registered when it goes.
 */
#include "presentation/features/settings/home/settings_row_list_accessible.h"

#include "presentation/features/settings/home/settings_row_list.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// One shown row: it answers for whichever entry stands at its place now.
class RowItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowItem(SettingsRowList *list, int index)
        : _list(list)
        , _index(index)
    { }

    // The pointer turns null when the list is destroyed, and a filter can leave too few rows for
    // the index. With five rows cut to two, the item at index 3 is invalid until at least four are
    // shown again.
    bool isValid() const override { return _list && _index < _list->shownCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return _list ? QAccessible::queryAccessibleInterface(_list) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        const SettingsEntry &entry = _list->shownEntry(_index);
        if (kind == QAccessible::Name)
            return entry.title;
        if (kind == QAccessible::Description)
            return _list->secondLine(entry).value_or(QString());
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = _list->rowRect(_index);
        return { _list->mapToGlobal(local.topLeft()), local.size() };
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // A locked row has the normal look, so it is reported as enabled; a row disabled with a
        // reason is reported as disabled.
        state.disabled = !_list->hasNormalLook(_list->shownEntry(_index));
        state.focused = _list->hasFocus() && _list->currentRow() == _index;
        state.invisible = !_list->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is a second base at another address within the object, so the cast
        // must come before the pointer loses its type.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            _list->tap(_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<SettingsRowList> _list;
    int _index;
};

// The list, whose children are its shown rows.
class RowListItem final : public QAccessibleWidget {
public:
    explicit RowListItem(SettingsRowList *list)
        : QAccessibleWidget(list, QAccessible::List)
    { }

    // Qt's cache holds the row interfaces once they are registered, so they are deleted by id here
    // or they would outlive the list.
    ~RowListItem() override
    {
        for (const auto &[index, id] : _rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->shownCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A row asked for before comes back as the same interface, so a tool can hold on to it and
        // indexOfChild() can recognise it.
        const auto known = _rows.find(index);
        if (known != _rows.end())
            return QAccessible::accessibleInterface(known->second);
        auto *row = new RowItem(list(), index);
        _rows.emplace(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &[index, id] : _rows) {
            // A row kept from a longer list is still known here, but has no index while it is not
            // shown.
            if (QAccessible::accessibleInterface(id) == child)
                return index < childCount() ? index : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(list()->rowAt(list()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    SettingsRowList *list() const { return static_cast<SettingsRowList *>(widget()); }

    mutable std::map<int, QAccessible::Id> _rows;
};

QAccessibleInterface *rowListItem(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then with those of its base classes; the name check
    // is what makes the cast below valid.
    if (className != u"SettingsRowList"_s || !object || !object->isWidgetType())
        return nullptr;
    return new RowListItem(static_cast<SettingsRowList *>(object));
}

} // namespace

void installSettingsRowListAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(rowListItem);
        return true;
    }();
    Q_UNUSED(installed);
}
