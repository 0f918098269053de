#pragma once

#include "ui/theme_controller.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>

namespace testsupport {

/// Keeps the application's look (its theme, style sheet, font and palette) as it was when made
/// and puts it back when gone: a test that changes the look leaves the tests after it the look it
/// found, so that none of them passes or fails by what ran before it.
class KeptApplicationLook {
public:
    KeptApplicationLook() = default;
    KeptApplicationLook(const KeptApplicationLook &) = delete;
    KeptApplicationLook &operator=(const KeptApplicationLook &) = delete;

    ~KeptApplicationLook()
    {
        ui::applyTheme(_theme);
        // Found before any theme was applied, the application had Qt's own look: the theme just
        // applied dressed it in its own style sheet, font and palette.
        if (qApp->styleSheet() != _styleSheet)
            qApp->setStyleSheet(_styleSheet);
        QApplication::setFont(_font);
        QApplication::setPalette(_palette);
    }

private:
    ui::Theme _theme = ui::theme();
    QString _styleSheet = qApp->styleSheet();
    QFont _font = QApplication::font();
    QPalette _palette = QApplication::palette();
};

} // namespace testsupport
