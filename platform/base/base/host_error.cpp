/*
 * Turns the errno of a failed host call into the platform's error code with a single stateless
 * switch, in which several host codes may share one answer.
 */
#include "base/host_error.h"

#include <cerrno>

namespace ce::file {

DWORD ErrorFromErrno(int host_errno) {
  switch (host_errno) {
    case 0:
      return ERROR_SUCCESS;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    // Something used as a folder on the way is not one, so the path is at fault rather than the
    // last name.
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case ELOOP:  // a host symlink met where links are not followed
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EIO:
      return ERROR_GEN_FAILURE;
    // An errno without a case of its own still reports a failure; only 0 gives ERROR_SUCCESS.
    default:
      return ERROR_GEN_FAILURE;
  }
}

}  // namespace ce::file
