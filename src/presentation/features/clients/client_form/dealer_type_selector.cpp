/*
 * Offers the dealer types as chips next to a custom label that the user can type, add and remove.
 * Choices go out through the callbacks and come back through setValue(), which stores what to show
 * and rebuilds the chips; no click stores a value here. The widget's own state is whether the
 * input is open, and that too takes effect through render().
 */
#include "presentation/features/clients/client_form/dealer_type_selector.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/project_types.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString dealerTypeLabel(const AppLocalizations &l10n, DealerType type)
{
    switch (type) {
    case DealerType::Contractor:
        return texts::accountTypeContractor(l10n);
    case DealerType::Dealer:
        return texts::dealerTypeDealer(l10n);
    case DealerType::Designer:
        return texts::accountTypeDesigner(l10n);
    case DealerType::Other:
        return texts::accountTypeOther(l10n);
    }
    // Reached only by a value outside the enumerators listed above.
    return {};
}

} // namespace

DealerTypeSelector::DealerTypeSelector(
    const AppLocalizations &l10n, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _callbacks(std::move(callbacks))
    , _chips(new ui::FlowLayout(nullptr, 8))
    , _entry(new QWidget)
    , _customInput(new ui::TextField)
{
    setObjectName(u"dealerTypeSelector"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(_chips);
    _customInput->setObjectName(u"dealerTypeCustomInput"_s);
    _customInput->setHint(texts::addCustomType(l10n));
    auto *entryRow = new QHBoxLayout(_entry);
    entryRow->setContentsMargins(0, 0, 0, 0);
    entryRow->addWidget(_customInput, 1);
    auto *confirm = new ui::IconButton(u"check"_s);
    confirm->setObjectName(u"dealerTypeCustomConfirm"_s);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"dealerTypeCustomClose"_s);
    entryRow->addWidget(confirm);
    entryRow->addWidget(close);
    layout->addWidget(_entry);
    connect(_customInput, &ui::TextField::returnPressed, this, &DealerTypeSelector::submitCustom);
    connect(confirm, &ui::IconButton::clicked, this, &DealerTypeSelector::submitCustom);
    connect(close, &ui::IconButton::clicked, this, &DealerTypeSelector::stopEditing);
    render();
}

void DealerTypeSelector::setValue(std::optional<DealerType> type, std::optional<QString> custom)
{
    _type = type;
    // An empty label counts as none; kept, it would uncheck the type chips and show a blank one.
    // An open input stays open, as _editing is not touched.
    _custom = custom && !custom->isEmpty() ? custom : std::nullopt;
    render();
}

void DealerTypeSelector::render()
{
    while (QLayoutItem *item = _chips->takeAt(0)) {
        // Deferred, because render() can run inside the click of one of these chips.
        if (QWidget *chip = item->widget())
            chip->deleteLater();
        delete item;
    }
    for (const auto &entry : kDealerTypeNames) {
        const DealerType type = entry.value;
        auto *chip = new ui::Chip(dealerTypeLabel(_l10n, type), ui::Chip::Kind::Choice);
        chip->setObjectName(u"dealerType_"_s + QString::fromLatin1(entry.wire));
        chip->setCheckable(true);
        // A custom label wins over the type: with Other and a label both set, no type chip is
        // checked.
        const bool selected = _type == type && !_custom;
        chip->setChecked(selected);
        // A click on the selected chip takes the choice back: with Designer shown, clicking
        // Designer reports none, clicking Dealer reports Dealer.
        connect(chip, &ui::Chip::clicked, this, [this, type, selected] {
            _callbacks.onType(selected ? std::nullopt : std::optional(type));
        });
        _chips->addWidget(chip);
    }
    if (_custom) {
        auto *chip = new ui::Chip(*_custom, ui::Chip::Kind::Input);
        chip->setObjectName(u"dealerTypeCustomChip"_s);
        connect(
            chip, &ui::Chip::deleteRequested, this, [this] { _callbacks.onCustom(std::nullopt); });
        _chips->addWidget(chip);
    } else if (!_editing) {
        // Offered only with no custom label and no open input, so a second label cannot be started
        // from here.
        auto *add = new ui::Chip(texts::addCustomType(_l10n), ui::Chip::Kind::Action);
        add->setObjectName(u"dealerTypeAddCustom"_s);
        add->setIconName(u"add"_s);
        connect(add, &ui::Chip::clicked, this, [this] {
            _editing = true;
            // Makes the input visible before it is given the focus, which a hidden widget cannot
            // take.
            render();
            _customInput->setFocus();
        });
        _chips->addWidget(add);
    }
    _entry->setVisible(_editing);
}

void DealerTypeSelector::submitCustom()
{
    // Read before stopEditing(), which empties the input. Blank text just closes it and reports
    // nothing.
    const QString label = _customInput->text().trimmed();
    stopEditing();
    if (!label.isEmpty())
        _callbacks.onCustom(label);
}

void DealerTypeSelector::stopEditing()
{
    // Cleared first, since render() reads it to hide the input.
    _editing = false;
    _customInput->setText({});
    render();
}
