#include "backend/files/owned_file_rows.h"

namespace backend {

OwnedFileActions::OwnedFileActions(OwnerFiles &files)
    : checkOwner([&files](const Place &at, const Request &) -> Answer {
        files.checkOwner(at);
        return std::nullopt;
    })
    , checkOwnerOfItem([&files](const Place &at, std::int64_t, const Request &) -> Answer {
        files.checkOwner(at);
        return std::nullopt;
    })
    , listOwnedFiles(
          [&files](const Place &at, const Request &) -> Answer { return files.listing(at); })
    , uploadOwnedFiles(
          [&files](const Place &at, const Request &request) { return files.upload(at, request); })
    , removeOwnedFiles([&files](const Place &at, const Request &request) -> Answer {
        return files.removeFiles(at, request);
    })
    , createOwnedFolder([&files](const Place &at, const Request &request) -> Answer {
        return files.createFolder(at, request);
    })
    , activityFolder([&files](const Place &at, const Request &request) -> Answer {
        return files.activityFolder(at, request);
    })
    , changeOwnedFile(
          [&files](const Place &at, std::int64_t file, const Request &request) -> Answer {
              return files.changeFile(at, file, request);
          })
    , removeOwnedFile([&files](const Place &at, std::int64_t file, const Request &) -> Answer {
        return files.removeFile(at, file);
    })
    , changeOwnedFolder(
          [&files](const Place &at, std::int64_t folder, const Request &request) -> Answer {
              return files.changeFolder(at, folder, request);
          })
    , removeOwnedFolder([&files](const Place &at, std::int64_t folder, const Request &) -> Answer {
        return files.removeFolder(at, folder);
    })
{ }

} // namespace backend
