/*
 * Runs the workflow checks on the current stages and rules and shows either one card saying that
 * all is well or an expandable card with the findings. Everything goes through `render`, which
 * throws the old card away and builds a new one from `_stages` and the latest values of the two
 * providers. It is called for new stages, for a change in either provider, and when the theme or
 * the language changes. The section hides itself while the rules are unavailable, but missing
 * activity types merely leave out one check.
 */
#include "workflow_diagnostics_section.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics.h"

#include "state/container.h"
#include "ui/card.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor tintOf(DiagnosticSeverity severity)
{
    // There is no default label, so a compiler can warn when a new severity is not handled here.
    // Info leaves the switch and takes the blue below.
    switch (severity) {
    case DiagnosticSeverity::Error:
        return QColor::fromRgba(fixedcolors::kRed500);
    case DiagnosticSeverity::Warning:
        return QColor::fromRgba(fixedcolors::kOrange500);
    case DiagnosticSeverity::Info:
        break;
    }
    return QColor::fromRgba(fixedcolors::kBlue500);
}

// The card is made without a parent; it gets one when `render` adds it to the section's layout,
// which then owns it through the widget tree.
QWidget *allGoodCard(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor green = QColor::fromRgba(fixedcolors::kGreen500);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"workflowDiagnosticsAllGood"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    auto *mark = new GlassAlert(
        new IconView(u"check_circle"_s, theme.spacing.lg + theme.spacing.xs, readableAccent(green)),
        green, std::nullopt,
        QMargins(theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm),
        theme.spacing.lg + theme.spacing.xxs);
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    QLabel *title = styledLabel(texts::workflowDiagnostics(l10n), theme.text.titleSmall);
    title->setTextFormat(Qt::PlainText);
    QLabel *line = plainTextLabel(card, "workflowNoIssues", theme.text.bodySmall);
    line->setText(texts::workflowNoIssues(l10n));
    keepAccentText(line, green);
    texts->addWidget(title);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

QWidget *diagnosticTile(const DiagnosticItem &item)
{
    const ui::Theme &theme = ui::theme();
    const QColor tint = tintOf(item.severity);
    // Icon and title share this colour, derived from the tint, while the description keeps its
    // label's own.
    const QColor foreground = GlassAlert::foreground(tint);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xs);
    auto *head = new QHBoxLayout;
    head->setSpacing(theme.spacing.sm);
    head->addWidget(new IconView(item.icon, theme.spacing.lg + theme.spacing.xxs, foreground));
    QLabel *title = plainTextLabel(body, "diagnosticTitle", theme.text.labelLarge);
    title->setText(item.title);
    setTextColor(title, foreground);
    head->addWidget(title, 1);
    column->addLayout(head);
    QLabel *description = plainTextLabel(body, "diagnosticDescription", theme.text.bodySmall);
    description->setText(item.description);
    column->addWidget(description);
    const int inner = theme.spacing.md;
    auto *alert = new GlassAlert(
        body, tint, std::nullopt, QMargins(inner, inner, inner, inner), theme.spacing.sm);
    alert->setObjectName(u"diagnosticTile"_s);
    return alert;
}

// Needs at least one item, because `first` must not be called on an empty list; `render` picks the
// other card when there are none.
QWidget *findingsCard(const QList<DiagnosticItem> &items, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    // The findings come sorted with errors first, so the first one tells whether there is any
    // error.
    const bool hasError = items.first().severity == DiagnosticSeverity::Error;
    // Without errors the accent is orange, even if the list holds nothing but tips.
    const QColor accent = hasError ? theme.colors.error : QColor::fromRgba(fixedcolors::kOrange500);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"workflowDiagnosticsFindings"_s);
    // The margins are dropped so that the tile's header reaches the edges of the card.
    card->contentLayout()->setContentsMargins({});
    auto *tile = new ui::ExpansionTile(texts::workflowDiagnostics(l10n), diagnosticsSummary(items));
    tile->setObjectName(u"workflowDiagnosticsTile"_s);
    auto *badge = new QWidget;
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins({});
    badgeRow->setSpacing(theme.spacing.xxs);
    badgeRow->addWidget(new IconView(
        u"health_and_safety"_s, theme.spacing.lg + theme.spacing.xs, readableAccent(accent)));
    QLabel *count = styledLabel(QString::number(items.size()), theme.text.labelSmall);
    count->setObjectName(u"workflowDiagnosticsCount"_s);
    keepAccentText(count, accent);
    badgeRow->addWidget(count);
    tile->header()->setLeadingWidget(badge);
    if (hasError)
        tile->header()->setSubtitleColor(theme.colors.error);
    // Errors are unfolded at once; with only warnings and tips the tile starts closed and its
    // subtitle gives the counts.
    tile->setExpanded(hasError);
    QVBoxLayout *list = tile->contentLayout();
    list->setSpacing(theme.spacing.sm);
    // Keeps the order of the list, so the most severe findings are at the top.
    for (const DiagnosticItem &item : items)
        list->addWidget(diagnosticTile(item));
    card->contentLayout()->addWidget(tile);
    return card;
}

} // namespace

WorkflowDiagnosticsSection::WorkflowDiagnosticsSection(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"workflowDiagnosticsSection"_s);
    _layout->setContentsMargins({});
    // Both callbacks ignore the value they are given, since `render` needs both providers and
    // reads them itself.
    _settings = state::watch(
        scope, crmWorkflowSettingsProvider, this, [this](const auto &) { render(); });
    _activityTypes = state::watch(
        scope, companyActivityTypesProvider, this, [this](const auto &) { render(); });
    // Colours, fonts and spacing are read from the theme while the card is built, so a new theme
    // needs a new card.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &WorkflowDiagnosticsSection::render);
    render();
}

void WorkflowDiagnosticsSection::setStages(const QList<KanbanStage> &stages)
{
    _stages = stages;
    render();
}

void WorkflowDiagnosticsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The findings are finished texts in the language they were made in, so the checks have to run
    // again for another one.
    if (event->type() == QEvent::LocaleChange)
        render();
}

void WorkflowDiagnosticsSection::render()
{
    // Comes before the early return, so that a section about to be hidden does not keep old
    // findings.
    deleteLayoutItems(_layout);
    const auto settings = _scope.read(crmWorkflowSettingsProvider);
    // Nothing while the rules load or fail to: the designer shows the failure of its own reads.
    const bool shown = settings.hasValue() && !settings.hasError();
    // Set on every pass, so the section comes back by itself once the rules have loaded.
    setVisible(shown);
    if (!shown)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Rules of gone activity types are looked for only once the types are known.
    std::optional<QStringList> typeKeys;
    if (const auto types = _scope.read(companyActivityTypesProvider);
        types.hasValue() && !types.hasError()) {
        // Makes the list present even when the company has no activity types. An empty list still
        // runs the check, and then every rule that is on for an event outside the built-in ones is
        // reported; no list would skip it.
        typeKeys.emplace();
        for (const CompanyActivityType &type : types.value())
            typeKeys->append(type.key);
    }
    const QList<DiagnosticItem> items
        = runWorkflowDiagnostics(_stages, settings.value().automaticTransitions, l10n, typeKeys);
    // An empty result has to go to `allGoodCard`, as `findingsCard` reads the first item.
    _layout->addWidget(items.isEmpty() ? allGoodCard(l10n) : findingsCard(items, l10n));
}
