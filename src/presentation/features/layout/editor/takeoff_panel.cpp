/*
 * Fills a side column with the moldings and countertop the drawing needs, and turns a change in
 * its controls into a new document for the editor. setContent() and setRates() store their input
 * and call rebuild(), which clears and refills the column when the drawing, language, items or
 * rates differ from the last build. The control handlers leave _doc alone: they pass new choices
 * through commit() to the callback, and the column follows once setContent() brings the changed
 * document back. Labour rates are asked for once, in the background, when a drawing with a cabinet
 * first appears.
 */
#include "presentation/features/layout/editor/takeoff_panel.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/layout_takeoff.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/editor/takeoff_summary.h"

#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <cmath>

using namespace Qt::StringLiterals;
using layout::MoldingKind;

namespace {

// Height in inches of the low backsplash, the one stored as 4in. The summary line has its own
// constant for the same height, and the two must agree.
constexpr double kPanelSplashIn = 4;
// Stored values in the order of the segments built in addCountertop(). An index is looked up here
// in both directions, so the list and the segments must change together.
const QStringList kBacksplashes { u"none"_s, u"4in"_s, u"full"_s };

// A picker that fits the side column whatever the length of its entries.
void fitToColumn(ui::Dropdown *picker)
{
    // Sizes the box by a fixed eight characters rather than by its longest entry.
    picker->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->comboBox()->setMinimumContentsLength(8);
    // Ignored drops the width hint as well, so the layout alone decides how wide the picker gets.
    picker->setSizePolicy(QSizePolicy::Ignored, picker->sizePolicy().verticalPolicy());
}

// Wraps, so a long line grows downwards instead of widening the column, and stays plain text, so a
// SKU that looks like markup shows as it is written.
QLabel *takeoffText(QWidget *parent, const QString &text, const ui::TextStyle &style)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A placement without an appliance counts as a cabinet. A drawing of appliances alone, like an
// empty one, gives false and keeps the panel hidden.
bool cabinetIn(const layout::LayoutDocument &doc)
{
    return std::ranges::any_of(doc.placements(),
        [](const layout::BoxPlacement &box) { return !box.appliance.has_value(); });
}

// Sorted by SKU, with equal SKUs left in the order of the line. addMolding() fills its dropdown
// from this list, so a position here is also the entry's index there.
QList<layout::CatalogItem> moldingItems(const QList<layout::CatalogItem> &items)
{
    QList<layout::CatalogItem> moldings;
    for (const layout::CatalogItem &item : items) {
        if (item.kind == u"molding")
            moldings.append(item);
    }
    std::ranges::stable_sort(moldings, {}, &layout::CatalogItem::sku);
    return moldings;
}

// The name of a countertop piece's place: the wall's, or the island's or peninsula's.
QString pieceArea(
    const AppLocalizations &l10n, const layout::LayoutDocument &doc, const QString &areaId)
{
    if (const std::optional<layout::RunArea> area = doc.runOf(areaId))
        return runLabel(l10n, doc, area->run);
    return areaName(l10n, doc, areaId);
}

// What the chosen stick SKU takes, or why it cannot be priced yet.
QString moldingNote(const AppLocalizations &l10n,
    const std::optional<layout::MoldingChoice> &choice, const QList<layout::CatalogItem> &moldings,
    const QList<layout::MoldingStretch> &stretches)
{
    // A kind that is switched off gets no note. One without a stored choice counts as on and goes
    // on to the request for a SKU.
    if (choice && !choice->enabled)
        return {};
    const auto item = std::ranges::find_if(moldings, [&](const layout::CatalogItem &candidate) {
        return choice && choice->catalogItemId == candidate.id;
    });
    // Two cases end here: an id is stored but no molding in the line has it, or no SKU has been
    // picked yet.
    if (item == moldings.end())
        return choice && choice->catalogItemId ? texts::toNotInLine(l10n) : texts::toPickSku(l10n);
    const std::optional<layout::StickLength> stick = layout::stickLength(*item);
    if (!stick)
        return texts::toNoStickLength(l10n);
    // Counted stretch by stretch and then summed, not worked out from the total length, so the
    // split into stretches matters to the result.
    int sticks = 0;
    for (const layout::MoldingStretch &stretch : stretches)
        sticks += layout::sticksFor(stretch.lengthIn, stick->inches);
    QString note = texts::toSticks(l10n, sticks, item->sku,
        layout::formatInches(stick->inches, true, layout::ShopUnits::current()));
    if (stick->fromSku)
        note += u" · "_s + texts::toStickFromSku(l10n);
    return note;
}

} // namespace

// Starts with an empty document and hidden, so nothing shows before setContent() brings a cabinet.
// Both the catalog and the callback may be null: fetchRates() and commit() then do nothing.
TakeoffPanel::TakeoffPanel(
    std::shared_ptr<LayoutPricingHolder> catalog, Change onChanged, QWidget *parent)
    : QWidget(parent)
    , _catalog(std::move(catalog))
    , _onChanged(std::move(onChanged))
    , _doc(layout::LayoutDocument::Fields {})
    , _column(new QVBoxLayout(this))
{
    setObjectName(u"layoutTakeoffPanel"_s);
    _column->setContentsMargins({});
    _column->setSpacing(ui::theme().spacing.sm);
    hide();
}

void TakeoffPanel::setContent(
    const layout::LayoutDocument &doc, const QList<layout::CatalogItem> &items)
{
    _doc = doc;
    _items = items;
    rebuild();
}

void TakeoffPanel::setRates(const QList<LaborRate> &rates)
{
    _rates = rates;
    rebuild();
}

// Called on each rebuild of a visible panel, but the flag lets a single request through.
void TakeoffPanel::fetchRates()
{
    if (_ratesAsked || !_catalog)
        return;
    // Set before the request starts, and never cleared: setRates() leads back here through
    // rebuild(), which would otherwise ask again after each answer.
    _ratesAsked = true;
    runForOwner(this, [self = QPointer(this), catalog = _catalog]() -> QCoro::Task<> {
        auto fetching = catalog->getLaborRates();
        const QList<LaborRate> rates = co_await std::move(fetching);
        // The panel may have been destroyed while the request was waiting, so the guarded pointer
        // is checked before it is used.
        if (self)
            self->setRates(rates);
    });
}

void TakeoffPanel::rebuild()
{
    // Leaves before the key is compared, so hiding keeps the old rows and _shown. If the same
    // drawing comes back, its rows reappear without being built again.
    const bool shown = cabinetIn(_doc);
    setVisible(shown);
    if (!shown)
        return;
    fetchRates();
    const AppLocalizations l10n = pageTexts(this);
    // The inputs joined into one text that stands for the column's content. Items count by id,
    // rates by their full text.
    QStringList key { QString::fromStdString(_doc.encoded()), l10n.languageCode() };
    for (const layout::CatalogItem &item : std::as_const(_items))
        key.append(item.id);
    for (const LaborRate &rate : std::as_const(_rates))
        key.append(rate.toText());
    const QString joined = key.join(u'\n');
    // Same inputs as last time: the widgets stay, and with them the focus or an open list.
    if (joined == _shown)
        return;
    _shown = joined;
    deleteLayoutItems(_column);

    QHash<QString, QString> skus;
    for (const layout::CatalogItem &item : std::as_const(_items))
        skus.insert(item.id, item.sku);
    const layout::LayoutTakeoff takeoff = layout::measureTakeoff(_doc, skus);
    const QList<layout::CatalogItem> moldings = moldingItems(_items);
    _column->addWidget(takeoffText(this, texts::toTitle(l10n), ui::theme().text.titleMedium));
    if (moldings.isEmpty())
        _column->addWidget(
            takeoffText(this, texts::toNoMoldingSkus(l10n), ui::theme().text.bodySmall));
    for (const MoldingKind kind :
        { MoldingKind::crown, MoldingKind::lightRail, MoldingKind::toeKick })
        addMolding(kind, takeoff, moldings);
    addCountertop(takeoff);
}

// Adds one kind's rows: a switch with its length, a SKU dropdown if the line has moldings, and a
// note if there is something to tell.
void TakeoffPanel::addMolding(MoldingKind kind, const layout::LayoutTakeoff &takeoff,
    const QList<layout::CatalogItem> &moldings)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString name = layout::wireName(kind);
    const auto stored = _doc.takeoff().moldings.find(kind);
    const std::optional<layout::MoldingChoice> choice
        = stored != _doc.takeoff().moldings.end() ? std::optional(stored->second) : std::nullopt;
    // No stored choice means on, so a fresh drawing has its moldings switched on; takeoffSummary()
    // uses the same rule.
    const bool on = !choice || choice->enabled;
    const std::optional<QString> chosenId = choice ? choice->catalogItemId : std::nullopt;
    // Reads _doc when the signal arrives and replaces this kind's choice as a whole, so a caller
    // must pass on whatever it wants to keep.
    const auto set = [this, kind](const layout::MoldingChoice &next) {
        commit(_doc.takeoff().withMolding(kind, next));
    };

    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    auto *toggle = new ui::Switch(QString(), row);
    toggle->setObjectName(u"takeoffOn-"_s + name);
    toggle->setChecked(on);
    line->addWidget(toggle);
    // moldingIn() gives inches and linear() takes feet: 96 in becomes 8 ft.
    line->addWidget(takeoffText(row,
                        moldingName(l10n, kind) + u" · "_s
                            + layout::ShopUnits::current().linear(
                                takeoff.moldingIn(kind) / 12, texts::linearFootShort(l10n)),
                        ui::theme().text.bodyMedium),
        1);
    // Connected after setChecked(), so building the row commits nothing. The chosen SKU is passed
    // along and is still there when the molding is switched on again.
    connect(toggle, &ui::Switch::toggled, this, [set, chosenId](bool checked) {
        set(layout::MoldingChoice { .catalogItemId = chosenId, .enabled = checked });
    });
    _column->addWidget(row);
    if (!moldings.isEmpty()) {
        auto *sku = new ui::Dropdown(QString(), this);
        sku->setObjectName(u"takeoffSku-"_s + name);
        sku->setHint(texts::toSkuHint(l10n));
        fitToColumn(sku);
        for (const layout::CatalogItem &item : moldings)
            sku->addItem(item.sku, item.id);
        const auto chosen = std::ranges::find_if(
            moldings, [&](const layout::CatalogItem &item) { return chosenId == item.id; });
        // With no SKU stored, or one that is not in the line, the index is -1 and the hint shows.
        // Otherwise the distance from the start is the entry's index, so the third molding gives
        // 2.
        sku->setCurrentIndex(chosen == moldings.end() ? -1 : int(chosen - moldings.begin()));
        sku->setEnabled(on);
        _column->addWidget(sku);
        // Connected after the index is set, so only later changes are committed; -1 means no entry
        // and is ignored.
        connect(sku, &ui::Dropdown::currentIndexChanged, this, [set, sku](int index) {
            if (index >= 0)
                set(layout::MoldingChoice { .catalogItemId = sku->currentValue().toString() });
        });
    }
    const auto stretches = takeoff.moldings.find(kind);
    const QString note = moldingNote(l10n, choice, moldings,
        stretches != takeoff.moldings.end() ? stretches->second : QList<layout::MoldingStretch> {});
    if (!note.isEmpty()) {
        QLabel *noteLabel = takeoffText(this, note, ui::theme().text.bodySmall);
        noteLabel->setObjectName(u"takeoffNote-"_s + name);
        _column->addWidget(noteLabel);
    }
}

// Adds the heading with the total area, a line for each piece, the backsplash and edge lengths,
// and the two pickers. Without pieces the heading stands alone.
void TakeoffPanel::addCountertop(const layout::LayoutTakeoff &takeoff)
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const layout::CounterTakeoff &counter = takeoff.counter;
    const layout::CountertopChoice top
        = _doc.takeoff().countertop.value_or(layout::CountertopChoice {});
    QLabel *heading = takeoffText(this,
        texts::toCountertop(l10n) + u" · "_s + takeoffArea(l10n, counter.sqFt(), units),
        ui::theme().text.labelLarge);
    heading->setObjectName(u"takeoffCountertop"_s);
    _column->addWidget(heading);
    for (const layout::CounterPiece &piece : counter.pieces) {
        // Lengths are in inches and areas in square inches, so dividing by 144 gives square feet:
        // 96 × 25.5 in is 2448 sq in, or 17 sq ft.
        QStringList parts { pieceArea(l10n, _doc, piece.wallId),
            layout::formatInches(piece.lengthIn, false, units) + u" × "_s
                + layout::formatInches(piece.depthIn, false, units),
            takeoffArea(l10n, piece.areaSqIn / 144, units) };
        if (piece.sinks > 0)
            parts.append(texts::toSinks(l10n, piece.sinks));
        if (piece.cooktops > 0)
            parts.append(texts::toCooktops(l10n, piece.cooktops));
        _column->addWidget(takeoffText(this, parts.join(u" · "_s), ui::theme().text.bodySmall));
    }
    if (counter.pieces.isEmpty())
        return;
    const QString height = layout::formatInches(kPanelSplashIn, false, units);
    // The low backsplash is its run times the height: 120 in × 4 in is 480 sq in, about 3.3 sq ft.
    // The area of the full one comes ready from the takeoff.
    _column->addWidget(takeoffText(this,
        texts::toSplashLine(l10n,
            units.linear(counter.splashRunIn / 12, texts::linearFootShort(l10n)), height,
            takeoffArea(l10n, counter.splashRunIn * kPanelSplashIn / 144, units),
            takeoffArea(l10n, counter.fullSplashSqIn / 144, units)),
        ui::theme().text.bodySmall));
    _column->addWidget(takeoffText(this,
        texts::toEdge(l10n, units.linear(counter.exposedEdgeIn / 12, texts::linearFootShort(l10n))),
        ui::theme().text.bodySmall));

    // The rates are kept per square foot; a metric shop reads them per square metre.
    const QString areaUnitShown = areaUnit(units.metric, l10n);
    auto *rate = new ui::Dropdown(texts::toRate(l10n, areaUnitShown), this);
    rate->setObjectName(u"takeoffRate"_s);
    fitToColumn(rate);
    rate->addItem(texts::toNoRate(l10n), QString());
    // Entry 0 is no rate. It stays selected while the rates are still on their way or the stored
    // rate is not among them.
    int chosen = 0;
    for (const LaborRate &labor : std::as_const(_rates)) {
        // Skipped rates shift the positions, so an index in _rates is not an index in the
        // dropdown. With two hourly rates before one per square foot, that one is third in the
        // list but entry 1 here; hence the count taken after adding.
        if (labor.unit != u"sqft")
            continue;
        const QString amount = labor.rate
            ? units.money(pricePerArea(*labor.rate, units.metric),
                icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }))
            : u"—"_s;
        rate->addItem(texts::toRateEntry(l10n, labor.name, amount, areaUnitShown), labor.id);
        if (top.laborRateId == labor.id)
            chosen = rate->comboBox()->count() - 1;
    }
    // Just the no-rate entry was added, so the helper text explains why there is nothing to
    // choose.
    if (rate->comboBox()->count() == 1)
        rate->setHelperText(
            units.metric ? texts::toNoSqftRatesMetric(l10n) : texts::toNoSqftRates(l10n));
    // Set before the handler is connected, so falling back to entry 0 does not wipe the stored
    // rate from the document.
    rate->setCurrentIndex(chosen);
    _column->addWidget(rate);
    connect(rate, &ui::Dropdown::currentIndexChanged, this, [this, rate, top](int) {
        const QString id = rate->currentValue().toString();
        // The countertop choice is replaced as a whole, so the backsplash is carried over. The
        // empty id of entry 0 is stored as no rate.
        commit(_doc.takeoff().withCountertop(layout::CountertopChoice {
            .laborRateId = id.isEmpty() ? std::nullopt : std::optional(id),
            .backsplash = top.backsplash }));
    });

    _column->addWidget(takeoffText(this, texts::toBacksplash(l10n), ui::theme().text.bodySmall));
    auto *splash = new ui::SegmentedButton(this);
    splash->setObjectName(u"takeoffBacksplash"_s);
    splash->addSegment(texts::toSplashNone(l10n));
    splash->addSegment(height);
    splash->addSegment(texts::toSplashFull(l10n));
    // indexOf() gives -1 for a value that is not in the list, which is raised to 0 and shown as no
    // backsplash.
    splash->setSelected({ int(std::max<qsizetype>(0, kBacksplashes.indexOf(top.backsplash))) });
    // Shares out the column's width: the longest label must not widen the column.
    splash->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _column->addWidget(splash);
    connect(splash, &ui::SegmentedButton::selectionChanged, this,
        [this, top](const QSet<int> &selected) {
            if (selected.isEmpty())
                return;
            commit(_doc.takeoff().withCountertop(
                layout::CountertopChoice { .laborRateId = top.laborRateId,
                    .backsplash = kBacksplashes.at(*selected.begin()) }));
        });
}

// Hands over a changed copy and leaves _doc as it is; the panel shows the choice after the
// receiver calls setContent() with it.
void TakeoffPanel::commit(const layout::TakeoffChoices &choices)
{
    if (_onChanged)
        _onChanged(_doc.withTakeoff(choices));
}
