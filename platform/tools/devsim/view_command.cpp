// devsim view: the viewer window.
#include <cstdio>

#include "devsim/command.h"
#include "viewer/viewer.h"

namespace devsim::tool {
namespace {

int View(Context& context) {
  // The command takes no arguments, so an extra word ends it before the viewer starts; otherwise
  // the viewer's own result is passed on unchanged.
  if (!context.args.empty()) {
    std::fprintf(stderr, "usage: devsim view\n");
    return kUsage;
  }
  return viewer::RunViewer(context.root);
}

}  // namespace

DEVSIM_COMMAND("view", "view  show the screen live in a window; the mouse is the pen, D M Enter Esc and the arrows the keys",
               View);

}  // namespace devsim::tool
