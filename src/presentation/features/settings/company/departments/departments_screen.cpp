#include "presentation/features/settings/company/departments/departments_screen.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/company/departments/department_card.h"
#include "presentation/features/settings/company/departments/department_form_dialog.h"
#include "presentation/features/settings/company/departments/department_manager.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/flow_layout.h"
#include "ui/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDepartmentCardGap = 8;

} // namespace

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
    , _body(new QStackedWidget)
{
    setObjectName(u"departmentsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *header = new QHBoxLayout;
    auto *title = new SettingsScopeTitle(texts::departments(l10n), SettingsScope::company, this);
    header->addWidget(title, 1);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"departmentsAdd"_s);
    add->setToolTip(texts::addDepartment(l10n));
    connect(add, &ui::IconButton::clicked, this, [this] { showDepartmentDialog(std::nullopt); });
    header->addWidget(add);
    layout->addLayout(header);
    layout->addWidget(_body, 1);
    _departments
        = state::watch(scope, departmentsProvider, this, [this](const auto &) { render(); });
}

void DepartmentsScreen::render()
{
    const auto value = _scope.read(departmentsProvider);
    const AppLocalizations l10n = pageTexts(this);
    QWidget *shown = nullptr;
    if (value.isLoading() && !value.valueOrNull()) {
        shown = new AppLoader(40);
    } else if (value.hasError()) {
        auto *error = new ErrorState({ .title = friendlyErrorMessage(value.error()),
            .onRetry = [this] { _scope.invalidate(departmentsProvider); } });
        error->setObjectName(u"departmentsError"_s);
        shown = error;
    } else if (value.valueOrNull()->isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"business"_s,
            .title = texts::noDepartments(l10n),
            .actionLabel = texts::addDepartment(l10n),
            .onAction = [this] { showDepartmentDialog(std::nullopt); } });
        empty->setObjectName(u"departmentsEmpty"_s);
        shown = empty;
    } else {
        shown = buildList(*value.valueOrNull());
    }
    while (_body->count() > 0) {
        QWidget *old = _body->widget(0);
        _body->removeWidget(old);
        old->deleteLater();
    }
    _body->addWidget(shown);
    sizeCards();
}

QWidget *DepartmentsScreen::buildList(const QList<Department> &departments)
{
    const AppLocalizations l10n = pageTexts(this);
    _list = new QWidget;
    _list->setObjectName(u"departmentsList"_s);
    auto *flow = new ui::FlowLayout(_list, kDepartmentCardGap);
    for (const Department &department : departments) {
        auto *card = new DepartmentCard(l10n, department);
        connect(card, &DepartmentCard::editRequested, this,
            [this, department] { showDepartmentDialog(department); });
        connect(card, &DepartmentCard::deleteRequested, this,
            [this, department] { confirmDelete(department); });
        flow->addWidget(card);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_list);
    return scroll;
}

void DepartmentsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeCards();
}

void DepartmentsScreen::sizeCards()
{
    if (!_list)
        return;
    const int width = _body->width() - 16;
    const int columns = columnsFor(_body->width());
    const int cardWidth
        = columns == 1 ? width : (width - (columns - 1) * kDepartmentCardGap) / columns;
    for (auto *card : _list->findChildren<DepartmentCard *>(Qt::FindDirectChildrenOnly))
        card->setFixedWidth(std::max(200, cardWidth));
}

void DepartmentsScreen::showDepartmentDialog(const std::optional<Department> &department)
{
    auto *dialog = new DepartmentFormDialog(_scope, department, window());
    connect(dialog, &QDialog::finished, this, [this, dialog, department](int) {
        dialog->deleteLater();
        if (const std::optional<DepartmentInput> values = dialog->result())
            runForOwner(
                this, [this, department, values = *values] { return store(department, values); });
    });
    dialog->open();
}

QCoro::Task<> DepartmentsScreen::store(std::optional<Department> department, DepartmentInput values)
{
    QPointer<DepartmentsScreen> self(this);
    const auto manager = _scope.notifier(departmentManagerProvider);
    std::exception_ptr failure;
    try {
        if (department) {
            auto updating = manager->update(department->id, std::move(values));
            co_await std::move(updating);
        } else {
            auto creating = manager->create(std::move(values));
            co_await std::move(creating);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(
            this, department ? texts::departmentUpdated(l10n) : texts::departmentCreated(l10n));
}

void DepartmentsScreen::confirmDelete(const Department &department)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<DepartmentsScreen> self(this);
    runForOwner(this, [this, self, department, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer
            = co_await ConfirmationDialog::ask(this, texts::deleteDepartment(l10n),
                texts::deleteDepartmentConfirm(l10n), ConfirmationDialog::deleteOptions(this));
        if (self && answer == true)
            co_await remove(department);
    });
}

QCoro::Task<> DepartmentsScreen::remove(Department department)
{
    QPointer<DepartmentsScreen> self(this);
    const auto manager = _scope.notifier(departmentManagerProvider);
    std::exception_ptr failure;
    try {
        auto removing = manager->remove(department.id);
        co_await std::move(removing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(this, texts::departmentDeleted(pageTexts(this)));
}
