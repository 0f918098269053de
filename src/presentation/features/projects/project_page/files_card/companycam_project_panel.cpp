/*
 * Shows whether a project is linked to a CompanyCam project, with the one button that fits: pull
 * photos when linked, create a project when not. The link comes from its provider, and each change
 * of it runs render, which lets the HolderArea show the content for the value read. The buttons
 * start their writes through runAction and do not touch the panel's content; that changes when the
 * link is read anew.
 */
#include "presentation/features/projects/project_page/files_card/companycam_project_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_card.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_page/files_card/companycam_project_holder.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CompanyCamProjectPanel::CompanyCamProjectPanel(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _area(new HolderArea(u"companyCamProject"_s, this))
{
    setObjectName(u"companyCamProjectPanel"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_area);
    // The callback ignores the value it is given, because render reads the provider itself.
    _link = state::watch(
        scope, companyCamProjectLinkProvider(_projectId), this, [this](const auto &) { render(); });
    // Draws the present state at once, without counting on the watch to call back first.
    render();
}

void CompanyCamProjectPanel::render()
{
    // Drops the held result so that the link is asked for again.
    const auto retry = [this] { _scope.invalidate(companyCamProjectLinkProvider(_projectId)); };
    // Having no link is an answer with content of its own, the offer to create one, so the test is
    // false for either value.
    _area->show<std::optional<QString>>(
        _scope.read(companyCamProjectLinkProvider(_projectId)), retry,
        [](const std::optional<QString> &) { return false; },
        [this](const std::optional<QString> &link) { return linkContent(link.has_value()); });
}

// Text, button label, icon, object name and action all follow from the same flag. The click
// handler keeps the flag the button was built with, so it does what its label says.
QWidget *CompanyCamProjectPanel::linkContent(bool linked)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *text
        = new QLabel(linked ? texts::companyCamLinked(l10n) : texts::companyCamNotLinked(l10n));
    text->setObjectName(u"companyCamProjectState"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    keepMutedText(text);
    column->addWidget(text);
    auto *action = new ui::Button(
        linked ? texts::companyCamPullPhotos(l10n) : texts::companyCamCreateProject(l10n),
        ui::Button::Variant::Outlined);
    action->setObjectName(linked ? u"companyCamPullPhotos"_s : u"companyCamCreateProject"_s);
    action->setIconName(linked ? u"download"_s : u"add_a_photo"_s);
    connect(action, &ui::Button::clicked, this, [this, linked] {
        if (linked)
            pullPhotos();
        else
            linkToNewProject();
    });
    column->addWidget(action, 0, Qt::AlignLeft);
    return content;
}

// The action holds the notifier and its own copy of the id, so it does not read them from the
// panel when it runs.
void CompanyCamProjectPanel::linkToNewProject()
{
    const auto writes = _scope.notifier(companyCamProjectWritesProvider);
    runAction(this, [writes, id = _projectId] { return writes->linkToNewProject(id); });
}

// Unlike linking, this write gives a result: the number of photos brought in, which goes into the
// success message.
void CompanyCamProjectPanel::pullPhotos()
{
    const auto writes = _scope.notifier(companyCamProjectWritesProvider);
    const QPointer<CompanyCamProjectPanel> self(this);
    runAction<qint64>(
        this, [writes, id = _projectId] { return writes->pullPhotos(id); },
        [self](qint64 imported) {
            SnackBarHelper::showSuccess(
                self, texts::companyCamPhotosPulled(pageTexts(self), int(imported)));
        });
}
