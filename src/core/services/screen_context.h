#pragma once

#include <QString>

#include <optional>

class ScreenTracker;

/// What the import screens know of their progress, for the screen name tickets carry.
struct CsvImportProgress {
    /// The chosen type's display label ("Clients & Contacts"); none while the type is unknown.
    std::optional<QString> typeLabel;
    bool hasPreview = false;
    /// The type the server's preview detected; used while the chosen type is unknown.
    QString previewDetectedType;
    bool hasFile = false;
    bool isImporting = false;
    int processedRows = 0;
    int totalRows = 0;
};

/// Names the step the user is on for the screen tracker; nothing or a blank label clears it.
void reportScreenContext(ScreenTracker &tracker, const std::optional<QString> &label);

/// "CSV Import — Clients & Contacts (importing 40 of 120)" and the other steps' labels.
QString csvImportScreenLabel(const CsvImportProgress &progress);
