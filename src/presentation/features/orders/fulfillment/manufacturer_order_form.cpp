/*
 * Lays out four order fields that wrap with the width and turns the user's edits into signals; it
 * saves nothing itself. `present` fills the fields and raises `_filling` meanwhile, so that the
 * picker's handler does not take a change made by code for a choice. A choice stays in `_chosen`
 * across reloads until the order names it, and `_shownIndex` remembers which entry to go back to
 * when the picker's action entry is selected.
 */
#include "presentation/features/orders/fulfillment/manufacturer_order_form.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_rules.h"

#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWideLongField = 320;
constexpr int kWideShortField = 200;

// The value of the picker's entry that makes a new manufacturer: no manufacturer's id.
const QVariant kNewManufacturerEntry = QVariant::fromValue(true);

// The action entry is told by the type of its value: manufacturers carry string ids, so no id can
// be mistaken for it, whatever its text.
bool isNewManufacturerEntry(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool;
}

} // namespace

ManufacturerOrderForm::ManufacturerOrderForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"manufacturerOrderForm"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    _manufacturer = new ui::Dropdown(texts::ffManufacturer(l10n));
    _manufacturer->setObjectName(u"manufacturerOrderMaker"_s);
    _dealerPo = new ui::TextField(texts::ffDealerPo(l10n));
    _dealerPo->setObjectName(u"manufacturerOrderDealerPo"_s);
    _eta = new ui::TextField(texts::ffEta(l10n));
    _eta->setObjectName(u"manufacturerOrderEta"_s);
    _eta->lineEdit()->setReadOnly(true);
    _eta->setSuffixIcon(u"calendar_today"_s);
    _eta->lineEdit()->setCursor(Qt::PointingHandCursor);
    // Clicks go to the inner line edit, not to this form, so a filter is needed to see them.
    _eta->lineEdit()->installEventFilter(this);
    _email = new ui::TextField(texts::ffSupplierEmail(l10n));
    _email->setObjectName(u"manufacturerOrderEmail"_s);
    _email->setHelperText(texts::ffSupplierEmailHint(l10n));
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);

    auto *flow = new ui::FlowLayout(this, ui::theme().spacing.lg);
    flow->setRowSpacing(ui::theme().spacing.md);
    for (QWidget *field :
        { static_cast<QWidget *>(_manufacturer), static_cast<QWidget *>(_dealerPo),
            static_cast<QWidget *>(_eta), static_cast<QWidget *>(_email) })
        flow->addWidget(field);

    connect(_manufacturer, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        // Clearing and refilling the list also change the index; `_filling` covers those, and a
        // negative index has no entry to choose.
        if (_filling || index < 0)
            return;
        if (isNewManufacturerEntry(_manufacturer->currentValue())) {
            // The entry is an action, never the choice shown: the picker goes back to its own.
            _filling = true;
            _manufacturer->setCurrentIndex(_shownIndex);
            _filling = false;
            // Sent last, when the picker shows its earlier entry and `_filling` is down again, so
            // a slot finds the form in a settled state.
            emit newManufacturerAsked();
            return;
        }
        _shownIndex = index;
        // Stored before the signal, so that a `present` called from a slot already keeps this
        // choice.
        _chosen = _manufacturer->currentValue().toString();
        emit manufacturerChosen(*_chosen);
    });
    connect(_dealerPo, &ui::TextField::returnPressed, this, [this] {
        // Return is followed by `editingFinished` for the same key press; the flag makes that
        // second signal pass unreported, so one Return gives one `dealerPoFinished(true)`.
        _submitted = true;
        emit dealerPoFinished(true);
    });
    connect(_dealerPo, &ui::TextField::editingFinished, this, [this] {
        // Return was handled above; this is the field being left.
        if (std::exchange(_submitted, false))
            return;
        emit dealerPoFinished(false);
    });
    connect(_email, &ui::TextField::editingFinished, this,
        &ManufacturerOrderForm::supplierEmailFinished);
    applyWidths(width());
}

void ManufacturerOrderForm::present(const FulfillmentOrder &order,
    const QList<Manufacturer> &manufacturers, const QString &etaText, bool mayAdd)
{
    _filling = true;
    // A reload of the same order leaves both texts alone, so what is being typed is not
    // overwritten.
    if (order.id != _shownOrderId) {
        _shownOrderId = order.id;
        _dealerPo->setText(order.dealerPo.value_or(QString()));
        _email->setText(order.supplierEmail.value_or(QString()));
    }
    // Once the order names the choice, the picker follows the order again, including a later
    // change made elsewhere.
    if (_chosen && order.manufacturerId == _chosen)
        _chosen.reset();
    // The list is built again only when the manufacturers changed, so that a reload leaves an
    // open list open.
    QComboBox *combo = _manufacturer->comboBox();
    const qsizetype listed = manufacturers.size();
    // Five manufacturers with `mayAdd` need six entries; when the count fits, ids and names are
    // compared in order, so a renamed or moved one also rebuilds the list.
    bool same = combo->count() == listed + (mayAdd ? 1 : 0);
    for (int i = 0; same && i < listed; ++i)
        same = combo->itemData(i).toString() == manufacturers[i].id
            && combo->itemText(i) == manufacturers[i].name;
    if (!same) {
        _manufacturer->clear();
        for (const Manufacturer &maker : manufacturers)
            _manufacturer->addItem(maker.name, maker.id);
        if (mayAdd) {
            _manufacturer->addItem(
                texts::ffNewManufacturerEntry(pageTexts(this)), kNewManufacturerEntry);
            // The manufacturers take the indexes 0 to `listed` - 1, so the action entry sits at
            // `listed`.
            combo->setItemData(int(listed), ui::icon(u"add"_s, ui::theme().colors.primary, 18),
                Qt::DecorationRole);
        }
    }
    const std::optional<QString> shown = _chosen ? _chosen : order.manufacturerId;
    // An id that is not in the list gives -1, the same as no manufacturer; the hint below then
    // shows the name the order carries.
    const int selected = shown ? combo->findData(*shown) : -1;
    if (_manufacturer->currentIndex() != selected)
        _manufacturer->setCurrentIndex(selected);
    _shownIndex = selected;
    _manufacturer->setHint(selected < 0 ? order.manufacturerName.value_or(QString()) : QString());
    _eta->setText(etaText);
    _filling = false;
}

void ManufacturerOrderForm::setEmailError(const QString &error)
{
    _email->setErrorText(error);
}

QString ManufacturerOrderForm::dealerPo() const
{
    return _dealerPo->text();
}

QString ManufacturerOrderForm::supplierEmail() const
{
    return _email->text();
}

bool ManufacturerOrderForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _eta->lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && _eta->isEnabled()) {
        // Only a left release on an enabled field asks for the date; it is consumed here and does
        // not reach the line edit.
        emit etaRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ManufacturerOrderForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidths(width());
}

void ManufacturerOrderForm::applyWidths(int width)
{
    const bool narrow = width < kNarrowFormBelow;
    const int spacing = narrow ? ui::theme().spacing.md : ui::theme().spacing.lg;
    // The cast relies on the constructor having installed the flow layout before the first call.
    auto *flow = static_cast<ui::FlowLayout *>(layout());
    flow->setItemSpacing(spacing);
    const int longWidth = narrow ? width : kWideLongField;
    // Two short fields and the gap share one row: at width 400 with a gap of 12, each gets 200 - 6
    // = 194, and 194 + 12 + 194 = 400. The lower bound keeps a form of almost no width from asking
    // for a negative one.
    const int shortWidth = narrow ? std::max(0, width / 2 - spacing / 2) : kWideShortField;
    _manufacturer->setFixedWidth(longWidth);
    _email->setFixedWidth(longWidth);
    _dealerPo->setFixedWidth(shortWidth);
    _eta->setFixedWidth(shortWidth);
    _narrow = narrow;
}
