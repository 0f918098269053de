#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// One reason to grant a permission: an icon by name and its line.
struct PermissionBenefit {
    QString icon;
    QString text;
};

/// The full-window page on which the application explains why it wants a permission of the
/// operating system and asks for it, in the brand's navy and gold whatever the theme.
class PermissionRequestScaffold : public QWidget {
    Q_OBJECT

public:
    struct Content {
        QString icon;
        QString title;
        QString description;
        QList<PermissionBenefit> benefits;
        QString privacyNote;
    };

    /// Without `onSkip` the page has no "Maybe Later" button.
    PermissionRequestScaffold(const Content &content, std::function<void()> onContinue,
        std::function<void()> onSkip, QWidget *parent = nullptr);

    /// While loading both buttons are disabled and the primary one shows a loader.
    void setLoading(bool loading);
    [[nodiscard]] bool isLoading() const { return _loading; }

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Enter presses the focused button, else the primary one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLayout *makeButtonRow(std::function<void()> onContinue, std::function<void()> onSkip);

    QPushButton *_continue = nullptr;
    QLabel *_continueLabel = nullptr;
    ui::CircularProgress *_loader = nullptr;
    ui::Button *_skip = nullptr;
    bool _loading = false;
};
