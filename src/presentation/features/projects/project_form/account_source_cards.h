#pragma once

#include "presentation/features/projects/project_form/account_source_facts.h"

#include <QFrame>

#include <optional>

class QVBoxLayout;

/// A panel tinted with one colour slot of the theme, read again at each paint.
class TintedFactsPanel : public QFrame {
    Q_OBJECT
public:
    enum class Tint { Primary, Tertiary };
    explicit TintedFactsPanel(Tint tint, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *body() const { return _body; }

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Builds the content again in the colours of the theme now in force.
    virtual void refill() = 0;

private:
    Tint _tint;
    QVBoxLayout *_body;
};

/// The account the project belongs to or is billed through, with its pricing and contact rows.
class AccountInfoCard : public TintedFactsPanel {
    Q_OBJECT
public:
    explicit AccountInfoCard(QWidget *parent = nullptr);

    /// Rebuilds the content when the facts differ from those shown.
    void show(const AccountInfoFacts &facts);

protected:
    void refill() override;

private:
    std::optional<AccountInfoFacts> _shown;
    QWidget *_content = nullptr;
};

/// The client's commission: its chips and notes under a titled row.
class ProjectFormCommissionCard : public TintedFactsPanel {
    Q_OBJECT
public:
    ProjectFormCommissionCard(const QString &title, QWidget *parent = nullptr);

    void show(const CommissionFacts &facts);

protected:
    void refill() override;

private:
    std::optional<CommissionFacts> _shown;
    QWidget *_content = nullptr;
};
