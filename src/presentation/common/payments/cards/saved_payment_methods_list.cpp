/*
 * Shows a client's saved cards and bank accounts as rows to pick from, or an empty, loading or
 * error view in their place. The constructor watches the client's methods, and each change
 * rebuilds the whole body through render(), which reads the current value again. A click does not
 * change the selection here: it hands the method to the picked callback, and the owner marks it
 * through setSelected(). Rows are thrown away on each render, so what must last, such as the
 * selected id, is kept in the list itself.
 */
#include "presentation/common/payments/cards/saved_payment_methods_list.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/theme/argb.h"
#include "core/theme/partner_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payments.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/payments/cards/qb_payment_methods_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The brand's own colour for a card's icon; the theme's primary for the others.
QColor brandColor(const std::optional<QString> &brand)
{
    // Lower-casing lets "VISA" and "Visa" match alike; an absent brand becomes empty text, matches
    // none of the names and gets the primary colour.
    const QString key = brand.value_or(QString()).toLower();
    if (key == u"visa"_s)
        return argb(partnercolors::kVisaStart);
    if (key == u"mastercard"_s)
        return argb(partnercolors::kMastercardRed);
    if (key == u"amex"_s || key == u"american express"_s)
        return argb(partnercolors::kAmexStart);
    if (key == u"discover"_s)
        return argb(partnercolors::kDiscoverOrange);
    return ui::theme().colors.primary;
}

QLabel *methodDetailLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Plain text keeps Qt from reading markup into the string; angle brackets are shown as they
    // stand.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    return label;
}

/// A row that picks its method when clicked anywhere.
class PickableRow : public QWidget {
public:
    explicit PickableRow(std::function<void()> pick)
        : _pick(std::move(pick))
    { }

protected:
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the rect check lets the user cancel by dragging off the row. The base class is still called
    // after _pick(), so the callback must not delete the row directly.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _pick();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _pick;
};

} // namespace

SavedPaymentMethodsList::SavedPaymentMethodsList(
    state::Scope &scope, QString clientId, Picked picked, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _picked(std::move(picked))
    , _body(new QVBoxLayout(this))
{
    setObjectName(u"savedPaymentMethodsList"_s);
    _body->setContentsMargins({});
    _body->setSpacing(0);
    // Without a client there is nothing to watch, and render() returns with the empty state before
    // it reads the provider for such an id.
    if (!_clientId.isEmpty())
        _methods = state::watch(
            scope, qbPaymentMethodsProvider(_clientId), this, [this](const auto &) { render(); });
    render();
}

void SavedPaymentMethodsList::setSelected(const std::optional<QbPaymentToken> &method)
{
    // The id changes at once, though the rows are redrawn later; several calls in one turn each
    // queue a render, and all of them draw the last id. No method clears the selection.
    _selectedId = method ? std::optional(method->id) : std::nullopt;
    // The row that was clicked is still handling its click: it goes on the next turn.
    QMetaObject::invokeMethod(this, &SavedPaymentMethodsList::render, Qt::QueuedConnection);
}

void SavedPaymentMethodsList::render()
{
    // The body is emptied first, because each branch below adds its view anew and would otherwise
    // stack it under the previous one.
    deleteLayoutItems(_body);
    const AppLocalizations l10n = pageTexts(this);
    const EmptyStateOptions none { .icon = u"credit_card_off"_s,
        .title = texts::noSavedPaymentMethods(l10n),
        .message = texts::addNewCardMessage(l10n) };
    if (_clientId.isEmpty()) {
        auto *empty = new EmptyState(none);
        empty->setObjectName(u"savedMethodsEmpty"_s);
        _body->addWidget(empty);
        return;
    }
    const auto methods = _scope.read(qbPaymentMethodsProvider(_clientId));
    // The order of the checks decides what is seen: an error comes before any value that is also
    // held, and the loader appears only when there is neither.
    if (methods.hasError()) {
        auto *failed = new ui::Card;
        failed->setObjectName(u"savedMethodsError"_s);
        failed->contentLayout()->addWidget(
            new IconView(u"error"_s, 48, ui::theme().colors.error), 0, Qt::AlignHCenter);
        QLabel *text = methodDetailLine(texts::errorLoadingPaymentMethods(l10n), QString());
        text->setAlignment(Qt::AlignCenter);
        failed->contentLayout()->addWidget(text);
        // Asking again cannot lift a refusal of the user's rights.
        if (!isRefusal(methods.error())) {
            auto *retry = new ui::Button(texts::tryAgain(l10n), ui::Button::Variant::Text);
            retry->setObjectName(u"savedMethodsRetry"_s);
            // The handler builds nothing itself; the new state comes back through the watch set up
            // in the constructor.
            connect(retry, &ui::Button::clicked, this,
                [this] { _scope.invalidate(qbPaymentMethodsProvider(_clientId)); });
            failed->contentLayout()->addWidget(retry, 0, Qt::AlignHCenter);
        }
        _body->addWidget(failed);
        return;
    }
    if (!methods.hasValue()) {
        _body->addWidget(new AppLoader(24), 0, Qt::AlignHCenter);
        return;
    }
    if (methods.value().isEmpty()) {
        auto *empty = new EmptyState(none);
        empty->setObjectName(u"savedMethodsEmpty"_s);
        _body->addWidget(empty);
        return;
    }
    auto *card = new ui::Card;
    card->setObjectName(u"savedMethodsCard"_s);
    card->contentLayout()->setSpacing(0);
    bool first = true;
    for (const QbPaymentToken &method : methods.value()) {
        // Only the first row is told so, which leaves out its top border: three rows get two
        // dividing lines.
        card->contentLayout()->addWidget(methodRow(method, first));
        first = false;
    }
    _body->addWidget(card);
}

// Builds one row from the method, the clock and the selected id. Both ways of picking, a click on
// the row and one on its radio button, end in the same callback and are both ignored when the
// method cannot be used.
QWidget *SavedPaymentMethodsList::methodRow(const QbPaymentToken &method, bool first)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const AppClock &clock = *_scope.read(appClockProvider);
    const bool usable = method.canBeUsed(clock);
    // With nothing selected the optional is empty and equals no id, so every row is drawn
    // unselected.
    const bool selected = _selectedId == method.id;
    // The method is captured by value, since the row outlives the loop's reference into the list
    // of methods.
    auto *row = new PickableRow([this, method, usable] {
        if (usable)
            _picked(method);
    });
    row->setObjectName(u"savedMethod_"_s + method.id);
    // Lets a plain widget paint the background and border given by its style sheet.
    row->setAttribute(Qt::WA_StyledBackground, true);
    QColor tint = theme.colors.primaryContainer;
    tint.setAlphaF(0.3F);
    // Only the row itself: its texts keep the card's ground.
    QString look;
    // HexArgb keeps the 0.3 alpha in the colour's name; the default format would drop it and give
    // a solid fill.
    if (selected)
        look += u"background-color: "_s + tint.name(QColor::HexArgb) + u';';
    if (!first)
        look += u"border-top: 1px solid "_s + theme.colors.outlineVariant.name() + u';';
    // Selecting by object name keeps the border and tint from being inherited by the row's child
    // widgets.
    row->setStyleSheet(u"#"_s + row->objectName() + u" { "_s + look + u" }"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    line->setSpacing(theme.spacing.md);
    auto *radio = new ui::RadioButton;
    radio->setObjectName(u"savedMethodRadio"_s);
    // The mark follows _selectedId alone, so Qt's own grouping of sibling radio buttons is
    // switched off.
    radio->setAutoExclusive(false);
    radio->setChecked(selected);
    radio->setEnabled(usable);
    connect(radio, &ui::RadioButton::clicked, this, [this, method, usable, radio] {
        // Qt has already toggled the button by the time it reports the click, so the mark is put
        // back to match the selection; it moves only when setSelected() leads to a new render.
        // This comes before _picked(), after which the radio is not touched again.
        radio->setChecked(_selectedId == method.id);
        if (usable)
            _picked(method);
    });
    line->addWidget(radio, 0, Qt::AlignVCenter);
    // Any type other than Card takes the bank icon in the primary colour and shows no expiry line.
    const bool isCard = method.tokenType == QbTokenType::Card;
    line->addWidget(new IconView(isCard ? u"credit_card"_s : u"account_balance"_s, 22,
                        isCard ? brandColor(method.cardBrand) : theme.colors.primary),
        0, Qt::AlignVCenter);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xxs);
    auto *name = new QLabel(method.displayName());
    name->setObjectName(u"savedMethodName"_s);
    name->setTextFormat(Qt::PlainText);
    if (!usable)
        keepMutedText(name);
    lines->addWidget(name);
    // The line is also left out for a card whose expiry cannot be given as text.
    if (const std::optional<QString> expiry = isCard ? method.formattedExpiry() : std::nullopt) {
        QLabel *expires
            = methodDetailLine(texts::savedMethodExpires(l10n, *expiry), u"savedMethodExpiry"_s);
        // Expiry has its own check, apart from usable: a method can be unusable for another
        // reason, and its date then stays muted while the status line below gives the reason.
        if (method.isExpired(clock))
            keepTextColor(expires, [] { return ui::theme().colors.error; });
        else
            keepMutedText(expires);
        lines->addWidget(expires);
    }
    if (!usable) {
        QLabel *status = methodDetailLine(method.statusText(clock), u"savedMethodStatus"_s);
        // The label's own palette is copied and only its text colour replaced, so the other
        // colours stay as they were.
        QPalette palette = status->palette();
        palette.setColor(QPalette::WindowText, argb(method.statusColor(clock)));
        status->setPalette(palette);
        lines->addWidget(status);
    }
    // The stretch of 1 gives the texts the spare width and pushes a default badge to the row's far
    // end.
    line->addLayout(lines, 1);
    if (method.isDefault) {
        auto *badge = new StatusBadge(
            { .label = texts::savedMethodDefault(l10n), .variant = BadgeVariant::success });
        badge->setObjectName(u"savedMethodDefault"_s);
        line->addWidget(badge, 0, Qt::AlignVCenter);
    }
    return row;
}
