#pragma once

#include <QWidget>

namespace ui {
class Button;
}

/// The hub without an active connection: what the integration does, the button that starts
/// the sign-in and the offer for shops without QuickBooks yet.
class QuickBooksNotConnectedBody : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksNotConnectedBody(QWidget *parent = nullptr);

signals:
    void connectRequested();
    void signUpRequested();
};
