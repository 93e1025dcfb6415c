// A program's requests, whatever the server answers: its reply, a refusal, a reply that does not
// read, a server that lacks the area, or no server at all. A forked program makes the request
// to a stand-in server in the test, which answers each case as written.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "ce_testing/temp_device_root.h"
#include "link/request.h"
#include "protocol/paths.h"
#include "protocol/protocol.h"

namespace {

namespace protocol = devsim::protocol;
namespace wire = devsim::wire;

// How the stand-in server answers the one request after the hello.
struct Answer {
  std::uint32_t kind = protocol::WindowShow::kKind;
  std::uint32_t status = 0;
  wire::Writer payload;
};

// The program's side: one window-show request, reported as "<result> <was_visible>".
std::string AskAsAProgram() {
  protocol::WindowShow::Reply reply{77};
  DWORD result = ce::link::Call(protocol::WindowShow{5, 1}, &reply, 1234);
  return std::to_string(result) + " " + std::to_string(reply.was_visible);
}

class RequestTest : public ::testing::Test {
 protected:
  // Runs AskAsAProgram in a forked program against a server that answers with `answer`;
  // without one, with no server at all.
  std::string Run(const Answer* answer) {
    int listener = -1;
    if (answer) listener = Listen();
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      if (!answer) unsetenv("DEVSIM_ROOT");
      const std::string text = AskAsAProgram();
      (void)!write(report[1], text.data(), text.size());
      _exit(0);
    }
    close(report[1]);
    if (answer) Serve(listener, *answer);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
  }

 private:
  int Listen() {
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    mkdir(devsim::paths::StateDir(root_.root().string()).c_str(), 0755);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = devsim::paths::Socket(root_.root().string());
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    unlink(path.c_str());  // the socket of the case before
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(listen(fd, 1), 0);
    return fd;
  }
  // The hello, then the one request; the connection closes after its answer.
  static void Serve(int listener, const Answer& answer) {
    const int fd = accept(listener, nullptr, nullptr);
    close(listener);
    wire::Packet p;
    if (fd >= 0 && wire::RecvPacket(fd, p) && p.header.kind == protocol::Hello::kKind) {
      wire::SendPacket(fd, wire::Header{p.header.kind, 0, p.header.seq, 0}, protocol::Encode(protocol::Hello::Reply{1}).bytes());
      if (wire::RecvPacket(fd, p)) {
        wire::SendPacket(fd, wire::Header{answer.kind, 0, p.header.seq, answer.status}, answer.payload.bytes());
      }
      // The program goes once it has its answer; what it sends meanwhile is not read.
      while (wire::RecvPacket(fd, p)) {
      }
    }
    if (fd >= 0) close(fd);
  }

  ce::testing::TempDeviceRoot root_;
};

TEST_F(RequestTest, EveryAnswerOfTheServerHasOneOutcome) {
  const struct {
    const char* what;
    Answer answer;
    std::string outcome;  // the result, and the reply's field as the program has it then
  } cases[] = {
      {"done", {protocol::WindowShow::kKind, 0, wire::Writer().U32(1)}, "0 1"},
      {"refused", {protocol::WindowShow::kKind, 5, {}}, "5 77"},
      {"refused with a reply of its own", {protocol::WindowShow::kKind, 122, wire::Writer().U32(3)}, "122 3"},
      {"done, with a reply cut short", {protocol::WindowShow::kKind, 0, wire::Writer().U8(1)},
       std::to_string(ERROR_INVALID_DATA) + " 77"},
      {"a server without the area", {devsim::kind::kMalformed, 87, {}}, "1234 77"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(&c.answer), c.outcome) << c.what;
}

TEST_F(RequestTest, WithoutAServerTheCallerSaysWhatItMeans) { EXPECT_EQ(Run(nullptr), "1234 77"); }

}  // namespace
