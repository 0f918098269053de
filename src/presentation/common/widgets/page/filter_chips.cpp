/*
 * Fills a flow layout with group icons and chips in the order of the calls, which is the order
 * shown: clear first, then addGroup followed by that group's chips, with addClearAll at the end.
 * No list of chips is kept beside the layout.
 */
#include "presentation/common/widgets/page/filter_chips.h"

#include "presentation/common/widgets/fields/search_filter_panel.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

FilterChips::FilterChips(const QString &name, QWidget *parent)
    : QWidget(parent)
    , _name(name)
    , _flow(new ui::FlowLayout(this, ui::theme().spacing.sm))
{
    setObjectName(name + u"FilterChips"_s);
}

void FilterChips::clear()
{
    while (QLayoutItem *item = _flow->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The chip being removed may still be emitting the click that led here. Until the
            // deferred delete runs it stays a child, so a lookup by name can still find it.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void FilterChips::addGroup(const QString &icon)
{
    _flow->addWidget(SearchFilterPanel::groupIcon(icon));
}

ui::Chip *FilterChips::addChip(
    const QString &name, const QString &label, bool selected, std::function<void()> pressed)
{
    ui::Chip *chip = SearchFilterPanel::filterChip(label, selected);
    chip->setObjectName(name);
    // The callback lives in the connection, which ends when either the chip or this widget is
    // destroyed.
    connect(chip, &ui::Chip::clicked, this, std::move(pressed));
    _flow->addWidget(chip);
    return chip;
}

ui::Chip *FilterChips::addClearAll(const QString &label, std::function<void()> pressed)
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Action);
    chip->setObjectName(_name + u"ClearFilters"_s);
    chip->setIconName(u"clear"_s);
    connect(chip, &ui::Chip::clicked, this, std::move(pressed));
    _flow->addWidget(chip);
    return chip;
}
