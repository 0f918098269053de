/*
 * Gives the lookup keys shared by the code that registers a service and the code that asks for it.
 * A key passed to Registry::add must reach Registry::find with the same text, since the lookup is
 * an exact, case-sensitive match. A differing key still compiles, but then find gives null and
 * isAvailable gives false. These are plain character pointers, so compare them as text, not with
 * ==.
 */
#pragma once

namespace plugins::names {

// The names under which the host registers the platform plug-ins.
inline constexpr const char *kDeepLinks = "deep_links";
inline constexpr const char *kAudioPlayback = "audio_playback";
inline constexpr const char *kConnectivity = "connectivity";
inline constexpr const char *kFileDrop = "file_drop";
inline constexpr const char *kFileSelection = "file_selection";
inline constexpr const char *kPushMessaging = "push_messaging";
inline constexpr const char *kSecureStorage = "secure_storage";
inline constexpr const char *kTimeZone = "time_zone";
inline constexpr const char *kGeolocation = "geolocation";
inline constexpr const char *kPermissions = "permissions";
inline constexpr const char *kPrinting = "printing";
inline constexpr const char *kAudioRecording = "audio_recording";
inline constexpr const char *kSharing = "sharing";
inline constexpr const char *kUrlLauncher = "url_launcher";
inline constexpr const char *kLocalFileOpener = "local_file_opener";
inline constexpr const char *kWebView = "web_view";
inline constexpr const char *kAppleSignIn = "apple_sign_in";
inline constexpr const char *kContacts = "contacts";
inline constexpr const char *kInAppReview = "in_app_review";
inline constexpr const char *kVideoPlayback = "video_playback";

} // namespace plugins::names
