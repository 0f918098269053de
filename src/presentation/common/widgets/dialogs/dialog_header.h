#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class IconButton;
}

/// The header of the application's own dialogs and sheets: a coloured band (unless plain) with
/// an optional leading button and icon, the title and subtitle, an optional trailing view and
/// a close button that is disabled, never hidden, while closing is not allowed.
class DialogHeader : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QString subtitle;
        QString iconName;
        std::function<void()> onClose;
        bool closeEnabled = true;
        QWidget *leading = nullptr;
        QWidget *trailing = nullptr;
        std::optional<QMargins> padding; // absent: 16 on every side
        bool plain = false;
    };

    explicit DialogHeader(const Options &options, QWidget *parent = nullptr);

    [[nodiscard]] QColor foreground() const;
    [[nodiscard]] ui::IconButton *closeButton() const { return _close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _plain;
    ui::IconButton *_close;
};
