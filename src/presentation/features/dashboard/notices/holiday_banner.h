#pragma once

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's holidays of the next two weeks, one panel each, leading to the calendar
/// settings; nothing while the settings load or when they fail.
class HolidayBanner : public QWidget {
    Q_OBJECT
public:
    explicit HolidayBanner(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    QVBoxLayout *_panels;
    state::Subscription _settings;
};
