#pragma once
// The client's log file: one line per call, "[yy-mm-dd hh:mm:ss ms]  message\r\n", appended to
// "GameLog.txt" in the log folder (made readable by its owner only). The folder is the setting kLogDirectoryKey; without it, "/sdcard/" on
// a device and the writable folder on the desktop. Lines pass through redactSecrets(). Safe from any
// thread (the receive thread logs too).
#include <string>

inline constexpr const char* kLogDirectoryKey = "LOGDIRECTORY";
// The longest message kept, in bytes; longer ones are cut at a character boundary.
inline constexpr std::size_t kGameLogMessageMax = 19999;

void CCLogEx(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The folder the next line goes to, ending with '/'.
std::string gameLogDirectory();
// The file the next line goes to.
std::string gameLogPath();

// Checks are not enforced at run time: returns the flag.
inline bool ASSERT(bool flag) { return flag; }
