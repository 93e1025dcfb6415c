// Files the registry writes so that a killed server, and an operating-system crash or power
// cut too, leaves the last acknowledged state on disk.
#pragma once

#include <string>
#include <string_view>

namespace devsim::server::registry {

// The steps that make written bytes and a folder's entries durable (fsync). Tests watch them.
class FileSync {
 public:
  virtual ~FileSync() = default;
  virtual bool SyncFile(int fd);
  virtual bool SyncFolder(const std::string& folder);
};

// The fsync of the host.
FileSync& SystemSync();

// Writes path.tmp and renames it over path, so that a reader sees the old file or the new one:
// the new file and the folder are synced before the rename, and both again after it.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* why,
                         FileSync& sync = SystemSync());

// Writes all the bytes, going on after interruptions; FALSE (errno set) when it cannot.
bool WriteAll(int fd, std::string_view bytes);

// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace devsim::server::registry
