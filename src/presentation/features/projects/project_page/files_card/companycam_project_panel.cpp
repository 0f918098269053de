#include "presentation/features/projects/project_page/files_card/companycam_project_panel.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_card.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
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
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"companyCamProjectPanel"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _link = state::watch(
        scope, companyCamProjectLinkProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

void CompanyCamProjectPanel::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto link = _scope.read(companyCamProjectLinkProvider(_projectId));
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    if (link.hasError() && !link.isLoading()) {
        auto *error = new ErrorState({ .message = friendlyErrorMessage(link.error()),
            .onRetry = [this] { _scope.invalidate(companyCamProjectLinkProvider(_projectId)); },
            .compact = true });
        error->setObjectName(u"companyCamProjectError"_s);
        column->addWidget(error);
    } else if (!link.hasValue()) {
        column->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    } else {
        const bool linked = link.value().has_value();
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
    }
    _content = content;
    _layout->addWidget(content);
}

void CompanyCamProjectPanel::linkToNewProject()
{
    const auto writes = _scope.notifier(companyCamProjectWritesProvider);
    runAction(this, [writes, id = _projectId] { return writes->linkToNewProject(id); });
}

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
