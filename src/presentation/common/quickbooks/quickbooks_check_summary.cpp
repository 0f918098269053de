/*
 * Lays out the summary line of a check from the look qbSummaryLook returns, with the time of the
 * check and a button that calls back to the owner. The widget neither runs the check nor follows
 * its progress: result and `checking` are read once, in the constructor, so a new state needs a
 * new widget.
 */
#include "presentation/common/quickbooks/quickbooks_check_summary.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSummaryIcon = 16;

} // namespace

QbCheckSummary::QbCheckSummary(const std::optional<QbReconciliation> &reconciliation,
    std::function<void()> check, bool checking, QWidget *parent)
    : QWidget(parent)
    , _check(std::move(check))
{
    setObjectName(u"qbCheckSummary"_s);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QbSummaryLook> look = qbSummaryLook(l10n, reconciliation);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    // Hidden explicitly, so showing the parent does not bring it back and a layout leaves it no
    // room. The check button is not built in this case either.
    if (!look) {
        hide();
        return;
    }
    const QColor tone = qbToneColor(look->tone);
    // The neutral tone of an unreachable QuickBooks has no colour of its own, so icon and text
    // fall back to the muted ones.
    const QColor iconColor
        = tone.isValid() ? readableAccent(tone) : ui::theme().colors.onSurfaceVariant;
    auto *icon = new QLabel;
    icon->setPixmap(
        ui::icon(look->iconName, iconColor, kSummaryIcon).pixmap(kSummaryIcon, kSummaryIcon));
    row->addWidget(icon);
    auto *text = new QLabel(look->text);
    text->setObjectName(u"qbCheckSummaryText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setWeight(look->bold ? QFont::DemiBold : QFont::Normal);
    text->setFont(font);
    if (tone.isValid())
        keepAccentText(text, tone);
    else
        keepMutedText(text);
    row->addWidget(text, 1);
    // `reconciliation` surely holds a value here, as qbSummaryLook gives no look without one.
    if (reconciliation->checkedAt) {
        auto *at = new QLabel(texts::qbRecCheckedAt(l10n,
            paymentDateText(l10n, u"Hm"_s, reconciliation->checkedAt->toLocal().toQDateTime())));
        at->setObjectName(u"qbCheckedAt"_s);
        at->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(at);
        row->addWidget(at);
    }
    auto *again = new ui::Button(texts::qbRecCheckQuickBooks(l10n), ui::Button::Variant::Text);
    again->setObjectName(u"qbCheckAgain"_s);
    again->setIconName(checking ? u"hourglass_top"_s : u"refresh"_s);
    again->setEnabled(!checking);
    connect(again, &ui::Button::clicked, this, [this] {
        // Calling an empty std::function would throw, so an owner may pass none.
        if (_check)
            _check();
    });
    row->addWidget(again);
}
