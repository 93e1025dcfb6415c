/*
 * Sends the requests that start a program on the device and wait for its end, and turns a failure
 * into a sentence for the user. Each function makes one call through the client and fills its
 * output only on success; the pid a start yields is what the wait takes.
 */
#include "client/process_requests.h"

#include "protocol/process.h"

namespace devsim::client {

bool StartProgram(tool::ToolClient& client, const std::u16string& device_path, const std::u16string& parameters,
                  std::uint32_t* pid, std::string* error) {
  protocol::ProcessStart::Reply reply;
  if (!client.Call(protocol::ProcessStart{device_path, parameters}, &reply)) {
    // The status counts only when the server refused the call. Any other failure becomes 0, which
    // matches no case and gets the client's general description.
    switch (client.last_failure() == tool::ToolClient::Failure::kRefused ? client.last_status() : 0) {
      case 2: *error = "no program at that path (ERROR_FILE_NOT_FOUND)"; break;
      case 5: *error = "it cannot be started (ERROR_ACCESS_DENIED)"; break;
      case 193: *error = "it is not a program (ERROR_BAD_EXE_FORMAT)"; break;
      default: *error = tool::Describe(client);
    }
    return false;
  }
  if (pid) *pid = reply.pid;
  return true;
}

bool WaitProgramEnd(tool::ToolClient& client, std::uint32_t pid, int timeout_ms, std::uint32_t* exit_code,
                    std::string* error) {
  // The time-out is the caller's, in host time: the server waits without one and a late
  // answer is ignored.
  protocol::ProcessWait::Reply reply;
  if (!client.Call(protocol::ProcessWait{pid, kind::kWaitForever}, &reply, timeout_ms)) {
    using Failure = tool::ToolClient::Failure;
    if (client.last_failure() == Failure::kTimedOut)
      *error = "pid " + std::to_string(pid) + " has not ended";
    else if (client.last_failure() == Failure::kRefused && client.last_status() == 6)
      *error = "the device did not start pid " + std::to_string(pid);
    else
      *error = tool::Describe(client);
    return false;
  }
  // An answered call can still carry a result saying that the program has not ended; exit_code is
  // left untouched then.
  if (reply.result != 0) {
    *error = "pid " + std::to_string(pid) + " has not ended";
    return false;
  }
  if (exit_code) *exit_code = reply.exit_code;
  return true;
}

}  // namespace devsim::client
