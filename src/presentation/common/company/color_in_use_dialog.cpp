/*
 * Offers two ways to go on with a colour in use, each closing the dialog with its own result code,
 * which `answerOf` turns back into an action. The close button floats over the dialog's surface
 * outside any layout, so it is positioned by hand whenever the dialog is shown or resized.
 */
#include "presentation/common/company/color_in_use_dialog.h"

#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// Both codes must differ from each other and from `QDialog::Rejected` (0) and `QDialog::Accepted`
// (1), or a dismissed dialog could pass for an answer.
constexpr int kColorReplace = 11;
constexpr int kColorRemoveAnyway = 10;
constexpr int kCloseMargin = 8;

} // namespace

ColorInUseDialog::ColorInUseDialog(const AppLocalizations &l10n, QWidget *parent)
    : ui::Dialog(texts::removeCompanyColor(l10n), parent)
    , _close(new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, surface()))
{
    setObjectName(u"colorInUseDialog"_s);
    _close->setObjectName(u"colorInUseClose"_s);
    _close->setToolTip(texts::cancel(l10n));
    // Rejecting gives the result 0, which `answerOf` maps to no answer.
    connect(_close, &QAbstractButton::clicked, this, &QDialog::reject);
    setMessage(texts::colorInUseWarning(l10n));
    ui::Button *remove
        = addAction(texts::removeEvents(l10n), ActionRole::Secondary, kColorRemoveAnyway);
    remove->setObjectName(u"colorInUseRemove"_s);
    remove->setVariant(ui::Button::Variant::Text);
    remove->setContentColor(ui::theme().colors.error);
    addAction(texts::replace(l10n), ActionRole::Primary, kColorReplace)
        ->setObjectName(u"colorInUseReplace"_s);
}

std::optional<ColorRemoveAction> ColorInUseDialog::answerOf(int result)
{
    if (result == kColorReplace)
        return ColorRemoveAction::Replace;
    if (result == kColorRemoveAnyway)
        return ColorRemoveAction::RemoveAnyway;
    return std::nullopt;
}

void ColorInUseDialog::showEvent(QShowEvent *event)
{
    // The base class handles the event first, so the button is placed by the surface's width after
    // that.
    ui::Dialog::showEvent(event);
    placeClose();
}

void ColorInUseDialog::resizeEvent(QResizeEvent *event)
{
    ui::Dialog::resizeEvent(event);
    placeClose();
}

void ColorInUseDialog::placeClose()
{
    // On a surface 400 wide, a button of 40 by 40 lands at x = 400 - 40 - 8 = 352 and y = 8.
    const QSize size = _close->sizeHint();
    _close->setGeometry(surface()->width() - size.width() - kCloseMargin, kCloseMargin,
        size.width(), size.height());
    // Keeps the button above sibling widgets that would otherwise cover it and take its clicks.
    _close->raise();
}
