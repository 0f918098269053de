/*
 * Declares the second step of the contact import, a screen that draws the shared import state and
 * keeps only the strategy and the check's progress itself.
 */
#pragma once

#include "data/models/clients/import_config.h"
#include "presentation/features/imports/contacts/contact_import_state.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The picked contacts checked for duplicates, with the import's settings, before they become
/// clients.
class ContactImportPreviewScreen : public QWidget {
    Q_OBJECT
public:
    ContactImportPreviewScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildSummary(const ContactsLoaded &loaded);
    QWidget *buildStrategy();
    void checkDuplicates();
    void startImport();

    state::Scope &_scope;
    QVBoxLayout *_bodySlot;
    // Turns null by itself once the body is deleted.
    QPointer<QWidget> _body;
    DuplicateStrategy _strategy = DuplicateStrategy::skip;
    // True from construction until the screen's own duplicate check returns.
    bool _checking = false;
    // Declared last and so destroyed first, before the members render() uses.
    state::Subscription _state;
};
