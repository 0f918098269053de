#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class AppLoader;

namespace state {
class Container;
using Scope = Container;
} // namespace state
class QLabel;

namespace ui {
class Button;
}

/// Stands in place of a screen's content when the user lacks its permission: explains the
/// refusal and offers to ask the administrators for the permission, to check the permissions
/// again, or to go back.
class AccessDeniedWall : public QWidget {
    Q_OBJECT
public:
    AccessDeniedWall(state::Scope &scope, std::optional<QString> resourceLabel = std::nullopt,
        std::optional<QString> permission = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] bool isRequesting() const { return _requesting; }
    [[nodiscard]] bool isChecking() const { return _checking; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void requestAccess();
    void checkPermissions();
    void goBack();
    void setRequesting(bool requesting);
    void setChecking(bool checking);
    void retranslate();

    state::Scope &_scope;
    std::optional<QString> _resourceLabel;
    std::optional<QString> _permission;
    QLabel *_title;
    QLabel *_message;
    QLabel *_hint;
    ui::Button *_request;
    ui::Button *_check;
    ui::Button *_back;
    QWidget *_buttons;
    AppLoader *_requestLoader;
    AppLoader *_checkLoader;
    bool _requesting = false;
    bool _checking = false;
};
