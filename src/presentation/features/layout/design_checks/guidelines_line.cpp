/*
 * Runs the design checks on the editor's current drawing and shows their number on a text button.
 * refresh() recomputes the count, icon and colour; a click runs the checks afresh, opens the sheet
 * with the result and selects the tapped finding's place in the editor state. The findings aren't
 * stored between the two, so neither path depends on the other having run. The owner has to call
 * refresh() after building the line and after each change to the drawing, as only theme changes
 * trigger it from here.
 */
#include "presentation/features/layout/design_checks/guidelines_line.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/tv_colors.h"
#include "features/layout/domain/design_guidelines.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_islands_checks.h"
#include "presentation/features/layout/design_checks/guidelines_sheet.h"
#include "presentation/features/layout/editor/layout_editor_state.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Maps catalog item ids to SKUs for naming boxes. If an id occurs twice, the later item wins.
QHash<QString, QString> skuTable(const QList<layout::CatalogItem> &items)
{
    QHash<QString, QString> skus;
    for (const layout::CatalogItem &item : items)
        skus.insert(item.id, item.sku);
    return skus;
}

// "success" without findings, "danger" with one that is a warning, else "warning".
QStringView colorKey(const QList<layout::GuidelineFinding> &findings)
{
    // The views returned here point at string literals, which live as long as the program, so no
    // text has to be kept for them.
    if (findings.isEmpty())
        return u"success";
    const bool serious = std::ranges::any_of(findings, [](const layout::GuidelineFinding &f) {
        return f.severity() == layout::GuidelineSeverity::warning;
    });
    return serious ? u"danger" : u"warning";
}

} // namespace

// The state is held by reference and must outlive this widget. The button starts without text.
GuidelinesLine::GuidelinesLine(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _count(new ui::Button(QString(), ui::Button::Variant::Text, this))
{
    setObjectName(u"layout-design-checks"_s);
    _count->setObjectName(u"layoutChecksCount"_s);
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setUnderline(true);
    _count->setFont(font);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(_count, 0, Qt::AlignLeft);
    connect(_count, &ui::Button::clicked, this, &GuidelinesLine::openSheet);
    // The colour is looked up in the theme at refresh time, so a theme change has to set it again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &GuidelinesLine::refresh);
}

void GuidelinesLine::refresh()
{
    const layout::LayoutDocument &doc = _state.doc();
    setVisible(!doc.placements().isEmpty());
    // A drawing without boxes leaves the old count in place, unseen, and spares the check.
    if (doc.placements().isEmpty())
        return;
    const QList<layout::GuidelineFinding> findings
        = layout::kitchenGuidelines(doc, skuTable(_state.items()), layout::ShopUnits::current());
    const AppLocalizations l10n = pageTexts(this);
    _count->setText(texts::layChecksCount(l10n, texts::layChecks(l10n), int(findings.size())));
    _count->setIconName(findings.isEmpty() ? u"check_circle_outline"_s : u"rule"_s);
    _count->setContentColor(TvColors::of(ui::theme())[colorKey(findings)]);
}

void GuidelinesLine::openSheet()
{
    // Copies the document so that the sheet keeps describing the drawing its findings came from,
    // even if the editor's document changes while it is open.
    const layout::LayoutDocument doc = _state.doc();
    const QHash<QString, QString> skus = skuTable(_state.items());
    QList<layout::GuidelineFinding> findings
        = layout::kitchenGuidelines(doc, skus, layout::ShopUnits::current());
    runForOwner(this,
        [self = QPointer(this), doc, skus, findings = std::move(findings)]() -> QCoro::Task<> {
            auto asking = GuidelinesSheet::ask(self, doc, skus, findings);
            const std::optional<FindingPlace> place = co_await std::move(asking);
            // The line may have been destroyed while the sheet was open, and `_state` is reached
            // through it, so the guard comes before any use. An empty place means the sheet closed
            // without a tapped finding.
            if (!self || !place)
                co_return;
            self->_state.selectArea(place->areaId);
            self->_state.selectBox(place->boxId);
        });
}
