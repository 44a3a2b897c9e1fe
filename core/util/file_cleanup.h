#pragma once
// Clean-up of old downloaded pictures in a folder (the login screen's worker thread runs it).
#include <string>
#include <vector>

// Pictures older than this are candidates for deletion.
inline constexpr long long kOldPictureSeconds = 1296000; // 15 days

// Fills names with the regular files of directory whose name contains ".png" and that were last
// modified more than kOldPictureSeconds ago (by the engine's clock); returns their total size in whole
// MiB. 0 and no names when the folder cannot be read. Sub-folders are not entered.
int getNeedDeleteFileAtVec(std::string directory, std::vector<std::string>& names);

// Whether a file name is one the picture cache gives (the address's MD5 digest as 32 uppercase
// hexadecimal digits, then ".png").
bool isPictureCacheName(const std::string& name);

// As getNeedDeleteFileAtVec, counting and listing only the picture cache's own files: the writable folder
// may be one the user chose, and his own pictures in it are never the cache's to delete.
int getOldCachePictures(std::string directory, std::vector<std::string>& names);

// Removes directory + name for each name.
void deleteFile(std::string directory, std::vector<std::string> names);

// The names of the regular files of directory; empty when it cannot be read.
std::vector<std::string> getFilePathAtVec(std::string directory);
