#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Checkbox;
}

/// What the select-all box shows for a selection of `selectedCount` rows out of `totalCount`.
[[nodiscard]] Qt::CheckState selectAllState(int selectedCount, int totalCount);

/// The tri-state box in a table's header: ticked when all rows are selected, a dash when some
/// are; a click selects all, or clears when all are selected.
class SelectAllCheckbox : public QWidget {
    Q_OBJECT
public:
    SelectAllCheckbox(int selectedCount, int totalCount, std::function<void(bool)> onChanged,
        QWidget *parent = nullptr);

    [[nodiscard]] ui::Checkbox *box() const { return _box; }

private:
    ui::Checkbox *_box;
};

/// A table cell holding a compact check box with this value; a click reports the new value.
QWidget *selectableTableCheckboxCell(std::function<void(bool)> onChanged, bool value);
