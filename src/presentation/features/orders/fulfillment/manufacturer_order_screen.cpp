/*
 * Shows one order's fulfillment as a scrolling page and sends the edits made on it. Three watched
 * providers call render, which either has the page built by content or refreshes the one on screen
 * through fill; fill swaps the blocks above and below a form that lives as long as the screen.
 * Edits of the order's own fields go through patch, which counts the saves under way and so holds
 * back the status choice and the button that places the order. Claim statuses, exports and copying
 * run outside that count. Handlers that compare typed text with stored values read the order
 * through shown at that moment.
 */
#include "presentation/features/orders/fulfillment/manufacturer_order_screen.h"
#include "presentation/features/orders/fulfillment/delivery_route_ids.h"

#include "core/navigation/pop_or_go.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/tv_colors.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/catalog/manufacturer_form.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/section_title.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/state_marks_view.h"
#include "presentation/features/orders/fulfillment/fulfillment_actions_holder.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_form.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_rules.h"
#include "presentation/features/orders/fulfillment/ordered_in_shop_units.h"
#include "presentation/features/orders/fulfillment/purchase_order_names.h"
#include "presentation/features/orders/order_page/order_page_formats.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The least height of the list rows, and of the status choice and the large buttons too, so a
// change here moves them all.
constexpr int kOrderRowHeight = 56;
constexpr int kStatusChoiceWidth = 520;
// Shared by the box, ordered-by-unit and claim rows, which keeps their text columns starting at
// the same place. Problem lines inside a delivery use the narrower width below.
constexpr int kBoxSkuWidth = 88;
constexpr int kProblemSkuWidth = 72;

QLabel *orderScreenLabel(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    QLabel *label = styledLabel(text, style);
    // QLabel guesses the format by default, so a note or description that happens to hold tags
    // would be drawn as rich text. Plain text shows it as it was typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Gives a layout made without a widget one to stand on. setLayout also makes the widgets already
// in the layout children of the new widget, so they are deleted with it.
QWidget *holder(QLayout *layout)
{
    auto *widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

// "× 2".
QLabel *quantityLabel(qint64 qty, const ui::TextStyle &style)
{
    QLabel *label = orderScreenLabel(u"× "_s + QString::number(qty), style);
    label->setWordWrap(false);
    return label;
}

// `stretchAt` is an index into `cells`: that cell takes the spare width and the others keep their
// own. In a box row of tag, texts and quantity, 1 picks the texts. Rows of one kind share one
// object name, so a lookup by name matches several widgets.
QWidget *listRow(const QList<QWidget *> &cells, int stretchAt, const QString &name)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    row->setMinimumHeight(kOrderRowHeight);
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.md);
    for (int i = 0; i < cells.size(); ++i)
        layout->addWidget(cells[i], i == stretchAt ? 1 : 0, Qt::AlignVCenter);
    return row;
}

// A 10 by 10 square in a tone of the brand palette, read when it paints.
class ToneSquare final : public QWidget {
public:
    explicit ToneSquare(QString tone)
        : _tone(std::move(tone))
    {
        setFixedSize(kToneSquare, kToneSquare);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), TvColors::of(ui::theme())[_tone]);
    }

private:
    static constexpr int kToneSquare = 10;
    QString _tone;
};

// The client's answer to the design: the tone's square and the line, in the medium body style.
QWidget *designAnswerLine(const QString &text, const QString &tone)
{
    QLabel *label = orderScreenLabel(
        text, ui::theme().text.bodyMedium.withWeight(600), u"manufacturerOrderDesignAnswer"_s);
    auto *line = new QWidget;
    QHBoxLayout *row = ui::row(line, ui::theme().spacing.sm);
    row->addWidget(new ToneSquare(tone), 0, Qt::AlignVCenter);
    row->addWidget(label, 1);
    return line;
}

QString claimButtonText(ClaimButton button, const AppLocalizations &l10n)
{
    // Any value but `open` reads as "send", `none` included, so the caller has to rule out `none`
    // first, as deliveriesSection does.
    return button == ClaimButton::open ? texts::ffOpenClaim(l10n) : texts::ffSendClaim(l10n);
}

} // namespace

ManufacturerOrderScreen::ManufacturerOrderScreen(
    state::Scope &scope, QString orderId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _orderId(std::move(orderId))
    , _area(new HolderArea(u"manufacturerOrder"_s))
    , _form(new ManufacturerOrderForm(this))
{
    setObjectName(u"manufacturerOrderScreen"_s);
    // The form is a child of the screen before any page exists to hold it. Hidden, it does not
    // float over the loading view; content shows it once it stands in the page.
    _form->hide();
    ui::column(this, 0, { titleBar(), _area });
    connect(_form, &ManufacturerOrderForm::manufacturerChosen, this, [this](const QString &id) {
        // On a refusal the choice is forgotten before render runs, because render presents the
        // stored order to the form again.
        patch(Json { { "manufacturer_id", id.toStdString() } }, [this] {
            _form->forgetChoice();
            render();
        });
    });
    connect(_form, &ManufacturerOrderForm::newManufacturerAsked, this,
        &ManufacturerOrderScreen::addManufacturer);
    connect(_form, &ManufacturerOrderForm::dealerPoFinished, this,
        &ManufacturerOrderScreen::saveDealerPo);
    connect(_form, &ManufacturerOrderForm::etaRequested, this, &ManufacturerOrderScreen::pickEta);
    connect(_form, &ManufacturerOrderForm::supplierEmailFinished, this,
        &ManufacturerOrderScreen::saveEmail);
    // The parameter is generic because the three providers carry different value types. The value
    // itself is ignored: render reads what it needs, so it does not matter which provider changed.
    const auto again = [this](const auto &) { render(); };
    _fulfillment = state::watch(scope, orderFulfillmentProvider(_orderId), this, again);
    _manufacturers = state::watch(scope, manufacturersProvider, this, again);
    _settings = state::watch(scope, userSettingsProvider, this, again);
    // Draws the first state without waiting for one of the providers to change.
    render();
}

QWidget *ManufacturerOrderScreen::titleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"manufacturerOrderBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this, [this] {
        popOrGo(this, locationOf(routeids::orderDetail, { { u"id", _orderId } }));
    });
    QLabel *title = orderScreenLabel(
        texts::ffManufacturerOrder(l10n), theme.text.titleLarge, u"manufacturerOrderTitle"_s);
    auto *bar = new QWidget;
    ui::row(bar, theme.spacing.sm, { back, title },
        QMargins(theme.spacing.sm, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm));
    return bar;
}

std::optional<OrderFulfillment> ManufacturerOrderScreen::shown() const
{
    // Reads the provider's current value instead of a copy kept from the last drawing. It can be
    // empty, before the first load for instance, so a caller has to test it: the handlers then do
    // nothing, and setSaving leaves the button disabled.
    return _scope.read(orderFulfillmentProvider(_orderId)).valueOrNull();
}

// Takes one of two paths. If the page is still what the area shows and the value is there without
// an error, that page is refreshed in place; otherwise the area decides what to show and calls
// content when it needs a page. Testing _content alone would not do, since the area may have put
// another view in its place.
void ManufacturerOrderScreen::render()
{
    const auto value = _scope.read(orderFulfillmentProvider(_orderId));
    // The order read again after a save is filled into the page it is shown on: the form, what
    // has the focus, an open list and the scroll stay as the user has them.
    if (_content && _area->content() == _content && value.hasValue() && !value.hasError()) {
        // A reload under way still carries the earlier value, so the page is left alone until the
        // answer comes. A change of the manufacturers that lands meanwhile is not lost, as the
        // later fill reads them itself.
        if (!value.isLoading())
            fill(value.value());
        return;
    }
    // The form outlives the content it stands in: it leaves that content before the content
    // goes, and a reload that keeps the content keeps the form in it.
    if (!(value.isLoading() && value.hasValue() && !value.hasError())) {
        _form->hide();
        _form->setParent(this);
    }
    // Invalidating the order's provider is enough for a retry: the watch set up in the constructor
    // calls render as its state changes.
    const auto retry = [this] { _scope.invalidate(orderFulfillmentProvider(_orderId)); };
    _area->show<OrderFulfillment>(
        value, retry, [this](const OrderFulfillment &fulfillment) { return content(fulfillment); });
}

// Builds only the frame, a column of _above, the form and _below, and leaves the filling to fill,
// so that a first drawing and a later refresh run the same code. Both holders need their layouts
// before fill is called, because fill takes those layouts apart and fills them again.
QWidget *ManufacturerOrderScreen::content(const OrderFulfillment &fulfillment)
{
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    page->setObjectName(u"manufacturerOrderContent"_s);
    // A click beside the fields takes the focus from them, which saves what they hold.
    page->setFocusPolicy(Qt::ClickFocus);
    QVBoxLayout *column = ui::column(page, 0, {},
        QMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.xxl));
    _above = new QWidget;
    ui::column(_above, 0);
    _below = new QWidget;
    ui::column(_below, 0);
    column->addWidget(_above);
    column->addWidget(_form);
    // render hid the form explicitly, and a widget hidden that way stays hidden when its parent is
    // shown.
    _form->show();
    column->addWidget(_below);
    // Takes up the spare height, so a short order stays at the top instead of spreading over the
    // page.
    column->addStretch(1);

    _content = new QScrollArea;
    _content->setObjectName(u"manufacturerOrderScroll"_s);
    // Lets the page follow the width of the viewport, which the word-wrapped labels need in order
    // to wrap.
    _content->setWidgetResizable(true);
    _content->setFrameShape(QFrame::NoFrame);
    _content->setWidget(page);
    fill(fulfillment);
    return _content;
}

// Updates the form in place and builds everything around it anew. stateBlock also repoints
// _markOrdered and _statuses on the way, so after a fill neither refers to a widget that was just
// taken off the page.
void ManufacturerOrderScreen::fill(const OrderFulfillment &fulfillment)
{
    const ui::Theme &theme = ui::theme();
    const OrderPageFormats formats = orderPageFormats(_scope);
    // The first ten characters of an ISO date-time are its YYYY-MM-DD part. Parsing only those
    // takes the day as written, with no shift between time zones; an order without an ETA shows a
    // dash.
    const QString eta = fulfillment.order.eta
        ? formats.day(QDate::fromString(fulfillment.order.eta->left(10), Qt::ISODate))
        : u"—"_s;
    const QList<Manufacturer> makers
        = _scope.read(manufacturersProvider).valueOrNull().value_or(QList<Manufacturer>());
    _form->present(fulfillment.order, makers, eta, mayManageCatalog(_scope));

    // What was shown leaves the page at once and goes once the event that changed it is over:
    // it may be what asked for the change.
    const auto refill = [](QWidget *part, const QList<QWidget *> &widgets) {
        QLayout *layout = part->layout();
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                old->setParent(nullptr);
                old->deleteLater();
            }
            // takeAt hands the layout item over to the caller, and deleting that item does not
            // delete the widget in it. Hence the two are disposed of separately.
            delete item;
        }
        for (QWidget *widget : widgets)
            layout->addWidget(widget);
    };
    auto *headline = orderScreenLabel(
        orderHeadline(fulfillment.order), theme.text.titleLarge, u"manufacturerOrderHeadline"_s);
    auto *state = stateBlock(fulfillment);
    state->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.lg);
    refill(_above, { headline, state });
    QList<QWidget *> below { boxesSection(fulfillment), typedLinesSection(fulfillment),
        deliveriesSection(fulfillment) };
    if (showsClaims(fulfillment))
        below.append(claimsSection(fulfillment));
    refill(_below, below);
}

// Has two shapes, chosen by sentAt. Before the order is placed it holds the client's design
// answer, the "not sent" mark and the button that places it; afterwards, the day it was sent and
// the status choice. Each path sets the other one's pointer to null, and setSaving, saveDealerPo
// and saveEmail rely on that to know which control exists.
QWidget *ManufacturerOrderScreen::stateBlock(const OrderFulfillment &fulfillment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const FulfillmentOrder &order = fulfillment.order;
    auto *block = new QWidget;
    QVBoxLayout *layout = ui::column(block, theme.spacing.sm);
    if (!order.sentAt) {
        if (order.designResponse) {
            const OrderPageFormats formats = orderPageFormats(_scope);
            const QString when
                = order.designRespondedAt ? formats.date(*order.designRespondedAt) : QString();
            const QString name = order.designClientName.value_or(QString());
            // The starting value covers a response that is neither "approved" nor "changes": it
            // reads as waiting. An order with no response at all gets no line.
            StateMark answer { texts::ffDesignWaiting(l10n), u"warning"_s };
            if (*order.designResponse == u"approved"_s)
                answer = { texts::ffDesignApproved(l10n, name, when), u"success"_s };
            else if (*order.designResponse == u"changes"_s)
                answer = { texts::ffDesignChanges(l10n, name, when), u"danger"_s };
            layout->addWidget(designAnswerLine(answer.label, answer.tone));
            // The client's note is quoted only under a request for changes; a note that came with
            // an approval is not shown here.
            if (*order.designResponse == u"changes"_s && order.designNote
                && !order.designNote->isEmpty())
                layout->addWidget(
                    orderScreenLabel(u"“"_s + *order.designNote + u"”"_s, theme.text.bodyMedium));
            layout->addSpacing(theme.spacing.xs);
        }
        auto *marks = new StateMarksView({ { texts::ffNotSent(l10n), u"muted"_s } });
        marks->setObjectName(u"manufacturerOrderNotSent"_s);
        layout->addWidget(marks);
        _markOrdered = new ui::Button(texts::ffMarkOrdered(l10n), ui::Button::Variant::Filled);
        _markOrdered->setObjectName(u"manufacturerOrderMarkOrdered"_s);
        _markOrdered->setIconName(u"send"_s);
        _markOrdered->setMinimumHeight(kOrderRowHeight);
        _markOrdered->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A refill can happen while a save is still running, so the new button has to start in the
        // right state. setSaving applies the same two conditions when the count changes; keep both
        // places alike.
        _markOrdered->setEnabled(!isSaving() && ordersGoods(fulfillment));
        connect(_markOrdered, &ui::Button::clicked, this, [this] { markOrdered(); });
        layout->addWidget(_markOrdered);
        // What keeps the order from the manufacturer, said where the user looks for it.
        if (!ordersGoods(fulfillment))
            layout->addWidget(orderScreenLabel(
                texts::ffNoBoxes(l10n), theme.text.bodyMedium, u"manufacturerOrderNoBoxes"_s));
        if (QWidget *maker = noManufacturerBlock())
            layout->addWidget(maker);
        _statuses = nullptr;
        return block;
    }
    const OrderPageFormats formats = orderPageFormats(_scope);
    layout->addWidget(orderScreenLabel(texts::ffSentOn(l10n, formats.date(*order.sentAt)),
        theme.text.bodySmall, u"manufacturerOrderSentOn"_s));
    _statuses = new ui::SegmentedButton;
    _statuses->setObjectName(u"manufacturerOrderStatuses"_s);
    _statuses->setShowsSelectedIcon(false);
    _statuses->setMaximumWidth(kStatusChoiceWidth);
    _statuses->setMinimumHeight(kOrderRowHeight);
    for (const QString &status : placedStatuses())
        _statuses->addSegment(texts::ffStatus(l10n, status));
    const qsizetype current = placedStatuses().indexOf(order.orderStatus);
    // A stored status outside the list gives -1, and then no segment is selected.
    if (current >= 0)
        _statuses->setSelected({ int(current) });
    _statuses->setEnabled(!isSaving());
    // Connected after the stored status is selected, so that showing it cannot be taken for a
    // choice of the user and saved.
    connect(_statuses, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &on) {
        // Anything but exactly one selected segment is not a choice, and the access to the first
        // element below needs one to be there. Its index goes straight into placedStatuses:
        // segment 3 sends "delivered".
        if (on.size() != 1)
            return;
        // A refused status leaves the order as it was, and the choice shows that again.
        patch(Json { { "order_status", placedStatuses().at(*on.begin()).toStdString() } }, [this] {
            // This runs once the save has been answered, when a refill may have replaced or
            // removed the control. So the order is read again and _statuses tested, rather than
            // relying on what was there at the click.
            const std::optional<OrderFulfillment> kept = shown();
            const qsizetype stored = kept ? placedStatuses().indexOf(kept->order.orderStatus) : -1;
            if (!_statuses || stored < 0)
                return;
            // Without the blocker, putting the stored segment back would emit selectionChanged and
            // start another save.
            const QSignalBlocker quiet(_statuses);
            _statuses->setSelected({ int(stored) });
        });
    });
    layout->addWidget(_statuses);
    _markOrdered = nullptr;
    return block;
}

QWidget *ManufacturerOrderScreen::noManufacturerBlock()
{
    const auto makers = _scope.read(manufacturersProvider);
    // Only a list that has loaded and is empty brings up the block. While the manufacturers are
    // missing or failed to load, nothing is said, since it is not known that there are none.
    if (!makers.hasValue() || makers.hasError() || !makers.value().isEmpty())
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *block = new QWidget;
    block->setObjectName(u"manufacturerOrderNoManufacturer"_s);
    QVBoxLayout *lines = ui::column(block, theme.spacing.xs);
    lines->addWidget(orderScreenLabel(texts::catNoManufacturers(l10n), theme.text.titleSmall));
    lines->addWidget(orderScreenLabel(texts::catNoManufacturersHint(l10n), theme.text.bodyMedium));
    auto *add = new ui::Button(texts::catNewManufacturer(l10n), ui::Button::Variant::Outlined);
    add->setObjectName(u"manufacturerOrderAddManufacturer"_s);
    add->setIconName(u"factory"_s);
    connect(add, &ui::Button::clicked, this,
        [this] { pushLocation(this, locationOf(routeids::catalog) + u"?tab=manufacturers"_s); });
    lines->addWidget(add, 0, Qt::AlignLeft);
    return block;
}

// Returns the section even without boxes, because its title row carries the copy and export
// buttons. An order made up only of lines ordered by unit still needs those.
QWidget *ManufacturerOrderScreen::boxesSection(const OrderFulfillment &fulfillment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool hasBoxes = !fulfillment.boxes.isEmpty();
    // The text and the files list every line the purchase order lists, boxes or not.
    const bool listsLines = ordersGoods(fulfillment);
    auto *copy = new ui::Button(texts::ffCopyAsText(l10n), ui::Button::Variant::Text);
    copy->setObjectName(u"manufacturerOrderCopy"_s);
    copy->setIconName(u"content_copy"_s);
    copy->setEnabled(listsLines);
    connect(copy, &ui::Button::clicked, this, &ManufacturerOrderScreen::copyText);
    auto *exportButton = new ui::IconButton(u"download"_s);
    exportButton->setObjectName(u"manufacturerOrderExport"_s);
    exportButton->setToolTip(texts::ffExport(l10n));
    exportButton->setEnabled(listsLines);
    connect(exportButton, &ui::IconButton::clicked, this, [this, exportButton] {
        const AppLocalizations texts = pageTexts(this);
        ui::PopupMenu menu(this);
        // The third argument is the value handed back on a choice. For CSV and TSV it is also the
        // format name that download passes on to the export and the file name, so it is more than
        // a label.
        menu.addItem(u"table_view"_s, texts::ffExportCsv(texts), u"csv"_s);
        menu.addItem(u"table_view"_s, texts::ffExportTsv(texts), u"tsv"_s);
        menu.addItem(u"picture_as_pdf"_s, texts::ffExportPdf(texts), u"pdf"_s);
        const std::optional<QVariant> chosen
            = menu.choose(exportButton->mapToGlobal(QPoint(0, exportButton->height())));
        if (!chosen)
            return;
        // The PDF is built from the order shown here, with the page's texts and dates, whereas the
        // other two formats are asked for by order id.
        if (chosen->toString() == u"pdf"_s)
            pdf();
        else
            download(chosen->toString());
    });

    auto *section = new QWidget;
    section->setObjectName(u"manufacturerOrderBoxes"_s);
    QVBoxLayout *layout = ui::column(section, 0);
    // The number in the title adds up quantities and does not count rows: a row of 2 and a row of
    // 3 give (5).
    layout->addWidget(new SectionTitle(
        texts::ffBoxes(l10n) + u" ("_s + QString::number(boxTotal(fulfillment.boxes)) + u')',
        { copy, exportButton }));
    // Said under the order's state: the section has nothing of its own to show.
    if (!hasBoxes)
        return section;
    for (const OrderBox &box : fulfillment.boxes) {
        QStringList details;
        if (box.hinge && !box.hinge->isEmpty())
            details << texts::ffHinge(l10n) + u' ' + *box.hinge;
        details << box.mods;
        auto *texts = new QWidget;
        QVBoxLayout *lines = ui::column(texts, theme.spacing.xxs);
        // Falls back from the description to the SKU and then to an empty line. Only an absent
        // value falls back; an empty description is shown as it is. The tag beside it shows "?"
        // when there is no SKU.
        lines->addWidget(orderScreenLabel(
            box.description.value_or(box.sku.value_or(QString())), theme.text.bodyMedium));
        if (!details.isEmpty())
            lines->addWidget(orderScreenLabel(details.join(u", "_s), theme.text.bodySmall));
        layout->addWidget(listRow({ new SkuTag(box.sku.value_or(u"?"_s), kBoxSkuWidth), texts,
                                      quantityLabel(box.qty, theme.text.titleMedium) },
            1, u"manufacturerOrderBox"_s));
        layout->addWidget(new ui::Divider);
    }
    return section;
}

QWidget *ManufacturerOrderScreen::typedLinesSection(const OrderFulfillment &fulfillment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(u"manufacturerOrderTypedLines"_s);
    QVBoxLayout *layout = ui::column(section, 0);
    if (!fulfillment.orderedByUnit.isEmpty()) {
        layout->addWidget(new SectionTitle(texts::ffOrderedByUnit(l10n)));
        // Built from the page's language and country, so the decimal mark matches the texts around
        // the number and not the system's settings.
        const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
        const bool metric = catalogue::isMetricShop();
        for (const OrderedByUnit &ordered : fulfillment.orderedByUnit) {
            // The conversion makes a separate line for display; the record in the fulfillment
            // keeps its own unit and quantity.
            const OrderedByUnit line = inShopUnits(ordered, metric);
            // The quantity is written with the fewest digits that still read back as the same
            // number, so 2.5 appears without padding zeros.
            layout->addWidget(listRow(
                { new SkuTag(line.sku.value_or(u"-"_s), kBoxSkuWidth),
                    orderScreenLabel(line.description.value_or(QString()), theme.text.bodyMedium),
                    orderScreenLabel(
                        texts::ffByUnitQty(l10n,
                            locale.toString(line.qty, 'g', QLocale::FloatingPointShortest),
                            line.unit),
                        theme.text.titleMedium) },
                1, u"manufacturerOrderByUnit"_s));
            layout->addWidget(new ui::Divider);
        }
    }
    if (!fulfillment.leftOut.isEmpty()) {
        layout->addWidget(new SectionTitle(texts::ffLeftOut(l10n)));
        for (const LeftOutLine &line : fulfillment.leftOut) {
            auto *texts = new QWidget;
            QVBoxLayout *lines = ui::column(texts, theme.spacing.xxs);
            lines->addWidget(
                orderScreenLabel(line.description.value_or(QString()), theme.text.bodyMedium));
            lines->addWidget(
                orderScreenLabel(texts::ffLeftOutReason(l10n, line.reason), theme.text.bodySmall));
            layout->addWidget(listRow({ texts }, 0, u"manufacturerOrderLeftOut"_s));
            layout->addWidget(new ui::Divider);
        }
    }
    section->setVisible(!fulfillment.orderedByUnit.isEmpty() || !fulfillment.leftOut.isEmpty());
    return section;
}

QWidget *ManufacturerOrderScreen::deliveriesSection(const OrderFulfillment &fulfillment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const OrderPageFormats formats = orderPageFormats(_scope);
    auto *section = new QWidget;
    section->setObjectName(u"manufacturerOrderDeliveries"_s);
    QVBoxLayout *layout = ui::column(section, theme.spacing.sm);
    layout->addWidget(new SectionTitle(texts::ffDeliveries(l10n)));
    if (fulfillment.deliveries.isEmpty())
        layout->addWidget(orderScreenLabel(texts::ffNoDeliveriesYet(l10n), theme.text.bodyMedium,
            u"manufacturerOrderNoDeliveries"_s));
    for (const DeliveryRecord &delivery : fulfillment.deliveries) {
        QStringList top;
        if (delivery.receivedAt)
            top << texts::ffReceivedOn(l10n, formats.date(*delivery.receivedAt));
        // With a received date already in the heading the signer's name stands alone after it;
        // without one, the name needs the "received by" wording to make sense.
        if (delivery.signedByName && !delivery.signedByName->isEmpty())
            top << (delivery.receivedAt
                    ? *delivery.signedByName
                    : texts::ffReceivedBy(l10n) + u' ' + *delivery.signedByName);
        const QList<DeliveryItem> problems = delivery.problems();
        const StateMark summary = problems.isEmpty()
            ? StateMark { texts::ffAllOk(l10n), u"success"_s }
            : StateMark { texts::ffProblems(l10n, problems.size()), u"danger"_s };
        auto *block = new QWidget;
        block->setObjectName(u"manufacturerOrderDelivery"_s);
        QVBoxLayout *lines = ui::column(block, theme.spacing.xs);
        auto *summaryMark = new StateMarksView({ summary });
        // Fixed at its preferred width, so the mark does not stretch and the rest of the row is
        // left to the heading.
        summaryMark->setFixedWidth(summaryMark->sizeHint().width());
        lines->addWidget(holder(ui::row(nullptr, theme.spacing.md,
            { orderScreenLabel(top.join(u" · "_s), theme.text.titleSmall), summaryMark })));
        for (const DeliveryItem &item : problems) {
            // When the item has no qty of its own the ordered quantity is shown: an orderedQty of
            // 3 and no qty reads "× 3".
            lines->addWidget(holder(ui::row(nullptr, theme.spacing.md,
                { new SkuTag(item.sku.value_or(u"?"_s), kProblemSkuWidth),
                    new StateMarksView({ { texts::ffCheck(l10n, item.status), u"danger"_s } }),
                    quantityLabel(item.qty.value_or(item.orderedQty), theme.text.bodyMedium) })));
            if (item.note && !item.note->isEmpty())
                lines->addWidget(orderScreenLabel(*item.note, theme.text.bodySmall));
        }
        // The order's whole claim list is passed in; claimButtonOf picks out those of this
        // delivery. Both button wordings lead to the same claim page, so the kind changes only the
        // text.
        const ClaimButton claim = claimButtonOf(delivery, fulfillment.claims);
        if (claim != ClaimButton::none) {
            auto *button
                = new ui::Button(claimButtonText(claim, l10n), ui::Button::Variant::Outlined);
            button->setObjectName(u"manufacturerOrderClaimButton"_s);
            button->setIconName(u"report"_s);
            button->setMinimumHeight(kOrderRowHeight);
            // The id is copied because `delivery` refers into a fulfillment that may be gone by
            // the time of the click.
            connect(
                button, &ui::Button::clicked, this, [this, id = delivery.id] { openClaim(id); });
            lines->addWidget(button);
        }
        layout->addWidget(block);
    }
    layout->addSpacing(theme.spacing.md);
    // Until the order is placed the filled button is "Mark as ordered", so this one is only
    // outlined; afterwards it becomes the main action.
    const bool placed = fulfillment.order.sentAt.has_value();
    auto *check = new ui::Button(texts::ffCheckDelivery(l10n),
        placed ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
    check->setObjectName(u"manufacturerOrderCheckDelivery"_s);
    check->setIconName(u"checklist"_s);
    check->setMinimumHeight(kOrderRowHeight);
    check->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Depends on boxes alone, unlike ordersGoods: an order of nothing but lines by unit can be
    // placed, yet this button stays disabled for it.
    check->setEnabled(!fulfillment.boxes.isEmpty());
    connect(check, &ui::Button::clicked, this, &ManufacturerOrderScreen::checkDelivery);
    layout->addWidget(check);
    return section;
}

QWidget *ManufacturerOrderScreen::claimsSection(const OrderFulfillment &fulfillment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(u"manufacturerOrderClaims"_s);
    QVBoxLayout *layout = ui::column(section, 0);
    layout->addWidget(new SectionTitle(texts::ffClaims(l10n)));
    for (const ClaimRecord &claim : fulfillment.claims) {
        auto *texts = new QWidget;
        QVBoxLayout *lines = ui::column(texts, theme.spacing.xxs);
        // The claim's kind is worded by the same function as a problem's status in the deliveries
        // section, so the two read alike.
        lines->addWidget(orderScreenLabel(
            texts::ffCheck(l10n, claim.kind) + u" × "_s + QString::number(claim.qty),
            theme.text.bodyMedium));
        if (claim.sentTo && !claim.sentTo->isEmpty()) {
            QLabel *to = orderScreenLabel(*claim.sentTo, theme.text.bodySmall);
            to->setWordWrap(false);
            to->setToolTip(*claim.sentTo);
            lines->addWidget(to);
        }
        auto *status = new StateMarksView(
            { { texts::ffClaimStatus(l10n, claim.status), stateTone(claim.status) } });
        status->setFixedWidth(status->sizeHint().width());
        auto *menuButton = new ui::IconButton(u"more_vert"_s);
        menuButton->setObjectName(u"manufacturerOrderClaimMenu"_s);
        // The claim is captured by value, as the list it came from does not outlast this refill.
        connect(menuButton, &ui::IconButton::clicked, this, [this, claim, menuButton] {
            const AppLocalizations texts = pageTexts(this);
            // The menu's wording comes from the same nextClaimStatus that setClaimStatus sends, so
            // the two cannot disagree. For a resolved claim with a sentAt the next status is
            // "submitted", not "resolved", so the item reads as reopening.
            const bool done = nextClaimStatus(claim) != u"resolved"_s;
            ui::PopupMenu menu(this);
            menu.addItem(done ? u"undo"_s : u"check_circle"_s,
                done ? texts::ffReopen(texts) : texts::ffMarkResolved(texts), true);
            // The menu has a single item, so any result means that item, and an empty one means
            // the menu was dismissed.
            if (menu.choose(menuButton->mapToGlobal(QPoint(0, menuButton->height()))))
                setClaimStatus(claim);
        });
        layout->addWidget(listRow(
            { new SkuTag(claim.sku.value_or(u"?"_s), kBoxSkuWidth), texts, status, menuButton }, 1,
            u"manufacturerOrderClaim"_s));
        layout->addWidget(new ui::Divider);
    }
    return section;
}

// The saves run side by side, each with what its field changed: the form's fields stay usable
// under them, so that a press which leaves one field for another reaches the other, and the
// status and "Mark as ordered" wait until the last one is answered.
void ManufacturerOrderScreen::setSaving(bool saving)
{
    // A count and not a flag, because saves overlap: with two running, the first answer brings it
    // from 2 to 1 and the controls stay disabled until it reaches 0. It is kept from falling below
    // zero.
    _savesRunning = std::max(0, _savesRunning + (saving ? 1 : -1));
    if (_markOrdered) {
        // The order is read again because a finished save does not by itself make the order one
        // that can be placed: it must still ask for goods.
        const std::optional<OrderFulfillment> fulfillment = shown();
        _markOrdered->setEnabled(!isSaving() && fulfillment && ordersGoods(*fulfillment));
    }
    if (_statuses)
        _statuses->setEnabled(!isSaving());
}

// Sends `fields` for this order. Without `mailed` it is a plain update; with it, the purchase
// order PDF is built from that fulfillment and goes along as the order is placed. The count raised
// at the start is lowered in both callbacks, and any new way out has to do the same, or the status
// choice and "Mark as ordered" would stay disabled.
void ManufacturerOrderScreen::patch(Json fields, std::function<void()> failed,
    std::function<void()> saved, std::optional<OrderFulfillment> mailed)
{
    setSaving(true);
    const auto actions = _scope.notifier(fulfillmentActionsProvider);
    // Everything the PDF needs from the screen is gathered before the task starts. The task
    // captures only values and the actions, not the screen, so it can go on after the screen has
    // closed.
    std::optional<PurchaseOrderPdfRequest> purchaseOrder;
    if (mailed)
        purchaseOrder = purchaseOrderRequest(*mailed);
    runAction(this,
        [actions, id = _orderId, fields = std::move(fields),
            purchaseOrder = std::move(purchaseOrder)]() -> QCoro::Task<void> {
            if (!purchaseOrder) {
                co_await actions->updateOrder(id, fields);
                co_return;
            }
            // The PDF comes first: if building it throws, the task ends before placeOrder and the
            // order is not placed without its document.
            auto building = actions->purchaseOrderPdf(purchaseOrder->fulfillment,
                purchaseOrder->l10n, purchaseOrder->day, purchaseOrder->date);
            const QByteArray pdf = co_await std::move(building);
            auto placing = actions->placeOrder(id, fields, pdf, purchaseOrder->fileName);
            co_await std::move(placing);
        },
        { .done =
                [this, saved = std::move(saved)] {
                    setSaving(false);
                    // A `saved` callback replaces the usual notice instead of adding to it, so a
                    // caller that passes one has to tell the user itself.
                    if (saved)
                        saved();
                    else
                        SnackBarHelper::showAutoSaved(this);
                },
            .failed =
                [this, failed = std::move(failed)](std::exception_ptr) {
                    // The count goes down before `failed` runs, because that callback may render,
                    // and controls built then take their enabled state from the count.
                    setSaving(false);
                    if (failed)
                        failed();
                } });
}

// Placing the order tells what went to the manufacturer: the purchase order mailed to the
// distributor's address, or nothing at all when the order has none, never a plain "Saved".
void ManufacturerOrderScreen::markOrdered()
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    // Tested again here although the button is disabled during a save, so the rule does not rest
    // on the button's state alone.
    if (isSaving() || !fulfillment)
        return;
    // An address typed on the way to the button goes with the order, which it is sent to.
    const QString typed = _form->supplierEmail();
    // An unacceptable address stops the whole placing, not only its own field: the error is shown
    // and nothing is sent. An empty one passes, since an order may be placed without mailing
    // anybody.
    if (!isAcceptedSupplierEmail(typed)) {
        _form->setEmailError(texts::ffInvalidEmail(pageTexts(this)));
        return;
    }
    Json fields = markOrderedChanges(_form->dealerPo(), fulfillment->order.dealerPo);
    // Sent only when it differs from the stored address; one that was cleared goes as null.
    if (differsFromStored(typed, fulfillment->order.supplierEmail))
        fields["supplier_email"] = trimmedOrNull(typed);
    const QString email = typed.trimmed();
    // The button belongs to an order not yet sent, but the order read just now may have been
    // placed since the page was last filled.
    const bool firstPlacing = !fulfillment->order.sentAt;
    // The distributor is mailed the purchase order as the order stands once placed: the one
    // its PDF export gives from then on.
    std::optional<OrderFulfillment> mailed;
    if (firstPlacing && !email.isEmpty()) {
        // A copy that takes the PO and the address from the form, because the stored order does
        // not have them until this very save. An empty PO becomes absent, matching the null that
        // is sent for it.
        mailed = *fulfillment;
        const QString po = _form->dealerPo().trimmed();
        mailed->order.dealerPo = po.isEmpty() ? std::nullopt : std::optional(po);
        mailed->order.supplierEmail = email;
    }
    patch(
        std::move(fields), {},
        [this, email, firstPlacing] {
            // The notice follows what was done. No address means nothing was mailed; an address on
            // a first placing means the PDF went with it; an address on an order already placed
            // was a plain update, so the usual notice fits.
            const AppLocalizations l10n = pageTexts(this);
            if (email.isEmpty())
                SnackBarHelper::showInfo(this, texts::ffMarkedOrderedNothingSent(l10n));
            else if (firstPlacing)
                SnackBarHelper::showSuccess(this, texts::ffMarkedOrderedSent(l10n, email));
            else
                SnackBarHelper::showAutoSaved(this);
        },
        std::move(mailed));
}

// A manufacturer made from the picker is the order's at once, as one chosen from its list.
void ManufacturerOrderScreen::addManufacturer()
{
    QPointer self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<void> {
        auto editing = editManufacturer(this, _scope, std::nullopt);
        const std::optional<Manufacturer> made = co_await std::move(editing);
        // The screen may have been closed while the editor was open, so `self` is tested before
        // any member is touched. No result means there is no manufacturer to save.
        if (!self || !made)
            co_return;
        // Puts the new manufacturer into the picker before the save is answered; a refusal takes
        // it back through forgetChoice, as for one picked from the list.
        _form->choose(made->id);
        patch(Json { { "manufacturer_id", made->id.toStdString() } }, [this] {
            _form->forgetChoice();
            render();
        });
    });
}

void ManufacturerOrderScreen::pickEta()
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    if (!fulfillment)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = userToday(_scope);
    // An ETA that does not parse gives an invalid date and is treated like none at all: the picker
    // then opens two weeks from today.
    const QDate stored = fulfillment->order.eta
        ? QDate::fromString(fulfillment->order.eta->left(10), Qt::ISODate)
        : QDate();
    ui::DatePicker picker({ texts::ffEta(l10n), texts::save(l10n), texts::cancel(l10n) },
        stored.isValid() ? stored : today.addDays(14), this);
    picker.setRange(today.addDays(-365), today.addDays(365));
    if (picker.exec() != QDialog::Accepted)
        return;
    // An accepted date is sent without comparing it with the stored one, and a closed picker sends
    // nothing.
    patch(Json { { "eta", picker.selectedDate().toString(Qt::ISODate).toStdString() } });
}

// `always` passes over both tests below: the PO is sent even if it is unchanged and even if the
// focus has gone to "Mark as ordered".
void ManufacturerOrderScreen::saveDealerPo(bool always)
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    if (!fulfillment)
        return;
    const QString typed = _form->dealerPo();
    // Leaving the field for "Mark as ordered", which sends the PO itself: a save of its own
    // would hold that button disabled under the press that was to click it.
    if (!always && _markOrdered && QApplication::focusWidget() == _markOrdered)
        return;
    // The comparison ignores outer spaces, so a space added after the PO sends nothing, while an
    // emptied field sends null.
    if (always || differsFromStored(typed, fulfillment->order.dealerPo))
        patch(Json { { "dealer_po", trimmedOrNull(typed) } });
}

// The tests run in a fixed order. Focus on "Mark as ordered" comes first, as markOrdered does its
// own check of the address; then an unchanged value, then an unacceptable one. Only what passes
// all three is saved.
void ManufacturerOrderScreen::saveEmail()
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    if (!fulfillment)
        return;
    const QString typed = _form->supplierEmail();
    // Left for "Mark as ordered", which sends the address with the order.
    if (_markOrdered && QApplication::focusWidget() == _markOrdered)
        return;
    // Going back to the stored address also takes away an error left by an earlier attempt, though
    // nothing is sent.
    if (!differsFromStored(typed, fulfillment->order.supplierEmail)) {
        _form->setEmailError({});
        return;
    }
    if (!isAcceptedSupplierEmail(typed)) {
        _form->setEmailError(texts::ffInvalidEmail(pageTexts(this)));
        return;
    }
    _form->setEmailError({});
    patch(Json { { "supplier_email", trimmedOrNull(typed) } });
}

void ManufacturerOrderScreen::checkDelivery()
{
    pushLocation(this, locationOf(routeids::orderDeliveryCheck, { { u"id", _orderId } }));
}

void ManufacturerOrderScreen::openClaim(const QString &deliveryId)
{
    pushLocation(this,
        locationOf(routeids::orderClaim, { { u"id", _orderId }, { u"deliveryId", deliveryId } }));
}

// Runs outside patch, so it neither disables the order's controls nor waits for its saves. The
// next status is worked out from the claim as the menu had it.
void ManufacturerOrderScreen::setClaimStatus(const ClaimRecord &claim)
{
    const auto actions = _scope.notifier(fulfillmentActionsProvider);
    runAction(this,
        [actions, claim, id = _orderId, status = nextClaimStatus(claim)]() -> QCoro::Task<void> {
            co_await actions->setClaimStatus(claim, id, status);
        });
}

void ManufacturerOrderScreen::download(const QString &format)
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    if (!fulfillment)
        return;
    const auto actions = _scope.notifier(fulfillmentActionsProvider);
    // The file name is taken from the order as it stands at the click, before the export is
    // awaited.
    const QString name = poFileName(fulfillment->order, format);
    FileDownloadHelper files(
        _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider));
    QPointer self(this);
    runAction(
        this, [actions, id = _orderId, format, name, files, self]() mutable -> QCoro::Task<void> {
            const QByteArray bytes = co_await actions->exportFile(id, format);
            // The bytes arrive later, when the screen may be gone; then they are dropped and no
            // file is delivered.
            if (self)
                files.deliverBytes(bytes, name);
        });
}

ManufacturerOrderScreen::PurchaseOrderPdfRequest ManufacturerOrderScreen::purchaseOrderRequest(
    const OrderFulfillment &fulfillment)
{
    const OrderPageFormats formats = orderPageFormats(_scope);
    // The day the order is placed, in the zone its later copies read its sending in: the mailed
    // purchase order and the one downloaded afterwards carry the same date.
    const QDate today = _scope.read(appClockProvider)->now().toTimeZone(formats.zone).date();
    // An order already sent is dated by its sending, any other by today. The zone matters near
    // midnight: at 23:30 UTC, a zone two hours ahead is already on the next day. `.day` holds its
    // own copy of the formats, so it can be called without the screen.
    return { .fulfillment = fulfillment,
        .l10n = pageTexts(this),
        .day = [formats](QDate day) { return formats.day(day); },
        .date = fulfillment.order.sentAt ? formats.localDay(*fulfillment.order.sentAt) : today,
        .fileName = poFileName(fulfillment.order, u"pdf"_s) };
}

// Builds its request with the same purchaseOrderRequest as the mailed copy, so both have the same
// layout of texts, date and file name. It saves nothing and leaves the count of saves alone.
void ManufacturerOrderScreen::pdf()
{
    const std::optional<OrderFulfillment> fulfillment = shown();
    if (!fulfillment)
        return;
    const auto actions = _scope.notifier(fulfillmentActionsProvider);
    FileDownloadHelper files(
        _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider));
    QPointer self(this);
    runAction(this,
        [actions, asked = purchaseOrderRequest(*fulfillment), files,
            self]() mutable -> QCoro::Task<void> {
            auto building
                = actions->purchaseOrderPdf(asked.fulfillment, asked.l10n, asked.day, asked.date);
            const QByteArray bytes = co_await std::move(building);
            if (self)
                files.deliverBytes(bytes, asked.fileName);
        });
}

// The text is asked for by order id, not gathered from the rows on the page. `self` is tested
// after the wait because both the clipboard helper and the page's texts need a living widget.
void ManufacturerOrderScreen::copyText()
{
    const auto actions = _scope.notifier(fulfillmentActionsProvider);
    QPointer self(this);
    runAction(this, [actions, id = _orderId, self]() -> QCoro::Task<void> {
        const QString text = co_await actions->exportText(id);
        if (self)
            ClipboardHelper::copy(QPointer<QWidget>(self.data()), pageTexts(self), text,
                { .message = texts::ffCopied(pageTexts(self)) });
    });
}
