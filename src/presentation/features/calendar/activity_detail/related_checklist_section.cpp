#include "presentation/features/calendar/activity_detail/related_checklist_section.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/features/calendar/activity_detail/activity_kept_read.h"
#include "presentation/features/calendar/activity_detail/related_checklist_rules.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRelatedWideWindow = 900;

// Asks for the new item's description: none when cancelled; a blank one is refused in place.
QCoro::Task<std::optional<QString>> askRelatedItemName(QWidget *context)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::addChecklistItem(l10n), context);
    dialog->setObjectName(u"relatedChecklistAddDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *field = new ui::TextField(texts::itemDescription(l10n));
    field->setObjectName(u"relatedChecklistItemName"_s);
    dialog->contentLayout()->addWidget(field);
    auto answer = std::make_shared<std::optional<QString>>();
    const auto submit = [dialog, field, answer, l10n] {
        const QString name = field->text().trimmed();
        if (name.isEmpty()) {
            field->setErrorText(texts::required(l10n));
            return;
        }
        *answer = name;
        dialog->done(QDialog::Accepted);
    };
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"relatedChecklistAddCancel"_s);
    auto *add = dialog->addAction(texts::add(l10n), ui::Dialog::ActionRole::Primary);
    add->setObjectName(u"relatedChecklistAddConfirm"_s);
    QObject::connect(add, &ui::Button::clicked, dialog, submit);
    QObject::connect(field, &ui::TextField::returnPressed, dialog, submit);
    dialog->open();
    field->lineEdit()->setFocus();
    co_await DialogClosed(dialog);
    co_return *answer;
}

QCoro::Task<> addRelatedItem(
    QWidget *context, state::Container &scope, QString projectId, std::optional<QString> category)
{
    QPointer<QWidget> view = context;
    const std::optional<QString> name = co_await askRelatedItemName(context);
    if (!name || !view)
        co_return;
    const auto current = scope.read(projectChecklistProvider(projectId));
    if (current.hasValue() && !current.value()
        && !co_await awaitAction(view.data(), checklistops::initializeChecklist(scope, projectId)))
        co_return;
    co_await awaitAction(
        view.data(), checklistops::addCustomItemWithCategory(scope, projectId, *name, category));
}

// The body of the card: follows the project's checklist and rebuilds itself on every change.
class RelatedChecklistBody final : public QWidget {
public:
    RelatedChecklistBody(
        state::Container &scope, const ScheduledActivity &activity, ui::IconButton *addButton)
        : _scope(scope)
        , _projectId(*activity.projectId)
        , _type(activity.type)
        , _colour(scope.read(activityTypeLookupProvider).scheduledActivityColor(activity))
        , _add(addButton)
        , _area(new HolderArea(u"relatedChecklist"_s))
    {
        setObjectName(u"relatedChecklistBody"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        _area->setCompact(true);
        column->addWidget(_area);
        _watch = state::watch(
            _scope, projectChecklistProvider(_projectId), this, [this](const auto &) { render(); });
        render();
    }

private:
    void render()
    {
        // Kept: the retry asks again by the user's wish; no change notice covers it.
        const auto retry = [this] { _scope.invalidate(projectChecklistProvider(_projectId)); };
        showActivityRead<std::optional<ProjectChecklist>>(*_area,
            _scope.read(projectChecklistProvider(_projectId)), retry,
            [this](
                const std::optional<ProjectChecklist> &checklist) { return content(checklist); });
        // Before the card's header takes the button in, its layout shows it: shown by itself,
        // it would open as a window of its own and close a pop-up menu open meanwhile.
        if (_area->shown() == HolderArea::Shown::loading)
            _add->hide();
        else if (_add->parentWidget())
            _add->show();
    }

    QWidget *content(const std::optional<ProjectChecklist> &checklist)
    {
        const AppLocalizations l10n = pageTexts(this);
        const QList<CustomChecklistItem> items = relatedChecklistItems(checklist, _type);
        if (items.isEmpty()) {
            auto *none = new QLabel(texts::noCustomItems(l10n));
            none->setObjectName(u"relatedChecklistEmpty"_s);
            keepMutedText(none);
            return none;
        }
        auto *shown = new QWidget;
        auto *column = new QVBoxLayout(shown);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(ui::theme().spacing.lg);
        column->addWidget(progressRow(relatedChecklistProgress(items)));
        auto *rows = new QWidget;
        auto *list = new QVBoxLayout(rows);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(ui::theme().spacing.xs);
        for (const CustomChecklistItem &item : items)
            list->addWidget(itemRow(item, l10n));
        if (window()->width() < kRelatedWideWindow) {
            column->addWidget(rows);
            return shown;
        }
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"relatedChecklistScroll"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(rows);
        const int cap = std::clamp(int(window()->height() * 0.55), 280, 640);
        scroll->setFixedHeight(std::min(rows->sizeHint().height(), cap));
        column->addWidget(scroll);
        return shown;
    }

    QWidget *progressRow(const RelatedChecklistProgress &progress)
    {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        const QColor done = QColor::fromRgba(fixedcolors::kForest);
        auto *bar = new ui::LinearProgress;
        bar->setBarHeight(6);
        bar->setValue(progress.fraction());
        bar->setColor(progress.complete() ? done : _colour);
        line->addWidget(bar, 1);
        auto *count = new QLabel(u"%1/%2"_s.arg(progress.done).arg(progress.counted));
        count->setObjectName(u"relatedChecklistCount"_s);
        QFont font = ui::theme().font(ui::theme().text.labelLarge);
        font.setWeight(QFont::DemiBold);
        count->setFont(font);
        if (progress.complete())
            keepAccentText(count, done);
        else
            keepMutedText(count);
        line->addWidget(count);
        return row;
    }

    QWidget *itemRow(const CustomChecklistItem &item, const AppLocalizations &l10n)
    {
        QPointer<RelatedChecklistBody> self(this);
        state::Container *scope = &_scope;
        const QString projectId = _projectId;
        const QString itemId = item.id;
        const auto ignore = [self, scope, projectId, itemId] {
            runAction(self, [scope, projectId, itemId] {
                return checklistops::ignoreCustomItem(*scope, projectId, itemId);
            });
        };
        std::function<void()> toggle;
        if (!item.ignored) {
            toggle = [self, scope, projectId, itemId] {
                runAction(self, [scope, projectId, itemId] {
                    return checklistops::toggleCustomItem(*scope, projectId, itemId);
                });
            };
        }
        // A click ticks or unticks the item (not while ignored), a long press ignores or
        // restores it.
        auto *row = new QWidget;
        row->setObjectName(u"relatedChecklistItem_"_s + item.id);
        row->setCursor(Qt::PointingHandCursor);
        auto *press = new PressAndHold(row);
        if (toggle)
            QObject::connect(press, &PressAndHold::tapped, row, toggle);
        QObject::connect(press, &PressAndHold::held, row, ignore);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
        auto *mark = new QLabel;
        const QString icon = item.ignored ? u"remove_circle_outline"_s
            : item.completed              ? u"check_circle"_s
                                          : u"radio_button_unchecked"_s;
        const QColor tone = item.ignored ? QColor::fromRgba(fixedcolors::kGrey500)
            : item.completed             ? QColor::fromRgba(fixedcolors::kForest)
                                         : _colour;
        mark->setPixmap(ui::icon(icon, tone, 22).pixmap(22, 22));
        line->addWidget(mark);
        auto *words = new QVBoxLayout;
        words->setSpacing(0);
        auto *name = new QLabel(item.name);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setObjectName(u"relatedChecklistName"_s);
        QFont font = ui::theme().font(ui::theme().text.bodyMedium);
        font.setStrikeOut(item.completed || item.ignored);
        name->setFont(font);
        if (item.completed || item.ignored)
            keepMutedText(name);
        words->addWidget(name);
        if (const QString detail = relatedChecklistDetail(item, l10n); !detail.isEmpty()) {
            auto *under = new QLabel(detail);
            under->setTextFormat(Qt::PlainText);
            under->setWordWrap(true);
            under->setObjectName(u"relatedChecklistDetail"_s);
            QFont small = under->font();
            small.setPointSize(11);
            under->setFont(small);
            keepMutedText(under);
            words->addWidget(under);
        }
        line->addLayout(words, 1);
        if (item.assignedToName && !item.ignored) {
            UserAvatar *avatar = UserAvatar::small(
                item.assignedToAvatar.value_or(QString()), *item.assignedToName);
            avatar->setToolTip(*item.assignedToName);
            line->addWidget(avatar);
        }
        auto *button = new ui::IconButton(item.ignored ? u"undo"_s : u"do_not_disturb_on"_s);
        button->setObjectName(u"relatedChecklistIgnore"_s);
        button->setToolTip(item.ignored ? texts::restore(l10n) : texts::ignoreColumn(l10n));
        button->setMinimumSize(32, 32);
        QObject::connect(button, &ui::IconButton::clicked, row, ignore);
        line->addWidget(button);
        if (item.ignored) {
            auto *faded = new QGraphicsOpacityEffect(row);
            faded->setOpacity(0.5);
            row->setGraphicsEffect(faded);
        }
        return row;
    }

    state::Container &_scope;
    QString _projectId;
    ScheduledActivityType _type;
    QColor _colour;
    ui::IconButton *_add;
    HolderArea *_area;
    state::Subscription _watch;
};

QWidget *unlinkedBody(const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    row->setObjectName(u"relatedChecklistUnlinked"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(
        ui::icon(u"info_outline"_s, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    line->addWidget(icon);
    auto *words = new QLabel(texts::linkToProject(l10n));
    keepMutedText(words);
    line->addWidget(words, 1);
    return row;
}

} // namespace

QWidget *relatedChecklistCard(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n)
{
    QWidget *body = nullptr;
    ui::IconButton *add = nullptr;
    if (!activity.projectId) {
        body = unlinkedBody(l10n);
    } else {
        add = new ui::IconButton(u"add"_s);
        add->setObjectName(u"relatedChecklistAdd"_s);
        add->setToolTip(texts::addChecklistItem(l10n));
        body = new RelatedChecklistBody(scope, activity, add);
        const QStringList categories = relatedChecklistCategories(activity.type);
        const std::optional<QString> category
            = categories.isEmpty() ? std::nullopt : std::optional(categories.first());
        QPointer<QWidget> owner(body);
        QObject::connect(add, &ui::IconButton::clicked, body,
            [owner, &scope, projectId = *activity.projectId, category] {
                runForOwner(owner, [owner, &scope, projectId, category]() -> QCoro::Task<> {
                    co_await addRelatedItem(owner, scope, projectId, category);
                });
            });
    }
    auto *card = new SectionCard({ .child = body,
        .title = texts::relatedChecklist(l10n),
        .icon = u"checklist"_s,
        .trailing = add });
    card->setObjectName(u"activityRelatedChecklistCard"_s);
    return card;
}
