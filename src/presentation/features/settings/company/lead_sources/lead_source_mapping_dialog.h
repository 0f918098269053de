#pragma once

#include "data/models/clients/lead_source.h"
#include "data/models/clients/lead_source_sample.h"

#include "ui/dialog.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QStackedWidget;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Which field of the sender's form fills which lead field, with the last submission's field
/// names as the example. Save stays off until the example has loaded: without it there are no
/// entries, and saving would wipe the stored map.
class LeadSourceMappingDialog : public ui::Dialog {
    Q_OBJECT
public:
    LeadSourceMappingDialog(state::Scope &scope, LeadSource source, QWidget *parent = nullptr);

    /// Whether the map was stored; the dialog then closed itself.
    [[nodiscard]] bool saved() const { return _saved; }
    [[nodiscard]] bool isLoading() const { return _loading; }
    [[nodiscard]] ui::Button *saveButton() const { return _save; }
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }
    /// The entry of each lead field, in the backend's order.
    [[nodiscard]] const QList<std::pair<QString, ui::TextField *>> &entries() const
    {
        return _entries;
    }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QCoro::Task<> load();
    void showContent(const std::optional<LeadSourceSample> &sample);
    QWidget *sampleView(const std::optional<LeadSourceSample> &sample) const;
    void save();
    void enableActions();

    static constexpr int kMappingSaved = 10;
    static constexpr int kMappingCancelled = 11;

    state::Scope &_scope;
    LeadSource _source;
    QStackedWidget *_body;
    QVBoxLayout *_fields = nullptr;
    QList<std::pair<QString, ui::TextField *>> _entries;
    ui::Button *_cancel;
    ui::Button *_save;
    bool _loading = true;
    bool _sampleLoaded = false;
    bool _saving = false;
    bool _saved = false;
};
