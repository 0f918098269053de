#pragma once

#include "ui/modal_overlay.h"

class QWidget;

/// Lists every shortcut of the application by category, with the keys drawn as key caps.
class ShortcutsHelpDialog : public ui::ModalOverlay {
    Q_OBJECT

public:
    explicit ShortcutsHelpDialog(QWidget *parent);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
};

/// Opens the shortcuts help over the window of `context`; it deletes itself when closed.
ShortcutsHelpDialog *showShortcutsHelpDialog(QWidget *context);
