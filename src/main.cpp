/*
 * Runs the game in a window and returns the host's result.
 */
#include "platform/host/Host.h"

int main() { return fathom::RunInWindow({.title = "Fathom", .dataFolderName = "fathom"}); }
