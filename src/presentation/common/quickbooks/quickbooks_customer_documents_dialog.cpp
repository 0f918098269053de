/*
 * Shows the QuickBooks documents of a project's customer and lets a permitted user import them one
 * by one. The dialog watches the documents provider; each change is stored in `_loading` and
 * `_documents`, and render() then rebuilds the whole content from them. importRow() works the same
 * way through `_importing`, the ids whose import is running: it changes the set and renders again.
 * Rows are therefore not updated in place, and a change to any of these members shows only after
 * render().
 */
#include "presentation/common/quickbooks/quickbooks_customer_documents_dialog.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quickbooks/quickbooks_customer_documents_provider.h"
#include "presentation/common/quickbooks/quickbooks_document_import.h"
#include "presentation/common/quickbooks/quickbooks_document_row.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQbDocsWideWindow = 600;
constexpr int kQbDocsWide = 560;
constexpr int kQbDocsNarrow = 480;

} // namespace

QbCustomerDocsDialog::QbCustomerDocsDialog(
    state::Scope &scope, QString projectId, std::function<QString(double)> money, QWidget *parent)
    : ui::Dialog(texts::qbCustomerDocsTitle(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _money(std::move(money))
{
    setObjectName(u"qbCustomerDocsDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *body = new QWidget(this);
    // A window 500 wide gives a body between 452 and 480; one 1000 wide gives 480 to 560. Without
    // a parent the wide limit counts.
    const int window = parent && parent->window() ? parent->window()->width() : kQbDocsWideWindow;
    body->setMaximumWidth(window >= kQbDocsWideWindow ? kQbDocsWide : kQbDocsNarrow);
    body->setMinimumWidth(std::min(window - 48, kQbDocsNarrow));
    _content = new QVBoxLayout(body);
    _content->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addWidget(body);
    auto *close = addAction(texts::close(l10n), ActionRole::Secondary);
    close->setObjectName(u"qbCustomerDocsClose"_s);
    connect(close, &ui::Button::clicked, this, &QDialog::accept);
    // Comes after the layout is set up, because the watcher's callback renders into `_content`.
    watchDocuments();
}

void QbCustomerDocsDialog::watchDocuments()
{
    state::keepUntilDestroyed(this,
        state::watch(_scope, quickBooksCustomerDocumentsProvider(_projectId), this,
            [this](const state::AsyncValue<QbCustomerDocs> &documents) {
                if (documents.hasError())
                    logIgnoredFailure(
                        u"Loading the customer's QuickBooks documents"_s, documents.error());
                // A reload keeps the rows shown until the new ones come.
                _loading = documents.isLoading() && !documents.hasValue() && !documents.hasError();
                // A failure drops rows loaded earlier as well, so render() shows the unreachable
                // note instead of stale documents.
                _documents = documents.hasError() ? std::nullopt : documents.valueOrNull();
                render();
            }));
}

void QbCustomerDocsDialog::showNote(const QString &text)
{
    auto *note = new QLabel(text);
    note->setObjectName(u"qbCustomerDocsNote"_s);
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    _content->addWidget(note);
}

// The cases run from the least known to the most: loading, no result, no connection, no linked
// client, no documents, and last the list.
void QbCustomerDocsDialog::render()
{
    // takeAt() hands the layout item over, so it is deleted here. Its widget goes by deleteLater()
    // because render() can run from the click of a button inside it, which must outlive its own
    // signal.
    while (QLayoutItem *item = _content->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    if (_loading) {
        auto *ring = new ui::CircularProgress;
        ring->setObjectName(u"qbCustomerDocsLoading"_s);
        _content->addWidget(ring, 0, Qt::AlignCenter);
        return;
    }
    if (!_documents)
        return showNote(texts::qbRecUnreachable(l10n));
    if (!_documents->connected)
        return showNote(texts::qbRecNotConnected(l10n));
    if (!_documents->clientLinked)
        return showNote(texts::qbCustomerDocsNotLinked(l10n));
    // An empty list proves nothing while QuickBooks is out of reach, so that case gets its own
    // note.
    if (_documents->documents.isEmpty())
        return showNote(_documents->quickbooksUnreachable ? texts::qbRecUnreachable(l10n)
                                                          : texts::qbCustomerDocsEmpty(l10n));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    // Documents can be there although QuickBooks was unreachable; the note then stands above them.
    if (_documents->quickbooksUnreachable) {
        auto *note = new QLabel(texts::qbRecUnreachable(l10n));
        note->setObjectName(u"qbCustomerDocsNote"_s);
        note->setWordWrap(true);
        note->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(note);
        rows->addWidget(note);
    }
    const bool mayImport = signedInMay(_scope, u"integrations.manage_quickbooks"_s);
    // The callback copies `row`, as the next result replaces the list this reference points into.
    // Without the right to import it is null, and QbDocRow leaves the button out.
    for (const QbOnlyRow &row : _documents->documents)
        rows->addWidget(new QbDocRow(_scope, row, _money, _importing.contains(row.quickbooksId),
            mayImport ? std::function<void()>([this, row] { importRow(row); }) : nullptr));
    rows->addStretch();
    scroll->setWidget(list);
    _content->addWidget(scroll);
}

void QbCustomerDocsDialog::importRow(const QbOnlyRow &row)
{
    // A second call for the same document is dropped while its import runs; other documents can be
    // imported meanwhile.
    if (_importing.contains(row.quickbooksId))
        return;
    // The id goes in before render(), so that the row is rebuilt with its button disabled.
    _importing.insert(row.quickbooksId);
    render();
    QPointer<QbCustomerDocsDialog> self(this);
    runForOwner(this, [this, self, row]() -> QCoro::Task<void> {
        auto importing = importQbDocument(self.data(), _scope, _projectId, row);
        co_await std::move(importing);
        // The dialog may be closed and deleted before the import ends; its members are out of
        // reach then.
        if (!self)
            co_return;
        // An import's change notice reads the documents again.
        _importing.remove(row.quickbooksId);
        // Runs after a failed import too, which makes the button usable again. The outcome itself
        // has already been told by importQbDocument.
        render();
    });
}

// Text and function are taken by value so that they live in the coroutine; `scope` is a reference
// and must outlast the dialog.
QCoro::Task<void> showQbCustomerDocsDialog(
    QWidget *context, state::Scope &scope, QString projectId, std::function<QString(double)> money)
{
    if (!context)
        co_return;
    // `context` owns the dialog and may take it down during the wait. The guarded pointer is null
    // then, and the deletion below is skipped.
    QPointer<QbCustomerDocsDialog> dialog
        = new QbCustomerDocsDialog(scope, std::move(projectId), std::move(money), context);
    dialog->open();
    auto pending = DialogClosed(dialog.data());
    co_await std::move(pending);
    if (dialog)
        dialog->deleteLater();
}
