#pragma once

#include <QString>
#include <QWidget>

/// The hint over a drop zone while files hover: a tinted frame, a download icon and a label.
/// Pointer events pass through it to the content.
class FileDropOverlay : public QWidget {
    Q_OBJECT
public:
    FileDropOverlay(QString label, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    [[nodiscard]] QString label() const { return _label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
};
