#include "presentation/features/settings/company/forms/company_forms_settings_screen.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/company/company_form_documents_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/settings/company/forms/company_form_pdf_picker.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/card.h"
#include "ui/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString CompanyFormsSettingsScreen::sizeLine(qint64 bytes)
{
    if (bytes < 1)
        return {};
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + u" MB"_s;
}

CompanyFormsSettingsScreen::CompanyFormsSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QStackedWidget)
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
    _upload->setObjectName(u"companyFormsUpload"_s);
    _upload->setIconName(u"upload_file"_s);
    connect(_upload, &ui::Button::clicked, this, &CompanyFormsSettingsScreen::uploadPdf);
    layout->addWidget(_upload, 0, Qt::AlignRight);
    _forms = state::watch(
        scope, companyFormDocumentsProvider, this, [this](const auto &) { render(); });
}

void CompanyFormsSettingsScreen::render()
{
    const auto value = _scope.read(companyFormDocumentsProvider);
    const AppLocalizations l10n = pageTexts(this);
    QWidget *shown = nullptr;
    if (value.isLoading() && !value.valueOrNull()) {
        shown = new AppLoader(40);
    } else if (value.hasError()) {
        auto *error = new ErrorState({ .title = friendlyErrorMessage(value.error()),
            .onRetry = [this] { _scope.invalidate(companyFormDocumentsProvider); } });
        error->setObjectName(u"companyFormsError"_s);
        shown = error;
    } else if (value.valueOrNull()->isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"picture_as_pdf"_s,
            .title = texts::noCompanyFormsYet(l10n),
            .actionLabel = texts::uploadPdf(l10n),
            .onAction = [this] { uploadPdf(); } });
        empty->setObjectName(u"companyFormsEmpty"_s);
        shown = empty;
    } else {
        auto *list = new QWidget;
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 16, 16, 16);
        rows->setSpacing(8);
        for (const CompanyFormDocument &form : *value.valueOrNull())
            rows->addWidget(formRow(form));
        rows->addStretch();
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(list);
        shown = scroll;
    }
    while (_body->count() > 0) {
        QWidget *old = _body->widget(0);
        _body->removeWidget(old);
        old->deleteLater();
    }
    _body->addWidget(shown);
    setBusy(_busy);
}

QWidget *CompanyFormsSettingsScreen::formRow(const CompanyFormDocument &form)
{
    auto *card = new ui::Card;
    card->setObjectName(u"companyForm_"_s + form.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconView(u"picture_as_pdf"_s, 28, ui::theme().colors.error));
    auto *lines = new QVBoxLayout;
    lines->addWidget(new QLabel(form.name));
    if (const QString size = sizeLine(form.size); !size.isEmpty()) {
        auto *line = new QLabel(size);
        line->setObjectName(u"companyFormSize"_s);
        keepMutedText(line);
        lines->addWidget(line);
    }
    row->addLayout(lines, 1);
    auto *remove = new ui::IconButton(u"delete_outline"_s);
    remove->setObjectName(u"companyFormDelete"_s);
    connect(remove, &ui::IconButton::clicked, this,
        [this, form] { runForOwner(this, [this, form] { return this->remove(form); }); });
    row->addWidget(remove);
    card->contentLayout()->addLayout(row);
    return card;
}

void CompanyFormsSettingsScreen::uploadPdf()
{
    if (_busy)
        return;
    runForOwner(this, [this] { return upload(); });
}

QCoro::Task<> CompanyFormsSettingsScreen::upload()
{
    const std::optional<PickedFormPdf> picked = _scope.read(formPdfPickerProvider)(this);
    if (!picked || _busy)
        co_return;
    QPointer<CompanyFormsSettingsScreen> self(this);
    setBusy(true);
    const auto actions = _scope.read(companyFormDocumentsActionsProvider);
    std::exception_ptr failure;
    try {
        co_await actions->upload(picked->bytes, picked->name);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setBusy(false);
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
}

QCoro::Task<> CompanyFormsSettingsScreen::remove(CompanyFormDocument form)
{
    if (_busy)
        co_return;
    QPointer<CompanyFormsSettingsScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> answer = co_await ConfirmationDialog::ask(
        this, texts::delete_(l10n), form.name, ConfirmationDialog::deleteOptions(this));
    if (!self || answer != true)
        co_return;
    setBusy(true);
    const auto actions = _scope.read(companyFormDocumentsActionsProvider);
    std::exception_ptr failure;
    try {
        co_await actions->remove(form.id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setBusy(false);
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
}

void CompanyFormsSettingsScreen::setBusy(bool busy)
{
    _busy = busy;
    _upload->setEnabled(!busy);
    for (auto *button : findChildren<QAbstractButton *>(u"companyFormDelete"_s))
        button->setEnabled(!busy);
    for (auto *empty : findChildren<EmptyState *>())
        empty->setEnabled(!busy);
}
