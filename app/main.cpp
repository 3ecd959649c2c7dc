#include "app/CheckCommand.h"
#include "app/GuiMain.h"
#include "app/ListCommands.h"
#include "app/PrintCommand.h"
#include "app/ReportCommand.h"

#include <cstring>

// `norrel check ...` runs the read-only checker on the core alone, `norrel import ...` and
// `norrel export ...` convert word lists, `norrel report ...` prints the class overview (read-only),
// `norrel print ...` writes a worksheet; anything else starts the GUI.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0)
        return app::runCheckCommand(argc, argv);
    if (argc >= 2 && (std::strcmp(argv[1], "import") == 0 || std::strcmp(argv[1], "export") == 0))
        return app::runListCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "print") == 0)
        return app::runPrintCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0)
        return app::runReportCommand(argc, argv);
    return app::runGui(argc, argv);
}
