/*
 * Shows the form that adds or edits a payment method and hands the result on through a signal;
 * nothing is stored here. _icon and _gatewayId hold the choices: they are filled from the edited
 * method before the widgets that show them, then changed by the icon grid and the dropdown. The
 * gateways arrive separately through a watched provider, and showGateways() fits the dropdown to
 * each state of it. save() locks the form and emits the values, and the form stays locked until
 * saveFailed() is called.
 */
#include "presentation/features/settings/payments/methods/payment_method_form_dialog.h"

#include "core/errors/error_messages.h"
#include "data/labels/country_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/payments/methods/dialog_width.h"
#include "presentation/features/settings/payments/methods/payment_method_marks.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMethodIconColumns = 5;
// Height of the visible window on the grid, not of the grid itself. Three rows of tiles take 3 x
// 48 = 144 plus the spacing between them; rows that do not fit are scrolled to.
constexpr int kMethodIconGridHeight = 180;
constexpr int kMethodIconTile = 48;
constexpr int kMethodGlyphSize = 22;
constexpr int kMethodFormWideFrom = 450;
constexpr int kMethodFormWidth = 520;

/// One square of the icon grid; checked while its icon is the chosen one.
class MethodIconTile : public QAbstractButton {
public:
    explicit MethodIconTile(QString name)
        : _name(std::move(name))
    {
        setCheckable(true);
        setFixedSize(kMethodIconTile, kMethodIconTile);
        setCursor(Qt::PointingHandCursor);
        setToolTip(_name);
    }

protected:
    // QAbstractButton paints nothing itself, so the frame, the fill and the checked look all come
    // from here.
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the 2-pixel outline, which is centred on the edge. In a
        // 48-pixel tile the box runs from 1 to 47 and the outline from 0 to 48, so nothing is cut
        // off.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor fill = theme.colors.surface;
        fill.setAlphaF(0.5);
        if (isChecked()) {
            painter.setPen(QPen(theme.colors.primary, 2));
            painter.setBrush(theme.colors.primaryContainer);
        } else {
            painter.setPen(QPen(theme.colors.outlineVariant, 1));
            painter.setBrush(fill);
        }
        painter.drawRoundedRect(box, theme.spacing.sm, theme.spacing.sm);
        // Centres the glyph: (48 - 22) / 2 = 13, so it spans 13 to 35 both ways.
        const QRectF glyph((width() - kMethodGlyphSize) / 2.0, (height() - kMethodGlyphSize) / 2.0,
            kMethodGlyphSize, kMethodGlyphSize);
        ui::paintIcon(painter, glyph, _name,
            isChecked() ? theme.colors.primary : theme.colors.onSurfaceVariant);
    }

private:
    QString _name;
};

QLabel *formHelper(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    // Plain text keeps characters such as "<" in a translation from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

PaymentMethodFormDialog::PaymentMethodFormDialog(
    state::Scope &scope, std::optional<PaymentMethod> method, QWidget *parent)
    : ui::Dialog(method ? texts::editPaymentMethod(pageTexts(parent))
                        : texts::addPaymentMethod(pageTexts(parent)),
        parent)
    , _scope(scope)
    , _name(new ui::TextField)
    , _gateway(new AppDropdownField(pageTexts(parent), texts::paymentGateway(pageTexts(parent))))
    , _gatewayFailure(new ErrorState({}))
{
    setObjectName(u"paymentMethodFormDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // Must come before the prefix icon is set and the grid is built, since both read _icon.
    // Without a method both choices stay empty.
    if (method) {
        _name->setText(method->name);
        _icon = method->icon;
        _gatewayId = method->paymentGatewayId;
    }
    _name->setObjectName(u"paymentMethodNameField"_s);
    _name->setLabel(texts::paymentMethodName(l10n));
    _name->setHint(countrylabels::paymentMethodNameHint(l10n, companyCountryCode(scope)));
    _name->setHelperText(texts::pmNameHelper(l10n));
    _name->setHelperMaxLines(2);
    _name->setPrefixIcon(paymentMethodIconOf(_icon));
    // Return in the field and the Save button lead to the same slot, so the checks on an empty
    // name and a running save sit in save() and not in the button's state.
    connect(_name, &ui::TextField::returnPressed, this, &PaymentMethodFormDialog::save);

    _gateway->setObjectName(u"paymentMethodGatewayField"_s);
    _gateway->setHelperText(texts::pmGatewayHelper(l10n));
    _gateway->setHelperMaxLines(2);
    _gateway->setPrefixIcon(u"account_balance"_s);
    _gateway->setOnChanged([this](const QVariant &value) {
        const QString id = value.toString();
        // The "none" item carries an empty string as its value, which is turned back into no
        // gateway here.
        _gatewayId = id.isEmpty() ? std::nullopt : std::optional(id);
        _gateway->setValue(value);
    });
    // Hidden until showGateways() finds a gateway to link, so a company without one never sees the
    // field.
    _gateway->setVisible(false);
    _gatewayFailure->setObjectName(u"paymentMethodGatewayError"_s);
    _gatewayFailure->setVisible(false);

    auto *iconHeading = new QLabel(texts::icon(l10n));
    iconHeading->setFont(theme.font(theme.text.titleSmall));
    auto *content = new QWidget;
    ui::column(content, theme.spacing.md,
        { _name, _gateway, _gatewayFailure, iconHeading, formHelper(texts::pmIconHelper(l10n)),
            buildIconGrid() });
    contentLayout()->addWidget(content);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"paymentMethodCancel"_s);
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"paymentMethodSave"_s);
    connect(_save, &QAbstractButton::clicked, this, &PaymentMethodFormDialog::save);

    // Made after the dropdown and the error are in place, because showGateways() changes both.
    _gateways = state::watch(
        scope, paymentGatewaysProvider, this, [this](const auto &) { showGateways(); });
    // Only a new method starts with the cursor in the name; an edited one opens without moving the
    // focus.
    if (!method)
        _name->lineEdit()->setFocus();
}

QWidget *PaymentMethodFormDialog::buildIconGrid()
{
    auto *grid = new QWidget;
    grid->setObjectName(u"paymentMethodIconGrid"_s);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.sm);
    const QStringList &names = paymentMethodIconNames();
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString &name = names.at(index);
        auto *tile = new MethodIconTile(name);
        tile->setObjectName(u"paymentMethodIcon_"_s + name);
        // An empty _icon equals no name, so without a choice no tile is checked.
        tile->setChecked(_icon == name);
        connect(tile, &QAbstractButton::clicked, this, [this, name] { chooseIcon(name); });
        // Fills row by row: index 7 lands in row 7 / 5 = 1, column 7 % 5 = 2.
        layout->addWidget(tile, int(index / kMethodIconColumns), int(index % kMethodIconColumns));
        // Tiles are kept in the order of paymentMethodIconNames(); chooseIcon() pairs the two
        // lists by index.
        _tiles.append(tile);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(kMethodIconGridHeight);
    scroll->setWidget(grid);
    // The dialog's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the automatic background of the widget it is given
    // on.
    grid->setAutoFillBackground(false);
    return scroll;
}

void PaymentMethodFormDialog::chooseIcon(const QString &name)
{
    // The chosen tile clears the choice.
    _icon = _icon == name ? std::nullopt : std::optional(name);
    const QStringList &names = paymentMethodIconNames();
    // A checkable tile has already toggled itself when its click arrives. Setting every tile from
    // _icon unchecks the one chosen before and leaves at most one checked.
    for (qsizetype index = 0; index < _tiles.size(); ++index)
        _tiles.at(index)->setChecked(_icon == names.at(index));
    _name->setPrefixIcon(paymentMethodIconOf(_icon));
}

void PaymentMethodFormDialog::showGateways()
{
    const auto gateways = _scope.read(paymentGatewaysProvider);
    // While a retry is loading, the earlier error is hidden; it shows again only if that read
    // fails too.
    const bool failed = gateways.hasError() && !gateways.isLoading();
    if (failed) {
        _gatewayFailure->setOptions({ .message = friendlyErrorMessage(gateways.error()),
            .onRetry = [this] { _scope.invalidate(paymentGatewaysProvider); },
            .compact = true,
            .failure = gateways.error() });
    }
    _gatewayFailure->setVisible(failed);
    // After a failure the list counts as empty even if an earlier one is still held, so the error
    // replaces the dropdown instead of standing beside it.
    const QList<PaymentGatewayConfig> linkable = gateways.hasValue() && !failed
        ? linkableGateways(gateways.value())
        : QList<PaymentGatewayConfig>();
    _gateway->setVisible(!linkable.isEmpty());
    // _gatewayId is left alone: saving while the dropdown is hidden sends the gateway the method
    // already had.
    if (linkable.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    QList<DropdownItem> items { { .value = QString(), .text = texts::none(l10n), .textColor = [] {
                                     return ui::theme().colors.onSurfaceVariant;
                                 } } };
    for (const PaymentGatewayConfig &gateway : linkable) {
        const GatewayMark mark = gatewayMarkOf(gateway.gateway);
        // The dereference relies on linkableGateways() keeping only gateways for which
        // gatewayChoiceOf() has a value.
        items.append({ .value = *gatewayChoiceOf(gateway),
            .text = gateway.label(),
            .iconName = mark.icon,
            .iconColor = mark.color });
    }
    _gateway->setItems(items);
    // Without a gateway the empty string selects the "none" item. Setting the value on every call
    // keeps the choice when the items are replaced.
    _gateway->setValue(_gatewayId.value_or(QString()));
}

QRect PaymentMethodFormDialog::surfaceGeometry(const QSize &overlay) const
{
    // An overlay 400 wide asks for 360. From 450 on the form asks for 520, which
    // dialogSurfaceOfWidth cuts to the overlay less its margins where that is too wide.
    return dialogSurfaceOfWidth(*this, overlay,
        overlay.width() >= kMethodFormWideFrom ? kMethodFormWidth : overlay.width() * 9 / 10);
}

void PaymentMethodFormDialog::save()
{
    // A name of spaces alone counts as empty, and saving then does nothing.
    const QString name = _name->text().trimmed();
    if (_saving || name.isEmpty())
        return;
    // Locks before emitting: a receiver that calls saveFailed() at once would otherwise have its
    // unlocking undone.
    setSaving(true);
    emit saveRequested({ name, _icon, _gatewayId });
}

// To be called when the requested save is refused, or the form stays locked. It touches only the
// lock, so everything entered is kept.
void PaymentMethodFormDialog::saveFailed()
{
    setSaving(false);
}

// Only the two buttons are disabled. The name, gateway and icon can still be changed, but the
// request already sent holds the values as they were when it was emitted.
void PaymentMethodFormDialog::setSaving(bool saving)
{
    _saving = saving;
    _cancel->setEnabled(!saving);
    _save->setEnabled(!saving);
}
