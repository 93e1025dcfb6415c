// Runs one of the built tools (from DEVSIM_BIN) and collects its exit status and error output.
#pragma once

#include <string>
#include <vector>

namespace image::test {

struct ToolRun {
  int exitCode = -1;
  std::string errors;
};

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args);

}  // namespace image::test
