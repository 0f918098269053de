/*
 * Builds a pair of buttons around one payment link that is resolved in the constructor and never
 * changes afterwards. Each resize chooses between a row and a column by comparing the new width
 * with the room both labels need. Copying and opening both work from the stored link and do
 * nothing when it is empty.
 */
#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"

#include "core/utils/portal_url_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/clipboard_helper.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSideBySideFrom = 400;

} // namespace

QuoteDepositPaymentLinkActions::QuoteDepositPaymentLinkActions(
    const QString &quoteId, const std::optional<QString> &paymentUrl, QWidget *parent)
    : QWidget(parent)
    , _link(buildQuoteDepositPaymentUrl(paymentUrl))
    , _layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    Q_UNUSED(quoteId);
    setObjectName(u"quoteDepositPaymentLinkActions"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    _copy
        = new ui::Button(texts::copyDepositPaymentLink(l10n), ui::Button::Variant::Outlined, this);
    _copy->setObjectName(u"copyDepositPaymentLink"_s);
    _copy->setIconName(u"link"_s);
    _open = new ui::Button(texts::openDepositPaymentLink(l10n), ui::Button::Variant::Filled, this);
    _open->setObjectName(u"openDepositPaymentLink"_s);
    _open->setIconName(u"open_in_new"_s);
    for (ui::Button *button : { _copy, _open }) {
        button->setEnabled(!_link.isEmpty());
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        _layout->addWidget(button, 1);
    }
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    // The pair asks no more room than one button: stacked, it fits wherever one does, so that a
    // language with long labels never widens the page.
    _layout->setSizeConstraint(QLayout::SetNoConstraint);
    // With no size constraint from the layout, the minimum must be set by hand. For label hints of
    // 150 and 180 it is 180, the wider button alone.
    setMinimumWidth(std::max(_copy->minimumSizeHint().width(), _open->minimumSizeHint().width()));
    connect(_copy, &ui::Button::clicked, this, &QuoteDepositPaymentLinkActions::copyLink);
    connect(_open, &ui::Button::clicked, this, &QuoteDepositPaymentLinkActions::openLink);
}

// The layout's direction is the only record of the arrangement, so no separate flag can drift from
// it. Before the first resize it reads as side by side.
bool QuoteDepositPaymentLinkActions::isStacked() const
{
    return _layout->direction() == QBoxLayout::TopToBottom;
}

void QuoteDepositPaymentLinkActions::resizeEvent(QResizeEvent *event)
{
    // Side by side from 400 on, while both labels fit there whole.
    const int width = event->size().width();
    // Hints of 190 and 220 with a spacing of 8 need 418, so a width of 410 stacks the buttons
    // although it is past 400. Hints of 150 and 160 need only 318, yet 390 still stacks them.
    const int pair
        = _copy->minimumSizeHint().width() + _layout->spacing() + _open->minimumSizeHint().width();
    _layout->setDirection(width >= kSideBySideFrom && width >= pair ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
    QWidget::resizeEvent(event);
}

void QuoteDepositPaymentLinkActions::copyLink()
{
    if (_link.isEmpty())
        return;
    const AppLocalizations l10n = AppLocalizations::of(this);
    ClipboardHelper::copy(this, l10n, _link, { .message = texts::linkCopied(l10n), .action = {} });
}

void QuoteDepositPaymentLinkActions::openLink()
{
    // Only web addresses reach the browser; the helper gives nothing else.
    const QUrl url(_link);
    // An empty link has an empty scheme and so opens nothing. QUrl stores schemes in lower case,
    // so an upper-case one matches as well.
    if (url.scheme() == u"http" || url.scheme() == u"https")
        QDesktopServices::openUrl(url);
}
