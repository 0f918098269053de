/*
 * Moves between pages either inside an embedded dialog or on the application's router. The dialog
 * is found from a widget lying in it, and a null result means there is none. Detail pages go onto
 * the dialog's own stack when the caller is embedded, else to their route. Leaving for a route
 * from inside a dialog closes the dialog first.
 */
#include "presentation/common/navigation/embedded_navigation.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/navigation/deferred_screen.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

void openDetail(QWidget *context, router::Router &appRouter, RouteId route, const QString &id,
    bool embedded, const DetailScreenBuilder &screen)
{
    // The flag alone is not enough: an embedded caller for which no dialog is found falls through
    // to the router.
    EmbeddedScreenDialog *dialog = embedded ? EmbeddedScreenDialog::of(context) : nullptr;
    if (!dialog) {
        pushPage(appRouter, locationOf(route, { { u"id", id } }));
        return;
    }
    // Nothing has to be loaded, so the loader ends at once and DeferredScreen serves to put off
    // building the screen. The builder runs later, hence the copies of `screen` and `id`.
    const auto ready = []() -> QCoro::Task<void> { co_return; };
    dialog->pushPage(new DeferredScreen(ready, [screen, id] { return screen(id, true); }));
}

} // namespace

bool isEmbedded(const QWidget *widget)
{
    return EmbeddedScreenDialog::of(widget) != nullptr;
}

ui::IconButton *embeddedDialogLeading(QWidget *screen)
{
    EmbeddedScreenDialog *dialog = EmbeddedScreenDialog::of(screen);
    // Decided once, when the button is made: icon, object name and action keep to it even if the
    // dialog's stack changes afterwards.
    const bool back = dialog && dialog->canPop();
    auto *button = new ui::IconButton(
        back ? u"arrow_back"_s : u"close"_s, ui::IconButton::Variant::Standard, screen);
    button->setObjectName(back ? u"embeddedBack"_s : u"embeddedClose"_s);
    // The guarded pointer turns a click into nothing when the dialog is gone or there was none
    // from the start.
    QObject::connect(button, &ui::IconButton::clicked, button, [dialog = QPointer(dialog), back] {
        if (!dialog)
            return;
        if (back)
            dialog->popPage();
        else
            dialog->reject();
    });
    return button;
}

void pushFromEmbedded(const QWidget *context, router::Router &appRouter, const QString &location)
{
    if (EmbeddedScreenDialog *dialog = EmbeddedScreenDialog::of(context))
        dialog->reject();
    pushPage(appRouter, location);
}

void pushClientDetailFromEmbedded(
    const QWidget *context, router::Router &appRouter, const QString &clientId)
{
    pushFromEmbedded(
        context, appRouter, locationOf(routeids::clientDetail, { { u"id", clientId } }));
}

void popAfterEmbeddedAction(
    const QWidget *context, router::Router &appRouter, const QString &fallback, bool embedded)
{
    if (embedded) {
        // With `embedded` set the application's router is left alone, even when no dialog is
        // found.
        if (EmbeddedScreenDialog *dialog = EmbeddedScreenDialog::of(context))
            dialog->popPage();
        return;
    }
    // A page opened directly has nothing under it, so the fallback replaces the location instead.
    if (appRouter.canPop())
        appRouter.pop();
    else
        appRouter.go(fallback);
}

void openOrderDetail(QWidget *context, router::Router &appRouter, const QString &orderId,
    bool embedded, const DetailScreenBuilder &screen)
{
    openDetail(context, appRouter, routeids::orderDetail, orderId, embedded, screen);
}

void openInvoiceDetail(QWidget *context, router::Router &appRouter, const QString &invoiceId,
    bool embedded, const DetailScreenBuilder &screen)
{
    openDetail(context, appRouter, routeids::invoiceDetail, invoiceId, embedded, screen);
}
