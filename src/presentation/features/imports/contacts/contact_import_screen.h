#pragma once

#include "presentation/features/imports/contacts/contact_import_state.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class SearchField;
class QVBoxLayout;

namespace ui {
class Button;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The device's contacts to pick from, searched and selected, to import as clients; it shows
/// the import's progress and result once the preview started it.
class ContactImportScreen : public QWidget {
    Q_OBJECT
public:
    ContactImportScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    ~ContactImportScreen() override;

private:
    void render();
    void show(QWidget *body);
    QWidget *buildBody(const ContactImportState &state);
    QWidget *buildPermissionView(bool isPermanentlyDenied);
    QWidget *buildListView();
    void fillList(const ContactsLoaded &loaded);
    QWidget *buildProgressView(const ImportInProgress &progress);
    QWidget *buildCompletedView(const ImportCompleted &completed);
    void load();
    void proceedToPreview();

    state::Scope &_scope;
    ui::Button *_continue;
    QVBoxLayout *_bodySlot;
    QPointer<QWidget> _body;
    std::size_t _shownKind = std::variant_npos;
    // The contact list's parts, while it is shown.
    QPointer<SearchField> _search;
    QPointer<QWidget> _listBar;
    QPointer<QWidget> _rows;
    state::Subscription _state;
};
