#pragma once

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Attaches a document that came from QuickBooks alone ("quote", "invoice" or "payment") to
/// one of its client's projects; once done, a confirmation line in its place.
class QuickBooksAssociateProjectButton : public QWidget {
    Q_OBJECT
public:
    QuickBooksAssociateProjectButton(state::Scope &scope, QString documentKind, QString documentId,
        QString clientId, QWidget *parent = nullptr);

private:
    void showState();
    void run();

    state::Scope &_scope;
    QString _documentKind;
    QString _documentId;
    QString _clientId;
    bool _busy = false;
    bool _done = false;
    QWidget *_shown = nullptr;
};
