#pragma once

class QWidget;
struct AutoSaveSignal;

/// Tells the outcome of a background save at the bottom of `window`: "Saved successfully" for
/// 2 s, or the failure (with its text when there is one) for 4 s.
void showAutoSaveNotice(QWidget *window, const AutoSaveSignal &signal);
