/*
 * Lists the company's PDF forms and lets the user upload and remove them. A watch on the documents
 * leads to render, which rebuilds the rows, while the upload button stays outside the rebuilt
 * area. Both writes run through runAction and share the _busy flag: setBusy raises it and disables
 * the controls before the write, and the done and failed callbacks lower it again. As the rows
 * come and go, render has to apply the flag to each new set.
 */
#include "presentation/features/settings/company/forms/company_forms_settings_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/company/company_form_documents_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/settings/company/forms/company_form_pdf_picker.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Gives the size in units of 1024 * 1024 bytes with two decimals: 1572864 becomes "1.50 MB" and
// 1024 becomes "0.00 MB". Zero or a negative size gives an empty string, which formRow takes as a
// sign to leave the line out.
QString CompanyFormsSettingsScreen::sizeLine(qint64 bytes)
{
    if (bytes < 1)
        return {};
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + u" MB"_s;
}

CompanyFormsSettingsScreen::CompanyFormsSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"companyForms"_s))
    , _upload(new ui::Button(texts::uploadPdf(pageTexts(parent))))
{
    setObjectName(u"companyFormsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new QLabel(texts::companyForms(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    layout->addWidget(_body, 1);
    _body->setEmpty({ .icon = u"picture_as_pdf"_s,
        .title = texts::noCompanyFormsYet(l10n),
        .actionLabel = texts::uploadPdf(l10n),
        .onAction = [this] { uploadPdf(); } });
    _upload->setObjectName(u"companyFormsUpload"_s);
    _upload->setIconName(u"upload_file"_s);
    // The button and the empty view's action both end in uploadPdf, so its checks cover either way
    // in.
    connect(_upload, &ui::Button::clicked, this, &CompanyFormsSettingsScreen::uploadPdf);
    layout->addWidget(_upload, 0, Qt::AlignRight);
    _forms = state::watch(
        scope, companyFormDocumentsProvider, this, [this](const auto &) { render(); });
}

void CompanyFormsSettingsScreen::render()
{
    const auto retry = [this] { _scope.invalidate(companyFormDocumentsProvider); };
    _body->show<QList<CompanyFormDocument>>(
        _scope.read(companyFormDocumentsProvider), retry,
        [](const QList<CompanyFormDocument> &forms) { return forms.isEmpty(); },
        [this](const QList<CompanyFormDocument> &forms) { return buildList(forms); });
    // Freshly built delete buttons start enabled, so a list that arrives during a write would
    // offer them again without this. It must come after show, once the new widgets exist.
    setBusy(_busy);
}

QWidget *CompanyFormsSettingsScreen::buildList(const QList<CompanyFormDocument> &forms)
{
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    QVBoxLayout *rows = ui::column(
        list, theme.spacing.sm, {}, { 0, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg });
    for (const CompanyFormDocument &form : forms)
        rows->addWidget(formRow(form));
    // Takes up the spare height, so a few rows stay together at the top and aren't spread over the
    // page.
    rows->addStretch();
    auto *scroll = new QScrollArea;
    // Lets the list follow the width of the view; otherwise it would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

QWidget *CompanyFormsSettingsScreen::formRow(const CompanyFormDocument &form)
{
    auto *card = new ui::Card;
    card->setObjectName(u"companyForm_"_s + form.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(u"picture_as_pdf"_s, 28, ui::theme().colors.error));
    auto *lines = new QVBoxLayout;
    // The name is the file's, as its uploader gave it: shown as written, never as markup.
    auto *name = new QLabel(form.name);
    name->setObjectName(u"companyFormName"_s);
    name->setTextFormat(Qt::PlainText);
    lines->addWidget(name);
    if (const QString size = sizeLine(form.size); !size.isEmpty()) {
        auto *line = new QLabel(size);
        line->setObjectName(u"companyFormSize"_s);
        keepMutedText(line);
        lines->addWidget(line);
    }
    row->addLayout(lines, 1);
    auto *remove = new ui::IconButton(u"delete_outline"_s);
    // The same name on every row is intended: setBusy finds the buttons by it, so a change here
    // has to be made there as well.
    remove->setObjectName(u"companyFormDelete"_s);
    // Copies the form, since the row outlives the reference it was built from.
    connect(remove, &ui::IconButton::clicked, this, [this, form] { confirmRemove(form); });
    row->addWidget(remove);
    card->contentLayout()->addLayout(row);
    return card;
}

// Asks for a file and uploads it. Cancelling, an unreadable file or an empty one ends the method
// without a message, as the picker reports all three as no choice.
void CompanyFormsSettingsScreen::uploadPdf()
{
    if (_busy)
        return;
    const std::optional<PickedFormPdf> picked = _scope.read(formPdfPickerProvider)(this);
    // The file dialog runs its own event loop, so another action may have begun while it was open;
    // the flag is therefore tested a second time.
    if (!picked || _busy)
        return;
    // Set before the action starts, so no second click gets through while it is under way.
    setBusy(true);
    const auto actions = _scope.read(companyFormDocumentsActionsProvider);
    runAction(this,
        [actions, bytes = picked->bytes, name = picked->name] {
            return actions->upload(bytes, name);
        },
        { .done =
                [this] {
                    // Success and failure both have to lower the flag; if either left it raised,
                    // uploading and removing would stay disabled.
                    setBusy(false);
                    SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// Asks first, with the file's name as the question's text, and removes only on a clear yes. The
// form is copied into the coroutine because it is needed again after the wait.
void CompanyFormsSettingsScreen::confirmRemove(const CompanyFormDocument &form)
{
    if (_busy)
        return;
    // Tells, after the wait, whether the screen still exists; the captured this can't.
    QPointer<CompanyFormsSettingsScreen> self(this);
    runForOwner(this, [this, self, form]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(
            this, texts::delete_(l10n), form.name, ConfirmationDialog::deleteOptions(this));
        // The null test comes first, as setBusy would otherwise run on a destroyed screen. A
        // dismissed question gives an empty answer, which also differs from true and ends here.
        if (!self || answer != true)
            co_return;
        // The flag goes up only after the yes, so a declined question leaves the controls as they
        // were.
        setBusy(true);
        const auto actions = _scope.read(companyFormDocumentsActionsProvider);
        runAction(this, [actions, id = form.id] { return actions->remove(id); },
            { .done = [this] { setBusy(false); },
                .failed = [this](std::exception_ptr) { setBusy(false); } });
    });
}

// Stores the flag and brings the existing controls in line with it. Calling it again with the same
// value is harmless, which render relies on.
void CompanyFormsSettingsScreen::setBusy(bool busy)
{
    _busy = busy;
    _upload->setEnabled(!busy);
    // Searches anew each time because the rows are rebuilt with every render and no pointers to
    // their buttons are kept.
    for (auto *button : findChildren<QAbstractButton *>(u"companyFormDelete"_s))
        button->setEnabled(!busy);
    // The empty view offers an upload too; disabling it also disables the button inside, as Qt
    // passes the state on to child widgets.
    for (auto *empty : findChildren<EmptyState *>())
        empty->setEnabled(!busy);
}
