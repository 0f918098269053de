#pragma once

#include "data/models/administration/email_log.h"

#include "ui/dialog.h"

/// Why a logged e-mail failed: its subject, recipient, type and status, and the backend's reason
/// as text the user can select and copy.
class EmailErrorDetailsDialog : public ui::Dialog {
    Q_OBJECT
public:
    EmailErrorDetailsDialog(const EmailLog &log, QWidget *parent = nullptr);
};
