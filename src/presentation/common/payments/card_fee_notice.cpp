/*
 * Builds the muted line with a card icon that announces the company's card fee, and formats the
 * fee's rate for it. The constructor subscribes to companyCardFeeDefaultProvider and hands the
 * values it delivers to render(), which sets both visibility and wording. text() reads the two
 * back together.
 */
#include "presentation/common/payments/card_fee_notice.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/widgets.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFeeIconSize = 16;

} // namespace

QString cardFeeRateText(double rate)
{
    // Whole rates are printed as integers because the 'g' format may choose an exponent, such as
    // 1e+01 for 10. Other rates take the shortest digits that read back as the same double, so
    // 2.99 stays 2.99.
    if (rate == std::trunc(rate))
        return QString::number(qint64(rate));
    return QString::number(rate, 'g', QLocale::FloatingPointShortest);
}

CardFeeNotice::CardFeeNotice(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _text(new QLabel(this))
{
    setObjectName(u"cardFeeNotice"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    auto *icon = new QLabel(this);
    icon->setPixmap(ui::icon(u"credit_card"_s, ui::theme().colors.onSurfaceVariant, kFeeIconSize)
                        .pixmap(kFeeIconSize, kFeeIconSize));
    row->addWidget(icon, 0, Qt::AlignTop);
    _text->setWordWrap(true);
    QFont font = _text->font();
    font.setPixelSize(12);
    _text->setFont(font);
    keepMutedText(_text);
    row->addWidget(_text, 1);
    _subscription = state::watch(scope, companyCardFeeDefaultProvider, this,
        [this](const std::optional<CardFeeDefault> &fee) { render(fee); });
}

QString CardFeeNotice::text() const
{
    // isHidden() asks about the notice's own state, so the text is given even while the window
    // around it is not on screen.
    return isHidden() ? QString() : _text->text();
}

void CardFeeNotice::render(const std::optional<CardFeeDefault> &fee)
{
    // No value and a switched-off fee are treated alike. The label then keeps its former text,
    // which text() masks.
    const bool shown = fee && fee->enabled;
    setVisible(shown);
    if (!shown)
        return;
    const AppLocalizations l10n = AppLocalizations::of(this);
    _text->setText(texts::cardFeeWillApply(l10n, cardFeeRateText(fee->rate)) + u" ("_s
        + texts::companyDefaultLabel(l10n) + u')');
}
