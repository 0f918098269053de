#pragma once

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class QLabel;

namespace ui {
class Switch;
}

/// The signed-in user's agreement to share the device's position, with what sharing means and
/// who sees it: switched on it asks for the agreement and starts sharing; switched off it takes
/// the agreement back, stops sharing at once and has the backend forget the last position.
class LocationSharingCard : public QWidget {
    Q_OBJECT
public:
    explicit LocationSharingCard(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void change(bool share);

    state::Scope &_scope;
    ui::Switch *_toggle;
    QLabel *_note;
    bool _changing = false;
    state::Subscription _permissions;
};
