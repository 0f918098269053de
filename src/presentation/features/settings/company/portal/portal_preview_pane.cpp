#include "presentation/features/settings/company/portal/portal_preview_pane.h"

#include "core/config/outside_services.h"
#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_qstring.h"
#include "data/wire/reply_shapes.h"
#include "l10n/page_texts.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/html/url_preview_widget.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *previewNotice(const QString &text)
{
    auto *notice = new QWidget;
    notice->setObjectName(u"portalPreviewNotice"_s);
    auto *column = new QVBoxLayout(notice);
    column->addStretch();
    column->addWidget(
        new IconView(u"web"_s, 64, ui::theme().colors.onSurfaceVariant), 0, Qt::AlignCenter);
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    keepMutedText(label);
    column->addWidget(label);
    column->addStretch();
    return notice;
}

// The backend answers 404 when the company has no client to be seen as.
bool noClientToPreview(const std::exception_ptr &failure)
{
    return failureStatus(failure) == 404;
}

} // namespace

PortalPreviewPane::PortalPreviewPane(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stack(new QStackedWidget)
    , _addressPill(new QLabel)
    , _asClient(new ui::IconButton(u"login"_s))
    , _asClientBusy(new ui::CircularProgress)
    , _viewHolder(new QWidget)
{
    setObjectName(u"portalPreviewPane"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _stack->addWidget(previewNotice(texts::enterSubdomainToPreview(l10n)));

    auto *live = new QWidget;
    auto *column = new QVBoxLayout(live);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.sm);
    toolbar->setSpacing(ui::theme().spacing.sm);
    toolbar->addWidget(new IconView(u"language"_s, 20, ui::theme().colors.onSurfaceVariant));
    _addressPill->setObjectName(u"portalPreviewAddress"_s);
    _addressPill->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _addressPill->setMinimumWidth(40);
    toolbar->addWidget(_addressPill, 1);
    _asClient->setObjectName(u"portalPreviewAsClient"_s);
    _asClient->setToolTip(texts::previewAsClient(l10n));
    _asClientBusy->setFixedSize(20, 20);
    _asClientBusy->hide();
    auto *reloadButton = new ui::IconButton(u"refresh"_s);
    reloadButton->setObjectName(u"portalPreviewReload"_s);
    reloadButton->setToolTip(texts::reload(l10n));
    auto *browser = new ui::IconButton(u"open_in_new"_s);
    browser->setObjectName(u"portalPreviewOpen"_s);
    browser->setToolTip(texts::openInBrowser(l10n));
    toolbar->addWidget(_asClient);
    toolbar->addWidget(_asClientBusy);
    toolbar->addWidget(reloadButton);
    toolbar->addWidget(browser);
    column->addLayout(toolbar);
    auto *holderLayout = new QVBoxLayout(_viewHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_viewHolder, 1);
    _stack->addWidget(live);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_stack);

    connect(_asClient, &ui::IconButton::clicked, this, &PortalPreviewPane::openAsClient);
    connect(reloadButton, &ui::IconButton::clicked, this, &PortalPreviewPane::reload);
    connect(
        browser, &ui::IconButton::clicked, this, [this] { openOutside(_scope, signInAddress()); });
}

void PortalPreviewPane::setPortalAddress(const std::optional<QString> &address)
{
    if (address == _address)
        return;
    _address = address;
    _addressPill->setText(_address.value_or(QString()));
    _stack->setCurrentIndex(_address ? 1 : 0);
    if (!_override)
        showView();
}

QString PortalPreviewPane::signInAddress() const
{
    return _address ? OutsideServices::portalSignInPage(*_address) : QString();
}

QString PortalPreviewPane::shownAddress() const
{
    return _override.value_or(signInAddress());
}

void PortalPreviewPane::reload()
{
    _override.reset();
    delete _view;
    showView();
}

// The view loads its address when it is made; a reload or a preview link makes a new one.
void PortalPreviewPane::showView()
{
    if (!_address) {
        delete _view;
        return;
    }
    if (_view) {
        _view->setUrl(shownAddress());
        return;
    }
    _view = new UrlPreviewWidget(pageTexts(this), shownAddress());
    _view->setObjectName(u"portalPreviewView"_s);
    _viewHolder->layout()->addWidget(_view);
}

void PortalPreviewPane::openAsClient()
{
    if (_opening)
        return;
    runForOwner(this, [this] { return fetchPreviewLink(); });
}

QCoro::Task<> PortalPreviewPane::fetchPreviewLink()
{
    QPointer<PortalPreviewPane> self(this);
    setOpening(true);
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company) {
        setOpening(false);
        co_return;
    }
    const auto company = _scope.notifier(companyManagerProvider);
    nlohmann::ordered_json reply;
    std::exception_ptr failure;
    try {
        reply = co_await company->portalPreviewLink(session.user->company->id);
    } catch (...) {
        // Shown below: a company without clients has nobody to preview as.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setOpening(false);
    if (failure) {
        if (noClientToPreview(failure))
            SnackBarHelper::showError(this, texts::noClientsForPreview(pageTexts(this)));
        else
            SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    const nlohmann::ordered_json &link = replyshape::envelopeDataOrBody(reply);
    const auto url = link.find("url");
    if (url == link.end() || !url->is_string())
        co_return;
    _override = url->get<QString>();
    delete _view;
    showView();
}

void PortalPreviewPane::setOpening(bool opening)
{
    _opening = opening;
    _asClient->setVisible(!opening);
    _asClientBusy->setVisible(opening);
}
