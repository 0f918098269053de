#pragma once

#include "presentation/features/dashboard/notices/holiday_notices.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class HolidayBadge;
class QLabel;

namespace ui {
class Button;
}

/// One coming holiday on the dashboard: a strip and a badge in its accent colour (its message's
/// own, else the theme's primary), its name and the custom message or the days left, and the
/// way to write a message when it has none. A click anywhere runs `onOpen`.
class HolidayPanel : public QWidget {
    Q_OBJECT
public:
    HolidayPanel(const HolidayNotice &notice, const AppLocalizations &l10n,
        std::function<void()> onOpen, QWidget *parent = nullptr);

    [[nodiscard]] QColor accent() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColors();

    std::optional<QColor> _ownAccent;
    std::function<void()> _onOpen;
    QLabel *_title;
    QLabel *_message;
    ui::Button *_customize = nullptr;
    HolidayBadge *_badge;
};
