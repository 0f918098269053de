/*
 * Asks the user to confirm a project's move into a stage and collects the choices that go with it.
 * The stage's preview fills the choices once; from then on the sections read them through
 * choices() and change them through update() or updateTyping(), and the scrolled content is built
 * anew from that state instead of being patched. The Move button stays locked until the preview
 * has settled. startMove() then stores the stage's defaults if asked, builds the options and hands
 * them to the confirm callback, while a failure ends in a banner and leaves the dialog open for
 * another try.
 */
#include "presentation/common/projects/stage_move/move_stage_dialog.h"

#include "core/errors/app_exception.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "data/labels/project_labels.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "data/models/messaging/workflow_email_template_option.h"
#include "data/models/projects/contract_template_option.h"
#include "data/models/projects/project_travel_info.h"
#include "data/models/projects/stage_transition_preview.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/stage_move/move_stage_action_sections.h"
#include "presentation/common/projects/stage_move/move_stage_activities_section.h"
#include "presentation/common/projects/stage_move/move_stage_email_section.h"
#include "presentation/common/projects/stage_move/stage_defaults.h"
#include "presentation/common/projects/stage_move/stage_move_result.h"
#include "presentation/common/projects/stage_preview_providers.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Share of the overlay's height the scrolled content may take: on an overlay 1000 high it stops
// growing at 850 and scrolls beyond that.
constexpr qreal kMoveDialogMaxContentShare = 0.85;
constexpr int kMoveDialogNarrowContent = 420;
constexpr QRgb kSaveDefaultTint = fixedcolors::kOrange500;
constexpr QRgb kSaveDefaultIcon = fixedcolors::kOrange700;

// The widgets from the content down to the focused one, by object name, so that the same field
// gets the focus back once the content is built again.
QStringList focusPathIn(QWidget *content)
{
    // Climbs from the focused widget to the content, putting each name in front, so a field
    // "subject" inside a box "mail" gives ["mail", "subject"]. Without a focused widget the path
    // is empty.
    QStringList path;
    for (QWidget *widget = QApplication::focusWidget(); widget && widget != content;
         widget = widget->parentWidget()) {
        // A widget without a parent was reached before the content, so the focus lies outside it,
        // for instance on the Cancel button, and there is nothing to restore.
        if (!widget->parentWidget())
            return {};
        path.prepend(widget->objectName());
    }
    return path;
}

QWidget *widgetAtPath(QWidget *content, const QStringList &path)
{
    // Follows the names one level at a time, searching below the widget found last, so equal names
    // in different sections are kept apart by the names above them.
    QWidget *widget = content;
    for (const QString &name : path) {
        // findChild() with an empty name matches whatever child comes first, so an unnamed widget
        // on the path ends the search rather than sending the focus to a wrong field.
        if (name.isEmpty())
            return nullptr;
        widget = widget->findChild<QWidget *>(name);
        if (!widget)
            return nullptr;
    }
    return widget;
}

// The header of the automatic actions: the whole row opens and closes them.
class AutomationHeaderRow : public QWidget {
public:
    explicit AutomationHeaderRow(std::function<void()> onTap, QWidget *parent = nullptr)
        : QWidget(parent)
        , _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged off the row before the release does not count as a tap.
        if (rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

// A box tinted with a colour and bordered with it.
class TintedBox : public QWidget {
public:
    TintedBox(const QColor &tint, QWidget *parent = nullptr)
        : QWidget(parent)
        , _tint(tint)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::withAlpha(_tint, 0.5), 1));
        painter.setBrush(ui::withAlpha(_tint, 0.08));
        // The half pixel inset puts the 1 pixel border on pixel centres, so it is drawn sharp and
        // inside the box: a box 100 wide has its outline from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    QColor _tint;
};

} // namespace

MoveStageDialog::MoveStageDialog(
    state::Scope &scope, MoveStageRequest request, OnConfirm onConfirm, QWidget *parent)
    : ui::Dialog(QString(), parent)
    , _scope(scope)
    , _request(std::move(request))
    , _onConfirm(std::move(onConfirm))
    , _scroll(new QScrollArea)
    , _move(nullptr)
    , _moveSpinner(nullptr)
{
    setObjectName(u"moveStageDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    // The title goes into contentLayout() before the scroll area does, which keeps it above the
    // content and in place while the content scrolls.
    buildTitle();
    _scroll->setObjectName(u"moveStageContent"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout()->addWidget(_scroll);
    addAction(texts::cancel(l10n), ActionRole::Secondary, Rejected)
        ->setObjectName(u"moveStageCancel"_s);
    // Unlike Cancel, this action is given no result: the click goes to startMove(), and the
    // dialog's answer comes later through confirm().
    _move = addAction(texts::move(l10n), ActionRole::Primary);
    _move->setObjectName(u"moveStageConfirm"_s);
    _moveSpinner = new ui::CircularProgress(_move);
    _moveSpinner->setDiameter(16);
    _moveSpinner->setStrokeWidth(2);
    _moveSpinner->setValue(std::nullopt);
    // The spinner sits in a layout of the button itself, centred over the place of the label,
    // which refreshMoveButton() empties while the spinner shows.
    auto *spinnerPlace = new QHBoxLayout(_move);
    spinnerPlace->setContentsMargins(0, 0, 0, 0);
    spinnerPlace->addWidget(_moveSpinner, 0, Qt::AlignCenter);
    connect(_move, &ui::Button::clicked, this, &MoveStageDialog::startMove);

    const StageTransitionPreviewKey key { _request.projectId, _request.stage.slug };
    // Each report may settle the choices, and the sections also show the preview itself, so a
    // rebuild follows even when the choices were applied earlier.
    _previewWatch = state::watch(scope, stageTransitionPreviewProvider(key), this,
        [this](const state::AsyncValue<StageTransitionPreview> &preview) {
            applyPreviewOnce(preview);
            scheduleRebuild();
        });
    // The member pickers of the sections come and go with every build; this keeps their list.
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider)) {
        _membersWatch
            = state::watch(scope, teamMembersProvider(company->id), this, [](const auto &) {});
    }
    // The first build comes last because it touches the scroll area, the Move button and the
    // spinner. It also cancels a rebuild that the watch may already have asked for.
    rebuildNow();
}

MoveStageDialog::~MoveStageDialog() = default;

std::optional<StageAutomationOptions> MoveStageDialog::show(
    QWidget *context, state::Scope &scope, MoveStageRequest request)
{
    if (!context)
        return std::nullopt;
    // The callback holds references to these two locals, so they are declared before the dialog
    // and outlive it. The pointer is needed because the callback is created before the dialog
    // exists; it is set before exec() starts, and so before a click can reach it.
    std::optional<StageAutomationOptions> answer;
    MoveStageDialog *dialogPointer = nullptr;
    MoveStageDialog dialog(
        scope, std::move(request),
        [&answer, &dialogPointer](const StageAutomationOptions &options) {
            answer = options;
            dialogPointer->accept();
        },
        context);
    dialogPointer = &dialog;
    // An answer counts only together with Accepted. Cancelling, or leaving through closeAndOpen(),
    // gives nothing.
    if (dialog.exec() != Accepted)
        return std::nullopt;
    return answer;
}

bool MoveStageDialog::isWideLayout(qreal windowWidth)
{
    // The limit belongs to the wide side: 600 gives two columns, 599 gives one.
    return windowWidth >= 600;
}

int MoveStageDialog::contentWidthFor(qreal windowWidth)
{
    if (!isWideLayout(windowWidth))
        return kMoveDialogNarrowContent;
    // A wide window takes its width from the theme's limit for dialogs: a maxWidth of 800 would
    // give 752. Below 600 the fixed narrow width applies, and surfaceGeometry() cuts the surface
    // down to the overlay if that is still too wide.
    return ui::dialogConstraintsFor(windowWidth).maxWidth - 48;
}

DateTime MoveStageDialog::now() const
{
    // The clock is read anew on each call, so a dialog left open past midnight counts from the new
    // day.
    return DateTime::fromQDateTime(_scope.read(appClockProvider)->now()).toLocal();
}

state::AsyncValue<StageTransitionPreview> MoveStageDialog::preview() const
{
    // The key has to be the same as the one the constructor watches; with another key the sections
    // would show a preview whose changes trigger no rebuild.
    const StageTransitionPreviewKey key { _request.projectId, _request.stage.slug };
    return _scope.read(stageTransitionPreviewProvider(key));
}

void MoveStageDialog::buildTitle()
{
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    // The base class got an empty title, and its label is hidden because the row built here, with
    // the stage's icon beside the text, takes its place.
    if (auto *plainTitle = findChild<QLabel *>(u"dialogTitle"_s))
        plainTitle->hide();
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    auto *icon = new IconView(_request.stage.icon(), 28, QColor::fromRgba(_request.stage.color()));
    icon->setObjectName(u"moveStageIcon"_s);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *title = new QLabel(texts::moveToStage(l10n, getLocalizedName(_request.stage, l10n)));
    title->setObjectName(u"moveStageTitle"_s);
    // The stage's name is part of this text; as plain text, markup characters in it are shown as
    // they are.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.headlineSmall));
    setTextColor(title, theme.colors.onSurface);
    row->addWidget(title, 1);
    contentLayout()->addLayout(row);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
}

void MoveStageDialog::applyPreviewOnce(const state::AsyncValue<StageTransitionPreview> &preview)
{
    // The first settled preview wins. A later report must not overwrite what the user has changed
    // in the meantime.
    if (_previewApplied)
        return;
    // A failed preview also counts as applied: the choices keep their initial values and the Move
    // button is unlocked, so the project can still be moved. While a reload is running, neither an
    // old error nor an old value is taken.
    if (preview.hasError() && !preview.isLoading()) {
        _previewApplied = true;
    } else if (preview.hasValue() && !preview.isLoading()) {
        applyPreview(_choices, *preview.valueOrNull(), now());
        _previewApplied = true;
    }
}

void MoveStageDialog::update(const std::function<void(MoveStageChoices &)> &change)
{
    // The choices change at once, the widgets on the next turn of the event loop. The control
    // whose signal led here is therefore not replaced while its handler is still running.
    change(_choices);
    scheduleRebuild();
}

void MoveStageDialog::updateTyping(const std::function<void(MoveStageChoices &)> &change)
{
    // No rebuild here, since that would replace the field on each keystroke. A widget elsewhere
    // that depends on the typed value keeps its old state until the next rebuild.
    change(_choices);
    refreshSaveAsDefault();
}

void MoveStageDialog::setEditingActivityIndex(std::optional<int> index)
{
    _editingActivityIndex = index;
    scheduleRebuild();
}

state::AsyncValue<QList<ContractTemplateOption>> MoveStageDialog::contractTemplates()
{
    // The list is first asked for when a section needs it, and the subscription then stays for the
    // dialog's life. The check matters because sections call this during a build: without it, each
    // rebuild would subscribe again.
    if (!_contractWatch.active()) {
        _contractWatch = state::listen(_scope, contractTemplateOptionsProvider, this,
            [this](const auto &, const auto &) { scheduleRebuild(); });
    }
    return _scope.read(contractTemplateOptionsProvider);
}

state::AsyncValue<QList<WorkflowEmailTemplateOption>> MoveStageDialog::emailTemplates()
{
    // Subscribes on the first call, as contractTemplates() does; the rebuild it schedules is what
    // replaces a loading state with the templates.
    if (!_emailTemplatesWatch.active()) {
        _emailTemplatesWatch = state::listen(_scope, workflowEmailTemplatesProvider, this,
            [this](const auto &, const auto &) { scheduleRebuild(); });
    }
    return _scope.read(workflowEmailTemplatesProvider);
}

state::AsyncValue<ProjectTravelInfo> MoveStageDialog::travelInfo()
{
    // Subscribes on the first call, for this request's project, which does not change while the
    // dialog lives.
    if (!_travelWatch.active()) {
        _travelWatch = state::listen(_scope, projectTravelInfoProvider(_request.projectId), this,
            [this](const auto &, const auto &) { scheduleRebuild(); });
    }
    return _scope.read(projectTravelInfoProvider(_request.projectId));
}

void MoveStageDialog::openPageOver(const QString &location, std::function<void()> afterwards)
{
    // Without a router nothing happens: the dialog stays visible and `afterwards` is not called.
    router::Router *router = routerOf(parentWidget());
    if (!router)
        return;
    QPointer<MoveStageDialog> self(this);
    runForOwner(this, [self, router, location, afterwards]() -> QCoro::Task<void> {
        // The dialog steps aside, its answer still open, while the page is in front.
        self->QWidget::setVisible(false);
        const QVariant extra;
        co_await router->push(location, extra);
        // The dialog may have been destroyed while the page was open, so the guarded pointer is
        // checked before anything of it is touched.
        if (!self)
            co_return;
        self->QWidget::setVisible(true);
        self->raise();
        afterwards();
    });
}

void MoveStageDialog::closeAndOpen(const QString &location)
{
    // Everything the later step needs is taken before reject(). A dialog opened by show() lives on
    // that function's stack and is gone once exec() has returned, so the timer's function must not
    // capture `this`.
    router::Router *router = routerOf(parentWidget());
    QPointer<QWidget> owner = parentWidget();
    reject();
    if (!router)
        return;
    // The zero timer lets exec() return and the dialog go before the page is pushed. Tying it to
    // the router drops the call if the router is destroyed first, and the page is not opened
    // either if the dialog's parent has gone.
    QTimer::singleShot(0, router, [owner, router, location] {
        if (!owner)
            return;
        runForOwner(router, [router, location]() -> QCoro::Task<void> {
            const QVariant extra;
            co_await router->push(location, extra);
        });
    });
}

bool MoveStageDialog::isSaveAsDefaultOffered() const
{
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    static const PermissionDependencies dependencies;
    const bool canEdit = company && company->canEditCompany(dependencies);
    // Both must hold: the signed-in user may edit the company, and the choices contain something
    // worth storing. Since the second part changes with the choices, the answer is asked for again
    // after each change.
    return canEdit && hasPersistableChanges(_choices, now());
}

void MoveStageDialog::scheduleRebuild()
{
    _rebuildSoon.request();
}

void MoveStageDialog::rebuildNow()
{
    // This build covers a pending request as well, so that request is dropped instead of building
    // the same content twice.
    _rebuildSoon.cancel();
    QWidget *old = _scroll->widget();
    // Focus, cursor and scroll position are noted before the old content is taken out, because
    // removing and hiding it loses them.
    const QStringList focusPath = old ? focusPathIn(old) : QStringList();
    auto *focusedEdit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    const int cursor = focusedEdit ? focusedEdit->cursorPosition() : -1;
    const int scrolled = _scroll->verticalScrollBar()->value();
    if (old) {
        // QScrollArea::setWidget() deletes the widget it replaces at once. Taking the old one out
        // first and using deleteLater() keeps it alive until a signal handler of one of its
        // children has returned.
        _scroll->takeWidget();
        old->hide();
        old->deleteLater();
    }
    QWidget *content = buildContent();
    _scroll->setWidget(content);
    refreshSaveAsDefault();
    refreshMoveButton();
    placeSurface();
    // Set after placeSurface(), because the scroll bar clamps the value to its range, and that
    // range depends on the new content and the height given to it.
    _scroll->verticalScrollBar()->setValue(scrolled);
    if (QWidget *target = focusPath.isEmpty() ? nullptr : widgetAtPath(content, focusPath)) {
        target->setFocus();
        // The new field may hold a shorter text than the old one: a cursor at 12 lands at 5 when
        // five characters are left.
        if (auto *edit = qobject_cast<QLineEdit *>(target); edit && cursor >= 0)
            edit->setCursorPosition(qMin(cursor, int(edit->text().size())));
    }
}

QWidget *MoveStageDialog::buildContent()
{
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"moveStageBody"_s);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *question = new QLabel(
        texts::moveToStageConfirmation(l10n, getLocalizedName(_request.stage, l10n)), content);
    question->setObjectName(u"moveStageQuestion"_s);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    question->setFont(theme.font(theme.text.bodyLarge));
    setTextColor(question, theme.colors.onSurface);
    layout->addWidget(question);
    InfoBanner::Options banner;
    banner.title = texts::whatHappensNext(l10n);
    banner.message = texts::moveStageExplanation(l10n);
    auto *explanation = new InfoBanner(banner, nullptr, content);
    explanation->setObjectName(u"moveStageExplanation"_s);
    layout->addWidget(explanation);
    layout->addWidget(buildAutomationHeader());
    // While collapsed, the sections do not exist as widgets, but their values stay in the choices
    // and still go into the move.
    if (_automationExpanded) {
        layout->addWidget(new ui::Divider(Qt::Horizontal, content));
        layout->addWidget(buildSections());
        _saveDefaultRow = buildSaveAsDefault();
        layout->addWidget(_saveDefaultRow);
    }
    if (_moveError) {
        InfoBanner::Options failure;
        failure.message = *_moveError;
        failure.type = InfoBannerType::error;
        auto *error = new InfoBanner(failure, nullptr, content);
        error->setObjectName(u"moveStageError"_s);
        layout->addWidget(error);
    }
    layout->addStretch(1);
    return content;
}

QWidget *MoveStageDialog::buildAutomationHeader()
{
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *header = new AutomationHeaderRow([this] {
        _automationExpanded = !_automationExpanded;
        scheduleRebuild();
    });
    header->setObjectName(u"automationHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(_automationExpanded ? u"expand_less"_s : u"expand_more"_s, 24,
        theme.colors.primary, header));
    auto *title = new QLabel(texts::automaticActions(l10n), header);
    title->setFont(theme.font(theme.text.titleSmall));
    setTextColor(title, theme.colors.primary);
    row->addWidget(title, 1);
    auto *settings = new ui::IconButton(u"settings"_s, ui::IconButton::Variant::Standard, header);
    settings->setObjectName(u"automationSettings"_s);
    settings->setToolTip(texts::settings(l10n));
    // Opening the workflow settings gives up this move: the dialog is rejected first, then the
    // page opens.
    connect(settings, &ui::IconButton::clicked, this,
        [this] { closeAndOpen(locationOf(routeids::workflowDesigner)); });
    row->addWidget(settings);
    return header;
}

QWidget *MoveStageDialog::buildSections()
{
    auto *sections = new QWidget;
    sections->setObjectName(u"moveStageSections"_s);
    // The order within each list is the order on screen. A null entry is skipped below, so a
    // builder can leave its section out.
    const QList<QWidget *> left { buildEmailSection(*this), buildNotifyTeamSection(*this),
        buildActivitiesSection(*this) };
    const QList<QWidget *> right { buildUpdateFieldSection(*this), buildTasksSection(*this),
        buildDepositSection(*this), buildSendContractSection(*this), buildReviewSection(*this) };
    // The width of the parent's window decides, not that of the dialog, which itself depends on
    // this choice. Without a parent the width is 0 and the layout is a single column.
    const bool wide = isWideLayout(parentWidget() ? parentWidget()->window()->width() : 0);
    auto addColumn = [](QBoxLayout *column, const QList<QWidget *> &widgets) {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(ui::theme().spacing.sm);
        for (QWidget *widget : widgets) {
            if (widget)
                column->addWidget(widget);
        }
        column->addStretch(1);
    };
    if (!wide) {
        auto *column = new QVBoxLayout(sections);
        // In one column the left list comes first, so the email section stays at the top in both
        // layouts.
        addColumn(column, left + right);
        return sections;
    }
    sections->setProperty("twoColumns", true);
    auto *columns = new QHBoxLayout(sections);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(ui::theme().spacing.lg);
    auto *leftColumn = new QVBoxLayout;
    auto *rightColumn = new QVBoxLayout;
    addColumn(leftColumn, left);
    addColumn(rightColumn, right);
    columns->addLayout(leftColumn, 1);
    columns->addLayout(rightColumn, 1);
    return sections;
}

QWidget *MoveStageDialog::buildSaveAsDefault()
{
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *box = new TintedBox(QColor::fromRgba(kSaveDefaultTint));
    box->setObjectName(u"saveAsDefaultOption"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(u"account_tree"_s, 22, QColor::fromRgba(kSaveDefaultIcon), box), 0,
        Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::saveAsStageDefault(l10n), box);
    title->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
    title->setWordWrap(true);
    setTextColor(title, theme.colors.onSurface);
    texts->addWidget(title);
    auto *subtitle = new QLabel(
        texts::saveAsStageDefaultDescription(l10n, getLocalizedName(_request.stage, l10n)), box);
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setFont(theme.font(theme.text.bodySmall));
    subtitle->setWordWrap(true);
    keepMutedText(subtitle);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto *check = new ui::Checkbox(QString(), box);
    check->setObjectName(u"saveAsDefaultCheck"_s);
    // The row is new after each rebuild, so the tick is restored from the member. This happens
    // before connect(), so restoring it does not run the handler.
    check->setChecked(_saveAsDefault);
    connect(check, &ui::Checkbox::toggled, this, [this](bool on) { _saveAsDefault = on; });
    row->addWidget(check, 0, Qt::AlignVCenter);
    return box;
}

void MoveStageDialog::refreshSaveAsDefault()
{
    const bool offered = isSaveAsDefaultOffered();
    // Once the option is no longer offered, for example because the user has undone the changes,
    // the tick is withdrawn too. Otherwise a hidden tick would come back by itself with the next
    // change.
    if (!offered && _saveAsDefault) {
        _saveAsDefault = false;
        if (_saveDefaultRow) {
            if (auto *check = _saveDefaultRow->findChild<ui::Checkbox *>())
                check->setChecked(false);
        }
    }
    if (_saveDefaultRow)
        _saveDefaultRow->setVisible(offered);
}

void MoveStageDialog::refreshMoveButton()
{
    // Busy covers two waits: the preview has not settled yet, or a move is under way. In both the
    // spinner takes the place of the label, and the minimum width of 64 keeps the button from
    // shrinking around an empty text.
    const bool busy = _isMoving || !_previewApplied;
    _move->setEnabled(!busy);
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    _move->setText(busy ? QString() : texts::move(l10n));
    _move->setMinimumWidth(busy ? 64 : 0);
    _moveSpinner->setVisible(busy);
}

void MoveStageDialog::startMove()
{
    if (_isMoving || !_previewApplied)
        return;
    _isMoving = true;
    _moveError.reset();
    refreshMoveButton();
    // Decided before the first wait, so the saving below and the options built at the end agree on
    // whether the defaults were stored.
    const bool persisted = _saveAsDefault && hasPersistableChanges(_choices, now());
    QPointer<MoveStageDialog> self(this);
    runForOwner(this, [self, persisted]() -> QCoro::Task<void> {
        if (persisted) {
            // The stage's present actions are the starting point, with an empty list when it has
            // none, and the choices are worked into them.
            const QList<OpaqueJson> actions = buildDefaultAutoActions(
                self->_request.stage.autoActions.value_or(QList<OpaqueJson> {}), self->_choices,
                self->now());
            const QString stageId = self->_request.stage.id;
            auto notifier = self->_scope.notifier(kanbanStagesProvider);
            bool saved = true;
            try {
                co_await notifier->updateStageAutoActions(stageId, actions);
            } catch (const AppException &) {
                // The move stops with the dialog's own text, in place of the general one.
                saved = false;
            }
            // The dialog may have been destroyed during the save. Then nothing is confirmed and
            // the project is not moved from here.
            if (!self)
                co_return;
            const AppLocalizations l10n = AppLocalizations::of(self->parentWidget());
            if (!saved) {
                SnackBarHelper::showError(self, texts::errorUpdatingAutoActions(l10n));
                self->failMove(texts::errorUpdatingAutoActions(l10n));
                co_return;
            }
            SnackBarHelper::showSuccess(self, texts::autoActionsUpdated(l10n));
        }
        std::optional<StageAutomationOptions> options;
        try {
            // An exception while building leaves the options empty, which the check below turns
            // into the general error banner.
            options = buildStageAutomationOptions(self->_choices, persisted);
        } catch (const std::exception &error) {
            qDebug().noquote() << u"Error building stage automation options: "_s
                    + QString::fromUtf8(error.what());
        }
        if (!options) {
            self->failMove(texts::errorMovingProject(AppLocalizations::of(self->parentWidget())));
            co_return;
        }
        self->confirm(*options);
    });
}

void MoveStageDialog::failMove(const QString &message)
{
    // Cleared before rebuildNow(), which refreshes the Move button from it. The choices are left
    // alone, so the user can try again with the same ones.
    _isMoving = false;
    _moveError = message;
    rebuildNow();
}

void MoveStageDialog::confirm(const StageAutomationOptions &options)
{
    // The state is reset before the callback because the callback may close the dialog; in show()
    // it accepts it. Nothing here runs after it.
    _isMoving = false;
    refreshMoveButton();
    if (_onConfirm)
        _onConfirm(options);
}

QRect MoveStageDialog::surfaceGeometry(const QSize &overlay) const
{
    const int contentWidth = contentWidthFor(overlay.width());
    const QMargins padding = ui::theme().components.dialog.padding;
    // With a padding of 24 on each side, narrow content makes a surface of 420 + 48 = 468; an
    // overlay only 400 wide limits it to 400.
    const int width = qMin(contentWidth + padding.left() + padding.right(), overlay.width());
    if (QWidget *content = _scroll->widget()) {
        // Wrapped text makes the height depend on the width, so it is asked for at the content's
        // width where the layout supports that. On an overlay 1000 high, content of 500 gets 500
        // and content of 1200 gets 850 and scrolls.
        const int natural = content->hasHeightForWidth() ? content->heightForWidth(contentWidth)
                                                         : content->sizeHint().height();
        const int maxHeight = int(overlay.height() * kMoveDialogMaxContentShare);
        _scroll->setFixedHeight(qMin(qMax(natural, 0), maxHeight));
    }
    // Measured after the scroll area has its fixed height, since the surface's own height includes
    // it. A result of 0 or less means that there is no height for this width, and the size hint is
    // used.
    const int height = qMin(surface()->heightForWidth(width) > 0 ? surface()->heightForWidth(width)
                                                                 : surface()->sizeHint().height(),
        overlay.height());
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}
