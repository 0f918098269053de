/*
 * Check boxes that display a selection held elsewhere. Each takes its state once, when built, and
 * puts it back after a click before passing on the wanted value, so new counts or values need a
 * new widget.
 */
#include "presentation/common/widgets/fields/select_all_checkbox.h"

#include "ui/buttons/checkbox.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *checkboxCell(ui::Checkbox *box)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return cell;
}

} // namespace

Qt::CheckState selectAllState(int selectedCount, int totalCount)
{
    // 3 of 3 gives a tick, 2 of 5 a dash and 0 of 5 an empty box. The test for at least one row
    // keeps 0 of 0 from counting as all selected.
    if (totalCount >= 1 && selectedCount >= totalCount)
        return Qt::Checked;
    return selectedCount != 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

SelectAllCheckbox::SelectAllCheckbox(
    int selectedCount, int totalCount, std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _box(new ui::Checkbox)
{
    _box->setObjectName(u"selectAllCheckbox"_s);
    _box->setTristate(true);
    const Qt::CheckState state = selectAllState(selectedCount, totalCount);
    _box->setCheckState(state);
    _box->setEnabled(totalCount > 0);
    // The box shows what the owner holds; a click only asks the owner to change it.
    connect(_box, &QAbstractButton::clicked, this,
        [box = _box, onChanged = std::move(onChanged), state] {
            // The click has already moved the box on to another state, so the held one is restored
            // first.
            box->setCheckState(state);
            // A dash asks for all rows, just as an empty box does; only a tick asks to clear.
            if (onChanged)
                onChanged(state != Qt::Checked);
        });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_box, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QWidget *selectableTableCheckboxCell(std::function<void(bool)> onChanged, bool value)
{
    auto *box = new ui::Checkbox;
    box->setObjectName(u"rowCheckbox"_s);
    box->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    QObject::connect(
        box, &QAbstractButton::clicked, box, [box, onChanged = std::move(onChanged), value] {
            // Restored before the callback, so the box is not touched after the owner's code has
            // run.
            box->setCheckState(value ? Qt::Checked : Qt::Unchecked);
            if (onChanged)
                onChanged(!value);
        });
    return checkboxCell(box);
}
