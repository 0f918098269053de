#pragma once

#include "data/models/clients/lead_source.h"

#include "state/subscription.h"

#include <QWidget>

struct NewLeadSource;

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's lead sources: each one's address to paste into a web form, its column, its
/// switch and field mapping; a new source from the floating button.
class LeadSourcesScreen : public QWidget {
    Q_OBJECT
public:
    explicit LeadSourcesScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Asks for a new source's name and column and creates it.
    void createSource();

private:
    void render();
    QWidget *buildList(const QList<LeadSource> &sources);
    void create(const NewLeadSource &source);

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_new;
    state::Subscription _sources;
};
