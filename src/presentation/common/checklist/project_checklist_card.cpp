/*
 * Shows one project's checklist and runs the user's changes to it. Watches copy each source into a
 * member and call render(), which builds a whole new page from those members and swaps it for the
 * old one; no row is updated in place. Rows hand their changes to run(), which marks the row busy,
 * renders, and renders again once the outcome is known, while new data reaches the page only
 * through the checklist watch. Because a render discards the widgets of the page, handlers that
 * open a menu or a dialog must hold copies and test the card afterwards.
 */
#include "presentation/common/checklist/project_checklist_card.h"

#include "core/constants/icon_catalog.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/readable_color.h"
#include "data/labels/job_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/checklist/checklist_add_item_dialog.h"
#include "presentation/common/checklist/checklist_category_strip.h"
#include "presentation/common/checklist/checklist_history_section.h"
#include "presentation/common/checklist/checklist_item_chips.h"
#include "presentation/common/checklist/checklist_option_picker.h"
#include "presentation/common/checklist/checklist_rules.h"
#include "presentation/common/checklist/empty_checklist_items.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/common/widgets/rows/info_row_inline.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/surface_frame.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QLabel *checklistHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    return label;
}

constexpr int kSearchFromItems = 6;
constexpr qreal kIgnoredOpacity = 0.5;
constexpr int kItemIconSize = 16;

// A theme may leave the tertiary colour unset, which QColor reports as invalid; the secondary
// colour then stands in.
QColor tertiaryOrSecondary()
{
    const ui::Theme &theme = ui::theme();
    return theme.colors.tertiary.isValid() ? theme.colors.tertiary : theme.colors.secondary;
}

QWidget *subheading(const QString &title, const QString &icon)
{
    return new SubsectionHeader(
        { .title = title, .icon = icon, .color = ui::theme().colors.primary });
}

// An invalid `accent`, such as QColor(), asks for muted text; a valid one is first passed through
// readableAccent. The label has no parent, so the caller must add it to a layout that belongs to a
// widget.
QLabel *checklistSmallLine(const QString &text, const QColor &accent)
{
    auto *label = new QLabel(text);
    // QLabel guesses the format by default, and a name or option containing tags would be drawn as
    // rich text; plain text shows it as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    if (accent.isValid())
        setTextColor(label, readableAccent(accent));
    else
        keepMutedText(label);
    return label;
}

// A rounded box tinted with `accent`: its icon and title, then one line per point.
QWidget *banner(const QString &name, const QColor &accent, const QString &icon,
    const QString &title, const QStringList &points)
{
    auto *box = new ui::SurfaceFrame;
    box->setObjectName(name);
    QColor tint = accent;
    tint.setAlphaF(0.1);
    box->setColors(tint, Qt::transparent);
    box->setRadius(12);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    auto *head = new QHBoxLayout;
    head->addWidget(new IconView(icon, 20, accent));
    QLabel *heading = checklistHeading(title, box);
    setTextColor(heading, readableAccent(accent));
    head->addWidget(heading, 1);
    column->addLayout(head);
    for (const QString &point : points)
        column->addWidget(checklistSmallLine(u"    • "_s + point, accent));
    return box;
}

// Leaves out a missing or empty part together with its separator: with both parts the result is
// `who • when`, with one it is that part alone, and with none it is empty, which addMarks() tests
// to skip the line.
QString joinedMarks(const std::optional<QString> &who, const QString &when)
{
    QStringList parts;
    if (who && !who->isEmpty())
        parts.append(*who);
    if (!when.isEmpty())
        parts.append(when);
    return parts.join(u" • "_s);
}

} // namespace

ProjectChecklistCard::ProjectChecklistCard(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"projectChecklistCard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    _searchField = new ui::TextField;
    _searchField->setObjectName(u"projectChecklistSearch"_s);
    _searchField->setHint(texts::search(pageTexts(this)));
    _searchField->setPrefixIcon(u"search"_s);
    _searchField->hide();
    connect(_searchField, &ui::TextField::textChanged, this, &ProjectChecklistCard::searchChanged);
    connect(_searchField, &ui::TextField::suffixIconClicked, this,
        [this] { _searchField->setText({}); });
    header->addWidget(_searchField, 1);
    // An empty placeholder, so that the first renderHeader() has a widget in the header row to
    // replace.
    _headerTail = new QWidget(this);
    header->addWidget(_headerTail, 0, Qt::AlignRight);
    layout->addLayout(header);
    // The rows take their colours from the theme they were built under.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &ProjectChecklistCard::render);
    // Comes last because every callback set up there calls render(), which uses the search field,
    // the header tail and the layout.
    watchSources();
}

// Each callback stores what it received and renders. render() and its helpers read the members, so
// the sources may report in any order and the page is built from what has arrived so far.
void ProjectChecklistCard::watchSources()
{
    _settingsWatch
        = state::watch(_scope, jobWorkflowSettingsProvider, this, [this](const auto &settings) {
              // A value that comes with an error counts as unread. The workflow then falls back to
              // a default-constructed one, and `_settingsRead` lets buildCustomItems() tell that
              // fallback from settings that are really empty.
              const bool read = settings.hasValue() && !settings.hasError();
              _settingsRead = read;
              _workflow = read ? *settings.valueOrNull() : JobWorkflowSettings {};
              _showDefaultItems = _workflow.checklistSettings.showDefaultItems;
              _templates = _workflow.checklistTemplates;
              render();
          });
    _watches.push_back(
        state::watch(_scope, userSettingsProvider, this, [this](const auto &settings) {
            _userSettings
                = settings.hasValue() ? std::optional(*settings.valueOrNull()) : std::nullopt;
            render();
        }));
    _watches.push_back(state::watch(_scope, financialVisibilityProvider, this, [this](bool shown) {
        _showMoney = shown;
        render();
    }));
    _watches.push_back(
        state::watch(_scope, kanbanStagesListProvider, this, [this](const auto &stages) {
            _stages = stages.hasValue() ? *stages.valueOrNull() : QList<KanbanStage>();
            render();
        }));
    _watches.push_back(
        state::watch(_scope, projectDetailProvider(_projectId), this, [this](const auto &project) {
            _projectStageId
                = project.hasValue() ? project.valueOrNull()->kanbanStageId : std::nullopt;
            render();
        }));
    // The optional inside the AsyncValue matters: a value holding nullopt means the project has no
    // checklist yet, which render() keeps apart from still loading.
    _checklistWatch = state::watch(_scope, projectChecklistProvider(_projectId), this,
        [this](const state::AsyncValue<std::optional<ProjectChecklist>> &checklist) {
            _state = checklist;
            render();
        });
}

// The filter is the trimmed, lower-case text, so `Sink` followed by a typed space still gives
// `sink` and causes no new render. The clear icon goes by the raw text, so it also shows for a
// text of spaces alone.
void ProjectChecklistCard::searchChanged(const QString &text)
{
    _searchField->setSuffixIcon(text.isEmpty() ? QString() : u"close"_s);
    const QString wanted = text.trimmed().toLower();
    if (wanted == _search)
        return;
    _search = wanted;
    render();
}

// Rebuilds the part of the header right of the search field. render() passes nullopt while loading
// or in error, which gives an empty tail and hides the search field, since no items are counted.
// The search field itself is made once, in the constructor, so its text and cursor survive the
// renders that typing causes.
void ProjectChecklistCard::renderHeader(const std::optional<ProjectChecklist> &checklist)
{
    const QList<CustomChecklistItem> items = checklist
        ? checklist->customItems.value_or(QList<CustomChecklistItem> {})
        : QList<CustomChecklistItem> {};
    _searchField->setVisible(items.size() >= kSearchFromItems);
    auto *tail = new QWidget(this);
    tail->setObjectName(u"projectChecklistHeaderTail"_s);
    auto *row = new QHBoxLayout(tail);
    row->setContentsMargins(0, 0, 0, 0);
    // With no items the offer to apply the template is made by the empty box in the page, so the
    // button here is for a checklist that already has some.
    if (!items.isEmpty() && !checklistTemplateItems(_templates).isEmpty())
        row->addWidget(syncButton(tail));
    // Without fixed items shown and without custom items nothing counts towards a percentage, so
    // the pill is left out.
    if (checklist && (_showDefaultItems || !items.isEmpty())) {
        const int percent = checklistCompletionPercentage(*checklist, _showDefaultItems);
        const ui::Theme &theme = ui::theme();
        // 100 takes the primary colour and a check icon, 50 to 99 the tertiary colour, and
        // anything below 50 the muted one.
        const QColor accent = percent >= 100 ? theme.colors.primary
            : percent < 50                   ? theme.colors.onSurfaceVariant
                                             : tertiaryOrSecondary();
        auto *pill = new ui::SurfaceFrame(tail);
        QColor tint = accent;
        tint.setAlphaF(0.1);
        pill->setColors(tint, Qt::transparent);
        pill->setRadius(12);
        auto *inside = new QHBoxLayout(pill);
        inside->setContentsMargins(
            ui::theme().spacing.sm, 3, ui::theme().spacing.sm + ui::theme().spacing.xxs, 3);
        if (percent >= 100)
            inside->addWidget(new IconView(u"check_circle"_s, 14, accent));
        auto *text = new QLabel(QString::number(percent) + u"%"_s, pill);
        text->setObjectName(u"projectChecklistCompletion"_s);
        QFont font = theme.font(theme.text.labelSmall);
        font.setWeight(QFont::DemiBold);
        text->setFont(font);
        setTextColor(text, readableAccent(accent));
        inside->addWidget(text);
        row->addWidget(pill);
    }
    layout()->replaceWidget(_headerTail, tail);
    _headerTail->hide();
    _headerTail->deleteLater();
    _headerTail = tail;
    tail->show();
}

// Builds the page for the current state into a new widget, then swaps it in. Four cases are tested
// in this order: an error, even with an older value still present; no value yet; a value without a
// checklist; and a checklist.
void ProjectChecklistCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    if (_state.hasError()) {
        auto *error = new ErrorState(
            { .title = texts::errorLoadingData(l10n),
                .onRetry = [this] { _scope.invalidate(projectChecklistProvider(_projectId)); },
                .compact = true,
                .failure = _state.error() },
            page);
        error->setObjectName(u"projectChecklistError"_s);
        column->addWidget(error);
    } else if (!_state.hasValue()) {
        column->addWidget(new AppLoader(40, QString(), page), 0, Qt::AlignCenter);
    } else if (!*_state.valueOrNull()) {
        auto *empty
            = new EmptyState({ .icon = u"checklist"_s,
                                 .title = texts::noChecklistConfigured(l10n),
                                 .actionLabel = texts::createChecklist(l10n),
                                 .onAction =
                                     [this] {
                                         runAction(this, [scope = &_scope, id = _projectId] {
                                             return checklistops::initializeChecklist(*scope, id);
                                         });
                                     },
                                 .compact = true },
                page);
        empty->setObjectName(u"projectChecklistEmpty"_s);
        column->addWidget(empty);
    } else {
        buildContent(**_state.valueOrNull(), column);
    }
    renderHeader(_state.hasValue() && !_state.hasError() ? *_state.valueOrNull() : std::nullopt);
    // The old page is hidden first, so the two are not seen together until the deletion happens.
    // It cannot be deleted at once, because run() renders from click handlers of its own buttons.
    if (_page) {
        _page->hide();
        _page->deleteLater();
    }
    _page = page;
    layout()->addWidget(page);
    page->show();
    emit rendered();
}

// Adds the sections in a fixed order. The fixed items and the readiness banner depend on the
// company's setting; room details and custom items are tried either way and decide for themselves
// what to show. `column` must already be installed on a widget, because parentWidget() supplies
// the parent for the labels made here.
void ProjectChecklistCard::buildContent(const ProjectChecklist &checklist, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *page = column->parentWidget();
    if (_showDefaultItems)
        buildFixedItems(checklist, column);
    buildRoomDetails(checklist, column);
    if (_showDefaultItems)
        buildReadiness(checklist, column);
    buildCustomItems(checklist.customItems.value_or(QList<CustomChecklistItem> {}), column);
    if (checklist.notes && !checklist.notes->isEmpty()) {
        column->addWidget(checklistHeading(texts::notes(l10n), page));
        column->addWidget(new QLabel(*checklist.notes, page));
    }
    if (checklist.history && !checklist.history->isEmpty())
        column->addWidget(new ChecklistHistorySection(*checklist.history, userNow(_scope), page));
    // Height to spare goes below the checklist, not between an item's title and its lines.
    column->addStretch(1);
}

void ProjectChecklistCard::buildFixedItems(const ProjectChecklist &checklist, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString projectId = _projectId;
    state::Scope *scope = &_scope;
    const QDateTime now = userNow(_scope);
    // Captures by reference because it is called only within this function. The two changes it
    // hands to itemRow() run much later, from a click, and so capture by value.
    const auto fixedRow = [&](const QString &key, const QString &subtitle, bool done,
                              const std::optional<DateTime> &at, const std::optional<QString> &by) {
        const QString title = fixedChecklistItemLabel(key, l10n).value_or(key);
        ItemMarks marks { .doneBy = by,
            .doneAt = at ? checklistDoneTime(*at, now, l10n) : QString() };
        if (checklist.isFixedItemIgnored(key) && checklist.ignoredItems) {
            const IgnoredItemInfo *info = checklist.ignoredItems->value(key);
            marks.ignoredBy = info->ignoredByName;
            marks.ignoredAt = checklistRelativeTime(info->ignoredAt.value_or(QString()), now, l10n);
        }
        // The row name is the prefix plus the key, for example `checklistFixed_deposit_received`.
        // It is also what `_busy` is compared with, so it must differ from the other rows' names.
        // Without a `remove` change the row is built as a fixed one.
        column->addWidget(itemRow(
            u"checklistFixed_"_s + key, title, subtitle, done, checklist.isFixedItemIgnored(key),
            marks,
            [scope, projectId, key] {
                return checklistops::toggleChecklistItem(*scope, projectId, key);
            },
            [scope, projectId, key] {
                return checklistops::ignoreFixedItem(*scope, projectId, key);
            }));
    };
    column->addWidget(subheading(texts::financial(l10n), u"payments"_s));
    // No amount gives no subtitle. An amount that the user may not see shows as three asterisks,
    // so its existence is visible but not its size.
    const QString deposit = !checklist.depositAmount ? QString()
        : _showMoney ? displayCurrencyOf(_userSettings).format(*checklist.depositAmount)
                     : u"***"_s;
    fixedRow(u"deposit_received"_s, deposit, checklist.depositReceived, checklist.depositReceivedAt,
        checklist.depositReceivedByName);
    column->addWidget(subheading(texts::material(l10n), u"inventory_2"_s));
    fixedRow(u"material_ordered"_s, checklist.materialOrderReference.value_or(QString()),
        checklist.materialOrdered, checklist.materialOrderedAt, checklist.materialOrderedByName);
    fixedRow(u"material_received"_s, {}, checklist.materialReceived, checklist.materialReceivedAt,
        checklist.materialReceivedByName);
    if (checklist.stockMaterial) {
        QLabel *stock
            = checklistSmallLine(texts::usingStockMaterial(l10n), ui::theme().colors.primary);
        stock->setObjectName(u"checklistStockMaterial"_s);
        stock->setContentsMargins(36, 0, 0, ui::theme().spacing.xs);
        column->addWidget(stock);
    }
    if (checklist.tearoutRequired) {
        column->addWidget(subheading(texts::preparation(l10n), u"construction"_s));
        fixedRow(u"tearout_completed"_s, {}, checklist.tearoutCompleted,
            checklist.tearoutCompletedAt, checklist.tearoutCompletedByName);
    }
}

void ProjectChecklistCard::buildRoomDetails(const ProjectChecklist &checklist, QVBoxLayout *column)
{
    // Any one of these three opens the section. Colour, edge, area or sink model alone do not.
    if (!checklist.roomType && !checklist.materialType && !checklist.sinkType)
        return;
    const AppLocalizations l10n = pageTexts(this);
    auto *details = new QWidget;
    details->setObjectName(u"checklistRoomDetails"_s);
    auto *rows = new QVBoxLayout(details);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(subheading(texts::roomDetails(l10n), u"meeting_room"_s));
    // Skips missing and empty values, so the calls below can pass the checklist's optional fields
    // unchecked.
    const auto add = [rows](const QString &label, const std::optional<QString> &value,
                         const QString &icon = {}) {
        if (value && !value->isEmpty())
            rows->addWidget(new InfoRowInline(label, *value, icon));
    };
    // The room type is tested here because it is dereferenced to look up its label and icon before
    // `add` could check it; the area below is tested for the same reason.
    if (checklist.roomType)
        add(texts::room(l10n), roomTypeLabel(*checklist.roomType, l10n),
            roomTypeIconName(*checklist.roomType));
    add(texts::material(l10n), checklist.materialType);
    add(texts::color(l10n), checklist.materialColor);
    add(texts::edge(l10n), checklist.edgeType);
    if (checklist.sqft)
        add(texts::area(l10n), checklistArea(*checklist.sqft, _userSettings, l10n));
    add(texts::sinkType(l10n), checklist.sinkType);
    add(texts::sinkModel(l10n), checklist.sinkModel);
    column->addWidget(details);
}

void ProjectChecklistCard::buildReadiness(const ProjectChecklist &checklist, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    // A ready checklist returns before the pending items are worked out. One that is not ready but
    // has no pending items to name gets no banner at all, not an empty one.
    if (checklist.isReadyForProduction()) {
        column->addWidget(banner(u"checklistReady"_s, ui::theme().colors.primary, u"check_circle"_s,
            texts::readyForProduction(l10n), {}));
        return;
    }
    const QStringList pending = checklistPendingItems(checklist, l10n);
    if (!pending.isEmpty())
        column->addWidget(banner(u"checklistPending"_s, tertiaryOrSecondary(), u"warning_amber"_s,
            texts::pendingItems(l10n), pending));
}

void ProjectChecklistCard::buildCustomItems(
    const QList<CustomChecklistItem> &items, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *page = column->parentWidget();
    // Without the company's settings the empty box shows nothing, so the plain add stays.
    if (items.isEmpty() && _settingsRead) {
        column->addWidget(new EmptyChecklistItems(
            _scope, [this](const ChecklistTemplates &templates) { applyTemplates(templates); },
            [this] { addItem(); }, page));
        return;
    }
    const QStringList categories = checklistCategoryKeys(items, _workflow, _stages);
    // Runs once per card, so that later renders do not override the category picked in the strip.
    // The first category tied to the project's stage is the one opened.
    if (!_categoryChosen) {
        _categoryChosen = true;
        for (const QString &key : categories) {
            const QString *stage = _workflow.checklistCategoryStages.value(key);
            if (_projectStageId && stage && *stage == *_projectStageId) {
                _category = key;
                break;
            }
        }
    }
    const auto visible = [this](const CustomChecklistItem &item) {
        return _search.isEmpty() || item.name.toLower().contains(_search);
    };
    QStringList shownCategories;
    // Drops categories with no match: if the search finds an item only in `template`, the strip
    // offers `template` alone. An empty search matches every item, so then only categories without
    // items are dropped.
    for (const QString &key : categories) {
        if (std::any_of(items.begin(), items.end(), [&](const CustomChecklistItem &item) {
                return checklistCategoryKey(item) == key && visible(item);
            }))
            shownCategories.append(key);
    }
    if (!items.isEmpty() && shownCategories.isEmpty()) {
        QLabel *none = checklistSmallLine(texts::noResultsFound(l10n), QColor());
        none->setObjectName(u"checklistNoResults"_s);
        column->addWidget(none);
    } else if (!items.isEmpty()) {
        // Falls back to the first category without changing `_category`. If `installation` is
        // selected and a search matches only `template` items, `template` is shown, and clearing
        // the search returns to `installation`. first() is valid because the branch above took the
        // empty case.
        const QString shown
            = shownCategories.contains(_category) ? _category : shownCategories.first();
        column->addWidget(checklistCategoryStrip(
            { .categories = shownCategories,
                .selected = shown,
                .items = items,
                .settings = _workflow,
                .projectStageId = _projectStageId,
                .onSelect =
                    [self = QPointer(this)](const QString &key) {
                        if (!self)
                            return;
                        self->_category = key;
                        // Rendering waits for the next pass of the event loop, so that the strip's
                        // handler returns before its page is replaced. The card is the timer's
                        // context object, so the timer does nothing if the card is destroyed
                        // before it fires.
                        QTimer::singleShot(0, self, [self] { self->render(); });
                    } },
            l10n));
        const QString projectId = _projectId;
        state::Scope *scope = &_scope;
        const QDateTime now = userNow(_scope);
        for (const CustomChecklistItem &item : items) {
            if (checklistCategoryKey(item) != shown || !visible(item))
                continue;
            const QString id = item.id;
            const std::optional<DateTime> deadline
                = DateTime::parse(item.deadline.value_or(QString()));
            // What the row shows beyond its title is worked out here as text and flags, so
            // itemRow() serves fixed and custom items alike. A completed item is never overdue,
            // however old its deadline, and carries no `added` line.
            const ItemMarks marks { .doneBy = item.completedByName,
                .doneAt
                = item.completedAt ? checklistDoneTime(*item.completedAt, now, l10n) : QString(),
                .ignoredBy = item.ignoredByName,
                .ignoredAt = checklistRelativeTime(item.ignoredAt.value_or(QString()), now, l10n),
                .deadline = deadline ? checklistDate(*deadline, l10n) : QString(),
                .overdue
                = deadline && !item.completed && deadline->isBefore(DateTime::fromQDateTime(now)),
                .assignee = item.assignedToName,
                .assigneeAvatar = item.assignedToAvatar.value_or(QString()),
                .option = item.selectedOption.value_or(QString()),
                .accent = checklistColor(item.color).value_or(QColor()),
                .icon = item.icon && !item.icon->isEmpty() ? getIconFromName(item.icon) : QString(),
                .added = item.completed
                    ? QString()
                    : joinedMarks(item.createdByName,
                        checklistRelativeTime(item.createdAt.value_or(QString()), now, l10n)) };
            const QString rowName = u"checklistItem_"_s + id;
            // Stays empty for an item without options; itemRow() tests it to decide between
            // opening the picker and toggling at once.
            std::function<void()> pick;
            if (!item.options.value_or(QStringList()).isEmpty())
                pick = [self = QPointer(this), rowName, item] {
                    if (self)
                        self->pickOption(rowName, item);
                };
            column->addWidget(itemRow(
                rowName, item.name, {}, item.completed, item.ignored, marks,
                [scope, projectId, id] {
                    return checklistops::toggleCustomItem(*scope, projectId, id);
                },
                [scope, projectId, id] {
                    return checklistops::ignoreCustomItem(*scope, projectId, id);
                },
                [scope, projectId, id] {
                    return checklistops::removeCustomItem(*scope, projectId, id);
                },
                pick));
        }
    }
    auto *add = new ui::Button(texts::addChecklistItem(l10n), ui::Button::Variant::Text, page);
    add->setObjectName(u"projectChecklistAddItem"_s);
    add->setIconName(u"add"_s);
    column->addWidget(add, 0, Qt::AlignLeft);
    connect(add, &ui::Button::clicked, this, &ProjectChecklistCard::addItem);
}

QWidget *ProjectChecklistCard::syncButton(QWidget *page)
{
    auto *sync = new ui::IconButton(u"sync"_s, ui::IconButton::Variant::Standard, page);
    sync->setObjectName(u"projectChecklistSync"_s);
    sync->setToolTip(texts::syncChecklistWithTemplate(pageTexts(this)));
    // Reads `_templates` when clicked, not when built, so the flow starts with the latest settings
    // received.
    connect(sync, &ui::IconButton::clicked, this, [this] { applyTemplates(_templates); });
    return sync;
}

void ProjectChecklistCard::applyTemplates(const ChecklistTemplates &templates)
{
    // The flow gets its own copy of the templates. syncButton() passes the `_templates` member
    // itself, which a settings report may overwrite while the dialog is open.
    runForOwner(
        this, [self = this, scope = &_scope, id = _projectId, templates]() -> QCoro::Task<> {
            co_await confirmAndApplyChecklistTemplate(self, *scope, id, templates);
        });
}

// Builds one row: state mark, optional icon, title with its lines, then the controls. `remove`
// picks the kind of row: empty gives a fixed item with tap, long press and an ignore button, set
// gives a custom item with a menu. `name` identifies the row to run() and to `_busy`, so the same
// string has to be used for both.
QWidget *ProjectChecklistCard::itemRow(const QString &name, const QString &title,
    const QString &subtitle, bool done, bool ignored, const ItemMarks &marks, Change toggle,
    Change ignore, Change remove, std::function<void()> pickOption)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    // The busy row shows a loader and has no checkbox to tick until its change has settled. Busy
    // comes before ignored, so restoring an ignored item shows the loader too.
    if (_busy == name) {
        line->addWidget(new AppLoader(18, QString(), row), 0, Qt::AlignTop);
    } else if (ignored) {
        auto *mark = new IconView(u"do_not_disturb_on"_s, 20, theme.colors.onSurfaceVariant, row);
        mark->setObjectName(u"checklistItemIgnoredMark"_s);
        line->addWidget(mark, 0, Qt::AlignTop);
    } else {
        auto *check = new ui::Checkbox(QString(), row);
        check->setObjectName(u"checklistItemCheck"_s);
        check->setCheckState(done ? Qt::Checked : Qt::Unchecked);
        if (marks.accent.isValid()) {
            // The tick's colour is derived from the adjusted fill, not from the raw accent, so
            // that it stands out against the colour really drawn.
            const QColor fill = readableAccent(marks.accent);
            check->setCheckedColors(fill, ReadableColor::foreground(fill));
        }
        line->addWidget(check, 0, Qt::AlignTop);
        // An item with options is ticked by choosing one of them.
        connect(check, &ui::Checkbox::clicked, this, [this, name, toggle, pickOption] {
            if (pickOption) {
                // The picker can stay open while the card renders, which deletes this checkbox and
                // the handler with its captures. The call therefore goes through a local copy.
                const std::function<void()> pick = pickOption;
                pick();
                return;
            }
            run(name, toggle);
        });
    }
    if (!marks.icon.isEmpty()) {
        const bool muted = done || ignored || !marks.accent.isValid();
        auto *icon = new IconView(marks.icon, kItemIconSize,
            muted ? theme.colors.onSurfaceVariant : readableAccent(marks.accent), row);
        icon->setObjectName(u"checklistItemIcon"_s);
        line->addWidget(icon, 0, Qt::AlignVCenter);
    }
    auto *texts = new QVBoxLayout;
    auto *label = new QLabel(title, row);
    label->setObjectName(u"checklistItemTitle"_s);
    QFont font = label->font();
    font.setStrikeOut(done || ignored);
    label->setFont(font);
    if (done || ignored)
        keepMutedText(label);
    else if (marks.accent.isValid())
        keepAccentText(label, marks.accent);
    texts->addWidget(label);
    if (!subtitle.isEmpty() && !ignored)
        texts->addWidget(checklistSmallLine(subtitle, QColor()));
    addMarks(texts, done, ignored, marks, pickOption);
    line->addLayout(texts, 1);
    if (remove) {
        QWidget *menu = itemMenuButton(name, ignored, ignore, remove);
        // Only the busy row's menu is disabled. The menus of other rows still open, but run()
        // drops what is chosen there until the change has settled.
        menu->setEnabled(_busy != name);
        line->addWidget(menu);
    } else {
        // A fixed item is ticked by a tap on its row and ignored or restored by a long press.
        auto *press = new PressAndHold(row);
        // An ignored row takes no tap, so it has to be restored by the long press or the button
        // before it can be ticked.
        if (!ignored)
            connect(
                press, &PressAndHold::tapped, this, [this, name, toggle] { run(name, toggle); });
        connect(press, &PressAndHold::held, this, [this, name, ignore] { run(name, ignore); });
        // The button is left out while this row's change runs; tap and hold stay connected, and
        // run() turns them away.
        if (_busy != name)
            line->addWidget(ignoreButton(name, ignored, ignore));
    }
    if (ignored) {
        auto *faded = new QGraphicsOpacityEffect(row);
        faded->setOpacity(kIgnoredOpacity);
        row->setGraphicsEffect(faded);
    }
    return row;
}

// The lines under an item's title: its option, who ignored or did it, the deadline, who answers
// for it and who added it.
void ProjectChecklistCard::addMarks(QVBoxLayout *texts, bool done, bool ignored,
    const ItemMarks &marks, const std::function<void()> &pickOption)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    if (!ignored && !marks.option.isEmpty()) {
        QWidget *chip = checklistOptionChip(
            marks.option, marks.accent.isValid() ? marks.accent : theme.colors.primary, pickOption);
        texts->addWidget(chip, 0, Qt::AlignLeft);
    }
    if (ignored) {
        const QString who = marks.ignoredBy.value_or(QString());
        // With a name and a time the line gives both, with a name alone just the name, and without
        // a name the general text, even if a time is known. `texts::` means the namespace although
        // a parameter has that name, because lookup before `::` passes over variables.
        QLabel *line = checklistSmallLine(who.isEmpty() ? texts::ignoredItem(l10n)
                : marks.ignoredAt.isEmpty()             ? who
                                            : texts::ignoredByAt(l10n, who, marks.ignoredAt),
            QColor());
        line->setObjectName(u"checklistItemIgnored"_s);
        texts->addWidget(line);
    } else if (done && !joinedMarks(marks.doneBy, marks.doneAt).isEmpty()) {
        QLabel *line
            = checklistSmallLine(joinedMarks(marks.doneBy, marks.doneAt), theme.colors.primary);
        line->setObjectName(u"checklistItemDone"_s);
        texts->addWidget(line);
    }
    if (ignored)
        return;
    if (!marks.deadline.isEmpty())
        texts->addWidget(checklistDeadlineChip(
            marks.deadline, marks.overdue ? theme.colors.error : tertiaryOrSecondary()));
    if (marks.assignee && !marks.assignee->isEmpty())
        texts->addWidget(checklistAssigneeChip(*marks.assignee, marks.assigneeAvatar));
    if (!marks.added.isEmpty())
        texts->addWidget(checklistSmallLine(marks.added, QColor()));
}

QWidget *ProjectChecklistCard::ignoreButton(const QString &name, bool ignored, Change ignore)
{
    const AppLocalizations l10n = pageTexts(this);
    // One change serves both directions: `ignored` picks the icon and the tooltip, and the click
    // runs the same `ignore` either way.
    auto *button = new ui::IconButton(
        ignored ? u"undo"_s : u"do_not_disturb_on"_s, ui::IconButton::Variant::Standard);
    button->setObjectName(u"checklistItemIgnore"_s);
    button->setToolTip(ignored ? texts::restore(l10n) : texts::ignoreColumn(l10n));
    connect(button, &ui::IconButton::clicked, this, [this, name, ignore] { run(name, ignore); });
    return button;
}

QWidget *ProjectChecklistCard::itemMenuButton(
    const QString &name, bool ignored, Change ignore, Change remove)
{
    auto *button = new ui::IconButton(u"more_vert"_s);
    button->setObjectName(u"checklistItemMenu"_s);
    connect(button, &ui::IconButton::clicked, this, [this, button, name, ignored, ignore, remove] {
        // The card may lay itself out again while the menu or the confirmation is open, which
        // deletes this button and the copies this handler holds: work on copies of our own.
        const QString item = name;
        const Change ignoreItem = ignore;
        const Change removeItem = remove;
        const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
        QPointer<ProjectChecklistCard> self(this);
        const AppLocalizations l10n = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.addDestructiveItem(ignored ? u"undo"_s : u"do_not_disturb_on"_s,
            ignored ? texts::restore(l10n) : texts::ignoreColumn(l10n), u"ignore"_s);
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
        const std::optional<QVariant> chosen = menu.choose(below);
        // choose() returns after the menu has closed, and the card may have gone in that time.
        // From here on the code goes through `self`, not `this`.
        if (!chosen || !self)
            return;
        if (chosen->toString() == u"ignore"_s) {
            self->run(item, ignoreItem);
            return;
        }
        ConfirmationDialog::askThen(self, texts::delete_(l10n), texts::confirmDeletePiece(l10n),
            ConfirmationDialog::deleteOptions(self),
            [self, item, removeItem] { self->run(item, removeItem); });
    });
    return button;
}

// Runs one change at a time for the whole card. `busyName` has to equal the name given to
// itemRow(), since that is how the row finds out that it is the busy one. For
// `checklistFixed_deposit_received` the first render puts a loader in that row, a second call from
// any row returns at once, and the render after the outcome brings the row's controls back.
void ProjectChecklistCard::run(const QString &busyName, Change change)
{
    if (!_busy.isEmpty())
        return;
    _busy = busyName;
    render();
    // Used for success and failure alike: if a failure left `_busy` set, the card would refuse
    // every later change.
    const auto settled = [this] {
        _busy.clear();
        render();
    };
    runAction(this, std::move(change),
        { .done = settled, .failed = [settled](const std::exception_ptr &) { settled(); } });
}

// Takes its arguments by value, because the checklist and the row they come from may be replaced
// while the picker is open.
void ProjectChecklistCard::pickOption(QString busyName, CustomChecklistItem item)
{
    QPointer<ProjectChecklistCard> self(this);
    const std::optional<QString> picked = ChecklistOptionPicker::pick(
        this, item.name, item.options.value_or(QStringList()), item.selectedOption);
    if (!self || !picked)
        return;
    // No pick leaves the item alone, whereas an empty pick is an answer: it is sent as nullopt in
    // place of an option.
    const std::optional<QString> option = picked->isEmpty() ? std::nullopt : std::optional(*picked);
    run(busyName, [scope = &_scope, projectId = _projectId, id = item.id, option] {
        return checklistops::setCustomItemOption(*scope, projectId, id, option);
    });
}

// Adding goes straight to runAction, not through run(): there is no row yet that could show a
// loader, so `_busy` stays untouched and an addition can start while another change is running.
void ProjectChecklistCard::addItem()
{
    QPointer<ProjectChecklistCard> self(this);
    std::optional<NewChecklistItem> item = ChecklistAddItemDialog::ask(_scope, this);
    if (!self || !item)
        return;
    runAction(this, [scope = &_scope, id = _projectId, item = std::move(*item)] {
        return checklistops::addCustomItem(*scope, id, item);
    });
}
