#pragma once

#include <QWidget>

#include <functional>

/// Whether the client's orders need a purchase-order number: a switch showing the stored value,
/// which hands the new value to `onChanged`; without it the switch is off limits.
class ClientPoRequirementCard : public QWidget {
    Q_OBJECT
public:
    ClientPoRequirementCard(
        bool required, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
};
