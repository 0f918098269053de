/*
 * Shows a permission map as a searchable grid of group cards and edits it through their switches.
 * Setters and clicks store the new state and call rebuild(), which makes a card with all its rows
 * for every group from groups(). showVisible() then chooses which cards and rows are seen and
 * deals them out to the columns; a search or filter change needs only that second step. Cards are
 * found by their group's index, so both steps must see the same groups. `permissionsChanged`
 * follows a user's change, never a setter.
 */
#include "presentation/common/team/permission_editor.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"

#include "ui/box_layouts.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPermissionCardRadius = 12;

// Falls back to the secondary colour when the theme has no valid tertiary one.
QColor warningInk()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    return colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
}

// A row that a click anywhere switches, as its switch would.
class PermissionRowWidget : public QWidget {
public:
    // `toggle` is null for a row that can't be switched; clicks on it then have no effect.
    explicit PermissionRowWidget(ui::Switch *toggle)
        : _toggle(toggle)
    { }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // click() raises `clicked`, which the editor listens to, so the row takes the same path as
        // its switch. That path rebuilds the grid and detaches this very row; only the deferred
        // delete there keeps the object alive for the call below.
        if (_toggle && _toggle->isEnabled() && rect().contains(event->position().toPoint()))
            _toggle->click();
        QWidget::mouseReleaseEvent(event);
    }

private:
    ui::Switch *_toggle;
};

} // namespace

PermissionEditor::PermissionEditor(PermissionEditorMode mode, QWidget *parent)
    : QWidget(parent)
    , _mode(mode)
    , _searchField(nullptr)
    , _filterButtons(new ui::SegmentedButton)
    , _grid(new QWidget)
    , _noResults(new QLabel)
{
    setObjectName(u"permissionEditor"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *heading = styledLabel(texts::permissionsSection(l10n), theme.text.titleMedium);
    heading->setObjectName(u"permissionEditorHeading"_s);
    _searchField = new SearchField(texts::search(l10n));
    _searchField->setObjectName(u"permissionSearch"_s);
    connect(_searchField, &SearchField::changed, this, [this](const QString &text) {
        if (text == _search)
            return;
        _search = text;
        showVisible();
    });
    _filterButtons->setObjectName(u"permissionFilter"_s);
    _filterButtons->addSegment(texts::all(l10n));
    _filterButtons->addSegment(texts::enabled(l10n));
    _filterButtons->addSegment(texts::disabled(l10n));
    // Set before the connection is made, so that this first choice does not run showVisible()
    // while there are no cards.
    _filterButtons->setSelected({ 0 });
    connect(_filterButtons, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) {
            // The index follows the order in which the segments were added: 0 all, 1 enabled, 2
            // disabled. An empty selection counts as all.
            const int index = selected.isEmpty() ? 0 : *selected.begin();
            _filter = index == 1 ? PermStatusFilter::Enabled
                : index == 2     ? PermStatusFilter::Disabled
                                 : PermStatusFilter::All;
            showVisible();
        });
    _grid->setObjectName(u"permissionGroups"_s);
    _noResults->setObjectName(u"permissionNoResults"_s);
    _noResults->setText(texts::noResultsFound(l10n));
    _noResults->setAlignment(Qt::AlignCenter);
    keepMutedText(_noResults);
    ui::column(this, theme.spacing.sm, { heading, _searchField, _filterButtons, _grid, _noResults },
        QMargins());
    // Runs before any catalogue or permissions are set and before the layout has given the editor
    // its width; the setters and resizeEvent() rebuild later.
    rebuild();
}

// Gives the groups on offer. A group's place in this list is the index that cards, object names
// and switchGroup() use, so it is the one source for all of them.
QList<TeamPermissionGroup> PermissionEditor::groups() const
{
    const MessageLookup messages = permissionMessageLookup(pageTexts(this));
    QList<TeamPermissionGroup> all
        = permissioneditor::withBuiltInLabels(TeamPermissionGroup::fromCatalog(_catalog, messages),
            TeamPermissionGroup::namedGroups(messages));
    // Without a predicate every permission is on offer.
    if (!_offered)
        return all;
    QList<TeamPermissionGroup> offered;
    for (TeamPermissionGroup &group : all) {
        // The filter works on single permissions, and a group left empty is dropped, which moves
        // the later ones up: of groups 0, 1 and 2, losing 1 turns the old 2 into 1.
        group.permissions.removeIf(
            [this](const TeamPermissionDef &permission) { return !_offered(permission.key); });
        if (!group.permissions.isEmpty())
            offered.append(std::move(group));
    }
    return offered;
}

void PermissionEditor::setCatalog(const std::optional<PermissionCatalog> &catalog)
{
    _catalog = catalog;
    // Starts from a fresh object so that no dependency of the former catalogue remains, also when
    // the new one is absent.
    _dependencies = PermissionDependencies();
    if (catalog)
        _dependencies.loadFromCatalog(*catalog);
    rebuild();
}

// Emits nothing, so an owner that hands the map back in answer to `permissionsChanged` starts no
// loop.
void PermissionEditor::setPermissions(const PermissionMap &permissions)
{
    _permissions = permissions;
    rebuild();
}

// The defaults only feed the dependency warnings in buildRow(), which are worked out when the rows
// are made; hence the rebuild.
void PermissionEditor::setRoleDefaults(const std::optional<PermissionMap> &defaults)
{
    if (defaults == _roleDefaults)
        return;
    _roleDefaults = defaults;
    rebuild();
}

// The predicate is asked on every groups() call, also while the user types. Its answers must stay
// the same until the next rebuild, or the indexes would no longer match the cards.
void PermissionEditor::setOffered(std::function<bool(const QString &key)> offered)
{
    _offered = std::move(offered);
    rebuild();
}

// The mode decides which switches exist and whether they are enabled, so the cards have to be made
// again.
void PermissionEditor::setReadOnly(bool readOnly)
{
    if (_mode.readOnly == readOnly)
        return;
    _mode.readOnly = readOnly;
    rebuild();
}

void PermissionEditor::focusSearch()
{
    _searchField->setFocus();
}

void PermissionEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a different number of columns needs new stacks; within the same number the layout
    // stretches the cards by itself.
    if (permissioneditor::columnsFor(width()) != _columns)
        rebuild();
}

void PermissionEditor::rebuild()
{
    // A widget holds one layout at a time, so the old one must go before a new one is set. Its
    // column stacks go with it, which leaves the pointers in `_columnStacks` stale, but the cards
    // are children of `_grid` and stay for the loop below.
    delete _grid->layout();
    _columnStacks.clear();
    // The cards go at once from the tree (a switch being clicked is among them) and later
    // from memory.
    for (QWidget *child : _grid->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    _cards.clear();
    // Forgetting what was shown keeps showVisible() from taking its early return and leaving the
    // new cards hidden.
    _shown.clear();
    const QList<TeamPermissionGroup> all = groups();
    const AppLocalizations l10n = pageTexts(this);
    const QList<TeamPermissionGroup> builtIn
        = TeamPermissionGroup::namedGroups(permissionMessageLookup(l10n));
    _columns = permissioneditor::columnsFor(width());
    const int gap = ui::theme().spacing.sm;
    auto *grid = new QHBoxLayout(_grid);
    grid->setContentsMargins({});
    grid->setSpacing(gap);
    for (int column = 0; column < _columns; ++column) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(gap);
        grid->addLayout(stack, 1);
        _columnStacks.append(stack);
    }
    // Every group's card with all its rows, hidden until shown: a letter typed then only
    // chooses among them.
    for (int index = 0; index < all.size(); ++index) {
        BuiltCard built = buildCard(index, all.at(index), l10n, builtIn);
        // The grid owns each card from here on, including those that no search or filter ever puts
        // into a column.
        built.card->setParent(_grid);
        built.card->hide();
        _cards.append(std::move(built));
    }
    showVisible();
}

// Applies the search text and the status filter to the cards already built. It creates no cards or
// rows, which keeps typing cheap.
void PermissionEditor::showVisible()
{
    const QList<VisiblePermissionGroup> visible = permissioneditor::visibleGroups(
        groups(), _permissions, _search, _filter, _mode.matchKeys);
    // Nothing to do when a letter leaves the same rows in view. Changed permissions are not
    // missed, since they come through rebuild(), which empties `_shown`. An empty result does not
    // return here, because right after a rebuild it equals the emptied list and the "no results"
    // label must still be set.
    if (visible == _shown && !_shown.isEmpty())
        return;
    _shown = visible;
    for (QVBoxLayout *stack : _columnStacks) {
        // takeAt() hands over the layout item; deleting it removes the place in the column, not
        // the card.
        while (QLayoutItem *item = stack->takeAt(0))
            delete item;
    }
    QList<bool> cardShown(_cards.size(), false);
    for (int index = 0; index < visible.size(); ++index) {
        const VisiblePermissionGroup &shown = visible.at(index);
        if (shown.group < 0 || shown.group >= _cards.size())
            continue;
        const BuiltCard &built = _cards.at(shown.group);
        QSet<QString> keys;
        for (const TeamPermissionDef &row : shown.rows)
            keys.insert(row.key);
        for (const auto &[key, row] : built.rows)
            row->setVisible(keys.contains(key));
        // The group switch reflects the rows in view, so a search can change its position.
        // setChecked() raises no `clicked`, so this does not write permissions back.
        if (built.groupSwitch)
            built.groupSwitch->setChecked(
                permissioneditor::groupSwitchOn(shown.rows, _permissions));
        cardShown[shown.group] = true;
        // Cards are dealt out by their place among the visible groups, so hidden ones leave no
        // gap: five visible cards in two columns put 0, 2 and 4 in the first and 1 and 3 in the
        // second.
        if (!_columnStacks.isEmpty())
            _columnStacks.at(index % _columnStacks.size())->addWidget(built.card);
        built.card->show();
    }
    for (int group = 0; group < _cards.size(); ++group) {
        if (!cardShown.at(group))
            _cards.at(group).card->hide();
    }
    // The emptying above removed the old stretch as well. A new one after the last card keeps
    // short columns packed at the top.
    for (QVBoxLayout *stack : _columnStacks)
        stack->addStretch(1);
    _grid->setVisible(!visible.isEmpty());
    _noResults->setVisible(visible.isEmpty());
}

// Builds one card with every row of the group, whatever the current search. The card is returned
// without a place in the grid; rebuild() gives it a parent.
PermissionEditor::BuiltCard PermissionEditor::buildCard(int groupIndex,
    const TeamPermissionGroup &group, const AppLocalizations &l10n,
    const QList<TeamPermissionGroup> &builtIn)
{
    BuiltCard built;
    const QList<TeamPermissionDef> &rows = group.permissions;
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *header = new QHBoxLayout;
    header->setSpacing(theme.spacing.sm);
    auto *icon = new QLabel;
    // The catalogue names an icon of the set; the built-in groups bring an emoji.
    static const QRegularExpression kIconName(u"^[a-z0-9_]+$"_s);
    // A name such as "group_add" matches and is drawn as an icon; anything with other characters,
    // such as an emoji, is shown as plain text.
    if (kIconName.match(group.icon).hasMatch()) {
        keepAccentIcon(icon, group.icon, 18, theme.colors.onSurfaceVariant);
    } else {
        icon->setText(group.icon);
        icon->setTextFormat(Qt::PlainText);
        QFont iconFont = icon->font();
        iconFont.setPixelSize(16);
        icon->setFont(iconFont);
    }
    header->addWidget(icon);
    auto *title = styledLabel(group.label, theme.text.titleSmall.withWeight(600));
    title->setWordWrap(true);
    header->addWidget(title, 1);
    if (!_mode.readOnly) {
        auto *groupSwitch = new ui::Switch;
        groupSwitch->setObjectName(u"permissionGroupSwitch_"_s + QString::number(groupIndex));
        groupSwitch->setCheckable(true);
        groupSwitch->setChecked(permissioneditor::groupSwitchOn(rows, _permissions));
        groupSwitch->setAccessibleName(group.label);
        // The index stays right because every rebuild makes new switches with new indexes.
        // `clicked` is used so that only the user's action, not setChecked(), changes the map.
        connect(groupSwitch, &ui::Switch::clicked, this,
            [this, groupIndex](bool checked) { switchGroup(groupIndex, checked); });
        header->addWidget(groupSwitch);
        built.groupSwitch = groupSwitch;
    }
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xs);
    column->addLayout(header);
    column->addWidget(new ui::Divider);
    for (const TeamPermissionDef &row : rows) {
        QWidget *shown = buildRow(row, l10n, builtIn);
        column->addWidget(shown);
        // The key is kept beside the widget, since showVisible() shows and hides rows by key.
        built.rows.append({ row.key, shown });
    }
    auto *card = new GlassPanel(content,
        QMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md),
        kPermissionCardRadius);
    card->setObjectName(u"permissionGroupCard_"_s + QString::number(groupIndex));
    built.card = card;
    return built;
}

QWidget *PermissionEditor::buildRow(const TeamPermissionDef &row, const AppLocalizations &l10n,
    const QList<TeamPermissionGroup> &builtIn)
{
    const ui::Theme &theme = ui::theme();
    // An owner-only permission loses its switch only while editing; in read-only mode it gets a
    // disabled switch like the others.
    const bool locked = row.ownerOnly && !_mode.readOnly;
    // Read-only mode does not look at the map: ordinary permissions show as on and restrictions as
    // off.
    const bool granted = _mode.readOnly ? !row.isRestriction : _permissions.isGranted(row.key);
    ui::Switch *toggle = nullptr;
    if (!locked) {
        toggle = new ui::Switch;
        toggle->setObjectName(u"permissionSwitch_"_s + row.key);
        toggle->setCheckable(true);
        toggle->setChecked(granted);
        toggle->setEnabled(!_mode.readOnly);
        toggle->setAccessibleName(row.label);
        // The key is copied because `row` refers to a list that is local to rebuild() and gone by
        // the time of a click.
        connect(toggle, &ui::Switch::clicked, this,
            [this, key = row.key](bool checked) { switchPermission(key, checked); });
    }
    auto *widget = new PermissionRowWidget(toggle);
    widget->setObjectName(u"permissionRow_"_s + row.key);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    auto *label = new WrappedTextLabel(row.label);
    label->setObjectName(u"permissionLabel_"_s + row.key);
    if (locked)
        keepMutedText(label);
    texts->addWidget(label);
    const auto smallLine = [&](const QString &text, const QColor &ink, const QString &name) {
        auto *line = new WrappedTextLabel(text);
        line->setObjectName(name);
        QFont font = line->font();
        font.setPixelSize(11);
        line->setFont(font);
        keepAccentText(line, ink);
        texts->addWidget(line);
    };
    if (row.isRestriction)
        smallLine(texts::permRestrictionWarning(l10n), QColor::fromRgba(fixedcolors::kOrange500),
            u"permissionRestriction_"_s + row.key);
    if (!_mode.readOnly) {
        // Worked out against the whole map as it is now, so switching one permission can add or
        // remove the warning on another row.
        const QStringList missing = permissioneditor::dependencyWarningLabels(_permissions, row.key,
            _dependencies, builtIn, _roleDefaults ? &*_roleDefaults : nullptr);
        if (!missing.isEmpty())
            smallLine(texts::permissionDependencyWarning(l10n, missing.join(u", "_s)), warningInk(),
                u"permissionWarning_"_s + row.key);
    }
    auto *line = new QHBoxLayout(widget);
    line->setContentsMargins(QMargins(0, theme.spacing.xs, 0, theme.spacing.xs));
    line->setSpacing(theme.spacing.sm);
    line->addLayout(texts, 1);
    if (toggle) {
        line->addWidget(toggle, 0, Qt::AlignVCenter);
    } else {
        // An owner-only permission says so in words beside its lock, where the others have
        // their switch.
        auto *ownerOnly = new QLabel(texts::ownerOnlyPermission(l10n));
        ownerOnly->setObjectName(u"permissionOwnerOnly_"_s + row.key);
        QFont font = ownerOnly->font();
        font.setPixelSize(11);
        ownerOnly->setFont(font);
        keepMutedText(ownerOnly);
        line->addWidget(ownerOnly, 0, Qt::AlignVCenter);
        auto *lock = new QLabel;
        lock->setObjectName(u"permissionLock_"_s + row.key);
        lock->setToolTip(texts::ownerOnlyPermission(l10n));
        keepAccentIcon(lock, u"lock_outline"_s, 18, ui::theme().colors.onSurfaceVariant);
        line->addWidget(lock, 0, Qt::AlignVCenter);
    }
    return widget;
}

// Stores the change, redraws, tells the owner and only then asks about dependencies, so the owner
// hears of the switch without waiting for a dialog. Switching off asks nothing.
void PermissionEditor::switchPermission(const QString &key, bool granted)
{
    if (_mode.readOnly)
        return;
    _permissions.set(key, granted);
    // The whole grid is rebuilt because warnings and group switches elsewhere may depend on this
    // key. `key` lives in the clicked switch's handler, which the deferred delete keeps valid for
    // the uses below.
    rebuild();
    emit permissionsChanged();
    if (granted)
        offerDependencies(key);
}

void PermissionEditor::switchGroup(int group, bool granted)
{
    const QList<TeamPermissionGroup> all = groups();
    // The index is checked against a fresh list, as the groups on offer may be fewer than when the
    // card was built.
    if (_mode.readOnly || group < 0 || group >= all.size())
        return;
    // The group comes from groups(), so it holds all its offered rows, not just those a search
    // leaves in view.
    permissioneditor::setGroup(_permissions, all.at(group), granted);
    rebuild();
    emit permissionsChanged();
}

void PermissionEditor::offerDependencies(const QString &key)
{
    QStringList missing = _dependencies.getMissingDependencies(_permissions, key);
    // A needed permission that is not on offer has no row here, so the user is not asked to grant
    // it.
    if (_offered)
        missing.removeIf([this](const QString &needed) { return !_offered(needed); });
    if (missing.isEmpty())
        return;
    runForOwner(this, [this, key, missing]() -> QCoro::Task<void> {
        // Taken before the wait, since the editor may be destroyed while the dialog is open.
        const QPointer<PermissionEditor> self(this);
        const AppLocalizations l10n = pageTexts(this);
        const QList<TeamPermissionGroup> all = groups();
        const QString message
            = texts::permissionAutoGrantMessage(l10n, permissioneditor::ownLabel(key, all),
                permissioneditor::labelsOf(missing, all).join(u", "_s));
        const std::optional<bool> confirmed
            = co_await ConfirmationDialog::ask(this, texts::permissionAutoGrantTitle(l10n), message,
                { .confirmLabel = texts::enableAll(l10n) });
        // A refusal, a dismissed dialog or a vanished editor ends it here. The permission that
        // raised the question stays granted, as it was stored before.
        if (confirmed != true || !self)
            co_return;
        for (const QString &needed : missing)
            _permissions.set(needed, true);
        rebuild();
        // This is a second signal for the same click: the first told of the permission itself,
        // this one of those it needs.
        emit permissionsChanged();
    });
}
