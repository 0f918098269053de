#pragma once

#include "data/models/clients/lead_source.h"
#include "data/models/clients/lead_source_requests.h"

#include "ui/card.h"

#include <qcoro/qcorotask.h>

#include <functional>

class LeadSourceStagePicker;
class LeadSourcesManager;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class ExpansionTile;
class Switch;
} // namespace ui

/// One lead source, collapsed to its name and what it received; opened, its address to copy,
/// its column, its switch, its field mapping, a new address and deleting it. Each change is sent
/// at once; the list shows it once it has loaded again.
class LeadSourceCard : public ui::Card {
    Q_OBJECT
public:
    LeadSourceCard(state::Scope &scope, LeadSource source, QWidget *parent = nullptr);

    [[nodiscard]] ui::ExpansionTile *tile() const { return _tile; }
    [[nodiscard]] const LeadSource &source() const { return _source; }

private:
    QWidget *endpointRow();
    QWidget *mappingRow();
    QWidget *actionsRow();
    using LeadSourceRequest = std::function<QCoro::Task<>(LeadSourcesManager &)>;
    void send(LeadSourceRequest request);
    void confirmThen(const QString &action, const QString &warning, LeadSourceRequest request);
    void openMapping();

    state::Scope &_scope;
    LeadSource _source;
    ui::ExpansionTile *_tile;
};
