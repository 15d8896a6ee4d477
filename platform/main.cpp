/*
 * Passes the command line and WinMain to RunProgram, returning its result.
 */
#include "platform/platform.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, &WinMain);
}
