/*
 * Keeps the button in step with the drawing: each setter stores its value and then runs follow(),
 * which shows the button only while it is offered and the measured takeoff holds a counter piece.
 * A click hands the dialog a copy of the inputs as they are at that moment.
 */
#include "presentation/features/layout/shop/countertop_sheet_button.h"

#include "features/layout/shop/layout_takeoff.h"
#include "l10n/page_texts.h"
#include "l10n/texts/countertop_sheet.h"
#include "ui/buttons/button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CountertopSheetButton::CountertopSheetButton(
    state::Container &scope, CountertopSheetInputs inputs, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _inputs(std::move(inputs))
    , _button(new ui::Button(texts::ctsTitle(pageTexts(parent)), ui::Button::Variant::Outlined))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _button->setObjectName(u"layout-countertop-sheet"_s);
    _button->setIconName(u"countertops"_s);
    layout->addWidget(_button);
    // Over the window: the editor replaces this button when its catalogue changes.
    connect(_button, &QAbstractButton::clicked, this,
        [this] { CountertopSheetDialog::ask(_scope, _inputs, window()); });
    follow();
}

void CountertopSheetButton::setDocument(layout::LayoutDocument doc)
{
    _inputs.doc = std::move(doc);
    follow();
}

void CountertopSheetButton::setOffered(bool offered)
{
    _offered = offered;
    follow();
}

void CountertopSheetButton::follow()
{
    // While the button is not offered, && stops at its left side and the takeoff is not measured.
    setVisible(
        _offered && !layout::measureTakeoff(_inputs.doc, _inputs.skuById).counter.pieces.isEmpty());
}
