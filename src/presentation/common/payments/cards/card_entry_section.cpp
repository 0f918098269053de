/*
 * Lays out the shared card fields with a picture of the card, a header with the scan button and
 * the choice to save the card. Edits travel from CardFields::changed to the picture, and a
 * finished scan goes into the same fields through fill(). The arrangement depends on the section's
 * width: placePreview() is called once by the constructor and again on each resize, and
 * _sideBySide remembers what it last chose. minimumSizeHint() relies on that memory to let a wide
 * section shrink again.
 */
#include "presentation/common/payments/cards/card_entry_section.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/payments/cards/card_fields.h"
#include "presentation/common/payments/cards/card_scanner.h"
#include "presentation/common/widgets/cards/card_preview.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>

#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// From this width on the card's picture stands beside the fields, at its own width.
constexpr int kSideBySideWidth = 600;
constexpr int kCardPictureWidth = 280;

QLabel *sectionLine(const QString &text, const ui::TextStyle &style, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Plain text shows a gateway name literally, even if it contains characters that look like
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

CardEntrySection::CardEntrySection(
    const AppLocalizations &l10n, std::optional<QString> gatewayName, QWidget *parent)
    : QWidget(parent)
    , _fields(new CardFields(l10n, u"cardEntry"_s, this))
    , _preview(new CardPreview)
    , _save(new ui::Checkbox(texts::saveCardForFuturePayments(l10n)))
    , _body(new QBoxLayout(QBoxLayout::TopToBottom))
    , _column(new QWidget)
{
    setObjectName(u"cardEntrySection"_s);
    const ui::Theme &theme = ui::theme();
    _preview->setObjectName(u"cardEntryPreview"_s);
    // A fixed width also sets the minimum width, which minimumSizeHint() reads back as the
    // picture's share.
    _preview->setFixedWidth(kCardPictureWidth);
    _save->setObjectName(u"cardEntrySaveCard"_s);
    connect(_save, &ui::Checkbox::checkStateChanged, this,
        [this](Qt::CheckState state) { emit saveCardChanged(state == Qt::Checked); });
    // The name goes into the sentence with its own leading space and brackets, so without a
    // gateway no stray blank or empty brackets remain.
    const QString keeper = gatewayName ? u" ("_s + *gatewayName + u')' : QString();
    QLabel *stored = sectionLine(
        texts::securelyStoredBy(l10n, keeper), theme.text.bodySmall, u"cardEntryStoredBy"_s);
    keepMutedText(stored);
    QLabel *intuit = sectionLine(
        texts::processedByIntuitPayments(l10n), theme.text.bodySmall, u"cardEntryIntuit"_s);
    keepMutedText(intuit);
    ui::column(_column, theme.spacing.md,
        { buildHeader(l10n, gatewayName), _fields->name, _fields->number, _fields->expiryRow(),
            _save, stored, intuit });
    auto *card = new ui::Card;
    // _body is made without a parent and gets its owner here. The picture and the column join it
    // later, in placePreview().
    card->contentLayout()->addLayout(_body);
    _body->setSpacing(theme.spacing.xl);
    // The section is as tall as its content; a taller place leaves the rest below it.
    ui::column(this, 0, { card })->addStretch(1);
    connect(_fields, &CardFields::changed, this, [this] {
        _preview->setCard(_fields->number->text(), _fields->name->text(), _fields->month->text(),
            _fields->year->text());
    });
    _preview->setCard({}, {}, {}, {});
    // The first arrangement is made here, without waiting for a resize; until then neither the
    // picture nor the column is in the layout.
    placePreview();
}

QWidget *CardEntrySection::buildHeader(
    const AppLocalizations &l10n, const std::optional<QString> &gatewayName)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    QLabel *title = sectionLine(texts::cardDetails(l10n), theme.text.titleSmall, QString());
    QHBoxLayout *line = ui::row(header, theme.spacing.sm,
        { new IconView(u"lock"_s, 16, theme.colors.onSurfaceVariant), title });
    // The title takes the spare width, which pushes the scan button and the gateway's chip to the
    // far end.
    line->setStretchFactor(title, 1);
    auto *scanButton = new ui::IconButton(u"photo_camera"_s);
    scanButton->setObjectName(u"cardEntryScan"_s);
    scanButton->setToolTip(texts::scanCard(l10n));
    connect(scanButton, &ui::IconButton::clicked, this, &CardEntrySection::scan);
    line->addWidget(scanButton);
    if (gatewayName) {
        auto *chip = new StatusBadge({ .label = *gatewayName, .variant = BadgeVariant::info });
        chip->setObjectName(u"cardEntryGateway"_s);
        line->addWidget(chip);
    }
    return header;
}

bool CardEntrySection::saveCard() const
{
    return _save->checkState() == Qt::Checked;
}

void CardEntrySection::setSaveCard(bool save)
{
    _save->setCheckState(save ? Qt::Checked : Qt::Unchecked);
}

void CardEntrySection::scan()
{
    // The section may be destroyed while the scanner is open, so the coroutine holds a guarded
    // pointer and tests it again after the wait. A scanner left without a card gives nothing, and
    // the fields keep their texts.
    const QPointer<CardEntrySection> self(this);
    runForOwner(this, [self]() -> QCoro::Task<> {
        auto scanning = CardScannerDialog::scan(self);
        const std::optional<CardScanResult> scanned = co_await std::move(scanning);
        if (self && scanned)
            self->_fields->fill(*scanned);
    });
}

QSize CardEntrySection::minimumSizeHint() const
{
    const QSize arranged = QWidget::minimumSizeHint();
    if (!_sideBySide.value_or(false))
        return arranged;
    // Side by side, the layout's minimum includes the picture and the gap. Reporting that would
    // keep the section from narrowing to the width where it stacks, so both are taken off: with a
    // gap of 24, a hint of 640 becomes 640 - (280 + 24) = 336. The result never drops below the
    // picture's own width.
    const int pictureAndGap = _preview->minimumWidth() + _body->spacing();
    return { std::max(arranged.width() - pictureAndGap, _preview->minimumWidth()),
        arranged.height() };
}

void CardEntrySection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePreview();
}

void CardEntrySection::placePreview()
{
    const bool sideBySide = width() >= kSideBySideWidth;
    // An empty _sideBySide equals neither true nor false, so the first call always arranges. Later
    // calls do work only when the width crosses the threshold.
    if (_sideBySide == sideBySide)
        return;
    _sideBySide = sideBySide;
    // Both widgets are taken out and added again because the order differs: the column comes first
    // side by side, the picture first when stacked. removeWidget() only detaches them from the
    // layout, so the typed texts survive the move.
    _body->removeWidget(_preview);
    _body->removeWidget(_column);
    if (sideBySide) {
        _body->setDirection(QBoxLayout::LeftToRight);
        _body->addWidget(_column, 1);
        _body->addWidget(_preview, 0, Qt::AlignTop);
    } else {
        _body->setDirection(QBoxLayout::TopToBottom);
        _body->addWidget(_preview, 0, Qt::AlignHCenter);
        _body->addWidget(_column);
    }
}
