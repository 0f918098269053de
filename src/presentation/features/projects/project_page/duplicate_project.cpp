/*
 * Duplicates a project into one or more copies and tells the user how it went. duplicateProject
 * drives the run: it finds out whether there is a drawing, opens the dialog, turns the answer into
 * names and hands them to makeCopies with two callbacks that do the backend work. The dialog's
 * preview and the run both take their names from unitNames and the clamped copy count, so what is
 * previewed is what gets asked for. The page may close during any wait, so it is held by a
 * QPointer that is tested after each one before a message is shown.
 */
#include "presentation/features/projects/project_page/duplicate_project.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/unit_names.h"
#include "data/labels/project_labels.h"
#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/duplicate_project.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_page/project_duplication_holder.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The upper end of the clamp in duplicateCopiesOf, which the dialog's answer, the preview and the
// run all go through.
constexpr int kMostCopies = 50;
constexpr int kNameLimit = 255;

// A project without a client holds an empty id; this turns it into an unset value, so the request
// carries no client rather than an empty id.
std::optional<QString> unlessEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Takes down the message now showing, such as the one saying that duplication is running, so that
// the result replaces it.
void clearMessages(QWidget *page)
{
    if (ui::SnackBar *bar = ui::SnackBar::current(page))
        bar->dismiss();
}

// Gives what answer() reads from the accepted dialog; an empty result makes duplicateProject end
// without creating anything.
QCoro::Task<std::optional<DuplicateProjectAnswer>> askDuplicateOptions(
    QWidget *page, QString name, bool drawing)
{
    auto *dialog = new DuplicateProjectDialog(name, drawing, page);
    auto answering = answerOf<std::optional<DuplicateProjectAnswer>>(
        dialog, whenAccepted([](DuplicateProjectDialog &view) { return view.answer(); }));
    co_return co_await std::move(answering);
}

// A single copy gets a message with an action that opens it; several get only their number, as
// there is no one page to go to.
void showDone(QWidget *page, const QList<Project> &made)
{
    const AppLocalizations l10n = pageTexts(page);
    clearMessages(page);
    if (made.size() != 1) {
        SnackBarHelper::showSuccess(page, texts::layDuplicatedMany(l10n, int(made.size())));
        return;
    }
    // The action can be clicked long after duplicateProject has ended and the page has closed. It
    // therefore holds a guarded pointer and its own copy of the id, not references to the
    // arguments.
    const QPointer<QWidget> alive(page);
    const QString copyId = made.first().id;
    SnackBarHelper::showSuccess(page, texts::projectDuplicated(l10n), {},
        SnackBarAction {
            texts::view(l10n), [alive, copyId] {
                router::Router *router = alive ? routerOf(alive) : nullptr;
                if (router)
                    pushPage(*router, locationOf(routeids::projectDetail, { { u"id", copyId } }));
            } });
}

} // namespace

// " 3 " gives 3, "0" gives 1 and "120" gives 50. Empty text, letters and a number too large for an
// int all fail to parse and give 1.
int duplicateCopiesOf(const QString &text)
{
    bool ok = false;
    const int copies = text.trimmed().toInt(&ok);
    return ok ? std::clamp(copies, 1, kMostCopies) : 1;
}

// Copies the project field by field: a field of Project that is not named here does not reach the
// copy, so a new one has to be added by hand.
NewProject duplicateRequest(const Project &project, std::optional<QString> title)
{
    ProjectFormFields fields;
    // An empty title counts as none and leaves the field unset.
    fields.title = title && !title->isEmpty() ? title : std::nullopt;
    for (const ProjectType &type : project.projectTypes)
        fields.projectTypeIds.append(type.id);
    fields.customTypeName = project.customTypeName;
    fields.description = project.description;
    fields.internalNotes = project.internalNotes;
    fields.priority
        = QString::fromLatin1(jsonio::wireName(kProjectPriorityNames, project.priority));
    fields.deadline = project.deadline;
    fields.salespersonId = project.salespersonId;
    fields.assignedTo = project.assignedTo;
    fields.facilityId = project.facilityId;
    fields.address = project.address;
    fields.addressLine2 = project.addressLine2;
    fields.city = project.city;
    fields.state = project.state;
    fields.zipCode = project.zipCode;
    fields.latitude = project.latitude;
    fields.longitude = project.longitude;
    fields.placeId = project.placeId;
    fields.formattedAddress = project.formattedAddress;
    // An empty list leaves the field unset instead of setting it to an empty list.
    if (!project.siteContacts.isEmpty())
        fields.siteContacts = project.siteContacts;
    fields.purchaseOrder = project.purchaseOrder;
    fields.billToType = project.billToType;
    fields.billToAccountId = project.billToAccountId;
    fields.accountId = project.accountId;
    fields.pricingTierId = project.pricingTierId;
    // The override has three states: unset stays unset, true becomes "on" and false becomes "off".
    // Testing only the inner value would lose the difference between "off" and no override.
    if (project.surchargeOverride)
        fields.surchargeOverride = *project.surchargeOverride ? u"on"_s : u"off"_s;
    NewProject request;
    request.fields = std::move(fields);
    request.clientId = unlessEmpty(project.clientId);
    request.lengthCm = project.lengthCm;
    request.widthCm = project.widthCm;
    request.heightCm = project.heightCm;
    request.thicknessCm = project.thicknessCm;
    request.country = project.country;
    request.contactName = project.contactName;
    request.contactPhone = project.contactPhone;
    return request;
}

// The start values are set before the signals are connected, so the preview is brought up to date
// by one direct call at the end. The checkbox exists only for a project with a drawing; otherwise
// its pointer stays null, which answer() relies on.
DuplicateProjectDialog::DuplicateProjectDialog(
    const QString &name, bool hasDrawing, QWidget *parent)
    : ui::Dialog(texts::duplicateProject(pageTexts(parent)), parent)
    , _name(new ui::TextField(texts::duplicateProjectNameHint(pageTexts(parent))))
    , _copies(new ui::TextField(texts::layDuplicateCopies(pageTexts(parent))))
    , _preview(new QLabel)
{
    setObjectName(u"duplicateProjectDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name->setObjectName(u"duplicate-name"_s);
    _name->lineEdit()->setMaxLength(kNameLimit);
    _name->setText(name);
    contentLayout()->addWidget(_name);
    _copies->setObjectName(u"duplicate-copies"_s);
    _copies->setHelperText(texts::layDuplicateCopiesHelp(l10n));
    // The field lets numbers outside 1 to 50 be typed; duplicateCopiesOf brings them into range
    // when the answer is read.
    _copies->lineEdit()->setValidator(new QIntValidator(0, 999, _copies));
    _copies->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _copies->setText(u"1"_s);
    contentLayout()->addWidget(_copies);
    _preview->setObjectName(u"duplicatePreview"_s);
    _preview->setWordWrap(true);
    _preview->setTextFormat(Qt::PlainText);
    _preview->setFont(ui::theme().font(ui::theme().text.bodySmall));
    contentLayout()->addWidget(_preview);
    if (hasDrawing) {
        _drawing = new ui::Checkbox(texts::layDuplicateWithDrawing(l10n));
        _drawing->setObjectName(u"duplicateWithDrawing"_s);
        _drawing->setCheckState(Qt::Checked);
        contentLayout()->addWidget(_drawing);
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"duplicateCancel"_s);
    addAction(texts::duplicate(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"duplicateConfirm"_s);
    connect(_name, &ui::TextField::textChanged, this, &DuplicateProjectDialog::showPreview);
    connect(_copies, &ui::TextField::textChanged, this, &DuplicateProjectDialog::showPreview);
    connect(_name, &ui::TextField::returnPressed, this, &QDialog::accept);
    connect(_copies, &ui::TextField::returnPressed, this, &QDialog::accept);
    showPreview();
    _name->lineEdit()->setFocus();
}

// Reads the widgets afresh at each call, so the preview and the accepted answer follow the same
// rules. Without a checkbox, withDrawing is false.
DuplicateProjectAnswer DuplicateProjectDialog::answer() const
{
    return { .name = _name->text().trimmed(),
        .withDrawing = _drawing && _drawing->checkState() == Qt::Checked,
        .copies = duplicateCopiesOf(_copies->text()) };
}

// One copy needs no preview, so the label is hidden. For more, the first and last names stand for
// the whole series: with 4 copies, names one and four.
void DuplicateProjectDialog::showPreview()
{
    const DuplicateProjectAnswer now = answer();
    _preview->setVisible(now.copies > 1);
    if (now.copies <= 1)
        return;
    const QStringList names = unitNames(now.name, now.copies);
    _preview->setText(texts::layDuplicatePreview(
        pageTexts(parentWidget()), now.copies, names.first(), names.last()));
}

// The arguments are taken by value because the coroutine uses them after it has been suspended.
// Failures do not leave as exceptions but end up in the outcome. With three names and a second
// create that throws, made holds one project, asked is 3, failure is set and the third name is
// never tried.
QCoro::Task<DuplicationOutcome> makeCopies(
    QStringList names, bool withDrawing, CreateCopy create, CopyDrawing copyDrawing)
{
    DuplicationOutcome outcome;
    outcome.asked = int(names.size());
    for (const QString &name : names) {
        try {
            outcome.made.append(co_await create(name));
        } catch (...) {
            outcome.failure = std::current_exception();
            co_return outcome;
        }
        if (!withDrawing)
            continue;
        // The project itself exists by now, so it stays in made when its drawing fails, and it is
        // the last one there. Only the flag is set, not failure, which lets the caller tell the
        // two cases apart.
        try {
            co_await copyDrawing(outcome.made.last().id);
        } catch (...) {
            outcome.drawingFailed = true;
            co_return outcome;
        }
    }
    co_return outcome;
}

// With nothing made the text starts with the general error; with 2 of 5 made it starts with the
// stopped message carrying both numbers. The cause follows after a colon, so outcome.failure is
// expected to be set.
QString duplicationFailureText(const AppLocalizations &l10n, const DuplicationOutcome &outcome)
{
    const QString lead = outcome.made.isEmpty()
        ? texts::errorOccurred(l10n)
        : texts::layDuplicateStopped(l10n, int(outcome.made.size()), outcome.asked);
    return lead + u": "_s + friendlyErrorMessage(outcome.failure);
}

// The project is a copy owned by the coroutine, but the scope is a reference used across the waits
// and has to outlive the run.
QCoro::Task<void> duplicateProject(QWidget *page, state::Scope &scope, Project project)
{
    const QPointer<QWidget> alive(page);
    // Fills the name field and is compared with the answer later, to tell whether the user kept
    // the name.
    const QString displayed = getLocalizedTitle(project, pageTexts(page));
    // Has to be known before the dialog opens, as the dialog decides on its checkbox while being
    // built.
    const bool drawing = co_await projectHasDrawing(scope, project.id);
    if (!alive)
        co_return;
    const std::optional<DuplicateProjectAnswer> answer
        = co_await askDuplicateOptions(page, displayed, drawing);
    if (!answer || !alive)
        co_return;
    const AppLocalizations l10n = pageTexts(page);
    // A single copy under the name shown keeps a title derived the way the project's is.
    const bool derivedTitle
        = answer->copies == 1 && !project.customTitle && answer->name == displayed;
    SnackBarHelper::showInfo(page, texts::duplicatingProject(l10n));
    state::Scope *container = &scope;
    // A lambda coroutine reads its captures from the closure, which must therefore live until its
    // task is done; makeCopies keeps its own copy of both callbacks for that. Neither captures the
    // page, so the work does not depend on it.
    const CreateCopy create
        = [container, project, derivedTitle](QString name) -> QCoro::Task<Project> {
        const NewProject request
            = duplicateRequest(project, derivedTitle ? std::nullopt : std::optional(name));
        // The holder goes once nothing watches it: each copy asks for it anew.
        const auto projects = container->notifier(projectsProvider);
        co_return co_await projects->createProject(request);
    };
    // The new copy is passed as the target, ahead of the project the drawing is taken from.
    const CopyDrawing copyDrawing
        = [container, from = project.id](QString copyId) -> QCoro::Task<void> {
        co_await copyProjectDrawing(*container, copyId, from);
    };
    const DuplicationOutcome outcome = co_await makeCopies(
        unitNames(answer->name, answer->copies), answer->withDrawing, create, copyDrawing);
    if (!alive)
        co_return;
    // At most one of drawingFailed and failure is set, since makeCopies returns at the first
    // problem; with neither, all the copies were made.
    if (outcome.drawingFailed) {
        clearMessages(alive);
        SnackBarHelper::showError(alive, texts::layDuplicateDrawingFailed(l10n));
    } else if (outcome.failure) {
        clearMessages(alive);
        SnackBarHelper::showError(alive, duplicationFailureText(l10n, outcome));
    } else {
        showDone(alive, outcome.made);
    }
}
