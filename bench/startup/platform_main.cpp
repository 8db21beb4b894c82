// A program that starts the platform and ends at once.
#include <win16.h>

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
