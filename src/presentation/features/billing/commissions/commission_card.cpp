/*
 * Draws one commission as an outlined card and reports a tap on it. The constructor fills the card
 * from top to bottom: recipient with icon and status badge, then amount and date, then any balance
 * still owed. The values are read once, so a changed commission needs a new card. The only later
 * activity is mouseReleaseEvent, which emits opened().
 */
#include "presentation/features/billing/commissions/commission_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/commission_looks.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace commissioncard {
namespace {

constexpr int kIconSize = 20;

// Plain text format shows any markup in a value literally. The label gets its parent from the
// layout it is added to.
QLabel *plain(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

} // namespace
} // namespace commissioncard

CommissionCard::CommissionCard(const AppLocalizations &l10n, const CommissionPayable &commission,
    const CommissionFormats &formats, QWidget *parent)
    : QWidget(parent)
{
    using namespace commissioncard;
    setObjectName(u"commissionCard"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.xs);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(theme.spacing.sm);
    auto *icon = new QLabel;
    keepAccentIcon(icon, recipientIconName(commission), kIconSize, theme.colors.onSurfaceVariant);
    heading->addWidget(icon);
    QLabel *name = styledLabel(commission.recipientName, theme.text.titleSmall.withWeight(600));
    name->setObjectName(u"commissionCardRecipient"_s);
    name->setTextFormat(Qt::PlainText);
    // The stretch gives the name the spare width, which pushes the status badge to the far edge.
    heading->addWidget(name, 1);
    heading->addWidget(commissionStatusBadge(commission, l10n));
    column->addLayout(heading);

    auto *amounts = new QHBoxLayout;
    QLabel *amount = plain(
        texts::commissionAmount(l10n) + u": "_s + formats.amount(commission.commissionAmount),
        u"commissionCardAmount"_s);
    QFont bold = amount->font();
    bold.setWeight(QFont::DemiBold);
    amount->setFont(bold);
    amounts->addWidget(amount, 1);
    // A commission without a creation date gets no date label, and the amount takes the whole row.
    if (commission.createdAt) {
        QLabel *day = plain(formats.date(commission.createdAt), u"commissionCardDate"_s);
        keepMutedText(day);
        amounts->addWidget(day);
    }
    column->addLayout(amounts);
    // The line appears only for money still owed: a balance of 40 shows it, a balance of 0 does
    // not, and neither does 40 on a cancelled commission.
    if (commission.balanceDue > 0 && commission.status != CommissionPayableStatus::Cancelled) {
        QLabel *owed
            = plain(texts::balanceDue(l10n) + u": "_s + formats.amount(commission.balanceDue),
                u"commissionCardBalance"_s);
        keepAccentText(owed, argb(fixedcolors::kUmber));
        column->addWidget(owed);
    }
}

void CommissionCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The button is noted first, so nothing has to be read from the event after the base handler
    // has had it.
    const bool left = event->button() == Qt::LeftButton;
    QWidget::mouseReleaseEvent(event);
    // Last: what the tap opens may rebuild the list, this card with it.
    if (left)
        emit opened();
}
