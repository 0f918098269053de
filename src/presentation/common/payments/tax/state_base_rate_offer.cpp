/*
 * Shows the offered state rate as a card and turns a press into an apply request. The subscription
 * feeds showOffer, which stores the offer and decides whether the card is visible; apply works
 * from that stored offer. The busy flag links the two, since an offer can arrive while a request
 * is still running.
 */
#include "presentation/common/payments/tax/state_base_rate_offer.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/payments/tax/state_base_offer_holder.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The rate in the reader's own decimals, with grouping and at most three decimals.
QString rateText(const QLocale &locale, double percentage)
{
    // Rounding comes first because the shortest format prints every digit the number needs: 8.8754
    // becomes 8875.4, then 8875, and shows as 8.875, while 7.0 shows as 7 without trailing zeros.
    return locale.toString(
        std::round(percentage * 1000) / 1000, 'f', QLocale::FloatingPointShortest);
}

} // namespace

StateBaseRateOffer::StateBaseRateOffer(
    state::Container &scope, std::function<void()> applied, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _applied(std::move(applied))
{
    setObjectName(u"state-base-rate-offer"_s);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined, this);
    _title = plainTextLabel(card, "state-base-rate-title", theme.text.titleSmall);
    _title->setWordWrap(true);
    _explain = plainTextLabel(card, "state-base-rate-explain", theme.text.bodySmall);
    _explain->setWordWrap(true);
    keepMutedText(_explain);
    _use = new ui::Button(QString(), ui::Button::Variant::Tonal, card);
    _use->setObjectName(u"state-base-rate-use"_s);
    card->contentLayout()->setSpacing(theme.spacing.sm);
    card->contentLayout()->addWidget(_title);
    card->contentLayout()->addWidget(_explain);
    card->contentLayout()->addWidget(_use, 0, Qt::AlignLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(card);
    connect(_use, &ui::Button::clicked, this, &StateBaseRateOffer::apply);
    // Hidden before listening starts, so the empty title and button never show ahead of the first
    // usable offer.
    hide();
    _watch = _scope.listen(
        stateBaseOfferProvider,
        [this](const auto &, const state::AsyncValue<std::optional<StateBaseOffer>> &next) {
            // A failed or pending read shows nothing; a reload keeps what showed until it ends.
            if (next.hasError())
                showOffer(std::nullopt);
            else if (!next.isLoading() && next.hasValue())
                showOffer(next.value());
        },
        true);
}

void StateBaseRateOffer::showOffer(const std::optional<StateBaseOffer> &offer)
{
    _offer = offer;
    // A tax rate id means that the company already has this rate, so there is nothing left to
    // offer.
    if (!offer || offer->taxRateId) {
        hide();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const QLocale locale(l10n.languageCode());
    _title->setText(
        texts::stateBaseRateTitle(l10n, offer->stateName, rateText(locale, offer->taxPercentage)));
    // A rate of exactly zero is still offered, but with a text of its own that names the state.
    _explain->setText(offer->taxPercentage == 0
            ? texts::stateBaseRateNoStatewide(l10n, offer->stateName)
            : texts::stateBaseRateExplain(l10n));
    _use->setText(texts::stateBaseRateUse(l10n, offer->stateName));
    // An offer reloaded during an apply must not enable the button again, or a second request
    // could start.
    _use->setEnabled(!_busy);
    show();
}

void StateBaseRateOffer::apply()
{
    if (_busy || !_offer)
        return;
    _busy = true;
    _use->setEnabled(false);
    const auto rates = _scope.notifier(stateBaseRateManagerProvider);
    // Copied now, because a reload may replace or clear the stored offer while the request runs.
    const QString companyId = _offer->companyId;
    // The card may be destroyed before the request ends; the guarded pointer then reads as null
    // and the callbacks leave its members alone.
    QPointer self(this);
    const auto settle = [self] {
        if (!self)
            return;
        self->_busy = false;
        self->_use->setEnabled(true);
    };
    runAction(this, [rates, companyId]() { return rates->apply(companyId); },
        { .done =
                [self, settle] {
                    settle();
                    // The early return in settle leaves only settle itself, so the pointer is
                    // checked again here. The busy state is cleared first, so the callback finds
                    // the card ready for use.
                    if (self && self->_applied)
                        self->_applied();
                },
            .failed = [settle](std::exception_ptr) { settle(); } });
}
