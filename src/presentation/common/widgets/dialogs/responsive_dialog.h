#pragma once

#include "ui/dialog.h"

#include <optional>

class QScrollArea;

/// The content width of a dialog that follows the window: 800, 700 or 560 from widths of
/// 1200, 900 and 600 on; none (the dialog's own limits) below 600.
std::optional<int> responsiveDialogContentWidth(qreal windowWidth);

/// A dialog whose content width follows the window and whose content scrolls when it is taller
/// than 80 % of the window.
class ResponsiveDialog : public ui::Dialog {
    Q_OBJECT
public:
    ResponsiveDialog(const QString &title, QWidget *content, QWidget *parent);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QScrollArea *_scroll;
};
