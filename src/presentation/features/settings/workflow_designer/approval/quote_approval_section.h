#pragma once

#include "data/models/quotes/quote_workflow_settings.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class HolderArea;

namespace ui {
class Button;
class Switch;
class TextField;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the approval editor's values store: the minimum read from its field's text (none when
/// empty or not above zero), `auto_approve_below` kept as loaded.
[[nodiscard]] QuoteWorkflowSettings quoteApprovalToSave(const QuoteWorkflowSettings &loaded,
    bool approvalRequired, const QStringList &approverRoles, const QString &minimumText,
    const QStringList &notifyChannels, bool autoCreateOrder);

/// The company's quote approval rule and the order made when a quote is accepted.
class QuoteApprovalSection : public QWidget {
    Q_OBJECT
public:
    explicit QuoteApprovalSection(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildPanel();
    void load(const QuoteWorkflowSettings &settings);
    void markChanged();
    void toggle(QStringList &list, const QString &key, bool on);
    void showChanges();
    void save();

    state::Scope &_scope;
    HolderArea *_area;
    std::optional<QuoteWorkflowSettings> _loaded;
    bool _approvalRequired = false;
    QStringList _approverRoles;
    QStringList _notifyChannels;
    bool _autoCreateOrder = false;
    QString _currencyCode;
    ui::TextField *_minimum = nullptr;
    QWidget *_approvalDetails = nullptr;
    ui::Button *_save = nullptr;
    QWidget *_saving = nullptr;
    // Counts edits, so that one made while a save runs stays unsaved after it.
    int _edits = 0;
    int _savedEdits = 0;
    bool _isSaving = false;
    state::Subscription _settingsWatch;
};
