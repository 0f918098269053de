#pragma once

#include <QString>

#include <optional>

class MoveStageDialog;
class QWidget;
struct StageTransitionPreview;

// The move dialog's section of the e-mail that tells the client of the stage change.
QWidget *buildEmailSection(MoveStageDialog &dialog);

/// Where the preview's client e-mail goes: the notification's address, else the templated
/// e-mail's, else the project's client address.
QString emailTargetAddress(
    const StageTransitionPreview &preview, const std::optional<QString> &clientEmail);
/// Whether the e-mail's subject names a quote number the project does not have yet.
bool warnsOfMissingQuote(const StageTransitionPreview &preview);
