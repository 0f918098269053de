/*
 * Shows a project's CompanyCam link as one of three contents: a note that the company is not
 * connected, a search form, or the linked project with its actions. Both the connection status and
 * the link are followed, and news of either runs `render`, which picks the content from what the
 * providers then hold. Buttons and found rows start their writes through
 * `companyCamWritesProvider`, run by the shared `_busy`; they do not switch the content
 * themselves, which waits for a new reading of the link. The typed query and the last results are
 * kept in the panel, because the widgets showing them are built anew with the content.
 */
#include "presentation/common/companycam/companycam_project_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/companycam.h"
#include "presentation/common/companycam/companycam_connection_provider.h"
#include "presentation/common/companycam/companycam_writes_holder.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Names and addresses come from outside, so the label is held to plain text: a name such as
// "<b>Roof</b>" shows its tags instead of turning bold.
QLabel *panelText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

CompanyCamProjectPanel::CompanyCamProjectPanel(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _area(new HolderArea(u"companyCamProject"_s, this))
    , _busy(this)
{
    setObjectName(u"companyCamProjectPanel"_s);
    ui::column(this, 0, { _area });
    _status
        = state::watch(scope, companyCamStatusProvider, this, [this](const auto &) { render(); });
    // Draws from whatever the status holds now, which may still be loading.
    render();
}

// Rebuilds the content from the providers' present values, so it can run at any time and in any
// order with the notices that trigger it.
void CompanyCamProjectPanel::render()
{
    const auto status = _scope.read(companyCamStatusProvider);
    // An error counts as not connected even when an earlier value is still held, so the link is
    // not read on the strength of an old answer. `value()` comes last because it needs the
    // `hasValue()` check before it.
    const bool connected = status.hasValue() && !status.hasError() && status.value().connected;
    if (!connected) {
        // Ends the listening to the link while the company is not connected; a later connected
        // render starts it again through the `active` check below.
        _link.cancel();
        const auto retry = [this] { _scope.invalidate(companyCamStatusProvider); };
        // The area gets the whole status, not just its value, along with a retry that invalidates
        // the provider. The builder ignores the value because a connected one without an error
        // never reaches this branch.
        _area->show<CompanyCamStatus>(
            status, retry, [this](const CompanyCamStatus &) { return notConnected(); });
        return;
    }
    // The link is read only for a connected company: there is none to read otherwise.
    if (!_link.active())
        _link = state::listen(_scope, companyCamLinkProvider(_projectId), this,
            [this](const auto &, const auto &) { render(); });
    const auto retry = [this] { _scope.invalidate(companyCamLinkProvider(_projectId)); };
    // The loaded value is itself optional: an empty one is a valid answer, "not linked", and leads
    // to the search form, unlike a link that has not loaded.
    _area->show<std::optional<CompanyCamProject>>(_scope.read(companyCamLinkProvider(_projectId)),
        retry, [this](const std::optional<CompanyCamProject> &link) {
            return link ? linkedContent(*link) : searchContent();
        });
}

QWidget *CompanyCamProjectPanel::notConnected()
{
    QLabel *text = panelText(texts::ccNotConnected(pageTexts(this)), u"companyCamNotConnected"_s);
    keepMutedText(text);
    return text;
}

QWidget *CompanyCamProjectPanel::searchContent()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.sm);
    auto *query = new ui::TextField(texts::ccSearch(l10n));
    query->setObjectName(u"companyCamSearch"_s);
    query->setPrefixIcon(u"search"_s);
    // What the user typed outlives a new reading of the link.
    query->setText(_query);
    // Connected after the text is set, so restoring the query does not count as typing.
    connect(
        query, &ui::TextField::textChanged, this, [this](const QString &text) { _query = text; });
    connect(query, &ui::TextField::returnPressed, this, &CompanyCamProjectPanel::search);
    column->addWidget(query);
    auto *found = new QWidget;
    found->setObjectName(u"companyCamFound"_s);
    // Has to be set before `showFound` below, which fills this layout. Being a `QPointer`, it
    // turns null once the form is destroyed.
    _foundRows = ui::column(found, 0);
    column->addWidget(found);
    showFound();
    column->addSpacing(theme.spacing.sm);
    auto *create = new ui::Button(texts::ccCreate(l10n), ui::Button::Variant::Outlined);
    create->setObjectName(u"companyCamCreate"_s);
    create->setIconName(u"add"_s);
    // Without an id the backend makes a new CompanyCam project, where a found row passes the id of
    // an existing one.
    connect(create, &ui::Button::clicked, this, [this] { link(std::nullopt); });
    _busy.add(create);
    column->addWidget(create, 0, Qt::AlignLeft);
    // A card taller than its rows keeps them at their height, the room left under them.
    column->addStretch(1);
    return content;
}

// Replaces only the rows and leaves the rest of the form standing, so the search field keeps its
// text and focus when results arrive.
void CompanyCamProjectPanel::showFound()
{
    // Results can arrive after the form has given way to other content; `_found` then keeps them,
    // and the next `searchContent` shows them.
    if (!_foundRows)
        return;
    // `takeAt` hands over the layout item but does not delete its widget, so both are deleted, the
    // widget first because it is reached through the item.
    while (QLayoutItem *item = _foundRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const CompanyCamProject &project : std::as_const(_found)) {
        auto *row = new ui::ListTile(project.name, project.address.value_or(QString()));
        row->setObjectName(u"companyCamFound_"_s + project.id);
        row->setTrailingIcon(u"link"_s);
        row->setSubtitleLines(2);
        // The id is copied because `project` refers to an element of `_found`, which the next
        // search replaces.
        connect(row, &ui::ListTile::clicked, this, [this, id = project.id] { link(id); });
        _busy.add(row);
        _foundRows->addWidget(row);
    }
    // No rows, no room: the create button then sits one gap under the search field.
    _foundRows->parentWidget()->setVisible(!_found.isEmpty());
}

QWidget *CompanyCamProjectPanel::linkedContent(const CompanyCamProject &linked)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.sm);
    // A linked project without a name gets the general wording rather than a sentence with a gap
    // in it.
    column->addWidget(panelText(
        linked.name.isEmpty() ? texts::ccLinked(l10n) : texts::ccLinkedTo(l10n, linked.name),
        u"companyCamLinked"_s));
    if (linked.address && !linked.address->isEmpty()) {
        QLabel *address = panelText(*linked.address, u"companyCamLinkedAddress"_s);
        keepMutedText(address);
        column->addWidget(address);
    }
    auto *actions = new QWidget;
    auto *row = new ui::FlowLayout(actions, theme.spacing.sm);
    auto *pull = new ui::Button(texts::ccPull(l10n));
    pull->setObjectName(u"companyCamPull"_s);
    pull->setIconName(u"download"_s);
    connect(pull, &ui::Button::clicked, this, &CompanyCamProjectPanel::pullPhotos);
    _busy.add(pull);
    row->addWidget(pull);
    auto *unlinking = new ui::Button(texts::ccUnlink(l10n), ui::Button::Variant::Text);
    unlinking->setObjectName(u"companyCamUnlink"_s);
    connect(unlinking, &ui::Button::clicked, this, &CompanyCamProjectPanel::unlink);
    _busy.add(unlinking);
    row->addWidget(unlinking);
    column->addWidget(actions);
    column->addStretch(1);
    return content;
}

void CompanyCamProjectPanel::search()
{
    const auto writes = _scope.notifier(companyCamWritesProvider);
    // The task itself returns nothing, so the first lambda leaves the list in this shared object
    // and the second picks it up. `query` is a copy, so typing on does not change a search already
    // started.
    auto found = std::make_shared<QList<CompanyCamProject>>();
    _busy.run(
        [writes, query = _query, found]() -> QCoro::Task<void> {
            auto searching = writes->searchProjects(query);
            *found = co_await std::move(searching);
        },
        [this, found] {
            _found = *found;
            showFound();
        });
}

void CompanyCamProjectPanel::link(std::optional<QString> companyCamProjectId)
{
    // The change notice of the link reads the link again, which shows the linked form.
    const auto writes = _scope.notifier(companyCamWritesProvider);
    _busy.run([writes, id = _projectId, companyCamProjectId] {
        return writes->link(id, companyCamProjectId);
    });
}

void CompanyCamProjectPanel::unlink()
{
    const auto writes = _scope.notifier(companyCamWritesProvider);
    _busy.run([writes, id = _projectId] { return writes->unlink(id); });
}

void CompanyCamProjectPanel::pullPhotos()
{
    // The pull's change notice reloads every list of the project's files.
    const auto writes = _scope.notifier(companyCamWritesProvider);
    // Carries the count from the task to the success step, as the list is carried in `search`.
    auto imported = std::make_shared<qint64>(0);
    _busy.run(
        [writes, id = _projectId, imported]() -> QCoro::Task<void> {
            auto pulling = writes->pullPhotos(id);
            *imported = co_await std::move(pulling);
        },
        [this, imported] {
            // A pull that brings no photos still gets this message, with a count of 0.
            SnackBarHelper::showSuccess(this, texts::ccPulled(pageTexts(this), int(*imported)));
        });
}
