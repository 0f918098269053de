/*
 * Lays out one payment method as a card: the icon square, the name over a line of state and chips,
 * then the switch, the buttons and the drag handle. The constructor builds it all from the method
 * and mapping it is given, and nothing here updates the widgets later, so a changed method needs a
 * new row. Clicks leave as signals that do not say which method they concern; only the unlink
 * request carries data, the mapping. The QuickBooks button first opens a popup menu, whose choice
 * decides which of the two link signals goes out.
 */
#include "presentation/features/settings/payments/methods/payment_method_row.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/payment_methods_settings.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/settings/payments/methods/payment_method_marks.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSquare = 40;
constexpr int kGlyph = 22;
constexpr int kLinkBadge = 16;
constexpr int kBadgeGlyph = 12;
constexpr int kChipGlyph = 12;
constexpr int kChipText = 11;

/// The method's icon on its rounded square, with the QuickBooks badge when it is linked.
class MethodSquare : public QWidget {
public:
    MethodSquare(QString icon, bool active, bool linked)
        : _icon(std::move(icon))
        , _active(active)
        , _linked(linked)
    {
        // The badge hangs a quarter of its size over the square's corner: 40 + 16 / 4 makes the
        // widget 44 pixels wide and high. The size is the same without a badge, so linked and
        // unlinked rows line up.
        setFixedSize(kSquare + kLinkBadge / 4, kSquare + kLinkBadge / 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            _active ? theme.colors.primaryContainer : theme.colors.surfaceContainerHighest);
        painter.drawRoundedRect(QRectF(0, 0, kSquare, kSquare), theme.spacing.sm, theme.spacing.sm);
        QColor disabled = theme.colors.onSurface;
        disabled.setAlphaF(0.38);
        // Centres the glyph in the square, not in the larger widget: (40 - 22) / 2.0 leaves 9
        // pixels on each side.
        const qreal inset = (kSquare - kGlyph) / 2.0;
        ui::paintIcon(painter, QRectF(inset, inset, kGlyph, kGlyph), _icon,
            _active ? theme.colors.onPrimaryContainer : disabled);
        if (!_linked)
            return;
        // Measured from the widget's far edges, the badge spans 28 to 44 on both axes, 4 pixels
        // past the square. It is painted last so that it lies on top.
        const QRectF badge(width() - kLinkBadge, height() - kLinkBadge, kLinkBadge, kLinkBadge);
        painter.setBrush(QColor::fromRgba(partnercolors::kQuickBooksGreen));
        painter.drawEllipse(badge);
        // (16 - 12) / 2.0 keeps a 2 pixel green rim around the badge's glyph.
        const qreal glyphInset = (kLinkBadge - kBadgeGlyph) / 2.0;
        ui::paintIcon(painter, badge.adjusted(glyphInset, glyphInset, -glyphInset, -glyphInset),
            u"sync"_s, QColor::fromRgba(fixedcolors::kWhite));
    }

private:
    QString _icon;
    bool _active;
    bool _linked;
};

/// A small chip of an icon and a text in `color`, on that colour at 10 %.
QWidget *markChip(const QString &icon, const QString &text, const QColor &color)
{
    auto *chip = new QWidget;
    chip->setAttribute(Qt::WA_StyledBackground);
    // Only this copy is faded; the icon and the text keep the full colour.
    QColor fill = color;
    fill.setAlphaF(0.1);
    // HexArgb carries the alpha into the style sheet. The default colour name leaves it out and
    // would give a solid chip that hides its own text.
    chip->setStyleSheet(u"background:%1;border-radius:%2px;"_s.arg(
        fill.name(QColor::HexArgb), QString::number(ui::theme().spacing.xs)));
    auto *label = new QLabel(text);
    // Gateway keys and QuickBooks names can end up here, so the text is shown as it is and never
    // read as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(kChipText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // The chip's style sheet has no selector and so applies to its children as well. Without this
    // line the label would lay a second tint over the chip's own.
    label->setStyleSheet(u"background:transparent;"_s);
    auto *row
        = ui::row(chip, ui::theme().spacing.xxs, { new IconView(icon, kChipGlyph, color), label },
            { ui::theme().spacing.xs, ui::theme().spacing.xxs, ui::theme().spacing.xs,
                ui::theme().spacing.xxs });
    row->setAlignment(Qt::AlignVCenter);
    return chip;
}

} // namespace

// The method and the mapping are moved into the members, so the body must read `_method` and
// `_mapping`, not the parameters.
PaymentMethodRow::PaymentMethodRow(const AppLocalizations &l10n, PaymentMethod method,
    std::optional<QuickBooksPaymentMethodMapping> mapping, bool quickBooksConnected,
    QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _method(std::move(method))
    , _mapping(std::move(mapping))
    , _active(new ui::Switch)
    , _handle(new IconView(u"drag_indicator"_s, 24, ui::theme().colors.onSurfaceVariant))
{
    setObjectName(u"paymentMethodRow"_s);
    const ui::Theme &theme = ui::theme();

    auto *title = new QLabel(_method.name);
    title->setObjectName(u"paymentMethodName"_s);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = theme.font(theme.text.titleSmall);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setStrikeOut(!_method.isActive);
    title->setFont(titleFont);
    // An inactive method is dimmed as well as struck out, with the same 38 % of the surface text
    // colour that its icon gets.
    if (!_method.isActive) {
        QPalette palette = title->palette();
        QColor disabled = theme.colors.onSurface;
        disabled.setAlphaF(0.38);
        palette.setColor(QPalette::WindowText, disabled);
        title->setPalette(palette);
    }
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { title, buildSubtitle(l10n) });

    _active->setObjectName(u"paymentMethodActive"_s);
    _active->setChecked(_method.isActive);
    // setChecked does not emit clicked, so setting the first state sends no request. When a click
    // does come, the switch has already flipped, and whoever handles a refused write has to bring
    // the old state back.
    connect(_active, &QAbstractButton::clicked, this, &PaymentMethodRow::activeToggled);

    QList<QWidget *> trailing { _active };
    // Only this button depends on the connection. The green badge and the link chip follow the
    // mapping alone, so a linked method keeps them while QuickBooks is not connected.
    if (quickBooksConnected) {
        auto *quickBooks = new ui::IconButton(
            _mapping ? u"link"_s : u"link_off"_s, ui::IconButton::Variant::Standard);
        quickBooks->setObjectName(u"paymentMethodQuickBooks"_s);
        quickBooks->setToolTip(u"QuickBooks"_s);
        if (_mapping)
            quickBooks->setContentColor(QColor::fromRgba(partnercolors::kQuickBooksGreen));
        // The button is captured as well, since the menu opens beneath it.
        connect(quickBooks, &QAbstractButton::clicked, this,
            [this, quickBooks] { openQuickBooksMenu(quickBooks); });
        trailing.append(quickBooks);
    }
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"paymentMethodEdit"_s);
    edit->setToolTip(texts::edit(l10n));
    connect(edit, &QAbstractButton::clicked, this, &PaymentMethodRow::editRequested);
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"paymentMethodDelete"_s);
    remove->setToolTip(texts::delete_(l10n));
    remove->setContentColor(theme.colors.error);
    connect(remove, &QAbstractButton::clicked, this, &PaymentMethodRow::deleteRequested);
    _handle->setObjectName(u"paymentMethodDragHandle"_s);
    _handle->setCursor(Qt::OpenHandCursor);
    trailing << edit << remove << _handle;

    contentLayout()->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    auto *row = ui::row(nullptr, theme.spacing.md);
    contentLayout()->addLayout(row);
    row->addWidget(new MethodSquare(
        paymentMethodIconOf(_method.icon), _method.isActive, _mapping.has_value()));
    row->addWidget(texts, 1);
    // Added in the order collected above, so the handle stays at the far end whether or not the
    // QuickBooks button is there.
    for (QWidget *widget : trailing)
        row->addWidget(widget);
}

// Runs from the constructor and relies on `_method` and `_mapping` being set by then. The gateway
// chip and the link chip are independent: a method can show both, one or neither.
QWidget *PaymentMethodRow::buildSubtitle(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *state = new QLabel(_method.isActive ? texts::active(l10n) : texts::inactive(l10n));
    state->setObjectName(u"paymentMethodState"_s);
    state->setFont(theme.font(theme.text.labelSmall));
    QPalette palette = state->palette();
    palette.setColor(QPalette::WindowText,
        _method.isActive ? theme.colors.primary : theme.colors.onSurfaceVariant);
    state->setPalette(palette);
    auto *subtitle = new QWidget;
    auto *line = ui::row(subtitle, theme.spacing.sm, { state });
    if (_method.gatewayName) {
        const GatewayMark mark = gatewayMarkOf(*_method.gatewayName);
        QWidget *chip = markChip(mark.icon, mark.label, mark.color);
        chip->setObjectName(u"paymentMethodGateway"_s);
        line->addWidget(chip);
    }
    if (_mapping) {
        QWidget *chip = markChip(u"link"_s, u"QB: "_s + _mapping->quickbooksName,
            QColor::fromRgba(partnercolors::kQuickBooksGreen));
        chip->setObjectName(u"paymentMethodQuickBooksLink"_s);
        line->addWidget(chip);
    }
    // Takes up the spare width, so the chips stay packed next to the state text.
    line->addStretch(1);
    return subtitle;
}

void PaymentMethodRow::openQuickBooksMenu(ui::IconButton *anchor)
{
    ui::PopupMenu menu(window());
    const AppLocalizations l10n = pageTexts(this);
    if (_mapping) {
        menu.addDestructiveItem(u"link_off"_s, texts::unlinkFromQuickBooks(l10n), u"unlink"_s);
    } else {
        menu.addItem(u"link"_s, texts::linkToQuickBooks(l10n), u"link"_s,
            QColor::fromRgba(partnercolors::kQuickBooksGreen));
    }
    // The point is the button's lower left corner in screen coordinates. An empty result means the
    // menu was closed without a choice.
    const auto chosen = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!chosen)
        return;
    // The mapping is checked again because it is dereferenced on the next line; the menu offers
    // "unlink" only when there is one.
    if (chosen->toString() == u"unlink" && _mapping)
        emit unlinkRequested(*_mapping);
    else if (chosen->toString() == u"link")
        emit linkRequested();
}
