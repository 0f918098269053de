#pragma once

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// Approve and reject of a pending access request, disabled while a decision is being sent. The
/// backend's answer is shown, a failure told, and the notification list fetched again either way.
class AccessRequestActions : public QWidget {
    Q_OBJECT
public:
    AccessRequestActions(state::Scope &scope, QString accessRequestId, QWidget *parent = nullptr);

    void decide(bool approve);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void setSending(bool sending);

    state::Scope &_scope;
    QString _accessRequestId;
    bool _sending = false;
    ui::Button *_approve;
    ui::Button *_reject;
};
