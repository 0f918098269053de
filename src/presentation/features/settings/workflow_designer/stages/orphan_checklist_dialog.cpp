/*
 * Shows the checklist categories that have no usable stage and lets them be moved to one or
 * deleted. Both providers are watched, and a change in either runs render(), which shows loading
 * or an error, or takes the settled settings into _design and builds the tiles anew. A tile's
 * buttons lead through a picker or a confirmation to a change of _design, and save() then sends
 * the resulting settings through the notifier. _saves counts the saves in flight and drives the
 * progress bar. The scope is held by reference, so it must outlive the dialog.
 */
#include "presentation/features/settings/workflow_designer/stages/orphan_checklist_dialog.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/checklist/checklist_rules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"
#include "presentation/features/settings/workflow_designer/stages/stage_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/page_scroll.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWideOrphanDialog = 560;
constexpr int kNarrowOrphanDialog = 480;
constexpr int kOrphanStatusIcon = 12;
constexpr int kOrphanStageDisc = 28;

// The label has no parent yet; the layout it is added to takes it over.
QLabel *orphanStatusIcon(const QString &name, const QColor &color)
{
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(name, color, kOrphanStatusIcon).pixmap(kOrphanStatusIcon));
    return icon;
}

} // namespace

// The closing render() draws the state the providers are in now, without waiting for a watch to
// report a change.
OrphanChecklistDialog::OrphanChecklistDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::orphanChecklistItems(pageTexts(parent)), parent)
    , _scope(scope)
    , _area(new HolderArea(u"orphanChecklist"_s))
{
    setObjectName(u"orphanChecklistDialog"_s);
    setIconName(u"checklist"_s);
    contentLayout()->addWidget(_area, 1);
    addAction(texts::close(pageTexts(parent)), ActionRole::Secondary, QDialog::Accepted);
    _settingsWatch = state::watch(
        scope, jobWorkflowSettingsProvider, this, [this](const auto &) { render(); });
    _stagesWatch
        = state::watch(scope, kanbanStagesListProvider, this, [this](const auto &) { render(); });
    render();
}

// Keeps the base dialog's vertical place and height and sets the width and horizontal position
// anew. The cap leaves spacing.lg free on both sides of a narrow overlay. Where that cap does not
// bite, an overlay 1000 wide gives 560 at x 220, and one 580 wide gives 480 at x 50.
QRect OrphanChecklistDialog::surfaceGeometry(const QSize &overlay) const
{
    const QRect standard = ui::Dialog::surfaceGeometry(overlay);
    const int wanted = overlay.width() >= 600 ? kWideOrphanDialog : kNarrowOrphanDialog;
    const int width = std::min(wanted, overlay.width() - 2 * ui::theme().spacing.lg);
    return { (overlay.width() - width) / 2, standard.y(), width, standard.height() };
}

// Settings are checked before stages, and both must have a value before tiles are built. The
// area's content is replaced as a whole, so no tile widget may be kept across a call.
void OrphanChecklistDialog::render()
{
    const auto settings = _scope.read(jobWorkflowSettingsProvider);
    const auto stages = _scope.read(kanbanStagesListProvider);
    // Refetches both providers, whichever of them failed, since the tiles need the two together.
    const auto retry = [this] {
        _scope.invalidate(jobWorkflowSettingsProvider);
        _scope.invalidate(kanbanStagesListProvider);
    };
    // The loader is for a first load alone: a reload that still has its earlier value falls
    // through and keeps the tiles up. An error wins even over an earlier value.
    if (settings.hasError() || (!settings.hasValue() && settings.isLoading())) {
        _area->show<JobWorkflowSettings>(settings, retry, [](const auto &) { return nullptr; });
        return;
    }
    if (!stages.hasValue() || stages.hasError()) {
        _area->show<QList<KanbanStage>>(stages, retry, [](const auto &) { return nullptr; });
        return;
    }
    // Each newer record is shown as it stands: every change here is saved at once.
    if (settings.hasValue() && !settings.isLoading())
        _design = ChecklistDesign::of(settings.value());
    // During a reload _design is the one from the last settled value or a local change to it. It
    // is empty until settings have settled once, and then the area is left as it is.
    if (_design)
        _area->showContent(buildContent(stages.value()));
}

QWidget *OrphanChecklistDialog::buildContent(const QList<KanbanStage> &stages)
{
    const AppLocalizations l10n = pageTexts(this);
    QSet<QString> active;
    // Inactive stages are left out of the set, so a category tied to one is treated like a
    // category whose stage no longer exists.
    for (const KanbanStage &stage : stages) {
        if (stage.isActive)
            active.insert(stage.id);
    }
    const QStringList orphans = _design->orphans(active);
    const QStringList unassigned = _design->unassigned();
    auto *content = new QWidget;
    auto *column = ui::column(content, ui::theme().spacing.sm);
    // This early return comes before the progress bar, so the empty message stands alone even
    // while a save is running.
    if (orphans.isEmpty() && unassigned.isEmpty()) {
        auto *icon = new QLabel;
        icon->setPixmap(
            ui::icon(u"check_circle_outline"_s, ui::theme().colors.primary, 48).pixmap(48));
        icon->setAlignment(Qt::AlignCenter);
        auto *none = new QLabel(texts::noOrphanChecklistItems(l10n));
        none->setObjectName(u"orphanChecklistNone"_s);
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        column->setContentsMargins(ui::theme().spacing.xl, ui::theme().spacing.xl,
            ui::theme().spacing.xl, ui::theme().spacing.xl);
        column->addWidget(icon);
        column->addWidget(none);
        return content;
    }
    auto *description = new QLabel(texts::orphanChecklistDescription(l10n));
    description->setWordWrap(true);
    description->setFont(ui::theme().font(ui::theme().text.bodySmall));
    column->addWidget(description);
    // A count and not a flag, because the tiles stay usable during a save and saves can overlap:
    // with two running, the first to end leaves 1 and the bar stays.
    if (_saves > 0)
        column->addWidget(new ui::LinearProgress);
    for (const QString &key : orphans)
        column->addWidget(buildTile(key, true, stages));
    for (const QString &key : unassigned)
        column->addWidget(buildTile(key, false, stages));
    // The stretch takes the spare height, so a few tiles stay together at the top.
    column->addStretch(1);
    return ui::surfaceScroll(content);
}

// Builds one category's card: its name, why it is listed, its item count, the two actions and its
// items as chips. The orphan flag picks the wording, icon and colour: error colour for a deleted
// stage, outline colour for a category never assigned. The key goes into the object names, which
// keeps the widgets of different tiles apart.
QWidget *OrphanChecklistDialog::buildTile(
    const QString &key, bool orphan, const QList<KanbanStage> &stages)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto &colors = ui::theme().colors;
    auto *card = new ui::Card;
    card->setObjectName(u"orphanCategory_"_s + key);
    auto *title = new QLabel(customItemCategoryLabel(key, l10n));
    // Category names may be free text, so markup in one is shown literally.
    title->setTextFormat(Qt::PlainText);
    QFont bold = ui::theme().font(ui::theme().text.titleSmall);
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    const QColor statusColor = orphan ? colors.error : colors.outline;
    auto *status
        = new QLabel(orphan ? texts::orphanStageDeleted(l10n) : texts::orphanUnassigned(l10n));
    status->setFont(ui::theme().font(ui::theme().text.labelSmall));
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, statusColor);
    status->setPalette(palette);
    const QStringList items = _design->itemsOf(key);
    auto *count = new QLabel(texts::orphanItemsCount(l10n, int(items.size())));
    count->setFont(ui::theme().font(ui::theme().text.labelSmall));
    auto *statusLine = new QWidget;
    ui::row(statusLine, ui::theme().spacing.xs,
        { orphanStatusIcon(orphan ? u"delete_outline"_s : u"link_off"_s, statusColor), status,
            count });
    // The cast holds because ui::row lays its widgets out in a QHBoxLayout; the stretch keeps
    // icon, status and count together at the left.
    static_cast<QHBoxLayout *>(statusLine->layout())->addStretch(1);
    auto *words = new QWidget;
    ui::column(words, ui::theme().spacing.xxs, { title, statusLine });
    auto *assign = new ui::IconButton(u"arrow_forward"_s);
    assign->setObjectName(u"orphanAssign_"_s + key);
    assign->setToolTip(texts::reassignToStage(l10n));
    // The stage list is captured by value because the reference passed in does not live until the
    // click. The picker therefore offers the stages as they were when this tile was built.
    connect(
        assign, &QAbstractButton::clicked, this, [this, key, stages] { pickStage(key, stages); });
    auto *remove = new ui::IconButton(u"delete_outline"_s);
    remove->setObjectName(u"orphanDelete_"_s + key);
    remove->setToolTip(texts::delete_(l10n));
    remove->setContentColor(colors.error);
    // The explicit this-> is needed: a bare remove would name the local button and not the method.
    connect(remove, &QAbstractButton::clicked, this, [this, key] { this->remove(key); });
    auto *header = new QWidget;
    auto *headerRow = ui::row(header, ui::theme().spacing.xs, { words, assign, remove });
    headerRow->setStretchFactor(words, 1);
    card->contentLayout()->addWidget(header);
    if (!items.isEmpty()) {
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.xs);
        for (const QString &item : items)
            flow->addWidget(new ui::Chip(item));
        card->contentLayout()->addWidget(chips);
    }
    return card;
}

// Lists the working stages in a modal picker and hands the choice to assign(). The option handlers
// may capture the locals by reference because exec() does not return before the picker is done.
void OrphanChecklistDialog::pickStage(const QString &key, const QList<KanbanStage> &stages)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Dialog picker(texts::reassignToStage(l10n), this);
    picker.setObjectName(u"orphanStagePicker"_s);
    QString chosen;
    for (const KanbanStage &stage : stageflow::workingStages(stages)) {
        auto *option = new ui::ListTile(getLocalizedName(stage, l10n));
        option->setObjectName(u"orphanStageOption_"_s + stage.id);
        option->setLeadingWidget(new StageBadge(stage, kOrphanStageDisc));
        connect(option, &QAbstractButton::clicked, &picker, [&picker, &chosen, id = stage.id] {
            chosen = id;
            picker.accept();
        });
        picker.contentLayout()->addWidget(option);
    }
    QPointer<OrphanChecklistDialog> self(this);
    picker.exec();
    // A picker closed without a choice leaves chosen empty, and the category stays as it was.
    if (!self || chosen.isEmpty())
        return;
    assign(key, chosen);
}

// Changes the local design first and then saves it. Before the first settings have loaded there is
// no design, and the call does nothing. The stage id is passed on unchecked, so the caller must
// give a valid one.
void OrphanChecklistDialog::assign(const QString &key, const QString &stageId)
{
    if (!_design)
        return;
    _design->assign(key, stageId);
    save();
}

void OrphanChecklistDialog::remove(const QString &key)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteCategory(l10n),
        customItemCategoryLabel(key, l10n), ConfirmationDialog::deleteOptions(this), [this, key] {
            // The check and the removal run when the question is answered, on the design held by
            // then, which a newer record may have replaced since the click.
            if (!_design)
                return;
            _design->removeCategory(key);
            save();
        });
}

void OrphanChecklistDialog::save()
{
    const auto current = _scope.read(jobWorkflowSettingsProvider).valueOrNull();
    if (!current || !_design)
        return;
    // Taken before render() below, which may rebuild _design from the stored settings and so drop
    // the change just made. The design is laid over the current record, and the task keeps its own
    // copy of the result.
    const JobWorkflowSettings next = _design->appliedTo(*current);
    const auto holder = _scope.notifier(jobWorkflowSettingsProvider);
    ++_saves;
    render();
    runAction(this, [holder, next] { return holder->save(next); },
        { .done =
                [this] {
                    // Lowered before render() in both outcomes, or the bar would be drawn again
                    // for a save that has ended.
                    --_saves;
                    SnackBarHelper::showSuccess(this, texts::settingsSaved(pageTexts(this)));
                    render();
                },
            .failed =
                [this](std::exception_ptr) {
                    --_saves;
                    render();
                } });
}
