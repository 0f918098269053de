#pragma once

#include "data/models/clients/device_contact.h"

#include <QWidget>

#include <functional>

/// One contact of the address book: its picture or initials (with a warning badge when it looks
/// like a client already), its name, company and first phone, and a box ticked while it is
/// selected. A click on the row or on the box runs `onTap`. Named `contactTile_<id>`, its box
/// `contactTileCheck_<id>` and its badge `contactTileDuplicate_<id>`.
class ContactListTile : public QWidget {
    Q_OBJECT
public:
    ContactListTile(const DeviceContact &contact, bool isSelected, std::function<void()> onTap,
        bool isDuplicate, QWidget *parent = nullptr);
};
