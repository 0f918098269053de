#pragma once

#include <functional>

class ClientEmailExistsException;
class QWidget;

/// Tells that another client has the e-mail, with an action that opens that client's page;
/// `beforeOpen` runs first (a dialog closes itself with it).
void showClientEmailExists(QWidget *context, const ClientEmailExistsException &failure,
    std::function<void()> beforeOpen = {});
