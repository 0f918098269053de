#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QWidget>

#include <exception>

class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// The line under the test button: a check mark, the backend's message and the device it
/// reached ("?" when the reply names none).
QString testPushSentLine(const nlohmann::ordered_json &reply);
/// A cross mark and the failure in words.
QString testPushFailedLine(const std::exception_ptr &failure);

/// Sends the signed-in user a test notification and tells, under it, what the backend answered
/// or why the request failed: green when sent, in the error colour otherwise.
class TestPushButton : public QWidget {
    Q_OBJECT
public:
    explicit TestPushButton(state::Scope &scope, QWidget *parent = nullptr);

private:
    void send();
    void showLine(const QString &line);

    state::Scope &_scope;
    ui::Button *_button;
    QLabel *_result;
};
