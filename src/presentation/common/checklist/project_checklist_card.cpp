#include "presentation/common/checklist/project_checklist_card.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/checklist/empty_checklist_items.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/icon_button.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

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

} // namespace

ProjectChecklistCard::ProjectChecklistCard(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"projectChecklistCard"_s);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    _settingsWatch
        = state::watch(scope, jobWorkflowSettingsProvider, this, [this](const auto &settings) {
              const bool read = settings.hasValue() && !settings.hasError();
              const bool show = read && settings.valueOrNull()->checklistSettings.showDefaultItems;
              const ChecklistTemplates templates
                  = read ? settings.valueOrNull()->checklistTemplates : ChecklistTemplates {};
              if (read != _settingsRead || show != _showDefaultItems || templates != _templates) {
                  _settingsRead = read;
                  _showDefaultItems = show;
                  _templates = templates;
                  render();
              }
          });
    _checklistWatch = state::watch(scope, projectChecklistProvider(_projectId), this,
        [this](const state::AsyncValue<std::optional<ProjectChecklist>> &checklist) {
            _state = checklist;
            render();
        });
}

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
                .compact = true },
            page);
        error->setObjectName(u"projectChecklistError"_s);
        column->addWidget(error);
    } else if (!_state.hasValue()) {
        column->addWidget(new AppLoader(40, QString(), page), 0, Qt::AlignCenter);
    } else if (!*_state.valueOrNull()) {
        auto *empty = new EmptyState(
            { .icon = u"checklist"_s,
                .title = texts::noChecklistConfigured(l10n),
                .actionLabel = texts::createChecklist(l10n),
                .onAction =
                    [this] {
                        runForOwner(this, [scope = &_scope, id = _projectId]() -> QCoro::Task<> {
                            co_await checklistops::initializeChecklist(*scope, id);
                        });
                    },
                .compact = true },
            page);
        empty->setObjectName(u"projectChecklistEmpty"_s);
        column->addWidget(empty);
    } else {
        buildContent(**_state.valueOrNull(), column);
    }
    if (_page)
        _page->deleteLater();
    _page = page;
    layout()->addWidget(page);
    emit rendered();
}

void ProjectChecklistCard::buildContent(const ProjectChecklist &checklist, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    QWidget *page = column->parentWidget();
    const QList<CustomChecklistItem> items
        = checklist.customItems.value_or(QList<CustomChecklistItem> {});
    auto *header = new QHBoxLayout;
    header->addStretch();
    if (!items.isEmpty() && !checklistTemplateItems(_templates).isEmpty())
        header->addWidget(syncButton(page));
    if (_showDefaultItems || !items.isEmpty()) {
        auto *pill = new QLabel(
            QString::number(checklistCompletionPercentage(checklist, _showDefaultItems)) + u"%"_s,
            page);
        pill->setObjectName(u"projectChecklistCompletion"_s);
        header->addWidget(pill);
    }
    column->addLayout(header);
    const QString projectId = _projectId;
    state::Scope *scope = &_scope;
    if (_showDefaultItems) {
        struct Fixed {
            const char *key;
            QString title;
            bool done;
        };
        QList<Fixed> fixed {
            { "deposit_received", texts::depositReceived(l10n), checklist.depositReceived },
            { "material_ordered", texts::materialOrdered(l10n), checklist.materialOrdered },
            { "material_received", texts::materialReceived(l10n), checklist.materialReceived },
        };
        if (checklist.tearoutRequired)
            fixed.append({ "tearout_completed", texts::removeExistingCounter(l10n),
                checklist.tearoutCompleted });
        column->addWidget(checklistHeading(texts::financial(l10n), page));
        for (const Fixed &item : fixed) {
            const QString key = QString::fromLatin1(item.key);
            column->addWidget(itemRow(
                u"checklistFixed_"_s + key, item.title, {}, item.done,
                checklist.isFixedItemIgnored(key),
                [scope, projectId, key] {
                    return checklistops::toggleChecklistItem(*scope, projectId, key);
                },
                [scope, projectId, key] {
                    return checklistops::ignoreFixedItem(*scope, projectId, key);
                }));
        }
    }
    for (const CustomChecklistItem &item : items) {
        const QString id = item.id;
        column->addWidget(itemRow(
            u"checklistItem_"_s + id, item.name, item.category.value_or(QString()), item.completed,
            item.ignored,
            [scope, projectId, id] {
                return checklistops::toggleCustomItem(*scope, projectId, id);
            },
            [scope, projectId, id] {
                return checklistops::ignoreCustomItem(*scope, projectId, id);
            }));
    }
    // Without the company's settings the empty box shows nothing, so the plain add stays.
    if (items.isEmpty() && _settingsRead) {
        column->addWidget(new EmptyChecklistItems(
            _scope, [this](const ChecklistTemplates &templates) { applyTemplates(templates); },
            [this] { addItem(); }, page));
    } else {
        auto *add = new ui::Button(texts::addChecklistItem(l10n), ui::Button::Variant::Text, page);
        add->setObjectName(u"projectChecklistAddItem"_s);
        add->setIconName(u"add"_s);
        column->addWidget(add, 0, Qt::AlignLeft);
        connect(add, &ui::Button::clicked, this, &ProjectChecklistCard::addItem);
    }
    if (checklist.notes && !checklist.notes->isEmpty()) {
        column->addWidget(checklistHeading(texts::notes(l10n), page));
        column->addWidget(new QLabel(*checklist.notes, page));
    }
}

QWidget *ProjectChecklistCard::syncButton(QWidget *page)
{
    auto *sync = new ui::IconButton(u"sync"_s, ui::IconButton::Variant::Standard, page);
    sync->setObjectName(u"projectChecklistSync"_s);
    sync->setToolTip(texts::syncChecklistWithTemplate(pageTexts(this)));
    connect(sync, &ui::IconButton::clicked, this, [this] { applyTemplates(_templates); });
    return sync;
}

void ProjectChecklistCard::applyTemplates(const ChecklistTemplates &templates)
{
    runForOwner(
        this, [self = this, scope = &_scope, id = _projectId, templates]() -> QCoro::Task<> {
            co_await confirmAndApplyChecklistTemplate(self, *scope, id, templates);
        });
}

QWidget *ProjectChecklistCard::itemRow(const QString &name, const QString &title,
    const QString &subtitle, bool done, bool ignored, Change toggle, Change ignore)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    auto *check = new QCheckBox(row);
    check->setObjectName(u"checklistItemCheck"_s);
    check->setChecked(done);
    check->setEnabled(!ignored && _busy != name);
    line->addWidget(check);
    auto *texts = new QVBoxLayout;
    auto *label = new QLabel(title, row);
    QFont font = label->font();
    font.setStrikeOut(done || ignored);
    label->setFont(font);
    if (done || ignored) {
        QPalette muted = label->palette();
        muted.setColor(QPalette::WindowText, theme.colors.onSurfaceVariant);
        label->setPalette(muted);
    }
    texts->addWidget(label);
    if (!subtitle.isEmpty() && !ignored)
        texts->addWidget(new QLabel(subtitle, row));
    if (ignored)
        texts->addWidget(new QLabel(texts::ignoredItem(l10n), row));
    line->addLayout(texts, 1);
    if (_busy != name) {
        auto *ignoreButton = new ui::IconButton(
            ignored ? u"undo"_s : u"do_not_disturb_on"_s, ui::IconButton::Variant::Standard, row);
        ignoreButton->setObjectName(u"checklistItemIgnore"_s);
        ignoreButton->setToolTip(ignored ? texts::restore(l10n) : texts::ignoreColumn(l10n));
        line->addWidget(ignoreButton);
        connect(ignoreButton, &ui::IconButton::clicked, this,
            [this, name, ignore] { run(name, ignore); });
    }
    connect(check, &QCheckBox::clicked, this, [this, name, toggle] { run(name, toggle); });
    return row;
}

void ProjectChecklistCard::run(const QString &busyName, Change change)
{
    if (!_busy.isEmpty())
        return;
    _busy = busyName;
    render();
    runForOwner(this, [self = QPointer(this), change]() -> QCoro::Task<> {
        const bool ok = co_await change();
        if (!self)
            co_return;
        self->_busy.clear();
        self->render();
        if (!ok)
            SnackBarHelper::showError(
                self, texts::errorUpdatingChecklist(AppLocalizations::of(self)));
    });
}

void ProjectChecklistCard::addItem()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> name = TextPromptDialog::ask(this,
        { .title = texts::addChecklistItem(l10n),
            .label = texts::itemDescription(l10n),
            .confirmLabel = texts::addItem(l10n) });
    if (!name || name->isEmpty())
        return;
    runForOwner(this,
        [self = QPointer(this), scope = &_scope, id = _projectId, name = *name]() -> QCoro::Task<> {
            const bool ok
                = co_await checklistops::addCustomItemWithCategory(*scope, id, name, std::nullopt);
            if (self && !ok)
                SnackBarHelper::showError(
                    self, texts::errorUpdatingChecklist(AppLocalizations::of(self)));
        });
}
