/*
 * Lets the user pick one of a client's projects and ties a document to it. showState rebuilds the
 * single child widget from `_busy` and `_done`: a button, the same button disabled with a spinner,
 * or a confirmation line. run changes those flags around the write and calls showState after each
 * change. The task can outlive the button, so it works from copies and weak pointers.
 */
#include "presentation/common/projects/quickbooks_associate_project_button.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_picker_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

QuickBooksAssociateProjectButton::QuickBooksAssociateProjectButton(state::Scope &scope,
    QString documentKind, QString documentId, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _documentKind(std::move(documentKind))
    , _documentId(std::move(documentId))
    , _clientId(std::move(clientId))
{
    setObjectName(u"quickBooksAssociateProject"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    showState();
}

void QuickBooksAssociateProjectButton::showState()
{
    // The old widget is deleted first, which also takes it out of the layout; on the first call
    // the pointer is null and the delete does nothing.
    delete _shown;
    const AppLocalizations l10n = pageTexts(this);
    if (_done) {
        _shown = new QWidget;
        auto *row = new QHBoxLayout(_shown);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new IconView(u"check_circle"_s, 16, ui::theme().colors.primary));
        auto *text = new QLabel(texts::documentAssociatedWithProject(l10n));
        text->setObjectName(u"quickBooksAssociated"_s);
        text->setFont(ui::theme().font(ui::theme().text.labelSmall));
        keepTextColor(text, [] { return ui::theme().colors.primary; });
        row->addWidget(text);
        row->addStretch(1);
    } else {
        auto *button = new ui::Button(texts::associateToProject(l10n), ui::Button::Variant::Text);
        button->setObjectName(u"quickBooksAssociateButton"_s);
        button->setIconName(_busy ? QString() : u"drive_file_move"_s);
        button->setEnabled(!_busy);
        connect(button, &ui::Button::clicked, this, &QuickBooksAssociateProjectButton::run);
        _shown = button;
        // The spinner stands where the icon was left out, as a child of the button and so deleted
        // with it. It is placed by hand: with a size hint 36 high, it sits at 8, 11.
        if (_busy) {
            auto *spinner = new ui::CircularProgress(button);
            spinner->setFixedSize(14, 14);
            spinner->move(8, (button->sizeHint().height() - 14) / 2);
        }
    }
    layout()->addWidget(_shown);
}

void QuickBooksAssociateProjectButton::run()
{
    if (_busy)
        return;
    // The page builds its cards again as its reads arrive, this button among them, while the
    // picker stays open over the window: the project picked there is still tied to the document,
    // and the outcome told over that window.
    QPointer<QWidget> shown = window();
    // The kind and ids are copied, and the scope is held by address: it must outlive the task,
    // while the button need not.
    runForOwner(shown,
        [self = QPointer(this), shown, scope = &_scope, kind = _documentKind, id = _documentId,
            clientId = _clientId]() -> QCoro::Task<void> {
            const std::optional<Project> project
                = co_await pickClientProject(self, *scope, clientId);
            // No choice leaves both flags as they were, so the button stays usable.
            if (!project || !shown)
                co_return;
            if (self) {
                self->_busy = true;
                self->showState();
            }
            const auto writes = scope->notifier(quickBooksActionsProvider);
            const bool associated = co_await awaitAction(
                shown.data(), writes->associateDocumentToProject(id, kind, project->id));
            if (associated && shown)
                SnackBarHelper::showSuccess(
                    shown, texts::documentAssociatedWithProject(pageTexts(shown)));
            // From here only the button's own look is left; the write and its message do not
            // depend on it.
            if (!self)
                co_return;
            self->_busy = false;
            // A failed write leaves `_done` false, so showState brings back the enabled button for
            // another try.
            self->_done = associated;
            self->showState();
        });
}
