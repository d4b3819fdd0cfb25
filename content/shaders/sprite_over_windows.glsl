// For particles that hang under no canvas, and would otherwise be hidden by the windows.
#include "shaders/sprite"
#queue overlay
