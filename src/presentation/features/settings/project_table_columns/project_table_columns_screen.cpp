/*
 * Draws the user's project table columns as a list of rows and passes each change on to the column
 * provider's notifier. The constructor builds the fixed header and watches
 * projectTableColumnsProvider; a change calls render(), which gives the provider's state to the
 * holder area, and columnList() builds the rows from the loaded list. Switches, drags and the
 * confirmed reset do not alter the rows themselves: they call the notifier, and the screen follows
 * when the provider changes.
 */
#include "presentation/features/settings/project_table_columns/project_table_columns_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/preferences_profile.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/projects/project_table_columns_helper.h"
#include "presentation/common/projects/project_table_columns_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/project_table_columns/project_table_preview.h"
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A hidden column's label: the text colour at half strength.
QColor dimmedColumnText()
{
    // The theme is read on each call, which is why columnRow() hands this function itself to
    // keepTextColor() and not a colour worked out once.
    QColor text = ui::theme().colors.onSurface;
    text.setAlphaF(0.5);
    return text;
}

// One column: its handle, its label (dimmed while hidden) and its switch.
ui::Card *columnRow(const AppLocalizations &l10n, const ProjectTableColumnPref &column,
    QWidget **handle, ui::Switch **toggle)
{
    // Both out pointers are written without a check, so they must not be null. No signals are
    // connected here; the caller does that with the handle and switch it gets back, and has to
    // place the card, which has no parent yet.
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"projectTableColumn_"_s + column.key);
    auto *row = new QHBoxLayout;
    card->contentLayout()->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xxs,
        ui::theme().spacing.md, ui::theme().spacing.xxs);
    card->contentLayout()->addLayout(row);
    *handle = new IconView(u"drag_indicator"_s, 24, theme.colors.onSurfaceVariant);
    (*handle)->setObjectName(u"projectTableColumnHandle"_s);
    (*handle)->setFixedWidth(40);
    row->addWidget(*handle);
    auto *label = new QLabel(projectColumnLabel(l10n, column.key));
    label->setFont(theme.font(theme.text.bodyLarge));
    // A hidden column still gets a full row, so it keeps its place in the order and can be
    // switched on again.
    if (!column.visible)
        keepTextColor(label, &dimmedColumnText);
    row->addWidget(label, 1);
    *toggle = new ui::Switch;
    (*toggle)->setObjectName(u"projectTableColumnVisible"_s);
    (*toggle)->setChecked(column.visible);
    row->addWidget(*toggle);
    return card;
}

} // namespace

ProjectTableColumnsScreen::ProjectTableColumnsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"projectTableColumns"_s))
{
    setObjectName(u"projectTableColumnsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *header = new QHBoxLayout;
    header->addWidget(
        new SettingsScopeTitle(texts::customizeProjectColumns, SettingsScope::personal, this), 1);
    auto *reset = new ui::Button(texts::resetToDefaults(l10n), ui::Button::Variant::Text);
    reset->setObjectName(u"projectTableColumnsReset"_s);
    reset->setIconName(u"restore"_s);
    connect(reset, &ui::Button::clicked, this, &ProjectTableColumnsScreen::confirmReset);
    header->addWidget(reset);
    layout->addLayout(header);
    layout->addWidget(_body, 1);
    // Subscribing comes last, when _body is already in the layout, so render() has somewhere to
    // draw. The callback ignores the value it is given because render() reads the provider itself.
    _columns = state::watch(
        scope, projectTableColumnsProvider, this, [this](const auto &) { render(); });
}

void ProjectTableColumnsScreen::render()
{
    // The notifier is fetched when the retry runs, not when the page is drawn, and the task holds
    // its own copy so that it need not go through the screen.
    const auto retry = [this] {
        const auto notifier = _scope.notifier(projectTableColumnsProvider);
        runForOwner(this, [notifier] { return notifier->refresh(); });
    };
    // Every column list has columns: the default choice stands in for an empty one.
    _body->show<QList<ProjectTableColumnPref>>(_scope.read(projectTableColumnsProvider), retry,
        [this](const QList<ProjectTableColumnPref> &columns) { return columnList(columns); });
}

// Builds a new widget tree from the given list each time instead of updating old rows. The preview
// and the drag hint sit outside the scroll area, so they stay in view while the rows scroll.
QWidget *ProjectTableColumnsScreen::columnList(const QList<ProjectTableColumnPref> &columns)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    // The preview's constructor looks up its texts through the parent it is given, hence the
    // screen here. Adding it to the layout then makes content its parent, so it is deleted along
    // with the list.
    column->addWidget(new ProjectTablePreview(_scope, this));
    column->addWidget(new ui::Divider);
    auto *hint = new QHBoxLayout;
    hint->addWidget(new IconView(u"drag_indicator"_s, 16, ui::theme().colors.onSurfaceVariant));
    auto *drag = new QLabel(texts::dragToReorder(l10n));
    drag->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(drag);
    hint->addWidget(drag, 1);
    column->addLayout(hint);
    auto *rows = new ReorderableRows;
    rows->setObjectName(u"projectTableColumnRows"_s);
    for (const ProjectTableColumnPref &pref : columns) {
        QWidget *handle = nullptr;
        ui::Switch *toggle = nullptr;
        ui::Card *row = columnRow(l10n, pref, &handle, &toggle);
        // The key is copied because the click comes long after the loop's reference has ended.
        // Only the key is passed on, not the switch's new state: the notifier is asked to flip the
        // column.
        connect(toggle, &ui::Switch::clicked, this, [this, key = pref.key] {
            const auto notifier = _scope.notifier(projectTableColumnsProvider);
            runAction(this, [notifier, key] { return notifier->toggleVisibility(key); });
        });
        rows->addRow(row, handle);
    }
    // Rows are added in list order with hidden columns included, so the reported positions refer
    // to the full column list and not just to the visible ones.
    connect(rows, &ReorderableRows::moved, this, [this](int from, int to) {
        const auto notifier = _scope.notifier(projectTableColumnsProvider);
        runAction(this, [notifier, from, to] { return notifier->reorder(from, to); });
    });
    // The scroll area stretches this holder to its own height. The stretch below the rows takes up
    // what is left over, so a short list stays at the top with its rows unstretched.
    auto *holder = new QWidget;
    auto *holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins({});
    holderColumn->addWidget(rows);
    holderColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return content;
}

void ProjectTableColumnsScreen::confirmReset()
{
    const AppLocalizations l10n = pageTexts(this);
    // The screen can be destroyed while the dialog is open; this pointer then turns null, and the
    // coroutine must test it before it touches any member.
    QPointer<ProjectTableColumnsScreen> self(this);
    runForOwner(this, [this, self, l10n]() -> QCoro::Task<> {
        ConfirmationDialogOptions options;
        options.confirmLabel = texts::resetToDefaults(l10n);
        auto asking = ConfirmationDialog::ask(
            this, texts::resetToDefaults(l10n), texts::resetColumnsConfirmation(l10n), options);
        const std::optional<bool> answer = co_await std::move(asking);
        // An empty answer also differs from true, so only an explicit yes goes on to the reset.
        if (!self || answer != true)
            co_return;
        const auto notifier = _scope.notifier(projectTableColumnsProvider);
        runAction(this, [notifier] { return notifier->resetToDefaults(); });
    });
}
