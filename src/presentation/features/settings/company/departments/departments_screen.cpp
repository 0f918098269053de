/*
 * Shows the departments as a flow of cards and runs adding, editing and deleting from them. Two
 * watches, on the departments and on the activity types, lead to render, which has the holder area
 * build the list and then sizes the cards. Edits go from the form dialog through store, deletions
 * through a confirmation, and both reach the department manager by way of runAction. Nothing here
 * reloads the list after a write: new data arrives through the watch.
 */
#include "presentation/features/settings/company/departments/departments_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/team/department_manager.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/card_flow.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/company/departments/department_card.h"
#include "presentation/features/settings/company/departments/department_form_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeastDepartmentCardWidth = 200;

} // namespace

// Each limit belongs to the wider layout: 899 gives two columns, 900 gives three.
int DepartmentsScreen::columnsFor(int width)
{
    if (width >= 1200)
        return 4;
    if (width >= 900)
        return 3;
    if (width >= 600)
        return 2;
    return 1;
}

DepartmentsScreen::DepartmentsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"departments"_s))
{
    setObjectName(u"departmentsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        u"departments"_s, new SettingsScopeTitle(texts::departments, SettingsScope::company, this));
    // The page's own margins hold the header too.
    header->layout()->setContentsMargins({});
    ui::IconButton *add
        = header->addAction(u"add"_s, u"departmentsAdd"_s, texts::addDepartment(l10n));
    connect(add, &ui::IconButton::clicked, this, [this] { showDepartmentDialog(std::nullopt); });
    // Only the body stretches, so the header keeps its own height and the list takes the rest.
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _body->setEmpty({ .icon = u"business"_s,
        .title = texts::noDepartments(l10n),
        .actionLabel = texts::addDepartment(l10n),
        .onAction = [this] { showDepartmentDialog(std::nullopt); } });
    _departments
        = state::watch(scope, departmentsProvider, this, [this](const auto &) { render(); });
    // The cards are built from the activity types too, so a change there has to rebuild them even
    // when the departments stay the same.
    _types
        = state::watch(scope, activityTypeLookupProvider, this, [this](const auto &) { render(); });
}

void DepartmentsScreen::render()
{
    // Invalidating the provider discards its current value or failure, so a retry fetches anew.
    const auto retry = [this] { _scope.invalidate(departmentsProvider); };
    _body->show<QList<Department>>(
        _scope.read(departmentsProvider), retry,
        [](const QList<Department> &departments) { return departments.isEmpty(); },
        [this](const QList<Department> &departments) { return buildList(departments); });
    // Without content there is no current list, so the pointer left by an earlier buildList is
    // dropped before sizeCards or a later resize can use it.
    if (!_body->content())
        _list = nullptr;
    // New cards come out of buildList unsized, and new data alone brings no resize event, so the
    // sizing has to follow here.
    sizeCards();
}

// Returns the scroll area for the holder to show, but keeps the inner list widget in _list, since
// that is what sizeCards works on.
QWidget *DepartmentsScreen::buildList(const QList<Department> &departments)
{
    const AppLocalizations l10n = pageTexts(this);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    _list = new QWidget;
    _list->setObjectName(u"departmentsList"_s);
    ui::FlowLayout *flow = nullptr;
    // Fills in flow, which is null until this call; the loop below depends on it.
    QScrollArea *scroll = scrollingCardFlow(_list, ui::theme().spacing.sm, &flow);
    for (const Department &department : departments) {
        auto *card = new DepartmentCard(l10n, types, department);
        // Captures the department by value, because the click comes long after the list passed in
        // may have been replaced.
        connect(card, &DepartmentCard::editRequested, this,
            [this, department] { showDepartmentDialog(department); });
        connect(card, &DepartmentCard::deleteRequested, this,
            [this, department] { confirmDelete(department); });
        flow->addWidget(card);
    }
    return scroll;
}

void DepartmentsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeCards();
}

void DepartmentsScreen::sizeCards()
{
    // A resize can arrive before the first list is built or while the area shows something else.
    if (!_list)
        return;
    // The scroll bar's room stays free at the right.
    sizeCardColumns(_list, _body->width() - ui::theme().spacing.lg, columnsFor(_body->width()),
        ui::theme().spacing.sm, kLeastDepartmentCardWidth);
}

// Opens the form for the given department, or an empty one for nullopt. The call returns at once,
// and the values are handled when the dialog finishes.
void DepartmentsScreen::showDepartmentDialog(const std::optional<Department> &department)
{
    auto *dialog = new DepartmentFormDialog(_scope, department, window());
    // The signal comes for Save and Cancel alike; the presence of a result, not the int code,
    // decides whether anything is stored.
    connect(dialog, &QDialog::finished, this, [this, dialog, department](int) {
        // Deletion waits for the event loop, so result() can still be read on the next line.
        dialog->deleteLater();
        if (const std::optional<DepartmentInput> values = dialog->result())
            store(department, *values);
    });
    dialog->open();
}

void DepartmentsScreen::store(const std::optional<Department> &department, DepartmentInput values)
{
    const auto manager = _scope.notifier(departmentManagerProvider);
    // The id alone chooses the write: present means update, absent means create.
    const std::optional<QString> id = department ? std::optional(department->id) : std::nullopt;
    // The lambda is a coroutine that reads its captures after suspending, so they are copies and
    // not references to this method's arguments.
    runAction(this,
        [manager, id, values = std::move(values)]() -> QCoro::Task<void> {
            if (id) {
                auto updating = manager->update(*id, values);
                co_await std::move(updating);
            } else {
                auto creating = manager->create(values);
                co_await std::move(creating);
            }
        },
        { .done = [this, updated = id.has_value()] {
            // Looks the texts up on completion, so the message follows the language in use by
            // then.
            const AppLocalizations l10n = pageTexts(this);
            SnackBarHelper::showSuccess(
                this, updated ? texts::departmentUpdated(l10n) : texts::departmentCreated(l10n));
        } });
}

void DepartmentsScreen::confirmDelete(const Department &department)
{
    const AppLocalizations l10n = pageTexts(this);
    // The screen may be destroyed while the question is open; this pointer turns null then,
    // whereas the captured this would dangle.
    QPointer<DepartmentsScreen> self(this);
    // Copies the id because the department reference need not survive until the answer comes.
    runForOwner(this, [this, self, id = department.id, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer
            = co_await ConfirmationDialog::ask(this, texts::deleteDepartment(l10n),
                texts::deleteDepartmentConfirm(l10n), ConfirmationDialog::deleteOptions(this));
        // Self is tested before any member is touched. An empty answer also differs from true, so
        // dismissing the question deletes nothing, just like an explicit no.
        if (!self || answer != true)
            co_return;
        const auto manager = _scope.notifier(departmentManagerProvider);
        runAction(this, [manager, id] { return manager->remove(id); }, { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::departmentDeleted(pageTexts(this)));
        } });
    });
}
