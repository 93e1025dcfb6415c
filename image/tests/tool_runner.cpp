/*
 * Forks a child that executes the program with its stderr sent to a scratch file, which the parent
 * reads only after the child has ended.
 */
#include "tool_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "image_test_support.h"

namespace image::test {

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args) {
  ToolRun run;
  const char* bin = std::getenv("DEVSIM_BIN");
  const std::string program = std::string(bin != nullptr ? bin : ".") + "/" + tool;
  TempDir scratch;
  const std::string errorFile = (scratch.Path() / "stderr").string();

  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Exit status 126 means stderr could not be redirected, 127 that the program could not be
    // executed.
    if (freopen(errorFile.c_str(), "w", stderr) == nullptr) _exit(126);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  // With no child to collect, the defaults go back: -1 and no text.
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  // A child ended by a signal gives -1 too.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace image::test
