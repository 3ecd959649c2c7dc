#pragma once

namespace app {

// norrel [DIRECTORY]: the home window over the sets of DIRECTORY (or the current directory).
int runGui(int argc, char** argv);

} // namespace app
