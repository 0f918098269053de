/*
 * Asks in a dialog what should follow a newly created client, then carries the answer out on the
 * router. Each button ends the dialog with its own result code, which the waiting coroutine turns
 * into a word; the navigation function compares that word later, so the two must agree on the
 * spelling. An empty answer still leaves the form but opens nothing more.
 */
#include "presentation/features/clients/client_form/client_post_create_dialog.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Kept apart from QDialog's own codes, Rejected (0) and Accepted (1), so that a dialog ended in
// some other way falls to the empty answer.
constexpr int kList = 10;
constexpr int kDetail = 11;
constexpr int kProject = 12;

ui::Button *answerButton(ui::Dialog *dialog, const QString &label, const QString &icon,
    ui::Button::Variant variant, const QString &name, int result)
{
    auto *button = new ui::Button(label, variant);
    button->setObjectName(name);
    button->setIconName(icon);
    QObject::connect(
        button, &ui::Button::clicked, dialog, [dialog, result] { dialog->done(result); });
    dialog->contentLayout()->addWidget(button);
    return button;
}

} // namespace

QCoro::Task<ClientCreatedAnswer> askAfterClientCreated(QWidget *context)
{
    if (!context)
        co_return ClientCreatedAnswer();
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog
        = new ui::Dialog(texts::clientCreatedWhatsNext(l10n), context->window());
    dialog->setObjectName(u"clientCreatedDialog"_s);
    dialog->setDismissible(false);
    dialog->setIconName(u"check_circle"_s);
    answerButton(dialog, texts::goToClientsList(l10n), u"people"_s, ui::Button::Variant::Outlined,
        u"afterCreateList"_s, kList);
    answerButton(dialog, texts::viewClientDetails(l10n), u"person"_s, ui::Button::Variant::Outlined,
        u"afterCreateDetail"_s, kDetail);
    answerButton(dialog, texts::createProjectForClient(l10n), u"add_task"_s,
        ui::Button::Variant::Filled, u"afterCreateProject"_s, kProject);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    switch (co_await std::move(answering)) {
    case kList:
        co_return u"list"_s;
    case kDetail:
        co_return u"detail"_s;
    case kProject:
        co_return u"project"_s;
    default:
        co_return ClientCreatedAnswer();
    }
}

void navigateAfterClientCreated(
    router::Router &router, const ClientCreatedAnswer &answer, const QString &clientId)
{
    // The form goes first in either case, so that what follows acts on the page beneath it or on
    // the list.
    if (router.canPop())
        router.pop(true);
    else
        router.replace(locationOf(routeids::clients));
    if (answer == u"detail") {
        // The client's page takes the place of the current one, while the project form below is
        // pushed on top, so that leaving it returns there.
        router.replace(locationOf(routeids::clientDetail, { { u"id", clientId } }));
    } else if (answer == u"project") {
        QUrl location(locationOf(routeids::projectCreate));
        location.setQuery(QUrlQuery { { u"clientId"_s, clientId } });
        pushPage(router, location.toString());
    }
}
