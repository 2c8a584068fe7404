// Program entry: the host starts one process per device with its address and SNMP
// parameters on the command line.
#include <exception>
#include <string>
#include <vector>

#include "main_window/MainUnit.h"
#include "main_window/StartupParameters.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    // Taken before the window system sees argv.
    SetProgramParameters(std::vector<std::string>(argv + 1, argv + argc));
    TApplication application(argc, argv);
    try {
        Application->CreateForm(MainForm);
        Application->Run();
    } catch (const std::exception &e) {
        // A form whose constructor failed is gone already.
        if (!Application->MainForm())
            MainForm = nullptr;
        Application->ShowException(e);
    }
    return 0;
}
