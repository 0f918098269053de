#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

/// One pill of the hero's briefing: an icon, a count in bold ("—" without one) and a label. An
/// urgent chip is tinted with its accent. The whole pill opens what it counts.
class BriefChip : public QWidget {
    Q_OBJECT
public:
    BriefChip(const QString &icon, const QColor &accent, QWidget *parent = nullptr);

    void setContent(std::optional<int> count, const QString &label, bool urgent);
    void setOnTap(std::function<void()> onTap) { _onTap = std::move(onTap); }
    [[nodiscard]] QString countText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString _icon;
    QColor _accent;
    std::optional<int> _count;
    QString _label;
    bool _urgent = false;
    std::function<void()> _onTap;
};
