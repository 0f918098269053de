/*
 * Builds a bottom sheet for one commission: a title, labelled rows and a column of buttons, all
 * inside a scroll area. The constructor keeps the commission and the formats as members, then
 * fills the layout once through `addRows` and `addButtons`. `commissionSheetButtons` decides which
 * buttons exist, and a click on one goes to `choose`, which closes the sheet and then emits a
 * signal. Marking as paid first runs the payment dialog, and the body it gives travels with
 * `paymentConfirmed`. The sheet sends no request itself, so its owner has to connect both signals.
 */
#include "presentation/features/billing/commissions/commission_details_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/detail_row.h"
#include "presentation/features/billing/commissions/commission_payment_dialog.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace commissiondetailssheet {
namespace {

// Fractions for the base sheet: it starts at 0.6 and can be dragged between 0.4 and 0.9, so the
// start has to stay within the two bounds.
constexpr qreal kSheetShare = 0.6;
constexpr qreal kSheetSmallest = 0.4;
constexpr qreal kSheetLargest = 0.9;

} // namespace
} // namespace commissiondetailssheet

CommissionDetailsSheet::CommissionDetailsSheet(
    CommissionPayable commission, CommissionFormats formats, bool mayManage, QWidget *parent)
    : ui::BottomSheet(parent)
    , _commission(std::move(commission))
    , _formats(std::move(formats))
{
    using namespace commissiondetailssheet;
    setObjectName(u"commissionDetailsSheet"_s);
    setHeightFraction(kSheetShare);
    setDragRange(kSheetSmallest, kSheetLargest);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.lg);
    layout->setSpacing(theme.spacing.sm);
    QLabel *title = styledLabel(_commission.recipientName, theme.text.titleLarge.withWeight(600));
    title->setObjectName(u"commissionDetailsTitle"_s);
    // The name is data and is shown literally. With automatic format detection a name such as
    // "<b>A</b>" would be drawn as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    layout->addWidget(title);
    addRows(layout);
    addButtons(layout, mayManage);
    // Takes up the spare height, so the rows and buttons stay together at the top when the sheet
    // is taller than they are.
    layout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area; the wrapped title and the expanding
    // buttons rely on this.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    contentLayout()->addWidget(scroll);
}

void CommissionDetailsSheet::addRows(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const auto add = [layout](const QString &label, const QString &value, const char *name) {
        auto *row = new DetailRow(label, value);
        row->setObjectName(QString::fromLatin1(name));
        layout->addWidget(row);
    };
    add(texts::commissionType(l10n), commissionKindLabel(_commission.commissionType, l10n),
        "commissionDetailType");
    add(texts::commissionRateType(l10n), commissionRateLabel(_commission.commissionRateType, l10n),
        "commissionDetailRate");
    // The percentage, the fixed amount and the notes get a row only where a value is present. The
    // test is for presence, not for the number, so a percentage of 0 is still listed.
    if (_commission.commissionPercentage)
        add(texts::commissionPercentage(l10n),
            commissionPercentText(*_commission.commissionPercentage), "commissionDetailPercentage");
    if (_commission.commissionFixedAmount)
        add(texts::commissionFixedAmount(l10n), _formats.amount(*_commission.commissionFixedAmount),
            "commissionDetailFixed");
    // These go through `amount`, so they read "***" while money is hidden; the percentage above
    // stays readable.
    add(texts::baseAmount(l10n), _formats.amount(_commission.baseAmount), "commissionDetailBase");
    add(texts::commissionAmount(l10n), _formats.amount(_commission.commissionAmount),
        "commissionDetailAmount");
    add(texts::commissionPaid(l10n), _formats.amount(_commission.amountPaid),
        "commissionDetailPaid");
    add(texts::balanceDue(l10n), _formats.amount(_commission.balanceDue),
        "commissionDetailBalance");
    if (_commission.notes)
        add(texts::notes(l10n), *_commission.notes, "commissionDetailNotes");
}

void CommissionDetailsSheet::addButtons(QVBoxLayout *layout, bool mayManage)
{
    using B = CommissionSheetButton;
    using V = ui::Button::Variant;
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QColor red = argb(fixedcolors::kRed500);
    // The buttons stand in the order of the list. An empty list, as for a user without the right,
    // leaves the sheet with its rows only.
    for (const B button : commissionSheetButtons(_commission.status, mayManage)) {
        // The switch has a case for each enumerator, so `shown` is set before it is used below. A
        // new enumerator needs its own case here, or the pointer would still be null there.
        ui::Button *shown = nullptr;
        switch (button) {
        case B::approve:
            shown = new ui::Button(texts::approveCommission(l10n), V::Filled);
            shown->setIconName(u"check"_s);
            shown->setObjectName(u"commissionApprove"_s);
            break;
        case B::markPaid:
            shown = new ui::Button(texts::markCommissionPaid(l10n), V::Filled);
            shown->setIconName(u"payment"_s);
            shown->setObjectName(u"commissionMarkPaid"_s);
            break;
        case B::cancel:
            shown = new ui::Button(texts::cancelCommission(l10n), V::Outlined);
            shown->setIconName(u"cancel"_s);
            shown->setDestructive(true);
            shown->setObjectName(u"commissionCancel"_s);
            break;
        // Both delete buttons carry the same object name. It stays unique within a sheet because
        // no status offers the two together.
        case B::deleteFilled:
            shown = new ui::Button(texts::deleteCommission(l10n), V::Filled);
            shown->setIconName(u"delete_forever"_s);
            shown->setContainerColor(red);
            shown->setObjectName(u"commissionDelete"_s);
            break;
        case B::deleteOutlined:
            shown = new ui::Button(texts::deleteCommission(l10n), V::Outlined);
            shown->setIconName(u"delete"_s);
            shown->setDestructive(true);
            shown->setObjectName(u"commissionDelete"_s);
            break;
        }
        shown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // `button` is captured by value, since the loop variable is gone by the time of a click.
        connect(shown, &ui::Button::clicked, this, [this, button] { choose(button); });
        layout->addWidget(shown);
    }
}

void CommissionDetailsSheet::choose(CommissionSheetButton button)
{
    if (button != CommissionSheetButton::markPaid) {
        // Closing comes first, so that a confirmation or message shown by the listener does not
        // compete with the sheet. The report deletes the sheet with `deleteLater` once it has
        // finished, so the object still exists for the emit.
        close();
        emit actionChosen(button);
        return;
    }
    QPointer<CommissionDetailsSheet> self(this);
    CommissionPaymentDialog dialog(_commission, _formats, this);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (!self || !confirmed)
        return;
    // The body is read from the dialog's fields while the sheet is still open, then sent once it
    // is closed. Cancelling the dialog returns earlier and leaves the sheet open for another
    // choice.
    const nlohmann::ordered_json payment = dialog.payment();
    close();
    emit paymentConfirmed(payment);
}
