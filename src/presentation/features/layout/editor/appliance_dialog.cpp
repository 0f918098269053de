/*
 * Asks for the kind and width of an appliance and hands them to the caller's function, which tries
 * to place it. A kind chip sets _kind and refills the size chips through showSizes(); a size chip
 * sets _size and clears the typed width; showChoice() then derives every tick from those values.
 * add() prefers the typed width, takes the depth from _size, and accepts the dialog once the
 * function returns a drawing, which ask() gives back.
 */
#include "presentation/features/layout/editor/appliance_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_wall_features.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/appliance_sizes.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *applianceGroupTitle(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    return label;
}

// A kind without a spec or without sizes gives 0 by 0 instead of reading the first element of an
// empty list.
std::pair<double, double> firstApplianceSize(const QString &kind)
{
    const layout::ApplianceSpec *spec = layout::applianceSpecOf(kind);
    const QList<std::pair<double, double>> sizes
        = spec ? spec->sizesIn() : QList<std::pair<double, double>> {};
    return sizes.isEmpty() ? std::pair(0.0, 0.0) : sizes.first();
}

} // namespace

// The initialisers run in the order the members are declared: _size is worked out from _kind, so
// _kind has to stay declared before it.
ApplianceDialog::ApplianceDialog(AddAppliance add, QWidget *parent)
    : ui::Dialog(texts::wfAddAppliance(pageTexts(parent)), parent)
    , _add(std::move(add))
    , _kind(u"range"_s)
    , _size(firstApplianceSize(_kind))
    , _sizes(new QWidget)
    , _customWidth(new ui::TextField(texts::wfCustom(pageTexts(parent))))
    , _error(new QLabel)
{
    setObjectName(u"layoutApplianceDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    addKinds(texts::wfKitchen(l10n), false);
    addKinds(texts::wfBathroom(l10n), true);
    contentLayout()->addWidget(applianceGroupTitle(texts::wfWidth(l10n)));
    // The layout installs itself on _sizes, which then owns it; showSizes() reaches it through
    // _sizes->layout().
    new ui::FlowLayout(_sizes, ui::theme().spacing.xs);
    contentLayout()->addWidget(_sizes);
    _customWidth->setObjectName(u"layoutApplianceCustomWidth"_s);
    contentLayout()->addWidget(_customWidth);
    connect(_customWidth, &ui::TextField::textChanged, this, &ApplianceDialog::showChoice);
    connect(_customWidth, &ui::TextField::returnPressed, this, &ApplianceDialog::add);
    _error->setObjectName(u"layoutApplianceError"_s);
    _error->setWordWrap(true);
    _error->setTextFormat(Qt::PlainText);
    _error->hide();
    contentLayout()->addWidget(_error);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutApplianceCancel"_s);
    // Given no result code, unlike Cancel: add() decides whether the dialog closes, so a failed
    // try can leave it open.
    ui::Button *addButton = addAction(texts::wfAddAppliance(l10n), ActionRole::Primary);
    addButton->setObjectName(u"layoutApplianceAdd"_s);
    connect(addButton, &ui::Button::clicked, this, &ApplianceDialog::add);
    showSizes();
}

// Called once for each group. Both calls append to the same _kindChips, which lets showChoice()
// keep a single kind ticked across the two groups.
void ApplianceDialog::addKinds(const QString &title, bool bathroom)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    contentLayout()->addWidget(applianceGroupTitle(title));
    auto *kinds = new QWidget;
    new ui::FlowLayout(kinds, ui::theme().spacing.xs);
    for (const layout::ApplianceSpec &spec : layout::applianceSpecs()) {
        if (isBathroomAppliance(spec.key) != bathroom)
            continue;
        auto *chip
            = new ui::Chip(texts::wfAppliance(l10n, spec.key), ui::Chip::Kind::Choice, kinds);
        chip->setObjectName(u"layoutApplianceType-"_s + spec.key);
        chip->setProperty("applianceKind", spec.key);
        kinds->layout()->addWidget(chip);
        connect(chip, &ui::Chip::clicked, this, [this, key = spec.key] { chooseKind(key); });
        _kindChips.append(chip);
    }
    contentLayout()->addWidget(kinds);
}

// Falls back to the first size of the new kind, as the old size may not exist for it. A typed
// width stays in the field and still takes precedence.
void ApplianceDialog::chooseKind(const QString &kind)
{
    _kind = kind;
    _size = firstApplianceSize(kind);
    showSizes();
}

void ApplianceDialog::showSizes()
{
    const AppLocalizations l10n = pageTexts(this);
    deleteLayoutItems(_sizes->layout());
    // Cleared together with the chips it points to, because showChoice() walks this list and would
    // otherwise follow pointers to deleted widgets.
    _sizeChips.clear();
    const layout::ApplianceSpec *spec = layout::applianceSpecOf(_kind);
    for (const std::pair<double, double> &size : spec->sizesIn()) {
        auto *chip = new ui::Chip(applianceSizeLabel(l10n, _kind, size.first, size.second),
            ui::Chip::Kind::Choice, _sizes);
        chip->setObjectName(
            u"layoutApplianceSize-"_s + applianceSizeName(_kind, size.first, size.second));
        _sizes->layout()->addWidget(chip);
        _sizeChips.append(chip);
        connect(chip, &ui::Chip::clicked, this, [this, size] {
            _size = size;
            _customWidth->setText(QString());
            // Needed for a field that was already empty, where clearing it changes no text and so
            // gives no signal to update the ticks.
            showChoice();
        });
    }
    showChoice();
}

void ApplianceDialog::showChoice()
{
    for (ui::Chip *chip : std::as_const(_kindChips))
        chip->setChecked(chip->property("applianceKind").toString() == _kind);
    const bool typed = !_customWidth->text().trimmed().isEmpty();
    // Chips are matched by object name, so this must be built just as in showSizes(). For a kind
    // with one depth, a width of 30 gives "layoutApplianceSize-30".
    const QString chosen
        = u"layoutApplianceSize-"_s + applianceSizeName(_kind, _size.first, _size.second);
    for (ui::Chip *chip : std::as_const(_sizeChips))
        chip->setChecked(!typed && chip->objectName() == chosen);
}

void ApplianceDialog::showError(const QString &text)
{
    _error->setText(text);
    setTextColor(_error, readableAccent(ui::theme().colors.error));
    _error->show();
}

void ApplianceDialog::add()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QString typed = _customWidth->text().trimmed();
    // A blank field means the chosen size's width; text that cannot be read gives no value and
    // ends in the error below.
    const std::optional<double> width
        = typed.isEmpty() ? std::optional(_size.first) : layout::parseInches(typed, units);
    if (!width) {
        showError(units.metric ? texts::layBadLengthMetric(l10n) : texts::layBadLength(l10n));
        return;
    }
    // Only the width can be typed. With a chosen size of 30 by 25 and a typed width of 31 inches,
    // this asks for 31 by 25.
    _result = _add(_kind, *width, _size.second);
    if (!_result) {
        showError(texts::wfNoRoom(l10n));
        return;
    }
    accept();
}

// Blocks until the dialog closes. After a cancel the result is still empty, since add() accepts
// the dialog as soon as it holds a drawing.
std::optional<layout::LayoutDocument> ApplianceDialog::ask(QWidget *parent, AddAppliance add)
{
    ApplianceDialog dialog(std::move(add), parent);
    dialog.exec();
    return dialog.result();
}
