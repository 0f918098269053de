#pragma once

#include <QString>

/// One row of a choice dialog: the value chosen and the text shown.
struct ChoiceOption {
    QString value;
    QString text;
    bool operator==(const ChoiceOption &) const = default;
};
