/*
 * Shows payment methods as a searchable list, with those that have a gateway above those that have
 * none. A change of the search text is normalised and stored, then every row is thrown away and
 * built anew from the full list, which itself stays untouched. A click on a row hands its method
 * to the callback given at construction. The sheet neither moves its own check mark nor closes
 * itself, which is left to whoever made it.
 */
#include "presentation/common/payments/payment_method_picker_sheet.h"

#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/payments/payment_method_icon.h"
#include "presentation/common/payments/processor_badge.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTileIconWidth = 36;
constexpr int kTileIconHeight = 24;
constexpr int kMethodCheckSize = 22;

// One method of the sheet: its icon, name, processor badge and, when chosen, a check mark on a
// tinted row.
class MethodTile : public QAbstractButton {
public:
    // The chosen state is fixed here: weight, check mark and tint all follow from it, so another
    // choice needs a new tile.
    MethodTile(const PaymentMethod &method, bool selected, QWidget *parent)
        : QAbstractButton(parent)
        , _selected(selected)
    {
        setObjectName(u"paymentMethodTile_"_s + method.id);
        setCheckable(false);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.lg,
            ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.lg,
            ui::theme().spacing.sm + ui::theme().spacing.xxs);
        row->setSpacing(ui::theme().spacing.md);
        row->addWidget(
            new PaymentMethodIcon(method.name, QSize(kTileIconWidth, kTileIconHeight), this));
        auto *name = new QLabel(method.name, this);
        // The name is data: without this, QLabel would guess the format and could render a name
        // with tags in it as rich text.
        name->setTextFormat(Qt::PlainText);
        QFont font = name->font();
        font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
        name->setFont(font);
        // The stretch gives the name the spare width and pushes the badge and check mark to the
        // right edge.
        row->addWidget(name, 1);
        if (method.paymentGatewayId)
            row->addWidget(new ProcessorBadge(method.gatewayName, this));
        if (selected) {
            auto *check = new QLabel(this);
            check->setObjectName(u"paymentMethodSelectedMark"_s);
            check->setPixmap(
                ui::icon(u"check_circle"_s, ui::theme().colors.primary, kMethodCheckSize)
                    .pixmap(kMethodCheckSize, kMethodCheckSize));
            row->addWidget(check);
        }
    }

    // The constructor has installed the layout, so layout() is not null here.
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A row neither chosen nor under the pointer paints nothing and lets the background show.
        // A chosen row keeps its own tint when hovered.
        if (!_selected && !underMouse())
            return;
        QPainter painter(this);
        const ui::ColorScheme &colors = ui::theme().colors;
        painter.fillRect(rect(),
            _selected ? ui::withAlpha(colors.primaryContainer, 0.3)
                      : ui::withAlpha(colors.onSurface, 0.04));
    }
    // paintEvent asks underMouse(), so a repaint is needed both when the pointer enters and when
    // it leaves; otherwise the hover tint would lag behind.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    bool _selected;
};

} // namespace

// "  Visa " becomes "visa"; text of spaces alone becomes empty and so filters nothing.
QString paymentMethodQueryOf(const QString &searchText)
{
    return searchText.trimmed().toLower();
}

// Expects a query from paymentMethodQueryOf: the names are lower-cased here but the query is not,
// so "Visa" would match nothing.
bool matchesPaymentMethodQuery(const PaymentMethod &method, const QString &query)
{
    if (query.isEmpty())
        return true;
    // A missing processor name counts as empty and cannot contain a query that is not empty.
    return method.name.toLower().contains(query)
        || method.gatewayName.value_or(QString()).toLower().contains(query);
}

// The gateway id alone decides the group. A method with a gateway name but no id is still found by
// that name, yet lands among the manual ones.
PaymentMethodGroups groupPaymentMethods(const QList<PaymentMethod> &methods, const QString &query)
{
    PaymentMethodGroups groups;
    for (const PaymentMethod &method : methods) {
        if (!matchesPaymentMethodQuery(method, query))
            continue;
        (method.paymentGatewayId ? groups.online : groups.manual).append(method);
    }
    return groups;
}

// `_list` is built on `_listArea`, so the area must stay declared before it. The area has no
// parent until the scroll area takes it over in setWidget.
PaymentMethodPickerSheet::PaymentMethodPickerSheet(const AppLocalizations &l10n,
    QList<PaymentMethod> methods, std::optional<PaymentMethod> selected,
    std::function<void(const PaymentMethod &)> onSelected, std::function<void()> onClose,
    QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _methods(std::move(methods))
    , _selected(std::move(selected))
    , _onSelected(std::move(onSelected))
    , _search(new SearchField(texts::searchPaymentMethodHint(l10n), this))
    , _listArea(new QWidget)
    , _list(new QVBoxLayout(_listArea))
{
    setObjectName(u"paymentMethodPicker"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DialogHeader::Options header;
    header.title = texts::paymentMethod(l10n);
    header.onClose = std::move(onClose);
    layout->addWidget(new DialogHeader(header, this));

    _search->setObjectName(u"paymentMethodSearch"_s);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    searchRow->addWidget(_search);
    layout->addLayout(searchRow);
    connect(_search, &SearchField::changed, this, &PaymentMethodPickerSheet::setQuery);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"paymentMethodList"_s);
    // Lets the list area follow the size of the viewport, so that the rows span its width and the
    // stretches in the list have room to fill.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _list->setContentsMargins(0, 0, 0, ui::theme().spacing.lg);
    _list->setSpacing(0);
    scroll->setWidget(_listArea);
    layout->addWidget(scroll, 1);
    // The query is still empty, so the first list holds every method.
    rebuildList();
}

void PaymentMethodPickerSheet::setQuery(const QString &text)
{
    _query = paymentMethodQueryOf(text);
    rebuildList();
}

void PaymentMethodPickerSheet::rebuildList()
{
    // takeAt gives up the layout item but does not delete its widget, so both are deleted. A
    // stretch has no widget, and deleting null does nothing. Rebuilding starts from the
    // constructor or the search field, not from a tile's click, so no tile is deleted while it is
    // still sending its signal.
    while (QLayoutItem *item = _list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const PaymentMethodGroups groups = groupPaymentMethods(_methods, _query);
    // Covers an empty list of methods as well as a query without matches.
    if (groups.online.isEmpty() && groups.manual.isEmpty()) {
        auto *empty = new QLabel(texts::noResultsFound(_l10n), _listArea);
        empty->setObjectName(u"paymentMethodNoResults"_s);
        empty->setAlignment(Qt::AlignCenter);
        keepMutedText(empty);
        _list->addWidget(empty, 1);
        return;
    }
    // With two online methods and one manual, the list reads: header, two tiles, divider, header,
    // tile. Manual methods on their own get no header, as there is nothing to set them apart from.
    if (!groups.online.isEmpty()) {
        addHeader(texts::onlinePayment(_l10n), u"cloud_done"_s);
        addTiles(groups.online);
        if (!groups.manual.isEmpty())
            _list->addWidget(new ui::Divider(Qt::Horizontal, _listArea));
    }
    if (!groups.manual.isEmpty()) {
        if (!groups.online.isEmpty())
            addHeader(texts::manualPayment(_l10n), u"account_balance_wallet"_s);
        addTiles(groups.manual);
    }
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    _list->addStretch(1);
}

void PaymentMethodPickerSheet::addHeader(const QString &text, const QString &iconName)
{
    auto *row = new QWidget(_listArea);
    row->setObjectName(u"paymentMethodGroupHeader"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *icon = new QLabel(row);
    icon->setPixmap(ui::icon(iconName, ui::theme().colors.primary, 16).pixmap(16, 16));
    layout->addWidget(icon);
    auto *label = new QLabel(text.toUpper(), row);
    // Screen readers get the text in its normal case, not the capitals drawn on screen.
    label->setAccessibleName(text);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    keepMutedText(label);
    layout->addWidget(label, 1);
    _list->addWidget(row);
}

void PaymentMethodPickerSheet::addTiles(const QList<PaymentMethod> &methods)
{
    for (const PaymentMethod &method : methods) {
        // Compared by id, so the check mark survives when other fields of the chosen method differ
        // from the list's entry.
        auto *tile = new MethodTile(method, _selected && _selected->id == method.id, _listArea);
        // The lambda keeps its own copy of the method: `methods` belongs to a local of rebuildList
        // and is gone by the time of a click. `_onSelected` must hold a function, since it is
        // called without a test.
        connect(tile, &QAbstractButton::clicked, this, [this, method] { _onSelected(method); });
        _list->addWidget(tile);
    }
}
