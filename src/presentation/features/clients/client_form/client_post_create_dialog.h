#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace router {
class Router;
}

/// Where the user goes after creating a client: "list", "detail", "project", or empty.
using ClientCreatedAnswer = QString;

/// Asks what comes after the new client; empty when the dialog closed without an answer.
QCoro::Task<ClientCreatedAnswer> askAfterClientCreated(QWidget *context);
/// Leaves the form (back with true, or to the list when it was the first page), then opens
/// the client's page or a new project for the client when asked.
void navigateAfterClientCreated(
    router::Router &router, const ClientCreatedAnswer &answer, const QString &clientId);
