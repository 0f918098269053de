#pragma once

#include <QWidget>

class CopyableText;

/// A label and its selectable value on one line, with an optional leading icon.
class InfoRowInline : public QWidget {
    Q_OBJECT
public:
    InfoRowInline(const QString &label, const QString &value, const QString &iconName = {},
        const QString &separator = QStringLiteral(": "), QWidget *parent = nullptr);

    [[nodiscard]] CopyableText *valueText() const { return _value; }

private:
    CopyableText *_value;
};
