/*
 * Builds the shell, then runs the event loop if that succeeded.
 */
#include "app/Wyx48App.h"

int main(int argc, char** argv)
{
    CWyx48App theApp(argc, argv);
    if (!theApp.InitInstance())
        return 0;
    return theApp.Run();
}
