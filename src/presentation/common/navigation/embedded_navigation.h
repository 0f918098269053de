#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace router {
class Router;
}

namespace ui {
class IconButton;
}

/// Whether the widget lies inside an embedded screen dialog.
bool isEmbedded(const QWidget *widget);

/// The leading button of an embedded screen's app bar: back while its dialog has a page to go
/// back to, else close.
ui::IconButton *embeddedDialogLeading(QWidget *screen);

/// Opens `location` on the application's router, closing the embedded dialog `context` lies in
/// first.
void pushFromEmbedded(const QWidget *context, router::Router &appRouter, const QString &location);
/// The same for a client's detail page.
void pushClientDetailFromEmbedded(
    const QWidget *context, router::Router &appRouter, const QString &clientId);

/// Leaves a screen once its action is done: inside a dialog, back one page or out of the
/// dialog; outside, back on the application's router, else to `fallback`.
void popAfterEmbeddedAction(
    const QWidget *context, router::Router &appRouter, const QString &fallback, bool embedded);

/// Makes a record's detail screen; `embedded` tells the screen that it stands in a dialog.
using DetailScreenBuilder = std::function<QWidget *(const QString &id, bool embedded)>;

/// Opens an order's detail: inside an embedded dialog as a page of the dialog, made ready on
/// first use with a loader meanwhile; elsewhere at its detail route on the application's router.
void openOrderDetail(QWidget *context, router::Router &appRouter, const QString &orderId,
    bool embedded, const DetailScreenBuilder &screen);
/// The same for an invoice's detail.
void openInvoiceDetail(QWidget *context, router::Router &appRouter, const QString &invoiceId,
    bool embedded, const DetailScreenBuilder &screen);
