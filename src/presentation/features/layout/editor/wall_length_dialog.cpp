/*
 * Asks for a wall's length and reports it, a wish to remove the wall, or neither. One way out goes
 * through accept(), which parses the text and stores the length before closing; the other is the
 * delete button, which closes with a result code of its own that is turned into the answer
 * afterwards. Cancelling touches no part of the answer, so it stays empty.
 */
#include "presentation/features/layout/editor/wall_length_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_editor.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Must differ from QDialog's own codes, 0 for rejected and 1 for accepted, or cancelling or saving
// would read as a removal.
constexpr int kRemoveWall = 3;

QString titleFor(const AppLocalizations &l10n, std::optional<double> lengthIn)
{
    return lengthIn ? texts::layEditWall(l10n) : texts::layAddWall(l10n);
}

} // namespace

WallLengthDialog::WallLengthDialog(std::optional<double> lengthIn, QWidget *parent)
    : ui::Dialog(titleFor(pageTexts(parent), lengthIn), parent)
    , _field(new ui::TextField(texts::layWallLength(pageTexts(parent))))
{
    setObjectName(u"layoutWallDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    _field->setObjectName(u"layoutWallLength"_s);
    _field->setHelperText(
        units.metric ? texts::layWallLengthHintMetric(l10n) : texts::layWallLengthHint(l10n));
    if (lengthIn)
        _field->setText(layout::formatInches(*lengthIn, true, units));
    contentLayout()->addWidget(_field);
    // A new wall has nothing to delete, so the button appears only with a given length.
    if (lengthIn) {
        ui::Button *remove
            = addAction(texts::delete_(l10n), ActionRole::DestructiveSecondary, kRemoveWall);
        remove->setObjectName(u"layoutWallDelete"_s);
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutWallCancel"_s);
    ui::Button *save = addAction(texts::save(l10n), ActionRole::Primary);
    save->setObjectName(u"layoutWallSave"_s);
    connect(save, &ui::Button::clicked, this, &WallLengthDialog::accept);
    connect(_field, &ui::TextField::returnPressed, this, &WallLengthDialog::accept);
    // Deleting does not pass through accept(), so a half-typed length cannot block it and lengthIn
    // stays empty.
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == kRemoveWall)
            _answer.remove = true;
    });
    _field->lineEdit()->setFocus();
}

// Reached from the save button and the Return key alike. The base accept() runs only after the
// text has parsed.
void WallLengthDialog::accept()
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const std::optional<double> inches = layout::parseInches(_field->text(), units);
    if (!inches) {
        const AppLocalizations l10n = pageTexts(this);
        _field->setErrorText(
            units.metric ? texts::layBadLengthMetric(l10n) : texts::layBadLength(l10n));
        return;
    }
    _answer.lengthIn = inches;
    ui::Dialog::accept();
}

WallDialogAnswer WallLengthDialog::ask(QWidget *parent, std::optional<double> lengthIn)
{
    WallLengthDialog dialog(lengthIn, parent);
    dialog.exec();
    return dialog.answer();
}
