#include "app/CheckCommand.h"
#include "app/GuiMain.h"

#include <cstring>

// `norrel check ...` runs the read-only checker on the core alone; anything else starts the GUI.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0)
        return app::runCheckCommand(argc, argv);
    return app::runGui(argc, argv);
}
