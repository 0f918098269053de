#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

/// A row of a member picker: the member's small picture, the name and, when chosen, a check;
/// a click, Return or Space reports the choice.
class MemberChoiceRow : public QWidget {
    Q_OBJECT
public:
    MemberChoiceRow(const QString &name, const QString &avatarUrl, bool checked,
        std::function<void()> onChosen, QWidget *parent = nullptr);

    /// A second, muted line under the name (e-mail, department...); none when empty.
    void setDetails(const QString &details);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> _onChosen;
    QVBoxLayout *_words;
};
