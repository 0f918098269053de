/*
 * Builds the strip of figures and actions below the layout editor and keeps it current. The
 * constructor creates the fixed widgets once, with most texts left empty; refresh() then sets
 * texts, visibility and button states from the document and the planner's summary in the shared
 * LayoutEditorState. Most clicks leave as signals for the owner, while filling walls and choosing
 * a wall in the corner line act on the state directly. The open gaps are the part whose widgets
 * are destroyed and recreated, so rebuildGaps() remembers what it last showed. This class does not
 * connect to the state's signals, so its owner must call refresh() after a change.
 */
#include "presentation/features/layout/editor/editor_totals.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/design_checks/guidelines_line.h"
#include "presentation/features/layout/editor/appliance_summary.h"
#include "presentation/features/layout/editor/corner_conflict_line.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/editor/takeoff_summary.h"
#include "presentation/features/layout/islands/island_summary_line.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The label stays empty here because refresh() sets it in the current language, so a language
// change needs no new button.
ui::Button *totalsButton(
    QWidget *parent, const char *name, ui::Button::Variant variant, const QString &icon)
{
    auto *button = new ui::Button(QString(), variant, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIconName(icon);
    return button;
}

QLabel *totalsText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    label->setWordWrap(true);
    // Plain text keeps a name that happens to contain markup, such as <b>, on screen as it was
    // typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Only the exact kind "wall" gets the wall wording; any other value, an unknown one included,
// reads as base.
QString gapKind(const AppLocalizations &l10n, const QString &kind)
{
    return kind == u"wall" ? texts::layKindWall(l10n) : texts::layKindBase(l10n);
}

// The narrowest bar that shows "Fill walls" beside the pricing buttons.
constexpr int kRoomForFilling = 720;

} // namespace

// The state is held by reference, both in the member and in the callback given to the corner line,
// so it must outlive this widget.
EditorTotals::EditorTotals(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _totals(new QLabel(this))
    , _hint(totalsText(this, "layoutFirstCabinetHint"))
    , _gaps(new QWidget(this))
    , _takeoff(totalsText(this, "layoutTakeoffSummary"))
    , _appliances(totalsText(this, "layoutApplianceSummary"))
    , _corners(new CornerConflictLine(
          [&state](const QString &wallId) { state.selectArea(wallId); }, this))
    , _islandLine(new IslandSummaryLine(state, this))
    , _guidelines(new GuidelinesLine(state, this))
    , _fill(totalsButton(
          this, "layoutFillWalls", ui::Button::Variant::Filled, u"auto_awesome_mosaic"_s))
    , _price(totalsButton(this, "layoutPriceIt", ui::Button::Variant::Filled, u"request_quote"_s))
    , _compare(totalsButton(
          this, "layoutCompareLines", ui::Button::Variant::Outlined, u"compare_arrows"_s))
    , _template(
          totalsButton(this, "layoutEmptyTemplate", ui::Button::Variant::Text, u"dashboard"_s))
    , _addWall(totalsButton(this, "layoutEmptyAddWall", ui::Button::Variant::Filled, u"add"_s))
{
    setObjectName(u"layoutTotals"_s);
    const ui::Theme &theme = ui::theme();
    _totals->setObjectName(u"layoutTotalsText"_s);
    // The figures wrap to the bar's width, longer in some languages than in others: they never
    // hold the window wider than it is.
    _totals->setWordWrap(true);
    QFont figures = theme.font(theme.text.titleSmall);
    // The hint matters when the theme's font family is not installed: font matching then prefers a
    // typewriter face for the figures.
    figures.setStyleHint(QFont::TypeWriter);
    _totals->setFont(figures);
    _gaps->setObjectName(u"layoutOpenGaps"_s);
    // rebuildGaps() fetches this layout through _gaps->layout() and uses it without a null check,
    // so it has to be installed before the first refresh.
    new ui::FlowLayout(_gaps, theme.spacing.xs);
    // The gaps wrap to the width the bar has: a long list never keeps the window from narrowing.
    _gaps->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *summary = new QVBoxLayout;
    summary->setSpacing(theme.spacing.xs);
    // The rows stand in this order from top to bottom. A hidden row takes no height, so refresh()
    // can switch rows on and off without touching the layout.
    summary->addWidget(_totals);
    summary->addWidget(_hint);
    summary->addWidget(_appliances);
    summary->addWidget(_islandLine);
    summary->addWidget(_guidelines);
    summary->addWidget(_gaps);
    summary->addWidget(_takeoff);
    summary->addWidget(_corners);
    auto *actions = new QHBoxLayout;
    actions->addWidget(_template);
    actions->addWidget(_addWall);
    actions->addWidget(_fill);
    actions->addWidget(_compare);
    actions->addWidget(_price);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    // The stretch gives spare width to the figures, and the buttons stay together at the
    // right-hand end of the row.
    layout->addLayout(summary, 1);
    layout->addLayout(actions);

    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        for (ui::Button *link : _gaps->findChildren<ui::Button *>())
            link->setContentColor(readableAccent(ui::theme().colors.error));
    });
    connect(_fill, &ui::Button::clicked, this, [this] { _state.fillWalls(); });
    connect(_price, &ui::Button::clicked, this, &EditorTotals::priceRequested);
    connect(_compare, &ui::Button::clicked, this, &EditorTotals::compareRequested);
    connect(_template, &ui::Button::clicked, this, &EditorTotals::templateRequested);
    connect(_addWall, &ui::Button::clicked, this, &EditorTotals::addWallRequested);
    connect(_islandLine, &IslandSummaryLine::areaChosen, this, &EditorTotals::areaChosen);
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // The key holds the texts and the language but no colours. Without clearing it,
        // rebuildGaps() would find it unchanged and return before making links in the new theme's
        // error colour.
        _shownGaps.clear();
        rebuildGaps();
    });
}

void EditorTotals::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Colours are read from the theme at each paint, so nothing cached here can go stale after a
    // theme change.
    painter.fillRect(rect(), ui::theme().colors.surface);
    painter.setPen(ui::theme().colors.outlineVariant);
    painter.drawLine(rect().topLeft(), rect().topRight());
}

void EditorTotals::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only crossing the threshold changes what the bar offers. Going from 700 to 730 pixels
    // refreshes, because "Fill walls" may now appear; going from 730 to 900 does not, which spares
    // a new summary for each step of a window drag.
    if ((event->oldSize().width() >= kRoomForFilling) != (width() >= kRoomForFilling))
        refresh();
}

// The bar has three forms. Without walls it offers the template and add-wall buttons; with walls
// but no boxes it shows the totals, the hint and a filled "Fill walls"; with boxes it shows the
// open gaps and the pricing buttons. Width matters only to "Fill walls" in the last form.
void EditorTotals::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    const bool walls = !doc.walls().isEmpty();
    const layout::LayoutSummary summary = _state.planner().summarize(doc, _state.wallHeight());
    const layout::ShopUnits &units = layout::ShopUnits::current();
    _totals->setVisible(walls);
    _totals->setText(texts::layTotals(l10n, summary.boxCount,
        units.linear(summary.baseFeet, texts::linearFootShort(l10n)),
        units.linear(summary.wallFeet, texts::linearFootShort(l10n))));
    _hint->setText(texts::layFirstCabinetHint(l10n));
    _hint->setVisible(walls && summary.boxCount == 0);
    _fill->setText(texts::layFillWalls(l10n));
    // The main action of an empty drawing; once boxes stand, it stays on hand to fill the room
    // left beside them, where the bar is wide enough for it beside the pricing.
    _fill->setVisible(walls && (summary.boxCount == 0 || width() >= kRoomForFilling));
    _fill->setVariant(
        summary.boxCount == 0 ? ui::Button::Variant::Filled : ui::Button::Variant::Text);
    // Beside the pricing it keeps the bar from no narrower width: a narrow window still folds it.
    _fill->setMinimumWidth(summary.boxCount == 0 ? 0 : 1);
    _price->setText(texts::layPriceIt(l10n));
    _price->setVisible(walls && summary.boxCount > 0);
    _compare->setText(texts::cmpTitle(l10n));
    _compare->setVisible(walls && summary.boxCount > 0);
    _template->setText(texts::tplStart(l10n));
    _template->setVisible(!walls);
    _addWall->setText(texts::layAddWall(l10n));
    _addWall->setVisible(!walls);
    // Hidden buttons are included, so one that appears through a later refresh already follows the
    // same rule: no action can start from this bar while a save is running.
    for (ui::Button *button : { _fill, _price, _compare, _template, _addWall })
        button->setEnabled(!_state.saving());
    _gaps->setVisible(walls && summary.boxCount > 0);
    rebuildGaps();
    _appliances->setText(applianceSummary(l10n, summary.appliances));
    _appliances->setVisible(!summary.appliances.isEmpty());
    _takeoff->setText(takeoffSummary(l10n, doc));
    // The row's visibility is read back from the label, so a takeoff without text leaves no blank
    // line.
    _takeoff->setVisible(!_takeoff->text().isEmpty());
    _corners->setContent(doc, summary);
    _islandLine->refresh();
    _guidelines->refresh();
}

// Writes one entry per area, joins the entries into a key and replaces the widgets only when the
// key differs. It takes its own summary because the theme handler also calls it outside refresh().
void EditorTotals::rebuildGaps()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const layout::LayoutSummary summary = _state.planner().summarize(doc, _state.wallHeight());
    QStringList entries;
    for (const auto &[areaId, gaps] : summary.openGaps) {
        QStringList parts;
        for (const layout::GapEntry &gap : gaps) {
            // The length is the difference of the two ends: a gap from 30 to 42 inches is shown as
            // 12, written in the shop's units.
            parts.append(texts::layOpenGapEntry(l10n, gapKind(l10n, gap.kind),
                texts::layOpenGap(
                    l10n, layout::formatInches(gap.span.endIn - gap.span.startIn, false, units))));
        }
        // The id and the visible text travel in one string and are split again below at the first
        // bar: "w1|Wall A: base 12" gives "w1" and "Wall A: base 12". A bar in the area's name
        // does no harm, but one in the id would cut the id short.
        entries.append(areaId + u'|' + areaName(l10n, doc, areaId) + u": "_s + parts.join(u", "_s));
    }
    // With no gaps the entries add nothing to the key, so the language code is what gets the "no
    // open gaps" title rewritten after a language change.
    const QString key = entries.join(u'\n') + l10n.languageCode();
    // Returning here also protects a link that is being clicked: its areaChosen signal may lead
    // back to this method, and with unchanged entries the link survives its own click.
    if (key == _shownGaps)
        return;
    _shownGaps = key;
    QLayout *layout = _gaps->layout();
    deleteLayoutItems(layout);
    QLabel *title = totalsText(_gaps, "layoutOpenGapsTitle");
    title->setWordWrap(false);
    title->setText(
        entries.isEmpty() ? texts::layNoOpenGaps(l10n) : texts::layOpenGaps(l10n) + u':');
    layout->addWidget(title);
    for (const QString &entry : std::as_const(entries)) {
        auto *link = new ui::Button(entry.section(u'|', 1), ui::Button::Variant::Text, _gaps);
        link->setObjectName(u"layoutOpenGap-"_s + entry.section(u'|', 0, 0));
        link->setContentColor(readableAccent(ui::theme().colors.error));
        // The handler needs its own copy of the id, because the entries are local and gone by the
        // time of the click.
        const QString areaId = entry.section(u'|', 0, 0);
        connect(link, &ui::Button::clicked, this, [this, areaId] { emit areaChosen(areaId); });
        layout->addWidget(link);
    }
}
