#pragma once

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QStringList>

#include <optional>

class ErrorState;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Switch;
class TextField;
} // namespace ui

/// Switches the payment-received e-mail on or off and keeps its recipients, typed or taken from
/// the team. It edits a copy of the setting taken once; Save sends it, and a refused save keeps
/// the dialog open with the edits. Until the setting is read it shows the loader, or the failed
/// read with a retry.
class PaymentNotificationsDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit PaymentNotificationsDialog(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &recipients() const { return _recipients; }
    [[nodiscard]] ui::TextField *addressField() const { return _address; }
    /// Adds `typed` as an address, or says it is none.
    void addEmail(const QString &typed);
    void save();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void takeCopy();
    void render();
    void renderTeam();
    void setSaving(bool saving);

    state::Scope &_scope;
    std::optional<QString> _companyId;
    bool _copied = false;
    bool _saving = false;
    bool _enabled = false;
    QStringList _recipients;
    QWidget *_loader;
    ErrorState *_failure;
    QWidget *_editor;
    ui::Switch *_switch;
    QWidget *_chips;
    ui::TextField *_address;
    QVBoxLayout *_team;
    ui::Button *_cancel;
    ui::Button *_save;
    state::Subscription _setting;
    state::Subscription _members;
};
