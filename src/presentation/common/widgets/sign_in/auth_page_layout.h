#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ui {
class Button;
class CircularProgress;
class TextField;
} // namespace ui

/// The scrolling column, centred and at most 480 wide, that the sign-in and first-run pages
/// put their content in; answers the column's layout.
QVBoxLayout *addCentredColumn(QWidget *page, int maximumWidth = 480);

/// The product's name set as the pages' logo.
QLabel *makeProductLogo(QWidget *parent);

/// A text in the given type-scale role of the theme ("headline", "title", "body", "small"),
/// word-wrapped and centred.
QLabel *makeCentredText(const char *role, QWidget *parent);

/// A divider line with a text in its middle; answers the text's label.
QLabel *addDividerWithText(QVBoxLayout *column, QWidget *parent);

/// Gives the password field its show/hide toggle.
void makePasswordField(ui::TextField *field);

/// While busy, the button is disabled and shows a small spinner in place of its label.
class BusyButton {
public:
    explicit BusyButton(ui::Button *button);
    void setLabel(const QString &label);
    void setBusy(bool busy);
    [[nodiscard]] ui::Button *button() const { return _button; }

private:
    ui::Button *_button;
    ui::CircularProgress *_spinner;
    QString _label;
    bool _busy = false;
};
