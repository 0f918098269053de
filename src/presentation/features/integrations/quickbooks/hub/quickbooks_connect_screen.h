#pragma once

#include "presentation/features/integrations/quickbooks/hub/quickbooks_connected_view.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_return.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
class ListPageHeader;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's QuickBooks hub: connecting through the browser's sign-in, the connection's
/// status, the manual runs, the way to every other QuickBooks page, and disconnecting. A return
/// from the sign-in is told once, after the status has been read again.
class QuickBooksConnectScreen : public QWidget {
    Q_OBJECT
public:
    QuickBooksConnectScreen(state::Scope &scope, QuickBooksReturn back, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void reload();
    void handleReturn();
    void startConnect();
    void openSignUp();
    void confirmDisconnect();
    void run(QuickBooksRun kind, const QString &title);

    state::Scope &_scope;
    QuickBooksReturn _back;
    bool _handled = false;
    HolderArea *_body;
    ListPageHeader *_header = nullptr;
    bool _menuPlaced = false;
    state::Subscription _connection;
};
